#pragma once
// The addresses of the networked engravers that answered, most recent first, kept in a JSON file
// {"ipList": [...]} so the connection dialog can offer them again. What is read is checked: only
// IP literals, at most maxEntries of them.
#include <QString>
#include <QStringList>

namespace vg::device {

class ConnectionHistory
{
public:
    static constexpr int maxEntries = 5;

    // An empty path keeps the history in memory only.
    explicit ConnectionHistory(QString path);

    const QStringList& entries() const { return m_entries; }
    // Puts ip first and writes the file; false when it was first already (nothing is written).
    bool record(const QString& ip);

private:
    void read();
    void write() const;

    QString m_path;
    QStringList m_entries;
};

} // namespace vg::device

#pragma once
// The projects opened or saved lately, most recent first, as the settings file keeps them:
// absolute paths, each once, at most maxEntries, each at most maxPathLength characters.
#include <QJsonValue>
#include <QString>
#include <QStringList>

class RecentFileList
{
public:
    static constexpr int maxEntries = 10;
    static constexpr int maxPathLength = 4096;

    // What a settings file holds: anything that is not such a path is dropped; duplicates and
    // entries beyond the bound are left out.
    static RecentFileList fromJson(const QJsonValue& value);
    QJsonValue toJson() const;

    const QStringList& paths() const { return m_paths; }
    bool isEmpty() const { return m_paths.isEmpty(); }

    // Puts an existing file first, dropping its older entry and the oldest beyond the bound.
    // Returns false, changing nothing, for a path that is not an existing file.
    bool add(const QString& path);
    bool remove(const QString& path);
    // Drops the entries whose files are gone; returns whether any was.
    bool dropMissing();

    bool operator==(const RecentFileList& other) const { return m_paths == other.m_paths; }

private:
    QStringList m_paths;
};

#include "device/discovery/ConnectionHistory.h"

#include "app/shell/PrivateFiles.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace vg::device {

namespace {

const QString historyKey = QStringLiteral("ipList");
// The longest IPv6 text with an embedded IPv4 part.
constexpr int longestAddress = 45;
// Five addresses take a few hundred bytes; a larger file is not the history.
constexpr qint64 largestFileBytes = 64 * 1024;

bool isAddressLiteral(const QString& text)
{
    QHostAddress address;
    return !text.isEmpty() && text.size() <= longestAddress && address.setAddress(text);
}

} // namespace

ConnectionHistory::ConnectionHistory(QString path)
    : m_path(std::move(path))
{
    read();
}

bool ConnectionHistory::record(const QString& ip)
{
    const int at = m_entries.indexOf(ip);
    if (at == 0)
        return false;
    if (at > 0)
        m_entries.removeAt(at);
    else if (m_entries.size() >= maxEntries)
        m_entries.erase(m_entries.begin() + (maxEntries - 1), m_entries.end());
    m_entries.prepend(ip);
    write();
    return true;
}

void ConnectionHistory::read()
{
    QFile file(m_path);
    if (m_path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    if (file.size() > largestFileBytes) {
        qWarning() << "connection history: file of" << file.size() << "bytes ignored";
        return;
    }
    const QJsonValue list = QJsonDocument::fromJson(file.readAll()).object().value(historyKey);
    if (!list.isArray())
        return;
    for (const QJsonValue& entry : list.toArray()) {
        const QString ip = entry.toString();
        if (!isAddressLiteral(ip) || m_entries.contains(ip)) {
            qDebug() << "connection history: entry skipped";
            continue;
        }
        m_entries.append(ip);
        if (m_entries.size() == maxEntries)
            break;
    }
}

void ConnectionHistory::write() const
{
    if (m_path.isEmpty())
        return;
    // The addresses say where the user's engravers are: the file is the user's alone, and a write
    // that fails half-way leaves the previous history in place.
    vg::util::makePrivateFolder(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    if (file.open(QIODevice::WriteOnly)) {
        vg::util::makeFilePrivate(file);
        QJsonObject object;
        object.insert(historyKey, QJsonArray::fromStringList(m_entries));
        file.write(QJsonDocument(object).toJson(QJsonDocument::Indented));
    }
    if (!file.commit())
        qWarning() << "connection history: not written to" << m_path << ":" << file.errorString();
}

} // namespace vg::device

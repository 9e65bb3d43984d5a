/*
 * Keeps the recently used device addresses, newest first and without duplicates, in a JSON file.
 * The constructor loads the list, and record() moves an address to the front and writes the file
 * back when the order has changed. With an empty path the history lives in memory only.
 */
#include "device/ConnectionHistory.h"

#include "app/Utils.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>

namespace vg::device {

namespace {

const QString historyKey = QStringLiteral("ipList");
// The longest IPv6 text with an embedded IPv4 part.
constexpr int longestAddress = 45;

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
    // indexOf() gives -1 for a new address and 0 for the newest, which needs no write. A full list
    // loses its last entry first, so it never grows past maxEntries.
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
    if (m_path.isEmpty())
        return;
    const QJsonValue list = Utils::readJsonFromFile(m_path).value(historyKey);
    if (!list.isArray())
        return;
    for (const QJsonValue& entry : list.toArray()) {
        const QString ip = entry.toString();
        // Entries that are not address literals, or that repeat an earlier one, are dropped, so
        // the first occurrence keeps its place.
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
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QJsonObject object;
    object.insert(historyKey, QJsonArray::fromStringList(m_entries));
    if (const int code = Utils::writeJsonToFile(m_path, object); code != 0)
        qWarning() << "connectHistoryPersistence" << "IP：" << m_path << ":" << code;
}

} // namespace vg::device

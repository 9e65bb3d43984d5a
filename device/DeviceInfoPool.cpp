/*
 * Keeps the known engravers in lists by type, in the order they were added, and tests whether a
 * given one can still be reached. A record is held once, and a type whose last record goes loses
 * its entry. The liveness test neither reads nor changes the lists, so dropping a dead record is
 * up to the caller.
 */
#include "device/DeviceInfoPool.h"

#include <QNetworkProxy>
#include <QTcpSocket>

namespace vg::device {

namespace {

constexpr int aliveWaitMs = 100;

} // namespace

DeviceInfoPool::DeviceInfoPool(std::shared_ptr<const SerialPortEnumerator> ports, QObject* parent)
    : QObject(parent), m_ports(std::move(ports))
{
}

void DeviceInfoPool::add(const DeviceInfo& info)
{
    QList<DeviceInfo>& records = m_records[info.type];
    if (!records.contains(info))
        records.append(info);
}

void DeviceInfoPool::remove(const DeviceInfo& info)
{
    const auto records = m_records.find(info.type);
    if (records == m_records.end())
        return;
    records->removeAll(info);
    if (records->isEmpty())
        m_records.erase(records);
}

std::optional<DeviceInfo> DeviceInfoPool::first(int type) const
{
    const auto records = m_records.constFind(type);
    if (records == m_records.constEnd() || records->isEmpty())
        return std::nullopt;
    return records->first();
}

QList<DeviceInfo> DeviceInfoPool::deviceInfos(int type) const
{
    return m_records.value(type);
}

bool DeviceInfoPool::isAlive(const DeviceInfo& info) const
{
    if (info.serialAddress) {
        const SerialAddress& address = *info.serialAddress;
        // Nothing is sent to the engraver: another device under the same port name fails by its
        // ids.
        const std::optional<SerialPortEntry> port = m_ports->port(address.portName);
        return port && port->productId && *port->productId == address.productId
               && port->vendorId.value_or(0) == address.vendorId;
    }
    if (info.networkAddress) {
        QTcpSocket socket;
        // Through a proxy the probe would not test the engraver itself.
        socket.setProxy(QNetworkProxy::NoProxy);
        socket.connectToHost(info.networkAddress->ip, quint16(info.networkAddress->httpPort.toUInt()));
        // Blocks the calling thread for up to 100 ms.
        return socket.waitForConnected(aliveWaitMs);
    }
    return false;
}

} // namespace vg::device

/*
 * Keeps distinct engraver records in lists keyed by model type and tests on request whether one
 * can still be reached. Serial records are compared with the current port listing and answered at
 * once; networked ones get a short-lived socket whose first outcome, connection, error or timeout,
 * becomes the answer.
 */
#include "device/discovery/DeviceInfoPool.h"

#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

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
    // Creates the list for a type not filed yet; the append that follows fills it.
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
    // Drops the type with its last record, so remove leaves no empty list behind.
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

void DeviceInfoPool::checkAlive(const DeviceInfo& info, std::function<void(bool alive)> done)
{
    if (info.serialAddress) {
        const SerialAddress& address = *info.serialAddress;
        const std::optional<SerialPortEntry> port = m_ports->port(address.portName);
        // Port name alone is not enough, since another device may now sit there. A missing vendor
        // id compares as 0, as in the record; a missing product id answers false.
        done(port && port->productId && *port->productId == address.productId
             && port->vendorId.value_or(0) == address.vendorId);
        return;
    }
    if (!info.networkAddress) {
        done(false);
        return;
    }
    // The socket and its limit are the pool's children: they go with it, and so does the answer.
    auto* socket = new QTcpSocket(this);
    socket->setProxy(QNetworkProxy::NoProxy);
    auto* limit = new QTimer(socket);
    limit->setSingleShot(true);
    // Shared because each connection below holds its own copy of settle; with a plain bool, a
    // timeout after a connection could call done twice.
    auto settled = std::make_shared<bool>(false);
    const auto settle = [socket, settled, done = std::move(done)](bool alive) {
        if (*settled)
            return;
        *settled = true;
        socket->abort();
        // Deferred, since settle runs inside a signal of this socket or of its child timer.
        socket->deleteLater();
        done(alive);
    };
    connect(socket, &QTcpSocket::connected, socket, [settle] { settle(true); });
    connect(socket, &QAbstractSocket::errorOccurred, socket, [settle] { settle(false); });
    connect(limit, &QTimer::timeout, socket, [settle] { settle(false); });
    // Signals are connected and the limit runs before the attempt begins, so even an immediate
    // failure is heard.
    limit->start(aliveWaitMs);
    socket->connectToHost(info.networkAddress->ip, quint16(info.networkAddress->httpPort.toUInt()));
}

} // namespace vg::device

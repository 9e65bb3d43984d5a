#pragma once
// One discovered engraver as discovery hands it to a connection: what it is and where it is.
// Plain values: they cross threads in queued signals under the meta-type "vg::device::DeviceInfo"
// (the alias "DeviceInfo" comes with the scan manager).
#include <QHash>
#include <QMetaType>
#include <QString>
#include <optional>

namespace vg::device {

// Where a serial engraver is attached; the USB ids are those the system reports for the port
// (0 when it reports none).
struct SerialAddress
{
    QString portName;
    quint16 productId = 0;
    quint16 vendorId = 0;
};

// Where a networked engraver answers: its HTTP interface on ip:httpPort, its status channel on
// ws://webSocketHost:webSocketPort.
struct NetworkAddress
{
    QString ip;
    QString httpPort;
    QString subnet;
    QString webSocketHost;
    QString webSocketPort;
};

// The ports a networked engraver serves on; announcements and typed addresses give the HTTP port
// at most, never the status channel's.
constexpr quint16 defaultEngraverHttpPort = 8080;
constexpr quint16 defaultStatusChannelPort = 11111;

// An engraver whose HTTP interface is at ip:httpPort, with its status channel on the same host.
inline NetworkAddress engraverNetworkAddress(const QString& ip, const QString& httpPort, const QString& subnet = QString(),
                                             quint16 statusChannelPort = defaultStatusChannelPort)
{
    return NetworkAddress{ip, httpPort, subnet, ip, QString::number(statusChannelPort)};
}

// At most one of the two addresses is set; a record with neither has no address.
struct DeviceInfo
{
    QString version;
    int type = -1;
    // How it is reached: 2 serial, 4 HTTP by address or USB network, 8 HTTP found by broadcast.
    int connectionKind = 0;
    std::optional<SerialAddress> serialAddress;
    std::optional<NetworkAddress> networkAddress;
};

inline bool operator==(const SerialAddress& a, const SerialAddress& b)
{
    return a.portName == b.portName && a.productId == b.productId && a.vendorId == b.vendorId;
}
inline bool operator!=(const SerialAddress& a, const SerialAddress& b) { return !(a == b); }

inline bool operator==(const NetworkAddress& a, const NetworkAddress& b)
{
    return a.ip == b.ip && a.httpPort == b.httpPort && a.subnet == b.subnet && a.webSocketHost == b.webSocketHost
           && a.webSocketPort == b.webSocketPort;
}
inline bool operator!=(const NetworkAddress& a, const NetworkAddress& b) { return !(a == b); }

inline bool operator==(const DeviceInfo& a, const DeviceInfo& b)
{
    return a.version == b.version && a.type == b.type && a.connectionKind == b.connectionKind
           && a.serialAddress == b.serialAddress && a.networkAddress == b.networkAddress;
}
inline bool operator!=(const DeviceInfo& a, const DeviceInfo& b) { return !(a == b); }

inline uint qHash(const SerialAddress& address, uint seed = 0)
{
    return ::qHash(address.portName, seed) ^ (seed ^ address.productId) ^ (seed ^ (uint(address.vendorId) << 16));
}

inline uint qHash(const NetworkAddress& address, uint seed = 0)
{
    return ::qHash(address.ip, seed) ^ ::qHash(address.httpPort, seed) ^ ::qHash(address.subnet, seed)
           ^ ::qHash(address.webSocketHost, seed) ^ ::qHash(address.webSocketPort, seed);
}

inline uint qHash(const DeviceInfo& info, uint seed = 0)
{
    uint hash = ::qHash(info.version, seed) ^ ::qHash(info.type, seed) ^ ::qHash(info.connectionKind, seed);
    if (info.serialAddress)
        hash ^= qHash(*info.serialAddress, seed);
    if (info.networkAddress)
        hash ^= qHash(*info.networkAddress, seed);
    return hash;
}

} // namespace vg::device

Q_DECLARE_METATYPE(vg::device::DeviceInfo)

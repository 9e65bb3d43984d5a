#pragma once
// One discovered engraver as discovery hands it to a connection: what it is and where it is.
#include <QString>
#include <optional>

namespace vg::device {

// Where a serial engraver is attached.
struct SerialAddress
{
    QString portName;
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

struct DeviceInfo
{
    QString version;
    int type = -1;
    // How it is reached: 2 serial, 4 HTTP by address or USB network, 8 HTTP found by broadcast.
    int connectionKind = 0;
    std::optional<SerialAddress> serialAddress;
    std::optional<NetworkAddress> networkAddress;
};

} // namespace vg::device

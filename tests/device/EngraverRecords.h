#pragma once
// Discovery records of the fake networked engraver, and a loopback port that refuses connections.
#include "tests/fakes/netengraver/FakeNetEngraver.h"

#include "device/discovery/DeviceInfo.h"
#include "device/models/EDeviceType.h"

#include <QTcpServer>

// A loopback port that nothing listens on any more: a connection to it is refused.
inline quint16 closedTcpPort()
{
    QTcpServer server;
    server.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
    return server.serverPort();
}

// The record that points at the fake, its HTTP interface and status channel included.
inline vg::device::DeviceInfo networkRecordOf(const fakes::FakeNetEngraver& fake, int type = -1)
{
    vg::device::DeviceInfo info;
    info.type = type;
    info.connectionKind = vg::device::HttpConnection;
    info.networkAddress = vg::device::engraverNetworkAddress(fake.address().toString(), QString::number(fake.httpPort()),
                                                             QString(), fake.webSocketPort());
    return info;
}

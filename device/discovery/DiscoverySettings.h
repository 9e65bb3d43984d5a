#pragma once
// What discovery takes from outside: where it looks, on which ports, how long it waits, and how it
// lists serial ports. The defaults are the program's; tests shorten the waits and hand in their
// own port list.
#include "device/discovery/DeviceInfo.h"
#include "device/serial/SerialPortEnumerator.h"

#include <QHostAddress>
#include <QString>
#include <memory>

namespace vg::device {

struct DiscoverySettings
{
    std::shared_ptr<const SerialPortEnumerator> ports = systemSerialPorts();
    // The address a networked engraver takes on its USB network link.
    QString usbNetworkAddress = defaultUsbNetworkAddress();
    quint16 httpPort = defaultEngraverHttpPort;
    // The status channel's port of an engraver found by its address or its announcement, which
    // name only the host and the HTTP port.
    quint16 statusChannelPort = defaultStatusChannelPort;
    // Announcements are heard on this address and port; by default (a build setting) on every
    // interface.
    QHostAddress udpListenAddress = defaultDiscoveryListenAddress();
    quint16 udpPort = 12345;
    int scanIntervalMs = 1000;
    // An address typed by the user that gives no answer within this time is reported as an error.
    int ipManualTimeoutMs = 5000;

    static QString defaultUsbNetworkAddress();
    static QHostAddress defaultDiscoveryListenAddress();
    // "any" (any case) for every interface, else the address the text names (null when none).
    static QHostAddress listenAddressFromText(const QString& text);
};

} // namespace vg::device

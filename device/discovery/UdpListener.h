#pragma once
// Hears the networked engravers' announcements: one JSON object a datagram, naming the engraver's
// vision configuration, firmware version, address, HTTP port and subnet.
#include "device/discovery/DeviceInfo.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <optional>

class QUdpSocket;

namespace vg::device::detail {

class UdpListener : public QObject
{
    Q_OBJECT
public:
    explicit UdpListener(quint16 listenPort = 12345, QHostAddress listenAddress = QHostAddress::Any,
                         quint16 statusChannelPort = defaultStatusChannelPort, QObject* parent = nullptr);
    ~UdpListener() override;

    // Binds a new socket; a port that cannot be bound is logged and nothing is heard.
    void start();
    void stop();

    // The record an announcement from sender gives; none for anything else. The address must be
    // the sender's own, written as it reads back, and the port a number, so a datagram cannot
    // point the program elsewhere.
    // The announcement does not name the status channel: statusChannelPort is taken.
    static std::optional<DeviceInfo> parseDatagram(const QByteArray& datagram, const QHostAddress& sender,
                                                   quint16 statusChannelPort = defaultStatusChannelPort);

signals:
    void discovery(const vg::device::DeviceInfo& info);

private slots:
    void readPendingDatagrams();

private:
    // Counts a datagram that was no announcement, for a log line now and then.
    void noteRefusal();

    QUdpSocket* m_socket = nullptr;
    quint16 m_listenPort;
    QHostAddress m_listenAddress;
    quint16 m_statusChannelPort;
    int m_refused = 0;
    QElapsedTimer m_refusalClock;
};

} // namespace vg::device::detail

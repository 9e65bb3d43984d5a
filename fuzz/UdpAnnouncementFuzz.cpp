// Feeds arbitrary datagrams to the reading of an engraver's discovery announcement. It must accept
// or refuse, never crash; an accepted announcement points only at its sender, in the addresses the
// HTTP driver and the status channel build from it.
#include "FuzzInput.h"
#include "device/discovery/UdpListener.h"

#include <QHostAddress>
#include <QUrl>
#include <cstdlib>

namespace {

// The URL names the sender itself, or is no URL any request can go to.
bool pointsOnlyAt(const QUrl& url, const QHostAddress& sender)
{
    if (!url.isValid() || url.host().isEmpty())
        return true;
    bool senderIsV4 = false;
    bool hostIsV4 = false;
    const quint32 sender4 = sender.toIPv4Address(&senderIsV4);
    const quint32 host4 = QHostAddress(url.host()).toIPv4Address(&hostIsV4);
    return senderIsV4 && hostIsV4 && sender4 == host4;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::startQuietApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the sender: an engraver on IPv4, or the same as a dual-stack socket
    // reports it.
    static const QHostAddress senders[] = {QHostAddress(QStringLiteral("127.0.0.1")),
                                           QHostAddress(QStringLiteral("::ffff:127.0.0.1")),
                                           QHostAddress(QStringLiteral("127.0.0.2"))};
    const QHostAddress& sender = senders[data[0] % 3];
    const std::optional<vg::device::DeviceInfo> info =
        vg::device::detail::UdpListener::parseDatagram(fuzz::bytesOf(data + 1, size - 1), sender);
    if (!info)
        return 0;
    if (!info->networkAddress)
        std::abort();
    const vg::device::NetworkAddress& address = *info->networkAddress;
    const QUrl http(QStringLiteral("http://%1:%2/system/getDeviceModel").arg(address.ip, address.httpPort),
                    QUrl::TolerantMode);
    const QUrl statusChannel(QStringLiteral("ws://%1:%2").arg(address.webSocketHost, address.webSocketPort));
    if (!pointsOnlyAt(http, sender) || !pointsOnlyAt(statusChannel, sender))
        std::abort();
    return 0;
}

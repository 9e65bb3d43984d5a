/*
 * Receives UDP datagrams and emits a record for each one that passes as an engraver's
 * announcement. start() binds the socket, whose readyRead signal leads to readPendingDatagrams();
 * that drains the queue and gives each datagram to the static parseDatagram(). Refused datagrams
 * go to noteRefusal(), which only counts and sometimes logs them. The socket exists from start()
 * until stop() or destruction.
 */
#include "device/discovery/UdpListener.h"

#include "device/profiles/DeviceTypes.h"
#include "device/models/EDeviceType.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUdpSocket>

namespace vg::device::detail {

namespace {

// Announcements are a hundred bytes or so.
constexpr qint64 maxDatagramBytes = 4096;
// Applied to the subnet text, which is cut rather than refused.
constexpr int maxFieldLength = 64;
// Refused datagrams are counted; the count is logged at most this often.
constexpr qint64 refusalReportMs = 10000;

bool sameHost(const QHostAddress& a, const QHostAddress& b)
{
    bool aIsV4 = false;
    bool bIsV4 = false;
    const quint32 a4 = a.toIPv4Address(&aIsV4);
    const quint32 b4 = b.toIPv4Address(&bIsV4);
    if (aIsV4 && bIsV4)
        return a4 == b4;
    return a.isEqual(b, QHostAddress::TolerantConversion);
}

// The text must read back unchanged: "8080" passes, while "08080" and "+80" are refused although
// they parse. 0 and 65536 are out of range.
bool isPortNumber(const QString& text)
{
    bool ok = false;
    const uint port = text.toUInt(&ok);
    return ok && port > 0 && port <= 65535 && text == QString::number(port);
}

} // namespace

UdpListener::UdpListener(quint16 listenPort, QHostAddress listenAddress, quint16 statusChannelPort, QObject* parent)
    : QObject(parent), m_listenPort(listenPort), m_listenAddress(std::move(listenAddress)),
      m_statusChannelPort(statusChannelPort)
{
}

UdpListener::~UdpListener()
{
    stop();
}

void UdpListener::start()
{
    // A second start() replaces the earlier socket.
    delete m_socket;
    m_socket = new QUdpSocket(this);
    if (!m_socket->bind(m_listenAddress, m_listenPort)) {
        qDebug() << "Failed to bind UDP port" << m_listenPort;
        return;
    }
    connect(m_socket, &QUdpSocket::readyRead, this, &UdpListener::readPendingDatagrams);
}

void UdpListener::stop()
{
    if (!m_socket)
        return;
    m_socket->close();
    delete m_socket;
    m_socket = nullptr;
}

void UdpListener::readPendingDatagrams()
{
    // A slot of discovery may call stop() during the loop, which leaves m_socket null, so it is
    // tested on each pass.
    while (m_socket && m_socket->hasPendingDatagrams()) {
        QHostAddress sender;
        quint16 senderPort = 0;
        // A 9000-byte datagram gets a 4096-byte buffer and the rest is discarded; a size of -1
        // becomes 0.
        QByteArray datagram(int(qBound<qint64>(0, m_socket->pendingDatagramSize(), maxDatagramBytes)), Qt::Uninitialized);
        const qint64 size = m_socket->readDatagram(datagram.data(), datagram.size(), &sender, &senderPort);
        // A failed read returns -1, which leaves an empty array that parseDatagram() refuses.
        datagram.truncate(int(qMax<qint64>(0, size)));
        // Only what was checked reaches the log: anyone on the network may send here.
        const std::optional<DeviceInfo> record = parseDatagram(datagram, sender, m_statusChannelPort);
        if (!record) {
            noteRefusal();
            continue;
        }
        qDebug() << "Engraver announcement from" << sender.toString() << ":" << senderPort << "model" << record->type
                 << "version" << record->version << "HTTP port" << record->networkAddress->httpPort;
        emit discovery(*record);
    }
}

void UdpListener::noteRefusal()
{
    ++m_refused;
    // The first refusal is logged at once, because the clock is not yet valid. If 50 more follow
    // within ten seconds they are only counted, and the next one after that logs 51.
    if (m_refusalClock.isValid() && m_refusalClock.elapsed() < refusalReportMs)
        return;
    qDebug() << "Discovery port: refused" << m_refused << "datagram(s) that are no engraver announcement";
    m_refused = 0;
    m_refusalClock.start();
}

std::optional<DeviceInfo> UdpListener::parseDatagram(const QByteArray& datagram, const QHostAddress& sender,
                                                     quint16 statusChannelPort)
{
    const QJsonDocument document = QJsonDocument::fromJson(datagram);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const auto& types = visionConfigDeviceTypes();
    const auto type = types.constFind(object.value(QStringLiteral("devName")).toString());
    if (type == types.constEnd())
        return std::nullopt;

    const QString ip = object.value(QStringLiteral("ip")).toString();
    // The port has to be a JSON string: a number reads as empty here and is refused.
    const QString port = object.value(QStringLiteral("port")).toString();
    const QString subnet = object.value(QStringLiteral("subnet")).toString().left(maxFieldLength);
    const QHostAddress announced(ip);
    // The text must be the address exactly: the parser stops at a NUL, and what followed it would
    // still stand in the URLs made from the text.
    if (announced.isNull() || announced.toString() != ip || !sameHost(announced, sender) || !isPortNumber(port))
        return std::nullopt;

    DeviceInfo info;
    // A missing or non-integer version becomes "0" and does not refuse the announcement.
    info.version = QString::number(object.value(QStringLiteral("version")).toInt(0));
    info.type = *type;
    info.connectionKind = BroadcastHttpConnection;
    info.networkAddress = engraverNetworkAddress(ip, port, subnet, statusChannelPort);
    return info;
}

} // namespace vg::device::detail

/*
 * Plays the server side of WebSocket on plain sockets: it answers the upgrade request, cuts frames
 * out of a buffer per connection, logs what they say and builds its own frames by hand. The
 * sockets and the list of open ones have no lock, so the public senders pass their work through
 * the listener's run(). The event log and the pong rule are used directly by callers and sit
 * behind the mutex. Large or endless output is topped up whenever bytesWritten reports that a
 * socket has drained.
 */
#include "tests/fakes/FakeWebSocketPeer.h"

#include "app/shell/ThreadHandOver.h"
#include "tests/fakes/HttpRequestParser.h"
#include "tests/fakes/PeerListener.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QMutex>
#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>
#include <algorithm>
#include <optional>

namespace fakes {

namespace {

enum Opcode { Continuation = 0x0, TextFrame = 0x1, BinaryFrame = 0x2, CloseFrame = 0x8, PingFrame = 0x9, PongFrame = 0xA };

// Builds an unmasked head, as servers send. The size takes one of three forms: itself below 126,
// the marker 126 and two bytes below 65536, otherwise the marker 127 and eight bytes, high byte
// first. A size of 300 becomes 126, 1, 44.
QByteArray frameHead(int opcode, bool final, qint64 size)
{
    QByteArray bytes;
    bytes.append(char((final ? 0x80 : 0) | opcode));
    if (size < 126) {
        bytes.append(char(size));
    } else if (size < 65536) {
        bytes.append(char(126));
        bytes.append(char(size >> 8));
        bytes.append(char(size & 0xff));
    } else {
        bytes.append(char(127));
        for (int shift = 56; shift >= 0; shift -= 8)
            bytes.append(char((size >> shift) & 0xff));
    }
    return bytes;
}

QByteArray frame(int opcode, const QByteArray& payload)
{
    return frameHead(opcode, true, payload.size()) + payload;
}

// What is left to write of one streamed message on one connection.
struct StreamedMessage
{
    // Bytes not yet covered by a frame head; frameLeft holds those a head has announced but that
    // are still to be written.
    qint64 messageLeft = 0;
    qint64 frameLeft = 0;
    qint64 frameBytes = 0;
    bool first = true;
};

// Writes on while the connection has little waiting; the next drained bytes call it again.
void pump(QTcpSocket* socket, StreamedMessage& stream)
{
    static const QByteArray filler(64 * 1024, 'x');
    // Stops at 256 KiB waiting. Once both counts are zero the loop does nothing, so later
    // bytesWritten signals are harmless, and a message of 0 bytes sends no frame.
    while (socket->bytesToWrite() < 4 * filler.size() && (stream.messageLeft > 0 || stream.frameLeft > 0)) {
        if (stream.frameLeft == 0) {
            // For 10 bytes in frames of 4 the sizes are 4, 4 and 2: a text frame, a continuation,
            // and a continuation marked final. The size is subtracted before the head is built
            // because the final flag tests what is left.
            const qint64 size = qMin(stream.frameBytes, stream.messageLeft);
            stream.messageLeft -= size;
            socket->write(frameHead(stream.first ? TextFrame : Continuation, stream.messageLeft == 0, size));
            stream.first = false;
            stream.frameLeft = size;
        }
        const qint64 piece = qMin<qint64>(filler.size(), stream.frameLeft);
        socket->write(filler.constData(), piece);
        stream.frameLeft -= piece;
    }
}

// Proves to the client that its upgrade was understood: its key joined to the protocol's fixed
// GUID, hashed and Base64 encoded. A client refuses the connection if this does not match.
QByteArray acceptKey(const QByteArray& key)
{
    return QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1).toBase64();
}

struct Frame
{
    bool final = true;
    int opcode = 0;
    QByteArray payload;
};

// Takes one whole frame off the front of buffer; nothing while it is incomplete.
std::optional<Frame> takeFrame(QByteArray& buffer)
{
    if (buffer.size() < 2)
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const uchar*>(buffer.constData());
    Frame result;
    result.final = bytes[0] & 0x80;
    result.opcode = bytes[0] & 0x0f;
    const bool masked = bytes[1] & 0x80;
    qint64 size = bytes[1] & 0x7f;
    int offset = 2;
    // 126 and 127 are not sizes but say that the size follows in two or eight bytes.
    if (size == 126) {
        if (buffer.size() < 4)
            return std::nullopt;
        size = qFromBigEndian<quint16>(bytes + 2);
        offset = 4;
    } else if (size == 127) {
        if (buffer.size() < 10)
            return std::nullopt;
        size = qint64(qFromBigEndian<quint64>(bytes + 2));
        offset = 10;
    }
    const int maskOffset = offset;
    if (masked)
        offset += 4;
    // A masked 5-byte text needs 2 + 4 + 5 = 11 bytes. With fewer the buffer stays untouched and
    // the next read tries again.
    if (buffer.size() < offset + size)
        return std::nullopt;
    result.payload = buffer.mid(offset, int(size));
    // Byte i is XORed with mask byte i mod 4, so byte 5 uses the second one.
    if (masked)
        for (int i = 0; i < result.payload.size(); ++i)
            result.payload[i] = char(result.payload[i] ^ bytes[maskOffset + i % 4]);
    // Comes last because bytes points into buffer and the mask is read through it.
    buffer.remove(0, offset + int(size));
    return result;
}

} // namespace

class FakeWebSocketPeerCore
{
public:
    PeerListener listener{QStringLiteral("FakeWebSocketPeer")};
    QElapsedTimer clock;
    mutable QMutex mutex;
    QList<WebSocketEvent> events;
    std::function<bool(int)> pongRule;
    QList<QTcpSocket*> open;

    void record(WebSocketEvent::Kind kind, const QByteArray& data = QByteArray(), int closeCode = 0)
    {
        vg::VisibleMutexLocker lock(&mutex);
        events.append({kind, data, closeCode, clock.elapsed()});
    }

    // The rule runs with the mutex held, so it must not call events(), count() or setPongRule(),
    // which take the same lock.
    bool answersPing(int number)
    {
        vg::VisibleMutexLocker lock(&mutex);
        return !pongRule || pongRule(number);
    }

    void accept(QTcpSocket* socket)
    {
        // Per connection: the bytes not yet read, the handshake state, the pings so far and the
        // message being assembled from fragments.
        auto buffer = std::make_shared<QByteArray>();
        auto upgraded = std::make_shared<bool>(false);
        auto pings = std::make_shared<int>(0);
        auto message = std::make_shared<Frame>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [=] {
            *buffer += socket->readAll();
            // Bytes that came right behind the upgrade request stay in the buffer and are read as
            // frames in the same pass.
            if (!*upgraded && !handshake(socket, *buffer, *upgraded))
                return;
            while (std::optional<Frame> next = takeFrame(*buffer))
                handleFrame(socket, *next, *pings, *message);
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
            // Only a socket still listed counts as dropped. One that never upgraded, sent a close
            // frame or was cut off by stop() is not in the list.
            if (open.removeOne(socket))
                record(WebSocketEvent::Dropped);
            socket->deleteLater();
        });
    }

    bool handshake(QTcpSocket* socket, QByteArray& buffer, bool& upgraded)
    {
        const std::optional<HttpRequest> request = takeHttpRequest(buffer);
        if (!request)
            return false;
        socket->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                      "Sec-WebSocket-Accept: " +
                      acceptKey(request->header("sec-websocket-key")) + "\r\n\r\n");
        upgraded = true;
        // Listed only after the 101 answer is queued, so no sender can put a frame ahead of it.
        open.append(socket);
        record(WebSocketEvent::Opened);
        return true;
    }

    // Control frames return early and leave message alone, so a ping between two fragments does
    // not disturb the text being assembled.
    void handleFrame(QTcpSocket* socket, const Frame& next, int& pings, Frame& message)
    {
        switch (next.opcode) {
        case PingFrame:
            record(WebSocketEvent::Ping, next.payload);
            if (answersPing(++pings))
                socket->write(frame(PongFrame, next.payload));
            return;
        case PongFrame:
            return;
        case CloseFrame: {
            // The payload starts with the code, high byte first: 0x03 0xE8 is 1000. The rest is
            // the reason.
            const int code = next.payload.size() >= 2
                                 ? qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(next.payload.constData()))
                                 : 1005;
            // Taken off the list before disconnecting, or the disconnected handler would log
            // Dropped after Close.
            open.removeOne(socket);
            record(WebSocketEvent::Close, next.payload.mid(2), code);
            socket->write(frame(CloseFrame, next.payload.left(2)));
            socket->disconnectFromHost();
            return;
        }
        case Continuation:
            // Keeps the opcode of the first fragment, which decides the kind logged: "Hel" and a
            // final "lo" give one Text event, "Hello".
            message.payload += next.payload;
            break;
        default:
            message = next;
            break;
        }
        if (next.final)
            record(message.opcode == TextFrame ? WebSocketEvent::Text : WebSocketEvent::Binary, message.payload);
    }

    void sendToAll(int opcode, const QByteArray& payload)
    {
        for (QTcpSocket* socket : qAsConst(open))
            socket->write(frame(opcode, payload));
    }

    void floodPingsToAll()
    {
        // 125 bytes is the largest payload a control frame may have. With its 2-byte head a ping
        // takes 127 bytes, so a burst is 65024.
        static const QByteArray burst = frame(PingFrame, QByteArray(125, 'p')).repeated(512);
        for (QTcpSocket* socket : qAsConst(open)) {
            // Nothing more is read, so every pong owed stays with the client.
            socket->disconnect(SIGNAL(readyRead()));
            // Without a limit Qt would go on taking bytes from the system into its own buffer,
            // even with no reader connected.
            socket->setReadBufferSize(1);
            const auto flood = [socket] {
                // The state check ends the loop on a closed socket, where writes no longer raise
                // bytesToWrite.
                while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 4 * burst.size())
                    socket->write(burst);
            };
            QObject::connect(socket, &QTcpSocket::bytesWritten, socket, flood);
            flood();
        }
    }

    void streamToAll(qint64 bytes, qint64 frameBytes)
    {
        for (QTcpSocket* socket : qAsConst(open)) {
            // Each connection has its own position, so a slow client does not hold up the others.
            auto stream = std::make_shared<StreamedMessage>();
            stream->messageLeft = bytes;
            // At 0 each frame would be empty and the message would never get shorter.
            stream->frameBytes = qMax<qint64>(1, frameBytes);
            QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [socket, stream] { pump(socket, *stream); });
            pump(socket, *stream);
        }
    }
};

namespace {

void trickleToAll(const QList<QTcpSocket*>& sockets, int intervalMs)
{
    for (QTcpSocket* socket : sockets) {
        // The JSON breaks off before a value, and the spaces that follow are legal there, so the
        // text stays unfinished but not malformed.
        const QByteArray start(R"({"module":"printer","curState":)");
        socket->write(frameHead(TextFrame, false, start.size()) + start);
        // Owned by the socket, so the trickle ends with the connection.
        auto* timer = new QTimer(socket);
        QObject::connect(timer, &QTimer::timeout, socket, [socket] {
            const QByteArray more(16, ' ');
            socket->write(frameHead(Continuation, false, more.size()) + more);
        });
        timer->start(intervalMs);
    }
}

} // namespace

FakeWebSocketPeer::FakeWebSocketPeer()
    : core(std::make_unique<FakeWebSocketPeerCore>())
{
    core->clock.start();
}

FakeWebSocketPeer::~FakeWebSocketPeer()
{
    stop();
}

bool FakeWebSocketPeer::start(const QHostAddress& address, quint16 port)
{
    // Starting again drops the earlier connections instead of adding to them.
    stop();
    FakeWebSocketPeerCore* c = core.get();
    return c->listener.listen(address, port, [c](QTcpSocket* socket) { c->accept(socket); });
}

void FakeWebSocketPeer::stop()
{
    FakeWebSocketPeerCore* c = core.get();
    c->listener.run([c] {
        // Emptied before closing, so the disconnects caused here are not logged as Dropped.
        c->open.clear();
        c->listener.close();
    });
}

quint16 FakeWebSocketPeer::port() const
{
    return core->listener.port();
}

QUrl FakeWebSocketPeer::url() const
{
    return QUrl(QStringLiteral("ws://%1:%2").arg(core->listener.address().toString()).arg(port()));
}

void FakeWebSocketPeer::sendText(const QByteArray& utf8)
{
    FakeWebSocketPeerCore* c = core.get();
    c->listener.run([c, utf8] { c->sendToAll(TextFrame, utf8); });
}

void FakeWebSocketPeer::sendBinary(const QByteArray& bytes)
{
    FakeWebSocketPeerCore* c = core.get();
    c->listener.run([c, bytes] { c->sendToAll(BinaryFrame, bytes); });
}

void FakeWebSocketPeer::streamText(qint64 bytes, qint64 frameBytes)
{
    FakeWebSocketPeerCore* c = core.get();
    c->listener.run([c, bytes, frameBytes] { c->streamToAll(bytes, frameBytes); });
}

void FakeWebSocketPeer::trickleEndlessText(int intervalMs)
{
    FakeWebSocketPeerCore* c = core.get();
    c->listener.run([c, intervalMs] { trickleToAll(c->open, intervalMs); });
}

void FakeWebSocketPeer::floodPings()
{
    FakeWebSocketPeerCore* c = core.get();
    c->listener.run([c] { c->floodPingsToAll(); });
}

void FakeWebSocketPeer::setPongRule(std::function<bool(int)> answer)
{
    vg::VisibleMutexLocker lock(&core->mutex);
    core->pongRule = std::move(answer);
}

QList<WebSocketEvent> FakeWebSocketPeer::events() const
{
    vg::VisibleMutexLocker lock(&core->mutex);
    return core->events;
}

int FakeWebSocketPeer::count(WebSocketEvent::Kind kind) const
{
    vg::VisibleMutexLocker lock(&core->mutex);
    return int(std::count_if(core->events.cbegin(), core->events.cend(),
                             [kind](const WebSocketEvent& e) { return e.kind == kind; }));
}

int FakeWebSocketPeer::openConnections() const
{
    int result = 0;
    FakeWebSocketPeerCore* c = core.get();
    // The job fills a local variable, so this relies on run() returning only when the job is done.
    c->listener.run([&] { result = c->open.size(); });
    return result;
}

} // namespace fakes

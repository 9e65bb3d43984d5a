#pragma once
// A loopback WebSocket peer with framing of its own, on a thread of its own. Unlike Qt's server it
// can withhold pongs and flood pings; it pushes text and binary frames on demand and keeps a timed
// log of what the clients did.
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QUrl>
#include <functional>
#include <memory>

namespace fakes {

struct WebSocketEvent
{
    enum Kind { Opened, Text, Binary, Ping, Close, Dropped };
    Kind kind;
    QByteArray data;
    // Close only: the code the client sent (1005 when it sent none).
    int closeCode = 0;
    // Milliseconds since the peer was made.
    qint64 atMs = 0;
};

class FakeWebSocketPeerCore;

class FakeWebSocketPeer
{
public:
    FakeWebSocketPeer();
    ~FakeWebSocketPeer();
    FakeWebSocketPeer(const FakeWebSocketPeer&) = delete;
    FakeWebSocketPeer& operator=(const FakeWebSocketPeer&) = delete;

    // Port 0 takes a free port; start(port()) after stop() restarts on the same one.
    bool start(const QHostAddress& address = QHostAddress(QHostAddress::LocalHost), quint16 port = 0);
    // Drops every connection without a closing handshake, as a peer that vanished.
    void stop();
    quint16 port() const;
    QUrl url() const;

    // To every open connection.
    void sendText(const QByteArray& utf8);
    void sendBinary(const QByteArray& bytes);
    // A text message of that many filler letters, in frames of at most frameBytes, written as each
    // connection drains: however large, the peer never holds more than a few pieces of it.
    void streamText(qint64 bytes, qint64 frameBytes);
    // A text message that never ends: its first fragment, then a small continuation frame, never
    // the last, every intervalMs.
    void trickleEndlessText(int intervalMs);
    // Pings without end to every open connection, as fast as each drains, while reading nothing
    // more from it.
    void floodPings();
    // Whether the n-th ping of a connection (counted from 1) gets its pong; all do by default.
    void setPongRule(std::function<bool(int)> answer);

    QList<WebSocketEvent> events() const;
    int count(WebSocketEvent::Kind kind) const;
    int openConnections() const;

private:
    std::unique_ptr<FakeWebSocketPeerCore> core;
};

} // namespace fakes

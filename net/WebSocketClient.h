#pragma once
// One WebSocket connection to a fixed address, made without any proxy, with a ping and pong
// heartbeat that gives the connection up after three unanswered pings. A message larger than
// maxMessageBytes ends the connection with an error, and so do more than maxUnsentBytes waiting
// to be sent (a peer that pings and never reads would otherwise pile up pongs without end). Lives
// on the thread that creates it; it never reconnects by itself.
#include <QAbstractSocket>
#include <QByteArray>
#include <QObject>
#include <QRecursiveMutex>
#include <QTimer>
#include <QUrl>

class QWebSocket;

class WebSocketClient : public QObject
{
    Q_OBJECT
public:
    // A status message is a few hundred bytes.
    static constexpr quint64 maxMessageBytes = 256 * 1024;
    // A message in fragments that has not ended this long after its first one ends the
    // connection with an error too: a peer may trickle one forever within the size limit.
    static constexpr int maxMessageMs = 5000;
    // A few of the largest messages that may be sent.
    static constexpr qint64 maxUnsentBytes = 1024 * 1024;

    // Mode 0 switches the heartbeat off.
    WebSocketClient(const QUrl& url, int heartbeatMode, QObject* parent = nullptr);
    ~WebSocketClient() override;

    // Ping interval and pong wait of a heartbeat mode: 1 300 ms, 2 1500 ms, any other 1000 ms.
    static int heartbeatIntervalMs(int mode);

    void open();
    // Waits up to 300 ms for the connection; a later one still emits connected.
    bool connectBlocking();
    // Closes with code 1000 once control is back in the event loop.
    void close();
    // False, and nothing said, when the socket is not connected.
    bool trySendMessage(const QByteArray& data, bool binary);
    // Reports a socket that is not connected through errorOccurred.
    void sendMessage(const QByteArray& data, bool binary);
    // The next message; empty when the connection ends or nothing arrives within the time.
    QByteArray waitForMessage(int timeoutMs = 20000);
    QAbstractSocket::SocketState state() const;
    // Takes effect at once while connected, otherwise at the next connection.
    void setHeartbeatMode(int mode);
    int heartbeatMode() const;
    // Replaces the mode's ping interval and pong wait (tests shorten it); 0 keeps the mode's own.
    void setHeartbeatIntervalMs(int milliseconds);

signals:
    void messageReceived(const QByteArray& message, bool isBinary);
    void connected();
    void disconnected();
    void errorOccurred(const QString& error);

private slots:
    void onTextMessageReceived(const QString& message);
    void onBinaryMessageReceived(const QByteArray& message);
    void onError(QAbstractSocket::SocketError error);
    void onConnected();
    void onDisconnected();
    void onPongReceived(quint64 elapsedTime, const QByteArray& payload);
    void onPingTimeout();
    void onFrameReceived(bool isLastFrame);
    void onMessageTooSlow();

private:
    void startHeartbeat();
    void stopHeartbeat();
    void pingTick();
    void checkUnsent();
    void storeMessage(const QByteArray& message, bool binary);
    bool isConnected() const;
    int intervalMs() const;

    QWebSocket* socket = nullptr;
    QUrl url;
    QRecursiveMutex mutex;
    QByteArray lastMessage;
    bool lastMessageIsBinary = false;
    QTimer pongTimer;
    QTimer pingTimer;
    QTimer messageDeadline;
    QTimer unsentTimer;
    int mode = 0;
    int intervalOverrideMs = 0;
    int missCount = 0;
    const int maxMisses = 3;
};

/*
 * Carries messages over a QWebSocket and turns that socket's signals into the class's own. An
 * arriving message is stored as the last one and then announced, which is also what ends
 * waitForMessage. Four timers watch the connection: one sends pings, one waits for the pong, one
 * bounds a message in fragments and one polls the bytes still unsent. onConnected starts the
 * heartbeat and the polling; onDisconnected stops them. The two blocking calls spin a local event
 * loop, so other slots run while they wait.
 */
#include "net/WebSocketClient.h"

#include <QDebug>
#include <QEventLoop>
#include <QMutexLocker>
#include <QNetworkProxy>
#include <QWebSocket>

WebSocketClient::WebSocketClient(const QUrl& url, int heartbeatMode, QObject* parent)
    : QObject(parent), socket(new QWebSocket(QString(), QWebSocketProtocol::Version13)), url(url),
      mode(heartbeatMode)
{
    // Engravers sit on the local network: a system proxy must never stand in between.
    socket->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    // Refused by the header of its frame, before the payload is kept.
    socket->setMaxAllowedIncomingFrameSize(maxMessageBytes);
    // The frame limit alone would let many small fragments add up to a message beyond it.
    socket->setMaxAllowedIncomingMessageSize(maxMessageBytes);
    pongTimer.setSingleShot(true);
    messageDeadline.setSingleShot(true);
    messageDeadline.setInterval(maxMessageMs);
    connect(&messageDeadline, &QTimer::timeout, this, &WebSocketClient::onMessageTooSlow);
    connect(socket, &QWebSocket::textFrameReceived, this,
            [this](const QString&, bool isLastFrame) { onFrameReceived(isLastFrame); });
    connect(socket, &QWebSocket::binaryFrameReceived, this,
            [this](const QByteArray&, bool isLastFrame) { onFrameReceived(isLastFrame); });
    // Qt answers every ping on its own and says nothing of it, so what waits is looked at often
    // enough that a flood at loopback speed stays within a few times the bound.
    unsentTimer.setInterval(20);
    connect(&unsentTimer, &QTimer::timeout, this, &WebSocketClient::checkUnsent);
    connect(socket, &QWebSocket::textMessageReceived, this, &WebSocketClient::onTextMessageReceived);
    connect(socket, &QWebSocket::binaryMessageReceived, this, &WebSocketClient::onBinaryMessageReceived);
    connect(socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this, &WebSocketClient::onError);
    connect(socket, &QWebSocket::connected, this, &WebSocketClient::onConnected);
    connect(socket, &QWebSocket::disconnected, this, &WebSocketClient::onDisconnected);
}

WebSocketClient::~WebSocketClient()
{
    if (!socket)
        return;
    stopHeartbeat();
    // Cut first and blocked after the close, so that no disconnected leaves a dying client.
    disconnect(socket, nullptr, this, nullptr);
    if (socket->state() == QAbstractSocket::ConnectedState)
        socket->close(QWebSocketProtocol::CloseCodeNormal, QString());
    socket->blockSignals(true);
    socket->disconnect();
    // The socket was created without a parent, so its deletion is arranged here; it happens once
    // control is back in the event loop.
    socket->deleteLater();
    socket = nullptr;
}

int WebSocketClient::heartbeatIntervalMs(int mode)
{
    switch (mode) {
    case 1:
        return 300;
    case 2:
        return 1500;
    default:
        return 1000;
    }
}

void WebSocketClient::open()
{
    socket->open(url);
}

bool WebSocketClient::connectBlocking()
{
    // Stays locked while the loop below runs. The mutex is recursive, so storeMessage can still
    // take it when a message arrives on this thread.
    QMutexLocker lock(&mutex);
    socket->open(url);
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    connect(this, &WebSocketClient::connected, &loop, &QEventLoop::quit);
    connect(this, &WebSocketClient::errorOccurred, &loop, &QEventLoop::quit);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(300);
    loop.exec();
    // Whatever ended the loop, the socket's state decides the result. The time limit only ends the
    // wait and leaves the attempt running.
    return isConnected();
}

void WebSocketClient::close()
{
    if (socket)
        QMetaObject::invokeMethod(socket, "close", Qt::QueuedConnection);
}

bool WebSocketClient::trySendMessage(const QByteArray& data, bool binary)
{
    QMutexLocker lock(&mutex);
    if (!isConnected())
        return false;
    if (binary)
        socket->sendBinaryMessage(data);
    else
        socket->sendTextMessage(QString::fromUtf8(data));
    checkUnsent();
    // True means the socket took the message, not that the peer got it: checkUnsent may just have
    // cut the connection.
    return true;
}

void WebSocketClient::sendMessage(const QByteArray& data, bool binary)
{
    if (!isConnected()) {
        qWarning() << "Socket not connected!";
        emit errorOccurred(QStringLiteral("Socket not connected"));
        return;
    }
    if (binary)
        socket->sendBinaryMessage(data);
    else
        socket->sendTextMessage(QString::fromUtf8(data));
    checkUnsent();
}

// Counts only a message that arrives during the call; one stored earlier is not returned. An empty
// message gives the same result as a timeout.
QByteArray WebSocketClient::waitForMessage(int timeoutMs)
{
    QEventLoop loop;
    bool received = false;
    // The loop is the connection's context object, so the lambda, which refers to locals, is
    // disconnected when the loop goes out of scope.
    connect(this, &WebSocketClient::messageReceived, &loop, [&] {
        received = true;
        loop.quit();
    });
    connect(this, &WebSocketClient::disconnected, &loop, &QEventLoop::quit);
    connect(this, &WebSocketClient::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    if (!received)
        return QByteArray();
    QMutexLocker lock(&mutex);
    return lastMessage;
}

QAbstractSocket::SocketState WebSocketClient::state() const
{
    return socket->state();
}

void WebSocketClient::setHeartbeatMode(int newMode)
{
    if (newMode == mode)
        return;
    // Stored before the restart, because startHeartbeat reads it for both the interval and the off
    // switch.
    mode = newMode;
    if (isConnected()) {
        stopHeartbeat();
        startHeartbeat();
    }
}

int WebSocketClient::heartbeatMode() const
{
    return mode;
}

void WebSocketClient::setHeartbeatIntervalMs(int milliseconds)
{
    // A negative value counts as 0. A running ping timer keeps its old interval until the
    // heartbeat next starts, while the pong wait is read afresh at each ping.
    intervalOverrideMs = qMax(0, milliseconds);
}

int WebSocketClient::intervalMs() const
{
    return intervalOverrideMs > 0 ? intervalOverrideMs : heartbeatIntervalMs(mode);
}

bool WebSocketClient::isConnected() const
{
    return socket && socket->state() == QAbstractSocket::ConnectedState;
}

void WebSocketClient::storeMessage(const QByteArray& message, bool binary)
{
    QMutexLocker lock(&mutex);
    lastMessage = message;
    lastMessageIsBinary = binary;
    // Emitted with the lock held: a directly connected slot may call trySendMessage on this thread
    // only because the mutex is recursive.
    emit messageReceived(lastMessage, lastMessageIsBinary);
}

void WebSocketClient::onTextMessageReceived(const QString& message)
{
    storeMessage(message.toUtf8(), false);
}

void WebSocketClient::onBinaryMessageReceived(const QByteArray& message)
{
    storeMessage(message, true);
}

void WebSocketClient::onError(QAbstractSocket::SocketError)
{
    qInfo() << "WebSocket error:" << socket->errorString();
    emit errorOccurred(socket->errorString());
}

void WebSocketClient::onConnected()
{
    qInfo() << "WebSocket connected!";
    // Misses of an earlier connection must not count against this one.
    missCount = 0;
    // Applies the mode as it is now, also one changed while disconnected.
    stopHeartbeat();
    startHeartbeat();
    unsentTimer.start();
    emit connected();
}

void WebSocketClient::onDisconnected()
{
    const QWebSocketProtocol::CloseCode code = socket->closeCode();
    const QString reason = socket->closeReason();
    qInfo() << "WebSocket disconnected!" << code << reason;
    stopHeartbeat();
    messageDeadline.stop();
    unsentTimer.stop();
    emit disconnected();
    // A message beyond the limit ends the connection without an error of the socket's own.
    if (code == QWebSocketProtocol::CloseCodeTooMuchData)
        emit errorOccurred(QStringLiteral("Status message refused: %1").arg(reason));
}

// Later fragments do not restart the deadline: with fragments at 0, 2 and 4 s and no last one, it
// still runs out at 5 s. A message in a single frame never starts it.
void WebSocketClient::onFrameReceived(bool isLastFrame)
{
    if (isLastFrame)
        messageDeadline.stop();
    else if (!messageDeadline.isActive())
        messageDeadline.start();
}

void WebSocketClient::onMessageTooSlow()
{
    qWarning() << "WebSocket: a message did not end within" << maxMessageMs << "ms; the connection is given up";
    // Emitted ahead of the abort, so that listeners learn the cause before they hear of the
    // disconnection.
    emit errorOccurred(QStringLiteral("Status message refused: it did not end within %1 s").arg(maxMessageMs / 1000));
    socket->abort();
}

void WebSocketClient::startHeartbeat()
{
    if (mode == 0)
        return;
    const int interval = intervalMs();
    pingTimer.setInterval(interval);
    pongTimer.setInterval(interval);
    // Unique connections keep a repeated start from running a slot twice per signal.
    connect(socket, &QWebSocket::pong, this, &WebSocketClient::onPongReceived, Qt::UniqueConnection);
    connect(&pongTimer, &QTimer::timeout, this, &WebSocketClient::onPingTimeout, Qt::UniqueConnection);
    connect(&pingTimer, &QTimer::timeout, this, &WebSocketClient::pingTick, Qt::UniqueConnection);
    pingTimer.start();
}

void WebSocketClient::stopHeartbeat()
{
    pingTimer.stop();
    pongTimer.stop();
    disconnect(socket, &QWebSocket::pong, this, &WebSocketClient::onPongReceived);
    pongTimer.disconnect(this);
    pingTimer.disconnect(this);
}

void WebSocketClient::pingTick()
{
    // One ping is in flight at a time; a tick that comes while its pong is awaited is skipped.
    if (!isConnected() || pongTimer.isActive())
        return;
    socket->ping(QByteArray());
    pongTimer.start(intervalMs());
}

void WebSocketClient::checkUnsent()
{
    // Exactly maxUnsentBytes waiting is still allowed; one byte more ends the connection.
    if (!isConnected() || socket->bytesToWrite() <= maxUnsentBytes)
        return;
    // Put together before the abort, which discards the waiting bytes it reports.
    const QString error =
        QStringLiteral("Status channel closed: the engraver reads nothing of what is sent (%1 bytes waiting)")
            .arg(socket->bytesToWrite());
    qWarning().noquote() << error;
    // No closing handshake: it would wait behind the rest.
    socket->abort();
    emit errorOccurred(error);
}

void WebSocketClient::onPongReceived(quint64, const QByteArray&)
{
    pongTimer.stop();
    // Any pong clears the count, so only misses in a row lead to a close.
    missCount = 0;
}

// Each miss restarts the ping timer, so the next ping goes out a full interval later. In mode 1
// with a silent peer, pings go out at about 300, 900 and 1500 ms after the start, the waits end at
// 600, 1200 and 1800 ms, and the third one closes the socket.
void WebSocketClient::onPingTimeout()
{
    ++missCount;
    qWarning().noquote() << QStringLiteral("Heartbeat timeout (%1/%2)! No pong received.").arg(missCount).arg(maxMisses);
    if (missCount < maxMisses) {
        pongTimer.stop();
        pingTimer.start();
        return;
    }
    qWarning().noquote() << QStringLiteral("Maximum heartbeat timeouts reached. Closing socket.");
    pingTimer.stop();
    pongTimer.stop();
    missCount = 0;
    socket->close(QWebSocketProtocol::CloseCodeNormal, QString());
    emit errorOccurred(QStringLiteral("Heartbeat timeout: no pong response after 3 attempts."));
}

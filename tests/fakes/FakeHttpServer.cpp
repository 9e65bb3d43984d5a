/*
 * Serves scripted HTTP/1.1 replies. The listener passes each accepted socket to an HttpConnection,
 * which gathers bytes until a whole request is there, asks the core for a reply and writes it as
 * the reply's delay, drip and stall settings demand. Progress within a reply belongs to the
 * connection alone. Routes, fallback, log and counter lie in the core, where connections and the
 * public methods share them under one mutex.
 */
#include "tests/fakes/FakeHttpServer.h"

#include "app/shell/ThreadHandOver.h"
#include "tests/fakes/PeerListener.h"

#include <QHash>
#include <QMutex>
#include <QTcpSocket>
#include <QTimer>

namespace fakes {

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// A set announcedLength beats the real size: with a 3-byte body and announcedLength 10 the client
// is told 10 and waits for 7 bytes that never come. Zero counts as set; only a negative value
// falls back to the body.
QByteArray replyHead(const HttpReply& reply)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    // An endless body has no length: it would run until the connection closes.
    const qint64 length = reply.announcedLength >= 0 ? reply.announcedLength : reply.body.size();
    if (reply.endless)
        head += "Connection: close\r\n";
    else
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    for (const auto& header : reply.headers)
        head += header.first + ": " + header.second + "\r\n";
    return head + "\r\n";
}

} // namespace

// One client connection: requests are answered one after the other, as HTTP/1.1 asks.
class HttpConnection : public QObject
{
public:
    HttpConnection(QTcpSocket* socket, std::function<HttpReply(const HttpRequest&)> answer)
        : QObject(socket->parent()), socket(socket), answer(std::move(answer))
    {
        // The constructor has already taken the socket's old parent as its own, so the chain is
        // now listener, connection, socket, and deleting the listener takes all of them.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this] {
            buffer += this->socket->readAll();
            answerNext();
        });
        connect(socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    }

private:
    void answerNext()
    {
        // Bytes that arrive during a reply just wait in the buffer; sendBody() calls again once
        // the reply is complete, which keeps pipelined requests in order.
        if (busy)
            return;
        std::optional<HttpRequest> request = takeHttpRequest(buffer);
        if (!request)
            return;
        busy = true;
        // The handler runs before the delay, so a request is logged and counted as soon as it is
        // read, not when its reply goes out.
        const HttpReply reply = answer(*request);
        QTimer::singleShot(reply.delayMs, this, [this, reply] {
            if (reply.dropConnection) {
                socket->abort();
                return;
            }
            socket->write(replyHead(reply));
            if (reply.endless)
                sendWithoutEnd(reply.body);
            else
                sendBody(reply, 0);
        });
    }

    // Refills on every drain: a 1000-byte piece is written until 4000 bytes are waiting. An empty
    // piece writes nothing. busy stays set, so no later request on this connection is answered.
    void sendWithoutEnd(const QByteArray& piece)
    {
        const auto fill = [this, piece] {
            while (!piece.isEmpty() && socket->bytesToWrite() < 4 * piece.size())
                socket->write(piece);
        };
        connect(socket, &QTcpSocket::bytesWritten, this, fill);
        fill();
    }

    // Sends one piece and schedules the next. With a 10-byte body, stallAfter 6 and dripBytes 4 it
    // sends 4 bytes, then 2, then stops with busy still set.
    void sendBody(const HttpReply& reply, int sent)
    {
        // A stall point at or past the end of the body is no stall: the reply completes.
        const int end = reply.stallAfter >= 0 ? qMin(reply.stallAfter, reply.body.size()) : reply.body.size();
        const int piece = reply.dripBytes > 0 ? reply.dripBytes : end - sent;
        const int count = qMin(piece, end - sent);
        socket->write(reply.body.mid(sent, count));
        socket->flush();
        sent += count;
        if (sent < end) {
            QTimer::singleShot(reply.dripIntervalMs, this, [this, reply, sent] { sendBody(reply, sent); });
            return;
        }
        if (sent < reply.body.size())
            return; // stalled for good: the client has to give up
        // Must be cleared first, or answerNext() would return at once and a request already
        // buffered would wait for more bytes.
        busy = false;
        answerNext();
    }

    QTcpSocket* socket;
    std::function<HttpReply(const HttpRequest&)> answer;
    QByteArray buffer;
    bool busy = false;
};

class FakeHttpServerCore
{
public:
    PeerListener listener{QStringLiteral("FakeHttpServer")};
    mutable QMutex mutex;
    QHash<QByteArray, FakeHttpServer::Handler> routes;
    FakeHttpServer::Handler fallback;
    QList<HttpRequest> log;
    int received = 0;
    bool keeping = true;

    HttpReply answer(const HttpRequest& request)
    {
        FakeHttpServer::Handler handler;
        {
            vg::VisibleMutexLocker lock(&mutex);
            ++received;
            if (keeping)
                log.append(request);
            // The path carries no query, so a route for "/a" also answers "/a?x=1".
            handler = routes.value(request.path, fallback);
        }
        // Called on a copy and outside the lock, so a handler may itself use route() or
        // requestCount().
        if (handler)
            return handler(request);
        HttpReply missing;
        missing.status = 404;
        missing.body = "not found";
        return missing;
    }
};

FakeHttpServer::FakeHttpServer()
    : core(std::make_unique<FakeHttpServerCore>())
{
}

FakeHttpServer::~FakeHttpServer()
{
    // Connections call into the core, so they have to end before its routes and log are destroyed.
    stop();
}

bool FakeHttpServer::start(const QHostAddress& address, quint16 port)
{
    FakeHttpServerCore* c = core.get();
    // Each connection is the listener's child, so closing the listener ends it.
    return c->listener.listen(address, port, [c](QTcpSocket* socket) {
        new HttpConnection(socket, [c](const HttpRequest& r) { return c->answer(r); });
    });
}

void FakeHttpServer::stop()
{
    core->listener.close();
}

quint16 FakeHttpServer::port() const
{
    return core->listener.port();
}

QString FakeHttpServer::url(const QString& path) const
{
    return QStringLiteral("http://%1:%2%3").arg(core->listener.address().toString()).arg(port()).arg(path);
}

void FakeHttpServer::route(const QByteArray& path, const HttpReply& reply)
{
    route(path, [reply](const HttpRequest&) { return reply; });
}

void FakeHttpServer::route(const QByteArray& path, Handler handler)
{
    vg::VisibleMutexLocker lock(&core->mutex);
    // Replaces an earlier route for the same path.
    core->routes.insert(path, std::move(handler));
}

void FakeHttpServer::routeEverythingElse(const HttpReply& reply)
{
    vg::VisibleMutexLocker lock(&core->mutex);
    core->fallback = [reply](const HttpRequest&) { return reply; };
}

QList<HttpRequest> FakeHttpServer::requests() const
{
    vg::VisibleMutexLocker lock(&core->mutex);
    return core->log;
}

int FakeHttpServer::requestCount() const
{
    vg::VisibleMutexLocker lock(&core->mutex);
    return core->received;
}

void FakeHttpServer::clearRequests()
{
    vg::VisibleMutexLocker lock(&core->mutex);
    core->log.clear();
    core->received = 0;
}

void FakeHttpServer::setKeepingRequests(bool keep)
{
    vg::VisibleMutexLocker lock(&core->mutex);
    core->keeping = keep;
}

} // namespace fakes

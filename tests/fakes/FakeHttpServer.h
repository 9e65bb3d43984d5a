#pragma once
// A loopback HTTP/1.1 server on a thread of its own, with scripted replies per path (status,
// headers, body, a delay, a stall in the middle of the body, a slow drip, a lying length, a body
// without end) and a log of every request it read. Unrouted paths answer 404 unless a fallback is
// set. Connections are kept alive.
#include "tests/fakes/HttpRequestParser.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>

namespace fakes {

struct HttpReply
{
    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    // Before anything of the reply is sent.
    int delayMs = 0;
    // Bytes of the body sent before the reply stops for good, the connection left open; -1 sends all.
    int stallAfter = -1;
    // With dripIntervalMs: the body goes out in pieces of dripBytes, one piece per interval.
    int dripBytes = 0;
    int dripIntervalMs = 0;
    // Closes the connection (after delayMs) without answering.
    bool dropConnection = false;
    // The Content-Length sent, whatever the body (-1: the body's).
    qint64 announcedLength = -1;
    // The body goes out again and again, without Content-Length, as fast as the client reads and
    // never held more than a few times over.
    bool endless = false;
};

class FakeHttpServerCore;

class FakeHttpServer
{
public:
    // Runs on the server's thread; the request is already in the log.
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    FakeHttpServer();
    ~FakeHttpServer();
    FakeHttpServer(const FakeHttpServer&) = delete;
    FakeHttpServer& operator=(const FakeHttpServer&) = delete;

    // Port 0 takes a free port; read it back with port().
    bool start(const QHostAddress& address = QHostAddress(QHostAddress::LocalHost), quint16 port = 0);
    // Closes the listener and drops every connection.
    void stop();
    quint16 port() const;
    // "http://<address>:<port>" followed by path.
    QString url(const QString& path = QString()) const;

    void route(const QByteArray& path, const HttpReply& reply);
    void route(const QByteArray& path, Handler handler);
    // Answers every path without a route of its own.
    void routeEverythingElse(const HttpReply& reply);

    QList<HttpRequest> requests() const;
    int requestCount() const;
    void clearRequests();
    // Off: requests are counted but not kept (long benchmark runs).
    void setKeepingRequests(bool keep);

private:
    std::unique_ptr<FakeHttpServerCore> core;
};

} // namespace fakes

#pragma once
// A loopback stand-in for the cloud's account, file and application services on one port, base
// "http://localhost:<port>/". Each path answers from its script: the scripted replies in turn,
// the last one again and again; unscripted paths answer 404. Every request is logged in order,
// and multipart bodies can be read back part by part.
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/MultipartParser.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <memory>

namespace fakes {

// The service envelope {"code", "msg", "data"}; a null msg or data is left out.
HttpReply cloudReply(int code, const QJsonValue& data = QJsonValue(), const QString& msg = QString());
// Any JSON object as the body, for envelopes without "code" and other odd answers.
HttpReply jsonReply(const QJsonObject& object);
HttpReply rawReply(const QByteArray& body, int status = 200);
// The connection closes without an answer.
HttpReply droppedReply();
HttpReply delayed(HttpReply reply, int delayMs);

class FakeCloudServerScripts;

class FakeCloudServer
{
public:
    FakeCloudServer();
    ~FakeCloudServer();
    FakeCloudServer(const FakeCloudServer&) = delete;
    FakeCloudServer& operator=(const FakeCloudServer&) = delete;

    // Port 0 takes a free port.
    bool start(quint16 port = 0);
    quint16 port() const;
    QString baseUrl() const;

    // path as requested, e.g. "/pc-api/materialUsers/save".
    void script(const QByteArray& path, const QList<HttpReply>& replies);
    void answer(const QByteArray& path, const HttpReply& reply) { script(path, {reply}); }

    // An account and its browser login: the login URL service names the fake's own page
    // "/login", which sends the browser on to "vektan://login?code=<code>"; the account service
    // takes that code as the session, answering the user information for it alone, and logs out.
    void serveAccount(const QString& code, const QJsonObject& userInfo);
    QString loginPageUrl() const { return baseUrl() + QStringLiteral("login"); }

    // Every request, or those of one path, in the order received.
    QList<HttpRequest> requests(const QByteArray& path = QByteArray()) const;
    int requestCount(const QByteArray& path = QByteArray()) const { return requests(path).size(); }
    void clearRequests();

    FakeHttpServer& http() { return server; }

private:
    FakeHttpServer server;
    std::shared_ptr<FakeCloudServerScripts> scripts;
};

} // namespace fakes

/*
 * Builds canned HTTP replies and serves them by path from a store shared with the server's thread.
 * script() fills the store and registers a route whose handler draws the next reply from it.
 * serveAccount() combines such scripts with one handler that looks at the request itself.
 */
#include "tests/fakes/FakeCloudServer.h"

#include "app/shell/ThreadHandOver.h"

#include <QHash>
#include <QJsonDocument>
#include <QMutex>
#include <QUrl>

namespace fakes {

// A msg that is empty but not null is still sent; only a null string leaves the key out.
HttpReply cloudReply(int code, const QJsonValue& data, const QString& msg)
{
    QJsonObject envelope{{QStringLiteral("code"), code}};
    if (!msg.isNull())
        envelope.insert(QStringLiteral("msg"), msg);
    if (!data.isNull() && !data.isUndefined())
        envelope.insert(QStringLiteral("data"), data);
    return jsonReply(envelope);
}

HttpReply jsonReply(const QJsonObject& object)
{
    HttpReply reply = rawReply(QJsonDocument(object).toJson(QJsonDocument::Compact));
    reply.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    return reply;
}

HttpReply rawReply(const QByteArray& body, int status)
{
    HttpReply reply;
    reply.status = status;
    reply.body = body;
    return reply;
}

HttpReply droppedReply()
{
    HttpReply reply;
    reply.dropConnection = true;
    return reply;
}

HttpReply delayed(HttpReply reply, int delayMs)
{
    reply.delayMs = delayMs;
    return reply;
}

// Shared with the handlers, which run on the server's thread.
class FakeCloudServerScripts
{
public:
    QMutex mutex;
    QHash<QByteArray, QList<HttpReply>> pending;

    // With replies A and B a path answers A, B, B and so on, since the last one is copied rather
    // than taken. An empty list gives a default-constructed reply.
    HttpReply next(const QByteArray& path)
    {
        vg::VisibleMutexLocker lock(&mutex);
        QList<HttpReply>& replies = pending[path];
        return replies.size() > 1 ? replies.takeFirst() : replies.value(0);
    }
};

FakeCloudServer::FakeCloudServer()
    : scripts(std::make_shared<FakeCloudServerScripts>())
{
}

FakeCloudServer::~FakeCloudServer() = default;

bool FakeCloudServer::start(quint16 port)
{
    return server.start(QHostAddress(QHostAddress::LocalHost), port);
}

quint16 FakeCloudServer::port() const
{
    return server.port();
}

QString FakeCloudServer::baseUrl() const
{
    return QStringLiteral("http://localhost:%1/").arg(port());
}

void FakeCloudServer::script(const QByteArray& path, const QList<HttpReply>& replies)
{
    {
        // Scripting a path again replaces what was left of its replies. The lock is released
        // before the route is registered.
        vg::VisibleMutexLocker lock(&scripts->mutex);
        scripts->pending.insert(path, replies);
    }
    // The handler holds its own reference to the store instead of this object, so the store lives
    // as long as the handler does.
    std::shared_ptr<FakeCloudServerScripts> shared = scripts;
    server.route(path, [shared, path](const HttpRequest&) { return shared->next(path); });
}

void FakeCloudServer::serveAccount(const QString& code, const QJsonObject& userInfo)
{
    // The login address contains the port, so start() has to come before this call.
    answer("/account-api/user/loginUrl", cloudReply(1, loginPageUrl()));
    HttpReply toProgram = rawReply(QByteArray(), 302);
    toProgram.headers.append(qMakePair(QByteArray("Location"),
                                       "vektan://login?code=" + QUrl::toPercentEncoding(code)));
    answer("/login", toProgram);
    const QByteArray session = code.toLatin1();
    // Routed directly because the answer depends on the session header, which a fixed script
    // cannot check.
    server.route("/account-api/user/getUserInfo", [session, userInfo](const HttpRequest& request) {
        return request.header("sessionId") == session ? cloudReply(1, userInfo)
                                                      : cloudReply(0, QJsonValue(), QStringLiteral("invalid session"));
    });
    answer("/account-api/user/logout", cloudReply(1));
}

QList<HttpRequest> FakeCloudServer::requests(const QByteArray& path) const
{
    QList<HttpRequest> all = server.requests();
    if (path.isEmpty())
        return all;
    QList<HttpRequest> matching;
    for (const HttpRequest& request : qAsConst(all))
        if (request.path == path)
            matching.append(request);
    return matching;
}

void FakeCloudServer::clearRequests()
{
    server.clearRequests();
}

} // namespace fakes

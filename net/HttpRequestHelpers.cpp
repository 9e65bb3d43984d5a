/*
 * Both request functions take one path: refuse a null manager, send a copy of the request, then
 * hand the reply to a shared follower. The follower sets the limits and connects the outcome
 * handler before a synchronous call starts to wait. That handler also disposes of the reply, so
 * the caller never gets hold of it.
 */
#include "net/HttpRequestHelpers.h"

#include "net/ReplyLimits.h"
#include "net/ReplyText.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

constexpr int synchronousTransferLimitMs = 20000;

QNetworkRequest boundedIfWaiting(const QNetworkRequest& request, bool async)
{
    // A transfer timeout of 0 means none is set: a waiting request with 0 gets 20000, one with
    // 5000 keeps it, and an asynchronous one goes out unchanged.
    QNetworkRequest bounded(request);
    if (!async && bounded.transferTimeout() == 0)
        bounded.setTransferTimeout(synchronousTransferLimitMs);
    return bounded;
}

// The codec name is a QByteArray so that the handler keeps its own copy, which an asynchronous
// reply needs after the caller has returned.
void followReply(QNetworkReply* reply, HttpTextCallback onSuccess, HttpTextCallback onError, bool async,
                 const QByteArray& codecName)
{
    // The answers are JSON text.
    vg::util::limitReply(reply, {});
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, onSuccess = std::move(onSuccess), onError = std::move(onError), codecName] {
                         if (reply->error() != QNetworkReply::NoError) {
                             if (onError)
                                 onError(vg::util::replyErrorText(reply));
                         } else {
                             const QString text = readJoinedLines(reply, codecName);
                             if (onSuccess)
                                 onSuccess(text);
                         }
                         // Deferred, as the reply is still emitting its signal here.
                         reply->deleteLater();
                     });
    if (async)
        return;
    QEventLoop loop;
    // Connected after the outcome handler: slots run in connection order, so the callback has
    // returned before the wait ends.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// On true the caller must stop: the error callback, if given, has already run inside the call,
// even an asynchronous one.
bool refuseWithoutManager(QNetworkAccessManager* manager, const HttpTextCallback& onError)
{
    if (manager)
        return false;
    if (onError)
        onError(QStringLiteral("No network access manager"));
    return true;
}

} // namespace

void httpGetRequest(QNetworkAccessManager* manager, const QNetworkRequest& request, HttpTextCallback onSuccess,
                    HttpTextCallback onError, bool async, const char* codecName)
{
    if (refuseWithoutManager(manager, onError))
        return;
    QNetworkReply* reply = manager->get(boundedIfWaiting(request, async));
    followReply(reply, std::move(onSuccess), std::move(onError), async, codecName);
}

void httpPostRequest(QNetworkAccessManager* manager, const QNetworkRequest& request, const QByteArray& body,
                     HttpTextCallback onSuccess, HttpTextCallback onError, bool async, const char* codecName)
{
    if (refuseWithoutManager(manager, onError))
        return;
    QNetworkReply* reply = manager->post(boundedIfWaiting(request, async), body);
    followReply(reply, std::move(onSuccess), std::move(onError), async, codecName);
}

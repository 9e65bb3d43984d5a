/*
 * Sends a single GET and turns its outcome, be it an answer, an error or silence, into one call of
 * done. The time limit aborts the reply, and an abort ends in finished like the other outcomes, so
 * one handler covers them.
 */
#include "firmware/FirmwareQuery.h"

#include "net/ReplyLimits.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace vg::firmware {

namespace {

// An answer is a small JSON object; anything longer is not one.
constexpr qint64 maxAnswerBytes = 64 * 1024;

} // namespace

void queryFirmware(QNetworkAccessManager* network, const QUrl& url, int timeoutMs, QObject* context, FirmwareAnswer done)
{
    QNetworkRequest request(url);
    // A redirect is not followed; its 3xx status then counts as no answer.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = network->get(request);
    // A child of the reply, so it can't fire after the reply is gone.
    auto* limit = new QTimer(reply);
    limit->setSingleShot(true);
    QObject::connect(limit, &QTimer::timeout, reply, [reply, timeoutMs] {
        qDebug() << "firmware service: no answer within" << timeoutMs << "ms";
        reply->abort();
    });
    vg::util::limitReply(reply, {maxAnswerBytes, -1, vg::util::ReplyLimits::Gathered});
    // Tied to the reply itself, so it is freed even when context has gone. deleteLater waits for
    // the event loop, which lets the next handler still read it.
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, done = std::move(done)] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError || status != 200) {
            qDebug() << "firmware service:" << vg::util::replyErrorText(reply) << "status" << status;
            done(std::nullopt);
            return;
        }
        done(parseFirmwareReply(vg::util::replyBody(reply)));
    });
    limit->start(timeoutMs);
}

} // namespace vg::firmware

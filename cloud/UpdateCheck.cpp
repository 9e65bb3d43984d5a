/*
 * Sends one GET for the newest release and turns its outcome into a signal. check builds the
 * request and passes the program's own version along inside the reply handler, so the object
 * stores nothing about a running check. answer then tests the reply in stages (envelope, result
 * code, version text) and compares only what passes them all.
 */
#include "cloud/UpdateCheck.h"

#include "cloud/CloudEnvelope.h"
#include "net/HttpRequestHelpers.h"

#include <QDebug>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>
#include <QVersionNumber>
#include <utility>

UpdateCheck::UpdateCheck(std::function<QNetworkAccessManager*()> network, QObject* parent)
    : QObject(parent), network(std::move(network))
{
}

int UpdateCheck::compareVersions(const QString& latest, const QString& own)
{
    // Segments compare as numbers, not text: "2.10.0" is newer than "2.9.5" because 10 > 9, and
    // "1.2" is older than "1.2.0".
    return QVersionNumber::compare(QVersionNumber::fromString(latest), QVersionNumber::fromString(own));
}

QString UpdateCheck::languageWord(const QString& transString)
{
    if (transString == QLatin1String("zh_CN"))
        return transString;
    if (transString == QLatin1String("zh_TW"))
        return QStringLiteral("HK");
    return QStringLiteral("en");
}

void UpdateCheck::check(const QString& apiBase, const QString& transString, const QString& ownVersion)
{
    qInfo() << "check update";
    QNetworkRequest request(QUrl(apiBase + QStringLiteral("pc-api/pcVersion/latestVersion?lang=") + languageWord(transString)));
    // The header takes the code with a hyphen, "zh_CN" as "zh-CN"; replace works on a copy, as
    // transString is const.
    request.setRawHeader("zone", QString(transString).replace(QLatin1Char('_'), QLatin1Char('-')).toUtf8());
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("QtWebEngine"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // The reply can come after this object is gone; the pointer is then null and no signal is
    // emitted.
    const QPointer<UpdateCheck> self(this);
    httpGetRequest(
        network(), request,
        [self, ownVersion](const QString& body) {
            if (self)
                self->answer(body, ownVersion);
        },
        [self](const QString& error) {
            qWarning() << "check update err:" << error;
            if (self)
                emit self->checkError(error);
        },
        true, "UTF-8");
}

void UpdateCheck::answer(const QString& body, const QString& ownVersion)
{
    const CloudEnvelope envelope = CloudEnvelope::parse(body.toUtf8());
    if (envelope.kind != CloudEnvelope::Answer) {
        emit checkError(QStringLiteral("Response is Empty or not a vaild json"));
        return;
    }
    if (!envelope.succeeded()) {
        emit checkError(QStringLiteral("Response is Error: ") + QString::number(envelope.code));
        return;
    }
    const QJsonObject data = envelope.data.toObject();
    const QString latest = data.value(QStringLiteral("latestVersion")).toString();
    // A reply that names no version says nothing about being up to date.
    if (QVersionNumber::fromString(latest).isNull()) {
        emit checkError(QStringLiteral("Response has no latestVersion"));
        return;
    }
    // An own version newer than the released one also counts as the latest.
    if (compareVersions(latest, ownVersion) > 0)
        emit findNewVersion(latest, data.value(QStringLiteral("note")).toString());
    else
        emit alreadyLatest();
}

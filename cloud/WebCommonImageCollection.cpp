/*
 * Marks library images as collected on the server, keeps a local copy of the user's collected
 * list, and imports library pictures into the project. After a successful collect, collectImage()
 * has requestCollectedImages() fetch the list again and only then reports success. A good answer
 * is written to collectImage.json in the personal folder and its ids are returned. When the
 * request fails or takes too long, the ids come from that file instead, so callers get a list and
 * not an error.
 */
#include "cloud/WebCommon.h"

#include "app/shell/LogRedaction.h"
#include "app/shell/PrivateFiles.h"
#include "cloud/CloudPaths.h"
#include "cloud/WebCommonPrivate.h"
#include "net/HttpManagerReplyWrapper.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTimer>
#include <memory>

namespace collectionDetail {

// Saving and loading both build the path here, so they agree on the file.
QString collectedImagesPath(const QString& personalFolder)
{
    return personalFolder + QStringLiteral("/collectImage.json");
}

// The "id" of every element of "data", in order; an element without a whole number gives 0.
QList<int> idsOf(const QJsonValue& data)
{
    QList<int> ids;
    // A value that is not an array becomes an empty one, so the result is an empty list and not an
    // error.
    const QJsonArray array = data.toArray();
    // Positions are kept: [{"id":7},{"id":"8"},{}] gives 7, 0, 0, since a number in quotes is not
    // converted.
    for (const QJsonValue& element : array)
        ids.append(element.toObject().value(QStringLiteral("id")).toInt(0));
    return ids;
}

} // namespace collectionDetail

// Reports its outcome through collectImageSuccess or collectImageFailed, both carrying the same id
// and type as the call. Without a session the failure is emitted before this function returns;
// otherwise the outcome follows the server's answer.
void WebCommon::collectImage(int imageId, int collectType)
{
    qInfo() << "WebCommon::collectImage: imageId =" << imageId << "collectType =" << collectType;
    const QString url = buildApiUrlByService(QStringLiteral("pc-api"), QStringLiteral("/images/collect"));
    qInfo().noquote() << "Collect URL:" << vg::util::loggedUrl(url);
    const QString session = d->sessionId();
    if (session.isEmpty()) {
        qWarning() << "no session id, collecting failed";
        emit collectImageFailed(imageId, collectType, tr("User is not logged in"));
        return;
    }
    HttpHeaders headers = d->jsonHeaders();
    headers.insert("sessionId", session.toLatin1());
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("collectType"), collectType},
                                                      {QStringLiteral("imageId"), imageId}})
                                .toJson(QJsonDocument::Compact);
    qInfo().noquote() << "collect request JSON:" << body;
    d->track(d->transport->post(url, body, headers), [this, imageId, collectType](const CloudReply& reply) {
        const CloudEnvelope envelope = CloudEnvelope::read(reply);
        // The order of the tests matters: the answer is worth logging only once the transport has
        // delivered it, and its code and message mean something only once it has been parsed.
        if (envelope.kind == CloudEnvelope::TransportFailure) {
            qWarning() << "collect network error:" << envelope.errorText;
            emit collectImageFailed(imageId, collectType, tr("Network error. Please try again later"));
            return;
        }
        qInfo().noquote() << "collect answer:" << vg::util::loggedBody(reply.body);
        if (envelope.kind == CloudEnvelope::ParseFailure) {
            qWarning() << "collect answer unreadable:" << envelope.errorText;
            emit collectImageFailed(imageId, collectType, tr("Response data parsing failed"));
            return;
        }
        if (!envelope.succeeded()) {
            qWarning() << "collecting failed: code =" << envelope.code << "msg =" << envelope.msg;
            emit collectImageFailed(imageId, collectType,
                                    envelope.msg.isEmpty() ? tr("Collect operation failed") : envelope.msg);
            return;
        }
        // The collect itself has succeeded by now. The callback ignores the list it is given, so
        // success is still emitted when the refresh had to fall back to the disk copy or found
        // nothing.
        qInfo() << "collected: imageId =" << imageId << "collectType =" << collectType;
        // The stored list is brought up to date before the popup hears of the change.
        requestCollectedImages([this, imageId, collectType](const QList<int>&) {
            emit collectImageSuccess(imageId, collectType);
        });
    });
}

// Hands the ids to done, which is called without a test and so must be callable. Without a session
// it gets an empty list at once, before this function returns, and the disk copy is not consulted.
void WebCommon::requestCollectedImages(IdsCallback done)
{
    qInfo() << "WebCommon::requestCollectedImages: requesting the user's collected images";
    const QString session = d->sessionId();
    if (session.isEmpty()) {
        qWarning() << "not logged in, no collected images";
        done({});
        return;
    }
    const QString url = buildApiUrlByService(QStringLiteral("pc-api"), QStringLiteral("/images/pageList"));
    qInfo().noquote() << "Request Collected Images URL:" << vg::util::loggedUrl(url);
    HttpHeaders headers = d->jsonHeaders();
    headers.insert("sessionId", session.toLatin1());
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("collectType"), 1}}).toJson(QJsonDocument::Compact);
    qDebug().noquote() << "collected images request JSON:" << body;

    const WebCommonPrivate::Wrapper wrapper = d->transport->post(url, body, headers);
    // The answer and the limit race; the first settles the request and the other is ignored.
    auto settled = std::make_shared<bool>(false);
    const int limitMs = d->collectedImagesTimeoutMs;
    // The timer holds the wrapper weakly so that it does not keep a finished request alive until
    // the limit. With this as context, the timer does not fire after the object is gone.
    QTimer::singleShot(limitMs, this, [this, weak = std::weak_ptr<HttpManagerReplyWrapper>(wrapper), settled, done, limitMs] {
        if (*settled)
            return;
        *settled = true;
        qWarning() << "collected images network error: no answer within" << limitMs << "ms";
        // settled is already true here, so if abort() brings on the reply callback, that returns
        // at once and done is not called a second time.
        if (const WebCommonPrivate::Wrapper late = weak.lock())
            late->abort();
        done(loadCollectedImagesFromLocal());
    });
    d->track(wrapper, [this, settled, done](const CloudReply& reply) {
        if (*settled)
            return;
        *settled = true;
        done(d->collectedIdsFrom(reply));
    });
}

// Turns an answer into ids. A transport error, an unreadable body and a refusal by the server all
// lead to the list saved earlier, and none of them overwrites it.
QList<int> WebCommonPrivate::collectedIdsFrom(const CloudReply& reply)
{
    const CloudEnvelope envelope = CloudEnvelope::read(reply);
    if (envelope.kind == CloudEnvelope::TransportFailure) {
        qWarning() << "collected images network error:" << envelope.errorText;
        return q->loadCollectedImagesFromLocal();
    }
    qDebug().noquote() << "collected images answer:" << vg::util::loggedBody(reply.body);
    if (envelope.kind == CloudEnvelope::ParseFailure) {
        qWarning() << "collected images answer unreadable:" << envelope.errorText;
        return q->loadCollectedImagesFromLocal();
    }
    if (!envelope.succeeded()) {
        qWarning() << "collected images request failed: code =" << envelope.code << "msg =" << envelope.msg;
        return q->loadCollectedImagesFromLocal();
    }
    // Saving is a side task: with no personal folder, or when the write fails, the ids from the
    // answer are still returned.
    const QString folder = personalFolder();
    if (!folder.isEmpty()) {
        const QString path = collectionDetail::collectedImagesPath(folder);
        // The whole answer is stored as received, which is why loading looks for "data" inside it.
        // If a step of the chain fails before commit(), QSaveFile discards the new text and the
        // earlier file stays.
        QSaveFile file(path);
        if (vg::util::makePrivateFolder(folder) && file.open(QIODevice::WriteOnly) &&
            vg::util::makeFilePrivate(file) && file.write(reply.body) == reply.body.size() && file.commit())
            qDebug() << "collected images saved to disk:" << path;
        else
            qWarning() << "cannot write the collected images JSON file:" << path;
    }
    const QList<int> ids = collectionDetail::idsOf(envelope.data);
    qDebug() << "collected images received, count" << ids.size() << "pictures";
    return ids;
}

// No folder, no file and broken JSON all give an empty list, so a caller cannot tell them from a
// user who has collected nothing.
QList<int> WebCommon::loadCollectedImagesFromLocal() const
{
    qDebug() << "WebCommon::loadCollectedImagesFromLocal: loading the collected images from disk";
    const QString folder = d->personalFolder();
    if (folder.isEmpty()) {
        qWarning() << "no user e-mail, local collected images not loaded";
        return {};
    }
    const QString path = collectionDetail::collectedImagesPath(folder);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "cannot open the local collected images JSON file:" << path;
        return {};
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning() << "local collected images JSON parse error:" << error.errorString();
        return {};
    }
    // If the file holds valid JSON that is not an object, or has no "data", the lookup gives an
    // undefined value and the list is empty.
    const QList<int> ids = collectionDetail::idsOf(document.object().value(QStringLiteral("data")));
    qDebug() << "collected images loaded from disk, count" << ids.size() << "pictures";
    return ids;
}

// Works from the local library alone: id 42 means "42.svg" in the library folder. False means that
// the picture is missing, the copy failed, no importer is set, or the importer itself returned
// false.
bool WebCommon::importImageToProject(int imageId)
{
    const QString source = vg::util::svgLibraryFolder(d->appDir) + QStringLiteral("/%1.svg").arg(imageId);
    if (!QFileInfo::exists(source)) {
        qDebug() << "local SVG file not found:" << source;
        return false;
    }
    // The importer is given the path of the copy and not that of the library's own file. The name
    // is the one saveSvg() uses as well.
    const QString target = d->copyIntoTmp(source, QStringLiteral("_tmp_.svg"), "importImageToProject:");
    if (target.isEmpty())
        return false;
    qDebug() << "picture imported into the project:" << target;
    return d->importer ? d->importer(target) : false;
}

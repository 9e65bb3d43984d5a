/*
 * Keeps a local mirror of the account's own images: it fetches the list from the server, stores
 * the pictures and then the list in the account's folder, deletes single images, and copies one
 * into the open project. A list request runs from requestMyImages() through downloadMyImages() to
 * either saveMyImagesToLocal() or, after a failure, tryLoadMyImagesFromLocal(), which falls back
 * on the last saved list. The import takes the local file when it has content and otherwise
 * downloads it first, and both ways meet in importCachedImageToProject(). Requests are
 * asynchronous: track() holds the reply until its handler has run, and outcomes leave as signals
 * of WebCommon.
 */
#include "cloud/WebCommon.h"

#include "app/shell/LogRedaction.h"
#include "app/shell/PrivateFiles.h"
#include "cloud/CloudPaths.h"
#include "cloud/ImageDataManager.h"
#include "cloud/WebCommonPrivate.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QUrl>

namespace myImagesDetail {

// Far above any drawing or picture of the library.
constexpr qint64 maxImageBytes = qint64(32) * 1024 * 1024;

// The writer and the fallback reader both take the path from here, so they meet at the same file.
// An empty folder would give "/my_images.json", which is why both test the e-mail address before
// they touch the path.
QString myImagesListPath(const QString& personalFolder)
{
    return personalFolder + QStringLiteral("/my_images.json");
}

// Replaces path with bytes, whole or not at all, readable by the user alone.
bool writeWhole(const QString& path, const QByteArray& bytes)
{
    // QSaveFile writes to a temporary file and replaces path only in commit(). If an earlier step
    // fails, the chain stops, the temporary file is discarded and an older file at path stays as
    // it was. The permissions are narrowed before the first byte is written, so the content is not
    // exposed in between.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && vg::util::makeFilePrivate(file) && file.write(bytes) == bytes.size() &&
           file.commit();
}

// One list run: every image of the list fetched or found cached, counted once each.
struct MyImagesRun
{
    // Must be set before the first image is counted, because cached images complete while the loop
    // is still running.
    int total = 0;
    int completed = 0;
    // One failure is enough to keep the new list from being saved. Pictures already stored stay on
    // disk, so the next run finds them and fetches only the rest.
    bool anyFailed = false;
    // The list as the server sent it, written out unchanged once the run ends without a failure.
    QJsonArray images;
    QString userFolder;
};

} // namespace myImagesDetail

// Needs a session and reports its absence at once through myImagesFailed(). After that, a failed
// request goes to the local fallback, while a missing account folder is reported directly, since
// there is no place to load from or save to.
void WebCommon::requestMyImages()
{
    qInfo() << "WebCommon::requestMyImages: requesting the user's own images";
    const QString session = d->sessionId();
    if (session.isEmpty()) {
        qWarning() << "not logged in, no user images";
        emit myImagesFailed(tr("User is not logged in, please log in first and try again"));
        return;
    }
    // fromUserInput() adds a scheme when the configured base address has none, so a bare host
    // still gives a complete URL.
    const QString url = QUrl::fromUserInput(buildApiUrlByService(QStringLiteral("pc-api"), QStringLiteral("/imageUsers/pageList")))
                            .toString();
    qInfo().noquote() << "My Images URL:" << vg::util::loggedUrl(url);
    HttpHeaders headers = d->jsonHeaders();
    headers.insert("sessionId", session.toLatin1());
    d->track(d->transport->get(url, headers), [this](const CloudReply& reply) {
        const CloudEnvelope envelope = CloudEnvelope::read(reply);
        // The order of the tests matters: without a delivered reply there is no body to judge, and
        // code and msg mean something only once the body has parsed.
        if (envelope.kind == CloudEnvelope::TransportFailure) {
            qWarning() << "user images network error:" << envelope.errorText;
            d->tryLoadMyImagesFromLocal(tr("Network error. Please try again later"));
            return;
        }
        qInfo().noquote() << "My Images response:" << vg::util::loggedBody(reply.body);
        if (envelope.kind == CloudEnvelope::ParseFailure) {
            qWarning() << "user images answer unreadable:" << envelope.errorText;
            d->tryLoadMyImagesFromLocal(tr("Response data parsing failed"));
            return;
        }
        if (!envelope.succeeded()) {
            qWarning() << "user images request failed: code =" << envelope.code << "msg =" << envelope.msg;
            d->tryLoadMyImagesFromLocal(tr("Failed to obtain") + envelope.msg);
            return;
        }
        // toArray() gives an empty array when data is null or of another type, so such an answer
        // is handled as an account without images.
        const QJsonArray images = envelope.data.toArray();
        qInfo() << "user images received, count" << images.size() << "pictures";
        const QString folder = d->personalFolder();
        if (folder.isEmpty()) {
            qWarning() << "no user e-mail, my images not saved";
            emit myImagesFailed(tr("User information is incomplete"));
            return;
        }
        // The folder has to exist before the downloads start, because writeWhole() creates files
        // but no folders.
        if (!QDir(folder).exists() && !vg::util::makePrivateFolder(folder)) {
            qWarning() << "cannot create the user folder:" << folder;
            emit myImagesFailed(tr("Unable to create user directory"));
            return;
        }
        d->downloadMyImages(images, folder);
    });
}

// Starts all missing downloads together and lets the last one to end decide the outcome. The
// shared run outlives this method, because the reply handlers hold it through their copies of the
// lambdas.
void WebCommonPrivate::downloadMyImages(const QJsonArray& images, const QString& userFolder)
{
    using myImagesDetail::MyImagesRun;
    qInfo() << "WebCommon::downloadMyImages: download started" << images.size() << "pictures to" << userFolder;
    // With no image nothing would ever call complete(), so the run would not end; the empty list
    // is saved directly instead.
    if (images.isEmpty()) {
        saveMyImagesToLocal(images);
        return;
    }
    auto run = std::make_shared<MyImagesRun>();
    run->total = images.size();
    run->images = images;
    run->userFolder = userFolder;
    // Runs once per run, after the last image, when anyFailed has its final value.
    auto finish = [this, run] {
        if (run->anyFailed)
            tryLoadMyImagesFromLocal(WebCommon::tr("Some images failed to download"));
        else
            saveMyImagesToLocal(run->images);
    };
    // Has to be called exactly once on every path of an image: a missed call leaves the run
    // without an end, a second one ends it early. With three images of which one is cached, the
    // loop counts 1, the two replies count 2 and 3, and 3 == total calls finish().
    auto complete = [run, finish] {
        if (++run->completed == run->total)
            finish();
    };
    for (const QJsonValue& value : images) {
        // An entry that is not an object gives an empty object and thus an empty address, which is
        // a failed image unless a file of the resulting name is already there.
        const QJsonObject element = value.toObject();
        const QString imageUrl = element.value(QStringLiteral("imageUrl")).toString();
        const QString path =
            userFolder + QLatin1Char('/') +
            vg::util::myImageFileName(element.value(QStringLiteral("imageName")).toString(), imageUrl);
        // size() is 0 for a missing file as well as for an empty one, so both are downloaded. The
        // content of a present file is not compared with the server's.
        if (QFileInfo(path).size() > 0) {
            qInfo() << "picture file present, not downloaded:" << path;
            complete();
            continue;
        }
        qInfo() << "picture file absent, downloading:" << path;
        if (!vg::util::isWebAddress(imageUrl)) {
            qWarning() << "picture download failed: not a web address" << vg::util::loggedUrl(imageUrl);
            // Set before complete(), because this may be the last image and finish() reads the
            // flag at once.
            run->anyFailed = true;
            complete();
            continue;
        }
        // The limit is given to the transport and tested again in the handler before anything is
        // written.
        const Wrapper image =
            transport->get(imageUrl, {}, 0, vg::util::ReplyLimits::file(myImagesDetail::maxImageBytes));
        track(image, [run, path, complete](const CloudReply& reply) {
            // A body of exactly 33554432 bytes (32 * 1024 * 1024) is still accepted, one byte more
            // counts as a failure.
            if (reply.failed()) {
                qWarning() << "picture download failed:" << reply.errorText;
                run->anyFailed = true;
            } else if (reply.body.size() > myImagesDetail::maxImageBytes ||
                       !myImagesDetail::writeWhole(path, reply.body)) {
                // Nothing short stays behind: the image counts as missing and is fetched again.
                qWarning() << "cannot save the picture file:" << path;
                run->anyFailed = true;
            } else {
                qInfo() << "picture downloaded:" << path;
            }
            complete();
        });
    }
}

// Takes full lists as well as empty ones: an empty answer and a run without failures both end
// here. The list is written only after its pictures are in place, so a saved list does not name
// pictures that failed to arrive.
void WebCommonPrivate::saveMyImagesToLocal(const QJsonArray& images)
{
    const QString address = email();
    const QString path = myImagesDetail::myImagesListPath(vg::util::personalFolder(appDir, address));
    // The array is wrapped in an object under "data"; an empty list becomes an object whose "data"
    // is [].
    const QByteArray text = QJsonDocument(QJsonObject{{QStringLiteral("data"), images}}).toJson(QJsonDocument::Indented);
    if (address.isEmpty() || !myImagesDetail::writeWhole(path, text)) {
        qWarning() << "cannot save the empty my-images JSON file:" << path;
        emit q->myImagesFailed(WebCommon::tr("Unable to save image data"));
        return;
    }
    qInfo() << "no user images, empty JSON file saved:" << path;
    // The library reloads from the file just written, before the success signal, so that listeners
    // find the new images. Without a library the saved file alone counts as success.
    if (imageLibrary)
        imageLibrary->loadMyImagesFromLocal(address);
    emit q->myImagesSuccess();
}

// Offers the last saved list after a failed request or download. Without an account address or a
// saved list only the failure is reported.
void WebCommonPrivate::tryLoadMyImagesFromLocal(const QString& reason)
{
    qDebug() << "WebCommon::tryLoadMyImagesFromLocal: loading the local data, after the error:" << reason;
    const QString address = email();
    const QString path = myImagesDetail::myImagesListPath(vg::util::personalFolder(appDir, address));
    if (address.isEmpty() || !QFileInfo::exists(path)) {
        qWarning() << "no local data, reporting the error:" << reason;
        emit q->myImagesFailed(reason);
        return;
    }
    qDebug() << "local data present, loading it:" << path;
    if (imageLibrary)
        imageLibrary->loadMyImagesFromLocal(address);
    // Both signals go out, in this order: the first announces the local images, the second tells
    // why they are not fresh. A listener must expect the failure after the success.
    emit q->myImagesSuccess();
    emit q->myImagesFailed(reason);
}

// The server decides first: the local file is removed only after it has confirmed the deletion, so
// a failed request leaves the picture usable. Failures carry the image id, so that the caller can
// tell which deletion they belong to.
void WebCommon::deleteMyImage(const QString& imageId, const QString& imageUrl)
{
    qInfo() << "WebCommon::deleteMyImage: imageId =" << imageId << "imageUrl =" << imageUrl;
    const QString session = d->sessionId();
    if (session.isEmpty()) {
        qWarning() << "not logged in, cannot remove the user image";
        emit deleteMyImageFailed(imageId, tr("User is not logged in, please log in first and try again"));
        return;
    }
    if (imageId.isEmpty()) {
        qWarning() << "no image id, cannot delete";
        emit deleteMyImageFailed(imageId, QCoreApplication::translate("WebCommon", "The image id is not valid"));
        return;
    }
    const QString url = QUrl::fromUserInput(buildApiUrlByService(QStringLiteral("pc-api"), QStringLiteral("/imageUsers/delById")))
                            .toString();
    qInfo().noquote() << "Delete My Image URL:" << vg::util::loggedUrl(url);
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("id"), imageId}}).toJson(QJsonDocument::Compact);
    qDebug().noquote() << "image deletion request JSON:" << body;
    HttpHeaders headers = d->jsonHeaders();
    headers.insert("sessionId", session.toLatin1());
    d->track(d->transport->post(url, body, headers), [this, imageId, imageUrl](const CloudReply& reply) {
        const CloudEnvelope envelope = CloudEnvelope::read(reply);
        if (envelope.kind == CloudEnvelope::TransportFailure) {
            qWarning() << "image deletion network error:" << envelope.errorText;
            emit deleteMyImageFailed(imageId, tr("Network error. Please try again later"));
            return;
        }
        qDebug().noquote() << "image deletion answer:" << vg::util::loggedBody(reply.body);
        if (envelope.kind == CloudEnvelope::ParseFailure) {
            qWarning() << "image deletion answer unreadable:" << envelope.errorText;
            emit deleteMyImageFailed(imageId, tr("Response data parsing failed"));
            return;
        }
        if (!envelope.succeeded()) {
            qWarning() << "user image deletion failed: code =" << envelope.code << "msg =" << envelope.msg;
            emit deleteMyImageFailed(imageId, tr("Failed to delete") +
                                                  tr("%1").arg(envelope.msg.isEmpty() ? tr("unknown error") : envelope.msg));
            return;
        }
        qDebug() << "user image deleted: imageId =" << imageId;
        const QString path = imageUrl.isEmpty() ? QString() : QUrl(imageUrl).toLocalFile();
        if (!path.isEmpty() && QFileInfo::exists(path)) {
            if (QFile::remove(path))
                qDebug() << "local file removed:" << path;
            else
                qWarning() << "local file removal failed:" << path;
        } else if (!imageUrl.isEmpty()) {
            qDebug() << "local file absent, nothing to remove:" << path;
        }
        // Sent even when the local file was absent or could not be removed, because the image is
        // already gone from the account.
        emit deleteMyImageSuccess(imageId, imageUrl);
    });
}

// imageUrl is the file URL of the local copy and thumbnail the web address it can be fetched from.
// A cached picture is imported before this call returns, another one only after its download.
void WebCommon::importCustomImageToProject(const QString& imageUrl, const QString& thumbnail)
{
    qDebug() << "WebCommon::importCustomImageToProject: imageUrl =" << imageUrl << "thumbnail =" << thumbnail;
    qDebug() << "converted local path:" << QUrl(imageUrl).toLocalFile();
    if (d->isCustomImageCached(imageUrl)) {
        qDebug() << "user image cached, imported directly:" << QUrl(imageUrl).toLocalFile();
        d->importCachedImageToProject(imageUrl);
        return;
    }
    qDebug() << "user image not cached, downloading:" << vg::util::loggedUrl(thumbnail);
    d->downloadCustomImageAsync(thumbnail, imageUrl);
}

// An empty file counts as not cached, so it is downloaded again rather than imported.
bool WebCommonPrivate::isCustomImageCached(const QString& imageUrl) const
{
    const QString path = QUrl(imageUrl).toLocalFile();
    const bool cached = !path.isEmpty() && QFileInfo(path).size() > 0;
    qDebug() << "user image cache check - path:" << path << "cache state:" << cached;
    return cached;
}

// Stores the picture at the path behind localUrl and then continues with the import, which reports
// the final outcome. Failures before that point are reported from here through
// customImageImportFailed().
void WebCommonPrivate::downloadCustomImageAsync(const QString& remoteUrl, const QString& localUrl)
{
    qDebug() << "WebCommon::downloadCustomImageAsync: download started" << vg::util::loggedUrl(remoteUrl) << "to" << localUrl;
    if (!vg::util::isWebAddress(remoteUrl)) {
        qWarning() << "user image download failed: not a web address";
        emit q->customImageImportFailed(QCoreApplication::translate("WebCommon", "Download failed: %1").arg(QStringLiteral("not a web address")));
        return;
    }
    const Wrapper image = transport->get(QUrl::fromUserInput(remoteUrl).toString(), agentHeaders(), 0,
                                         vg::util::ReplyLimits::file(myImagesDetail::maxImageBytes));
    track(image, [this, localUrl](const CloudReply& reply) {
        if (reply.failed()) {
            qWarning() << "user image download failed:" << reply.errorText;
            emit q->customImageImportFailed(QCoreApplication::translate("WebCommon", "Download failed: %1").arg(reply.errorText));
            return;
        }
        qDebug() << "user image downloaded, bytes:" << reply.body.size();
        const QString path = QUrl(localUrl).toLocalFile();
        // The folder is the account's and is not made here: a missing one means the account's
        // files are gone.
        if (path.isEmpty() || !QDir(QFileInfo(path).absolutePath()).exists()) {
            qWarning() << "cannot create the user image file:" << path;
            emit q->customImageImportFailed(QCoreApplication::translate("WebCommon", "The local file could not be created"));
            return;
        }
        if (reply.body.size() > myImagesDetail::maxImageBytes || !myImagesDetail::writeWhole(path, reply.body)) {
            qWarning() << "user image saved incompletely:" << path << "expected:" << reply.body.size();
            emit q->customImageImportFailed(QCoreApplication::translate("WebCommon", "The image could not be saved"));
            return;
        }
        qDebug() << "user image saved:" << path;
        importCachedImageToProject(localUrl);
    });
}

void WebCommonPrivate::importCachedImageToProject(const QString& localUrl)
{
    qDebug() << "WebCommon::importCachedImageToProject: importing the cached image" << localUrl;
    const QString source = QUrl(localUrl).toLocalFile();
    if (source.isEmpty() || !QFileInfo::exists(source)) {
        qWarning() << "cached image file not found:" << source;
        return;
    }
    // The copy keeps the picture's own kind, so that the import reads it as what it is.
    const QString suffix = QFileInfo(source).suffix();
    // "photo.png" is copied as "_tmp_.png" and a file without a suffix as "_tmp_". The name does
    // not depend on the picture, so a later import of the same kind reuses it.
    const QString name = suffix.isEmpty() ? QStringLiteral("_tmp_") : QStringLiteral("_tmp_.") + suffix;
    const QString target = copyIntoTmp(source, vg::util::plainName(name), "importCachedImageToProject:");
    if (target.isEmpty())
        return;
    // Without an importer set, the import counts as failed and is reported as such.
    if (importer && importer(target)) {
        qDebug() << "user image imported into the project";
        emit q->customImageImportSuccess();
    } else {
        qWarning() << "user image import into the project failed";
        emit q->customImageImportFailed(QCoreApplication::translate("WebCommon", "The image could not be imported"));
    }
}

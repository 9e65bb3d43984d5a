/*
 * Keeps material pictures in a private local folder and exchanges them with the cloud file
 * service. A picture enters the folder either as a copy of a chosen file or as decoded data URL
 * bytes, under a newly generated name, and the caller gets a file URL, or an empty string on
 * failure. A copied picture is also uploaded when a user is logged in. Uploads end in a signal
 * and, for the material sync, in a step callback as well, while cloud deletions only log their
 * outcome.
 */
#include "cloud/WebCommon.h"

#include "app/shell/LogRedaction.h"
#include "app/shell/PrivateFiles.h"
#include "cloud/FormData.h"
#include "cloud/WebCommonPrivate.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHttpMultiPart>
#include <QUrl>
#include <QUuid>

namespace {

// Pictures are small; anything larger is no material picture.
constexpr qint64 maxPictureBytes = qint64(64) * 1024 * 1024;

// An existing folder is accepted as it is; makePrivateFolder runs only for a missing one.
bool ensurePictureFolder(const QString& folder)
{
    return QDir(folder).exists() || vg::util::makePrivateFolder(folder);
}

// A random UUID names the file, so pictures with the same source name do not overwrite each other.
// The extension comes without its dot: "png" gives the folder, a slash, 36 characters and ".png".
QString newPicturePath(const QString& folder, const QString& extension)
{
    return folder + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1Char('.') + extension;
}

} // namespace

void WebCommon::uploadMaterialImage(const QString& filePath)
{
    d->uploadImage(filePath, nullptr);
}

// Failures found before the request call done before this function returns; the remaining results
// come with the reply. Either way the signal is emitted first and done follows, if there is one.
void WebCommonPrivate::uploadImage(const QString& filePath, StepDone done)
{
    qDebug() << "WebCommon::uploadMaterialImage: " << filePath;
    QString path = QUrl(filePath).toLocalFile();
    if (path.isEmpty())
        path = filePath;
    // Captures done by value because the reply handler keeps a copy of this lambda after the
    // function has returned.
    auto fail = [this, done](const QString& error) {
        emit q->materialImageUploadFailed(error);
        if (done)
            done(false, error);
    };
    if (!QFile::exists(path)) {
        qWarning() << "Material image file does not exist:" << path;
        fail(QCoreApplication::translate("WebCommon", "The file does not exist: %1").arg(path));
        return;
    }
    const QString session = sessionId();
    if (session.isEmpty()) {
        qWarning() << "no session id, upload failed";
        fail(WebCommon::tr("User is not logged in"));
        return;
    }
    // Owned here until the request is posted, so the early return below frees the form.
    auto multipart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    // The form is the parent of the file, which keeps the device open and alive for as long as the
    // form is being sent.
    auto* file = new QFile(path, multipart.get());
    if (!file->open(QIODevice::ReadOnly)) {
        qWarning() << "Cannot open file:" << path;
        fail(QCoreApplication::translate("WebCommon", "The file cannot be opened: %1").arg(path));
        return;
    }
    addFormField(multipart.get(), "module", "material");
    addFormField(multipart.get(), "userId", session.toLatin1());
    addFormFile(multipart.get(), "file", path, "application/octet-stream", file);
    const QString url =
        QUrl::fromUserInput(q->buildApiUrlByService(QStringLiteral("file-api"), QStringLiteral("/operation/upload")))
            .toString();
    qDebug().noquote() << "Upload URL:" << vg::util::loggedUrl(url);
    // release() gives up ownership at the moment of the call; nothing here may touch the form or
    // its file afterwards.
    track(transport->post(url, multipart.release(), agentHeaders()), [this, fail, done](const CloudReply& reply) {
        const CloudEnvelope envelope = CloudEnvelope::read(reply);
        // Tested before the body is logged or judged, since a failed transfer has no service
        // answer to report.
        if (envelope.kind == CloudEnvelope::TransportFailure) {
            qWarning() << "Upload request failed:" << envelope.errorText;
            fail(QCoreApplication::translate("WebCommon", "Network request failed: %1").arg(envelope.errorText));
            return;
        }
        qDebug().noquote() << "Upload response:" << vg::util::loggedBody(reply.body);
        if (envelope.kind == CloudEnvelope::ParseFailure) {
            qWarning() << "Failed to parse upload response JSON:" << envelope.errorText;
            fail(QCoreApplication::translate("WebCommon", "The server's answer could not be read"));
        } else if (envelope.succeeded()) {
            const QString fileUrl = envelope.data.toObject().value(QStringLiteral("fileUrl")).toString();
            qDebug() << "Upload successful, fileUrl:" << fileUrl;
            emit q->materialImageUploadFinished(true, fileUrl);
            if (done)
                done(true, fileUrl);
        } else {
            qWarning() << "Upload failed with code:" << envelope.code << "msg:" << envelope.msg;
            fail(WebCommon::tr("Uploading the material picture to the cloud failed") + WebCommon::tr("%1").arg(envelope.msg));
        }
    });
}

// The source must be a file URL: a plain path converts to an empty string, has no suffix and is
// refused. The returned URL names the local copy and does not wait for the upload.
QString WebCommon::copyMaterialImage(const QString& sourcePath)
{
    static const QStringList accepted{QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                      QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("svg")};
    const QString source = QUrl(sourcePath).toLocalFile();
    // Lower case lets "A.PNG" match "png", and the same suffix becomes the extension of the copy.
    const QString suffix = QFileInfo(source).suffix().toLower();
    if (!accepted.contains(suffix)) {
        qDebug() << "unsupported picture format:" << suffix;
        return {};
    }
    const QString folder = d->materialImageFolder();
    if (!QDir(folder).exists()) {
        if (!vg::util::makePrivateFolder(folder)) {
            qDebug() << "cannot create the folder:" << folder;
            return {};
        }
        qDebug() << "folder created:" << folder;
    }
    const QString destination = newPicturePath(folder, suffix);
    QFile in(source);
    // The size is checked before readAll, which holds the whole picture in memory, and before the
    // target is created, so a refusal leaves no empty file. The limit is 67108864 bytes, and a
    // file of exactly that size still passes.
    if (!in.open(QIODevice::ReadOnly) || in.size() > maxPictureBytes) {
        qDebug() << "cannot open the source file:" << source;
        return {};
    }
    QFile out(destination);
    if (!out.open(QIODevice::WriteOnly)) {
        qDebug() << "cannot create the target file:" << destination;
        return {};
    }
    const QByteArray bytes = in.readAll();
    const qint64 written = out.write(bytes);
    out.close();
    // A smaller count means a cut-off picture, so the target is removed instead of being returned.
    if (written != bytes.size()) {
        qDebug() << "file copy failed, bytes written do not match";
        out.remove();
        return {};
    }
    qDebug() << "picture copied:" << destination;
    // The cloud address arrives later through materialImageUploadFinished; a failed upload leaves
    // the local copy in place.
    if (d->loggedIn())
        uploadMaterialImage(destination);
    return QUrl::fromLocalFile(destination).toString();
}

// True means that no such file is left, so an empty path and a missing file count as success.
// False means that the file was refused or could not be removed.
bool WebCommon::deleteLocalMaterialImage(const QString& imagePath)
{
    if (imagePath.isEmpty())
        return true;
    const QString path = QUrl(imagePath).toLocalFile();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        qDebug() << "local picture file not found:" << path;
        return true;
    }
    // Only the pictures this client stored: a path from the interface never reaches other files.
    const QString folder = QFileInfo(d->materialImageFolder()).canonicalFilePath();
    // Canonical paths resolve links and "..": with the folder /data/m, the path /data/m/../x.png
    // becomes /data/x.png, whose parent /data does not match. The parent must be the folder
    // itself, so files in subfolders are refused too.
    if (folder.isEmpty() || QFileInfo(info.canonicalFilePath()).absolutePath() != folder || !info.isFile()) {
        qWarning() << "not in the material picture folder, not deleted:" << path;
        return false;
    }
    if (QFile::remove(path)) {
        qDebug() << "local picture removed:" << path;
        return true;
    }
    qDebug() << "local picture removal failed:" << path;
    return false;
}

// Only writes the local file, with no upload. The media type in the URL, not the decoded bytes,
// decides the extension.
QString WebCommon::saveImageDataToLocalFile(const QString& imageDataUrl)
{
    static const QHash<QString, QString> extensions{
        {QStringLiteral("image/svg+xml"), QStringLiteral("svg")}, {QStringLiteral("image/jpeg"), QStringLiteral("jpg")},
        {QStringLiteral("image/png"), QStringLiteral("png")},     {QStringLiteral("image/gif"), QStringLiteral("gif")},
        {QStringLiteral("image/bmp"), QStringLiteral("bmp")},
    };
    if (!imageDataUrl.startsWith(QLatin1String("data:image/"))) {
        qWarning() << "saveImageDataToLocalFile: not a picture data URL";
        return {};
    }
    // In "data:image/png;base64,AAAA" the marker is at 15, so the media type is the 9 characters
    // from position 5, "image/png", and the data starts at 22.
    const int marker = imageDataUrl.indexOf(QLatin1String("base64,"));
    if (marker < 0) {
        qWarning() << "saveImageDataToLocalFile: data URL without base64 prefix";
        return {};
    }
    // The character before "base64," is the ";" of a well-formed data URL.
    const QString mediaType = imageDataUrl.mid(5, qMax(0, marker - 6));
    // The whole text between "data:" and ";base64," must match, so a type with further parameters
    // is refused.
    if (!extensions.contains(mediaType)) {
        qWarning() << "saveImageDataToLocalFile: unsupported picture format:" << mediaType;
        return {};
    }
    // fromBase64 skips characters outside its alphabet by default, so line breaks in the data do
    // not matter.
    const QByteArray bytes = QByteArray::fromBase64(imageDataUrl.mid(marker + 7).toLatin1());
    const QString folder = d->materialImageFolder();
    if (!ensurePictureFolder(folder)) {
        qWarning() << "saveImageDataToLocalFile: cannot create the folder" << folder;
        return {};
    }
    const QString path = newPicturePath(folder, extensions.value(mediaType));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "saveImageDataToLocalFile: cannot write the file" << path;
        return {};
    }
    const qint64 written = file.write(bytes);
    file.close();
    // As with a copy, a partly written picture is removed so that no caller gets its URL.
    if (written != bytes.size()) {
        qWarning() << "saveImageDataToLocalFile: bytes written do not match" << path;
        file.remove();
        return {};
    }
    qDebug() << "picture data saved:" << path << "format:" << mediaType;
    return QUrl::fromLocalFile(path).toString();
}

void WebCommon::deleteUploadedImages(const QStringList& imageUrls)
{
    qDebug() << "WebCommon::deleteUploadedImages: urls =" << imageUrls;
    if (imageUrls.isEmpty()) {
        qDebug() << "No images to delete";
        return;
    }
    const QString url =
        QUrl::fromUserInput(buildApiUrlByService(QStringLiteral("file-api"), QStringLiteral("/operation/del")))
            .toString();
    qDebug().noquote() << "Delete images URL:" << vg::util::loggedUrl(url);
    // The service gets one field holding quoted addresses without brackets: a and b become
    // "a","b".
    QStringList quoted;
    for (const QString& address : imageUrls)
        quoted.append(QLatin1Char('"') + address + QLatin1Char('"'));
    const QByteArray field = quoted.join(QLatin1Char(',')).toUtf8();
    qDebug() << "Delete request fileUrls:" << field;
    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    addFormField(multipart, "fileUrls", field);
    // The addresses are captured only for the log; no signal or callback tells the caller how the
    // deletion went.
    d->track(d->transport->sendMultipart("DELETE", url, multipart, d->agentHeaders()),
             [imageUrls](const CloudReply& reply) {
                 const CloudEnvelope envelope = CloudEnvelope::read(reply);
                 if (envelope.kind == CloudEnvelope::TransportFailure) {
                     qWarning() << "Delete images request failed:" << envelope.errorText;
                     return;
                 }
                 qDebug().noquote() << "Delete images response:" << vg::util::loggedBody(reply.body);
                 if (envelope.kind == CloudEnvelope::ParseFailure)
                     qWarning() << "Failed to parse delete images response JSON:" << envelope.errorText;
                 else if (envelope.succeeded())
                     qDebug() << "Images deleted successfully:" << imageUrls;
                 else
                     qWarning() << "Delete images failed with code:" << envelope.code << "msg:" << envelope.msg;
             });
}

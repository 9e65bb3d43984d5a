/*
 * Adds an SVG file to the user's image library in two requests: the first uploads the file and
 * yields its address, the second registers that address under a name. uploadSVGToImageLibrary()
 * checks the input and makes a temporary copy, uploadSvgFile() sends it, and the callback of that
 * request starts registerImageToLibrary(). The path of the copy is handed from step to step,
 * because whichever step ends the chain has to remove it. The outcome is told by signals alone,
 * one for success and one for failure.
 */
#include "cloud/WebCommon.h"

#include "app/shell/LogRedaction.h"
#include "cloud/FormData.h"
#include "cloud/WebCommonPrivate.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonDocument>

// The early failures emit their signal before this returns. The session is tested before the copy
// is made, so a user who is not logged in leaves no temporary file.
void WebCommon::uploadSVGToImageLibrary(const QString& filePath)
{
    qDebug() << "WebCommon::uploadSVGToImageLibrary: filePath =" << filePath;
    if (d->sessionId().isEmpty()) {
        qWarning() << "not logged in, no upload to the image library";
        emit uploadSVGToImageLibraryFailed(tr("User is not logged in, please log in first and try again"));
        return;
    }
    if (filePath.isEmpty() || !QFileInfo::exists(filePath)) {
        qWarning() << "SVG file not found:" << filePath;
        emit uploadSVGToImageLibraryFailed(tr("File does not exist") + filePath);
        return;
    }
    // From here on the chain works on the copy, so a later change to the user's file does not
    // affect what is sent.
    const QString tempPath = createUniqueFileForUpload(filePath);
    if (tempPath.isEmpty()) {
        qWarning() << "cannot create a unique file:" << filePath;
        emit uploadSVGToImageLibraryFailed(tr("File processing failed"));
        return;
    }
    qDebug() << "step one: uploading the SVG file for its URL, unique path:" << tempPath;
    d->uploadSvgFile(tempPath);
}

// Ends the chain from the moment the copy exists until the registration request is sent. Once that
// request has been answered, its callback cleans up by itself and emits directly.
void WebCommonPrivate::failSvgUpload(const QString& tempPath, const QString& error)
{
    // The copy goes with every end of the chain, also one before a request was sent.
    q->cleanupUploadTempFile(tempPath);
    emit q->uploadSVGToImageLibraryFailed(error);
}

// Expects the path of the temporary copy, not of the user's file, because the failure paths below
// delete what it names.
void WebCommonPrivate::uploadSvgFile(const QString& tempPath)
{
    const QString path = QFileInfo(tempPath).absoluteFilePath();
    if (!QFileInfo::exists(path)) {
        qWarning() << "SVG file does not exist:" << path;
        // The copy is already gone in this case, so the signal is emitted without a cleanup.
        emit q->uploadSVGToImageLibraryFailed(WebCommon::tr("File does not exist") + path);
        return;
    }
    // Read again here and once more before registering, since each step needs the session that is
    // valid when its own request is built.
    const QString session = sessionId();
    if (session.isEmpty()) {
        qWarning() << "no session id, upload failed";
        failSvgUpload(path, WebCommon::tr("User is not logged in"));
        return;
    }
    auto multipart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    // The form is the parent of the file, so an early return deletes both. The file also has to
    // live as long as the form, as its content is read while the request is being sent.
    auto* file = new QFile(path, multipart.get());
    if (!file->open(QIODevice::ReadOnly)) {
        qWarning() << "Cannot open SVG file:" << path;
        failSvgUpload(path, WebCommon::tr("Unable to open Open file") + path);
        return;
    }
    addFormField(multipart.get(), "module", "images");
    // The session id travels in the "userId" field of this form, while registration sends it as
    // the "sessionId" header.
    addFormField(multipart.get(), "userId", session.toLatin1());
    addFormFile(multipart.get(), "file", QFileInfo(path).fileName(), "image/svg+xml", file);
    const QString url = q->buildApiUrlByService(QStringLiteral("file-api"), QStringLiteral("/operation/upload"));
    qDebug().noquote() << "SVG Upload URL:" << vg::util::loggedUrl(url);
    // baseName() stops at the first dot, so a copy named "upload_1f2e.svg" gives "upload_1f2e".
    // This is the name that gets registered and that the success signal carries.
    const QString imageName = QFileInfo(path).baseName();
    // release() ends the local ownership of the form, so the early returns above are the last
    // place where it is deleted here. The callback takes path and imageName by value, as this
    // function has returned by the time it runs.
    track(transport->post(url, multipart.release(), agentHeaders()), [this, path, imageName](const CloudReply& reply) {
        const CloudEnvelope envelope = CloudEnvelope::read(reply);
        if (envelope.kind == CloudEnvelope::TransportFailure) {
            qWarning() << "SVG Upload request failed:" << envelope.errorText;
            failSvgUpload(path, WebCommon::tr("Network error. Please try again later"));
            return;
        }
        qDebug().noquote() << "SVG Upload response:" << vg::util::loggedBody(reply.body);
        if (envelope.kind == CloudEnvelope::ParseFailure) {
            qWarning() << "Failed to parse SVG upload response JSON:" << envelope.errorText;
            failSvgUpload(path, QCoreApplication::translate("WebCommon", "The server's answer could not be read"));
            return;
        }
        if (!envelope.succeeded()) {
            qWarning() << "SVG Upload failed with code:" << envelope.code << "msg:" << envelope.msg;
            failSvgUpload(path, QCoreApplication::translate("WebCommon", "File upload failed: %1").arg(envelope.msg));
            return;
        }
        // Missing or differently typed data turns into an empty string here, so the one test below
        // covers those cases as well.
        const QString fileUrl = envelope.data.toObject().value(QStringLiteral("fileUrl")).toString();
        // An image registered without an address could never be shown or fetched.
        if (fileUrl.isEmpty()) {
            qWarning() << "SVG Upload answered without a fileUrl";
            failSvgUpload(path, QCoreApplication::translate("WebCommon", "The file was uploaded but the server gave no address for it"));
            return;
        }
        qDebug() << "SVG Upload successful, fileUrl:" << fileUrl;
        // The copy is not removed yet: the duty to do so passes on with path.
        registerImageToLibrary(imageName, fileUrl, path);
    });
}

// Second step of the chain. The picture is already on the server, so the request carries only its
// name and address as JSON, and tempPath is here just to be cleaned up.
void WebCommonPrivate::registerImageToLibrary(const QString& imageName, const QString& imageUrl,
                                              const QString& tempPath)
{
    qDebug() << "WebCommon::registerImageToLibrary: imageName =" << imageName << "imageUrl =" << imageUrl;
    const QString url = q->buildApiUrlByService(QStringLiteral("pc-api"), QStringLiteral("/imageUsers/uploadIamge"));
    qDebug().noquote() << "Register Image URL:" << vg::util::loggedUrl(url);
    const QString session = sessionId();
    if (session.isEmpty()) {
        qWarning() << "no session id, image registration failed";
        // No request has been sent yet, so no callback will remove the copy and it has to go here.
        failSvgUpload(tempPath, WebCommon::tr("User is not logged in"));
        return;
    }
    HttpHeaders headers = jsonHeaders();
    headers.insert("sessionId", session.toLatin1());
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("imageName"), imageName},
                                                      {QStringLiteral("imageUrl"), imageUrl},
                                                      {QStringLiteral("imageUrlResize"), QStringLiteral("test")}})
                                .toJson(QJsonDocument::Compact);
    qDebug().noquote() << "image registration request JSON:" << body;
    track(transport->post(url, body, headers), [this, imageName, tempPath](const CloudReply& reply) {
        // Done before the answer is looked at, so the copy is removed whatever the outcome. That
        // is why the branches below emit the failure signal themselves and do not call
        // failSvgUpload().
        q->cleanupUploadTempFile(tempPath);
        const CloudEnvelope envelope = CloudEnvelope::read(reply);
        if (envelope.kind == CloudEnvelope::TransportFailure) {
            qWarning() << "image registration network error:" << envelope.errorText;
            emit q->uploadSVGToImageLibraryFailed(WebCommon::tr("Network error. Please try again later"));
            return;
        }
        qDebug().noquote() << "image registration answer:" << vg::util::loggedBody(reply.body);
        if (envelope.kind == CloudEnvelope::ParseFailure) {
            qWarning() << "image registration answer unreadable:" << envelope.errorText;
            emit q->uploadSVGToImageLibraryFailed(QCoreApplication::translate("WebCommon", "The image library's answer could not be read"));
        } else if (envelope.succeeded()) {
            qDebug() << "image registered in the image library: imageName =" << imageName;
            emit q->uploadSVGToImageLibrarySuccess(imageName);
        } else {
            qWarning() << "image registration failed: code =" << envelope.code << "msg =" << envelope.msg;
            // The server's message may be empty, and the user then sees "Unknown error" in its
            // place.
            emit q->uploadSVGToImageLibraryFailed(
                QCoreApplication::translate("WebCommon", "The image could not be added to the library: %1").arg(envelope.msg.isEmpty() ? QCoreApplication::translate("WebCommon", "Unknown error") : envelope.msg));
        }
    });
}

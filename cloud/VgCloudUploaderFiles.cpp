/*
 * Prepares and sends the files of a flow: project, thumbnail and G-code. Each step checks its
 * input, builds a multipart form, passes it to sendFile and ends in the reply handler, which
 * stores the returned address in the shared state and calls done. Generated content first goes
 * into stepFile, a temporary file that holds one step's data at a time. The G-code step has an
 * extra stage, as its program arrives from another thread before uploadGCode can send it.
 */
#include "cloud/VgCloudUploader.h"

#include "app/shell/LogRedaction.h"
#include "cloud/CloudProjectSource.h"
#include "cloud/FormData.h"
#include "cloud/VgCloudUploaderPrivate.h"
#include "cloud/WebCommon.h"
#include "document/VgShape.h"
#include "document/WkProject.h"
#include "gcode/GcodeProgram.h"
#include "gcode/VgThumbnailGenerator.h"
#include "net/HttpManager.h"
#include "net/HttpManagerReplyWrapper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QUrl>

void VgCloudUploaderPrivate::track(const Wrapper& wrapper, CloudReplyGate::Handler handler)
{
    wrapper->setIdleTimeout(idleTimeoutMs);
    // The list lets the destructor abort requests that are still open.
    pending.append(wrapper);
    HttpManagerReplyWrapper* raw = wrapper.get();
    // The entry is removed before the handler runs, because the handler may finish the step and so
    // start the next request. raw is only compared, not dereferenced, and adds no owner to the
    // wrapper.
    gate.deliver(wrapper, [this, raw, handler](const CloudReply& reply) {
        for (int i = 0; i < pending.size(); ++i) {
            if (pending.at(i).get() == raw) {
                pending.removeAt(i);
                break;
            }
        }
        handler(reply);
    });
}

// Callers give up the form with release(), so they must not touch it or its parts after this call.
void VgCloudUploaderPrivate::sendFile(QHttpMultiPart* multipart, CloudReplyGate::Handler handler)
{
    const QString base = webCommon ? webCommon->getNewBaseUrl() : QString();
    // fromUserInput adds a scheme when the configured base has none.
    const QString url = QUrl::fromUserInput(base + QStringLiteral("file-api/operation/upload")).toString();
    qDebug().noquote() << "VgCloudUploader: upload to" << vg::util::loggedUrl(url);
    track(transport->post(url, multipart), std::move(handler));
}

bool VgCloudUploaderPrivate::createStepFile(const QString& nameTemplate, std::string_view bytes)
{
    // A temporary file goes with the step whatever its end, and with the uploader at the latest.
    stepFile = std::make_unique<QTemporaryFile>(tempFolder + QLatin1Char('/') + nameTemplate);
    // With an empty folder the name would start at the root of the file system. A short write, as
    // on a full disk, counts as failure, and flush is needed because write may only have filled
    // the buffer. After a failure no stepFile is left.
    if (tempFolder.isEmpty() || !stepFile->open()
        || stepFile->write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())
        || !stepFile->flush()) {
        stepFile.reset();
        return false;
    }
    // Closing keeps the file on disk under its name, so that a QFile can open it for the upload;
    // it is removed when stepFile is reset or replaced.
    stepFile->close();
    return true;
}

void VgCloudUploaderPrivate::endStep(const UploadCallback& done, bool success, const QString& message)
{
    // Has to come before done, which may start the next step at once; a reset afterwards would
    // delete the file that step has just created.
    stepFile.reset();
    done(success, message);
}

void VgCloudUploaderPrivate::releaseGenerator()
{
    // deleteLater leaves the deletion to the event loop, so the generator outlives the call
    // running now. The pointer is cleared at once, so nothing here uses it in the meantime.
    if (generator)
        generator->deleteLater();
    generator = nullptr;
}

void VgCloudUploaderPrivate::executeProjectFileStep(const QVariantMap& stepParams, const UploadCallback& done)
{
    const QString path = stepParams.value(QStringLiteral("filePath")).toString();
    const QString name = stepParams.value(QStringLiteral("fileName")).toString();
    // Stored before the checks, so the name is kept even when the step fails.
    fileName = name;
    if (!QFileInfo::exists(path)) {
        qDebug() << "file not found:" << path;
        done(false, QCoreApplication::translate("VgCloudUploader", "The file does not exist: ") + path);
        return;
    }
    // A trial open: the temporary QFile closes again at the end of the condition, and the upload
    // opens the file anew below.
    if (!QFile(path).open(QIODevice::ReadOnly)) {
        qDebug() << "cannot open the file:" << path;
        done(false, QCoreApplication::translate("VgCloudUploader", "The file cannot be opened"));
        return;
    }
    projectFileSize = VgCloudUploader::fileSizeOf(path);
    if (projectFileSize == 0) {
        done(false, VgCloudUploader::tr("The project file does not exist or its size is 0."));
        return;
    }
    QString limit;
    // In the lists built by the uploader G-code comes after this step, so its size is still 0 and
    // the project file is measured alone.
    if (!q->checkUploadSize(&limit)) {
        emit q->uploadError(limit);
        done(false, limit);
        return;
    }
    const QString session = sessionId();
    if (session.isEmpty()) {
        qDebug() << "not logged in";
        done(false, QCoreApplication::translate("VgCloudUploader", "Not logged in"));
        return;
    }
    auto multipart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    // The form is the file's parent: the file stays open as long as the form lives, and an early
    // return frees both.
    auto* body = new QFile(path, multipart.get());
    if (!body->open(QIODevice::ReadOnly)) {
        qDebug() << "cannot open the upload file:" << path;
        done(false, QCoreApplication::translate("VgCloudUploader", "The file to upload cannot be opened"));
        return;
    }
    addFormField(multipart.get(), "module", "space-file-draft");
    addFormField(multipart.get(), "userId", session.toLatin1());
    addFormFile(multipart.get(), "file", name, "application/octet-stream", body);
    sendFile(multipart.release(), [this, done](const CloudReply& reply) {
        const CloudEnvelope envelope = CloudEnvelope::read(reply);
        // Only a failed transport also emits uploadError; the other failures reach the caller
        // through done alone.
        if (envelope.kind == CloudEnvelope::TransportFailure) {
            qDebug() << "network error:" << envelope.errorText;
            emit q->uploadError(VgCloudUploader::tr("Network request failed"));
            done(false, QCoreApplication::translate("VgCloudUploader", "Network error: ") + envelope.errorText);
        } else if (envelope.kind == CloudEnvelope::ParseFailure) {
            qDebug() << "answer unreadable";
            done(false, QCoreApplication::translate("VgCloudUploader", "The server's answer could not be read"));
        } else if (!envelope.succeeded()) {
            qDebug() << "file upload failed:" << envelope.msg;
            done(false, QCoreApplication::translate("VgCloudUploader", "File upload failed: ") + envelope.msg);
        } else {
            const QString url = envelope.data.toObject().value(QStringLiteral("fileUrl")).toString();
            // Success without an address still fails the step, since the later record steps would
            // have nothing to point to.
            if (url.isEmpty()) {
                qDebug() << "file uploaded but no file URL returned";
                done(false, QCoreApplication::translate("VgCloudUploader", "The file was uploaded but the server gave no address for it"));
                return;
            }
            qDebug() << "file uploaded, URL:" << url;
            projectFileUrl = url;
            done(true, QCoreApplication::translate("VgCloudUploader", "File uploaded"));
        }
    });
}

void VgCloudUploaderPrivate::executeThumbnailStep(const QVariantMap& stepParams, const UploadCallback& done)
{
    const bool suppressPopup = stepParams.value(QStringLiteral("suppressNetworkErrorPopup")).toBool();
    WkProject* current = project();
    if (!current) {
        qDebug() << "no project, no thumbnail made";
        done(false, QCoreApplication::translate("VgCloudUploader", "There is no design to make a thumbnail of"));
        return;
    }
    // A null rectangle adds nothing to a union, so the origin is not drawn in. Shapes at x 10 to
    // 30 and x 50 to 60, both from y 10 and at most 20 high, give x 10 to 60 and y 10 to 30.
    QRectF bounds;
    const QList<VgShape*> shapes = current->getShapes();
    for (VgShape* shape : shapes)
        if (shape)
            bounds = bounds.united(shape->boundingRect());
    QByteArray small;
    QByteArray big;
    VgThumbnailGenerator thumbnails;
    // The generator makes both sizes, but only the 400 x 400 picture is uploaded.
    if (!thumbnails.generate(current, bounds, QSize(200, 200), QSize(400, 400), small, big) || big.isEmpty()) {
        qDebug() << "large thumbnail failed";
        done(false, QCoreApplication::translate("VgCloudUploader", "The thumbnail could not be made"));
        return;
    }
    const QString stamp = QString::number(QDateTime::currentMSecsSinceEpoch());
    // The view points into big, which is enough because the bytes are written before the call
    // returns.
    if (!createStepFile(QStringLiteral("thumbnail_%1_XXXXXX.png").arg(stamp),
                        std::string_view(big.constData(), static_cast<size_t>(big.size())))) {
        qDebug() << "cannot create the temporary thumbnail file:" << tempFolder;
        done(false, QCoreApplication::translate("VgCloudUploader", "The thumbnail's temporary file could not be created"));
        return;
    }
    auto multipart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    auto* body = new QFile(stepFile->fileName(), multipart.get());
    if (!body->open(QIODevice::ReadOnly)) {
        qDebug() << "cannot open the thumbnail file:" << stepFile->fileName();
        // From here on a failure goes through endStep, as stepFile now exists; the earlier ones
        // call done directly.
        endStep(done, false, QCoreApplication::translate("VgCloudUploader", "The thumbnail file cannot be opened: "));
        return;
    }
    addFormField(multipart.get(), "module", "space-file-draft");
    addFormFile(multipart.get(), "file", QStringLiteral("thumbnail_%1_thumbnail.png").arg(stamp), "image/png", body);
    sendFile(multipart.release(), [this, done, suppressPopup](const CloudReply& reply) {
        const CloudEnvelope envelope = CloudEnvelope::read(reply);
        if (envelope.kind == CloudEnvelope::TransportFailure) {
            qDebug() << "thumbnail upload network error:" << envelope.errorText;
            if (!suppressPopup)
                emit q->uploadError(VgCloudUploader::tr("Network request failed"));
            endStep(done, false, QCoreApplication::translate("VgCloudUploader", "Network error while uploading the thumbnail: ") + envelope.errorText);
        } else if (envelope.succeeded()) {
            thumbnailUrl = envelope.data.toObject().value(QStringLiteral("fileUrl")).toString();
            qDebug() << "thumbnail uploaded, URL:" << thumbnailUrl;
            endStep(done, true, QCoreApplication::translate("VgCloudUploader", "Thumbnail uploaded, address: ") + thumbnailUrl);
        } else {
            const QString message = envelope.object.value(QStringLiteral("message")).toString();
            qDebug() << "thumbnail upload failed:" << message;
            endStep(done, false, QCoreApplication::translate("VgCloudUploader", "Thumbnail upload failed: ") + message);
        }
    });
}

void VgCloudUploaderPrivate::executeGCodeStep(const QVariantMap&, const UploadCallback& done)
{
    if (!source || !source->canGenerateGCode()) {
        qDebug() << "G-code upload failed: no project or canvas";
        done(false, QCoreApplication::translate("VgCloudUploader", "G-code upload failed: there is no design"));
        return;
    }
    // The program comes on a pool thread and only crosses to this thread through the gate.
    const CloudReplyGate::Poster post = gate.poster();
    // The step returns while generation is still running, and done travels with the result. The
    // program is captured by value, because the reference need not last until the posted call runs
    // on this thread.
    generator = source->startGCode(q, [this, post, done](const GcodeProgram& program) {
        post([this, program, done] { uploadGCode(program, done); });
    });
    // Only a generation that did not start ends the step here. Otherwise done belongs to
    // uploadGCode, and calling it here too would report the step twice.
    if (!generator) {
        qDebug() << "G-code generation could not start";
        done(false, QCoreApplication::translate("VgCloudUploader", "The G-code could not be generated"));
    }
}

void VgCloudUploaderPrivate::uploadGCode(const GcodeProgram& program, const UploadCallback& done)
{
    // Every failure below goes through this one exit, which lets the generator and the temporary
    // file go before reporting. It holds its own copy of done, so the reply handler can still use
    // it after this function has returned.
    auto fail = [this, done](const QString& message) {
        releaseGenerator();
        endStep(done, false, message);
    };
    if (program.isEmpty()) {
        qDebug() << "G-code generation failed: the G-code is empty";
        fail(QCoreApplication::translate("VgCloudUploader", "G-code generation failed: the G-code is empty"));
        return;
    }
    const QString stamp = QString::number(QDateTime::currentMSecsSinceEpoch());
    // The file holds the program's UTF-8 lines as they are, read in place.
    if (!createStepFile(QStringLiteral("gcode_%1_XXXXXX.gcode").arg(stamp), program.lines().joined())) {
        qDebug() << "G-code upload failed: cannot create the temporary G-code file";
        fail(QCoreApplication::translate("VgCloudUploader", "G-code upload failed: the temporary G-code file could not be created"));
        return;
    }
    // Measured on disk after the file was flushed and closed, so it is the size that will be sent.
    gcodeFileSize = VgCloudUploader::fileSizeOf(stepFile->fileName());
    if (gcodeFileSize == 0) {
        fail(QStringLiteral("The G-code file does not exist or its size is 0."));
        return;
    }
    QString limit;
    // Now both sizes count. In a project flow the project file is already on the server when this
    // check fails; it is not taken back here.
    if (!q->checkUploadSize(&limit)) {
        emit q->uploadError(limit);
        fail(limit);
        return;
    }
    // Asked for again instead of being carried over from the project step, because the user may
    // have logged out while the program was being generated.
    const QString session = sessionId();
    if (session.isEmpty()) {
        qDebug() << "not logged in";
        fail(QCoreApplication::translate("VgCloudUploader", "G-code upload failed: not logged in"));
        return;
    }
    auto multipart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    auto* body = new QFile(stepFile->fileName(), multipart.get());
    if (!body->open(QIODevice::ReadOnly)) {
        qDebug() << "G-code upload failed: cannot open the G-code file";
        fail(QCoreApplication::translate("VgCloudUploader", "G-code upload failed: the G-code file cannot be opened"));
        return;
    }
    addFormField(multipart.get(), "module", "space-file-draft");
    addFormField(multipart.get(), "userId", session.toLatin1());
    addFormFile(multipart.get(), "file", QStringLiteral("gcode_%1.gcode").arg(stamp), "application/octet-stream", body);
    // Until the answer comes, the generator and stepFile both stay alive; each branch of the
    // handler releases them, directly or through fail.
    sendFile(multipart.release(), [this, fail, done](const CloudReply& reply) {
        qDebug() << "G-code upload finished";
        const CloudEnvelope envelope = CloudEnvelope::read(reply);
        if (envelope.kind == CloudEnvelope::TransportFailure) {
            qDebug() << "G-code upload network error:" << envelope.errorText;
            emit q->uploadError(VgCloudUploader::tr("Network request failed"));
            fail(QCoreApplication::translate("VgCloudUploader", "Network error while uploading the G-code: ") + envelope.errorText);
        } else if (envelope.succeeded()) {
            gcodeUrl = envelope.data.toObject().value(QStringLiteral("fileUrl")).toString();
            qDebug() << "G-code uploaded, URL:" << gcodeUrl;
            qDebug() << "all files uploaded:";
            qDebug() << "  project file URL:" << projectFileUrl;
            qDebug() << "  thumbnail URL:" << thumbnailUrl;
            qDebug() << "  G-code URL:" << gcodeUrl;
            // Released before endStep, whose callback may go straight on to the next step or end
            // the flow.
            releaseGenerator();
            endStep(done, true, QCoreApplication::translate("VgCloudUploader", "G-code uploaded"));
        } else {
            const QString message = envelope.object.value(QStringLiteral("message")).toString();
            qDebug() << "G-code upload failed:" << message;
            fail(QCoreApplication::translate("VgCloudUploader", "G-code upload failed: ") + message);
        }
    });
    qDebug() << "G-code upload sent, waiting for the answer...";
}

/*
 * Builds the JSON records that register a project's files with the application service, posts them
 * through sendRecord and turns the answers into stored ids, signals and step results. The execute
 * functions are steps of a flow and end through the done callback they are given; the public
 * upload functions go through runDirect and report by log and signals. Both groups read the same
 * stored addresses. A recorded recent file clears the project and thumbnail addresses, so a draft
 * record that needs them has to be sent first.
 */
#include "cloud/VgCloudUploader.h"

#include "app/shell/LogRedaction.h"
#include "cloud/VgCloudUploaderPrivate.h"
#include "cloud/WebCommon.h"
#include "net/HttpManager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QUrl>

namespace uploaderRecordDetail {

// Compared character for character with the service's msg, so it stays untranslated and keeps the
// missing space after the comma. A change here would stop the name clash from being recognised.
const QString fileNameExists = QStringLiteral("The file name already exists,please change the file name");

// The text is written out again because the translation tools collect literals given to tr(), not
// variables. Translating on each call also follows the language in use at that moment.
QString translatedNameExists()
{
    return VgCloudUploader::tr("The file name already exists,please change the file name");
}

// Zero stands for "no id", and the key is then left out of the record instead of being sent as 0:
// a targetId of 57 is inserted, a targetId of 0 leaves the body unchanged.
void putNonZero(QJsonObject& body, const char* key, qint64 value)
{
    if (value != 0)
        body.insert(QLatin1String(key), value);
}

// Unlike putNonZero this inserts the three keys whatever they hold, so a missing address travels
// as an empty string. Callers that need real addresses must check them first.
void putAddresses(QJsonObject& body, const QString& vnxPath, const QString& vnxImage, const QString& gcodePath)
{
    body.insert(QStringLiteral("vnxPath"), vnxPath);
    body.insert(QStringLiteral("vnxImage"), vnxImage);
    body.insert(QStringLiteral("gcodePath"), gcodePath);
}

// Draft and recent records go to the same service path, so scene is the field that names the kind
// of record.
QJsonObject recordBody(const char* scene)
{
    return QJsonObject{{QStringLiteral("scene"), QLatin1String(scene)}, {QStringLiteral("source"), QStringLiteral("pc")}};
}

} // namespace uploaderRecordDetail

// Posts one record and hands the reply to handler by way of track. An empty session does not stop
// the request, it only leaves the header out; warnWithoutSession merely adds a log line. The steps
// check the session themselves and pass false, the direct registrations pass true.
void VgCloudUploaderPrivate::sendRecord(const QJsonObject& body, const char* label, bool warnWithoutSession,
                                        CloudReplyGate::Handler handler)
{
    const QString base = webCommon ? webCommon->getNewBaseUrl() : QString();
    // The two parts are joined without a separator, so the base has to bring its own trailing
    // slash.
    const QString url = QUrl::fromUserInput(base + QStringLiteral("pc-api/space-files/upload")).toString();
    HttpHeaders headers;
    headers.insert("Content-Type", "application/json");
    const QString session = sessionId();
    if (!session.isEmpty())
        headers.insert("sessionId", session.toLatin1());
    else if (warnWithoutSession)
        qWarning() << "VgCloudUploader: no session; the registration goes without one";
    // The posted bytes and the logged ones come from the same text, but the log gets them only
    // through loggedBody, and the address through loggedUrl.
    const QByteArray text = QJsonDocument(body).toJson(QJsonDocument::Compact);
    qDebug().noquote() << label << vg::util::loggedUrl(url);
    qDebug().noquote() << "request parameters:" << vg::util::loggedBody(text);
    track(transport->post(url, text, headers), std::move(handler));
}

// Ends a draft step: each path calls done once and then leaves. The cloudVariant flag changes
// nothing on success or refusal; it selects the failure texts for network and parse errors, and
// with it a parse error emits no uploadError.
void VgCloudUploaderPrivate::answerCloudSpace(const CloudReply& reply, bool cloudVariant, const UploadCallback& done)
{
    const CloudEnvelope envelope = CloudEnvelope::read(reply);
    if (envelope.kind == CloudEnvelope::TransportFailure) {
        qInfo() << "cloud upload network error:" << envelope.errorText;
        emit q->uploadError(VgCloudUploader::tr("Network request failed"));
        done(false, cloudVariant ? QCoreApplication::translate("VgCloudUploader", "Network error while saving to the cloud: ") + envelope.errorText
                                 : QStringLiteral("Cloud file upload failed."));
        return;
    }
    qDebug().noquote() << "cloud upload answer:" << vg::util::loggedBody(reply.body);
    if (envelope.kind == CloudEnvelope::ParseFailure) {
        qInfo() << "cloud upload answer unreadable:" << envelope.errorText;
        if (cloudVariant) {
            done(false, QCoreApplication::translate("VgCloudUploader", "The cloud's answer to the save could not be read: ") + envelope.errorText);
        } else {
            emit q->uploadError(VgCloudUploader::tr("Cloud file upload failed."));
            done(false, QStringLiteral("Cloud file upload failed."));
        }
        return;
    }
    // Asked only after both failure kinds are ruled out, so msg is taken from an answer that could
    // be read.
    if (!envelope.succeeded()) {
        qDebug() << "cloud upload failed:" << envelope.msg;
        // Only the name clash gets a signal of its own here; other refusals reach the caller
        // through done alone.
        if (envelope.msg == uploaderRecordDetail::fileNameExists)
            emit q->uploadError(uploaderRecordDetail::translatedNameExists());
        done(false, QCoreApplication::translate("VgCloudUploader", "Saving to the cloud failed: ") + envelope.msg);
        return;
    }
    // Data that is not an object reads as an empty one, and cloudRecordId turns a missing id into
    // 0, the value for "no id".
    fileId = cloudRecordId(envelope.data.toObject().value(QStringLiteral("fileId")));
    qDebug() << "cloud upload done, file id:" << fileId;
    emit q->fileIdChanged();
    emit q->uploadSuccess(VgCloudUploader::tr("Saved to the cloud"));
    // Called last, after the id is stored and announced, so whatever done starts next already
    // finds the new fileId.
    done(true, QStringLiteral("Saved to the cloud"));
}

// Ends a recent-files step with one call of done on each path. Only a network failure can emit
// uploadError, and suppressPopup silences that; parse errors and refusals are reported through
// done in either case.
void VgCloudUploaderPrivate::answerRecentFiles(const CloudReply& reply, bool clearGCode, bool suppressPopup,
                                               const UploadCallback& done)
{
    const CloudEnvelope envelope = CloudEnvelope::read(reply);
    if (envelope.kind == CloudEnvelope::TransportFailure) {
        qInfo() << "recent-files upload network error:" << envelope.errorText;
        if (!suppressPopup)
            emit q->uploadError(VgCloudUploader::tr("Network request failed"));
        done(false, QCoreApplication::translate("VgCloudUploader", "Network error while recording the recent file: ") + envelope.errorText);
        return;
    }
    qDebug().noquote() << "recent-files upload answer:" << vg::util::loggedBody(reply.body);
    if (envelope.kind == CloudEnvelope::ParseFailure) {
        qInfo() << "recent-files upload answer unreadable:" << envelope.errorText;
        done(false, QCoreApplication::translate("VgCloudUploader", "The cloud's answer for the recent file could not be read: ") + envelope.errorText);
        return;
    }
    if (!envelope.succeeded()) {
        qInfo() << "recent-files upload failed:" << envelope.msg;
        done(false, QCoreApplication::translate("VgCloudUploader", "Recording the recent file failed: ") + envelope.msg);
        return;
    }
    // Later records reuse this id: executeCloudSpaceStep can send it as targetDraftFileId, and the
    // recent-files steps for local projects send it as fileId.
    targetId = cloudRecordId(envelope.data.toObject().value(QStringLiteral("fileId")));
    qDebug() << "recent-files upload done, file id:" << targetId;
    // The addresses have served their purpose once the recent file is recorded; with them cleared,
    // executeCloudSpaceStep refuses to register the same upload again. Failures return earlier and
    // keep them. The G-code address survives when clearGCode is false, because that caller's
    // record did not carry it.
    projectFileUrl.clear();
    thumbnailUrl.clear();
    if (clearGCode)
        gcodeUrl.clear();
    done(true, QCoreApplication::translate("VgCloudUploader", "Recent file recorded, file id: ") + QString::number(targetId));
}

// Sends the draft record from the stored addresses. A failed check calls done before this function
// returns, while a sent record calls it from the answer, so callers must cope with both.
void VgCloudUploaderPrivate::executeCloudSpaceStep(const QVariantMap&, const UploadCallback& done)
{
    using namespace uploaderRecordDetail;
    // One gap is enough to end the step: with the project and thumbnail addresses set but no
    // G-code address, nothing is sent.
    if (projectFileUrl.isEmpty() || thumbnailUrl.isEmpty() || gcodeUrl.isEmpty()) {
        qDebug() << "cloud upload failed: a file URL is missing";
        done(false, QCoreApplication::translate("VgCloudUploader", "Saving to the cloud failed: a file address is missing"));
        return;
    }
    if (sessionId().isEmpty()) {
        qWarning() << "no session id, the cloud upload may fail";
        done(false, QCoreApplication::translate("VgCloudUploader", "Not logged in: the design cannot be saved to the cloud"));
        return;
    }
    QJsonObject body = recordBody("draft");
    body.insert(QStringLiteral("fileName"), fileName);
    putAddresses(body, projectFileUrl, thumbnailUrl, gcodeUrl);
    if (isCloudProject()) {
        const CloudFileInfo info = cloudInfo();
        body.insert(QStringLiteral("fileId"), info.fileId);
        // The project's own draft id wins over the one remembered from the last recent record.
        // With 12 and 41 the body gets 12, with 0 and 41 it gets 41, and with 0 and 0 the key is
        // absent.
        putNonZero(body, "targetDraftFileId", info.targetDraftFileId != 0 ? info.targetDraftFileId : targetId);
    } else {
        // A fileId of 0 is sent as it stands, while a targetId of 0 leaves its key out.
        body.insert(QStringLiteral("fileId"), fileId);
        putNonZero(body, "targetDraftFileId", targetId);
    }
    // The callback is captured by copy because the parameter is only a reference and the answer
    // may come after this function has returned.
    sendRecord(body, "saving to the cloud:", false,
               [this, done](const CloudReply& reply) { answerCloudSpace(reply, false, done); });
}

// The name is used only for a cloud project; otherwise the record holds just scene, source and
// addresses. There is no fallback to targetId here, unlike in executeCloudSpaceStep.
QJsonObject VgCloudUploaderPrivate::cloudEntryBody(const char* scene, const QString& name) const
{
    using namespace uploaderRecordDetail;
    QJsonObject body = recordBody(scene);
    putAddresses(body, projectFileUrl, thumbnailUrl, gcodeUrl);
    if (isCloudProject()) {
        const CloudFileInfo info = cloudInfo();
        body.insert(QStringLiteral("fileName"), name);
        body.insert(QStringLiteral("fileId"), info.fileId);
        putNonZero(body, "targetDraftFileId", info.targetDraftFileId);
    }
    return body;
}

// Checks the session but not the addresses, so empty ones are sent as empty strings. The true
// passed to answerCloudSpace selects the cloud project's failure texts.
void VgCloudUploaderPrivate::executeCloudSpaceStepForCloudProject(const QVariantMap&, const UploadCallback& done)
{
    if (sessionId().isEmpty()) {
        qWarning() << "no session id, the cloud upload may fail";
        done(false, QCoreApplication::translate("VgCloudUploader", "Not logged in: the design cannot be saved to the cloud"));
        return;
    }
    sendRecord(cloudEntryBody("draft", fileName), "saving to the cloud (cloud project):", false,
               [this, done](const CloudReply& reply) { answerCloudSpace(reply, true, done); });
}

// For a cloud project the name and addresses come from the project's cloud record, not from the
// stored upload results; a local project uses the stored ones.
void VgCloudUploaderPrivate::executeRecentFilesStep(const QVariantMap&, const UploadCallback& done)
{
    using namespace uploaderRecordDetail;
    if (sessionId().isEmpty()) {
        qWarning() << "no session id, the recent-files upload may fail";
        done(false, QCoreApplication::translate("VgCloudUploader", "Not logged in: the recent file cannot be recorded"));
        return;
    }
    QJsonObject body = recordBody("recent");
    if (isCloudProject()) {
        const CloudFileInfo info = cloudInfo();
        body.insert(QStringLiteral("fileName"), info.fileName);
        putAddresses(body, info.vnxPath, info.vnxImage, info.gcodePath);
        body.insert(QStringLiteral("fileId"), info.fileId);
        putNonZero(body, "targetDraftFileId", info.targetDraftFileId);
    } else {
        body.insert(QStringLiteral("fileName"), fileName);
        putAddresses(body, projectFileUrl, thumbnailUrl, gcodeUrl);
        // The id of the last recent record is preferred, so targetId 41 with fileId 7 sends 41,
        // and targetId 0 with fileId 7 sends 7.
        body.insert(QStringLiteral("fileId"), targetId != 0 ? targetId : fileId);
    }
    sendRecord(body, "recording the recent file:", false,
               [this, done](const CloudReply& reply) { answerRecentFiles(reply, true, false, done); });
}

// Differs from executeRecentFilesStep in what it registers: the stored addresses and file name,
// not those in the project's cloud record.
void VgCloudUploaderPrivate::executeRecentFilesStepForCloudProject(const QVariantMap&, const UploadCallback& done)
{
    if (sessionId().isEmpty()) {
        qWarning() << "no session id, the recent-files upload may fail";
        done(false, QCoreApplication::translate("VgCloudUploader", "Not logged in: the recent file cannot be recorded"));
        return;
    }
    sendRecord(cloudEntryBody("recent", fileName), "recording the recent file (cloud project):", false,
               [this, done](const CloudReply& reply) { answerRecentFiles(reply, true, false, done); });
}

// Takes the name from the step's parameters. A missing suppressNetworkErrorPopup reads as false,
// so network errors are signalled unless the step asks otherwise.
void VgCloudUploaderPrivate::executeRecentFilesStepForLocalFile(const QVariantMap& stepParams, const UploadCallback& done)
{
    using namespace uploaderRecordDetail;
    const QString name = stepParams.value(QStringLiteral("fileName")).toString();
    const bool suppressPopup = stepParams.value(QStringLiteral("suppressNetworkErrorPopup")).toBool();
    if (sessionId().isEmpty()) {
        qWarning() << "no session id, the recent-files upload may fail";
        done(false, QCoreApplication::translate("VgCloudUploader", "Not logged in: the recent file cannot be recorded"));
        return;
    }
    QJsonObject body = recordBody("recent");
    body.insert(QStringLiteral("fileName"), name);
    // Inserted one by one because putAddresses would add gcodePath as well. This record leaves it
    // out, which is why the answer is handled with clearGCode false.
    body.insert(QStringLiteral("vnxPath"), projectFileUrl);
    body.insert(QStringLiteral("vnxImage"), thumbnailUrl);
    putNonZero(body, "fileId", targetId);
    sendRecord(body, "recording the recent file:", false, [this, done, suppressPopup](const CloudReply& reply) {
        answerRecentFiles(reply, false, suppressPopup, done);
    });
}

// The work may wait for a running flow to end, so the project's data is read inside the lambda and
// reflects that later moment. The outcome is only logged: no signal is sent and no id is stored.
void VgCloudUploader::uploadCloudRecentFiles()
{
    d->runDirect([this] {
        using namespace uploaderRecordDetail;
        QJsonObject body = recordBody("recent");
        if (d->isCloudProject()) {
            const CloudFileInfo info = d->cloudInfo();
            body.insert(QStringLiteral("fileName"), info.fileName);
            body.insert(QStringLiteral("fileId"), info.fileId);
            putNonZero(body, "targetDraftFileId", info.targetDraftFileId);
            putAddresses(body, info.vnxPath, info.vnxImage, info.gcodePath);
        }
        d->sendRecord(body, "recording the recent file:", true, [](const CloudReply& reply) {
            const CloudEnvelope envelope = CloudEnvelope::read(reply);
            if (envelope.kind == CloudEnvelope::TransportFailure)
                qDebug() << "recent-files upload network error:" << envelope.errorText;
            else if (envelope.kind == CloudEnvelope::ParseFailure)
                qDebug() << "recent-files upload answer unreadable:" << envelope.errorText;
            else if (envelope.succeeded())
                qDebug() << "recent-files upload done, file id:" << cloudRecordId(envelope.data.toObject().value(QStringLiteral("fileId")));
            else
                qDebug() << "recent-files upload failed:" << envelope.msg;
        });
    });
}

// Saves a draft outside a flow and, once the service accepts it, goes on to the recent record.
// Network and parse errors are only logged.
void VgCloudUploader::cloudSpaceUploadToCloudSpace()
{
    d->runDirect([this] {
        using namespace uploaderRecordDetail;
        const CloudFileInfo info = d->cloudInfo();
        // A project that already has a draft id keeps the name in its cloud record; with an id of
        // 0 the uploader's own fileName is used.
        const QJsonObject body = d->cloudEntryBody("draft", info.targetDraftFileId != 0 ? info.fileName : d->fileName);
        d->sendRecord(body, "saving to the cloud (cloud project):", true, [this](const CloudReply& reply) {
            const CloudEnvelope envelope = CloudEnvelope::read(reply);
            if (envelope.kind == CloudEnvelope::TransportFailure) {
                qDebug() << "cloud upload network error:" << envelope.errorText;
            } else if (envelope.kind == CloudEnvelope::ParseFailure) {
                qDebug() << "cloud upload answer unreadable:" << envelope.errorText;
            } else if (envelope.succeeded()) {
                qDebug() << "cloud upload done, file id:" << cloudRecordId(envelope.data.toObject().value(QStringLiteral("fileId")));
                emit uploadSuccess(tr("Saved to the cloud"));
                // Started only after success, while the addresses are still stored, since the
                // recent record sends them again. It passes through runDirect once more and so may
                // wait for a flow begun meanwhile.
                cloudSpaceUploadToRecent();
            } else {
                qDebug() << "cloud upload failed:" << envelope.msg;
                if (envelope.msg == fileNameExists)
                    emit uploadError(translatedNameExists());
            }
        });
    });
}

// Second half of the direct save, also callable alone. Unlike answerRecentFiles it only logs the
// returned id and leaves targetId as it was.
void VgCloudUploader::cloudSpaceUploadToRecent()
{
    d->runDirect([this] {
        const QJsonObject body = d->cloudEntryBody("recent", d->cloudInfo().fileName);
        d->sendRecord(body, "recording the recent file (cloud project):", true, [this](const CloudReply& reply) {
            const CloudEnvelope envelope = CloudEnvelope::read(reply);
            if (envelope.kind == CloudEnvelope::TransportFailure) {
                qDebug() << "recent-files upload network error:" << envelope.errorText;
            } else if (envelope.kind == CloudEnvelope::ParseFailure) {
                qDebug() << "recent-files upload answer unreadable:" << envelope.errorText;
            } else if (envelope.succeeded()) {
                qDebug() << "recent-files upload done, file id:" << cloudRecordId(envelope.data.toObject().value(QStringLiteral("fileId")));
                // Cleared on success only; after a failure the addresses stay available for
                // another attempt.
                d->projectFileUrl.clear();
                d->thumbnailUrl.clear();
                d->gcodeUrl.clear();
            } else {
                qDebug() << "recent-files upload failed:" << envelope.msg;
            }
        });
    });
}

#include "cloud/VgCloudUploader.h"

#include "app/shell/LogRedaction.h"
#include "cloud/VgCloudUploaderPrivate.h"
#include "cloud/WebCommon.h"
#include "net/HttpManager.h"

#include <QDebug>
#include <QJsonDocument>
#include <QUrl>

namespace uploaderRecordDetail {

const QString fileNameExists = QStringLiteral("The file name already exists,please change the file name");

QString translatedNameExists()
{
    return VgCloudUploader::tr("The file name already exists,please change the file name");
}

void putNonZero(QJsonObject& body, const char* key, qint64 value)
{
    if (value != 0)
        body.insert(QLatin1String(key), value);
}

void putAddresses(QJsonObject& body, const QString& vnxPath, const QString& vnxImage, const QString& gcodePath)
{
    body.insert(QStringLiteral("vnxPath"), vnxPath);
    body.insert(QStringLiteral("vnxImage"), vnxImage);
    body.insert(QStringLiteral("gcodePath"), gcodePath);
}

QJsonObject recordBody(const char* scene)
{
    return QJsonObject{{QStringLiteral("scene"), QLatin1String(scene)}, {QStringLiteral("source"), QStringLiteral("pc")}};
}

} // namespace uploaderRecordDetail

void VgCloudUploaderPrivate::sendRecord(const QJsonObject& body, const char* label, bool warnWithoutSession,
                                        CloudReplyGate::Handler handler)
{
    const QString base = webCommon ? webCommon->getNewBaseUrl() : QString();
    const QString url = QUrl::fromUserInput(base + QStringLiteral("pc-api/space-files/upload")).toString();
    HttpHeaders headers;
    headers.insert("Content-Type", "application/json");
    const QString session = sessionId();
    if (!session.isEmpty())
        headers.insert("sessionId", session.toLatin1());
    else if (warnWithoutSession)
        qWarning() << "VgCloudUploader: no session; the registration goes without one";
    const QByteArray text = QJsonDocument(body).toJson(QJsonDocument::Compact);
    qDebug().noquote() << label << vg::util::loggedUrl(url);
    qDebug().noquote() << "请求参数:" << vg::util::loggedBody(text);
    track(transport->post(url, text, headers), std::move(handler));
}

void VgCloudUploaderPrivate::answerCloudSpace(const CloudReply& reply, bool cloudVariant, const UploadCallback& done)
{
    const CloudEnvelope envelope = CloudEnvelope::read(reply);
    if (envelope.kind == CloudEnvelope::TransportFailure) {
        qInfo() << "云空间上传网络错误:" << envelope.errorText;
        emit q->uploadError(VgCloudUploader::tr("Network request failed"));
        done(false, cloudVariant ? QStringLiteral("云空间上传网络错误:") + envelope.errorText
                                 : QStringLiteral("Cloud file upload failed."));
        return;
    }
    qDebug().noquote() << "云空间上传响应:" << vg::util::loggedBody(reply.body);
    if (envelope.kind == CloudEnvelope::ParseFailure) {
        qInfo() << "云空间上传响应解析失败:" << envelope.errorText;
        if (cloudVariant) {
            done(false, QStringLiteral("云空间上传响应解析失败:") + envelope.errorText);
        } else {
            emit q->uploadError(VgCloudUploader::tr("Cloud file upload failed."));
            done(false, QStringLiteral("Cloud file upload failed."));
        }
        return;
    }
    if (!envelope.succeeded()) {
        qDebug() << "云空间上传失败:" << envelope.msg;
        if (envelope.msg == uploaderRecordDetail::fileNameExists)
            emit q->uploadError(uploaderRecordDetail::translatedNameExists());
        done(false, QStringLiteral("云空间上传失败:") + envelope.msg);
        return;
    }
    fileId = cloudRecordId(envelope.data.toObject().value(QStringLiteral("fileId")));
    qDebug() << "云空间上传成功, 文件ID:" << fileId;
    emit q->fileIdChanged();
    emit q->uploadSuccess(VgCloudUploader::tr("Saved to the cloud"));
    done(true, QStringLiteral("Saved to the cloud"));
}

void VgCloudUploaderPrivate::answerRecentFiles(const CloudReply& reply, bool clearGCode, bool suppressPopup,
                                               const UploadCallback& done)
{
    const CloudEnvelope envelope = CloudEnvelope::read(reply);
    if (envelope.kind == CloudEnvelope::TransportFailure) {
        qInfo() << "最近打开上传网络错误:" << envelope.errorText;
        if (!suppressPopup)
            emit q->uploadError(VgCloudUploader::tr("Network request failed"));
        done(false, QStringLiteral("最近打开上传网络错误:") + envelope.errorText);
        return;
    }
    qDebug().noquote() << "最近打开上传响应:" << vg::util::loggedBody(reply.body);
    if (envelope.kind == CloudEnvelope::ParseFailure) {
        qInfo() << "最近打开上传响应解析失败:" << envelope.errorText;
        done(false, QStringLiteral("最近打开上传响应解析失败:") + envelope.errorText);
        return;
    }
    if (!envelope.succeeded()) {
        qInfo() << "最近打开上传失败:" << envelope.msg;
        done(false, QStringLiteral("最近打开上传失败:") + envelope.msg);
        return;
    }
    targetId = cloudRecordId(envelope.data.toObject().value(QStringLiteral("fileId")));
    qDebug() << "最近打开上传成功, 文件ID:" << targetId;
    projectFileUrl.clear();
    thumbnailUrl.clear();
    if (clearGCode)
        gcodeUrl.clear();
    done(true, QStringLiteral("最近打开上传成功, 文件ID:") + QString::number(targetId));
}

void VgCloudUploaderPrivate::executeCloudSpaceStep(const QVariantMap&, const UploadCallback& done)
{
    using namespace uploaderRecordDetail;
    if (projectFileUrl.isEmpty() || thumbnailUrl.isEmpty() || gcodeUrl.isEmpty()) {
        qDebug() << "上传到云空间失败: 缺少必要的文件URL";
        done(false, QStringLiteral("上传到云空间失败: 缺少必要的文件URL"));
        return;
    }
    if (sessionId().isEmpty()) {
        qWarning() << "SessionId为空，可能影响云空间上传";
        done(false, QStringLiteral("SessionId为空，影响云空间上传"));
        return;
    }
    QJsonObject body = recordBody("draft");
    body.insert(QStringLiteral("fileName"), fileName);
    putAddresses(body, projectFileUrl, thumbnailUrl, gcodeUrl);
    if (isCloudProject()) {
        const CloudFileInfo info = cloudInfo();
        body.insert(QStringLiteral("fileId"), info.fileId);
        putNonZero(body, "targetDraftFileId", info.targetDraftFileId != 0 ? info.targetDraftFileId : targetId);
    } else {
        body.insert(QStringLiteral("fileId"), fileId);
        putNonZero(body, "targetDraftFileId", targetId);
    }
    sendRecord(body, "开始上传到云空间:", false,
               [this, done](const CloudReply& reply) { answerCloudSpace(reply, false, done); });
}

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

void VgCloudUploaderPrivate::executeCloudSpaceStepForCloudProject(const QVariantMap&, const UploadCallback& done)
{
    if (sessionId().isEmpty()) {
        qWarning() << "SessionId为空，可能影响云空间上传";
        done(false, QStringLiteral("SessionId为空，可能影响云空间上传"));
        return;
    }
    sendRecord(cloudEntryBody("draft", fileName), "开始上传到云空间（云存储项目）:", false,
               [this, done](const CloudReply& reply) { answerCloudSpace(reply, true, done); });
}

void VgCloudUploaderPrivate::executeRecentFilesStep(const QVariantMap&, const UploadCallback& done)
{
    using namespace uploaderRecordDetail;
    if (sessionId().isEmpty()) {
        qWarning() << "SessionId为空，可能影响最近打开上传";
        done(false, QStringLiteral("SessionId为空，可能影响最近打开上传:"));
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
        body.insert(QStringLiteral("fileId"), targetId != 0 ? targetId : fileId);
    }
    sendRecord(body, "开始上传到最近打开:", false,
               [this, done](const CloudReply& reply) { answerRecentFiles(reply, true, false, done); });
}

void VgCloudUploaderPrivate::executeRecentFilesStepForCloudProject(const QVariantMap&, const UploadCallback& done)
{
    if (sessionId().isEmpty()) {
        qWarning() << "SessionId为空，可能影响最近打开上传";
        done(false, QStringLiteral("SessionId为空，可能影响最近打开上传:"));
        return;
    }
    sendRecord(cloudEntryBody("recent", fileName), "开始上传到最近打开（云存储项目）:", false,
               [this, done](const CloudReply& reply) { answerRecentFiles(reply, true, false, done); });
}

void VgCloudUploaderPrivate::executeRecentFilesStepForLocalFile(const QVariantMap& stepParams, const UploadCallback& done)
{
    using namespace uploaderRecordDetail;
    const QString name = stepParams.value(QStringLiteral("fileName")).toString();
    const bool suppressPopup = stepParams.value(QStringLiteral("suppressNetworkErrorPopup")).toBool();
    if (sessionId().isEmpty()) {
        qWarning() << "SessionId为空，可能影响最近打开上传";
        done(false, QStringLiteral("SessionId为空，可能影响最近打开上传"));
        return;
    }
    QJsonObject body = recordBody("recent");
    body.insert(QStringLiteral("fileName"), name);
    body.insert(QStringLiteral("vnxPath"), projectFileUrl);
    body.insert(QStringLiteral("vnxImage"), thumbnailUrl);
    putNonZero(body, "fileId", targetId);
    sendRecord(body, "开始上传到最近打开:", false, [this, done, suppressPopup](const CloudReply& reply) {
        answerRecentFiles(reply, false, suppressPopup, done);
    });
}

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
        d->sendRecord(body, "开始上传到最近打开:", true, [](const CloudReply& reply) {
            const CloudEnvelope envelope = CloudEnvelope::read(reply);
            if (envelope.kind == CloudEnvelope::TransportFailure)
                qDebug() << "最近打开上传网络错误:" << envelope.errorText;
            else if (envelope.kind == CloudEnvelope::ParseFailure)
                qDebug() << "最近打开上传响应解析失败:" << envelope.errorText;
            else if (envelope.succeeded())
                qDebug() << "最近打开上传成功, 文件ID:" << cloudRecordId(envelope.data.toObject().value(QStringLiteral("fileId")));
            else
                qDebug() << "最近打开上传失败:" << envelope.msg;
        });
    });
}

void VgCloudUploader::cloudSpaceUploadToCloudSpace()
{
    d->runDirect([this] {
        using namespace uploaderRecordDetail;
        const CloudFileInfo info = d->cloudInfo();
        const QJsonObject body = d->cloudEntryBody("draft", info.targetDraftFileId != 0 ? info.fileName : d->fileName);
        d->sendRecord(body, "开始上传到云空间（云存储项目）:", true, [this](const CloudReply& reply) {
            const CloudEnvelope envelope = CloudEnvelope::read(reply);
            if (envelope.kind == CloudEnvelope::TransportFailure) {
                qDebug() << "云空间上传网络错误:" << envelope.errorText;
            } else if (envelope.kind == CloudEnvelope::ParseFailure) {
                qDebug() << "云空间上传响应解析失败:" << envelope.errorText;
            } else if (envelope.succeeded()) {
                qDebug() << "云空间上传成功, 文件ID:" << cloudRecordId(envelope.data.toObject().value(QStringLiteral("fileId")));
                emit uploadSuccess(tr("Saved to the cloud"));
                cloudSpaceUploadToRecent();
            } else {
                qDebug() << "云空间上传失败:" << envelope.msg;
                if (envelope.msg == fileNameExists)
                    emit uploadError(translatedNameExists());
            }
        });
    });
}

void VgCloudUploader::cloudSpaceUploadToRecent()
{
    d->runDirect([this] {
        const QJsonObject body = d->cloudEntryBody("recent", d->cloudInfo().fileName);
        d->sendRecord(body, "开始上传到最近打开（云存储项目）:", true, [this](const CloudReply& reply) {
            const CloudEnvelope envelope = CloudEnvelope::read(reply);
            if (envelope.kind == CloudEnvelope::TransportFailure) {
                qDebug() << "最近打开上传网络错误:" << envelope.errorText;
            } else if (envelope.kind == CloudEnvelope::ParseFailure) {
                qDebug() << "最近打开上传响应解析失败:" << envelope.errorText;
            } else if (envelope.succeeded()) {
                qDebug() << "最近打开上传成功, 文件ID:" << cloudRecordId(envelope.data.toObject().value(QStringLiteral("fileId")));
                d->projectFileUrl.clear();
                d->thumbnailUrl.clear();
                d->gcodeUrl.clear();
            } else {
                qDebug() << "最近打开上传失败:" << envelope.msg;
            }
        });
    });
}

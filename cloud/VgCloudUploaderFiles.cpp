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

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QUrl>

void VgCloudUploaderPrivate::track(const Wrapper& wrapper, CloudReplyGate::Handler handler)
{
    wrapper->setIdleTimeout(idleTimeoutMs);
    pending.append(wrapper);
    HttpManagerReplyWrapper* raw = wrapper.get();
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

void VgCloudUploaderPrivate::sendFile(QHttpMultiPart* multipart, CloudReplyGate::Handler handler)
{
    const QString base = webCommon ? webCommon->getNewBaseUrl() : QString();
    const QString url = QUrl::fromUserInput(base + QStringLiteral("file-api/operation/upload")).toString();
    qDebug().noquote() << "VgCloudUploader: upload to" << vg::util::loggedUrl(url);
    track(transport->post(url, multipart), std::move(handler));
}

bool VgCloudUploaderPrivate::createStepFile(const QString& nameTemplate, std::string_view bytes)
{
    // A temporary file goes with the step whatever its end, and with the uploader at the latest.
    stepFile = std::make_unique<QTemporaryFile>(tempFolder + QLatin1Char('/') + nameTemplate);
    if (tempFolder.isEmpty() || !stepFile->open()
        || stepFile->write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())
        || !stepFile->flush()) {
        stepFile.reset();
        return false;
    }
    stepFile->close();
    return true;
}

void VgCloudUploaderPrivate::endStep(const UploadCallback& done, bool success, const QString& message)
{
    stepFile.reset();
    done(success, message);
}

void VgCloudUploaderPrivate::releaseGenerator()
{
    if (generator)
        generator->deleteLater();
    generator = nullptr;
}

void VgCloudUploaderPrivate::executeProjectFileStep(const QVariantMap& stepParams, const UploadCallback& done)
{
    const QString path = stepParams.value(QStringLiteral("filePath")).toString();
    const QString name = stepParams.value(QStringLiteral("fileName")).toString();
    fileName = name;
    if (!QFileInfo::exists(path)) {
        qDebug() << "文件不存在:" << path;
        done(false, QStringLiteral("文件不存在:") + path);
        return;
    }
    if (!QFile(path).open(QIODevice::ReadOnly)) {
        qDebug() << "无法打开文件:" << path;
        done(false, QStringLiteral("无法打开文件"));
        return;
    }
    projectFileSize = VgCloudUploader::fileSizeOf(path);
    if (projectFileSize == 0) {
        done(false, VgCloudUploader::tr("The project file does not exist or its size is 0."));
        return;
    }
    QString limit;
    if (!q->checkUploadSize(&limit)) {
        emit q->uploadError(limit);
        done(false, limit);
        return;
    }
    const QString session = sessionId();
    if (session.isEmpty()) {
        qDebug() << "用户未登录";
        done(false, QStringLiteral("用户未登录"));
        return;
    }
    auto multipart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    auto* body = new QFile(path, multipart.get());
    if (!body->open(QIODevice::ReadOnly)) {
        qDebug() << "无法打开上传文件:" << path;
        done(false, QStringLiteral("无法打开上传文件"));
        return;
    }
    addFormField(multipart.get(), "module", "space-file-draft");
    addFormField(multipart.get(), "userId", session.toLatin1());
    addFormFile(multipart.get(), "file", name, "application/octet-stream", body);
    sendFile(multipart.release(), [this, done](const CloudReply& reply) {
        const CloudEnvelope envelope = CloudEnvelope::read(reply);
        if (envelope.kind == CloudEnvelope::TransportFailure) {
            qDebug() << "网络错误:" << envelope.errorText;
            emit q->uploadError(VgCloudUploader::tr("Network request failed"));
            done(false, QStringLiteral("网络错误:") + envelope.errorText);
        } else if (envelope.kind == CloudEnvelope::ParseFailure) {
            qDebug() << "响应数据解析失败";
            done(false, QStringLiteral("响应数据解析失败"));
        } else if (!envelope.succeeded()) {
            qDebug() << "文件上传失败:" << envelope.msg;
            done(false, QStringLiteral("文件上传失败:") + envelope.msg);
        } else {
            const QString url = envelope.data.toObject().value(QStringLiteral("fileUrl")).toString();
            if (url.isEmpty()) {
                qDebug() << "文件上传成功但未返回文件URL";
                done(false, QStringLiteral("文件上传成功但未返回文件URL"));
                return;
            }
            qDebug() << "文件上传成功，URL:" << url;
            projectFileUrl = url;
            done(true, QStringLiteral("文件上传成功"));
        }
    });
}

void VgCloudUploaderPrivate::executeThumbnailStep(const QVariantMap& stepParams, const UploadCallback& done)
{
    const bool suppressPopup = stepParams.value(QStringLiteral("suppressNetworkErrorPopup")).toBool();
    WkProject* current = project();
    if (!current) {
        qDebug() << "当前没有项目，无法生成缩略图";
        done(false, QStringLiteral("当前没有项目，无法生成缩略图"));
        return;
    }
    QRectF bounds;
    const QList<VgShape*> shapes = current->getShapes();
    for (VgShape* shape : shapes)
        if (shape)
            bounds = bounds.united(shape->boundingRect());
    QByteArray small;
    QByteArray big;
    VgThumbnailGenerator thumbnails;
    if (!thumbnails.generate(current, bounds, QSize(200, 200), QSize(400, 400), small, big) || big.isEmpty()) {
        qDebug() << "生成大缩略图失败";
        done(false, QStringLiteral("生成大缩略图失败"));
        return;
    }
    const QString stamp = QString::number(QDateTime::currentMSecsSinceEpoch());
    if (!createStepFile(QStringLiteral("thumbnail_%1_XXXXXX.png").arg(stamp),
                        std::string_view(big.constData(), static_cast<size_t>(big.size())))) {
        qDebug() << "无法创建缩略图临时文件:" << tempFolder;
        done(false, QStringLiteral("无法创建缩略图临时文件"));
        return;
    }
    auto multipart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    auto* body = new QFile(stepFile->fileName(), multipart.get());
    if (!body->open(QIODevice::ReadOnly)) {
        qDebug() << "无法打开缩略图文件:" << stepFile->fileName();
        endStep(done, false, QStringLiteral("无法打开缩略图文件:"));
        return;
    }
    addFormField(multipart.get(), "module", "space-file-draft");
    addFormFile(multipart.get(), "file", QStringLiteral("thumbnail_%1_thumbnail.png").arg(stamp), "image/png", body);
    sendFile(multipart.release(), [this, done, suppressPopup](const CloudReply& reply) {
        const CloudEnvelope envelope = CloudEnvelope::read(reply);
        if (envelope.kind == CloudEnvelope::TransportFailure) {
            qDebug() << "缩略图上传网络错误:" << envelope.errorText;
            if (!suppressPopup)
                emit q->uploadError(VgCloudUploader::tr("Network request failed"));
            endStep(done, false, QStringLiteral("缩略图上传网络错误:") + envelope.errorText);
        } else if (envelope.succeeded()) {
            thumbnailUrl = envelope.data.toObject().value(QStringLiteral("fileUrl")).toString();
            qDebug() << "缩略图上传成功, URL:" << thumbnailUrl;
            endStep(done, true, QStringLiteral("缩略图上传成功, URL:") + thumbnailUrl);
        } else {
            const QString message = envelope.object.value(QStringLiteral("message")).toString();
            qDebug() << "缩略图上传失败:" << message;
            endStep(done, false, QStringLiteral("缩略图上传失败:") + message);
        }
    });
}

void VgCloudUploaderPrivate::executeGCodeStep(const QVariantMap&, const UploadCallback& done)
{
    if (!source || !source->canGenerateGCode()) {
        qDebug() << "G代码上传失败: 缺少必要的项目或画布对象";
        done(false, QStringLiteral("G代码上传失败: 缺少必要的项目或画布对象"));
        return;
    }
    // The program comes on a pool thread and only crosses to this thread through the gate.
    const CloudReplyGate::Poster post = gate.poster();
    generator = source->startGCode(q, [this, post, done](const GcodeProgram& program) {
        post([this, program, done] { uploadGCode(program, done); });
    });
    if (!generator) {
        qDebug() << "G代码生成启动失败";
        done(false, QStringLiteral("G代码生成启动失败"));
    }
}

void VgCloudUploaderPrivate::uploadGCode(const GcodeProgram& program, const UploadCallback& done)
{
    auto fail = [this, done](const QString& message) {
        releaseGenerator();
        endStep(done, false, message);
    };
    if (program.isEmpty()) {
        qDebug() << "G代码生成失败: 生成的G代码为空";
        fail(QStringLiteral("G代码生成失败: 生成的G代码为空"));
        return;
    }
    const QString stamp = QString::number(QDateTime::currentMSecsSinceEpoch());
    // The file holds the program's UTF-8 lines as they are, read in place.
    if (!createStepFile(QStringLiteral("gcode_%1_XXXXXX.gcode").arg(stamp), program.lines().joined())) {
        qDebug() << "G代码上传失败: 无法创建临时G代码文件";
        fail(QStringLiteral("G代码上传失败: 无法创建临时G代码文件"));
        return;
    }
    gcodeFileSize = VgCloudUploader::fileSizeOf(stepFile->fileName());
    if (gcodeFileSize == 0) {
        fail(QStringLiteral("The G-code file does not exist or its size is 0."));
        return;
    }
    QString limit;
    if (!q->checkUploadSize(&limit)) {
        emit q->uploadError(limit);
        fail(limit);
        return;
    }
    const QString session = sessionId();
    if (session.isEmpty()) {
        qDebug() << "用户未登录";
        fail(QStringLiteral("G代码上传失败: 用户未登录"));
        return;
    }
    auto multipart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    auto* body = new QFile(stepFile->fileName(), multipart.get());
    if (!body->open(QIODevice::ReadOnly)) {
        qDebug() << "G代码上传失败: 无法打开G代码文件";
        fail(QStringLiteral("G代码上传失败: 无法打开G代码文件"));
        return;
    }
    addFormField(multipart.get(), "module", "space-file-draft");
    addFormField(multipart.get(), "userId", session.toLatin1());
    addFormFile(multipart.get(), "file", QStringLiteral("gcode_%1.gcode").arg(stamp), "application/octet-stream", body);
    sendFile(multipart.release(), [this, fail, done](const CloudReply& reply) {
        qDebug() << "G代码上传finished信号触发!";
        const CloudEnvelope envelope = CloudEnvelope::read(reply);
        if (envelope.kind == CloudEnvelope::TransportFailure) {
            qDebug() << "G代码上传网络错误:" << envelope.errorText;
            emit q->uploadError(VgCloudUploader::tr("Network request failed"));
            fail(QStringLiteral("G代码上传网络错误:") + envelope.errorText);
        } else if (envelope.succeeded()) {
            gcodeUrl = envelope.data.toObject().value(QStringLiteral("fileUrl")).toString();
            qDebug() << "G代码上传成功, URL:" << gcodeUrl;
            qDebug() << "所有文件上传完成:";
            qDebug() << "  项目文件URL:" << projectFileUrl;
            qDebug() << "  缩略图URL:" << thumbnailUrl;
            qDebug() << "  G代码URL:" << gcodeUrl;
            releaseGenerator();
            endStep(done, true, QStringLiteral("G代码上传成功"));
        } else {
            const QString message = envelope.object.value(QStringLiteral("message")).toString();
            qDebug() << "G代码上传失败:" << message;
            fail(QStringLiteral("G代码上传失败:") + message);
        }
    });
    qDebug() << "G代码上传请求已发送，等待响应...";
}

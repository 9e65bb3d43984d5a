#include "cloud/WebCommon.h"

#include "app/shell/LogRedaction.h"
#include "cloud/FormData.h"
#include "cloud/WebCommonPrivate.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonDocument>

void WebCommon::uploadSVGToImageLibrary(const QString& filePath)
{
    qDebug() << "WebCommon::uploadSVGToImageLibrary: filePath =" << filePath;
    if (d->sessionId().isEmpty()) {
        qWarning() << "用户未登录，无法上传到图像库";
        emit uploadSVGToImageLibraryFailed(tr("User is not logged in, please log in first and try again"));
        return;
    }
    if (filePath.isEmpty() || !QFileInfo::exists(filePath)) {
        qWarning() << "SVG文件不存在:" << filePath;
        emit uploadSVGToImageLibraryFailed(tr("File does not exist") + filePath);
        return;
    }
    const QString tempPath = createUniqueFileForUpload(filePath);
    if (tempPath.isEmpty()) {
        qWarning() << "创建唯一文件失败:" << filePath;
        emit uploadSVGToImageLibraryFailed(tr("File processing failed"));
        return;
    }
    qDebug() << "开始第一步：上传SVG文件获取URL，使用唯一路径:" << tempPath;
    d->uploadSvgFile(tempPath);
}

void WebCommonPrivate::failSvgUpload(const QString& tempPath, const QString& error)
{
    // The copy goes with every end of the chain, also one before a request was sent.
    q->cleanupUploadTempFile(tempPath);
    emit q->uploadSVGToImageLibraryFailed(error);
}

void WebCommonPrivate::uploadSvgFile(const QString& tempPath)
{
    const QString path = QFileInfo(tempPath).absoluteFilePath();
    if (!QFileInfo::exists(path)) {
        qWarning() << "SVG file does not exist:" << path;
        emit q->uploadSVGToImageLibraryFailed(WebCommon::tr("File does not exist") + path);
        return;
    }
    const QString session = sessionId();
    if (session.isEmpty()) {
        qWarning() << "SessionId为空，上传失败";
        failSvgUpload(path, WebCommon::tr("User is not logged in"));
        return;
    }
    auto multipart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    auto* file = new QFile(path, multipart.get());
    if (!file->open(QIODevice::ReadOnly)) {
        qWarning() << "Cannot open SVG file:" << path;
        failSvgUpload(path, WebCommon::tr("Unable to open Open file") + path);
        return;
    }
    addFormField(multipart.get(), "module", "images");
    addFormField(multipart.get(), "userId", session.toLatin1());
    addFormFile(multipart.get(), "file", QFileInfo(path).fileName(), "image/svg+xml", file);
    const QString url = q->buildApiUrlByService(QStringLiteral("file-api"), QStringLiteral("/operation/upload"));
    qDebug().noquote() << "SVG Upload URL:" << vg::util::loggedUrl(url);
    const QString imageName = QFileInfo(path).baseName();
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
            failSvgUpload(path, QStringLiteral("响应解析失败"));
            return;
        }
        if (!envelope.succeeded()) {
            qWarning() << "SVG Upload failed with code:" << envelope.code << "msg:" << envelope.msg;
            failSvgUpload(path, QStringLiteral("文件上传失败: %1").arg(envelope.msg));
            return;
        }
        const QString fileUrl = envelope.data.toObject().value(QStringLiteral("fileUrl")).toString();
        // An image registered without an address could never be shown or fetched.
        if (fileUrl.isEmpty()) {
            qWarning() << "SVG Upload answered without a fileUrl";
            failSvgUpload(path, QStringLiteral("文件上传成功但未返回文件URL"));
            return;
        }
        qDebug() << "SVG Upload successful, fileUrl:" << fileUrl;
        registerImageToLibrary(imageName, fileUrl, path);
    });
}

void WebCommonPrivate::registerImageToLibrary(const QString& imageName, const QString& imageUrl,
                                              const QString& tempPath)
{
    qDebug() << "WebCommon::registerImageToLibrary: imageName =" << imageName << "imageUrl =" << imageUrl;
    const QString url = q->buildApiUrlByService(QStringLiteral("pc-api"), QStringLiteral("/imageUsers/uploadIamge"));
    qDebug().noquote() << "Register Image URL:" << vg::util::loggedUrl(url);
    const QString session = sessionId();
    if (session.isEmpty()) {
        qWarning() << "SessionId为空，注册图像失败";
        failSvgUpload(tempPath, WebCommon::tr("User is not logged in"));
        return;
    }
    HttpHeaders headers = jsonHeaders();
    headers.insert("sessionId", session.toLatin1());
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("imageName"), imageName},
                                                      {QStringLiteral("imageUrl"), imageUrl},
                                                      {QStringLiteral("imageUrlResize"), QStringLiteral("test")}})
                                .toJson(QJsonDocument::Compact);
    qDebug().noquote() << "注册图像请求JSON:" << body;
    track(transport->post(url, body, headers), [this, imageName, tempPath](const CloudReply& reply) {
        q->cleanupUploadTempFile(tempPath);
        const CloudEnvelope envelope = CloudEnvelope::read(reply);
        if (envelope.kind == CloudEnvelope::TransportFailure) {
            qWarning() << "注册图像网络请求失败:" << envelope.errorText;
            emit q->uploadSVGToImageLibraryFailed(WebCommon::tr("Network error. Please try again later"));
            return;
        }
        qDebug().noquote() << "注册图像响应:" << vg::util::loggedBody(reply.body);
        if (envelope.kind == CloudEnvelope::ParseFailure) {
            qWarning() << "注册图像响应JSON解析失败:" << envelope.errorText;
            emit q->uploadSVGToImageLibraryFailed(QStringLiteral("图像注册响应解析失败"));
        } else if (envelope.succeeded()) {
            qDebug() << "图像注册到图像库成功: imageName =" << imageName;
            emit q->uploadSVGToImageLibrarySuccess(imageName);
        } else {
            qWarning() << "图像注册失败: code =" << envelope.code << "msg =" << envelope.msg;
            emit q->uploadSVGToImageLibraryFailed(
                QStringLiteral("图像注册失败: %1").arg(envelope.msg.isEmpty() ? QStringLiteral("未知错误") : envelope.msg));
        }
    });
}

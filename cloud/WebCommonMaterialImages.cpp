#include "cloud/WebCommon.h"

#include "app/shell/LogRedaction.h"
#include "app/shell/PrivateFiles.h"
#include "cloud/FormData.h"
#include "cloud/WebCommonPrivate.h"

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

bool ensurePictureFolder(const QString& folder)
{
    return QDir(folder).exists() || vg::util::makePrivateFolder(folder);
}

QString newPicturePath(const QString& folder, const QString& extension)
{
    return folder + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1Char('.') + extension;
}

} // namespace

void WebCommon::uploadMaterialImage(const QString& filePath)
{
    d->uploadImage(filePath, nullptr);
}

void WebCommonPrivate::uploadImage(const QString& filePath, StepDone done)
{
    qDebug() << "WebCommon::uploadMaterialImage: " << filePath;
    QString path = QUrl(filePath).toLocalFile();
    if (path.isEmpty())
        path = filePath;
    auto fail = [this, done](const QString& error) {
        emit q->materialImageUploadFailed(error);
        if (done)
            done(false, error);
    };
    if (!QFile::exists(path)) {
        qWarning() << "Material image file does not exist:" << path;
        fail(QStringLiteral("文件不存在: %1").arg(path));
        return;
    }
    const QString session = sessionId();
    if (session.isEmpty()) {
        qWarning() << "SessionId为空，上传失败";
        fail(WebCommon::tr("User is not logged in"));
        return;
    }
    auto multipart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    auto* file = new QFile(path, multipart.get());
    if (!file->open(QIODevice::ReadOnly)) {
        qWarning() << "Cannot open file:" << path;
        fail(QStringLiteral("无法打开文件: %1").arg(path));
        return;
    }
    addFormField(multipart.get(), "module", "material");
    addFormField(multipart.get(), "userId", session.toLatin1());
    addFormFile(multipart.get(), "file", path, "application/octet-stream", file);
    const QString url =
        QUrl::fromUserInput(q->buildApiUrlByService(QStringLiteral("file-api"), QStringLiteral("/operation/upload")))
            .toString();
    qDebug().noquote() << "Upload URL:" << vg::util::loggedUrl(url);
    track(transport->post(url, multipart.release(), agentHeaders()), [this, fail, done](const CloudReply& reply) {
        const CloudEnvelope envelope = CloudEnvelope::read(reply);
        if (envelope.kind == CloudEnvelope::TransportFailure) {
            qWarning() << "Upload request failed:" << envelope.errorText;
            fail(QStringLiteral("网络请求失败: %1").arg(envelope.errorText));
            return;
        }
        qDebug().noquote() << "Upload response:" << vg::util::loggedBody(reply.body);
        if (envelope.kind == CloudEnvelope::ParseFailure) {
            qWarning() << "Failed to parse upload response JSON:" << envelope.errorText;
            fail(QStringLiteral("响应数据解析失败"));
        } else if (envelope.succeeded()) {
            const QString fileUrl = envelope.data.toObject().value(QStringLiteral("fileUrl")).toString();
            qDebug() << "Upload successful, fileUrl:" << fileUrl;
            emit q->materialImageUploadFinished(true, fileUrl);
            if (done)
                done(true, fileUrl);
        } else {
            qWarning() << "Upload failed with code:" << envelope.code << "msg:" << envelope.msg;
            fail(WebCommon::tr("材料图片上传云端失败") + WebCommon::tr("%1").arg(envelope.msg));
        }
    });
}

QString WebCommon::copyMaterialImage(const QString& sourcePath)
{
    static const QStringList accepted{QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                      QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("svg")};
    const QString source = QUrl(sourcePath).toLocalFile();
    const QString suffix = QFileInfo(source).suffix().toLower();
    if (!accepted.contains(suffix)) {
        qDebug() << "不支持的图片格式:" << suffix;
        return {};
    }
    const QString folder = d->materialImageFolder();
    if (!QDir(folder).exists()) {
        if (!vg::util::makePrivateFolder(folder)) {
            qDebug() << "无法创建目录:" << folder;
            return {};
        }
        qDebug() << "创建目录成功:" << folder;
    }
    const QString destination = newPicturePath(folder, suffix);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly) || in.size() > maxPictureBytes) {
        qDebug() << "无法打开源文件:" << source;
        return {};
    }
    QFile out(destination);
    if (!out.open(QIODevice::WriteOnly)) {
        qDebug() << "无法创建目标文件:" << destination;
        return {};
    }
    const QByteArray bytes = in.readAll();
    const qint64 written = out.write(bytes);
    out.close();
    if (written != bytes.size()) {
        qDebug() << "文件复制失败，写入字节数不匹配";
        out.remove();
        return {};
    }
    qDebug() << "图片复制成功:" << destination;
    if (d->loggedIn())
        uploadMaterialImage(destination);
    return QUrl::fromLocalFile(destination).toString();
}

bool WebCommon::deleteLocalMaterialImage(const QString& imagePath)
{
    if (imagePath.isEmpty())
        return true;
    const QString path = QUrl(imagePath).toLocalFile();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        qDebug() << "本地图片文件不存在:" << path;
        return true;
    }
    // Only the pictures this client stored: a path from the interface never reaches other files.
    const QString folder = QFileInfo(d->materialImageFolder()).canonicalFilePath();
    if (folder.isEmpty() || QFileInfo(info.canonicalFilePath()).absolutePath() != folder || !info.isFile()) {
        qWarning() << "不在材料图片目录中，不删除:" << path;
        return false;
    }
    if (QFile::remove(path)) {
        qDebug() << "本地图片删除成功:" << path;
        return true;
    }
    qDebug() << "本地图片删除失败:" << path;
    return false;
}

QString WebCommon::saveImageDataToLocalFile(const QString& imageDataUrl)
{
    static const QHash<QString, QString> extensions{
        {QStringLiteral("image/svg+xml"), QStringLiteral("svg")}, {QStringLiteral("image/jpeg"), QStringLiteral("jpg")},
        {QStringLiteral("image/png"), QStringLiteral("png")},     {QStringLiteral("image/gif"), QStringLiteral("gif")},
        {QStringLiteral("image/bmp"), QStringLiteral("bmp")},
    };
    if (!imageDataUrl.startsWith(QLatin1String("data:image/"))) {
        qWarning() << "saveImageDataToLocalFile: 不是图片data URL";
        return {};
    }
    const int marker = imageDataUrl.indexOf(QLatin1String("base64,"));
    if (marker < 0) {
        qWarning() << "saveImageDataToLocalFile: data URL没有base64前缀";
        return {};
    }
    // The character before "base64," is the ";" of a well-formed data URL.
    const QString mediaType = imageDataUrl.mid(5, qMax(0, marker - 6));
    if (!extensions.contains(mediaType)) {
        qWarning() << "saveImageDataToLocalFile: 不支持的图片格式:" << mediaType;
        return {};
    }
    const QByteArray bytes = QByteArray::fromBase64(imageDataUrl.mid(marker + 7).toLatin1());
    const QString folder = d->materialImageFolder();
    if (!ensurePictureFolder(folder)) {
        qWarning() << "saveImageDataToLocalFile: 无法创建目录" << folder;
        return {};
    }
    const QString path = newPicturePath(folder, extensions.value(mediaType));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "saveImageDataToLocalFile: 无法写入文件" << path;
        return {};
    }
    const qint64 written = file.write(bytes);
    file.close();
    if (written != bytes.size()) {
        qWarning() << "saveImageDataToLocalFile: 写入字节数不匹配" << path;
        file.remove();
        return {};
    }
    qDebug() << "图片数据保存成功:" << path << "格式:" << mediaType;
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
    QStringList quoted;
    for (const QString& address : imageUrls)
        quoted.append(QLatin1Char('"') + address + QLatin1Char('"'));
    const QByteArray field = quoted.join(QLatin1Char(',')).toUtf8();
    qDebug() << "Delete request fileUrls:" << field;
    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    addFormField(multipart, "fileUrls", field);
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

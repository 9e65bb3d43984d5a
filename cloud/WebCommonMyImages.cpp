#include "cloud/WebCommon.h"

#include "app/shell/LogRedaction.h"
#include "app/shell/PrivateFiles.h"
#include "cloud/CloudPaths.h"
#include "cloud/ImageDataManager.h"
#include "cloud/WebCommonPrivate.h"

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

QString myImagesListPath(const QString& personalFolder)
{
    return personalFolder + QStringLiteral("/my_images.json");
}

// Replaces path with bytes, whole or not at all, readable by the user alone.
bool writeWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && vg::util::makeFilePrivate(file) && file.write(bytes) == bytes.size() &&
           file.commit();
}

// One list run: every image of the list fetched or found cached, counted once each.
struct MyImagesRun
{
    int total = 0;
    int completed = 0;
    bool anyFailed = false;
    QJsonArray images;
    QString userFolder;
};

} // namespace myImagesDetail

void WebCommon::requestMyImages()
{
    qInfo() << "WebCommon::requestMyImages: 获取用户自定义图像";
    const QString session = d->sessionId();
    if (session.isEmpty()) {
        qWarning() << "用户未登录，无法获取自定义图像";
        emit myImagesFailed(tr("User is not logged in, please log in first and try again"));
        return;
    }
    const QString url = QUrl::fromUserInput(buildApiUrlByService(QStringLiteral("pc-api"), QStringLiteral("/imageUsers/pageList")))
                            .toString();
    qInfo().noquote() << "My Images URL:" << vg::util::loggedUrl(url);
    HttpHeaders headers = d->jsonHeaders();
    headers.insert("sessionId", session.toLatin1());
    d->track(d->transport->get(url, headers), [this](const CloudReply& reply) {
        const CloudEnvelope envelope = CloudEnvelope::read(reply);
        if (envelope.kind == CloudEnvelope::TransportFailure) {
            qWarning() << "获取用户自定义图像网络请求失败:" << envelope.errorText;
            d->tryLoadMyImagesFromLocal(tr("Network error. Please try again later"));
            return;
        }
        qInfo().noquote() << "My Images response:" << vg::util::loggedBody(reply.body);
        if (envelope.kind == CloudEnvelope::ParseFailure) {
            qWarning() << "用户自定义图像响应JSON解析失败:" << envelope.errorText;
            d->tryLoadMyImagesFromLocal(tr("Response data parsing failed"));
            return;
        }
        if (!envelope.succeeded()) {
            qWarning() << "获取用户自定义图像失败: code =" << envelope.code << "msg =" << envelope.msg;
            d->tryLoadMyImagesFromLocal(tr("Failed to obtain") + envelope.msg);
            return;
        }
        const QJsonArray images = envelope.data.toArray();
        qInfo() << "获取用户自定义图像成功，共" << images.size() << "张图片";
        const QString folder = d->personalFolder();
        if (folder.isEmpty()) {
            qWarning() << "用户邮箱为空，无法保存我的图片";
            emit myImagesFailed(tr("User information is incomplete"));
            return;
        }
        if (!QDir(folder).exists() && !vg::util::makePrivateFolder(folder)) {
            qWarning() << "无法创建用户目录:" << folder;
            emit myImagesFailed(tr("Unable to create user directory"));
            return;
        }
        d->downloadMyImages(images, folder);
    });
}

void WebCommonPrivate::downloadMyImages(const QJsonArray& images, const QString& userFolder)
{
    using myImagesDetail::MyImagesRun;
    qInfo() << "WebCommon::downloadMyImages: 开始下载" << images.size() << "张图片到" << userFolder;
    if (images.isEmpty()) {
        saveMyImagesToLocal(images);
        return;
    }
    auto run = std::make_shared<MyImagesRun>();
    run->total = images.size();
    run->images = images;
    run->userFolder = userFolder;
    auto finish = [this, run] {
        if (run->anyFailed)
            tryLoadMyImagesFromLocal(WebCommon::tr("Some images failed to download"));
        else
            saveMyImagesToLocal(run->images);
    };
    auto complete = [run, finish] {
        if (++run->completed == run->total)
            finish();
    };
    for (const QJsonValue& value : images) {
        const QJsonObject element = value.toObject();
        const QString imageUrl = element.value(QStringLiteral("imageUrl")).toString();
        const QString path =
            userFolder + QLatin1Char('/') +
            vg::util::myImageFileName(element.value(QStringLiteral("imageName")).toString(), imageUrl);
        if (QFileInfo(path).size() > 0) {
            qInfo() << "图片文件已存在，跳过下载:" << path;
            complete();
            continue;
        }
        qInfo() << "图片文件不存在，需要下载:" << path;
        if (!vg::util::isWebAddress(imageUrl)) {
            qWarning() << "图片下载失败: not a web address" << vg::util::loggedUrl(imageUrl);
            run->anyFailed = true;
            complete();
            continue;
        }
        const Wrapper image =
            transport->get(imageUrl, {}, 0, vg::util::ReplyLimits::file(myImagesDetail::maxImageBytes));
        track(image, [run, path, complete](const CloudReply& reply) {
            if (reply.failed()) {
                qWarning() << "图片下载失败:" << reply.errorText;
                run->anyFailed = true;
            } else if (reply.body.size() > myImagesDetail::maxImageBytes ||
                       !myImagesDetail::writeWhole(path, reply.body)) {
                // Nothing short stays behind: the image counts as missing and is fetched again.
                qWarning() << "无法保存图片文件:" << path;
                run->anyFailed = true;
            } else {
                qInfo() << "图片下载成功:" << path;
            }
            complete();
        });
    }
}

void WebCommonPrivate::saveMyImagesToLocal(const QJsonArray& images)
{
    const QString address = email();
    const QString path = myImagesDetail::myImagesListPath(vg::util::personalFolder(appDir, address));
    const QByteArray text = QJsonDocument(QJsonObject{{QStringLiteral("data"), images}}).toJson(QJsonDocument::Indented);
    if (address.isEmpty() || !myImagesDetail::writeWhole(path, text)) {
        qWarning() << "无法保存空的我的图片JSON文件:" << path;
        emit q->myImagesFailed(WebCommon::tr("Unable to save image data"));
        return;
    }
    qInfo() << "用户没有自定义图片，保存空JSON文件:" << path;
    if (imageLibrary)
        imageLibrary->loadMyImagesFromLocal(address);
    emit q->myImagesSuccess();
}

void WebCommonPrivate::tryLoadMyImagesFromLocal(const QString& reason)
{
    qDebug() << "WebCommon::tryLoadMyImagesFromLocal: 尝试加载本地数据，原错误:" << reason;
    const QString address = email();
    const QString path = myImagesDetail::myImagesListPath(vg::util::personalFolder(appDir, address));
    if (address.isEmpty() || !QFileInfo::exists(path)) {
        qWarning() << "本地数据不存在，返回原错误:" << reason;
        emit q->myImagesFailed(reason);
        return;
    }
    qDebug() << "本地数据存在，加载本地数据:" << path;
    if (imageLibrary)
        imageLibrary->loadMyImagesFromLocal(address);
    emit q->myImagesSuccess();
    emit q->myImagesFailed(reason);
}

void WebCommon::deleteMyImage(const QString& imageId, const QString& imageUrl)
{
    qInfo() << "WebCommon::deleteMyImage: imageId =" << imageId << "imageUrl =" << imageUrl;
    const QString session = d->sessionId();
    if (session.isEmpty()) {
        qWarning() << "用户未登录，无法删除自定义图像";
        emit deleteMyImageFailed(imageId, tr("User is not logged in, please log in first and try again"));
        return;
    }
    if (imageId.isEmpty()) {
        qWarning() << "图像ID为空，无法删除";
        emit deleteMyImageFailed(imageId, QStringLiteral("图像ID无效"));
        return;
    }
    const QString url = QUrl::fromUserInput(buildApiUrlByService(QStringLiteral("pc-api"), QStringLiteral("/imageUsers/delById")))
                            .toString();
    qInfo().noquote() << "Delete My Image URL:" << vg::util::loggedUrl(url);
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("id"), imageId}}).toJson(QJsonDocument::Compact);
    qDebug().noquote() << "删除图像请求JSON:" << body;
    HttpHeaders headers = d->jsonHeaders();
    headers.insert("sessionId", session.toLatin1());
    d->track(d->transport->post(url, body, headers), [this, imageId, imageUrl](const CloudReply& reply) {
        const CloudEnvelope envelope = CloudEnvelope::read(reply);
        if (envelope.kind == CloudEnvelope::TransportFailure) {
            qWarning() << "删除图像网络请求失败:" << envelope.errorText;
            emit deleteMyImageFailed(imageId, tr("Network error. Please try again later"));
            return;
        }
        qDebug().noquote() << "删除图像响应:" << vg::util::loggedBody(reply.body);
        if (envelope.kind == CloudEnvelope::ParseFailure) {
            qWarning() << "删除图像响应JSON解析失败:" << envelope.errorText;
            emit deleteMyImageFailed(imageId, tr("Response data parsing failed"));
            return;
        }
        if (!envelope.succeeded()) {
            qWarning() << "删除用户自定义图像失败: code =" << envelope.code << "msg =" << envelope.msg;
            emit deleteMyImageFailed(imageId, tr("Failed to delete") +
                                                  tr("%1").arg(envelope.msg.isEmpty() ? tr("unknown error") : envelope.msg));
            return;
        }
        qDebug() << "删除用户自定义图像成功: imageId =" << imageId;
        const QString path = imageUrl.isEmpty() ? QString() : QUrl(imageUrl).toLocalFile();
        if (!path.isEmpty() && QFileInfo::exists(path)) {
            if (QFile::remove(path))
                qDebug() << "本地文件删除成功:" << path;
            else
                qWarning() << "本地文件删除失败:" << path;
        } else if (!imageUrl.isEmpty()) {
            qDebug() << "本地文件不存在，无需删除:" << path;
        }
        emit deleteMyImageSuccess(imageId, imageUrl);
    });
}

void WebCommon::importCustomImageToProject(const QString& imageUrl, const QString& thumbnail)
{
    qDebug() << "WebCommon::importCustomImageToProject: imageUrl =" << imageUrl << "thumbnail =" << thumbnail;
    qDebug() << "转换后的本地路径:" << QUrl(imageUrl).toLocalFile();
    if (d->isCustomImageCached(imageUrl)) {
        qDebug() << "自定义图像已缓存，直接导入:" << QUrl(imageUrl).toLocalFile();
        d->importCachedImageToProject(imageUrl);
        return;
    }
    qDebug() << "自定义图像未缓存，开始异步下载:" << vg::util::loggedUrl(thumbnail);
    d->downloadCustomImageAsync(thumbnail, imageUrl);
}

bool WebCommonPrivate::isCustomImageCached(const QString& imageUrl) const
{
    const QString path = QUrl(imageUrl).toLocalFile();
    const bool cached = !path.isEmpty() && QFileInfo(path).size() > 0;
    qDebug() << "自定义图像缓存检查 - 路径:" << path << "缓存状态:" << cached;
    return cached;
}

void WebCommonPrivate::downloadCustomImageAsync(const QString& remoteUrl, const QString& localUrl)
{
    qDebug() << "WebCommon::downloadCustomImageAsync: 开始异步下载" << vg::util::loggedUrl(remoteUrl) << "到" << localUrl;
    if (!vg::util::isWebAddress(remoteUrl)) {
        qWarning() << "自定义图像下载失败: not a web address";
        emit q->customImageImportFailed(QStringLiteral("下载失败: %1").arg(QStringLiteral("not a web address")));
        return;
    }
    const Wrapper image = transport->get(QUrl::fromUserInput(remoteUrl).toString(), agentHeaders(), 0,
                                         vg::util::ReplyLimits::file(myImagesDetail::maxImageBytes));
    track(image, [this, localUrl](const CloudReply& reply) {
        if (reply.failed()) {
            qWarning() << "自定义图像下载失败:" << reply.errorText;
            emit q->customImageImportFailed(QStringLiteral("下载失败: %1").arg(reply.errorText));
            return;
        }
        qDebug() << "自定义图像下载完成，数据大小:" << reply.body.size();
        const QString path = QUrl(localUrl).toLocalFile();
        // The folder is the account's and is not made here: a missing one means the account's
        // files are gone.
        if (path.isEmpty() || !QDir(QFileInfo(path).absolutePath()).exists()) {
            qWarning() << "无法创建自定义图像文件:" << path;
            emit q->customImageImportFailed(QStringLiteral("无法创建本地文件"));
            return;
        }
        if (reply.body.size() > myImagesDetail::maxImageBytes || !myImagesDetail::writeWhole(path, reply.body)) {
            qWarning() << "自定义图像保存不完整:" << path << "期望:" << reply.body.size();
            emit q->customImageImportFailed(QStringLiteral("图像保存失败"));
            return;
        }
        qDebug() << "自定义图像保存成功:" << path;
        importCachedImageToProject(localUrl);
    });
}

void WebCommonPrivate::importCachedImageToProject(const QString& localUrl)
{
    qDebug() << "WebCommon::importCachedImageToProject: 导入缓存图像" << localUrl;
    const QString source = QUrl(localUrl).toLocalFile();
    if (source.isEmpty() || !QFileInfo::exists(source)) {
        qWarning() << "缓存图像文件不存在:" << source;
        return;
    }
    // The copy keeps the picture's own kind, so that the import reads it as what it is.
    const QString suffix = QFileInfo(source).suffix();
    const QString name = suffix.isEmpty() ? QStringLiteral("_tmp_") : QStringLiteral("_tmp_.") + suffix;
    const QString target = copyIntoTmp(source, vg::util::plainName(name), "importCachedImageToProject:");
    if (target.isEmpty())
        return;
    if (importer && importer(target)) {
        qDebug() << "自定义图像导入项目成功";
        emit q->customImageImportSuccess();
    } else {
        qWarning() << "自定义图像导入项目失败";
        emit q->customImageImportFailed(QStringLiteral("图像导入失败"));
    }
}

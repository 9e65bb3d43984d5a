// The last stage of the factory upload chain: the engraver's camera and focus calibration files
// are packed into one archive, uploaded to the chosen server's file service and registered there.
#include "app/shell/QmlUtils.h"
#include "firmware/FirmwareFlasher.h"
#include "firmware/FirmwareFlasherPrivate.h"
#include "firmware/FlasherJson.h"
#include "firmware/FocusFileArchive.h"
#include "firmware/FocusFileUpload.h"
#include "net/HttpManagerReplyWrapper.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QTemporaryDir>

void FirmwareFlasher::failChain(int callbackId, QStringList messages, const QString& text)
{
    messages << text;
    QmlUtils::invokeMethod(this, callbackId, {false, messages.join(QLatin1Char('\n'))});
}

void FirmwareFlasher::uploadFiles(int callbackId, QStringList messages)
{
    auto wrapper = d->transport->get(d->deviceUrl(QStringLiteral("/work/download")),
                                     {{QByteArrayLiteral("Content-Disposition"), QByteArrayLiteral("cameraConfig.txt")}});
    d->deliver(wrapper, [this, callbackId, messages](const CloudReply& reply, bool) {
        if (reply.failed()) {
            failChain(callbackId, messages, tr("相机标定文件获取失败: %1").arg(reply.errorText));
            return;
        }
        if (reply.body.isEmpty()) {
            failChain(callbackId, messages, QStringLiteral("相机配置文件为空"));
            return;
        }
        // A file that is itself JSON without an errorcode is taken as the file.
        if (FlasherJson::integer(FlasherJson::objectOf(reply.body), QStringLiteral("errorcode"), 0) != 0) {
            failChain(callbackId, messages, QStringLiteral("相机标定数据未上传"));
            return;
        }
        downloadFocusFiles(callbackId, messages, reply.body);
    });
}

void FirmwareFlasher::downloadFocusFiles(int callbackId, QStringList messages, const QByteArray& cameraConfig)
{
    validateAndGetFocusConfig([this, callbackId, messages, cameraConfig](bool ok, const QByteArray& focusConfig,
                                                                          const QString& error) {
        if (!ok) {
            failChain(callbackId, messages, tr("自动对焦参数未标定: %1").arg(error));
            return;
        }
        // Removed with everything in it when the last holder lets go, whatever the outcome.
        auto workFolder = std::make_shared<QTemporaryDir>(
            QDir::tempPath() + QStringLiteral("/focus_files_%1_XXXXXX").arg(QDateTime::currentMSecsSinceEpoch()));
        const QString archivePath = workFolder->filePath(QStringLiteral("focus_files.zip"));
        if (!workFolder->isValid()
            || !FocusFileArchive::write({{QStringLiteral("cameraConfig.txt"), cameraConfig},
                                         {QStringLiteral("param_line.yml"), focusConfig}},
                                        archivePath, 0, FocusFileArchive::CompleteArchive)) {
            failChain(callbackId, messages, QStringLiteral("压缩文件创建失败"));
            return;
        }
        auto* archive = new QFile(archivePath);
        if (!archive->open(QIODevice::ReadOnly)) {
            delete archive;
            failChain(callbackId, messages, QStringLiteral("无法读取压缩文件"));
            return;
        }
        QHttpMultiPart* form = FocusFileUpload::streamed(QStringLiteral("focus_files.zip"), archive);
        auto wrapper = d->transport->post(d->serverUrl(QStringLiteral("/file-api/operation/upload")), form, {},
                                          HttpManager::LogRequest | HttpManager::LogResponse);
        d->deliver(
            wrapper,
            [this, callbackId, messages, workFolder](const CloudReply& reply, bool) mutable {
                workFolder.reset();
                if (reply.failed()) {
                    failChain(callbackId, messages, QStringLiteral("文件上传网络错误: %1").arg(reply.errorText));
                    return;
                }
                const QJsonObject object = FlasherJson::objectOf(reply.body);
                if (!FlasherJson::cloudAccepted(object)) {
                    failChain(callbackId, messages,
                              QStringLiteral("文件上传失败: %1").arg(FlasherJson::cloudMessage(object)));
                    return;
                }
                const QString url = FlasherJson::cloudData(object).value(QStringLiteral("fileUrl")).toString();
                if (url.isEmpty()) {
                    failChain(callbackId, messages, QStringLiteral("文件上传成功但未返回文件URL"));
                    return;
                }
                reportFocusFiles(callbackId, messages, url);
            },
            FirmwareFlasherPrivate::archiveIdleLimitMs);
    });
}

void FirmwareFlasher::reportFocusFiles(int callbackId, QStringList messages, const QString& archiveUrl)
{
    const QJsonObject report{{QStringLiteral("deviceMac"), d->record.mac},
                             {QStringLiteral("deviceModel"), d->record.deviceModel},
                             {QStringLiteral("deviceSn"), d->record.serialNumber},
                             {QStringLiteral("zipFile"), archiveUrl}};
    auto wrapper =
        d->transport->post(d->serverUrl(QStringLiteral("/pc-api/ota/focusFiles/save")), FlasherJson::body(report));
    d->deliver(wrapper, [this, callbackId, messages](const CloudReply& reply, bool) mutable {
        if (reply.failed())
            messages << QStringLiteral("文件上报网络错误: %1").arg(reply.errorText);
        else if (const QJsonObject object = FlasherJson::objectOf(reply.body); !FlasherJson::cloudAccepted(object))
            messages << QStringLiteral("文件上报失败: %1").arg(FlasherJson::cloudMessage(object));
        QmlUtils::invokeMethod(this, callbackId, {messages.isEmpty(), messages.join(QLatin1Char('\n'))});
    });
}

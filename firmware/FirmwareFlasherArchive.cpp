// The last stage of the factory upload chain: the engraver's camera and focus calibration files
// are packed into one archive, uploaded to the chosen server's file service and registered there.
#include "app/shell/QmlUtils.h"
#include "firmware/FirmwareFlasher.h"
#include "firmware/FirmwareFlasherPrivate.h"
#include "firmware/FlasherJson.h"
#include "firmware/FocusFileArchive.h"
#include "firmware/FocusFileUpload.h"
#include "net/HttpManagerReplyWrapper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QTemporaryDir>

// Packs the engraver's camera and focus calibration files into a zip and hands it to the cloud.
// Control runs from uploadFiles through downloadFocusFiles to reportFocusFiles, each stage
// starting from the reply of the one before. The message list travels by value with the callback
// id and already holds the failures of the earlier cloud uploads. A failure before the archive is
// stored ends the chain through failChain, while reportFocusFiles answers the callback itself. The
// dialog therefore gets one answer per run, and it is a success only when no message was collected
// on the way.
void FirmwareFlasher::failChain(int callbackId, QStringList messages, const QString& text)
{
    messages << text;
    QmlUtils::invokeMethod(this, callbackId, {false, messages.join(QLatin1Char('\n'))});
}

// Fetches the camera file from the engraver itself, not from the station, so the archive holds
// what the engraver really carries. The file name wanted goes in the Content-Disposition header of
// the request.
void FirmwareFlasher::uploadFiles(int callbackId, QStringList messages)
{
    auto wrapper = d->transport->get(d->deviceUrl(QStringLiteral("/work/download")),
                                     {{QByteArrayLiteral("Content-Disposition"), QByteArrayLiteral("cameraConfig.txt")}});
    d->deliver(wrapper, [this, callbackId, messages](const CloudReply& reply, bool) {
        if (reply.failed()) {
            failChain(callbackId, messages, tr("Could not get the camera calibration file: %1").arg(reply.errorText));
            return;
        }
        // An empty reply has no errorcode either, so it would pass the next test and end up in the
        // archive as an empty file.
        if (reply.body.isEmpty()) {
            failChain(callbackId, messages, QCoreApplication::translate("FirmwareFlasher", "The camera settings file is empty"));
            return;
        }
        // A file that is itself JSON without an errorcode is taken as the file.
        if (FlasherJson::integer(FlasherJson::objectOf(reply.body), QStringLiteral("errorcode"), 0) != 0) {
            failChain(callbackId, messages, QCoreApplication::translate("FirmwareFlasher", "The camera calibration data has not been uploaded"));
            return;
        }
        downloadFocusFiles(callbackId, messages, reply.body);
    });
}

// The focus file is fetched only once the camera bytes are in hand, and those bytes are captured
// by value because the reply they came from is gone by then.
void FirmwareFlasher::downloadFocusFiles(int callbackId, QStringList messages, const QByteArray& cameraConfig)
{
    validateAndGetFocusConfig([this, callbackId, messages, cameraConfig](bool ok, const QByteArray& focusConfig,
                                                                          const QString& error) {
        // Unlike the refresh step, which notes a bad focus file and goes on, a file that fails the
        // check stops the archive here.
        if (!ok) {
            failChain(callbackId, messages, tr("Autofocus parameters are not calibrated: %1").arg(error));
            return;
        }
        // Removed with everything in it when the last holder lets go, whatever the outcome.
        auto workFolder = std::make_shared<QTemporaryDir>(
            QDir::tempPath() + QStringLiteral("/focus_files_%1_XXXXXX").arg(QDateTime::currentMSecsSinceEpoch()));
        // The path is asked for before the folder is tested, which does no harm: when the folder
        // could not be made, the test below stops at its first half and nothing is written.
        const QString archivePath = workFolder->filePath(QStringLiteral("focus_files.zip"));
        if (!workFolder->isValid()
            || !FocusFileArchive::write({{QStringLiteral("cameraConfig.txt"), cameraConfig},
                                         {QStringLiteral("param_line.yml"), focusConfig}},
                                        archivePath, 0, FocusFileArchive::CompleteArchive)) {
            failChain(callbackId, messages, QCoreApplication::translate("FirmwareFlasher", "The archive could not be created"));
            return;
        }
        // The file has no parent, so until the form takes it the failure path has to delete it by
        // hand.
        auto* archive = new QFile(archivePath);
        if (!archive->open(QIODevice::ReadOnly)) {
            delete archive;
            failChain(callbackId, messages, QCoreApplication::translate("FirmwareFlasher", "The archive cannot be read"));
            return;
        }
        QHttpMultiPart* form = FocusFileUpload::streamed(QStringLiteral("focus_files.zip"), archive);
        auto wrapper = d->transport->post(d->serverUrl(QStringLiteral("/file-api/operation/upload")), form, {},
                                          HttpManager::LogRequest | HttpManager::LogResponse);
        // The handler holds the shared folder, which keeps the zip on disk while the form is still
        // streaming it. Without that capture the folder would vanish as soon as this function
        // returned. This delivery alone in the chain also passes a limit of its own,
        // archiveIdleLimitMs.
        d->deliver(
            wrapper,
            [this, callbackId, messages, workFolder](const CloudReply& reply, bool) mutable {
                workFolder.reset();
                if (reply.failed()) {
                    failChain(callbackId, messages, QCoreApplication::translate("FirmwareFlasher", "Network error while uploading the file: %1").arg(reply.errorText));
                    return;
                }
                const QJsonObject object = FlasherJson::objectOf(reply.body);
                if (!FlasherJson::cloudAccepted(object)) {
                    failChain(callbackId, messages,
                              QCoreApplication::translate("FirmwareFlasher", "File upload failed: %1").arg(FlasherJson::cloudMessage(object)));
                    return;
                }
                const QString url = FlasherJson::cloudData(object).value(QStringLiteral("fileUrl")).toString();
                // Without an address there is nothing to register, so an accepted upload still
                // counts as failed here.
                if (url.isEmpty()) {
                    failChain(callbackId, messages, QCoreApplication::translate("FirmwareFlasher", "The file was uploaded but the server gave no address for it"));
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
        // Nothing follows this stage, so a failure only adds its text and both outcomes share the
        // call below. If the IoT report was refused earlier and this one is accepted, the list
        // still holds one entry and the dialog gets false with that text.
        if (reply.failed())
            messages << QCoreApplication::translate("FirmwareFlasher", "Network error while reporting the file: %1").arg(reply.errorText);
        else if (const QJsonObject object = FlasherJson::objectOf(reply.body); !FlasherJson::cloudAccepted(object))
            messages << QCoreApplication::translate("FirmwareFlasher", "Reporting the file failed: %1").arg(FlasherJson::cloudMessage(object));
        QmlUtils::invokeMethod(this, callbackId, {messages.isEmpty(), messages.join(QLatin1Char('\n'))});
    });
}

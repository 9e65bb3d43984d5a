// The cloud side of the factory provisioning object: the refresh steps that read the IoT record
// and the calibration value, the upload chain that writes them, and the factory restore.
#include "app/shell/QmlUtils.h"
#include "firmware/FactoryEnvironment.h"
#include "firmware/FirmwareFlasher.h"
#include "firmware/FirmwareFlasherPrivate.h"
#include "firmware/FlasherJson.h"
#include "firmware/FlasherTimingLabel.h"
#include "net/HttpManagerReplyWrapper.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QUrl>

// Reads and writes what the cloud holds about the engraver, and puts both sides back to the
// factory state. The two refresh steps fill the record and hand over to scheduleNextStep, adding
// their failures to d->messages. The upload chain sends the IoT record, then the calibration
// value, then goes on to uploadFiles, carrying its own message list so that one refusal does not
// stop the later stages. The restore chain asks the cloud first and the engraver second, and needs
// both for success. Identity fields come from d->record, so a refresh has to have filled it
// beforehand.
void FirmwareFlasher::updateIoTState()
{
    const FlasherDeviceInfo& record = d->record;
    // The check request names the engraver by all three values. If one is missing, nothing is
    // sent, and the step is reported as failed straight away so that the refresh does not wait for
    // a reply.
    if (record.serialNumber.isEmpty() || record.deviceNumber.isEmpty() || record.mac.isEmpty()) {
        scheduleNextStep(false);
        return;
    }
    d->restartClock();
    const QJsonObject request{{QStringLiteral("deviceSn"), record.serialNumber},
                              {QStringLiteral("deviceDn"), record.deviceNumber},
                              {QStringLiteral("deviceMac"), record.mac}};
    auto wrapper = d->transport->post(d->serverUrl(QStringLiteral("/iot-api/iot/device-info/upload/check")),
                                      FlasherJson::body(request));
    d->deliver(wrapper, [this](const CloudReply& reply, bool current) {
        bool found = false;
        if (reply.failed()) {
            d->messages << QCoreApplication::translate("FirmwareFlasher", "Could not get the IoT settings");
        } else {
            const QJsonObject object = FlasherJson::objectOf(reply.body);
            // An accepted reply is not enough: the cloud can answer properly that it does not know
            // the engraver, with existFlag false or absent, and that counts as not found.
            found = FlasherJson::cloudAccepted(object)
                    && FlasherJson::cloudData(object).value(QStringLiteral("existFlag")).toBool();
            if (!found)
                d->messages << FlasherJson::cloudMessage(object);
        }
        if (current) {
            d->record.ioTConfigUploaded = found;
            // The failure label takes the last message, which is this step's own because every
            // path that leaves found false has just appended one.
            d->record.ioTDownloadDuration =
                found ? FlasherTimingLabel::success(FlasherTimingLabel::Download, d->elapsedMs())
                      : FlasherTimingLabel::failure(FlasherTimingLabel::Download, d->elapsedMs(), d->messages.last());
            emit deviceInfoChanged();
        }
        scheduleNextStep(current);
    });
}

// Refresh step that asks whether the cloud holds a calibration value for this serial number. Only
// its presence is tested; the content is not compared with the station's document.
void FirmwareFlasher::updateServerState()
{
    d->restartClock();
    // The serial number is percent-encoded so that characters with a meaning in a query survive:
    // "A+1" is sent as "A%2B1". There is a single arg() call, so the percent signs it inserts are
    // not taken for further place markers.
    const QString query = QStringLiteral("?deviceSn=%1&channel=PC")
                              .arg(QString::fromLatin1(QUrl::toPercentEncoding(d->record.serialNumber)));
    auto wrapper = d->transport->get(d->serverUrl(QStringLiteral("/iot-api/iot/get-calibration-value")) + query);
    d->deliver(wrapper, [this](const CloudReply& reply, bool current) {
        bool present = false;
        if (reply.failed()) {
            d->messages << QCoreApplication::translate("FirmwareFlasher", "Could not get the server settings");
        } else {
            const QJsonObject object = FlasherJson::objectOf(reply.body);
            // toString() gives an empty string for a missing or non-text value, so these count as
            // absent just like an empty one.
            present = FlasherJson::cloudAccepted(object)
                      && !FlasherJson::cloudData(object).value(QStringLiteral("calibrationValue")).toString().isEmpty();
            if (!present)
                d->messages << FlasherJson::cloudMessage(object);
        }
        if (current) {
            d->record.serverConfigUploaded = present;
            d->record.serverDownloadDuration =
                present ? FlasherTimingLabel::stored(FlasherTimingLabel::Download, d->elapsedMs())
                        : FlasherTimingLabel::failure(FlasherTimingLabel::Download, d->elapsedMs(), d->messages.last());
            emit deviceInfoChanged();
        }
        scheduleNextStep(current);
    });
}

// Starts the upload chain with an empty message list. The callback id is passed from stage to
// stage and is answered only in the archive stages, after the last request or the first failure
// there.
void FirmwareFlasher::uploadConfig(const QJSValue& callback)
{
    uploadIoTConfig(QmlUtils::registerCallback(callback), {});
}

namespace {

// The outcome of a cloud upload: an appended message on failure.
bool cloudUploadSucceeded(const CloudReply& reply, const QString& refusal, QStringList& messages)
{
    // A failed transport has no cloud answer to read, so its own error text is used and the
    // refusal prefix is left out.
    if (reply.failed()) {
        messages << reply.errorText;
        return false;
    }
    const QJsonObject object = FlasherJson::objectOf(reply.body);
    if (FlasherJson::cloudAccepted(object))
        return true;
    // The prefix tells the stages apart once the texts are joined: a cloud message "unknown model"
    // becomes "IoT report failed: unknown model".
    messages << refusal + FlasherJson::cloudMessage(object);
    return false;
}

// On failure the list must not be empty, since last() is called on it. Calling
// cloudUploadSucceeded first with the same list guarantees that.
QString cloudUploadLabel(bool ok, qint64 ms, const QStringList& messages)
{
    return ok ? FlasherTimingLabel::stored(FlasherTimingLabel::Upload, ms)
              : FlasherTimingLabel::failure(FlasherTimingLabel::Upload, ms, messages.last());
}

} // namespace

// First stage of the upload chain: sends the engraver's identity, firmware version, model and
// shipping location. Its failure is only noted, and the calibration value is uploaded all the
// same.
void FirmwareFlasher::uploadIoTConfig(int callbackId, QStringList messages)
{
    d->restartClock();
    const FlasherDeviceInfo& record = d->record;
    const QJsonObject request{{QStringLiteral("deviceSn"), record.serialNumber},
                              {QStringLiteral("deviceDn"), record.deviceNumber},
                              {QStringLiteral("deviceMac"), record.mac},
                              {QStringLiteral("firmwareVersion"), record.firmwareVersion},
                              {QStringLiteral("deviceName"), record.deviceName},
                              {QStringLiteral("deviceModel"), record.deviceModel},
                              {QStringLiteral("shippingLocation"), record.shippingLocation}};
    auto wrapper =
        d->transport->post(d->serverUrl(QStringLiteral("/iot-api/iot/device-info/upload")), FlasherJson::body(request));
    d->deliver(wrapper, [this, callbackId, messages](const CloudReply& reply, bool current) mutable {
        const bool ok = cloudUploadSucceeded(reply, QCoreApplication::translate("FirmwareFlasher", "IoT report failed: "), messages);
        if (current) {
            // The label is taken before the next stage begins, because uploadServerConfig restarts
            // the shared clock.
            d->record.ioTUploadDuration = cloudUploadLabel(ok, d->elapsedMs(), messages);
            emit deviceInfoChanged();
        }
        uploadServerConfig(callbackId, messages);
    });
}

// Second stage: stores the station's camera document under the serial number, where
// updateServerState later looks for a calibrationValue. The document comes from the station here,
// whereas the archive stage that follows downloads its files from the engraver.
void FirmwareFlasher::uploadServerConfig(int callbackId, QStringList messages)
{
    const QByteArray calibration = environment().cameraDocument().toJson(QJsonDocument::Indented);
    d->restartClock();
    // The indented JSON is full of quotes and line breaks, so it travels as Base64 inside one
    // string; "abc", for instance, becomes "YWJj". Base64 is plain ASCII, which makes fromLatin1
    // lossless.
    const QJsonObject request{{QStringLiteral("deviceSn"), d->record.serialNumber},
                              {QStringLiteral("calibrationValue"), QString::fromLatin1(calibration.toBase64())}};
    auto wrapper = d->transport->post(d->serverUrl(QStringLiteral("/iot-api/iot/set-calibration-value")),
                                      FlasherJson::body(request));
    d->deliver(wrapper, [this, callbackId, messages](const CloudReply& reply, bool current) mutable {
        const bool ok = cloudUploadSucceeded(reply, QCoreApplication::translate("FirmwareFlasher", "Settings report failed: "), messages);
        if (current) {
            d->record.serverUploadDuration = cloudUploadLabel(ok, d->elapsedMs(), messages);
            emit deviceInfoChanged();
        }
        // Runs whether or not the value was accepted. A refusal stays in the list and makes the
        // final answer false even if the archive goes through.
        uploadFiles(callbackId, messages);
    });
}

void FirmwareFlasher::restoreFactory(const QJSValue& callback)
{
    restoreFactoryIoT(QmlUtils::registerCallback(callback), {});
}

// Asks the cloud to reset the engraver's record. The outcome does not decide whether the engraver
// is reset, only what is reported at the end, so it is handed on as ioTReset.
void FirmwareFlasher::restoreFactoryIoT(int callbackId, QStringList messages)
{
    const QJsonObject request{{QStringLiteral("deviceSn"), d->record.serialNumber},
                              {QStringLiteral("deviceDn"), d->record.deviceNumber}};
    auto wrapper =
        d->transport->post(d->serverUrl(QStringLiteral("/iot-api/iot/reset-to-factory")), FlasherJson::body(request));
    d->deliver(wrapper, [this, callbackId, messages](const CloudReply& reply, bool) mutable {
        const bool ok = cloudUploadSucceeded(reply, QCoreApplication::translate("FirmwareFlasher", "IoT factory reset failed: "), messages);
        restoreFactoryDevice(callbackId, messages, ok);
    });
}

// Resets the engraver and answers the callback for the whole restore. If the engraver confirms but
// the cloud refused before, the result is false and the messages hold the cloud's text alone.
// Neither restore stage changes d->record.
void FirmwareFlasher::restoreFactoryDevice(int callbackId, QStringList messages, bool ioTReset)
{
    const QJsonObject request{{QStringLiteral("localclear"), true},
                              {QStringLiteral("historyclear"), true},
                              {QStringLiteral("faultclear"), true},
                              {QStringLiteral("clear"), 1}};
    auto wrapper = d->transport->post(d->deviceUrl(QStringLiteral("/system/setDevRestore")), FlasherJson::body(request));
    d->deliver(wrapper, [this, callbackId, messages, ioTReset](const CloudReply& reply, bool) mutable {
        bool restored = false;
        if (reply.failed()) {
            messages << reply.errorText;
        } else {
            // The engraver answers with an errorcode, not in the cloud's reply format, so
            // cloudUploadSucceeded cannot be used for this reply.
            restored = FlasherJson::errorcode(FlasherJson::objectOf(reply.body)) == 0;
            if (!restored)
                messages << QCoreApplication::translate("FirmwareFlasher", "Factory reset of the device failed");
        }
        // An engraver restored while the cloud still holds its record is not back in the factory state.
        QmlUtils::invokeMethod(this, callbackId, {restored && ioTReset, messages});
    });
}

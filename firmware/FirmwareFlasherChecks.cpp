// The calibration files of the factory provisioning object: flashing the camera and focus
// configurations to the engraver, and the refresh steps that ask what the engraver holds.
#include "app/shell/QmlUtils.h"
#include "firmware/FactoryEnvironment.h"
#include "firmware/FirmwareFlasher.h"
#include "firmware/FirmwareFlasherPrivate.h"
#include "firmware/FlasherJson.h"
#include "firmware/FlasherTimingLabel.h"
#include "firmware/FocusConfigCheck.h"
#include "net/HttpManagerReplyWrapper.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>

namespace {

// Flashes the station's camera and focus calibration to the engraver and asks the engraver which
// calibration it holds. Flashing is a chain: the camera file goes first, the focus file follows
// whatever became of it, and the callback is answered once at the end with all collected messages.
// The refresh steps share d->record, d->messages and one clock: each restarts the clock, sends a
// request, adds its failure text and then calls scheduleNextStep. A reply that is no longer
// current may add a message but must not touch the record.
const HttpHeaders checkDownloadHeaders(const char* fileName)
{
    return {{QByteArrayLiteral("Content-Disposition"), QByteArray(fileName)}};
}

// The last message becomes the failure text, so the caller has to append its own before asking for
// the label. Using value() instead of last() gives an empty text when the list is empty.
QString checkDownloadLabel(bool ok, qint64 ms, const QStringList& messages)
{
    return ok ? FlasherTimingLabel::success(FlasherTimingLabel::Download, ms)
              : FlasherTimingLabel::failure(FlasherTimingLabel::Download, ms, messages.value(messages.size() - 1));
}

} // namespace

// The script callback is swapped for an integer id, which the asynchronous stages can copy along
// until flashFocusConfig answers it.
void FirmwareFlasher::flashConfig(const QJSValue& callback)
{
    flashCameraConfig(QmlUtils::registerCallback(callback), {});
}

// Posts the station's camera document, then passes on to flashFocusConfig on every path, since
// that is where the callback is answered. Returning early without that call would leave the dialog
// waiting.
void FirmwareFlasher::flashCameraConfig(int callbackId, QStringList messages)
{
    const QJsonDocument document = environment().cameraDocument();
    // An empty document would wipe the engraver's calibration.
    if (document.isNull() || document.isEmpty()) {
        // The missing document does not stop the focus file from being flashed, but its message
        // makes the final result false.
        messages << tr("There is no camera calibration to flash");
        flashFocusConfig(callbackId, messages);
        return;
    }
    d->restartClock();
    auto wrapper = d->transport->post(d->deviceUrl(QStringLiteral("/work/upload?action=camera")),
                                      document.toJson(QJsonDocument::Indented));
    d->deliver(wrapper, [this, callbackId, messages](const CloudReply& reply, bool current) mutable {
        // The label has to be written before the next stage starts, because flashFocusConfig
        // restarts the clock that finishUpload reads.
        finishUpload(reply, current, QCoreApplication::translate("FirmwareFlasher", "Flashing the camera calibration failed"),
                     &FlasherDeviceInfo::cameraConfigUploadDuration, messages);
        flashFocusConfig(callbackId, messages);
    });
}

// Last stage of the flash chain. Every path ends in callBack exactly once, and success means that
// neither this stage nor the camera stage left a message. With a missing camera document and a
// good focus upload the dialog gets false and the camera text alone.
void FirmwareFlasher::flashFocusConfig(int callbackId, QStringList messages)
{
    const auto callBack = [this, callbackId](const QStringList& messages) {
        QmlUtils::invokeMethod(this, callbackId, {messages.isEmpty(), messages.join(QLatin1Char('\n'))});
    };
    QFile file(environment().appDir() + QStringLiteral("/conf/camera/offlineAutoFocus.yml"));
    if (!file.open(QIODevice::ReadOnly)) {
        messages << QCoreApplication::translate("FirmwareFlasher", "No offline focus settings were found");
        callBack(messages);
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    // A file that fails the test would leave the engraver focusing wrongly.
    QString error;
    if (!FocusConfigCheck::check(bytes, error)) {
        messages << QCoreApplication::translate("FirmwareFlasher", "The offline focus settings are not valid: ") + error;
        callBack(messages);
        return;
    }
    // The clock starts after the file has been read and checked, so the label times the request
    // and not the disk.
    d->restartClock();
    auto wrapper = d->transport->post(d->deviceUrl(QStringLiteral("/work/upload?action=focus")), bytes);
    d->deliver(wrapper, [this, callBack, messages](const CloudReply& reply, bool current) mutable {
        finishUpload(reply, current, QCoreApplication::translate("FirmwareFlasher", "Flashing the offline focus settings failed"),
                     &FlasherDeviceInfo::focusConfigUploadDuration, messages);
        callBack(messages);
    });
}

// Shared ending of both uploads. The label argument is a pointer to a member of FlasherDeviceInfo,
// so the same code fills the camera or the focus duration. A transport failure adds the
// transport's own text, a refusal by the engraver adds failureText.
void FirmwareFlasher::finishUpload(const CloudReply& reply, bool current, const QString& failureText,
                                   QString FlasherDeviceInfo::*label, QStringList& messages)
{
    bool ok = false;
    if (reply.failed()) {
        messages << reply.errorText;
    } else {
        ok = FlasherJson::errorcode(FlasherJson::objectOf(reply.body)) == 0;
        if (!ok)
            messages << failureText;
    }
    // The message above is kept even for an outdated reply, because the callback still needs it;
    // only the record is left alone.
    if (!current)
        return;
    // Calling last() needs a non-empty list, and both failure branches above have just appended to
    // it.
    d->record.*label = ok ? FlasherTimingLabel::success(FlasherTimingLabel::Upload, d->elapsedMs())
                          : FlasherTimingLabel::failure(FlasherTimingLabel::Upload, d->elapsedMs(), messages.last());
    emit deviceInfoChanged();
}

// Refresh step that downloads the camera file to learn whether the engraver has one. The flag is
// only ever raised here, never lowered, so it relies on being false when the step starts.
void FirmwareFlasher::updateCameraConfigState()
{
    d->restartClock();
    auto wrapper = d->transport->get(d->deviceUrl(QStringLiteral("/work/download")), checkDownloadHeaders("cameraConfig.txt"));
    d->deliver(wrapper, [this](const CloudReply& reply, bool current) {
        bool ok = false;
        if (reply.failed()) {
            d->messages << QCoreApplication::translate("FirmwareFlasher", "Could not get the camera calibration");
        } else {
            // The file itself normally carries no errorcode, and the default of 0 lets it pass. A
            // reply such as {"errorcode": 5} gives 5 and is reported as a refusal.
            const int code = FlasherJson::integer(FlasherJson::objectOf(reply.body), QStringLiteral("errorcode"), 0);
            ok = code == 0;
            // A refusal comes with a body too; only the file itself counts as flashed.
            if (ok && current && !reply.body.isEmpty())
                d->record.cameraConfigFlashed = true;
            if (!ok)
                d->messages << QCoreApplication::translate("FirmwareFlasher", "Error code: %1").arg(code);
        }
        if (current) {
            d->record.cameraConfigDownloadDuration = checkDownloadLabel(ok, d->elapsedMs(), d->messages);
            emit deviceInfoChanged();
        }
        // What is passed on is current, not ok: an engraver without a camera file is a finding,
        // not a reason to report the step as failed.
        scheduleNextStep(current);
    });
}

// Refresh step for the focus file. It goes through validateAndGetFocusConfig, so a file counts as
// flashed only if it also passes the content check.
void FirmwareFlasher::updateFocusConfigState()
{
    d->restartClock();
    // The callback of validateAndGetFocusConfig carries no current flag, so the generation is
    // noted at sending and compared when the answer arrives.
    const quint64 sentIn = d->generation;
    validateAndGetFocusConfig([this, sentIn](bool ok, const QByteArray& bytes, const QString&) {
        const bool current = sentIn == d->generation;
        // Empty bytes stand for both a failed request and an empty file. This test must come
        // first, as ok is false in those cases too and the text would wrongly speak of invalid
        // parameters.
        if (bytes.isEmpty())
            d->messages << QCoreApplication::translate("FirmwareFlasher", "Could not get the offline focus settings");
        else if (!ok)
            d->messages << QCoreApplication::translate("FirmwareFlasher", "The autofocus parameters are not valid");
        if (current) {
            d->record.focusConfigFlashed = ok;
            d->record.focusConfigDownloadDuration = checkDownloadLabel(ok, d->elapsedMs(), d->messages);
            emit deviceInfoChanged();
        }
        scheduleNextStep(current);
    });
}

// Refresh step for the QM44 focus data. Two results are kept apart: the flashed flag follows
// updateTime, while the timing label follows the errorcode.
void FirmwareFlasher::updateQM44FocusConfigState()
{
    d->restartClock();
    auto wrapper = d->transport->get(d->deviceUrl(QStringLiteral("/work/download")), checkDownloadHeaders("calibration"));
    d->deliver(wrapper, [this](const CloudReply& reply, bool current) {
        bool ok = false;
        if (reply.failed()) {
            d->messages << QCoreApplication::translate("FirmwareFlasher", "Could not get the camera calibration");
        } else {
            const QJsonDocument document = QJsonDocument::fromJson(reply.body);
            if (!document.isObject()) {
                if (current)
                    d->record.qm44FocusConfigFlashed = false;
                d->messages << QCoreApplication::translate("FirmwareFlasher", "The QM44 focus settings could not be read (not a JSON object)");
            } else {
                const QJsonObject root = document.object();
                const int code = FlasherJson::integer(root, QStringLiteral("errorcode"), 0);
                const QJsonValue wrapped = root.value(QStringLiteral("data"));
                // The settings are accepted both wrapped in a "data" object and directly at the
                // top level. The errorcode is read from the top level in either case.
                const QJsonObject record = wrapped.isObject() ? wrapped.toObject() : root;
                // A missing key at any depth yields an empty object and at last an empty string,
                // so no separate tests are needed. An updateTime of blanks is trimmed to nothing
                // and counts as not updated.
                const QString updateTime = record.value(QStringLiteral("configQM44AF110"))
                                               .toObject()
                                               .value(QStringLiteral("updateTime"))
                                               .toString()
                                               .trimmed();
                if (current)
                    d->record.qm44FocusConfigFlashed = !updateTime.isEmpty();
                if (updateTime.isEmpty())
                    d->messages << QCoreApplication::translate("FirmwareFlasher", "The QM44 focus settings are not marked as updated (updateTime empty or missing)");
                ok = code == 0;
                if (!ok)
                    d->messages << QCoreApplication::translate("FirmwareFlasher", "Error code: %1").arg(code);
            }
        }
        if (current) {
            d->record.qm44FocusConfigDownloadDuration = checkDownloadLabel(ok, d->elapsedMs(), d->messages);
            emit deviceInfoChanged();
        }
        scheduleNextStep(current);
    });
}

// Downloads the focus file and checks it, for both the refresh step and the archive stage. It
// calls done exactly once: with empty bytes when there is no file, with the bytes and an error
// when the check fails, and with the bytes and no error when it passes. It leaves the clock, the
// record and d->messages to the caller.
void FirmwareFlasher::validateAndGetFocusConfig(FocusConfigDone done)
{
    auto wrapper = d->transport->get(d->deviceUrl(QStringLiteral("/work/download")), checkDownloadHeaders("param_line.yml"));
    d->deliver(wrapper, [done](const CloudReply& reply, bool) {
        if (reply.failed()) {
            done(false, {}, tr("Could not get the offline focus settings: %1").arg(reply.errorText));
            return;
        }
        if (reply.body.isEmpty()) {
            done(false, {}, QCoreApplication::translate("FirmwareFlasher", "The offline focus settings file is empty"));
            return;
        }
        QString error;
        const bool ok = FocusConfigCheck::check(reply.body, error);
        done(ok, reply.body, ok ? QString() : error);
    });
}

// The status channel of a networked engraver: the pushed JSON messages and the engraver's state
// codes and error numbers as the Device's status, lid, camera, update progress and signals.
#include "device/Device.h"
#include "device/DevicePrivate.h"

#include <QDebug>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// A status message is a few hundred bytes; the log keeps no more of a longer one.
constexpr int loggedMessageBytes = 1024;

// The engraver's state codes.
enum EngraverState {
    // The codes are compared whole, not as bit flags: 34 (32 + 2) would count as unknown.
    EngraverOffline = 1,
    EngraverIdle = 2,
    EngraverStandby = 8,
    EngraverWorking = 32,
    EngraverFraming = 64,
    EngraverHeld = 128,
    EngraverFinished = 256,
    EngraverPreparing = 512,
};

using ModuleHandler = void (DevicePrivate::*)(const QJsonObject&);

const QHash<QString, ModuleHandler>& moduleHandlers()
{
    static const QHash<QString, ModuleHandler> handlers{
        {QStringLiteral("printer"), &DevicePrivate::handlePrinterModule},
        {QStringLiteral("safeDoor"), &DevicePrivate::handleSafeDoorModule},
        {QStringLiteral("ota"), &DevicePrivate::handleOtaModule},
        {QStringLiteral("camera"), &DevicePrivate::handleCameraModule},
        {QStringLiteral("alarm"), &DevicePrivate::handleAlarmModule},
    };
    return handlers;
}

// A whole JSON number; anything else reads as 0.
int wholeNumber(const QJsonValue& value)
{
    // A fraction such as 2.5 also reads as 0, which is none of the engraver's state codes.
    return value.isDouble() ? value.toInt() : 0;
}

// An engraver number sent as decimal text or as a JSON number; 0 when it is neither.
int errorNumber(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toInt();
    bool ok = false;
    // A value that is neither number nor text gives an empty string here, which fails to parse. "
    // 1001601 " reads as 1001601, "12ab" as 0.
    const int number = value.toString().trimmed().toInt(&ok, 10);
    return ok ? number : 0;
}

} // namespace

QString Device::loggedStatusMessage(const QByteArray& data)
{
    if (data.size() <= loggedMessageBytes)
        return QString::fromUtf8(data);
    // The size shown is that of the full message: 5000 bytes log as "(5000 bytes)" and the first
    // 1024. The cut may split a multi-byte character, which garbles only the end of the log text.
    return QStringLiteral("(%1 bytes) %2...").arg(data.size()).arg(QString::fromUtf8(data.left(loggedMessageBytes)));
}

void Device::websocketReply(const QByteArray& data)
{
    qDebug() << "websocket received async message:" << loggedStatusMessage(data);
    if (data.isEmpty())
        return;
    const QJsonDocument document = QJsonDocument::fromJson(data);
    if (document.isNull()) {
        qWarning() << "Invalid JSON document.";
        return;
    }
    websocketReply(document);
}

void Device::websocketReply(const QJsonDocument& document)
{
    if (!document.isObject())
        return;
    const QJsonObject message = document.object();
    const QJsonValue list = message.value(QLatin1String("modulelist"));
    // A message carries either a list of modules or is itself one module. When the list is there,
    // a "module" field beside it is not read.
    if (list.isArray()) {
        const QJsonArray modules = list.toArray();
        for (const QJsonValue& module : modules) {
            if (module.isObject())
                d->dispatchModule(module.toObject());
        }
    } else if (message.value(QLatin1String("module")).isString()) {
        d->dispatchModule(message);
    }
}

void DevicePrivate::dispatchModule(const QJsonObject& module)
{
    if (!module.contains(QLatin1String("module")))
        return;
    const QString name = module.value(QLatin1String("module")).toString();
    // A name missing from the table gives a null member pointer, so the check below must come
    // before the call.
    const ModuleHandler handler = moduleHandlers().value(name);
    if (!handler) {
        qDebug() << "Unknown module:" << name;
        return;
    }
    (this->*handler)(module);
}

void DevicePrivate::handlePrinterModule(const QJsonObject& module)
{
    if (!module.contains(QLatin1String("curState")))
        return;
    const int code = wholeNumber(module.value(QLatin1String("curState")));
    qDebug() << "Value of 'curState':" << code;
    // The log gets a status for any code, while onAskHttpState may leave the device's status
    // alone: for 8 the log names READY and nothing changes.
    q->logStatusName(q->httpStatusToCustom(code));
    q->onAskHttpState(code);
}

void DevicePrivate::handleSafeDoorModule(const QJsonObject& module)
{
    if (!module.contains(QLatin1String("curState")))
        return;
    const int state = wholeNumber(module.value(QLatin1String("curState")));
    // Only the number 1 means open; any other value, text included, reads as closed.
    const bool open = state == 1;
    // Same convention as the serial side: 0 open, 1 closed.
    emit q->doorStatus(open ? 0 : 1);
    q->setIsOpenDoor(open);
    qDebug() << "Value of 'door state':" << state;
}

void DevicePrivate::handleOtaModule(const QJsonObject& module)
{
    if (!module.contains(QLatin1String("status")) || !module.contains(QLatin1String("progress")))
        return;
    const int state = wholeNumber(module.value(QLatin1String("status")));
    const int progress = wholeNumber(module.value(QLatin1String("progress")));
    emit q->sigOtaStatus(state, progress);
    qDebug() << "Value of 'ota state':" << state << ",ota process:" << progress;
}

void DevicePrivate::handleCameraModule(const QJsonObject& module)
{
    if (!module.contains(QLatin1String("isExist")))
        return;
    // Only a JSON true counts as present; 1 or "true" does not.
    const bool present = module.value(QLatin1String("isExist")) == QJsonValue(true);
    // 2 stands for a camera that is present, 1 for none. The second of delay lets a brief change
    // pass without reaching the camera status.
    q->setCameraStatusDelayed(present ? 2 : 1, 1000);
}

void DevicePrivate::handleAlarmModule(const QJsonObject& module)
{
    if (!module.contains(QLatin1String("code")))
        return;
    // The result is ignored, so a number errorHandling does not list, 0 included, raises no
    // signal.
    q->errorHandling(errorNumber(module.value(QLatin1String("code"))));
}

// The status a state code moves the device to; no value means that the present status stays.
// Unlike httpStatusToCustom it depends on the current status, since a held engraver may have been
// framing or working.
std::optional<Device::Status> Device::httpStatusToConvert(int code) const
{
    switch (code) {
    case EngraverIdle:
    case EngraverFinished:
        return READY;
    case EngraverWorking:
        return TASK;
    case EngraverFraming:
        return BUSY;
    case EngraverHeld:
        return status() == BUSY ? HOLD : PAUSE;
    case EngraverOffline:
    case EngraverStandby:
    case EngraverPreparing:
        return std::nullopt;
    default:
        qWarning() << "unknown status code" << code;
        return std::nullopt;
    }
}

// Gives each code a status without looking at the current one; unknown codes become DISCONNECT.
Device::Status Device::httpStatusToCustom(int code) const
{
    switch (code) {
    case EngraverOffline:
        return DISCONNECT;
    case EngraverIdle:
    case EngraverStandby:
    case EngraverFinished:
        return READY;
    case EngraverWorking:
        return TASK;
    case EngraverFraming:
    case EngraverPreparing:
        return BUSY;
    case EngraverHeld:
        return PAUSE;
    default:
        qWarning() << "unknown status code" << code;
        return DISCONNECT;
    }
}

// Applies a reported state code. The countdown is handled before the check for an unchanged
// status, so a repeated report can still start it; the signals below that check come only with a
// change. Codes 32, 128, 256 pass through TASK, PAUSE and READY and finish the job once; a 2 after
// that changes nothing.
void Device::onAskHttpState(int code)
{
    const std::optional<Status> next = httpStatusToConvert(code);
    if (!next)
        return;
    // A running countdown keeps its phase: restarting it on every report would stop it from ever
    // ticking while the engraver reports more often than once a second.
    // A frame's pass runs down by the clock alone: the engraver reports no progress for it.
    const bool counting = (*next == TASK && d->isEnableProgress) || (*next == BUSY && d->jobEstimate.isValid());
    if (counting && !d->countdownTimer.isActive())
        d->countdownTimer.start();
    // The remaining time stands still during a pause; the next TASK report starts the timer again
    // through the check above.
    if (*next == PAUSE && d->isEnableProgress)
        d->countdownTimer.stop();
    if (*next == READY && status() == TASK)
        setIsEnableProgress(false);
    if (*next == status())
        return;
    // Relies on the order of the Status values from READY to HOLD. This and jobEnds must be read
    // before the status is overwritten below.
    const bool wasWorking = d->status >= READY && d->status <= HOLD;
    // Framing goes from BUSY to READY and so does not count as a finished job; neither does work
    // whose clock was not started.
    const bool jobEnds = *next == READY && (d->status == TASK || d->status == PAUSE) && d->jobClock.isValid();
    // Written directly: the serial poll timer of setStatus has nothing to poll here.
    d->status = *next;
    if (!wasWorking)
        emit keepAwakeChanged(true);
    // Queued, so the signal goes out from the event loop and not in the middle of this change of
    // state.
    QMetaObject::invokeMethod(this, &Device::sigStopWaiting, Qt::QueuedConnection);
    if (*next == READY) {
        ++d->jobGeneration;
        d->countdownTimer.stop();
        setProcess(0.0);
        setIsEnableProgress(false);
        setRestTime(0);
    }
    emit onStatusChanged();
    // Comes after onStatusChanged, so listeners of jobFinished find the device READY already. The
    // time is recorded while the clock still runs, and jobFinished passes on the recorded values.
    // Once the clock is invalid, no further READY ends a job until it is started again.
    if (jobEnds) {
        d->recordJobTime(tr("Task End "));
        d->jobClock.invalidate();
        emit jobFinished(0, d->lastJobSeconds, d->lastJobEstimate);
    }
}

// Sorts an engraver's number into an alarm or an error and raises the matching signal. False means
// that the number is not listed and nothing was raised.
bool Device::errorHandling(int errorCode)
{
    switch (errorCode) {
    case 1001601:
    case 1001602:
        emit triggerAlarm(errorCode);
        return true;
    case 4011000:
    case 4011001:
    case 4011003:
    case 4011004:
    case 4011020:
    case 4012002:
    case 4031001:
    case 4161002:
    case 4181002:
        emit happenError(errorCode);
        return true;
    default:
        return false;
    }
}

// Announces each call, even when the value is the same as before.
void Device::setIsDoorOpen(bool isOpen)
{
    d->doorOpenFlag = isOpen;
    emit onIsDoorOpened(isOpen);
}

bool Device::hasPendingCameraStatus() const
{
    return d->pendingCameraStatus.has_value();
}

// Holds a camera status back until it has lasted delayMs; a different one replaces it and restarts
// the wait. With 1000 ms, a 1 at 0 ms followed by a 2 at 400 ms settles as 2 at 1400 ms. A delay
// of 0 or less settles a new status at once.
void Device::setCameraStatusDelayed(int status, int delayMs)
{
    // Repeating the waiting status must not restart the timer, or an engraver reporting more often
    // than the delay would keep it from settling.
    if (d->pendingCameraStatus == status)
        return;
    d->pendingCameraStatus = status;
    if (delayMs <= 0) {
        // Stopped so that an earlier wait does not fire after this status has settled.
        d->cameraSettleTimer.stop();
        d->settleCameraStatus();
        return;
    }
    d->cameraSettleTimer.start(delayMs);
}

void DevicePrivate::settleCameraStatus()
{
    if (pendingCameraStatus)
        q->setCameraStatus(*pendingCameraStatus);
    // Cleared only after the status is set, so hasPendingCameraStatus still answers true while
    // setCameraStatus runs.
    pendingCameraStatus.reset();
}

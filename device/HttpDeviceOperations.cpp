// What a networked engraver is asked to do: jobs, framing, jogging, homing, Z moves, firing and
// settings. Requests that carry a job or end the waiting indicator leave from pool tasks.
#include "device/http/EngraverQuery.h"

#include "app/shell/ThreadHandOver.h"
#include "device/Device.h"
#include "device/profiles/DeviceConfig.h"
#include "device/HttpDevice.h"
#include "device/HttpDevicePrivate.h"
#include "gcode/GcodeProgram.h"
#include "net/WebSocketClient.h"

#include <QDebug>
#include <QThreadPool>
#include <functional>

namespace vg::device {

namespace {

// The number raised when a motion or job request meets an open lid.
constexpr int lidOpenError = 22;
constexpr int homeXY = 6;
constexpr int homeZ = 2;
// The Z buttons pass a distance but no speed, so their jogs all use this one.
constexpr int zJogSpeed = 1000;

// A reply without a "result" entry reads as 0, which callers take as accepted. That is why they
// test succeeded as well and do not rely on this number alone.
int resultOf(const vgd::HttpResponse& response)
{
    return response.payload.toMap().value(QStringLiteral("result")).toInt();
}

// Why a request failed, for the user.
QString failureText(bool failed, const vgd::HttpResponse& response)
{
    // Without an answer the response's numbers mean nothing, so they are left out of the text.
    if (failed)
        return QObject::tr("the engraver did not answer");
    return QObject::tr("the engraver refused it (error %1, result %2)").arg(response.errorcode).arg(resultOf(response));
}

// For failed uploads, where nothing is looked up in the engraver's own error numbers: the waiting
// ends first, then the user gets the message. Callable from a reply's thread, since the signals
// are emitted inside the call handed to the Device.
void stopWaitingAndReport(const HandOver<Device>& toState, Device::OperatingFunction function, const QString& message)
{
    qWarning().noquote() << message;
    toState([function, message](Device* state) {
        emit state->sigStopWaiting();
        emit state->sigOperationFailed(function, message);
    });
}

// A request the engraver refused or did not answer: the waiting ends, undo (when given) puts the
// state back, and the user hears why unless the engraver's own error number already explains it.
void reportRefusal(const HandOver<Device>& toState, Device::OperatingFunction function, const QString& what,
                   bool failed, const vgd::HttpResponse& response, const std::function<void(Device*)>& undo = {})
{
    // The number and the finished message are taken from the response here, so the queued call
    // does not need the response itself. For "The job did not start: %1" and no answer, the user
    // reads "The job did not start: the engraver did not answer".
    const int result = resultOf(response);
    const QString message = what.arg(failureText(failed, response));
    toState([function, failed, result, message, undo](Device* state) {
        emit state->sigStopWaiting();
        // errorHandling is asked only about a real answer; for a failed request the result would
        // be a meaningless default. When it returns true, the message below is held back so that
        // the user is not told twice.
        const bool explained = !failed && state->errorHandling(result);
        // Running undo after errorHandling lets it see the status which that call left, so it can
        // decide whether there is still something to put back.
        if (undo)
            undo(state);
        if (!explained)
            emit state->sigOperationFailed(function, message);
    });
}

// Once the job is on the engraver: its remaining time from the controller's motion, then the start.
void startUploadedJob(const std::shared_ptr<vgd::HttpDeviceDriver>& driver, const HandOver<Device>& toState,
                      const GcodeProgram& program, int statusAtStart)
{
    // Queued before the start request is sent, so the estimate and the zeroed progress are in
    // place by the time the reply switches progress on.
    toState([program](Device* state) {
        state->estimateJob(program);
        state->setProcess(0.0);
    });
    driver->workStart([toState, statusAtStart](bool failed, const vgd::HttpResponse& response) {
        // Both tests are needed: the request can succeed as such while the engraver answers with a
        // nonzero result, and that counts as a refusal.
        if (vgd::succeeded(failed, response) && resultOf(response) == 0) {
            toState([statusAtStart](Device* state) {
                state->setIsEnableProgress(true);
                // A job started over a framing run leaves the waiting to the framing's end.
                if (statusAtStart != Device::BUSY)
                    emit state->sigStopWaiting();
            });
            return;
        }
        reportRefusal(toState, Device::Carvings, QObject::tr("The job did not start: %1"), failed, response);
    });
}

// "; Frequency: single" before the first line that is not a comment.
QStringList singleFramingPass(QStringList lines)
{
    // The lines "; a", "G0" become "; a", "; Frequency: single", "G0". A blank line counts as the
    // first line that is not a comment, and a list of comments only, or an empty one, comes back
    // unchanged.
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines.at(i).trimmed().startsWith(QLatin1Char(';'))) {
            lines.insert(i, QStringLiteral("; Frequency: single"));
            // Leaving at once is essential: the insertion pushes the found line to the next index,
            // where it would be matched again without end.
            break;
        }
    }
    return lines;
}

} // namespace

// True tells the caller to stop. The error has been raised by then, so callers return without a
// message of their own, and they ask before announcing any waiting that nobody would end.
bool HttpDevicePrivate::refuseOpenLid() const
{
    if (!state->isOpenDoor())
        return false;
    emit state->happenError(lidOpenError);
    return true;
}

void HttpDevicePrivate::sendAndReport(DriverCall call, Device::OperatingFunction function, const QString& what) const
{
    // The task and its reply may run after this object is gone, so they work on copies: the shared
    // pointer keeps the driver alive, and the Device is reached only through its hand-over.
    const std::shared_ptr<vgd::HttpDeviceDriver> sender = driver;
    const HandOver<Device> target = toState;
    QThreadPool::globalInstance()->start(vg::handedOver([sender, target, call, function, what] {
        call(*sender, [target, function, what](bool failed, const vgd::HttpResponse& response) {
            // Each outcome ends the waiting exactly once, here on acceptance or inside
            // reportRefusal otherwise.
            if (vgd::succeeded(failed, response) && resultOf(response) == 0) {
                target([](Device* state) { emit state->sigStopWaiting(); });
                return;
            }
            reportRefusal(target, function, what, failed, response);
        });
    }));
}

// Runs as a chain: upload in a pool task, then the start request from the upload's reply, then the
// Device's change from the start's reply. Each link is entered only when the one before succeeded,
// and each failure ends the waiting itself.
void HttpDevice::startEngrave()
{
    if (d->refuseOpenLid())
        return;
    emit d->state->sigStartWaiting(Device::Carvings);
    // No ping may compete with the upload on the link.
    const int heartbeat = d->socket->heartbeatMode();
    // The upload's reply puts the saved mode back whether or not the upload worked, before the job
    // is started.
    d->socket->setHeartbeatMode(0);
    // The program and the status are read here on the GUI thread, since the pool task must not
    // touch the Device. The status is the one before the upload, which later tells whether the job
    // was started over a framing run.
    const GcodeProgram program = d->state->gCodes();
    const int statusAtStart = d->state->status();
    const std::shared_ptr<vgd::HttpDeviceDriver> driver = d->driver;
    const HandOver<Device> toState = d->toState;
    const HandOver<WebSocketClient> toSocket = d->toSocket;
    QThreadPool::globalInstance()->start(vg::handedOver([=] {
        // The request's body is one copy of the program's text, which the network stack keeps.
        const std::string_view text = program.lines().joined();
        const QByteArray body(text.data(), static_cast<int>(text.size()));
        driver->workUpload(body, [=](bool failed, const vgd::HttpResponse& response) {
            // The socket belongs to the GUI thread and the reply comes on another one, so the mode
            // is restored by a handed-over call.
            toSocket([heartbeat](WebSocketClient* socket) { socket->setHeartbeatMode(heartbeat); });
            if (!vgd::succeeded(failed, response)) {
                stopWaitingAndReport(toState, Device::Carvings,
                                     tr("The job was not uploaded: %1").arg(failureText(failed, response)));
                return;
            }
            startUploadedJob(driver, toState, program, statusAtStart);
        });
    }));
}

void HttpDevice::pauseEngrave(bool pause)
{
    qInfo() << "pause engraver:" << pause;
    const int status = d->state->status();
    // A pause is sent only for a running job and a resume only for a paused one; any other
    // combination, such as pausing twice, sends nothing.
    if (pause && status == Device::TASK)
        d->sendAndReport([](vgd::HttpDeviceDriver& driver, vgd::HttpFinishedFunc done) { driver.workPause(done); },
                         Device::Carvings, tr("The job was not paused: %1"));
    else if (!pause && status == Device::PAUSE)
        d->sendAndReport([](vgd::HttpDeviceDriver& driver, vgd::HttpFinishedFunc done) { driver.workRestart(done); },
                         Device::Carvings, tr("The job was not resumed: %1"));
}

// Unlike starting, stopping asks for neither a closed lid nor a particular status, so the request
// goes out in every state.
void HttpDevice::stopEngrave()
{
    // A job the user stops has not finished: its end is no job-finished notice.
    d->state->forgetJobClock();
    emit d->state->sigStartWaiting(Device::Carvings);
    d->sendAndReport([](vgd::HttpDeviceDriver& driver, vgd::HttpFinishedFunc done) { driver.workStop(done); },
                     Device::Carvings, tr("The job was not stopped: %1"));
}

void HttpDevicePrivate::jog(int axis, double sign, bool isShiftPressed, bool isCtrlPressed, double distanceValue,
                            double speedValue)
{
    if (refuseOpenLid())
        return;
    // The sign carries the direction and jogDistance the modifier keys: moving left by 10 with
    // Shift held gives -1 * 10 * 5 = -50 on axis 0.
    const double distance = sign * HttpDevice::jogDistance(distanceValue, isShiftPressed, isCtrlPressed);
    // The empty callback means that a refused jog is not reported. The speed loses its fraction
    // here.
    driver->workSetJog(axis, static_cast<float>(distance), static_cast<int>(speedValue), {});
    // The shown position follows at once; the next position report corrects it.
    if (axis == 0)
        state->setPosX(state->posX() + distance);
    else
        state->setPosY(state->posY() + distance);
}

// Up is positive Y and right is positive X; the four directions differ only in axis and sign.
void HttpDevice::moveUp(bool isShiftPressed, bool isCtrlPressed, double distanceValue, double speedValue)
{
    d->jog(1, 1.0, isShiftPressed, isCtrlPressed, distanceValue, speedValue);
}

void HttpDevice::moveLeft(bool isShiftPressed, bool isCtrlPressed, double distanceValue, double speedValue)
{
    d->jog(0, -1.0, isShiftPressed, isCtrlPressed, distanceValue, speedValue);
}

void HttpDevice::moveRight(bool isShiftPressed, bool isCtrlPressed, double distanceValue, double speedValue)
{
    d->jog(0, 1.0, isShiftPressed, isCtrlPressed, distanceValue, speedValue);
}

void HttpDevice::moveDown(bool isShiftPressed, bool isCtrlPressed, double distanceValue, double speedValue)
{
    d->jog(1, -1.0, isShiftPressed, isCtrlPressed, distanceValue, speedValue);
}

// No waiting is announced here, so no reply has to end one and the callback can stay empty. The Z
// moves below work the same way.
void HttpDevice::home()
{
    if (!d->refuseOpenLid())
        d->driver->workHome(homeXY, {});
}

// Up is positive Z. The distance is used as given, without the Shift and Ctrl factors of the X and
// Y jogs.
void HttpDevice::zUp(double distance)
{
    if (!d->refuseOpenLid())
        d->driver->workSetJog(2, static_cast<float>(distance), zJogSpeed, {});
}

void HttpDevice::zDown(double distance)
{
    if (!d->refuseOpenLid())
        d->driver->workSetJog(2, static_cast<float>(-distance), zJogSpeed, {});
}

void HttpDevice::zReset()
{
    if (!d->refuseOpenLid())
        d->driver->workHome(homeZ, {});
}

void HttpDevice::fire(bool isOpen, int power)
{
    if (d->state->status() != Device::READY)
        return;
    // Switching the laser off is never held back; switching it on is, with the lid open.
    if (isOpen && d->refuseOpenLid())
        return;
    // Announced only after every early return, because just the reply handled in sendAndReport
    // ends it again.
    emit d->state->sigStartWaiting(Device::Fire);
    if (isOpen)
        d->sendAndReport(
            [power](vgd::HttpDeviceDriver& driver, vgd::HttpFinishedFunc done) { driver.workFire(power, done); },
            Device::Fire, tr("The laser was not switched on: %1"));
    else
        d->sendAndReport([](vgd::HttpDeviceDriver& driver, vgd::HttpFinishedFunc done) { driver.workUnfire(done); },
                         Device::Fire, tr("The laser was not switched off: %1"));
}

void HttpDevice::workframeReset()
{
    if (d->refuseOpenLid())
        return;
    const DeviceConfig* config = d->state->getConfig();
    // One model, recognised by its exact display name, homes and gets its assist light switched
    // on; others are reset by workReset, as is an engraver without a profile. Renaming that
    // profile would silently change the branch.
    if (config && config->displayName() == QLatin1String("Brimlode Vektan Q7 Pro")) {
        d->driver->workHome(vgd::HttpFinishedFunc());
        d->driver->setAssistLight(true, {});
    } else {
        d->driver->workReset({});
    }
}

// Framing uploads the border as a small job and starts it with workPreview. Meanwhile the status
// is BUSY, which startEngrave also reads to know that a framing run is under way.
void HttpDevice::startBorder(bool cycleFlag)
{
    if (d->refuseOpenLid())
        return;
    // Without the extra comment line the border text goes out as the Device built it; with it the
    // engraver is asked for a single pass.
    const QStringList lines = cycleFlag ? d->state->borderGCodes() : singleFramingPass(d->state->borderGCodes());
    const QByteArray text = lines.join(QLatin1Char('\n')).toUtf8();
    emit d->state->sigStartWaiting(Device::Border);
    // Has to be read before the next line overwrites it, as it is what a failed start returns to.
    const int before = d->state->status();
    d->state->setStatus(Device::BUSY);
    const std::shared_ptr<vgd::HttpDeviceDriver> driver = d->driver;
    const HandOver<Device> toState = d->toState;
    // A framing run that did not start leaves the status as it was, unless the engraver moved it.
    const auto restore = [before](Device* state) {
        // If READY became BUSY and the upload fails, READY comes back; if a status report has
        // meanwhile set something else, that newer status stays.
        if (state->status() == Device::BUSY)
            state->setStatus(before);
    };
    QThreadPool::globalInstance()->start(vg::handedOver([=] {
        driver->workUpload(text, [=](bool failed, const vgd::HttpResponse& response) {
            if (!vgd::succeeded(failed, response)) {
                // Queued ahead of the message, so the old status is back when the user hears of
                // the failure.
                toState(restore);
                stopWaitingAndReport(toState, Device::Border,
                                     tr("The frame was not uploaded: %1").arg(failureText(failed, response)));
                return;
            }
            driver->workPreview([=](bool failed, const vgd::HttpResponse& response) {
                if (vgd::succeeded(failed, response) && resultOf(response) == 0) {
                    // The time of one pass, however often the engraver repeats it.
                    toState([pass = GcodeProgram::fromLines(lines)](Device* state) {
                        state->estimateJob(pass);
                        emit state->sigStopWaiting();
                    });
                    return;
                }
                // The restore goes along as undo and so runs after the engraver's error number was
                // handled.
                reportRefusal(toState, Device::Border, tr("Framing did not start: %1"), failed, response, restore);
            });
        });
    }));
}

void HttpDevice::stopBorder()
{
    qInfo() << "stop task";
    // With no connection there would be no useful answer, so no waiting is started. Otherwise this
    // sends the same stop request as stopEngrave but reports a failure as one of framing.
    if (d->state->status() == Device::DISCONNECT)
        return;
    emit d->state->sigStartWaiting(Device::Border);
    d->sendAndReport([](vgd::HttpDeviceDriver& driver, vgd::HttpFinishedFunc done) { driver.workStop(done); },
                     Device::Border, tr("Framing was not stopped: %1"));
}

// The same request that resumes a paused job, here sent without looking at the status or the lid
// and without reporting the reply.
void HttpDevice::restartBorder()
{
    d->driver->workRestart({});
}

void HttpDevice::setFireDetectLevel(int level)
{
    // The Device's level follows the engraver, not the request.
    d->driver->setfireDetectLevel(level, [](bool failed, const vgd::HttpResponse& response) {
        if (!vgd::succeeded(failed, response))
            qWarning() << "setfireDetectLevel error";
    });
}

void HttpDevice::setFanShutdownDelay(int delay)
{
    // A failure is only logged; neither a waiting indicator nor a user message is tied to this
    // setting.
    d->driver->setFanDelay(delay, [](bool failed, const vgd::HttpResponse& response) {
        if (!vgd::succeeded(failed, response))
            qWarning() << "setFanDelay error";
    });
}

void HttpDevice::setAssistLight(int index, bool isOpen)
{
    // Indexes 0 and 1 are both accepted and lead to the same request, which carries no index.
    if (index < 0 || index > 1)
        return;
    d->driver->setAssistLight(isOpen, {});
}

void HttpDevice::requestOtaAllowed(QObject* context, std::function<void(bool allowed)> done)
{
    // A null driver tells the helper that there is nobody to ask. A reply without "isAllow" reads
    // as false and a missing value becomes false too, so done gets true only when the engraver
    // said so.
    detail::askEngraver<bool>(
        isConnected() ? d->driver : nullptr,
        [](vgd::HttpDeviceDriver& driver, vgd::HttpFinishedFunc reply) { driver.queryOTA(std::move(reply)); },
        [](const QVariantMap& payload) { return payload.value(QStringLiteral("isAllow")).toBool(); }, context,
        d->limits.queryMs, [done = std::move(done)](std::optional<bool> allowed) { done(allowed.value_or(false)); });
}

} // namespace vg::device

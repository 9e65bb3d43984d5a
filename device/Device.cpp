/*
 * Holds the state of one engraver and connects it to its serial port. The port is worked by a
 * SerialLink on a thread of its own: DevicePrivate posts calls to it and receives lines, reports
 * and errors back as signals on the device's thread. The Device setters store values and mostly
 * signal only real changes, and setStatus() also starts and stops the timer behind the status
 * polls. Model-dependent values follow the device type, which setDeviceType() and selectProfile()
 * set. The link is created by the first openPort(), and several link calls do nothing before that.
 */
#include "device/Device.h"

#include "app/shell/ThreadHandOver.h"
#include "device/profiles/DeviceConfig.h"
#include "device/profiles/DeviceProfiles.h"
#include "device/DevicePrivate.h"
#include "device/profiles/DeviceTypes.h"
#include "device/serial/ExchangeQueue.h"
#include "device/serial/SerialLink.h"
#include "gcode/MachineSetup.h"
#include "device/IFirmwareTransfer.h"

#include <QDateTime>
#include <QDebug>
#include <QThread>
#include <QTimerEvent>

namespace {

constexpr int statusPollMs = 250;
// A controller answers a status query at once, even while its buffers are full; this many polls
// without a report (three seconds) mean it no longer answers.
constexpr int maxUnansweredPolls = 12;
constexpr int countdownMs = 1000;
// The console shows the newest exchanges; a poll adds a "?" to it four times a second.
constexpr int maxConsoleChars = 256 * 1024;

} // namespace

DevicePrivate::DevicePrivate(Device* owner)
    : q(owner)
    , exchanges(new vg::device::ExchangeQueue([this](const QString& command) { writeCommand(command); }, owner))
{
}

// The order is fixed: the port is closed on the link's own thread while that thread still handles
// events, then the thread is ended and waited for. Only after that can nothing run in the link any
// more, so it may be deleted from here.
DevicePrivate::~DevicePrivate()
{
    releaseOtaTask();
    if (!link)
        return;
    QMetaObject::invokeMethod(link, vg::handedOver([l = link] { l->close(); }), Qt::BlockingQueuedConnection);
    linkThread->quit();
    linkThread->wait();
    VG_TSAN_ACQUIRE(linkThread);
    delete link;
    delete linkThread;
}

// Creates the link and its thread on first use; later calls return at once, so the connections are
// made only once.
void DevicePrivate::ensureLink()
{
    if (link)
        return;
    linkThread = new QThread;
    linkThread->setObjectName(QStringLiteral("SerialLink"));
    vg::markEndOf(linkThread);
    link = new vg::device::SerialLink;
    link->moveToThread(linkThread);
    // q is the context object, so the handler runs on the device's thread although the link emits
    // on its own. The connections are made before the thread starts, so no signal is missed.
    QObject::connect(link, &vg::device::SerialLink::received, q,
                     [this](const QStringList& lines, const QVector<vg::device::StatusReport>& reports, int done) {
                         const vg::device::SerialLink* from = link;
                         VG_TSAN_ACQUIRE(from);
                         onLinkLines(lines, reports, done);
                         VG_TSAN_RELEASE(from);
                     });
    QObject::connect(link, &vg::device::SerialLink::portError, q, [this](int error) {
        VG_TSAN_ACQUIRE(link);
        onPortError(error);
    });
    // Raw bytes matter only to a firmware transfer; without a task they are dropped. They are
    // posted to the task, so its handling does not run inside this handler.
    QObject::connect(link, &vg::device::SerialLink::rawReceived, q, [this](const QByteArray& bytes) {
        VG_TSAN_ACQUIRE(link);
        if (otaTask)
            QMetaObject::invokeMethod(otaTask, vg::handedOver([t = otaTask, bytes] { t->machineReply(bytes); }),
                                      Qt::QueuedConnection);
    });
    linkThread->start();
}

bool DevicePrivate::openPort(const QString& name, bool raiseDtr)
{
    ensureLink();
    portName = name;
    bool opened = false;
    // Waits until the link's thread has tried to open the port, so that the result can be
    // returned. Calling this from the link's thread would wait for itself.
    QMetaObject::invokeMethod(link, vg::handedOver([l = link, name, raiseDtr] { return l->open(name, raiseDtr); }),
                              Qt::BlockingQueuedConnection, &opened);
    portOpen = opened;
    // A hold that was set before the link existed never reached it, because linkSetHeld() does
    // nothing without a link. It is therefore passed on after a successful opening.
    if (!opened)
        qDebug() << "connect failed";
    else if (disableSendGcode)
        linkSetHeld(true);
    return opened;
}

// The call blocks until the port is closed. The exchanges are abandoned afterwards, since their
// answers can no longer arrive.
void DevicePrivate::closePort()
{
    if (link)
        QMetaObject::invokeMethod(link, vg::handedOver([l = link] { l->close(); }), Qt::BlockingQueuedConnection);
    portOpen = false;
    exchanges->abandon();
}

// The bytes are copied into the posted call, so the caller's buffer may go away. Posted calls run
// in the order they were made, which keeps writes in sequence. The link must already exist here.
void DevicePrivate::linkWrite(const QByteArray& bytes, bool bypassHold)
{
    QMetaObject::invokeMethod(link, vg::handedOver([l = link, bytes, bypassHold] { l->writeText(bytes, bypassHold); }),
                              Qt::QueuedConnection);
}

void DevicePrivate::linkStartProgram(const QVector<GcodeProgram>& parts, int limitCap, bool oneLine)
{
    // oneLine wins over the model's own mode. Otherwise the configured model decides between
    // counting characters and relying on the controller's buffer reports.
    const vg::device::WindowMode window = oneLine                ? vg::device::WindowMode::OneLine
                                          : isCharacterCounting() ? vg::device::WindowMode::CharacterCounting
                                                                  : vg::device::WindowMode::BufferReports;
    const int mode = static_cast<int>(window);
    QMetaObject::invokeMethod(
        link, vg::handedOver([l = link, parts, mode, limitCap] { l->startProgram(parts, mode, limitCap); }),
        Qt::QueuedConnection);
}

// Posted like the writes, so it takes its place behind calls already waiting for the link; without
// a link there is no program to stop.
void DevicePrivate::linkStopProgram()
{
    if (link)
        QMetaObject::invokeMethod(link, vg::handedOver([l = link] { l->stopProgram(); }), Qt::QueuedConnection);
}

void DevicePrivate::linkSetHeld(bool held)
{
    if (link)
        QMetaObject::invokeMethod(link, vg::handedOver([l = link, held] { l->setHeld(held); }), Qt::QueuedConnection);
}

void DevicePrivate::linkSetRaw(bool raw)
{
    if (link)
        QMetaObject::invokeMethod(link, vg::handedOver([l = link, raw] { l->setRaw(raw); }), Qt::QueuedConnection);
}

void DevicePrivate::linkWriteRaw(const QByteArray& bytes)
{
    if (link)
        QMetaObject::invokeMethod(link, vg::handedOver([l = link, bytes] { l->writeRaw(bytes); }),
                                  Qt::QueuedConnection);
}

void DevicePrivate::appendConsole(const QString& entry, bool notify)
{
    console += entry;
    if (console.size() > maxConsoleChars) {
        // The oldest entries go whole, up to the first line end past the excess.
        const QLatin1String lineBreak("<br>");
        // With 262150 characters the excess over 262144 is 6. If the first "<br>" from position 6
        // on stands at 20, the first 24 characters go, so the text begins with a whole entry.
        // Without a later "<br>" exactly 6 go.
        const int excess = console.size() - maxConsoleChars;
        const int lineEnd = console.indexOf(lineBreak, excess);
        console.remove(0, lineEnd < 0 ? excess : lineEnd + lineBreak.size());
    }
    // Callers that add text often, such as the status poll, pass false to spare the listeners a
    // signal each time.
    if (notify)
        emit q->onBufferReqRspChanged();
}

QString DevicePrivate::timeStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd hh:mm:ss"));
}

bool DevicePrivate::isCharacterCounting() const
{
    // Known by the display name of the current profile, so the answer changes with setConfig() and
    // not with the device type alone.
    return config && config->displayName() == QLatin1String("BL-Laser Vektan");
}

Device::Device(QObject* parent)
    : QObject(parent), d(std::make_unique<DevicePrivate>(this))
{
    // A configuration of its own, owned as a child, lets the device work with a valid pointer
    // until a profile is chosen.
    d->ownConfig = new DeviceConfig(this);
    d->config = d->ownConfig;
    d->countdownTimer.setInterval(countdownMs);
    // Between the controller's answers the time runs down by the clock; each answer sets it anew.
    QObject::connect(&d->countdownTimer, &QTimer::timeout, this, [this] {
        if (d->restTime > 0)
            setRestTime(d->restTime - 1);
    });
    // Both waits fire once per start and must be started anew for the next stop or camera change.
    d->stopWaitTimer.setSingleShot(true);
    QObject::connect(&d->stopWaitTimer, &QTimer::timeout, this, [this] { d->afterStopReset(); });
    d->cameraSettleTimer.setSingleShot(true);
    QObject::connect(&d->cameraSettleTimer, &QTimer::timeout, this, [this] { d->settleCameraStatus(); });
    d->connectSupCut();
}

// Defined here, where DevicePrivate is complete, because destroying the unique_ptr needs the full
// type.
Device::~Device() = default;

// Builds the lasting device from what a probe has found out. The members are copied directly and
// so without signals, which nobody could be connected to yet. Only the name of the port is taken
// over, not the open port or its link, so the new device has to open it itself.
Device* Device::adoptProbe(const Device& probe, QObject* parent)
{
    auto* device = new Device(parent);
    const DevicePrivate& from = *probe.d;
    DevicePrivate& to = *device->d;
    to.config = from.config;
    to.posX = from.posX;
    to.posY = from.posY;
    to.posZ = from.posZ;
    to.moveX = from.moveX;
    to.moveY = from.moveY;
    to.isSetOrig = from.isSetOrig;
    to.console = from.console;
    to.stepsMap = from.stepsMap;
    to.motion = from.motion;
    to.isShowAll = from.isShowAll;
    to.speed = from.speed;
    to.distance = from.distance;
    to.devicePower = from.devicePower;
    to.size = from.size;
    to.airStep = from.airStep;
    to.strongAir = from.strongAir;
    to.weakAir = from.weakAir;
    to.fanSpeedHigh = from.fanSpeedHigh;
    to.fanSpeedLow = from.fanSpeedLow;
    to.isOpenSupCut = from.isOpenSupCut;
    to.supCut->setParam171(from.supCut->param171());
    to.supCut->setParam172(from.supCut->param172());
    to.supCut->setParam173(from.supCut->param173());
    to.portName = from.portName;
    qInfo() << "connect serial port:" << from.portName;
    const QString name = to.config ? to.config->displayName() : QString();
    // Comes after the copy of the motion settings: a changed type runs takeModelMotion(), which
    // fills in the model's values but keeps those the probe had from the controller or the user.
    device->setDeviceType(vg::device::deviceModelByDisplayName(name, 0));
    qInfo() << "Device name:" << name << "| internal name:" << to.deviceType;
    if (device->hasProfile())
        to.applyFirmwareInfo(to.console);
    // Comes last, because a working status starts the poll timer, and by then the copied state is
    // complete.
    device->setStatus(probe.status());
    return device;
}

DeviceConfig* Device::getConfig() const
{
    return d->config;
}

void Device::setConfig(DeviceConfig* config)
{
    d->config = config;
}

QString Device::bufferReqRsp() const
{
    return d->console;
}

// Replaces the whole text, without a signal and without the length limit that appendConsole()
// applies.
void Device::setBufferReqRsp(const QString& text)
{
    d->console = text;
}

int Device::status() const
{
    // A stored value outside the known range reads as DISCONNECT, so callers can rely on getting
    // one of the named states.
    return d->status >= DISCONNECT && d->status <= JOG ? d->status : DISCONNECT;
}

// Stores the status and adjusts what depends on it. READY to HOLD count as working: entering that
// range starts the poll timer and asks to keep the computer awake, leaving it undoes both. A
// change within the range, such as READY to TASK, only signals the new status.
void Device::setStatus(int status)
{
    if (status == d->status)
        return;
    // Has to be read before the new status is stored, otherwise a change into or out of the
    // working range would go unnoticed.
    const bool wasWorking = d->status >= READY && d->status <= HOLD;
    d->status = status;
    // The flag belongs to a BUSY phase and must not survive into the next one.
    if (status != BUSY)
        d->framingReset = false;
    const bool working = status >= READY && status <= HOLD;
    if (working != wasWorking)
        emit keepAwakeChanged(working);
    // An id of 0 means that no timer runs, which keeps a second one from being started.
    if (working && d->statusTimerId == 0)
        d->statusTimerId = startTimer(statusPollMs, Qt::CoarseTimer);
    if (!working && d->statusTimerId != 0) {
        killTimer(d->statusTimerId);
        d->statusTimerId = 0;
    }
    emit onStatusChanged();
}

GcodeProgram Device::gCodes() const
{
    return d->gCodes;
}

void Device::setGCodes(const GcodeProgram& program)
{
    d->gCodes = program;
    // The job is asked for anew with each program, so that paths, power, speed and air belong to
    // the program just stored. Without the option or a source the earlier values stay.
    if (d->isOpenSupCut && d->supCutJobSource) {
        const SupCutJob job = d->supCutJobSource();
        d->rawPaths = job.paths;
        setSupCutLayer(job.powerPercent, job.speed, job.air);
    }
}

QStringList Device::borderGCodes() const
{
    return d->borderGCodes;
}

void Device::setBorderGCodes(const QStringList& lines)
{
    if (lines == d->borderGCodes)
        return;
    d->borderGCodes = lines;
    emit borderGCodesChanged();
}

double Device::posX() const { return d->posX; }
double Device::posY() const { return d->posY; }
double Device::posZ() const { return d->posZ; }

// The networked engravers' positions come this way; the window shows them as they change.
void Device::setPosX(double value)
{
    if (value == d->posX)
        return;
    d->posX = value;
    emit onPosXChanged();
}

void Device::setPosY(double value)
{
    if (value == d->posY)
        return;
    d->posY = value;
    emit onPosYChanged();
}

void Device::setPosZ(double value)
{
    if (value == d->posZ)
        return;
    d->posZ = value;
    emit onPosZChanged();
}
// The setters from here to setDistance() store their value without a signal, so a display has to
// read them itself.
double Device::moveX() const { return d->moveX; }
void Device::setMoveX(double value) { d->moveX = value; }
double Device::moveY() const { return d->moveY; }
void Device::setMoveY(double value) { d->moveY = value; }
bool Device::isSetOrig() const { return d->isSetOrig; }
void Device::setIsSetOrig(bool value) { d->isSetOrig = value; }
bool Device::isSetFinish() const { return d->isSetFinish; }
void Device::setIsSetFinish(bool value) { d->isSetFinish = value; }
bool Device::isShowAll() const { return d->isShowAll; }
void Device::setIsShowAll(bool value) { d->isShowAll = value; }
bool Device::isMm() const { return d->isMm; }
void Device::setIsMm(bool value) { d->isMm = value; }
double Device::getSpeed() const { return d->speed; }
void Device::setSpeed(double speed) { d->speed = speed; }
double Device::distance() const { return d->distance; }
void Device::setDistance(double value) { d->distance = value; }

double Device::devicePower() const
{
    return d->devicePower;
}

void Device::setDevicePower(double watts)
{
    // qFuzzyCompare() is relative: rounding noise is ignored, but against 0 only an exact 0 counts
    // as equal.
    if (qFuzzyCompare(watts, d->devicePower))
        return;
    d->devicePower = watts;
    // The configuration is changed along with the device, so the new power stays with that profile
    // object as long as it lives.
    if (d->config)
        d->config->setPower(watts);
    emit devicePowerChanged();
}

QSizeF Device::size() const
{
    return d->size;
}

void Device::setSize(const QSizeF& size)
{
    if (size == d->size)
        return;
    d->size = size;
    emit sizeChanged();
}

namespace {

// Stores value and emits the signal when it differs.
template <typename T, typename Signal>
void setAndNotify(Device* device, T& member, const T& value, Signal signal)
{
    // The value is stored before the signal, so a slot that reads the getter sees the new one. An
    // equal value ends here, which also stops two bound properties from setting each other without
    // end.
    if (member == value)
        return;
    member = value;
    emit(device->*signal)();
}

} // namespace

int Device::airStep() const { return d->airStep; }
void Device::setAirStep(int value) { setAndNotify(this, d->airStep, value, &Device::airStepChanged); }
int Device::strongAir() const { return d->strongAir; }
void Device::setStrongAir(int value) { setAndNotify(this, d->strongAir, value, &Device::strongAirChanged); }
int Device::weakAir() const { return d->weakAir; }
void Device::setWeakAir(int value) { setAndNotify(this, d->weakAir, value, &Device::weakAirChanged); }
int Device::fanSpeedHigh() const { return d->fanSpeedHigh; }
void Device::setFanSpeedHigh(int value) { setAndNotify(this, d->fanSpeedHigh, value, &Device::fanSpeedHighChanged); }
int Device::fanSpeedLow() const { return d->fanSpeedLow; }
void Device::setFanSpeedLow(int value) { setAndNotify(this, d->fanSpeedLow, value, &Device::fanSpeedLowChanged); }
int Device::restTime() const { return d->restTime; }
void Device::setRestTime(int seconds) { setAndNotify(this, d->restTime, seconds, &Device::restTimeChanged); }
bool Device::disableSendGcode() const { return d->disableSendGcode; }
bool Device::isOpenSupCut() const { return d->isOpenSupCut; }
void Device::setIsOpenSupCut(bool value) { setAndNotify(this, d->isOpenSupCut, value, &Device::isOpenSupCutChanged); }
int Device::startFrom() const { return d->startFrom; }
void Device::setStartFrom(int value) { setAndNotify(this, d->startFrom, value, &Device::startFromChanged); }

// Holds or releases the link and thereby also the polls, which timerEvent() skips while this is
// set.
void Device::setDisableSendGcode(bool value)
{
    if (value == d->disableSendGcode)
        return;
    d->disableSendGcode = value;
    d->linkSetHeld(value);
    emit disableSendGcodeChanged();
}

double Device::process() const
{
    return d->process;
}

void Device::setProcess(double value)
{
    // Steps too small for the relative comparison are dropped without being stored; a change from
    // 0 to any other value is signalled.
    if (qFuzzyCompare(value, d->process))
        return;
    d->process = value;
    emit processChanged();
}

QString Device::firmwareVersion() const
{
    return d->firmwareVersion;
}

// Signals even when the version is the same, unlike most setters here, so a repeated answer also
// reaches the listeners.
void Device::setFirmwareVersion(const QString& version)
{
    d->firmwareVersion = version;
    emit firmwareVersionChanged();
}

bool Device::hasNewFirmware() const
{
    return d->hasNewFirmware;
}

void Device::setHasNewFirmware(bool value)
{
    d->hasNewFirmware = value;
    emit hasNewfirmwareChanged(value);
}

namespace {

// Plain-member properties: stored and signalled with the new value when it differs.
template <typename T, typename Signal>
void setAndNotifyValue(Device* device, T& member, const T& value, Signal signal)
{
    // Differs from setAndNotify() only in passing the value along, for signals that carry an
    // argument.
    if (member == value)
        return;
    member = value;
    emit(device->*signal)(value);
}

} // namespace

bool Device::isSupportAutoFocus() const { return d->isSupportAutoFocus; }
void Device::setIsSupportAutoFocus(bool value)
{
    setAndNotifyValue(this, d->isSupportAutoFocus, value, &Device::isSupportAutoFocusChanged);
}
int Device::connectionMethod() const { return d->connectionMethod; }
void Device::setConnectionMethod(int value)
{
    setAndNotifyValue(this, d->connectionMethod, value, &Device::connectionMethodChanged);
}
bool Device::isOpenDoor() const { return d->isOpenDoor; }
void Device::setIsOpenDoor(bool value) { setAndNotifyValue(this, d->isOpenDoor, value, &Device::isOpenDoorChanged); }
bool Device::isEnableProgress() const { return d->isEnableProgress; }
void Device::setIsEnableProgress(bool value)
{
    setAndNotifyValue(this, d->isEnableProgress, value, &Device::isEnableProgressChanged);
}
int Device::fanShutdownDelay() const { return d->fanShutdownDelay; }
void Device::setFanShutdownDelay(int value)
{
    setAndNotifyValue(this, d->fanShutdownDelay, value, &Device::fanShutdownDelayChanged);
}
Device::FireDetectLevel Device::fireDetectLevel() const { return d->fireDetectLevel; }
void Device::setFireDetectLevel(FireDetectLevel value)
{
    setAndNotifyValue(this, d->fireDetectLevel, value, &Device::fireDetectLevelChanged);
}
int Device::cameraStatus() const { return d->cameraStatus; }
void Device::setCameraStatus(int value) { setAndNotifyValue(this, d->cameraStatus, value, &Device::cameraStatusChanged); }

int Device::deviceType() const
{
    return d->deviceType;
}

// An unchanged type returns early and so leaves the motion settings and the auto focus flag as
// they are.
void Device::setDeviceType(int type)
{
    if (type == d->deviceType)
        return;
    d->deviceType = type;
    setIsSupportAutoFocus(type == vg::device::VektanQ7Pro || type == vg::device::Vektan2ProS
                          || type == vg::device::VektanR5);
    d->takeModelMotion();
}

void DevicePrivate::takeModelMotion()
{
    // The model's values stand in for those nobody reported or changed.
    const MotionSettings model = vg::device::deviceTypeProfile(deviceType, vg::device::TypeProfileRows::Serial).motion;
    // Works on a copy and hands it over once, so that however many values change, there is at most
    // one signal. A value of origin Controller or User stays, even when the new model has another
    // one.
    MotionSettings values = motion;
    for (const int number : MotionSettings::numbers()) {
        if (values.origin(number) == MotionSettings::Origin::Model)
            values.set(number, model.value(number), MotionSettings::Origin::Model);
    }
    q->setMotionSettings(values);
}

MotionSettings Device::motionSettings() const
{
    return d->motion;
}

void Device::setMotionSettings(const MotionSettings& settings)
{
    if (settings == d->motion)
        return;
    d->motion = settings;
    emit motionSettingsChanged();
}

// Lists the settings for display, one map per number, with the origin as a word. An origin that is
// neither Controller nor User reads as "model".
QVariantList Device::motionSettingRows() const
{
    QVariantList rows;
    for (const int number : MotionSettings::numbers()) {
        const MotionSettings::Origin origin = d->motion.origin(number);
        rows << QVariantMap{{QStringLiteral("number"), number},
                            {QStringLiteral("value"), d->motion.value(number)},
                            {QStringLiteral("origin"), origin == MotionSettings::Origin::Controller ? QStringLiteral("controller")
                                                       : origin == MotionSettings::Origin::User   ? QStringLiteral("user")
                                                                                                  : QStringLiteral("model")}};
    }
    return rows;
}

bool Device::setMotionSetting(int number, double value)
{
    // The change is tried on a copy, so a refused number or value leaves the device untouched. An
    // accepted one is marked as the user's and then survives a change of model.
    MotionSettings motion = d->motion;
    if (!motion.set(number, value, MotionSettings::Origin::User))
        return false;
    setMotionSettings(motion);
    return true;
}

std::optional<float> Device::stepsPerMm(int axis) const
{
    const auto it = d->stepsMap.constFind(axis);
    // None for an axis outside 1 to 4 and for one whose steps were not set, so callers can tell
    // unknown from a real value.
    if (axis < 1 || axis > 4 || it == d->stepsMap.constEnd())
        return std::nullopt;
    return it.value();
}

void Device::setStepsPerMm(int axis, float steps)
{
    // Other axis numbers are ignored, which keeps the map to at most four entries.
    if (axis >= 1 && axis <= 4)
        d->stepsMap.insert(axis, steps);
}

QString Device::portName() const
{
    return d->portName;
}

bool Device::isPortOpen() const
{
    return d->portOpen;
}

void Device::setProfiles(const DeviceProfiles& profiles)
{
    d->profiles = profiles;
}

const DeviceProfiles& Device::profiles() const
{
    return d->profiles;
}

// Collects what the machine setup needs to know about this device, as a copy that later changes of
// the device do not reach.
MachineSetup Device::machineSetup(int kit, double rotaryDiameter) const
{
    MachineSetup machine;
    machine.kit = kit;
    machine.rotaryDiameter = rotaryDiameter;
    machine.hasDevice = true;
    machine.deviceType = deviceType();
    // Axes count from 1 and the array from 0, so axis 1 lands at index 0 and axis 4 at index 3. An
    // axis without known steps stays without a value.
    for (int axis = 1; axis <= 4; ++axis)
        machine.stepsPerMm[static_cast<size_t>(axis - 1)] = stepsPerMm(axis);
    const DeviceConfig* config = getConfig();
    // Taken from the profile's display name rather than from the stored device type, so without a
    // configuration it is false.
    machine.motorisedZ = config && vg::device::deviceModelByDisplayName(config->displayName()) == vg::device::VektanQ7Pro;
    machine.feed = getSpeed();
    return machine;
}

// Applies a profile chosen by name. An unknown name keeps the current configuration, while the
// type is still looked up from the name given.
void Device::selectProfile(const QString& displayName)
{
    // The first profile of the name, as everywhere else that profiles are found by name.
    if (DeviceConfig* config = d->profiles.byName(displayName))
        setConfig(config);
    // Written directly and not through setDeviceType(), whose early return for an equal type would
    // skip the steps below.
    d->deviceType = vg::device::deviceModelByDisplayName(displayName, 0);
    qInfo() << "Device name:" << displayName << "| internal name:" << d->deviceType;
    d->takeModelMotion();
    setIsSupportAutoFocus(d->deviceType == vg::device::VektanQ7Pro || d->deviceType == vg::device::Vektan2ProS
                          || d->deviceType == vg::device::VektanR5);
    // Has to follow setConfig(), because the power is read from the profile just chosen; this also
    // requires a configuration to be set.
    setDevicePower(d->config->power());
    setIsEnableProgress(true);
    if (d->deviceType == vg::device::VektanR5)
        setSpeed(10000.0);
}

QString Device::deviceId() const
{
    return d->deviceId;
}

QString Device::newFirmwareFile() const
{
    return d->firmwareFile;
}

QString Device::newFirmwareVersion() const
{
    return d->newFirmwareVersion;
}

void Device::setNewFirmwareFile(const QString& path, const QString& md5, const QString& version)
{
    // Path, digest and version are stored before the signals, so that listeners to either one can
    // read them at once.
    d->firmwareFile = path;
    d->firmwareDigest = md5;
    d->newFirmwareVersion = version;
    setHasNewFirmware(true);
    emit sigFirmwareUpdateShow();
}

// Adds polls while the device is READY; during TASK, SUPCUT and PAUSE they run regardless of this
// flag.
void Device::setCoordinatePolling(bool on)
{
    d->coordinatePolling = on;
}

void Device::refreshPosition()
{
    // Only sets the flag: the query goes out with the next timer tick in READY, provided the port
    // is open and sending is not held.
    d->positionRefresh = true;
}

bool Device::hasProfile() const
{
    return d->config && !d->config->displayName().isEmpty();
}

void Device::logStatusName(int status) const
{
    // The table is indexed by the status value, so its order must match the enumeration from
    // DISCONNECT to PAUSE. Later states are not logged.
    static const char* const names[] = {"Status::DISCONNECT", "Status::READY", "Status::BUSY", "Status::TASK",
                                        "Status::PAUSE"};
    if (status >= 0 && status <= PAUSE)
        qDebug() << names[status];
}

void Device::timerEvent(QTimerEvent* event)
{
    // Timers of other owners in the class hierarchy are left to QObject.
    if (event->timerId() != d->statusTimerId) {
        QObject::timerEvent(event);
        return;
    }
    const int s = status();
    const bool polls = s == TASK || s == SUPCUT || s == PAUSE
                       || (s == READY && (d->coordinatePolling || d->positionRefresh));
    if (!d->portOpen || !polls || d->disableSendGcode) {
        // Ticks without a poll clear the count, so that only silence during polling adds up and a
        // pause in polling is not taken for a dead controller.
        d->unansweredPolls = 0;
        return;
    }
    // Without a report, ticks 1 to 12 each send a query, and tick 13, 3000 ms after the first,
    // gives up instead of sending another.
    if (++d->unansweredPolls > maxUnansweredPolls) {
        d->giveUpOnSilence();
        return;
    }
    if (d->isShowAll)
        d->appendConsole(QStringLiteral("?"), false);
    // A single "?" without a line end is the realtime status query of GRBL-style controllers.
    d->linkWrite(QByteArrayLiteral("?"), false);
}

/*
 * Connects to an engraver over HTTP queries and a WebSocket status channel, and feeds what they
 * report into a Device state object. An attempt goes from tryConnect through the opened socket and
 * a chain of set-up queries to finishSetup, and every outcome is announced by connectFinished.
 * Replies are parsed where they arrive and handed over to this object or its state before anything
 * is changed. Attempt and setupGeneration together decide whether a late reply still counts. Once
 * connected, timers poll progress and position, while pushed messages go straight to the state.
 */
#include "device/HttpDevice.h"

#include "device/profiles/DeviceConfig.h"
#include "device/DeviceCtl.h"
#include "device/profiles/DeviceTypes.h"
#include "device/http/EngraverQuery.h"
#include "device/HttpDevicePrivate.h"
#include "net/WebSocketClient.h"

#include <QDebug>
#include <QJsonDocument>
#include <QPointer>
#include <QRegularExpression>
#include <QUrl>
#include <cmath>

namespace vg::device {

namespace {

// Polling interval while a job runs; onStatusChanged starts and stops the timer that uses it.
constexpr int progressPollMs = 30000;
constexpr int positionPollMs = 500;
// Given to the caller when the exposure query yields no value at all. A reply that merely lacks
// the field gives 0 instead.
constexpr int exposureWhenUnknown = 333;
// Above this the power read from the engraver is taken; below it the profile's stays.
constexpr float smallestReportedPower = 0.1f;

// Stands in for a discovered device when the caller has only a model number: the default address
// with the default HTTP port.
DeviceInfo usbNetworkLink()
{
    DeviceInfo info;
    info.networkAddress = engraverNetworkAddress(defaultDeviceAddress(), QString::number(defaultEngraverHttpPort));
    return info;
}

// Keeps infinity and NaN out of positions and power: a digit string too long for a float converts
// to infinity and becomes 0 here.
float finiteOrZero(float value)
{
    return std::isfinite(value) ? value : 0.0f;
}

} // namespace

HttpDevicePrivate::HttpDevicePrivate(HttpDevice* owner, int type)
    : q(owner), deviceType(type)
{
}

HttpDevice::HttpDevice(QObject* parent, int deviceType)
    : HttpDevice(parent, deviceType, usbNetworkLink())
{
}

HttpDevice::HttpDevice(QObject* parent, int deviceType, DeviceInfo info, DeviceCtl* profiles)
    : IDeviceBase(parent), d(std::make_unique<HttpDevicePrivate>(this, deviceType))
{
    setDeviceInfo(info);
    setTypeProfile(deviceTypeProfile(deviceType, TypeProfileRows::Http));
    d->state = new Device(this);
    setDevice(d->state);
    d->profiles = profiles;
    if (profiles)
        d->state->setProfiles(profiles->profileValues());
    d->state->selectProfile(typeProfile().displayName);
    d->driver = std::make_shared<vgd::HttpDeviceDriver>();
    d->state->setFirmwareHttpDriver(d->driver);

    const std::optional<NetworkAddress>& address = info.networkAddress;
    // A device without any network address counts as a USB link too; its URL and host then stay
    // empty.
    const bool usbLink = !address || address->ip == defaultDeviceAddress();
    d->state->setConnectionMethod(usbLink ? Device::USB : Device::WIFI);
    const QUrl url = address ? QUrl(QStringLiteral("ws://%1:%2").arg(address->webSocketHost, address->webSocketPort))
                             : QUrl();
    // The USB link does without a heartbeat; WiFi pings every 1500 ms.
    d->socket = new WebSocketClient(url, usbLink ? 0 : 2, this);
    connect(d->socket, &WebSocketClient::connected, this, &HttpDevice::onWebSocketConnected);
    connect(d->socket, &WebSocketClient::disconnected, this, &HttpDevice::onWebSocketDisconnected);
    connect(d->socket, &WebSocketClient::messageReceived, this, &HttpDevice::handleWebSocketMessage);
    connect(d->socket, &WebSocketClient::errorOccurred, this, [this](const QString& error) { d->onSocketError(error); });

    d->host = address ? QStringLiteral("%1:%2").arg(address->ip, address->httpPort) : QString();
    d->driver->setHost(d->host);
    d->state->setCameraStatus(0);
    // Replies capture copies of these hand-overs rather than raw pointers, since a query can
    // outlast the object that sent it.
    d->toSelf = HandOver<HttpDevice>(this);
    d->toState = HandOver<Device>(d->state);
    d->toSocket = HandOver<WebSocketClient>(d->socket);

    // Bounds the opening phase only. Once the socket is open, onWebSocketConnected stops this
    // timer and the set-up timer takes over.
    d->connectTimer.setSingleShot(true);
    connect(&d->connectTimer, &QTimer::timeout, this, [this] {
        if (d->attempt == HttpDevicePrivate::Attempt::Opening)
            d->failAttempt(QStringLiteral("the status channel did not open within %1 ms").arg(d->limits.connectMs));
    });
    // Running out of time here is not a failure: the connection is completed with the values that
    // arrived, and finishSetup raises the generation so that the outstanding reply is ignored.
    d->setupTimer.setSingleShot(true);
    connect(&d->setupTimer, &QTimer::timeout, this, [this] {
        qWarning() << "connection set-up incomplete after" << d->limits.setupMs << "ms; the rest keeps its defaults";
        d->finishSetup();
    });
    d->progressTimer.setInterval(progressPollMs);
    connect(&d->progressTimer, &QTimer::timeout, this, &HttpDevice::requestWorkProgress);
    connect(d->state, &Device::onStatusChanged, this, [this] { d->onStatusChanged(); });
    d->state->setIsEnableProgress(false);
    d->positionTimer.setInterval(positionPollMs);
    // Both queries go out on each tick, so an open position display also refreshes the job
    // progress more often than the progress timer does.
    connect(&d->positionTimer, &QTimer::timeout, this, [this] {
        requestWorkProgress();
        requestMpos();
    });
    d->moveTimer.setSingleShot(true);
    connect(&d->moveTimer, &QTimer::timeout, this, [this] {
        d->endMove(d->moveCount, QStringLiteral("The move was not confirmed within %1 ms").arg(d->limits.moveMs));
    });
}

// The signals are cut before the body ends because the private part is destroyed ahead of the
// QObject base, and a slot running in between would use freed data. Socket and state lose their
// parent so that the base destructor does not delete them at once; deleteLater leaves that to the
// event loop.
HttpDevice::~HttpDevice()
{
    disconnect();
    d->cancelMove();
    QObject::disconnect(d->socket, nullptr, this, nullptr);
    d->socket->setParent(nullptr);
    d->socket->deleteLater();
    QObject::disconnect(d->state, nullptr, this, nullptr);
    setDevice(nullptr);
    d->state->setParent(nullptr);
    d->state->deleteLater();
}

// Judged by the state's status, not by the socket: during the set-up queries the socket is already
// open while this can still be false.
bool HttpDevice::isConnected() const
{
    return d->state && d->state->status() != Device::DISCONNECT;
}

// True means that a connection already existed. False means either that an attempt has just begun
// or that one is still running, so callers must wait for connectFinished to learn the result.
bool HttpDevice::tryConnect()
{
    if (isConnected())
        return true;
    if (d->attempt != HttpDevicePrivate::Attempt::None)
        return false;
    emit d->state->sigStartWaiting(Device::Connection);
    d->attempt = HttpDevicePrivate::Attempt::Opening;
    d->connectTimer.start(d->limits.connectMs);
    // The outcome comes later as connectFinished: every path of the attempt ends within the connect
    // and set-up limits, and the interface keeps running meanwhile without a nested event loop.
    d->socket->open();
    return false;
}

// Handles three situations: a running attempt is abandoned and reported through
// connectFinished(false), an idle device only has its waiting display ended, and a live connection
// is closed and its identity cleared. The first can continue into the third if the status has
// already left DISCONNECT.
void HttpDevice::disconnect()
{
    if (d->attempt != HttpDevicePrivate::Attempt::None) {
        // Given up by the program, not failed: no error to report.
        d->socket->close();
        d->endAttempt(false);
    }
    if (!d->state || d->state->status() == Device::DISCONNECT) {
        if (d->state)
            emit d->state->sigStopWaiting();
        return;
    }
    d->socket->close();
    emit d->state->sigStopWaiting();
    d->state->setFirmwareVersion(QString());
    d->serialNumber.clear();
    d->deviceNumber.clear();
    emit serialNumberChanged(QString());
    emit sigConnectionChanged(false);
}

int HttpDevice::deviceType() const
{
    return d->deviceType;
}

// Ends an attempt as an error. It differs from giving up in disconnect() by emitting
// tryConnectByIPError before the common clean-up in endAttempt.
void HttpDevicePrivate::failAttempt(const QString& reason)
{
    qWarning() << "connection to" << host << "failed:" << reason;
    socket->close();
    emit state->sigStopWaiting();
    emit q->tryConnectByIPError();
    endAttempt(false);
}

// The one exit for every attempt. The fields and timers are settled before connectFinished is
// emitted, so a slot that calls tryConnect again is not turned away. Raising the generation
// invalidates replies still under way: if set-up ran as generation 5, this makes it 6 and a reply
// carrying 5 is dropped in continueSetup.
void HttpDevicePrivate::endAttempt(bool connected)
{
    attempt = Attempt::None;
    ++setupGeneration;
    connectTimer.stop();
    setupTimer.stop();
    emit q->connectFinished(connected);
}

void HttpDevicePrivate::onSocketError(const QString& error)
{
    // Only an error while opening ends the attempt here. During set-up, the closing of the channel
    // or the set-up limit decides.
    if (attempt == Attempt::Opening) {
        failAttempt(error);
        return;
    }
    // A heartbeat that gave up closes the socket, which may take long to report it on a lost link.
    if (state->status() != Device::DISCONNECT && socket->state() != QAbstractSocket::ConnectedState)
        q->onWebSocketDisconnected();
}

void HttpDevice::onWebSocketConnected()
{
    if (!d->state)
        return;
    d->connectTimer.stop();
    qInfo() << "WebSocket has connected:" << d->host;
    if (d->attempt != HttpDevicePrivate::Attempt::Opening) {
        // An attempt that was already reported failed (or given up) does not turn into a connection.
        if (d->state->status() == Device::DISCONNECT)
            d->socket->close();
        return;
    }
    d->beginSetup();
}

// Clears what an earlier connection left behind, because a failed query may apply nothing and the
// old engraver's values would otherwise survive. The new generation must be set before step 0
// captures it.
void HttpDevicePrivate::beginSetup()
{
    attempt = Attempt::SettingUp;
    ++setupGeneration;
    laserType.reset();
    workState.reset();
    serialNumber.clear();
    deviceNumber.clear();
    state->setFireDetectLevel(Device::Off);
    state->setFanShutdownDelay(0);
    setupTimer.start(limits.setupMs);
    runSetupStep(0);
}

// Static, so a reply can call it without touching a device that may be gone. The attempt and
// generation are checked inside the handed-over function, right before use; checking earlier would
// miss an attempt that ended while the call was waiting.
void HttpDevicePrivate::continueSetup(const HandOver<HttpDevice>& toSelf, int generation, int nextStep,
                                      std::function<void(HttpDevicePrivate&)> apply)
{
    toSelf([generation, nextStep, apply = std::move(apply)](HttpDevice* device) {
        HttpDevicePrivate& p = *device->d;
        if (p.attempt != Attempt::SettingUp || p.setupGeneration != generation)
            return;
        apply(p);
        p.runSetupStep(nextStep);
    });
}

// The queries run one after the other, so that the engraver sees them in a fixed order; each reply
// is only read on the network thread and applied here.
void HttpDevicePrivate::runSetupStep(int step)
{
    const int generation = setupGeneration;
    // The replies hold their own hand-over: this object may be gone by the time they come.
    const HandOver<HttpDevice> self = toSelf;
    switch (step) {
    case 0:
        driver->getfireDetectLevel([self, generation](bool failed, const vgd::HttpResponse& r) {
            // Level 0 is applied both when the query fails and when the reported name is not in
            // the table.
            int level = 0;
            if (!vgd::succeeded(failed, r))
                qWarning() << "GetfireDetectLevel error";
            else
                level = fireDetectLevelNames().byName.value(r.payload.toMap().value(QStringLiteral("switch")).toString(), 0);
            continueSetup(self, generation, 1, [level](HttpDevicePrivate& p) {
                p.state->setFireDetectLevel(static_cast<Device::FireDetectLevel>(level));
            });
        });
        return;
    case 1:
        driver->getFanDelay([self, generation](bool failed, const vgd::HttpResponse& r) {
            if (!vgd::succeeded(failed, r)) {
                qWarning() << "getFanDelay error";
                // The empty function changes nothing but is still needed to keep the chain going.
                continueSetup(self, generation, 2, [](HttpDevicePrivate&) {});
                return;
            }
            const int delay = r.payload.toMap().value(QStringLiteral("fanDelay")).toInt();
            continueSetup(self, generation, 2, [delay](HttpDevicePrivate& p) { p.state->setFanShutdownDelay(delay); });
        });
        return;
    case 2:
        driver->systemGetCurVersion([self, generation](bool failed, const vgd::HttpResponse& r) {
            // A failed query and an empty version look alike from here on, and both leave the
            // firmware version untouched.
            const QString version =
                vgd::succeeded(failed, r) ? r.payload.toMap().value(QStringLiteral("curversion")).toString() : QString();
            continueSetup(self, generation, 3, [version](HttpDevicePrivate& p) {
                if (!version.isEmpty())
                    p.state->setFirmwareVersion(version);
            });
        });
        return;
    case 3:
        driver->systemGetSN([self, generation](bool failed, const vgd::HttpResponse& r) {
            const QVariantMap payload = vgd::succeeded(failed, r) ? r.payload.toMap() : QVariantMap();
            const QString sn = payload.value(QStringLiteral("SN")).toString();
            const QString dn = payload.value(QStringLiteral("DN")).toString();
            // Both numbers are stored before the signal, so a slot that reads DN() already finds
            // the matching one. After a failure they stay empty and SN() or DN() can ask again
            // later.
            continueSetup(self, generation, 4, [sn, dn](HttpDevicePrivate& p) {
                p.serialNumber = sn;
                p.deviceNumber = dn;
                emit p.q->serialNumberChanged(sn);
            });
        });
        return;
    case 4:
        driver->workGetLayerType([self, generation](bool failed, const vgd::HttpResponse& r) {
            // Stays without a value when the query fails, which makes finishSetup keep the
            // profile's power without trying to parse anything.
            std::optional<QPair<QString, QString>> type;
            if (vgd::succeeded(failed, r)) {
                const QVariantMap payload = r.payload.toMap();
                type = qMakePair(payload.value(QStringLiteral("laserType")).toString(),
                                 payload.value(QStringLiteral("laserClass")).toString());
            }
            continueSetup(self, generation, 5, [type](HttpDevicePrivate& p) { p.laserType = type; });
        });
        return;
    case 5:
        driver->workState([self, generation](bool failed, const vgd::HttpResponse& r) {
            // No value means that the query failed, while a successful reply without a readable
            // state gives code 0. finishSetup passes on only a code that exists.
            std::optional<int> code;
            if (vgd::succeeded(failed, r))
                code = r.payload.toMap().value(QStringLiteral("state")).toInt();
            continueSetup(self, generation, 6, [code](HttpDevicePrivate& p) { p.workState = code; });
        });
        return;
    default:
        finishSetup();
    }
}

// Reached from the last step or from the set-up timer, whichever comes first; the check on the
// attempt makes the other a no-op.
void HttpDevicePrivate::finishSetup()
{
    if (attempt != Attempt::SettingUp)
        return;
    DeviceConfig* config = state->getConfig();
    double power = config ? config->power() : 0.0;
    if (laserType) {
        const LaserTypeText parsed = HttpDevice::parseLaserType(laserType->first);
        // A text that cannot be parsed gives power 0 and therefore keeps both the profile's power
        // and its power type. A reported 20 replaces both.
        if (parsed.power > smallestReportedPower) {
            power = parsed.power;
            if (config)
                config->setCurPowerType(parsed.kind);
        }
    }
    state->setDevicePower(power);
    if (DeviceCtl* controller = profiles)
        controller->refreshPowerIndex();
    // Only a camera status that is still 0 with no change pending is moved on, so a status set
    // during set-up is not overwritten.
    if (!state->hasPendingCameraStatus() && state->cameraStatus() == 0)
        state->setCameraStatusDelayed(2, 1000);
    // Copied before the signals below, whose slots run arbitrary code and must not influence which
    // state is applied.
    const std::optional<int> code = workState;
    endAttempt(true);
    emit state->sigStopWaiting();
    emit q->tryConnectByIPSuccess();
    if (code) {
        // The engraver may already be working when the program connects. Its progress is then
        // fetched at once instead of after the first 30-second poll.
        state->onAskHttpState(*code);
        if (state->status() == Device::TASK || state->status() == Device::PAUSE)
            q->requestWorkProgress();
    }
    // A state that drives no status (or none at all) still leaves a connected engraver ready.
    if (state->status() == Device::DISCONNECT)
        state->setStatus(Device::READY);
}

// Also called by onSocketError when a lost link is noticed before the socket reports its closing.
// It resets everything that belonged to the connection, and a job that was being followed is
// reported as failed.
void HttpDevice::onWebSocketDisconnected()
{
    if (!d->state)
        return;
    if (d->attempt != HttpDevicePrivate::Attempt::None)
        d->failAttempt(QStringLiteral("the status channel closed"));
    // A job the engraver runs, or has just taken, is no longer followed from here.
    const int status = d->state->status();
    const bool inJob = status == Device::TASK || status == Device::PAUSE || d->state->isEnableProgress();
    emit d->state->sigStopWaiting();
    d->state->disconnect();
    if (inJob) {
        d->state->setIsEnableProgress(false);
        d->state->setProcess(0.0);
        d->state->setRestTime(0);
        d->reportFailure(Device::Carvings, tr("The connection to the engraver was lost during the job: the job was "
                                              "interrupted. Check the engraver before you start it again."));
    }
    d->positionTimer.stop();
    d->cancelMove();
    d->state->setFirmwareVersion(QString());
    d->serialNumber.clear();
    d->deviceNumber.clear();
    emit serialNumberChanged(QString());
    d->state->setCameraStatusDelayed(0, 0);
}

void HttpDevicePrivate::reportFailure(Device::OperatingFunction function, const QString& message) const
{
    qWarning().noquote() << message;
    emit state->sigOperationFailed(function, message);
}

void HttpDevice::handleWebSocketMessage(const QByteArray& message)
{
    // The text is logged through loggedStatusMessage rather than raw.
    qDebug() << "message:" << Device::loggedStatusMessage(message);
    // Parsed once, here; the state takes the document.
    const QJsonDocument document = QJsonDocument::fromJson(message);
    if (document.isNull()) {
        qWarning() << "invalid WebSocket JSON message";
        return;
    }
    if (d->state)
        d->state->websocketReply(document);
}

void HttpDevicePrivate::onStatusChanged()
{
    if (state->status() == Device::TASK) {
        // A repeated TASK notification must not restart the interval; notifications arriving
        // faster than every 30 seconds would keep the timer from ever firing.
        if (!progressTimer.isActive())
            progressTimer.start();
    } else {
        progressTimer.stop();
    }
}

// Returns at once with what is known, possibly an empty text. In that case a background query is
// started, and serialNumberChanged announces a number that arrives later.
QString HttpDevice::SN() const
{
    if (d->serialNumber.isEmpty())
        d->askIdentityInBackground();
    return d->serialNumber;
}

QString HttpDevice::DN() const
{
    if (d->deviceNumber.isEmpty())
        d->askIdentityInBackground();
    return d->deviceNumber;
}

void HttpDevicePrivate::askIdentityInBackground()
{
    // One query at a time: SN() and DN() may be called often, for instance by a repainting view,
    // and each call would otherwise send another request. The flag falls when the query is
    // answered, with or without numbers, so a later call can retry.
    if (identityAsked || !q->isConnected())
        return;
    identityAsked = true;
    q->requestIdentity(q, [this](const QString&, const QString&) { identityAsked = false; });
}

void HttpDevice::requestIdentity(QObject* context, std::function<void(const QString& sn, const QString& dn)> done)
{
    // Both numbers must be known to skip the query. Without a connection there is nobody to ask,
    // so the base class answers in that case too.
    const bool known = !d->serialNumber.isEmpty() && !d->deviceNumber.isEmpty();
    if (known || !isConnected()) {
        IDeviceBase::requestIdentity(context, std::move(done));
        return;
    }
    using Numbers = QPair<QString, QString>;
    const QPointer<HttpDevice> self(this);
    detail::askEngraver<Numbers>(
        d->driver, [](vgd::HttpDeviceDriver& driver, vgd::HttpFinishedFunc reply) { driver.systemGetSN(std::move(reply)); },
        [](const QVariantMap& payload) {
            return qMakePair(payload.value(QStringLiteral("SN")).toString(), payload.value(QStringLiteral("DN")).toString());
        },
        context, d->limits.queryMs, [self, done = std::move(done)](std::optional<Numbers> numbers) {
            if (!self) {
                done(QString(), QString());
                return;
            }
            HttpDevicePrivate& p = *self->d;
            // A disconnection meanwhile cleared the numbers: what it answered before is not kept.
            if (numbers && self->isConnected()) {
                // Only gaps are filled, because set-up or another query may have stored a number
                // meanwhile. The device number goes first so that it is in place when
                // serialNumberChanged is emitted.
                if (p.deviceNumber.isEmpty())
                    p.deviceNumber = numbers->second;
                if (p.serialNumber.isEmpty() && !numbers->first.isEmpty()) {
                    p.serialNumber = numbers->first;
                    emit self->serialNumberChanged(p.serialNumber);
                }
            }
            done(p.serialNumber, p.deviceNumber);
        });
}

QString HttpDevice::firmwareVersion() const
{
    return d->state ? d->state->firmwareVersion() : QString();
}

void HttpDevice::requestWorkProgress()
{
    const HandOver<Device> toState = d->toState;
    d->driver->workProgress([toState](bool failed, const vgd::HttpResponse& r) {
        if (!vgd::succeeded(failed, r))
            return;
        bool ok = false;
        const double progress = r.payload.toMap().value(QStringLiteral("progress")).toString().toDouble(&ok);
        // Progress is a share from 0 to 1: "0.42" is taken, "42" is ignored. The condition is
        // written as a negated range because NaN fails every comparison and is rejected this way.
        if (!ok || !(progress >= 0.0 && progress <= 1.0))
            return;
        toState([progress](Device* state) {
            // Checked on delivery, not when asking: the job may have ended while the reply was
            // under way, and a late value would bring its progress back.
            if (state->status() == Device::TASK || state->status() == Device::PAUSE) {
                state->setProcess(progress);
                state->setProgramShareDone(progress);
            }
        });
    });
}

void HttpDevice::requestMpos()
{
    const HandOver<HttpDevice> toSelf = d->toSelf;
    d->driver->workMpos(true, [toSelf](bool failed, const vgd::HttpResponse& r) {
        if (!vgd::succeeded(failed, r)) {
            qWarning() << "Get workeMpos error:" << r.errorcode;
            return;
        }
        const Coordinates position = parseMachinePosition(r.payload.toMap().value(QStringLiteral("mpos")).toString());
        // The state is updated before coordinatesChanged, so a slot calling coordinates() reads
        // the same position it was given.
        toSelf([position](HttpDevice* device) {
            if (Device* state = device->device()) {
                state->setPosX(position.x);
                state->setPosY(position.y);
            }
            emit device->coordinatesChanged(position);
        });
    });
}

Coordinates HttpDevice::coordinates() const
{
    Coordinates position;
    if (d->state) {
        position.x = static_cast<float>(d->state->posX());
        position.y = static_cast<float>(d->state->posY());
    }
    return position;
}

// The status is tested at this call, not on each tick. Asking to open while the engraver is not
// ready stops a running poll.
void HttpDevice::coordinateRequest(bool isOpen)
{
    if (isOpen && d->state && d->state->status() == Device::READY)
        d->positionTimer.start();
    else
        d->positionTimer.stop();
}

QString HttpDevice::host() const
{
    return d->host;
}

// Without a connection no driver is passed on. A query that yields no value gives the caller an
// empty list.
void HttpDevice::requestCameraFrameSizes(QObject* context, std::function<void(const QList<QSize>& sizes)> done)
{
    detail::askEngraver<QList<QSize>>(
        isConnected() ? d->driver : nullptr,
        [](vgd::HttpDeviceDriver& driver, vgd::HttpFinishedFunc reply) { driver.mediaGetFramsizes(std::move(reply)); },
        [](const QVariantMap& payload) {
            return detail::parseFrameSizes(payload.value(QStringLiteral("framSizesList")).toList());
        },
        context, d->limits.queryMs,
        [done = std::move(done)](std::optional<QList<QSize>> sizes) { done(sizes.value_or(QList<QSize>())); });
}

void HttpDevice::requestCameraExposure(QObject* context, std::function<void(int exposure)> done)
{
    detail::askEngraver<int>(
        isConnected() ? d->driver : nullptr,
        [](vgd::HttpDeviceDriver& driver, vgd::HttpFinishedFunc reply) { driver.mediaGetExposure(std::move(reply)); },
        [](const QVariantMap& payload) { return payload.value(QStringLiteral("exposureValue")).toInt(); }, context,
        d->limits.queryMs,
        [done = std::move(done)](std::optional<int> exposure) { done(exposure.value_or(exposureWhenUnknown)); });
}

std::shared_ptr<vgd::HttpDeviceDriver> HttpDevice::driver() const
{
    return d->driver;
}

WebSocketClient* HttpDevice::webSocket() const
{
    return d->socket;
}

HttpDeviceLimits HttpDevice::limits() const
{
    return d->limits;
}

// The heartbeat changes immediately. The time limits are read when a timer or query starts, so a
// connection phase already running keeps the old one.
void HttpDevice::setLimits(const HttpDeviceLimits& limits)
{
    d->limits = limits;
    d->socket->setHeartbeatIntervalMs(limits.heartbeatMs);
}

// Expects three parts joined by hyphens and reads the first number in the middle one: "a-5.5W-b"
// gives power 5.5 and looks up "b" as the kind. Any other number of parts returns the default
// result, and an unknown kind becomes 0.
LaserTypeText HttpDevice::parseLaserType(const QString& text)
{
    LaserTypeText result;
    const QStringList parts = text.split(QLatin1Char('-'));
    if (parts.size() != 3)
        return result;
    static const QRegularExpression number(QStringLiteral("(\\d+(\\.\\d+)?)"));
    const QRegularExpressionMatch match = number.match(parts.at(1));
    if (match.hasMatch()) {
        result.power = finiteOrZero(match.captured(1).toFloat());
        qDebug() << "Parsed float power:" << result.power;
    } else {
        qDebug() << "Failed to parse float from power string.";
    }
    result.kind = laserTypeNames().byName.value(parts.at(2), 0);
    return result;
}

Coordinates HttpDevice::parseMachinePosition(const QString& text)
{
    Coordinates position;
    // Drops the first and last character without looking at them, as they are the enclosing
    // brackets: "<10.5,20,0,0>" leaves four numbers.
    const QStringList parts = text.mid(1, text.size() - 2).split(QLatin1Char(','), Qt::SkipEmptyParts);
    float* const fields[] = {&position.x, &position.y, &position.z, &position.a};
    // Fewer than four values leave the remaining axes at their defaults, and surplus values are
    // ignored. A part that is no number becomes 0.
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        *fields[i] = finiteOrZero(parts.at(i).toFloat());
    return position;
}

// Stricter than parseMachinePosition: all four numbers must be there inside angle brackets, or the
// map is empty. Keys 0 to 3 stand for X, Y, Z and A, so "<1.0,-2,3,4>" gives -2 under key 1.
QMap<int, double> HttpDevice::parseLaserPos(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral("<\\s*([-+]?\\d+(?:\\.\\d+)?),\\s*([-+]?\\d+(?:\\.\\d+)?),\\s*([-+]?\\d+(?:\\.\\d+)?),"
                       "\\s*([-+]?\\d+(?:\\.\\d+)?)\\s*>"),
        QRegularExpression::OptimizeOnFirstUsageOption);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        qWarning() << "ParseLaserPos: regex not match, input=" << text;
        return {};
    }
    QMap<int, double> position;
    for (int axis = 0; axis < 4; ++axis)
        position.insert(axis, match.captured(axis + 1).toDouble());
    qDebug() << "ParseLaserPos: X=" << position[0] << "Y=" << position[1] << "Z=" << position[2] << "A=" << position[3];
    return position;
}

} // namespace vg::device

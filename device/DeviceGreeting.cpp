// Device: the greeting at connect, one exchange after the other so that nothing waits for the
// controller; the outcome goes out by connectFinished. Every step runs on the Device's thread and
// only while the Device exists (its exchanges answer to it).
#include "device/Device.h"

#include "device/profiles/DeviceConfig.h"
#include "device/DevicePrivate.h"

#include <QDebug>
#include <QTimer>

namespace {

// Pause before the one full retry. With three silent probes of 500 ms on each side of it, a mute
// controller is given up after about 1500 + 200 + 1500 = 3200 ms.
constexpr int handshakeRetryMs = 200;
constexpr int statusAttempts = 3;
// How long each answer may take: a status report and the build info come at once, the settings
// list takes longer.
constexpr int statusLimitMs = 500;
constexpr int settingsLimitMs = 1000;
constexpr int infoLimitMs = 500;

} // namespace

void Device::connect(const QString& portName)
{
    if (!d->beginGreeting(portName, true))
        return;
    // Each connection gives homeAutomatically() a fresh allowance of three homing runs.
    d->autoHomingLeft = 3;
    // A finished firmware update clears this flag, so the connect after it takes the full path
    // below.
    if (d->initialized) {
        // Greeted before on this line: a live controller only has to answer.
        d->probeStatus(statusAttempts, [this](const vg::device::ExchangeReply& reply) { d->endGreeting(!reply.text().isEmpty()); });
        return;
    }
    d->initialize([this](bool greeted) {
        if (greeted) {
            d->initialized = true;
            d->endGreeting(true);
            return;
        }
        qWarning() << "Device connected but failed to initialize.";
        // No exchange is pending during the pause, so greetStep() cannot guard it; the timer has
        // to compare the generation itself, or it would run on into a greeting that has ended.
        const int generation = d->greetingGeneration;
        QTimer::singleShot(handshakeRetryMs, this, [this, generation] {
            if (generation != d->greetingGeneration)
                return;
            if (!d->portOpen) {
                d->endGreeting(false);
                return;
            }
            d->initialize([this](bool greetedAgain) {
                if (!greetedAgain)
                    qWarning() << "Second attempt to initialize failed.";
                d->initialized = greetedAgain;
                d->endGreeting(greetedAgain);
            });
        });
    });
}

// A shorter greeting that opens the port without raising DTR and asks for no build info. Only the
// status probe decides the outcome: silence on the settings request still counts as greeted, and
// the settings are then left as they were.
void Device::connectQM11(const QString& portName)
{
    if (!d->beginGreeting(portName, false))
        return;
    d->probeStatus(statusAttempts, [this](const vg::device::ExchangeReply& reply) {
        if (reply.text().isEmpty()) {
            d->endGreeting(false);
            return;
        }
        d->greetStep(QStringLiteral("$$\n"), settingsLimitMs, [this](const vg::device::ExchangeReply& settingsReply) {
            const QString settings = settingsReply.text();
            if (!settings.isEmpty())
                d->parseSettings(settings);
            d->endGreeting(true);
        });
    });
}

// Returns true only when the port is open and the caller may send its first step. On false the
// caller just returns: either the greeting already running reports its own outcome, or the failed
// open is reported from the event loop.
bool DevicePrivate::beginGreeting(const QString& name, bool raiseDtr)
{
    if (greeting) {
        qWarning() << "connect: a greeting runs already on" << portName;
        return false;
    }
    greeting = true;
    // Callbacks left over from an earlier greeting hold an older number and drop out.
    ++greetingGeneration;
    if (openPort(name, raiseDtr))
        return true;
    // Told later, as every other outcome.
    const int generation = greetingGeneration;
    QTimer::singleShot(0, q, [this, generation] {
        if (generation == greetingGeneration)
            endGreeting(false);
    });
    return false;
}

// Single exit of a greeting, good or bad. The flag, the generation and the status or port are
// settled before the signal goes out, so a slot on connectFinished may call connect() again at
// once.
void DevicePrivate::endGreeting(bool greeted)
{
    greeting = false;
    ++greetingGeneration;
    if (greeted)
        q->setStatus(Device::READY);
    else
        closePort();
    emit q->connectFinished(greeted);
}

// Sends one command and passes its reply on only if the greeting it was sent in still runs.
// Otherwise next is never called, so whatever moved the generation on must also report the
// outcome.
void DevicePrivate::greetStep(const QString& command, int limitMs, std::function<void(const vg::device::ExchangeReply& reply)> next)
{
    const int generation = greetingGeneration;
    q->exchange(command, limitMs, q, [this, generation, next = std::move(next)](const vg::device::ExchangeReply& reply) {
        // A disconnection meanwhile ended the greeting.
        if (generation == greetingGeneration)
            next(reply);
    });
}

// attempts counts this try too: 3 asks again with 2, then 1, and the third empty reply goes to
// next. A closed port ends the tries early, so next must always check for empty text.
void DevicePrivate::probeStatus(int attempts, std::function<void(const vg::device::ExchangeReply& reply)> next)
{
    greetStep(QStringLiteral("?\n"), statusLimitMs, [this, attempts, next = std::move(next)](const vg::device::ExchangeReply& reply) {
        if (reply.text().isEmpty() && attempts > 1 && portOpen)
            probeStatus(attempts - 1, next);
        else
            next(reply);
    });
}

// Asks for status, settings and build info in turn; the first empty answer ends the chain with
// done(false). The settings text is only checked for presence here, as readBuildInfo() sees to the
// work area.
void DevicePrivate::initialize(std::function<void(bool greeted)> done)
{
    probeStatus(statusAttempts, [this, done](const vg::device::ExchangeReply& reply) {
        if (reply.text().isEmpty()) {
            done(false);
            return;
        }
        parseStatusReport(reply.report);
        greetStep(QStringLiteral("$$\n"), settingsLimitMs, [this, done](const vg::device::ExchangeReply& settingsReply) {
            const QString settings = settingsReply.text();
            if (settings.isEmpty()) {
                done(false);
                return;
            }
            greetStep(QStringLiteral("$I\n"), infoLimitMs, [this, done](const vg::device::ExchangeReply& info) { readBuildInfo(info.text(), done); });
        });
    });
}

void DevicePrivate::readBuildInfo(const QString& info, const std::function<void(bool greeted)>& done)
{
    if (info.isEmpty()) {
        done(false);
        return;
    }
    const double power = config->parsePower(info);
    if (q->hasProfile())
        applyFirmwareInfo(info);
    if (power > 0)
        q->setDevicePower(power);
    // A negative width means the build info names no work area; only then are the settings asked
    // for once more.
    const QSizeF area = parseSettings(info);
    if (area.width() >= 0) {
        finishInitialize(area);
        done(true);
        return;
    }
    greetStep(QStringLiteral("$$\n"), settingsLimitMs, [this, done](const vg::device::ExchangeReply& reply) {
        const QString settings = reply.text();
        if (settings.isEmpty()) {
            done(false);
            return;
        }
        // The area may still be missing here; that does not fail the greeting.
        finishInitialize(parseSettings(settings));
        done(true);
    });
}

void DevicePrivate::finishInitialize(const QSizeF& area)
{
    // A controller that names no work area keeps the profile's.
    if (area.width() >= 0 && area.height() >= 0)
        q->setSize(area);
    q->setAirStep(config->displayName() == QLatin1String("Brimlode Vektan2") ? 25 : 1);
    emit q->onBufferReqRspChanged();
}

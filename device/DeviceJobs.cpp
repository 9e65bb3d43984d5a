// Device: jobs, framing, hold and resume, stop, homing, firing and the air settings.
#include "device/Device.h"

#include "app/shell/ThreadHandOver.h"
#include "device/DevicePrivate.h"
#include "document/DesignEnums.h"
#include "device/models/EDeviceType.h"
#include "gcode/MotionEstimator.h"

#include <QDebug>
#include <QFutureWatcher>
#include <QtConcurrent>
#include <cmath>
#include <memory>

namespace {

constexpr int stopBannerWaitMs = 3000;
constexpr int stopSettleMs = 200;
// How long framing waits for the head's position before it starts without it.
constexpr int framingPositionMs = 500;
// Status reports after a hold or resume that may still show the controller as it was before.
constexpr int reportsBeforeRequestTook = 2;

} // namespace

void Device::start()
{
    qInfo() << "start engraving task";
    d->lastActivity = TASK;
    const int s = status();
    if ((s != READY && s != BUSY) || d->disableSendGcode)
        return;
    if (s == BUSY) {
        // Framing runs: the reset ends it, and its banner starts the job.
        reqHex(0x18);
        setStatus(BUSY);
        d->framingReset = true;
        return;
    }
    if (d->gCodes.isEmpty())
        return;
    d->appendConsole(tr("Task Start ") + DevicePrivate::timeStamp() + QStringLiteral("<br>"));
    setStatus(TASK);
    setProcess(0.0);
    d->jobErrors = 0;
    d->staleReportsLeft = 0;
    d->holdComplete = true;
    d->resumeKept = false;
    // One unlock line in front; the job's buffer goes out as it is.
    const GcodeProgram unlock = GcodeProgram::fromLines({QStringLiteral("$x")});
    d->jobLines = unlock.lineCount() + d->gCodes.lineCount();
    d->jobLeadLines = unlock.lineCount();
    d->estimateRestTime(d->gCodes);
    const int windowCap = d->beginRecording();
    d->countdownTimer.start();
    if (d->portOpen)
        d->linkStartProgram({unlock, d->gCodes}, windowCap);
}

void DevicePrivate::estimateRestTime(const GcodeProgram& program)
{
    // The estimate of a long program is made off the GUI thread, from the settings as they are
    // now; a later program's estimate wins. Until it comes the time is unknown.
    const int generation = ++jobGeneration;
    jobEstimate = MotionEstimate();
    jobProgramDone = 0;
    jobClock.start();
    q->setRestTime(-1);
    // The estimate travels in a box of its own: whichever side lets it go last frees it, and the
    // watcher's address marks its hand-over, which Qt makes under its own lock.
    const auto estimate = std::make_shared<MotionEstimate>();
    auto* watcher = new QFutureWatcher<void>(q);
    QObject::connect(watcher, &QFutureWatcher<void>::finished, q, [this, watcher, generation, estimate] {
        VG_TSAN_ACQUIRE(watcher);
        // A job that ended meanwhile moved the generation on.
        if (generation == jobGeneration) {
            jobEstimate = *estimate;
            showRemainingTime();
        }
        watcher->deleteLater();
    });
    const MotionSettings settings = motion;
    const void* handOver = watcher;
    watcher->setFuture(QtConcurrent::run(vg::handedOver([program, settings, estimate, handOver] {
        *estimate = MotionEstimator::estimate(program.lines(), settings);
        VG_TSAN_RELEASE(handOver);
    })));
}

void Device::estimateJob(const GcodeProgram& program)
{
    d->estimateRestTime(program);
}

void Device::setProgramShareDone(double share)
{
    if (!d->jobEstimate.isValid() || !d->jobEstimate.lineEnds)
        return;
    d->jobProgramDone = static_cast<int>(share * double(d->jobEstimate.lineEnds->size()));
    d->showRemainingTime();
}

void Device::forgetJobClock()
{
    d->jobClock.invalidate();
}

void DevicePrivate::showRemainingTime()
{
    if (jobEstimate.isValid())
        q->setRestTime(static_cast<int>(std::ceil(jobEstimate.remainingAfter(jobProgramDone))));
}

void DevicePrivate::recordJobTime(const QString& label)
{
    const int seconds = static_cast<int>(jobClock.isValid() ? jobClock.elapsed() / 1000 : 0);
    const int estimated = jobEstimate.isValid() ? static_cast<int>(std::lround(jobEstimate.totalSeconds)) : -1;
    const QString took = estimated < 0 ? QObject::tr("took %1").arg(durationText(seconds))
                                       : QObject::tr("took %1, estimated %2").arg(durationText(seconds), durationText(estimated));
    qInfo().noquote() << label.trimmed() << took;
    appendConsole(took + QStringLiteral("<br>"));
    lastJobSeconds = seconds;
    lastJobEstimate = estimated;
}

QString DevicePrivate::durationText(int seconds)
{
    const int hours = seconds / 3600;
    const QString rest = QStringLiteral("%1:%2").arg(seconds % 3600 / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return hours > 0 ? QStringLiteral("%1:%2").arg(hours).arg(rest) : rest;
}

void Device::startBorder(bool cycleFlag)
{
    qInfo() << "start border";
    if (status() != READY || d->disableSendGcode || d->framingAsked)
        return;
    d->appendConsole(tr("Border Start ") + DevicePrivate::timeStamp() + QStringLiteral("<br>"));
    // Where framing starts, for the return move: the run begins once the engraver has said.
    d->framingAsked = true;
    exchange(QStringLiteral("?\n"), framingPositionMs, this, [this, cycleFlag](const vg::device::ExchangeReply& reply) {
        d->framingAsked = false;
        d->parseStatusReport(reply.report);
        if (status() != READY || d->disableSendGcode)
            return;
        d->lastActivity = BUSY;
        setStatus(BUSY);
        d->cycleFlag = cycleFlag;
        d->borderCache.clear();
        d->startFramingPass(GcodeProgram::fromLines(d->borderPass(true)));
    });
}

void DevicePrivate::startFramingPass(const GcodeProgram& pass)
{
    linkStartProgram({pass});
    // The pass's time, like a job's, runs down with the lines the controller takes.
    estimateRestTime(pass);
    countdownTimer.start();
}

void DevicePrivate::endFraming()
{
    ++jobGeneration;
    countdownTimer.stop();
    q->setRestTime(0);
    q->setStatus(Device::READY);
}

QStringList DevicePrivate::borderPass(bool init)
{
    if (!init && !borderCache.isEmpty())
        return borderCache;
    QStringList pass{QStringLiteral("$x")};
    int rapidMovesKept = 1;
    for (const QString& line : qAsConst(borderGCodes)) {
        const bool rapid = line.startsWith(QLatin1String("G0"));
        if (!init && rapid)
            continue;
        // A repeating run keeps only its first rapid move, the one that reaches the outline.
        if (init && cycleFlag && rapid && !line.startsWith(QLatin1String("G00")) && --rapidMovesKept < 0)
            continue;
        pass.append(line);
    }
    if (!init)
        borderCache = pass;
    return pass;
}

void Device::pause(bool pause)
{
    qInfo() << "pause engraver:" << pause;
    if (pause && status() == TASK) {
        d->appendConsole(tr("Task Pause") + QStringLiteral("<br>"), false);
        req(QStringLiteral("!"));
        d->countdownTimer.stop();
        d->staleReportsLeft = reportsBeforeRequestTook;
        d->holdComplete = false;
        d->resumeKept = false;
        setStatus(PAUSE);
    } else if (!pause && status() == PAUSE && !d->disableSendGcode) {
        // With the lid open the resume could not go out; the job stays held.
        d->appendConsole(tr("Task Resume") + QStringLiteral("<br>"), false);
        d->countdownTimer.start();
        if (d->holdComplete)
            d->sendResume();
        else
            d->resumeKept = true;
        setStatus(TASK);
    }
}

void DevicePrivate::sendResume()
{
    resumeKept = false;
    q->req(QStringLiteral("~"));
    staleReportsLeft = reportsBeforeRequestTook;
}

bool DevicePrivate::takeHoldReport(const vg::device::StatusReport& report)
{
    if (!report.state.startsWith(QLatin1String("Hold")))
        return false;
    holdComplete = report.state != QLatin1String("Hold:1");
    if (!resumeKept || status != Device::TASK)
        return false;
    if (holdComplete)
        sendResume();
    return true;
}

void Device::restartBorder()
{
    if (status() != HOLD || d->disableSendGcode)
        return;
    d->appendConsole(tr("Border Resume") + QStringLiteral("<br>"), false);
    req(QStringLiteral("~"));
    d->staleReportsLeft = reportsBeforeRequestTook;
    setStatus(BUSY);
}

bool Device::stop()
{
    qInfo() << "stop task";
    if (status() == DISCONNECT)
        return false;
    if (!d->portOpen) {
        qWarning() << "stop: the line to the engraver is closed";
        return false;
    }
    d->appendConsole(tr("Task Stop") + QStringLiteral("<br>"), false);
    d->countdownTimer.stop();
    d->resumeKept = false;
    d->stopping = true;
    d->linkWrite(QByteArray(1, 0x18), true);
    d->stopWaitTimer.start(stopBannerWaitMs);
    return true;
}

void DevicePrivate::afterStopReset()
{
    if (!stopping)
        return;
    if (isCharacterCounting())
        q->req(QStringLiteral("$x\n"));
    QTimer::singleShot(stopSettleMs, q, [this] { finishStop(); });
}

void DevicePrivate::finishStop()
{
    if (!stopping)
        return;
    stopping = false;
    // A recorded job that is stopped ends without "@end:".
    supCutStartSent = false;
    if (status == Device::BUSY && startFrom == vg::design::CurrentPosition)
        returnMove();
    q->setStatus(Device::READY);
    ++jobGeneration;
    countdownTimer.stop();
    q->setProcess(0.0);
    q->setRestTime(0);
    jobLines = 0;
}

void DevicePrivate::endJob(const QString& label)
{
    ++jobGeneration;
    appendConsole(label + timeStamp() + QStringLiteral("<br>"));
    countdownTimer.stop();
    q->setProcess(0.0);
    q->setRestTime(0);
    gCodes = GcodeProgram();
    jobLines = 0;
    q->setStatus(Device::READY);
    linkStopProgram();
}

void DevicePrivate::returnMove()
{
    if (profiles.rotationInput && deviceType == vg::device::VektanQ7)
        q->req(QStringLiteral("G90 G0 X%1 Z%2").arg(posX, 0, 'f', 3).arg(posZ, 0, 'f', 3));
    else
        q->req(QStringLiteral("G90 G0 X%1 Y%2").arg(posX, 0, 'f', 3).arg(posY, 0, 'f', 3));
}

void Device::reset()
{
    qInfo() << "rest position";
    if (status() == DISCONNECT)
        return;
    d->autoHomingLeft = 3;
    d->appendConsole(tr("Home") + QStringLiteral("<br>"), false);
    req(QStringLiteral("$H"));
    setStatus(READY);
}

void DevicePrivate::homeAutomatically()
{
    if (disableSendGcode || isOpenDoor) {
        qInfo() << "automatic homing skipped: the lid is open";
        return;
    }
    for (int run = 0; run < 3 && autoHomingLeft > 0 && status != Device::DISCONNECT; ++run) {
        --autoHomingLeft;
        appendConsole(QObject::tr("Home") + QStringLiteral("<br>"), false);
        q->req(QStringLiteral("$H"));
        q->setStatus(Device::READY);
    }
}

void Device::fire(bool isOpen, int power)
{
    qInfo() << "fire: " << isOpen << " " << power;
    if (status() != READY)
        return;
    if (isOpen) {
        req(QStringLiteral("$x\n"));
        req(QStringLiteral("M3 G1 F200 S") + QString::number(power * 10));
    } else {
        req(QStringLiteral("M5"));
    }
}

void Device::setAirSetting()
{
    if (status() != READY)
        return;
    if (d->strongAir >= 0) {
        req(QStringLiteral("$150=%1").arg(d->weakAir));
        req(QStringLiteral("$151=%1").arg(d->strongAir));
    }
    if (d->fanSpeedHigh >= 0) {
        req(QStringLiteral("$180=%1").arg(d->fanSpeedLow));
        req(QStringLiteral("$181=%1").arg(d->fanSpeedHigh));
    }
}

// Device: the serial line and the reply dispatcher.
#include "device/Device.h"

#include "app/shell/ThreadHandOver.h"
#include "device/profiles/DeviceConfig.h"
#include "device/DevicePrivate.h"
#include "device/serial/ExchangeQueue.h"
#include "device/serial/GrblErrors.h"
#include "device/serial/HandOver.h"
#include "device/IFirmwareTransfer.h"
#include "document/DesignEnums.h"
#include "device/models/EDeviceType.h"

#include <algorithm>

#include <QDebug>
#include <QRegularExpression>
#include <QSerialPort>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <iterator>

namespace {

// A reply is a few lines ("$$" about 150); a controller that never says "ok" keeps only its newest.
constexpr int maxPendingReplyLines = 256;
// Long enough for a byte written to the line to leave it before the line is closed.
constexpr int holdBeforeCloseMs = 200;

// Whether a request text holds a line that moves the head or fires the laser: any G-code line,
// homing and jogging; settings, queries and the maker's "$B1" signals do not.
bool carriesMotionOrLaser(const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed().toUpper();
        if (line.isEmpty() || line == QLatin1String("!") || line == QLatin1String("~") || line == QLatin1String("?"))
            continue;
        if (!line.startsWith(QLatin1Char('$')) || line.startsWith(QLatin1String("$H"))
            || line.startsWith(QLatin1String("$J")))
            return true;
    }
    return false;
}

} // namespace

bool Device::open()
{
    qInfo() << "open serial port: " << d->portName;
    const bool opened = d->openPort(d->portName, false);
    setStatus(opened ? READY : DISCONNECT);
    return opened;
}

void Device::disconnect()
{
    qDebug() << "config" << (d->config ? d->config->displayName() : QString());
    if (hasProfile() && d->portOpen)
        d->closePort();
    if (d->greeting)
        d->endGreeting(false);
    if (d->otaTask)
        QMetaObject::invokeMethod(d->otaTask, vg::handedOver([t = d->otaTask] { t->notifyIOStatus(); }),
                                  Qt::QueuedConnection);
    if (d->supCut->stage() > 0)
        emit sigSupCutErrMsg(QStringLiteral("Device disconnected"));
    d->countdownTimer.stop();
    setStatus(DISCONNECT);
}

void Device::exchange(const QString& command, int timeoutMs, QObject* context, vg::device::ExchangeDone done)
{
    // Made here, on the caller's thread, where the context is destroyed.
    vg::device::HandOver<QObject> caller(context);
    auto submit = [this, command, timeoutMs, caller, done = std::move(done)]() mutable {
        qInfo() << "exchange:" << command;
        d->exchanges->submit(command, timeoutMs, caller, std::move(done), d->portOpen);
    };
    if (QThread::currentThread() == thread())
        submit();
    else
        QMetaObject::invokeMethod(this, vg::handedOver(std::move(submit)), Qt::QueuedConnection);
}

void DevicePrivate::writeCommand(const QString& command)
{
    linkWrite(command.toUtf8(), !carriesMotionOrLaser(command));
}

qlonglong Device::req(const QString& request, bool force)
{
    if (status() == DISCONNECT)
        return 0;
    const bool harmless = !carriesMotionOrLaser(request);
    // With the lid open only the maker's signal texts pass, and only when they carry no motion.
    if (!force && d->disableSendGcode && !(request.startsWith(QLatin1String("$B1")) && harmless))
        return 0;
    qInfo() << "req:" << request;
    if (d->isShowAll)
        d->appendConsole(QStringLiteral("<span style = \"color: blue; \">") + request + QStringLiteral("</span><br>"));
    if (!d->portOpen)
        return -1;
    const QByteArray bytes = (request + QLatin1Char('\n')).toUtf8();
    d->linkWrite(bytes, force || harmless);
    return bytes.size();
}

qlonglong Device::reqHex(char byte)
{
    if (status() == DISCONNECT)
        return 0;
    if (d->isShowAll)
        d->appendConsole(QStringLiteral("0x") + QString::number(static_cast<unsigned char>(byte), 16)
                         + QStringLiteral("<br>"));
    qlonglong written = -1;
    if (d->portOpen) {
        d->linkWrite(QByteArray(1, byte), true);
        written = 1;
    }
    setStatus(READY);
    return written;
}

bool DevicePrivate::takePosition(const vg::device::StatusReport& report)
{
    if (!report.hasPosition)
        return false;
    posX = report.x;
    posY = report.y;
    posZ = report.z;
    emit q->onPosXChanged();
    emit q->onPosYChanged();
    emit q->onPosZChanged();
    return true;
}

void DevicePrivate::parseStatusReport(const vg::device::StatusReport& report)
{
    if (!takePosition(report))
        return;
    isSetOrig = false;
    if (isSetFinish && config) {
        config->setUserFinishX(posX);
        config->setUserFinishY(posY);
        isSetFinish = false;
    }
}

QSizeF DevicePrivate::parseSettings(const QString& text)
{
    auto setting = [&text](int number) -> QString {
        const QRegularExpression pattern(QStringLiteral("(?:\\$%1=)([\\d]*)").arg(number));
        const QRegularExpressionMatch match = pattern.match(text);
        return match.hasMatch() ? match.captured(1) : QString();
    };
    MotionSettings motion = q->motionSettings();
    if (motion.readReport(text) > 0)
        q->setMotionSettings(motion);
    for (int axis = 1; axis <= 4; ++axis) {
        const QRegularExpression steps(QStringLiteral("\\$%1=([\\d]+\\.\\d+)").arg(99 + axis));
        const QRegularExpressionMatch match = steps.match(text);
        if (match.hasMatch())
            stepsMap.insert(axis, match.captured(1).toFloat());
    }
    QSizeF area(-1, -1);
    const QString width = setting(130);
    const QString height = setting(131);
    if (!width.isNull())
        area.setWidth(width.left(9).toInt());
    if (!height.isNull())
        area.setHeight(height.left(9).toInt());
    auto valueOr = [&setting](int number) {
        const QString value = setting(number);
        return value.isNull() ? -1 : value.left(9).toInt();
    };
    q->setWeakAir(valueOr(150));
    q->setStrongAir(valueOr(151));
    const QString shutdownDelay = setting(152);
    const bool hasFanDelay = deviceType == vg::device::VektanQ7 || deviceType == vg::device::Vektan2Pro
                             || deviceType == vg::device::Vektan2Pro60W || deviceType == vg::device::Vektan2ProS;
    if (!shutdownDelay.isNull() && hasFanDelay)
        q->setFanShutdownDelay(shutdownDelay.left(9).toInt());
    q->setFanSpeedLow(valueOr(180));
    q->setFanSpeedHigh(valueOr(181));
    return area;
}

void DevicePrivate::applyFirmwareInfo(const QString& text)
{
    static const QRegularExpression version(QStringLiteral("\\bV(\\d{1,9})\\.(\\d{1,9})\\.(\\d{1,9})\\b"));
    static const QRegularExpression id(QStringLiteral("<br>ID:([0-9A-Fa-f]{1,64})<br>"));
    const QRegularExpressionMatch versionMatch = version.match(text);
    q->setFirmwareVersion(versionMatch.hasMatch() ? versionMatch.captured(0) : QString());
    const QRegularExpressionMatch idMatch = id.match(text);
    if (idMatch.hasMatch()) {
        deviceId = idMatch.captured(1);
        qInfo() << "update device ID:" << deviceId;
    } else {
        qWarning() << "No device ID found";
        deviceId.clear();
    }
}

void DevicePrivate::onLinkLines(const QStringList& lines, const QVector<vg::device::StatusReport>& reports,
                                int programDone)
{
    if ((status == Device::TASK || status == Device::PAUSE || status == Device::SUPCUT) && jobLines > 0
        && programDone <= jobLines) {
        q->setProcess(static_cast<double>(programDone) / jobLines);
        jobProgramDone = std::max(0, programDone - jobLeadLines);
        showRemainingTime();
    } else if (status == Device::BUSY) {
        jobProgramDone = programDone;
        showRemainingTime();
    }
    for (int i = 0; i < lines.size(); ++i)
        handleLine(lines.at(i), reports.value(i));
}

void DevicePrivate::handleSettingLine(const QString& line)
{
    static const char* const numbers[] = {"$170", "$171", "$172", "$173"};
    for (const char* number : numbers) {
        if (!line.contains(QLatin1String(number)) || !line.contains(QLatin1Char('=')))
            continue;
        const QString value = line.section(QLatin1Char('='), 1);
        qDebug() << QStringLiteral("%%%%%%%%%%%1=:").arg(QLatin1String(number)) << value;
        if (qstrcmp(number, "$170") == 0)
            q->setIsOpenSupCut(value.toInt() == 1);
        else if (qstrcmp(number, "$171") == 0)
            supCut->setParam171(value.toDouble());
        else if (qstrcmp(number, "$172") == 0)
            supCut->setParam172(value.toDouble());
        else
            supCut->setParam173(value.toDouble());
        return;
    }
}

void DevicePrivate::handleLine(const QString& line, const vg::device::StatusReport& report)
{
    qDebug() << "rsp: " << line;
    const bool statusReport = report.hasPosition;
    if (statusReport)
        unansweredPolls = 0;
    if (stopping) {
        // The soft reset of stop: what comes before the banner belongs to the dropped work.
        if (line.contains(QLatin1String("help")) && stopWaitTimer.isActive()) {
            stopWaitTimer.stop();
            afterStopReset();
        }
        return;
    }
    if (line.contains(QLatin1String("[abnormal ergodic]"))) {
        takeSupCutReport(line);
        return;
    }
    handleSettingLine(line);

    const int s = q->status();
    const bool keptResume = takeHoldReport(report);
    if ((s == Device::BUSY || s == Device::TASK || s == Device::PAUSE || s == Device::HOLD) && !keptResume
        && !isStaleReport(report, s)) {
        if (report.state == QLatin1String("Run")) {
            if (s == Device::PAUSE)
                q->setStatus(Device::TASK);
            else if (s == Device::HOLD)
                q->setStatus(Device::BUSY);
        } else if (report.state.startsWith(QLatin1String("Hold")) && s != Device::PAUSE) {
            if (s == Device::TASK)
                q->setStatus(Device::PAUSE);
            else if (s == Device::BUSY)
                q->setStatus(Device::HOLD);
        }
    }
    if (s == Device::READY && (coordinatePolling || positionRefresh))
        parseStatusReport(report);
    else if (statusReport && coordinatePolling)
        // The reports polled during a job or a frame keep the head's position current too.
        takePosition(report);
    // A requested position is final once the controller is no longer moving.
    if (positionRefresh && statusReport && report.state != QLatin1String("Run") && report.state != QLatin1String("Jog")
        && report.state != QLatin1String("Home"))
        positionRefresh = false;

    const bool banner = line.contains(QLatin1String("Grbl"));
    const int now = q->status();
    bool claimed = false;
    switch (now) {
    case Device::TASK:
        if (line == QLatin1String("[MSG:Pgm End]")) {
            const int errors = jobErrors;
            const QString label = errors == 0   ? QObject::tr("Task End ")
                                  : errors == 1 ? QObject::tr("Task finished with 1 error ")
                                                : QObject::tr("Task finished with %1 errors ").arg(errors);
            recordJobTime(label);
            endJob(label);
            endRecording();
            emit q->jobFinished(errors, lastJobSeconds, lastJobEstimate);
        } else if (banner) {
            endJob(QObject::tr("Task Error!!! "));
            // The controller restarted: nothing is recorded any more.
            supCutStartSent = false;
        }
        break;
    case Device::PAUSE:
        if (banner)
            endJob(QObject::tr("Task Error!!! "));
        break;
    case Device::BUSY:
        if (line == QLatin1String("[MSG:Pgm End]") && !framingReset) {
            appendConsole(QObject::tr("Task End ") + timeStamp() + QStringLiteral("<br>"));
            if (cycleFlag)
                startFramingPass(GcodeProgram::fromLines(borderPass(false)));
            else
                endFraming();
        } else if (banner) {
            // start() reset the controller to end the framing: return and run the job.
            framingReset = false;
            if (startFrom == vg::design::CurrentPosition) {
                q->req(QStringLiteral("$x"));
                returnMove();
            }
            q->setStatus(Device::READY);
            q->start();
        }
        break;
    case Device::SUPCUT:
        // Acknowledgements are the link's; a restarted controller ends the re-cut too.
        if (line == QLatin1String("[MSG:Pgm End]") || banner)
            endSupCut();
        break;
    default:
        // Polled reports belong to no reply unless a command waits for one.
        if (!statusReport || exchanges->wantsStatusReports())
            claimed = handleReplyOutsideJob(line);
        break;
    }
    if (const std::optional<int> refusal = vg::device::grblErrorNumber(line))
        handleRefusal(*refusal, now == Device::TASK || now == Device::PAUSE, claimed);
    else if (const std::optional<int> error = vg::device::makerErrorNumber(line))
        handleMakerError(*error, claimed);
    handleAlarmsAndErrors(line);
}

bool DevicePrivate::handleReplyOutsideJob(const QString& line)
{
    const bool claimed = exchanges->offer(line);
    pendingReply.append(line);
    if (pendingReply.size() > maxPendingReplyLines)
        pendingReply.removeFirst();
    if (line.toLower() != QLatin1String("ok")) {
        // A refusal ends its reply too: its lines do not belong to the next one.
        if (vg::device::ExchangeReply::endsReply(line))
            pendingReply.clear();
        return claimed;
    }
    const QString reply = pendingReply.join(QStringLiteral("<br>"));
    emit q->onNewRsp(reply);
    appendConsole(reply + QStringLiteral("<br>"));
    pendingReply.clear();
    return claimed;
}

void DevicePrivate::handleRefusal(int number, bool duringJob, bool claimed)
{
    // An exchange's refusal is its caller's to tell; a job's refusals after the first are counted.
    if (claimed || (duringJob && ++jobErrors > 1))
        return;
    const QString meaning = vg::device::grblErrorText(number);
    qWarning().noquote() << "controller refused a" << (duringJob ? "job line:" : "command:") << number << meaning;
    appendConsole(QStringLiteral("<p style='color:red;'>error:%1 %2</p>").arg(number).arg(meaning.toHtmlEscaped())
                  + timeStamp() + QStringLiteral("<br>"));
    emit q->controllerError(number, meaning, duringJob);
}

bool DevicePrivate::isStaleReport(const vg::device::StatusReport& report, int status)
{
    // GRBL answers a status query before it acts on a hold or resume that reached it in the same
    // turn of its main loop, and a query already on its way is answered from the old state too:
    // up to two reports after the user's request may still contradict it. One that does not
    // shows the request taken; a third contradicting one is the controller's own state.
    if (staleReportsLeft == 0 || !report.isReport())
        return false;
    const bool held = status == Device::PAUSE || status == Device::HOLD;
    if (held ? report.state != QLatin1String("Run") : !report.state.startsWith(QLatin1String("Hold"))) {
        staleReportsLeft = 0;
        return false;
    }
    --staleReportsLeft;
    return true;
}

void DevicePrivate::handleAlarmsAndErrors(const QString& line)
{
    if (line.contains(QLatin1String("ALARM:8"))) {
        qDebug() << "enter resetFail";
        emit q->resetFail();
        homeAutomatically();
    }
    if (const std::optional<int> alarm = vg::device::grblAlarmNumber(line)) {
        // Both limit alarms mean the head reached the end of its travel.
        if (*alarm == 1 || *alarm == 2)
            emit q->triggerAlarm(1001601);
        const QString meaning = vg::device::grblAlarmText(*alarm);
        qWarning().noquote() << "controller alarm" << *alarm << meaning;
        appendConsole(QStringLiteral("<p style='color:red;'>ALARM:%1 %2</p>").arg(*alarm).arg(meaning.toHtmlEscaped())
                      + timeStamp() + QStringLiteral("<br>"));
        if (lastActivity == Device::BUSY)
            q->setStatus(Device::READY);
    }
    if (line.contains(QLatin1String("door_state=0")) || line.contains(QLatin1String("SafeDoor Open"))) {
        q->setDisableSendGcode(true);
        emit q->doorStatus(0);
        q->setIsOpenDoor(true);
        openLid();
    } else if (line.contains(QLatin1String("door_state=1")) || line.contains(QLatin1String("SafeDoor Close"))) {
        q->setDisableSendGcode(false);
        q->setIsOpenDoor(false);
        emit q->doorStatus(1);
    }
}

void DevicePrivate::handleMakerError(int number, bool claimed)
{
    // The machine's own state (its sensors, the lid) is told whoever asked; a refused command is
    // its exchange's caller's to tell.
    static const int machineStateErrors[] = {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 24, 25};
    const bool machineState = std::find(std::begin(machineStateErrors), std::end(machineStateErrors), number)
                              != std::end(machineStateErrors);
    if (claimed && !machineState) {
        qInfo() << "controller error" << number << "in a reply";
        return;
    }
    // A refused job line is a job error whichever form the controller writes it in.
    const bool duringJob = status == Device::TASK || status == Device::PAUSE;
    if (duringJob)
        ++jobErrors;
    qWarning().noquote() << "controller error" << number << (duringJob ? "during a job" : "");
    appendConsole(QStringLiteral("<p style='color:red;'>ERROR:%1</p>").arg(number) + timeStamp()
                  + QStringLiteral("<br>"));
    if (number == 24)
        q->setDisableSendGcode(true);
    emit q->happenError(number);
    if (number == 24)
        openLid();
}

void DevicePrivate::openLid()
{
    if (status == Device::TASK)
        q->setStatus(Device::PAUSE);
    else if (status == Device::BUSY)
        q->setStatus(Device::HOLD);
}

void DevicePrivate::giveUpOnSilence()
{
    qWarning() << "engraver not responding: no status report for" << unansweredPolls - 1 << "queries; the line is closed";
    unansweredPolls = 0;
    const bool working = status == Device::TASK || status == Device::BUSY || status == Device::SUPCUT;
    if (working)
        linkWrite(QByteArrayLiteral("!"), true);
    appendConsole(QStringLiteral("<p style='color:red;'>%1</p>").arg(QObject::tr("The engraver is not responding."))
                  + timeStamp() + QStringLiteral("<br>"));
    // Closing discards what the line still holds: the hold goes out first. A greeting meanwhile
    // (the user connected again) keeps its line.
    const int generation = greetingGeneration;
    QTimer::singleShot(holdBeforeCloseMs, q, [this, generation] {
        if (generation != greetingGeneration || status == Device::DISCONNECT)
            return;
        if (portOpen)
            closePort();
        q->disconnect();
        emit q->notResponding();
    });
}

void DevicePrivate::onPortError(int error)
{
    if (error == QSerialPort::NoError)
        return;
    qDebug() << "Serial error:" << error;
    if (error != QSerialPort::ResourceError && error != QSerialPort::DeviceNotFoundError) {
        emit q->sigSerialError(error);
        return;
    }
    portOpen = false;
    if (otaTask)
        QMetaObject::invokeMethod(otaTask, vg::handedOver([t = otaTask] { t->notifyIOStatus(); }),
                                  Qt::QueuedConnection);
    stopping = false;
    stopWaitTimer.stop();
    countdownTimer.stop();
    q->setFirmwareVersion(QString());
    q->setHasNewFirmware(false);
    initialized = false;
    q->setStatus(Device::DISCONNECT);
    emit q->sigSerialError(error);
    console.clear();
    emit q->onBufferReqRspChanged();
    exchanges->abandon();
}

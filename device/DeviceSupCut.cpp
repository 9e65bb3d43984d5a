// Device: the supplementary cut. The engraver records a job with cut shapes, reports afterwards the
// places it may have missed, OnlineSupCut makes a re-cut program of them, and the program is
// streamed one line per acknowledgement when the user starts it.
#include "device/Device.h"

#include "device/DevicePrivate.h"
#include "device/models/EDeviceType.h"
#include "document/DesignEnums.h"
#include "gcode/MachineSetup.h"
#include "gcode/OnlineSupCut.h"

#include <QDateTime>
#include <QDebug>

namespace {

const QString supCutTaskName = QStringLiteral("TEST.gcode");
// The engraver records while it cuts and needs room in its buffer for that.
constexpr int recordingWindowBytes = 64;

} // namespace

void DevicePrivate::connectSupCut()
{
    supCut = std::make_unique<OnlineSupCut>();
    OnlineSupCut* analysis = supCut.get();
    QObject::connect(analysis, &OnlineSupCut::sig_SendSupCutGcode, q,
                     [this](const QStringList& program) { supCutProgramReady(program); });
    QObject::connect(analysis, &OnlineSupCut::sigRcvPacket, q, [this] {
        appendSupCutLog("Receiving Completion:");
        qDebug() << "Receiving Completion:" << QTime::currentTime().toString(QStringLiteral("h:mm:ss.zzz"));
    });
    QObject::connect(analysis, &OnlineSupCut::sigSendEmpty, q, [this] { supCutNothingToCut(); });
    QObject::connect(analysis, &OnlineSupCut::sigProgress, q, &Device::sigSupCutProgress);
    QObject::connect(analysis, &OnlineSupCut::sigCurProgress, q, [this](int progress) { relaySupCutProgress(progress); });
    QObject::connect(analysis, &OnlineSupCut::sigCurError, q, &Device::sigSupCutErrMsg);
    QObject::connect(analysis, &OnlineSupCut::sigHeartbeat, q, [this] { supCutHeartbeat(); });
}

OnlineSupCut* Device::onlineSupCut() const
{
    return d->supCut.get();
}

void Device::openSupCut()
{
    d->switchSupCut(true);
}

void Device::closeSupCut()
{
    d->switchSupCut(false);
}

void DevicePrivate::switchSupCut(bool on)
{
    const QString label = on ? QObject::tr("openPathComplement") : QObject::tr("closePathComplement");
    // The engraver's "$170" reply confirms it with the change signal.
    if (sendSupCutRequest(label, on ? QStringLiteral("$170=1") : QStringLiteral("$170=0")))
        isOpenSupCut = on;
}

bool DevicePrivate::sendSupCutRequest(const QString& consoleText, const QString& command)
{
    if (status == Device::DISCONNECT)
        return false;
    appendConsole(consoleText + QStringLiteral("<br>"), false);
    q->req(command);
    // A job, framing run, re-cut or firmware transfer keeps its state; only focusing ends here.
    if (status == Device::JOG)
        q->setStatus(Device::READY);
    return true;
}

void Device::inquireDevSupCutStatus()
{
    d->sendSupCutRequest(tr("Query re-cut switch state:") + QStringLiteral("$$,170"), QStringLiteral("$$,170"));
}

void Device::inquireDevSupCutSpeedPower()
{
    d->sendSupCutRequest(tr("Query re-cut speed and power:") + QStringLiteral("$$"), QStringLiteral("$$"));
}

void Device::setRawPath(const QList<QPainterPath>& rawPaths)
{
    d->rawPaths = rawPaths;
}

void Device::setSupCutJobSource(std::function<SupCutJob()> source)
{
    d->supCutJobSource = std::move(source);
}

void Device::setSupCutLayer(double powerPercent, double speed, bool air)
{
    d->cutLayerPower = powerPercent * 10.0;
    d->cutLayerSpeed = speed;
    d->cutLayerAir = air;
}

int DevicePrivate::beginRecording()
{
    const bool absolute = startFrom == vg::design::AbsoluteCoordinates;
    const bool cutShapes = !rawPaths.isEmpty();
    if (!isOpenSupCut || !absolute || !cutShapes) {
        qDebug() << "isOpenSupCut:" << isOpenSupCut << "IsAbsoluteCoordinate:" << absolute
                 << "IsNeedEnterCutMode:" << cutShapes;
        return 0;
    }
    // With the line end req adds, the engraver receives the command and an empty line.
    const QString command = QStringLiteral("@start:%1\n").arg(supCutTaskName);
    q->req(command);
    qDebug() << "#####startCommand:" << command;
    supCutStartSent = true;
    supCut->setTaskGCodes(rawPaths);
    supCut->setCutPower(cutLayerPower);
    supCut->setCutSpeed(cutLayerSpeed);
    supCut->setAirFlag(cutLayerAir);
    // The re-cut follows the job's own coordinates, never a rotary axis.
    supCut->setMachine(q->machineSetup(vg::device::StandardPlate, 0.0));
    return recordingWindowBytes;
}

void DevicePrivate::endRecording()
{
    if (!isOpenSupCut)
        return;
    if (supCutReceived) {
        supCutReceived = false;
        return;
    }
    if (!supCutStartSent)
        return;
    const QString command = QStringLiteral("@end:%1").arg(supCutTaskName);
    q->req(command);
    qDebug() << "#####endCommand:" << command;
    supCutLog.clear();
    appendSupCutLog("End of cutting tasks:");
    logReceiveStart = true;
    supCutStartSent = false;
    if (portOpen)
        linkWrite(QByteArrayLiteral("?"), true);
}

void DevicePrivate::appendSupCutLog(const char* label)
{
    supCutLog += QLatin1String(label) + QTime::currentTime().toString(QStringLiteral("h:mm:ss.zzz"))
                 + QLatin1Char('\n');
}

void DevicePrivate::takeSupCutReport(const QString& line)
{
    // Logged before the line can start an analysis on the pool, which then holds its own copy.
    qDebug() << line;
    supCut->onReceiveLine(line);
    if (logReceiveStart) {
        appendSupCutLog("start receiving:");
        logReceiveStart = false;
    }
}

void DevicePrivate::relaySupCutProgress(int progress)
{
    // The dialog opens with the first value of each report (short reports never send 1).
    if (progress > 0 && (lastSupCutProgress == 0 || progress < lastSupCutProgress))
        emit q->sigOpenSupCutDlg();
    lastSupCutProgress = progress;
    emit q->sigSupCutCurProgress(progress);
}

void DevicePrivate::supCutNothingToCut()
{
    if (status != Device::READY)
        return;
    q->reqHex(0x18);
    supCut->reset();
    lastSupCutProgress = 0;
}

void DevicePrivate::supCutProgramReady(const QStringList& program)
{
    supCutGcode = program;
    appendSupCutLog("Mandate completion:");
    qDebug().noquote() << supCutLog;
}

void DevicePrivate::supCutHeartbeat()
{
    if (portOpen && status != Device::DISCONNECT)
        linkWrite(QByteArrayLiteral("?"), true);
}

void Device::startOnlineSupCut()
{
    slot_RcvSupCutGcode(d->supCutGcode);
}

void Device::slot_RcvSupCutGcode(const QStringList& supCutGcodeList)
{
    if (supCutGcodeList.isEmpty()) {
        qDebug() << "sup cut list is empty.";
        return;
    }
    d->supCutReceived = true;
    d->supCutProgram = supCutGcodeList;
    const int s = status();
    if (s == BUSY) {
        // Framing runs: it is stopped, and the program waits for the user to start it again.
        stop();
        return;
    }
    if (s != READY)
        return;
    d->appendConsole(tr("Task Start ") + DevicePrivate::timeStamp() + QStringLiteral("<br>"));
    setStatus(SUPCUT);
    setProcess(0.0);
    const GcodeProgram program = GcodeProgram::fromLines(supCutGcodeList);
    d->jobLines = program.lineCount();
    d->jobLeadLines = 0;
    d->estimateRestTime(program);
    d->countdownTimer.start();
    if (d->portOpen)
        d->linkStartProgram({program}, 0, true);
}

void DevicePrivate::endSupCut()
{
    appendConsole(QObject::tr("SupCut End ") + timeStamp() + QStringLiteral("<br>"));
    ++jobGeneration;
    countdownTimer.stop();
    q->setProcess(0.0);
    q->setRestTime(0);
    jobLines = 0;
    q->setStatus(Device::READY);
    qDebug() << "Completion of supplementary cutting";
    supCutReceived = false;
    supCutStartSent = false;
    supCut->reset();
    lastSupCutProgress = 0;
    linkStopProgram();
}

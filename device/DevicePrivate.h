#pragma once
// Members and helpers of Device; shared by its sources, seen by nobody else.
#include "device/Device.h"
#include "device/profiles/DeviceProfiles.h"
#include "device/serial/StatusReport.h"
#include "gcode/MotionEstimate.h"
#include "gcode/MotionSettings.h"
#include "gcode/OnlineSupCut.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QPainterPath>
#include <QStringList>
#include <QTimer>
#include <QVector>
#include <functional>
#include <optional>
#include <memory>

class IFirmwareMatch;
class QThread;
class IFirmwareTransfer;

namespace vg::device {
class ExchangeQueue;
class SerialLink;
}

class DevicePrivate
{
public:
    explicit DevicePrivate(Device* owner);
    ~DevicePrivate();

    // The line, served by a SerialLink on its own thread (started with the first open).
    void ensureLink();
    bool openPort(const QString& name, bool raiseDtr);
    void closePort();
    void linkWrite(const QByteArray& bytes, bool bypassHold);
    // A command text; only those free of motion and laser pass a held line.
    void writeCommand(const QString& command);
    // The parts go out one after another as one program; limitCap narrows the window (bytes, 0:
    // none); oneLine sends a line per acknowledgement.
    void linkStartProgram(const QVector<GcodeProgram>& parts, int limitCap = 0, bool oneLine = false);
    void linkStopProgram();
    void linkSetHeld(bool held);
    void linkSetRaw(bool raw);
    void linkWriteRaw(const QByteArray& bytes);

    // Console text: appended entries end with "<br>".
    void appendConsole(const QString& entry, bool notify = true);
    static QString timeStamp();

    // Replies, in the order the controller sent them.
    void onLinkLines(const QStringList& lines, const QVector<vg::device::StatusReport>& reports, int programDone);
    void handleLine(const QString& line, const vg::device::StatusReport& report);
    // true when an exchange took the line.
    bool handleReplyOutsideJob(const QString& line);
    void handleAlarmsAndErrors(const QString& line);
    // The maker's "ERROR:NN": counted for a running job and told, unless it refuses a command whose
    // exchange waits for the reply.
    void handleMakerError(int number, bool claimed);
    // A GRBL refusal: counted for a running job, told for a command nobody else waits for.
    void handleRefusal(int number, bool duringJob, bool claimed);
    // Whether a status report's Run or Hold contradicts a hold or resume the user just asked for.
    bool isStaleReport(const vg::device::StatusReport& report, int status);
    // A hold report; true when it belongs to the hold that a kept resume ends (nothing else reads it).
    bool takeHoldReport(const vg::device::StatusReport& report);
    void sendResume();
    void handleSettingLine(const QString& line);
    void onPortError(int error);
    // No status report for too many polls: a job is held where the engraver still listens, and
    // the line is given up as lost.
    void giveUpOnSilence();
    void openLid();

    // Greeting (DeviceGreeting.cpp) and the replies it reads. The steps run in exchange replies.
    // false when a greeting runs already or the port did not open (its outcome then comes later).
    bool beginGreeting(const QString& name, bool raiseDtr);
    void endGreeting(bool greeted);
    // One exchange of the greeting; next gets the reply text (empty: none), unless the greeting
    // ended meanwhile.
    void greetStep(const QString& command, int limitMs, std::function<void(const vg::device::ExchangeReply& reply)> next);
    void probeStatus(int attempts, std::function<void(const vg::device::ExchangeReply& reply)> next);
    void initialize(std::function<void(bool greeted)> done);
    void readBuildInfo(const QString& info, const std::function<void(bool greeted)>& done);
    void finishInitialize(const QSizeF& area);
    // The machine position of a status report, announced; false when the text holds none.
    bool takePosition(const vg::device::StatusReport& report);
    void parseStatusReport(const vg::device::StatusReport& report);
    QSizeF parseSettings(const QString& text);
    void applyFirmwareInfo(const QString& text);

    // Jobs.
    bool isCharacterCounting() const;
    void endJob(const QString& label);
    void returnMove();
    QStringList borderPass(bool init);
    // One framing pass sent, its time estimated; the end of framing with no time left.
    void startFramingPass(const GcodeProgram& pass);
    void endFraming();
    void afterStopReset();
    void finishStop();
    void homeAutomatically();
    // The remaining time of a program, estimated on the pool.
    void estimateRestTime(const GcodeProgram& program);
    // The current model's motion settings for every value not reported or changed.
    void takeModelMotion();
    // The estimate's remainder after the lines the controller took.
    void showRemainingTime();
    // The job's real time beside its estimate, in the log and the console.
    void recordJobTime(const QString& label);
    static QString durationText(int seconds);

    // Supplementary cut.
    void connectSupCut();
    void switchSupCut(bool on);
    // Logs and sends a switch or query; false (nothing sent) while disconnected.
    bool sendSupCutRequest(const QString& consoleText, const QString& command);
    // At job start: asks the engraver to record when it applies; the window cap for the job (0: none).
    int beginRecording();
    void endRecording();
    void takeSupCutReport(const QString& line);
    void appendSupCutLog(const char* label);
    void relaySupCutProgress(int progress);
    void supCutNothingToCut();
    void supCutProgramReady(const QStringList& program);
    void supCutHeartbeat();
    void endSupCut();

    // Firmware link.
    void connectOtaTask(bool httpPath);
    void onOtaSendMsg(const QByteArray& bytes);
    void endFirmwareTransfer(bool backToReady);
    void releaseOtaTask();
    IFirmwareMatch* firmwareMatch();

    // Status channel of a networked engraver: one handler per module.
    void handlePrinterModule(const QJsonObject& module);
    void handleSafeDoorModule(const QJsonObject& module);
    void handleOtaModule(const QJsonObject& module);
    void handleCameraModule(const QJsonObject& module);
    void handleAlarmModule(const QJsonObject& module);
    void dispatchModule(const QJsonObject& module);
    void settleCameraStatus();

    Device* q;
    DeviceProfiles profiles;
    DeviceConfig* config = nullptr;
    DeviceConfig* ownConfig = nullptr;
    QString console;
    int status = Device::DISCONNECT;
    GcodeProgram gCodes;
    QStringList borderGCodes;
    double posX = 0.0, posY = 0.0, posZ = 0.0;
    double moveX = 0.0, moveY = 0.0;
    bool isSetOrig = false;
    bool isSetFinish = false;
    bool isShowAll = false;
    bool isMm = false;
    double speed = 6000.0;
    double distance = 10.0;
    double devicePower = -1.0;
    QSizeF size{400, 415};
    int airStep = 1;
    int strongAir = -1, weakAir = -1;
    int fanSpeedHigh = -1, fanSpeedLow = -1;
    int restTime = 0;
    double process = 0.0;
    QString firmwareVersion;
    bool hasNewFirmware = false;
    bool disableSendGcode = false;
    bool isSupportAutoFocus = false;
    bool isOpenSupCut = false;
    int connectionMethod = Device::Unknown;
    bool isOpenDoor = false;
    bool isEnableProgress = false;
    int fanShutdownDelay = 0;
    Device::FireDetectLevel fireDetectLevel = Device::Off;
    int cameraStatus = 0;
    int startFrom = 1;

    int deviceType = -1;
    QMap<qint32, float> stepsMap{{3, 8.9f}, {4, 8.9f}};
    // The controller's motion settings: the model's, then what the controller reported, then the
    // user's changes.
    MotionSettings motion;
    QString deviceId;
    QString firmwareFile;
    QString firmwareDigest;
    QString newFirmwareVersion;
    QString portName;
    bool portOpen = false;
    QThread* linkThread = nullptr;
    vg::device::SerialLink* link = nullptr;

    bool initialized = false;
    bool greeting = false;
    // Steps of a greeting that ended (disconnection, outcome) find another number and stop.
    int greetingGeneration = 0;
    bool coordinatePolling = false;
    bool positionRefresh = false;
    int statusTimerId = 0;
    // Status queries sent since the last status report.
    int unansweredPolls = 0;
    QStringList pendingReply;
    // Exchanges nobody waits for (a child of the Device).
    vg::device::ExchangeQueue* exchanges = nullptr;

    int lastActivity = 0;
    bool cycleFlag = false;
    // startBorder asked for the position and waits for it before the run starts.
    bool framingAsked = false;
    // start() reset the controller to end framing; the banner, not a pass's end, comes next.
    bool framingReset = false;
    QStringList borderCache;
    int jobLines = 0;
    int jobGeneration = 0;
    // Lines of the running (or last) job that the controller refused.
    int jobErrors = 0;
    // Status reports that may still describe the controller as it was before the user's hold or
    // resume, and so are not believed when they contradict it.
    int staleReportsLeft = 0;
    // The controller takes a resume only once its hold is complete ("Hold:0"): until a report
    // says so after a pause, a resume is kept and sent when one does.
    bool holdComplete = true;
    bool resumeKept = false;
    QTimer countdownTimer;
    // The running job's estimate (invalid until it is made) and its clock since the start.
    MotionEstimate jobEstimate;
    QElapsedTimer jobClock;
    int jobProgramDone = 0;
    // Lines sent ahead of the program (the unlock).
    int jobLeadLines = 0;
    int lastJobSeconds = 0;
    int lastJobEstimate = -1;
    bool stopping = false;
    QTimer stopWaitTimer;
    // Automatic homing runs left after a failed homing; a user's homing or connection renews them.
    int autoHomingLeft = 3;

    bool doorOpenFlag = false;
    std::optional<int> pendingCameraStatus;
    QTimer cameraSettleTimer;

    std::unique_ptr<OnlineSupCut> supCut;
    QList<QPainterPath> rawPaths;
    std::function<SupCutJob()> supCutJobSource;
    double cutLayerPower = 800.0;
    double cutLayerSpeed = 1000.0;
    bool cutLayerAir = true;
    // The program the analysis produced, and the one being sent.
    QStringList supCutGcode;
    QStringList supCutProgram;
    bool supCutReceived = false;
    bool supCutStartSent = false;
    bool logReceiveStart = false;
    QString supCutLog;
    int lastSupCutProgress = 0;

    std::function<IFirmwareTransfer*()> otaTaskFactory;
    IFirmwareTransfer* otaTask = nullptr;
    QThread* otaThread = nullptr;
    std::weak_ptr<vgd::HttpDeviceDriver> httpDriver;
    // Owned by the Device (a child).
    IFirmwareMatch* otaMatch = nullptr;
    bool otaMatchHandlersConnected = false;
    int firmwareMatchDelayMs = 2000;
    QMetaObject::Connection otaStatusConnection;
};

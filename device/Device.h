#pragma once
// State object of one engraver connection: status, position, power, job progress and the values
// the rest of the program reads of the engraver. For a serial engraver it also speaks the GRBL
// dialect over its line (served on the line's own thread) and streams jobs and framing runs.
// Lives on the thread that created it; its slots are invokable from QML.
#include "device/serial/ExchangeReply.h"
#include "device/SupCutJob.h"
#include "gcode/GcodeProgram.h"
#include "gcode/MotionSettings.h"

#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class DeviceConfig;
struct DeviceProfiles;
struct MachineSetup;
class QJsonDocument;
class IFirmwareMatch;
class IFirmwareTransfer;
class DevicePrivate;
class OnlineSupCut;

namespace vgd {
class HttpDeviceDriver;
}

class Device : public QObject
{
    Q_OBJECT
    Q_PROPERTY(DeviceConfig* config READ getConfig WRITE setConfig NOTIFY onConfigChanged)
    Q_PROPERTY(QString bufferReqRsp READ bufferReqRsp WRITE setBufferReqRsp NOTIFY onBufferReqRspChanged)
    Q_PROPERTY(int status READ status WRITE setStatus NOTIFY onStatusChanged)
    // The job: the program of the job generation, as QML got it.
    Q_PROPERTY(GcodeProgram gCodes READ gCodes WRITE setGCodes NOTIFY onGCodesChanged)
    Q_PROPERTY(QStringList borderGCodes READ borderGCodes WRITE setBorderGCodes NOTIFY borderGCodesChanged)
    Q_PROPERTY(double posX READ posX WRITE setPosX NOTIFY onPosXChanged)
    Q_PROPERTY(double posY READ posY WRITE setPosY NOTIFY onPosYChanged)
    Q_PROPERTY(double posZ READ posZ WRITE setPosZ NOTIFY onPosZChanged)
    Q_PROPERTY(double moveX READ moveX WRITE setMoveX NOTIFY onMoveXChanged)
    Q_PROPERTY(double moveY READ moveY WRITE setMoveY NOTIFY onMoveYChanged)
    Q_PROPERTY(bool isSetOrig READ isSetOrig WRITE setIsSetOrig NOTIFY onIsSetOrigChanged)
    Q_PROPERTY(bool isSetFinish READ isSetFinish WRITE setIsSetFinish NOTIFY onIsSetFinishChanged)
    Q_PROPERTY(bool isShowAll READ isShowAll WRITE setIsShowAll NOTIFY onIsShowAllChanged)
    Q_PROPERTY(bool isMm READ isMm WRITE setIsMm NOTIFY onIsMmChanged)
    Q_PROPERTY(double speed READ getSpeed WRITE setSpeed NOTIFY onSpeedChanged)
    Q_PROPERTY(double distance READ distance WRITE setDistance NOTIFY onDistanceChanged)
    Q_PROPERTY(double devicePower READ devicePower WRITE setDevicePower NOTIFY devicePowerChanged)
    Q_PROPERTY(QSizeF size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(int airStep READ airStep WRITE setAirStep NOTIFY airStepChanged)
    Q_PROPERTY(int strongAir READ strongAir WRITE setStrongAir NOTIFY strongAirChanged)
    Q_PROPERTY(int weakAir READ weakAir WRITE setWeakAir NOTIFY weakAirChanged)
    Q_PROPERTY(int fanSpeedHigh READ fanSpeedHigh WRITE setFanSpeedHigh NOTIFY fanSpeedHighChanged)
    Q_PROPERTY(int fanSpeedLow READ fanSpeedLow WRITE setFanSpeedLow NOTIFY fanSpeedLowChanged)
    Q_PROPERTY(int restTime READ restTime WRITE setRestTime NOTIFY restTimeChanged)
    Q_PROPERTY(double process READ process WRITE setProcess NOTIFY processChanged)
    Q_PROPERTY(QString firmwareVersion READ firmwareVersion NOTIFY firmwareVersionChanged)
    Q_PROPERTY(bool hasNewFirmware READ hasNewFirmware NOTIFY hasNewfirmwareChanged)
    // The announced package and its version ("V1.2.4"; empty when the service named none).
    Q_PROPERTY(QString newFirmwareFile READ newFirmwareFile NOTIFY hasNewfirmwareChanged)
    Q_PROPERTY(QString newFirmwareVersion READ newFirmwareVersion NOTIFY hasNewfirmwareChanged)
    Q_PROPERTY(bool disableSendGcode READ disableSendGcode WRITE setDisableSendGcode NOTIFY disableSendGcodeChanged)
    Q_PROPERTY(bool isSupportAutoFocus READ isSupportAutoFocus WRITE setIsSupportAutoFocus NOTIFY isSupportAutoFocusChanged)
    Q_PROPERTY(bool isOpenSupCut READ isOpenSupCut WRITE setIsOpenSupCut NOTIFY isOpenSupCutChanged)
    Q_PROPERTY(int connectionMethod READ connectionMethod WRITE setConnectionMethod NOTIFY connectionMethodChanged)
    Q_PROPERTY(bool isOpenDoor READ isOpenDoor WRITE setIsOpenDoor NOTIFY isOpenDoorChanged)
    Q_PROPERTY(bool isEnableProgress READ isEnableProgress WRITE setIsEnableProgress NOTIFY isEnableProgressChanged)
    Q_PROPERTY(int fanShutdownDelay READ fanShutdownDelay WRITE setFanShutdownDelay NOTIFY fanShutdownDelayChanged)
    Q_PROPERTY(FireDetectLevel fireDetectLevel READ fireDetectLevel WRITE setFireDetectLevel NOTIFY fireDetectLevelChanged)
    Q_PROPERTY(int cameraStatus READ cameraStatus WRITE setCameraStatus NOTIFY cameraStatusChanged)
    // Where jobs start (the canvas's setting, handed in by the owner): 0 the head, 1 absolute.
    Q_PROPERTY(int startFrom READ startFrom WRITE setStartFrom NOTIFY startFromChanged)
public:
    enum Status { DISCONNECT = 0, READY = 1, BUSY = 2, TASK = 3, PAUSE = 4, UPGRADE = 5, SUPCUT = 6, HOLD = 7, JOG = 8 };
    Q_ENUM(Status)
    enum BorderType { Rectangle = 0, Circle = 1, Contour = 2 };
    Q_ENUM(BorderType)
    enum ConnectionMethod { Unknown = 0, USB = 1, WIFI = 2 };
    Q_ENUM(ConnectionMethod)
    enum OperatingFunction {
        Carvings = 0, Autofocus = 1, Border = 2, Fire = 3, Connection = 4, AutofocusQM33S = 5, CoordinateMovement = 6
    };
    Q_ENUM(OperatingFunction)
    enum FireDetectLevel { Off = 0, Low = 1, High = 2 };
    Q_ENUM(FireDetectLevel)

    explicit Device(QObject* parent = nullptr);
    ~Device() override;
    // A Device that takes over what a port probe learned of an engraver (state, profile, position,
    // controller settings, console, port name); its line is opened again with open().
    static Device* adoptProbe(const Device& probe, QObject* parent = nullptr);

    // The machine profile; a blank one of the device's own until another is set (then not owned).
    DeviceConfig* getConfig() const;
    void setConfig(DeviceConfig* config);

    QString bufferReqRsp() const;
    void setBufferReqRsp(const QString& text);
    int status() const;
    void setStatus(int status);
    GcodeProgram gCodes() const;
    void setGCodes(const GcodeProgram& program);
    QStringList borderGCodes() const;
    void setBorderGCodes(const QStringList& lines);
    double posX() const;
    void setPosX(double value);
    double posY() const;
    void setPosY(double value);
    double posZ() const;
    void setPosZ(double value);
    double moveX() const;
    void setMoveX(double value);
    double moveY() const;
    void setMoveY(double value);
    bool isSetOrig() const;
    void setIsSetOrig(bool value);
    bool isSetFinish() const;
    void setIsSetFinish(bool value);
    bool isShowAll() const;
    void setIsShowAll(bool value);
    bool isMm() const;
    void setIsMm(bool value);
    // Jog and framing feed in mm/min.
    double getSpeed() const;
    void setSpeed(double speed);
    double distance() const;
    void setDistance(double value);
    double devicePower() const;
    void setDevicePower(double watts);
    QSizeF size() const;
    void setSize(const QSizeF& size);
    int airStep() const;
    void setAirStep(int value);
    int strongAir() const;
    void setStrongAir(int value);
    int weakAir() const;
    void setWeakAir(int value);
    int fanSpeedHigh() const;
    void setFanSpeedHigh(int value);
    int fanSpeedLow() const;
    void setFanSpeedLow(int value);
    int restTime() const;
    void setRestTime(int seconds);
    double process() const;
    void setProcess(double value);
    QString firmwareVersion() const;
    void setFirmwareVersion(const QString& version);
    bool hasNewFirmware() const;
    void setHasNewFirmware(bool value);
    QString newFirmwareFile() const;
    QString newFirmwareVersion() const;
    bool disableSendGcode() const;
    void setDisableSendGcode(bool value);
    bool isSupportAutoFocus() const;
    void setIsSupportAutoFocus(bool value);
    bool isOpenSupCut() const;
    void setIsOpenSupCut(bool value);
    int connectionMethod() const;
    void setConnectionMethod(int value);
    bool isOpenDoor() const;
    void setIsOpenDoor(bool value);
    bool isEnableProgress() const;
    void setIsEnableProgress(bool value);
    int fanShutdownDelay() const;
    void setFanShutdownDelay(int value);
    FireDetectLevel fireDetectLevel() const;
    void setFireDetectLevel(FireDetectLevel value);
    int cameraStatus() const;
    void setCameraStatus(int value);
    int startFrom() const;
    void setStartFrom(int value);

    // Model type (vg::device::EDeviceType), -1 until known.
    Q_INVOKABLE int deviceType() const;
    void setDeviceType(int type);
    // Steps per millimetre of axis 1 to 4 ($100 to $103); none for an axis not reported.
    std::optional<float> stepsPerMm(int axis) const;
    void setStepsPerMm(int axis, float steps);
    // The motion settings the job-time estimate uses, each with where it came from.
    MotionSettings motionSettings() const;
    void setMotionSettings(const MotionSettings& settings);
    // For the device settings: one map a setting (number, value, origin: "model", "controller"
    // or "user"), in the controller's order.
    Q_INVOKABLE QVariantList motionSettingRows() const;
    // The user's value for a setting; false for a number or value the estimate cannot use.
    Q_INVOKABLE bool setMotionSetting(int number, double value);
    // The running job's estimate, made on the pool from the settings as they are now; restTime
    // is -1 until it is done.
    void estimateJob(const GcodeProgram& program);
    // The engraver has taken this share of the running program: the remaining time follows.
    void setProgramShareDone(double share);
    // The user stopped the job: its end is no finish.
    void forgetJobClock();
    QString portName() const;
    bool isPortOpen() const;
    // The analysis of the engraver's report after a recorded job.
    OnlineSupCut* onlineSupCut() const;

    // The firmware transfer and lookup this Device uses, handed in by the firmware update: a new
    // transfer object per update (made without parent; the Device moves it to a thread of its own
    // and owns it), and the lookup (owned). Without them there is no update and no lookup.
    void setFirmwareTransferFactory(std::function<IFirmwareTransfer*()> factory);
    void setFirmwareMatch(IFirmwareMatch* match);
    // A networked engraver's interface, which its firmware goes through (the engraver owns it).
    void setFirmwareHttpDriver(std::weak_ptr<vgd::HttpDeviceDriver> driver);
    // How long matchFirmware waits before it asks (2000 ms).
    void setFirmwareMatchDelay(int ms);

    // A networked engraver's state code (single bits: 2, 32, 64, 128, 256 drive the status; 1, 8
    // and 512 leave it alone) as the status it drives, none when it drives none. 128 holds a
    // framing run and pauses anything else.
    std::optional<Status> httpStatusToConvert(int code) const;
    // Every code as a status, for the log.
    Status httpStatusToCustom(int code) const;
    bool hasPendingCameraStatus() const;

    // Writes command as given (with its line end) once the exchanges before it have ended, and
    // hands the reply to done on context's thread, later and only while context exists. Every
    // exchange ends: "ok" or an error line, timeoutMs, the line's loss, or a reply past its
    // bounds. Callable from any thread while the Device exists; nothing waits for the reply.
    void exchange(const QString& command, int timeoutMs, QObject* context, vg::device::ExchangeDone done);

    // The profiles the state takes its profile from by name, and the kit choice a return move
    // follows; without them the state keeps the built-in profile and moves over a flat bed.
    void setProfiles(const DeviceProfiles& profiles);
    const DeviceProfiles& profiles() const;
    // The machine this state stands for (model, steps per mm, motorised head, feed), with the
    // user's kit and chuck diameter; the connection's values stay at their defaults.
    MachineSetup machineSetup(int kit, double rotaryDiameter) const;

public slots:
    void selectProfile(const QString& displayName);
    QString deviceId() const;
    // A newer firmware verified after its download: the package, its MD5 digest and its version.
    void setNewFirmwareFile(const QString& path, const QString& md5, const QString& version = QString());
    // Transfers the announced firmware file: over the serial line, or for the networked models
    // through their HTTP interface with the progress their status channel reports. The package is
    // read once and sent only when it still has its digest; else sigFirmwarePackageRefused.
    void updateFirmware();
    void cancelUpdateFirmware();
    // Asks the firmware service for a newer firmware of the profile's model (after a short delay).
    void matchFirmware();
    void setCoordinatePolling(bool on);
    // Polls the position while ready until the controller reports it at rest.
    void refreshPosition();
    bool hasProfile() const;
    void logStatusName(int status) const;

    // The serial line. connect opens it and greets the controller (status, settings, build info;
    // connectQM11 status and settings) one exchange after the other; nothing waits for the
    // answers. Each call ends with one connectFinished, later, true once the controller answered;
    // a call while a greeting runs is ignored (that greeting's outcome comes).
    void connect(const QString& portName);
    void connectQM11(const QString& portName);
    bool open();
    void disconnect();
    // One request line; the bytes queued, 0 when not let through, -1 when the port is closed.
    Q_INVOKABLE qlonglong req(const QString& request, bool force = false);
    qlonglong reqHex(char byte);

    // Jobs and framing.
    void start();
    void startBorder(bool cycleFlag);
    void pause(bool pause);
    void restartBorder();
    // Stops a job or framing run; false when there is no open line to stop it on.
    bool stop();
    void reset();
    void fire(bool isOpen, int power);
    void setAirSetting();

    // The status channel of a networked engraver: one pushed message of modules ("printer",
    // "safeDoor", "ota", "camera", "alarm"), alone or in a "modulelist"; as bytes, or parsed.
    void websocketReply(const QByteArray& data);
    void websocketReply(const QJsonDocument& message);
    // A status message as the log shows it: a longer one by its size and first kilobyte only.
    static QString loggedStatusMessage(const QByteArray& data);
    // Applies an engraver state code (pushed, or read when the channel opened).
    void onAskHttpState(int code);
    // Raises the alarm or error of an engraver number; false for a number it does not know.
    bool errorHandling(int errorCode);
    void setIsDoorOpen(bool isOpen);
    // The camera status once it stayed the same for delayMs (at once for 0 or less).
    void setCameraStatusDelayed(int status, int delayMs);

    // Supplementary cut: the engraver records a cutting job ($170), reports the places it may have
    // missed, and a short re-cut program made of them runs when the user starts it.
    void openSupCut();
    void closeSupCut();
    void inquireDevSupCutStatus();
    void inquireDevSupCutSpeedPower();
    // The owner hands in the job's cut paths (engraver coordinates, mm; none: nothing to record)
    // and its first Cut layer's power in percent, speed in mm/min and air assist.
    void setRawPath(const QList<QPainterPath>& rawPaths);
    // Where the cut paths and the Cut layer's values come from while the supplementary cut is on:
    // asked each time a new program is handed in through gCodes.
    void setSupCutJobSource(std::function<SupCutJob()> source);
    void setSupCutLayer(double powerPercent, double speed, bool air);
    // Streams the re-cut program the analysis produced, or a given one.
    void startOnlineSupCut();
    void slot_RcvSupCutGcode(const QStringList& supCutGcodeList);

signals:
    void onConfigChanged();
    void onBufferReqRspChanged();
    void onStatusChanged();
    void onGCodesChanged();
    void borderGCodesChanged();
    void onPosXChanged();
    void onPosYChanged();
    void onPosZChanged();
    void onMoveXChanged();
    void onMoveYChanged();
    void onIsSetOrigChanged();
    void onIsSetFinishChanged();
    void onIsShowAllChanged();
    void onIsMmChanged();
    void onSpeedChanged();
    void onDistanceChanged();
    void devicePowerChanged();
    void sizeChanged();
    void airStepChanged();
    void strongAirChanged();
    void weakAirChanged();
    void fanSpeedHighChanged();
    void fanSpeedLowChanged();
    void restTimeChanged();
    void processChanged();
    void firmwareVersionChanged();
    void hasNewfirmwareChanged(bool bHasNew);
    void disableSendGcodeChanged();
    void isSupportAutoFocusChanged(bool supported);
    void isOpenSupCutChanged();
    void connectionMethodChanged(int method);
    void isOpenDoorChanged(bool isOpen);
    void isEnableProgressChanged(bool enabled);
    void fanShutdownDelayChanged(int delay);
    void fireDetectLevelChanged(FireDetectLevel level);
    void cameraStatusChanged(int status);
    void startFromChanged();

    void sigOpenSupCutDlg();
    void sigSupCutProgress(const QString& progress);
    void sigSupCutCurProgress(int progress);
    void sigSupCutErrMsg(const QString& msg);

    void sigFirmwareUpdateShow();
    void sigUploadFirmwareProgress(int value);
    void sigFirmwareUpdateFinished();
    void sigFirmwareUpdateFailed();
    void sigFirmwareUpdateCancel();
    // A cancel came once the networked engraver had begun to write its flash: it goes on.
    void sigFirmwareUpdateCannotCancel();
    // The networked engraver stopped answering while it wrote its flash; the update failed.
    void sigFirmwareUpdateNoAnswer();
    // The package changed on disk after its download and was not sent; the offer is withdrawn.
    void sigFirmwarePackageRefused();
    // A networked engraver's firmware update state (1 progress, 2 finished, 3 failed) and progress.
    void sigOtaStatus(int state, int process);
    // A reply outside a job completed with "ok"; its lines joined with "<br>".
    void onNewRsp(const QString& rsp);
    // The greeting of connect or connectQM11 ended: greeted, or failed and the line closed.
    void connectFinished(bool greeted);
    void happenError(int errornum);
    // The controller refused a line with one of GRBL's error numbers; meaning is that number's
    // documented text. During a job only the job's first refusal, otherwise each refused command.
    void controllerError(int number, const QString& meaning, bool duringJob);
    // A job ran to its program end; errors: how many of its lines the controller refused; its
    // real and estimated run time in seconds (the estimate -1 when none was made).
    void jobFinished(int errors, int seconds, int estimatedSeconds);
    void motionSettingsChanged();
    void triggerAlarm(int errornum);
    void doorStatus(int status);
    void resetFail();
    void sigSerialError(int errorEnum);
    // The engraver answered no status query for a while: a job was held and the line closed.
    void notResponding();
    // The engraver works (true) or rests: the owner keeps the computer awake meanwhile.
    void keepAwakeChanged(bool keepAwake);
    void onIsDoorOpened(bool isOpen);
    // Brackets the requests of a networked engraver; value is an OperatingFunction.
    void sigStartWaiting(int value);
    void sigStopWaiting();
    // A request of the kind (an OperatingFunction) failed in a way that no engraver number tells.
    void sigOperationFailed(int function, const QString& message);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    friend class DevicePrivate;
    std::unique_ptr<DevicePrivate> d;
};

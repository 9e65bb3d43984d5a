#pragma once
// Members and helpers of Device; shared by its sources, seen by nobody else.
#include "device/Device.h"

#include <QJsonObject>
#include <QMap>
#include <QStringList>
#include <QTimer>
#include <optional>

class QEventLoop;
class QThread;

namespace vg::device {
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
    void linkStartProgram(const QStringList& lines);
    void linkStopProgram();
    void linkSetHeld(bool held);

    // Console text: appended entries end with "<br>".
    void appendConsole(const QString& entry, bool notify = true);
    static QString timeStamp();

    // Replies, in the order the controller sent them.
    void onLinkLines(const QStringList& lines, int programDone);
    void handleLine(const QString& line);
    void handleReplyOutsideJob(const QString& line);
    void handleAlarmsAndErrors(const QString& line);
    void handleSettingLine(const QString& line);
    void onPortError(int error);
    void openLid();

    // Greeting and the replies it reads.
    bool initialize();
    QString probeStatus();
    void parseStatusReport(const QString& text);
    QSizeF parseSettings(const QString& text);
    void applyFirmwareInfo(const QString& text);

    // Jobs.
    bool isCharacterCounting() const;
    void endJob(const QString& label);
    void returnMove();
    QStringList borderPass(bool init);
    void afterStopReset();
    void finishStop();
    void homeAutomatically();

    // Status channel of a networked engraver: one handler per module.
    void handlePrinterModule(const QJsonObject& module);
    void handleSafeDoorModule(const QJsonObject& module);
    void handleOtaModule(const QJsonObject& module);
    void handleCameraModule(const QJsonObject& module);
    void handleAlarmModule(const QJsonObject& module);
    void dispatchModule(const QJsonObject& module);
    void settleCameraStatus();

    Device* q;
    DeviceConfig* config = nullptr;
    DeviceConfig* ownConfig = nullptr;
    QString console;
    int status = Device::DISCONNECT;
    QStringList gCodes;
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
    QString deviceId;
    QString firmwareFile;
    QString portName;
    bool portOpen = false;
    QThread* linkThread = nullptr;
    vg::device::SerialLink* link = nullptr;

    bool initialized = false;
    bool coordinatePolling = false;
    bool positionRefresh = false;
    int statusTimerId = 0;
    QStringList replyLines;
    QStringList pendingReply;
    bool replyComplete = false;
    QEventLoop* commandLoop = nullptr;

    int lastActivity = 0;
    bool cycleFlag = false;
    // start() reset the controller to end framing; the banner, not a pass's end, comes next.
    bool framingReset = false;
    QStringList borderCache;
    int jobLines = 0;
    int jobGeneration = 0;
    QTimer countdownTimer;
    bool stopping = false;
    QTimer stopWaitTimer;
    // Automatic homing runs left after a failed homing; a user's homing or connection renews them.
    int autoHomingLeft = 3;

    bool doorOpenFlag = false;
    std::optional<int> pendingCameraStatus;
    QTimer cameraSettleTimer;
};

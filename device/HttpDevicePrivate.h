#pragma once
// Members and helpers of HttpDevice; shared by its sources, seen by nobody else.
#include "device/Device.h"
#include "device/serial/HandOver.h"
#include "device/HttpDevice.h"
#include "device/http/HttpDeviceDriver.h"

#include <QPair>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <optional>

class DeviceCtl;
class WebSocketClient;

namespace vg::device {

// One coordinate move: relative jogs, one axis after the other, computed from the position read
// before the first. Its steps run in the jog replies on the HTTP manager's thread; only its end
// touches the device, on the device's thread.
struct CoordinateMove
{
    int id = 0;
    QList<QPair<int, double>> queue;
    QMap<int, double> position;
    double focalLength = 0.0;
    std::shared_ptr<vgd::HttpDeviceDriver> driver;
    HandOver<HttpDevice> device;
    // Set on the device's thread when the move was given up (time limit, disconnection).
    std::atomic<bool> cancelled{false};

    // Sends the next jog, or ends the move when nothing is left.
    static void step(const std::shared_ptr<CoordinateMove>& move);
    static void start(const std::shared_ptr<CoordinateMove>& move, const QString& positionText);
    void end(const QString& error) const;
};

// One request of the driver, given the callback that ends it.
using DriverCall = std::function<void(vgd::HttpDeviceDriver& driver, vgd::HttpFinishedFunc done)>;

class HttpDevicePrivate
{
public:
    HttpDevicePrivate(HttpDevice* owner, int type);

    enum class Attempt { None, Opening, SettingUp };

    // Connection set-up after the status channel opened: one query after the other.
    void beginSetup();
    void runSetupStep(int step);
    void finishSetup();
    void failAttempt(const QString& reason);
    void endAttempt(bool connected);
    void onSocketError(const QString& error);
    // Hands the next set-up step to the device's thread once a reply was read.
    static void continueSetup(const HandOver<HttpDevice>& toSelf, int generation, int nextStep,
                              std::function<void(HttpDevicePrivate&)> apply);

    void onStatusChanged();
    void endMove(int id, const QString& error);
    void cancelMove();
    // A pool task that sends one request and ends the waiting indicator; a reply that refuses it
    // (or none) tells the user: what is the message with %1 for the reason, as in "Not done: %1".
    void sendAndReport(DriverCall call, Device::OperatingFunction function, const QString& what) const;
    bool refuseOpenLid() const;
    void jog(int axis, double sign, bool isShiftPressed, bool isCtrlPressed, double distanceValue, double speedValue);
    void reportFailure(Device::OperatingFunction function, const QString& message) const;
    // Asks the serial and device numbers again, once at a time, while connected.
    void askIdentityInBackground();

    HttpDevice* q;
    Device* state = nullptr;
    // Told when the engraver named its power.
    QPointer<DeviceCtl> profiles;
    WebSocketClient* socket = nullptr;
    std::shared_ptr<vgd::HttpDeviceDriver> driver;
    HandOver<HttpDevice> toSelf;
    HandOver<Device> toState;
    HandOver<WebSocketClient> toSocket;
    QString host;
    int deviceType;
    HttpDeviceLimits limits;

    QTimer connectTimer;
    QTimer setupTimer;
    QTimer progressTimer;
    QTimer positionTimer;
    QTimer moveTimer;

    Attempt attempt = Attempt::None;
    // Replies of a set-up that was given up (time limit, failure) are dropped by this number.
    int setupGeneration = 0;

    // What the set-up read.
    std::optional<QPair<QString, QString>> laserType;
    std::optional<int> workState;
    QString serialNumber;
    QString deviceNumber;
    // A background ask of the numbers runs (see HttpDevice::SN).
    bool identityAsked = false;

    bool moving = false;
    int moveCount = 0;
    std::shared_ptr<CoordinateMove> move;
};

} // namespace vg::device

#pragma once
// A networked engraver (USB network link or WiFi): driven through its HTTP control interface,
// followed through the status it pushes over a WebSocket, mirrored into a Device. Lives on the
// GUI thread; requests run on the HTTP manager's thread and on pool tasks, and every change their
// replies make comes back here by a queued call that is dropped once the target is gone.
#include "device/IDeviceBase.h"

#include <QList>
#include <QMap>
#include <QSize>
#include <functional>
#include <memory>
#include <optional>

class DeviceCtl;
class WebSocketClient;

namespace vgd {
class HttpDeviceDriver;
}

namespace vg::device {

// Time limits of a networked connection (milliseconds); tests shorten them.
struct HttpDeviceLimits
{
    // The status channel has to open within this after tryConnect.
    int connectMs = 2000;
    // The queries after it opened, all together; what has not answered then keeps its default.
    int setupMs = 10000;
    // A query that the caller waits for (serial number, camera values, update permission).
    int queryMs = 5000;
    // A coordinate move has to be confirmed within this.
    int moveMs = 30000;
    // Replaces the WiFi heartbeat's ping interval and pong wait; 0 keeps the mode's own.
    int heartbeatMs = 0;
};

// Power in watts and laser kind read from a laser type text such as "X-10W-Diode".
struct LaserTypeText
{
    float power = 0.0f;
    int kind = 0;
};

class HttpDevicePrivate;
struct CoordinateMove;

class HttpDevice : public IDeviceBase
{
    Q_OBJECT
public:
    // profiles: where the state finds its profile by the model's name (none: the built-in one) and
    // whose power selection follows the power the engraver names.
    HttpDevice(QObject* parent, int deviceType, DeviceInfo info, DeviceCtl* profiles = nullptr);
    // The engraver on its USB network link, at the fixed address.
    HttpDevice(QObject* parent, int deviceType);
    ~HttpDevice() override;

    bool isConnected() const override;
    // Starts opening the status channel and returns at once: true only when connected already.
    // The attempt ends with connectFinished, once the engraver is set up (true) or the attempt
    // failed (false); a call made while an attempt runs starts nothing.
    bool tryConnect() override;
    void disconnect() override;
    int deviceType() const override;
    ConnectionKind connectionKind() const override { return HttpConnection; }

    void startEngrave() override;
    void pauseEngrave(bool pause) override;
    void stopEngrave() override;
    void moveUp(bool isShiftPressed, bool isCtrlPressed, double distanceValue, double speedValue) override;
    void moveLeft(bool isShiftPressed, bool isCtrlPressed, double distanceValue, double speedValue) override;
    void moveRight(bool isShiftPressed, bool isCtrlPressed, double distanceValue, double speedValue) override;
    void moveDown(bool isShiftPressed, bool isCtrlPressed, double distanceValue, double speedValue) override;
    void home() override;
    void zUp(double distance) override;
    void zDown(double distance) override;
    void zReset() override;
    void fire(bool isOpen, int power) override;
    void workframeReset() override;
    void startBorder(bool cycleFlag) override;
    void stopBorder() override;
    void restartBorder() override;

    // Read from the engraver when it connected. When that failed, a call while connected asks again
    // in the background (serialNumberChanged tells the answer) and returns the empty value meanwhile.
    QString SN() const override;
    QString DN() const override;
    // Asks again (within the query limit) only what is still unknown; empty values while not connected.
    void requestIdentity(QObject* context, std::function<void(const QString& sn, const QString& dn)> done) override;
    QString firmwareVersion() const override;
    void setFireDetectLevel(int level) override;
    void requestWorkProgress() override;
    // "isAllow" of the engraver's update query, within the query limit; false when not connected.
    void requestOtaAllowed(QObject* context, std::function<void(bool allowed)> done) override;
    void setAssistLight(int index, bool isOpen) override;
    void movingCoordinates(const QVariantList& coordinates, const QVariantList& values, bool needResetting) override;
    Coordinates coordinates() const override;
    void setFanShutdownDelay(int delay) override;
    void coordinateRequest(bool isOpen) override;

    // "address:port" of the HTTP interface (read by the camera and the firmware transfer).
    QString host() const;
    // The camera's frame sizes and exposure, asked of the engraver without waiting: done runs later
    // on context's thread, once, while context exists. No sizes and an exposure of 333 when not
    // connected, on a failed reply or when no answer came within the query limit. Called on this
    // object's thread.
    void requestCameraFrameSizes(QObject* context, std::function<void(const QList<QSize>& sizes)> done);
    void requestCameraExposure(QObject* context, std::function<void(int exposure)> done);
    void requestMpos();
    // Shared with the camera, focus and firmware code, which borrow it.
    std::shared_ptr<vgd::HttpDeviceDriver> driver() const;
    WebSocketClient* webSocket() const;
    HttpDeviceLimits limits() const;
    void setLimits(const HttpDeviceLimits& limits);

    static LaserTypeText parseLaserType(const QString& text);
    // x, y, z, a of a machine position text "<x,y,z,a>"; missing values are 0.
    static Coordinates parseMachinePosition(const QString& text);
    // Axis index (0 X, 1 Y, 2 Z, 3 A) to value of "<x, y, z, a>"; empty when the text does not match.
    static QMap<int, double> parseLaserPos(const QString& text);

public slots:
    void onWebSocketConnected();
    void onWebSocketDisconnected();
    void handleWebSocketMessage(const QByteArray& message);

signals:
    // The status channel did not open in time (or the attempt failed otherwise), and success.
    void tryConnectByIPError();
    void tryConnectByIPSuccess();
    // The engraver's serial number; empty after a disconnection.
    void serialNumberChanged(const QString& serialNumber);

private:
    friend class HttpDevicePrivate;
    friend struct CoordinateMove;
    std::unique_ptr<HttpDevicePrivate> d;
};

} // namespace vg::device

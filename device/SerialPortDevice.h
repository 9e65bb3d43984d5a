#pragma once
// An engraver on a USB serial line. The line protocol, streaming, framing and firing live in its
// Device; this class adds the guarded connection attempt, the jog, homing, move and setting
// texts, and the position signal.
#include "device/IDeviceBase.h"

class DeviceCtl;

namespace vg::device {

class SerialPortDevice : public IDeviceBase
{
    Q_OBJECT
public:
    // profiles: where the state finds its profile by the model's name (none: the built-in one).
    SerialPortDevice(QObject* parent, int deviceType, DeviceInfo info, DeviceCtl* profiles = nullptr);
    ~SerialPortDevice() override;

    bool isConnected() const override;
    // Opens the line and starts the greeting; connectFinished tells whether the controller answered.
    bool tryConnect() override;
    void disconnect() override;
    int deviceType() const override { return m_deviceType; }
    ConnectionKind connectionKind() const override { return SerialConnection; }
    QString portName() const { return m_portName; }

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
    QString SN() const override { return {}; }
    QString DN() const override { return {}; }
    QString firmwareVersion() const override;
    // A serial engraver always takes an update.
    void requestOtaAllowed(QObject* context, std::function<void(bool allowed)> done) override;
    void movingCoordinates(const QVariantList& coordinates, const QVariantList& values, bool needResetting) override;
    Coordinates coordinates() const override;
    void setFanShutdownDelay(int delay) override;
    void coordinateRequest(bool isOpen) override;

    // The relative jog text: unlock, relative millimetres, one feed move, back to absolute.
    static QString jogText(const QString& axisWord, double distance, double feed);

private:
    void jog(const QString& axisWord, bool isShiftPressed, bool isCtrlPressed, double distance, double speed);
    void reportPosition();

    // The state object this connection made and owns (setDevice may hand in another).
    Device* m_state = nullptr;
    QString m_portName;
    int m_deviceType;
    bool m_connecting = false;
};

} // namespace vg::device

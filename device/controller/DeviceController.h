#pragma once
// The user interface's commands to the engraver: each slot hands its arguments unchanged to the
// device manager's current connection, and does nothing while there is none. Relays the current
// connection's position reports and keeps the model's serial number that of the current engraver.
// GUI thread only.
#include "device/IDeviceBase.h"
#include "device/controller/DeviceModel.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QVariantList>

namespace vg::device {

class DeviceManager;

class DeviceController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(vg::device::DeviceModel* model READ model WRITE setModel NOTIFY modelChanged)
public:
    explicit DeviceController(DeviceManager* manager, QObject* parent = nullptr);

    DeviceModel* model() const { return m_model; }
    // Not owned; the controller's own model stays its child.
    void setModel(DeviceModel* model);

public slots:
    void startEngrave();
    void pauseEngrave(bool pause);
    void stopEngrave();
    void upToolButton(bool isShiftPressed, bool isCtrlPressed, double distanceValue, double speedValue);
    void leftToolButton(bool isShiftPressed, bool isCtrlPressed, double distanceValue, double speedValue);
    // To the profile's origin corner (homing first), or, with customOrigin false, a homing run.
    void originToolButton(bool customOrigin = true);
    void rightToolButton(bool isShiftPressed, bool isCtrlPressed, double distanceValue, double speedValue);
    void downToolButton(bool isShiftPressed, bool isCtrlPressed, double distanceValue, double speedValue);
    void ZUpButton(float distance = 1.0f);
    void zReset();
    void ZDownButton(float distance = 1.0f);
    void workframeReset();
    void startBorder(bool cycleFlag);
    void stopBorder();
    void restartBorder();
    void fire(bool isOpen, int power);
    // A Device fire-detect level; other values are refused.
    void setFireDetectLevel(int level);
    void setAssistLight(int index, bool isOpen);
    // Axis names and values; the connection checks them. From here on its position reports are relayed.
    void movingCoordinates(const QVariantList& coordinates, const QVariantList& values, bool needResetting = true);
    // The current connection's position; zero without one.
    vg::device::Coordinates coordinates() const;
    void setFanShutdownDelay(int delay);
    void coordinateRequest(bool isOpen);

signals:
    void modelChanged(vg::device::DeviceModel* model);
    void coordinatesChanged(const vg::device::Coordinates& coordinates);

private:
    IDeviceBase* currentDevice() const;
    void followCurrentDevice();

    QPointer<DeviceManager> m_manager;
    QPointer<DeviceModel> m_model;
    QMetaObject::Connection m_serialNumberRelay;
};

} // namespace vg::device

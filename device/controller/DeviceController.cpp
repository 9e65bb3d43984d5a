/*
 * Passes user interface commands to whichever connection the device manager calls current. The
 * connection is looked up anew through currentDevice() at each command and not kept, so a change
 * of engraver takes effect with the next call. The controller holds no record of a running
 * engrave, border or laser: a stop without a start reaches the connection just the same. Only two
 * things flow back, position reports by way of movingCoordinates() and the serial number, which
 * followCurrentDevice() wires anew at each change of the current device.
 */
#include "device/controller/DeviceController.h"

#include "device/Device.h"
#include "device/DeviceManager.h"
#include "device/HttpDevice.h"

#include <QDebug>

namespace vg::device {

DeviceController::DeviceController(DeviceManager* manager, QObject* parent)
    : QObject(parent), m_manager(manager)
{
    // The model has to exist before followCurrentDevice() runs, which writes to it. Being a child
    // of the controller, it lives on even after another model takes its place.
    setModel(new DeviceModel(this));
    if (m_manager)
        connect(m_manager, &DeviceManager::currDeviceChanged, this, &DeviceController::followCurrentDevice);
    // The manager may have a current device already, and for that one no currDeviceChanged would
    // arrive.
    followCurrentDevice();
}

void DeviceController::setModel(DeviceModel* model)
{
    if (model == m_model)
        return;
    m_model = model;
    emit modelChanged(m_model);
}

IDeviceBase* DeviceController::currentDevice() const
{
    // m_manager is a QPointer, so a manager destroyed before the controller reads as null and the
    // commands turn into no-ops.
    return m_manager ? m_manager->currentDevice() : nullptr;
}

// The old relay is cut first, so that a late number from the previous engraver cannot land in the
// model under the new one. For a connection that is no HttpDevice the number stays empty.
void DeviceController::followCurrentDevice()
{
    // A connection that becomes current has not connected yet: its engraver's number comes when it does.
    QObject::disconnect(m_serialNumberRelay);
    if (m_model)
        m_model->setSN(QString());
    if (auto* networked = qobject_cast<HttpDevice*>(currentDevice())) {
        // The lambda reads m_model when the signal comes, so a model set in the meantime gets the
        // number, and a destroyed one is skipped.
        m_serialNumberRelay = connect(networked, &HttpDevice::serialNumberChanged, this, [this](const QString& sn) {
            if (m_model)
                m_model->setSN(sn);
        });
    }
}

void DeviceController::startEngrave()
{
    if (IDeviceBase* device = currentDevice())
        device->startEngrave();
}

void DeviceController::pauseEngrave(bool pause)
{
    if (IDeviceBase* device = currentDevice())
        device->pauseEngrave(pause);
}

void DeviceController::stopEngrave()
{
    if (IDeviceBase* device = currentDevice())
        device->stopEngrave();
}

void DeviceController::upToolButton(bool isShiftPressed, bool isCtrlPressed, double distanceValue, double speedValue)
{
    if (IDeviceBase* device = currentDevice())
        device->moveUp(isShiftPressed, isCtrlPressed, distanceValue, speedValue);
}

void DeviceController::leftToolButton(bool isShiftPressed, bool isCtrlPressed, double distanceValue, double speedValue)
{
    if (IDeviceBase* device = currentDevice())
        device->moveLeft(isShiftPressed, isCtrlPressed, distanceValue, speedValue);
}

void DeviceController::originToolButton(bool customOrigin)
{
    IDeviceBase* device = currentDevice();
    if (!device)
        return;
    // Homing takes no target and ends here. The other branch turns the offset into parallel lists:
    // an offset of x = 400, y = 0 becomes the axes X, Y with the values 400, 0.
    if (!customOrigin) {
        device->home();
        return;
    }
    // The bottom-left corner is (0, 0); that move is sent all the same, it is where the head goes.
    const Coordinates origin = device->originOffset();
    device->movingCoordinates({QStringLiteral("X"), QStringLiteral("Y")}, {QVariant(origin.x), QVariant(origin.y)}, true);
}

void DeviceController::rightToolButton(bool isShiftPressed, bool isCtrlPressed, double distanceValue, double speedValue)
{
    if (IDeviceBase* device = currentDevice())
        device->moveRight(isShiftPressed, isCtrlPressed, distanceValue, speedValue);
}

void DeviceController::downToolButton(bool isShiftPressed, bool isCtrlPressed, double distanceValue, double speedValue)
{
    if (IDeviceBase* device = currentDevice())
        device->moveDown(isShiftPressed, isCtrlPressed, distanceValue, speedValue);
}

void DeviceController::ZUpButton(float distance)
{
    if (IDeviceBase* device = currentDevice())
        device->zUp(distance);
}

void DeviceController::zReset()
{
    if (IDeviceBase* device = currentDevice())
        device->zReset();
}

void DeviceController::ZDownButton(float distance)
{
    if (IDeviceBase* device = currentDevice())
        device->zDown(distance);
}

void DeviceController::workframeReset()
{
    if (IDeviceBase* device = currentDevice())
        device->workframeReset();
}

void DeviceController::startBorder(bool cycleFlag)
{
    if (IDeviceBase* device = currentDevice())
        device->startBorder(cycleFlag);
}

void DeviceController::stopBorder()
{
    if (IDeviceBase* device = currentDevice())
        device->stopBorder();
}

void DeviceController::restartBorder()
{
    if (IDeviceBase* device = currentDevice())
        device->restartBorder();
}

void DeviceController::fire(bool isOpen, int power)
{
    if (IDeviceBase* device = currentDevice())
        device->fire(isOpen, power);
}

void DeviceController::setFireDetectLevel(int level)
{
    // The range is checked before the cast, since the enum type would hide a bad number from the
    // connection. Both ends, Off and High, are accepted, and a bad level is logged even with no
    // engraver connected.
    if (level < Device::Off || level > Device::High) {
        qWarning() << "Unknown fire detect level:" << level;
        return;
    }
    if (IDeviceBase* device = currentDevice())
        device->setFireDetectLevel(static_cast<Device::FireDetectLevel>(level));
}

void DeviceController::setAssistLight(int index, bool isOpen)
{
    if (IDeviceBase* device = currentDevice())
        device->setAssistLight(index, isOpen);
}

void DeviceController::movingCoordinates(const QVariantList& coordinates, const QVariantList& values, bool needResetting)
{
    IDeviceBase* device = currentDevice();
    if (!device)
        return;
    // Once per connection however often the user moves the head.
    connect(device, &IDeviceBase::coordinatesChanged, this, &DeviceController::coordinatesChanged, Qt::UniqueConnection);
    // Sent after the connect above, so that a position reported during the call itself is relayed
    // too.
    device->movingCoordinates(coordinates, values, needResetting);
}

Coordinates DeviceController::coordinates() const
{
    const IDeviceBase* device = currentDevice();
    return device ? device->coordinates() : Coordinates();
}

void DeviceController::setFanShutdownDelay(int delay)
{
    if (IDeviceBase* device = currentDevice())
        device->setFanShutdownDelay(delay);
}

void DeviceController::coordinateRequest(bool isOpen)
{
    if (IDeviceBase* device = currentDevice())
        device->coordinateRequest(isOpen);
}

} // namespace vg::device

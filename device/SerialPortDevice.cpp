/*
 * Turns the program's requests into controller text or into calls on the Device made in the
 * constructor. Jogs, homing and moves go out as text through req, while engraving, framing and
 * firing use the Device's own methods. Position comes back the other way: a change of X or Y
 * reaches reportPosition, which emits coordinatesChanged. tryConnect begins an attempt and the
 * Device's connectFinished ends it, with m_connecting set in between. The engraving, motion and
 * position methods need a device() that is not null.
 */
#include "device/SerialPortDevice.h"
#include "device/Device.h"
#include "device/DeviceCtl.h"

#include <QDebug>

namespace vg::device {

namespace {

// Feed for zUp and zDown, in mm per minute under G21; their callers pass no speed.
constexpr double zJogFeed = 6000.0;

// Shortest general form with at most 6 significant digits: 10, 0.5, 6000.
QString serialNumberText(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

SerialPortDevice::SerialPortDevice(QObject* parent, int deviceType, DeviceInfo info, DeviceCtl* profiles)
    : IDeviceBase(parent), m_deviceType(deviceType)
{
    if (info.serialAddress)
        m_portName = info.serialAddress->portName;
    setDeviceInfo(info);
    setTypeProfile(deviceTypeProfile(deviceType, TypeProfileRows::Serial));
    auto* state = new Device(this);
    m_state = state;
    setDevice(state);
    // The profile values go in before selectProfile, which looks the model up by its name.
    if (profiles)
        state->setProfiles(profiles->profileValues());
    state->selectProfile(typeProfile().displayName);
    state->setConnectionMethod(Device::USB);
    QObject::connect(state, &Device::onPosXChanged, this, &SerialPortDevice::reportPosition);
    QObject::connect(state, &Device::onPosYChanged, this, &SerialPortDevice::reportPosition);
    // The flag is cleared before the signal goes out, so a slot that calls tryConnect again is not
    // turned away.
    QObject::connect(state, &Device::connectFinished, this, [this](bool greeted) {
        m_connecting = false;
        emit connectFinished(greeted);
    });
}

SerialPortDevice::~SerialPortDevice()
{
    // Signals are cut first so that nothing the Device emits while it is deleted reaches this
    // object. Deleting it here, not as a QObject child, also ends it while this class's members
    // still exist. An object handed in through setDevice is left alone.
    QObject::disconnect(m_state, nullptr, nullptr, nullptr);
    if (device() == m_state)
        setDevice(nullptr);
    delete m_state;
}

bool SerialPortDevice::isConnected() const
{
    return device() && device()->status() != Device::DISCONNECT;
}

bool SerialPortDevice::tryConnect()
{
    if (isConnected())
        return true;
    // An attempt runs on m_state and its end is heard from m_state alone, so none is started while
    // another object is in its place.
    if (m_connecting || device() != m_state)
        return false;
    // Set before the call: should the Device end the attempt inside connect, setting it afterwards
    // would leave it true and block later attempts.
    m_connecting = true;
    if (m_deviceType == BLLaserVektan)
        m_state->connectQM11(m_portName);
    else
        m_state->connect(m_portName);
    return false;
}

void SerialPortDevice::requestOtaAllowed(QObject* context, std::function<void(bool allowed)> done)
{
    // Queued even when context lives on this thread, so done does not run before this call has
    // returned.
    QMetaObject::invokeMethod(context, [done = std::move(done)] { done(true); }, Qt::QueuedConnection);
}

void SerialPortDevice::disconnect()
{
    if (device())
        device()->disconnect();
}

void SerialPortDevice::startEngrave()
{
    device()->start();
}

void SerialPortDevice::pauseEngrave(bool pause)
{
    device()->pause(pause);
}

void SerialPortDevice::stopEngrave()
{
    device()->stop();
}

// The sign belongs to the axis word, so distance is given as positive: "X-", 10 and 6000 give the
// move "G1 X-10 F6000". The closing G90 matters because later absolute coordinates would otherwise
// be read as relative steps.
QString SerialPortDevice::jogText(const QString& axisWord, double distance, double feed)
{
    return QStringLiteral("$x\nG91\nG21\nG1 ") + axisWord + serialNumberText(distance) + QStringLiteral(" F")
           + serialNumberText(feed) + QStringLiteral("\nG90");
}

void SerialPortDevice::jog(const QString& axisWord, bool isShiftPressed, bool isCtrlPressed, double distance,
                           double speed)
{
    // The stored position follows the controller's reports, not the request.
    if (device()->req(jogText(axisWord, jogDistance(distance, isShiftPressed, isCtrlPressed), speed)) > 0)
        device()->refreshPosition();
}

void SerialPortDevice::moveUp(bool isShiftPressed, bool isCtrlPressed, double distanceValue, double speedValue)
{
    jog(QStringLiteral("Y"), isShiftPressed, isCtrlPressed, distanceValue, speedValue);
}

void SerialPortDevice::moveLeft(bool isShiftPressed, bool isCtrlPressed, double distanceValue, double speedValue)
{
    jog(QStringLiteral("X-"), isShiftPressed, isCtrlPressed, distanceValue, speedValue);
}

void SerialPortDevice::moveRight(bool isShiftPressed, bool isCtrlPressed, double distanceValue, double speedValue)
{
    jog(QStringLiteral("X"), isShiftPressed, isCtrlPressed, distanceValue, speedValue);
}

void SerialPortDevice::moveDown(bool isShiftPressed, bool isCtrlPressed, double distanceValue, double speedValue)
{
    jog(QStringLiteral("Y-"), isShiftPressed, isCtrlPressed, distanceValue, speedValue);
}

void SerialPortDevice::home()
{
    device()->req(QStringLiteral("$H\n"));
}

// Z jogs ignore Shift and Ctrl and ask for no position refresh, as coordinates() carries just x
// and y.
void SerialPortDevice::zUp(double distance)
{
    device()->req(jogText(QStringLiteral("Z"), distance, zJogFeed));
}

void SerialPortDevice::zDown(double distance)
{
    device()->req(jogText(QStringLiteral("Z-"), distance, zJogFeed));
}

void SerialPortDevice::zReset()
{
    device()->req(QStringLiteral("$HZ\n"));
}

void SerialPortDevice::fire(bool isOpen, int power)
{
    device()->fire(isOpen, power);
}

void SerialPortDevice::workframeReset()
{
}

void SerialPortDevice::startBorder(bool cycleFlag)
{
    device()->startBorder(cycleFlag);
}

// Framing ends through the same Device call as an engraving.
void SerialPortDevice::stopBorder()
{
    device()->stop();
}

void SerialPortDevice::restartBorder()
{
    device()->restartBorder();
}

QString SerialPortDevice::firmwareVersion() const
{
    return device()->firmwareVersion();
}

// Names and values are paired by index. "x", "Y" with 10, 20.5 and needResetting send $H, G21 G54,
// G90, G0X10Y20.5F10000 and M2, one per line.
void SerialPortDevice::movingCoordinates(const QVariantList& coordinates, const QVariantList& values,
                                         bool needResetting)
{
    if (coordinates.isEmpty() || coordinates.size() != values.size()) {
        qWarning() << "coordinates and values length mismatch!";
        return;
    }
    if (device()->status() != Device::READY)
        return;
    QString move = QStringLiteral("G0");
    for (int i = 0; i < coordinates.size(); ++i) {
        // Case and outer spaces do not matter. Z is passed over silently and an unknown axis is
        // logged; neither stops the move of the remaining axes.
        const QString axis = coordinates.at(i).toString().toUpper().trimmed();
        const double value = values.at(i).toDouble();
        if (axis == QLatin1String("X") || axis == QLatin1String("Y"))
            move += axis + serialNumberText(value);
        else if (axis != QLatin1String("Z"))
            qWarning() << "Unknown axis string:" << axis;
    }
    // With no X or Y left nothing is sent, not even the homing.
    if (move == QLatin1String("G0"))
        return;
    move += QStringLiteral("F%1").arg(10000);
    QStringList lines;
    if (needResetting)
        lines << QStringLiteral("$H");
    lines << QStringLiteral("G21 G54") << QStringLiteral("G90") << move << QStringLiteral("M2");
    if (device()->req(lines.join(QLatin1Char('\n'))) > 0)
        device()->refreshPosition();
}

Coordinates SerialPortDevice::coordinates() const
{
    Coordinates position;
    position.x = static_cast<float>(device()->posX());
    position.y = static_cast<float>(device()->posY());
    return position;
}

void SerialPortDevice::setFanShutdownDelay(int delay)
{
    if (device()->status() != Device::READY)
        return;
    device()->req(QStringLiteral("$152=%1").arg(delay));
    device()->setFanShutdownDelay(delay);
}

void SerialPortDevice::coordinateRequest(bool isOpen)
{
    device()->setCoordinatePolling(isOpen);
}

// Runs for each axis change, so a diagonal move can emit more than once. A position with a
// negative axis is not announced, though coordinates() still returns it.
void SerialPortDevice::reportPosition()
{
    if (device()->posX() >= 0 && device()->posY() >= 0)
        emit coordinatesChanged(coordinates());
}

} // namespace vg::device

/*
 * Holds what engraver connections share whatever their link: the type's fixed profile data, the
 * tie to the Device that mirrors the engraver, and plain defaults for requests that a link may not
 * offer. Status changes of the current Device are passed on as this object's own signal, and
 * queries about readiness or firmware go to that Device, answering false while there is none.
 * connectThen turns the asynchronous connection attempt into a single callback.
 */
#include "device/IDeviceBase.h"

#include "device/Device.h"
#include "device/profiles/DeviceConfig.h"

#include <memory>

namespace vg::device {

IDeviceBase::IDeviceBase(QObject* parent)
    : QObject(parent)
{
    // Registered once for the whole process, whichever connection comes first.
    static const int coordinatesType = qRegisterMetaType<Coordinates>("DeviceCoordinates");
    Q_UNUSED(coordinatesType)
}

QString IDeviceBase::displayName() const { return m_typeProfile.displayName; }
QString IDeviceBase::imageUrl() const { return m_typeProfile.imageUrl; }
QList<float> IDeviceBase::supportPowers() const { return m_typeProfile.supportPowers; }
qint32 IDeviceBase::defaultPower() const { return m_typeProfile.defaultPower; }
bool IDeviceBase::supportCamera() const { return m_typeProfile.supportCamera; }
bool IDeviceBase::supportAutoFocus() const { return m_typeProfile.supportAutoFocus; }
bool IDeviceBase::supportRedBlueLaser() const { return m_typeProfile.supportRedBlueLaser; }
float IDeviceBase::canvasWidth() const { return m_typeProfile.canvasWidth; }
float IDeviceBase::canvasHeight() const { return m_typeProfile.canvasHeight; }

double IDeviceBase::jogDistance(double distance, bool isShiftPressed, bool isCtrlPressed)
{
    // Shift wins when both keys are held: 10 becomes 50 with Shift, 2 with Ctrl and 50 with both.
    if (isShiftPressed)
        return distance * 5.0;
    if (isCtrlPressed)
        return distance / 5.0;
    return distance;
}

void IDeviceBase::setTypeProfile(const DeviceTypeProfile& profile)
{
    m_typeProfile = profile;
}

void IDeviceBase::setDevice(Device* device)
{
    // The old Device is unhooked first, so its later changes no longer reach listeners and setting
    // the same one twice does not double the signal. Null leaves the connection without a Device.
    if (m_device)
        QObject::disconnect(m_device, &Device::onStatusChanged, this, &IDeviceBase::deviceStatusChanged);
    m_device = device;
    if (device)
        connect(device, &Device::onStatusChanged, this, &IDeviceBase::deviceStatusChanged);
}

bool IDeviceBase::isReady() const
{
    return m_device && m_device->status() == Device::READY;
}

bool IDeviceBase::hasNewFirmware() const
{
    return m_device && m_device->hasNewFirmware();
}

void IDeviceBase::offerFirmware(const QString& path, const QString& md5, const QString& version)
{
    if (m_device)
        m_device->setNewFirmwareFile(path, md5, version);
}

void IDeviceBase::setFireDetectLevel(int)
{
}

void IDeviceBase::requestWorkProgress()
{
}

void IDeviceBase::setAssistLight(int, bool)
{
}

void IDeviceBase::connectThen(QObject* context, std::function<void(bool connected)> done)
{
    // The callback needs its own connection handle to remove itself, but the handle exists only
    // once connect has returned, hence the shared holder. Connecting before tryConnect also
    // catches an attempt that ends inside that call.
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = QObject::connect(this, &IDeviceBase::connectFinished, context, [once, done](bool connected) {
        QObject::disconnect(*once);
        done(connected);
    });
    // Connected already: no attempt starts, so no connectFinished comes.
    if (tryConnect() && QObject::disconnect(*once))
        done(true);
}

void IDeviceBase::requestIdentity(QObject* context, std::function<void(const QString& sn, const QString& dn)> done)
{
    // The numbers are read now, but done runs later from the event loop of context's thread, and
    // not at all if context is destroyed first.
    QMetaObject::invokeMethod(
        context, [done = std::move(done), sn = SN(), dn = DN()] { done(sn, dn); }, Qt::QueuedConnection);
}

Coordinates IDeviceBase::originOffset() const
{
    Coordinates offset;
    const DeviceConfig* config = m_device ? m_device->getConfig() : nullptr;
    if (!config)
        return offset;
    // Flipping bit 1 turns the index into width and height factors: index 0 gives 2, so x is 0 and
    // y the full height; index 3 gives 1, so x is the full width and y 0; index 2 gives no offset.
    const int v = config->laserOriginIndex() ^ 2;
    offset.x = static_cast<float>((v & 1) * config->size().width());
    offset.y = static_cast<float>(((v & 2) / 2) * config->size().height());
    return offset;
}

} // namespace vg::device

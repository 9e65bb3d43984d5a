#include "device/IDeviceBase.h"

#include "device/Device.h"
#include "device/DeviceConfig.h"
#include "device/DeviceTypes.h"

namespace vg::device {

IDeviceBase::IDeviceBase(EDeviceType type, QObject* parent)
    : QObject(parent), m_type(type)
{
}

QString IDeviceBase::displayName() const
{
    return deviceModelNames().byType.value(m_type);
}

int IDeviceBase::connectionKind() const
{
    return 0;
}

Coordinates IDeviceBase::originOffset() const
{
    Coordinates offset;
    const DeviceConfig* config = m_device ? m_device->getConfig() : nullptr;
    if (!config)
        return offset;
    const int v = config->laserOriginIndex() ^ 2;
    offset.x = static_cast<float>((v & 1) * config->size().width());
    offset.y = static_cast<float>(((v & 2) / 2) * config->size().height());
    return offset;
}

} // namespace vg::device

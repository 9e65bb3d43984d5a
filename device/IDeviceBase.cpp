#include "device/IDeviceBase.h"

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

} // namespace vg::device

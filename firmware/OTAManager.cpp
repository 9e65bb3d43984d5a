#include "firmware/OTAManager.h"

#include "device/IDeviceBase.h"

namespace vg::device::feature {

OTAManager::OTAManager(QObject* parent)
    : QObject(parent)
{
}

void OTAManager::attachDevice(vg::device::IDeviceBase* device)
{
    m_device = device;
}

void OTAManager::detachDevice()
{
    m_device.clear();
}

vg::device::IDeviceBase* OTAManager::attachedDevice() const
{
    return m_device.data();
}

} // namespace vg::device::feature

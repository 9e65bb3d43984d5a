#include "device/DeviceManager.h"

#include "device/IDeviceBase.h"

#include <QDebug>

namespace vg::device {

DeviceManager::DeviceManager(QObject* parent)
    : QObject(parent)
{
}

IDeviceBase* DeviceManager::tryConnect(EDeviceType type, const QString& key)
{
    IDeviceBase* device = m_devices.value(key);
    if (!device) {
        device = new IDeviceBase(type, this);
        m_devices.insert(key, device);
    }
    setCurrentDevice(device);
    return device;
}

void DeviceManager::launchAutoScan()
{
    // Discovery comes with the connection layer; until then there is nothing to scan.
    qInfo("[launchAutoScan] - no discovery available yet");
}

IDeviceBase* DeviceManager::currentDevice() const
{
    return m_current;
}

void DeviceManager::setCurrentDevice(IDeviceBase* device)
{
    if (!device || device == m_current)
        return;
    m_current = device;
    emit currentDeviceChanged();
}

} // namespace vg::device

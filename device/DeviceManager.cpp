#include "device/DeviceManager.h"

#include "device/IDeviceBase.h"
#include "device/SerialPortDevice.h"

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
        // Models 3 and 8 are networked; their connection comes with the HTTP device.
        if (type == VektanQ7Pro || type == VektanR5) {
            qWarning() << "[tryConnect] - no connection kind for networked model" << type;
            return nullptr;
        }
        device = new SerialPortDevice(this, type, DeviceInfo());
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

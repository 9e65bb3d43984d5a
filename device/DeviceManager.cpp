#include "device/DeviceManager.h"

#include "app/ServiceRegistry.h"
#include "device/DeviceCtl.h"
#include "device/HttpDevice.h"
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
        // Models 3 and 8 are networked: on their USB network link until discovery finds them.
        if (type == VektanQ7Pro || type == VektanR5)
            device = makeHttpDevice(type);
        else
            device = new SerialPortDevice(this, type, DeviceInfo());
        m_devices.insert(key, device);
    }
    setCurrentDevice(device);
    return device;
}

HttpDevice* DeviceManager::makeHttpDevice(EDeviceType type)
{
    auto* device = new HttpDevice(this, type);
    // The profile controller tells the user how connections by address end.
    if (DeviceCtl* controller = findService<DeviceCtl>(serviceRegistry())) {
        connect(device, &HttpDevice::tryConnectByIPError, controller, &DeviceCtl::tryConnectByIPError);
        connect(device, &HttpDevice::tryConnectByIPSuccess, controller, &DeviceCtl::tryConnectByIPSuccess);
    }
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
    if (DeviceCtl* controller = findService<DeviceCtl>(serviceRegistry()); controller && device->device())
        controller->setCurrDevice(device->device());
    emit currentDeviceChanged();
}

bool DeviceManager::disconnectCurrentDevice()
{
    if (m_current)
        m_current->disconnect();
    return true;
}

// Discovery makes these connections; until it exists there is nothing to find or listen for.
void DeviceManager::tryConnectByIp(const QString& ip)
{
    qInfo() << "[tryConnectByIp] - no discovery available yet for" << ip;
}

void DeviceManager::connectDevice(const DeviceInfo& info)
{
    qInfo() << "[connectDevice] - no discovery available yet for a device of type" << info.type;
}

void DeviceManager::connectUsbNetDevice()
{
    qInfo("[connectUsbNetDevice] - no discovery available yet");
}

void DeviceManager::controlWifiScan(int op)
{
    qInfo() << "[controlWifiScan] - no discovery available yet for" << op;
}

void DeviceManager::startConnectionListener()
{
    qInfo("[startConnectionListener] - no discovery available yet");
}

} // namespace vg::device

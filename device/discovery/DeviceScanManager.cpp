/*
 * Owns at most one scan worker and one port-monitor thread, and forwards what they report as its
 * own signals. A scan runs until stopped and ignores further starts meanwhile, whereas starting a
 * monitor replaces the one before.
 */
#include "device/discovery/DeviceScanManager.h"

#include "device/discovery/DeviceScanWorker.h"
#include "device/discovery/SerialMonitor.h"

namespace vg::device {

void registerDiscoveryMetaTypes()
{
    // The static's initializer runs once, however many managers and workers call this. Queued
    // calls find a type by its name as spelled, so both the qualified and the short form are
    // registered.
    static const bool registered = [] {
        qRegisterMetaType<DeviceInfo>("vg::device::DeviceInfo");
        qRegisterMetaType<DeviceInfo>("DeviceInfo");
        qRegisterMetaType<ScanTypes>("ScanTypes");
        qRegisterMetaType<ScanTypes>("vg::device::ScanTypes");
        return true;
    }();
    Q_UNUSED(registered)
}

DeviceScanManager::DeviceScanManager(DiscoverySettings settings, QObject* parent)
    : QObject(parent), m_settings(std::move(settings))
{
    registerDiscoveryMetaTypes();
}

DeviceScanManager::~DeviceScanManager()
{
    stopMonitor();
    stopScan();
}

void DeviceScanManager::startScan(int types)
{
    // A running scan keeps its types: startScan(2) after startScan(1) changes nothing until
    // stopScan has run.
    if (m_scanWorker)
        return;
    // Made without a parent, because start moves the worker to its own thread and Qt refuses to
    // move an object that has one.
    m_scanWorker = std::make_unique<DeviceScanWorker>(m_settings);
    connect(m_scanWorker.get(), &DeviceScanWorker::discovery, this, &DeviceScanManager::filterDeviceInfo);
    m_scanWorker->start(types, {});
}

void DeviceScanManager::stopScan()
{
    if (!m_scanWorker)
        return;
    // Disconnected first, so no report is forwarded while the worker shuts down. The stop then
    // blocks until the scan thread has ended.
    disconnect(m_scanWorker.get(), &DeviceScanWorker::discovery, this, &DeviceScanManager::filterDeviceInfo);
    m_scanWorker->stop();
    m_scanWorker.reset();
}

void DeviceScanManager::startMonitor(ScanTypes types)
{
    stopMonitor();
    m_monitor = std::make_unique<ThreadHolder<DeviceMonitorWorker>>();
    m_monitor->create(m_settings.ports, m_settings.scanIntervalMs);
    // Connected before the thread starts and launch is requested, so the first change is not
    // missed.
    connect(m_monitor->worker(), &DeviceMonitorWorker::deviceChanged, this, &DeviceScanManager::deviceChanged);
    m_monitor->start();
    m_monitor->invoke([types](DeviceMonitorWorker* worker) { worker->launch(types); });
}

void DeviceScanManager::stopMonitor()
{
    m_monitor.reset();
}

void DeviceScanManager::filterDeviceInfo(const DeviceInfo& info)
{
    emit discovery(info);
}

} // namespace vg::device

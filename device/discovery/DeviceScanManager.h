#pragma once
// One scan worker and the port monitors behind one object of the owner's thread, which re-emits
// their reports there. Constructing it registers the meta-type names that queued discovery
// reports rely on.
#include "device/discovery/DeviceInfo.h"
#include "device/discovery/DiscoverySettings.h"
#include "device/discovery/ScanTypes.h"
#include "device/discovery/ThreadHolder.h"

#include <QObject>
#include <memory>

namespace vg::device {

class DeviceMonitorWorker;
class DeviceScanWorker;

class DeviceScanManager : public QObject
{
    Q_OBJECT
public:
    explicit DeviceScanManager(DiscoverySettings settings = {}, QObject* parent = nullptr);
    ~DeviceScanManager() override;

    // Creates and starts the scan worker unless one exists (flag 16 finds no address here).
    void startScan(int types);
    void stopScan();
    // Replaces the port-monitor thread by a new one whose monitors watch for types.
    void startMonitor(vg::device::ScanTypes types);
    void stopMonitor();

signals:
    void discovery(const vg::device::DeviceInfo& info);
    void deviceChanged(vg::device::ScanTypes type);

public slots:
    void filterDeviceInfo(const vg::device::DeviceInfo& info);

private:
    DiscoverySettings m_settings;
    std::unique_ptr<ThreadHolder<DeviceMonitorWorker>> m_monitor;
    std::unique_ptr<DeviceScanWorker> m_scanWorker;
};

} // namespace vg::device

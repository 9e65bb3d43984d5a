/*
 * Couples a UDP listener with a set of the records heard; the listener's signal runs through
 * filterDeviceInfo, which lets only new records out.
 */
#pragma once
// Reports the networked engravers heard announcing themselves, each distinct record once per start.
#include "device/discovery/DiscoverySettings.h"
#include "device/discovery/IDeviceScan.h"
#include "device/discovery/UdpListener.h"

#include <QAtomicInt>
#include <QSet>

namespace vg::device {

class NetDeviceScan : public IDeviceScan
{
    Q_OBJECT
public:
    explicit NetDeviceScan(const DiscoverySettings& settings = {}, ScanCancellationPtr cancellation = {},
                           QObject* parent = nullptr);
    ~NetDeviceScan() override;

    void start() override;
    void stop() override;
    QList<DeviceInfo> devices() const override;
    bool isScanning() const override;

private slots:
    void filterDeviceInfo(const vg::device::DeviceInfo& info);

private:
    detail::UdpListener m_listener;
    // Emptied by start but not by stop, so devices() still answers after the scan has ended.
    QSet<DeviceInfo> m_found;
    // Is 1 from start to stop; stop swaps it to 0 in one step, so a repeated stop does not reach
    // the listener again.
    QAtomicInt m_running;
};

} // namespace vg::device

/*
 * Starts the UDP scan alone, through the base class's startScans(), on the worker it is given.
 */
#include "device/discovery/WiFiScanStrategy.h"

#include "device/discovery/ScanTypes.h"

namespace vg::device {

WiFiScanStrategy::WiFiScanStrategy()
    : IConnectStrategy({}, -1)
{
}

void WiFiScanStrategy::start(DeviceScanWorker* worker)
{
    startScans(worker, UdpScanFlag, {});
}

ConnectMode WiFiScanStrategy::mode() const
{
    return ConnectMode::WiFiScan;
}

} // namespace vg::device

/*
 * Runs the serial scan with no parameters and no time limit (-1); SerialManualStrategy differs
 * only in the mode it reports.
 */
#include "device/discovery/SerialAutoStrategy.h"

#include "device/discovery/ScanTypes.h"

namespace vg::device {

SerialAutoStrategy::SerialAutoStrategy()
    : IConnectStrategy({}, -1)
{
}

void SerialAutoStrategy::start(DeviceScanWorker* worker)
{
    startScans(worker, SerialScanFlag, params());
}

ConnectMode SerialAutoStrategy::mode() const
{
    return ConnectMode::SerialAuto;
}

ConnectMode SerialManualStrategy::mode() const
{
    return ConnectMode::SerialManual;
}

} // namespace vg::device

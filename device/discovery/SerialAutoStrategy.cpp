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

ConnectTask::ConnectMode SerialAutoStrategy::mode() const
{
    return ConnectTask::SerialAuto;
}

ConnectTask::ConnectMode SerialManualStrategy::mode() const
{
    return ConnectTask::SerialManual;
}

} // namespace vg::device

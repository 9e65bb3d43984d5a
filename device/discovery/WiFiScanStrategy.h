#pragma once
// Listens for the networked engravers' announcements until stopped: the WiFi page lists what it
// hears for as long as it is shown, so the scan has no time limit.
#include "device/discovery/IConnectStrategy.h"

namespace vg::device {

class WiFiScanStrategy : public IConnectStrategy
{
    Q_OBJECT
public:
    WiFiScanStrategy();

    void start(DeviceScanWorker* worker) override;
    ConnectMode mode() const override;
};

} // namespace vg::device

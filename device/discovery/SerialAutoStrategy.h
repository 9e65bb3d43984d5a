#pragma once
// Probes the USB serial ports until stopped.
#include "device/discovery/IConnectStrategy.h"

namespace vg::device {

class SerialAutoStrategy : public IConnectStrategy
{
    Q_OBJECT
public:
    SerialAutoStrategy();

    void start(DeviceScanWorker* worker) override;
    ConnectMode mode() const override;
};

class SerialManualStrategy : public SerialAutoStrategy
{
public:
    ConnectMode mode() const override;
};

} // namespace vg::device

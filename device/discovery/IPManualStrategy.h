#pragma once
// Probes one address: the address the user typed, with a time limit, or the USB network link's
// address, without one.
#include "device/discovery/IConnectStrategy.h"

#include <QTimer>

namespace vg::device {

class IPManualStrategy : public IConnectStrategy
{
    Q_OBJECT
public:
    // params holds the address under "ip".
    IPManualStrategy(QVariantMap params, int timeoutMs);

    void start(DeviceScanWorker* worker) override;
    void stop(DeviceScanWorker* worker) override;
    ConnectMode mode() const override;

public slots:
    void onDiscovery(const vg::device::DeviceInfo& info) override;
    void onTimeout();

private:
    QTimer m_timer;
};

class IPAutoStrategy : public IPManualStrategy
{
public:
    explicit IPAutoStrategy(const QString& usbNetworkAddress);
    ConnectMode mode() const override;
};

} // namespace vg::device

#pragma once
// Probes one address once an interval: a TCP connection to the engravers' HTTP port, then the
// model question; a model of the device tables is reported once as an HTTP record.
#include "device/discovery/DiscoverySettings.h"
#include "device/discovery/TimedDeviceScan.h"

#include <QVariantMap>

namespace vg::device {

class IPAddressScan : public TimedDeviceScan
{
    Q_OBJECT
public:
    // params holds the address under "ip".
    explicit IPAddressScan(QVariantMap params, DiscoverySettings settings = {}, ScanCancellationPtr cancellation = {},
                           QObject* parent = nullptr);

protected:
    void scanTick() override;

private:
    std::optional<DeviceInfo> probeAddress();

    QVariantMap m_params;
    DiscoverySettings m_settings;
};

// The same probe of the address a networked engraver takes on its USB network link.
class UsbNetScan : public IPAddressScan
{
    Q_OBJECT
public:
    explicit UsbNetScan(DiscoverySettings settings = {}, ScanCancellationPtr cancellation = {}, QObject* parent = nullptr);
};

} // namespace vg::device

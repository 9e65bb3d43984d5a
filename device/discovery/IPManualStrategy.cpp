/*
 * Runs the IP scan on one address under an optional time limit. start arms the timer before the
 * scans, and a find or a stop disarms it; if neither comes in time, timedOut is emitted while the
 * worker is left running. IPAutoStrategy reuses this with a fixed address and no limit.
 */
#include "device/discovery/IPManualStrategy.h"

#include "device/discovery/DeviceScanWorker.h"
#include "device/discovery/ScanTypes.h"

namespace vg::device {

IPManualStrategy::IPManualStrategy(QVariantMap params, int timeoutMs)
    : IConnectStrategy(std::move(params), timeoutMs)
{
    // A coarse timer may end the user's wait up to 5 % early.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &IPManualStrategy::onTimeout);
}

void IPManualStrategy::start(DeviceScanWorker* worker)
{
    // With 0 or less the timer stays idle: IPAutoStrategy passes -1 and so never times out.
    if (timeout() > 0)
        m_timer.start(timeout());
    startScans(worker, IPScanFlag, params());
}

void IPManualStrategy::stop(DeviceScanWorker* worker)
{
    m_timer.stop();
    IConnectStrategy::stop(worker);
}

ConnectMode IPManualStrategy::mode() const
{
    return ConnectMode::IPManual;
}

void IPManualStrategy::onDiscovery(const DeviceInfo& info)
{
    // Stopped before the record is forwarded, so a find is not followed by a timeout of the same
    // wait.
    m_timer.stop();
    IConnectStrategy::onDiscovery(info);
}

void IPManualStrategy::onTimeout()
{
    emit timedOut();
}

IPAutoStrategy::IPAutoStrategy(const QString& usbNetworkAddress)
    : IPManualStrategy({{QStringLiteral("ip"), usbNetworkAddress}}, -1)
{
}

ConnectMode IPAutoStrategy::mode() const
{
    return ConnectMode::IPAuto;
}

} // namespace vg::device

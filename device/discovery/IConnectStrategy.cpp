#include "device/discovery/IConnectStrategy.h"

#include "device/discovery/DeviceScanWorker.h"
#include "device/discovery/IPManualStrategy.h"
#include "device/discovery/SerialAutoStrategy.h"
#include "device/discovery/WiFiScanStrategy.h"

#include <QHash>

namespace vg::device {

IConnectStrategy::IConnectStrategy(QVariantMap params, int timeoutMs)
    : m_params(std::move(params)), m_timeoutMs(timeoutMs)
{
}

void IConnectStrategy::stop(DeviceScanWorker* worker)
{
    worker->stop();
}

void IConnectStrategy::restart(DeviceScanWorker*)
{
}

void IConnectStrategy::onDiscovery(const DeviceInfo& info)
{
    emit discovery(info);
}

void IConnectStrategy::startScans(DeviceScanWorker* worker, int flags, const QVariantMap& scanParams)
{
    connect(worker, &DeviceScanWorker::discovery, this, &IConnectStrategy::onDiscovery);
    worker->start(flags, scanParams);
}

namespace detail {

QHash<int, StrategyFactory>& StrategyRegistry()
{
    static QHash<int, StrategyFactory> registry;
    return registry;
}

void RegisterStrategy(int mode, StrategyFactory factory)
{
    StrategyRegistry().insert(mode, std::move(factory));
}

std::unique_ptr<IConnectStrategy> CreateStrategy(int mode, const QVariantMap& params, const DiscoverySettings& settings)
{
    const auto factory = StrategyRegistry().constFind(mode);
    if (factory == StrategyRegistry().constEnd())
        return nullptr;
    return (*factory)(params, settings);
}

void RegisteredStrategy()
{
    static const bool registered = [] {
        RegisterStrategy(ConnectTask::IPManual, [](const QVariantMap& params, const DiscoverySettings& settings) {
            return std::make_unique<IPManualStrategy>(params, settings.ipManualTimeoutMs);
        });
        RegisterStrategy(ConnectTask::WiFiScan, [](const QVariantMap&, const DiscoverySettings&) {
            return std::make_unique<WiFiScanStrategy>();
        });
        RegisterStrategy(ConnectTask::SerialAuto, [](const QVariantMap&, const DiscoverySettings&) {
            return std::make_unique<SerialAutoStrategy>();
        });
        RegisterStrategy(ConnectTask::SerialManual, [](const QVariantMap&, const DiscoverySettings&) {
            return std::make_unique<SerialManualStrategy>();
        });
        RegisterStrategy(ConnectTask::IPAuto, [](const QVariantMap&, const DiscoverySettings& settings) {
            return std::make_unique<IPAutoStrategy>(settings.usbNetworkAddress);
        });
        return true;
    }();
    Q_UNUSED(registered)
}

} // namespace detail

} // namespace vg::device

/*
 * Maps a connect mode to a function that builds its strategy. RegisteredStrategy() has to run
 * before CreateStrategy() can find anything; the constructor of ConnectTask sees to that. Each
 * factory picks from the parameters and settings just what its strategy needs.
 */
#include "device/discovery/ConnectStrategies.h"

#include "device/discovery/IPManualStrategy.h"
#include "device/discovery/SerialAutoStrategy.h"
#include "device/discovery/WiFiScanStrategy.h"

namespace vg::device {

namespace detail {

QHash<int, StrategyFactory>& StrategyRegistry()
{
    // Created on first use, so registering does not depend on the order in which static objects
    // are initialised.
    static QHash<int, StrategyFactory> registry;
    return registry;
}

void RegisterStrategy(int mode, StrategyFactory factory)
{
    // A second factory for the same mode replaces the first.
    StrategyRegistry().insert(mode, std::move(factory));
}

std::unique_ptr<IConnectStrategy> CreateStrategy(int mode, const QVariantMap& params, const DiscoverySettings& settings)
{
    const auto factory = StrategyRegistry().constFind(mode);
    // WiFiHistory, for one, gets no factory below, so the caller has to check for null.
    if (factory == StrategyRegistry().constEnd())
        return nullptr;
    return (*factory)(params, settings);
}

void RegisteredStrategy()
{
    // The initialiser of a local static runs once, even when several threads arrive together;
    // later calls pass straight through.
    static const bool registered = [] {
        RegisterStrategy(ConnectMode::IPManual, [](const QVariantMap& params, const DiscoverySettings& settings) {
            return std::make_unique<IPManualStrategy>(params, settings.ipManualTimeoutMs);
        });
        RegisterStrategy(ConnectMode::WiFiScan, [](const QVariantMap&, const DiscoverySettings&) {
            return std::make_unique<WiFiScanStrategy>();
        });
        RegisterStrategy(ConnectMode::SerialAuto, [](const QVariantMap&, const DiscoverySettings&) {
            return std::make_unique<SerialAutoStrategy>();
        });
        RegisterStrategy(ConnectMode::SerialManual, [](const QVariantMap&, const DiscoverySettings&) {
            return std::make_unique<SerialManualStrategy>();
        });
        RegisterStrategy(ConnectMode::IPAuto, [](const QVariantMap&, const DiscoverySettings& settings) {
            return std::make_unique<IPAutoStrategy>(settings.usbNetworkAddress);
        });
        return true;
    }();
    Q_UNUSED(registered)
}

} // namespace detail

} // namespace vg::device

#pragma once
// The registry of connect strategies, keyed by connect mode.
#include "device/discovery/DiscoverySettings.h"
#include "device/discovery/IConnectStrategy.h"

#include <QHash>
#include <QVariantMap>
#include <functional>
#include <memory>

namespace vg::device {

namespace detail {

using StrategyFactory = std::function<std::unique_ptr<IConnectStrategy>(const QVariantMap& params,
                                                                        const DiscoverySettings& settings)>;
QHash<int, StrategyFactory>& StrategyRegistry();
void RegisterStrategy(int mode, StrategyFactory factory);
// Empty for a mode without a factory.
std::unique_ptr<IConnectStrategy> CreateStrategy(int mode, const QVariantMap& params, const DiscoverySettings& settings);
// Fills the registry with the five modes' factories, once per process.
void RegisteredStrategy();

} // namespace detail

} // namespace vg::device

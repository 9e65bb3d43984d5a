#pragma once
// How one connect mode looks for engravers: which scans its task's worker runs, with which
// parameters and for how long. Strategies are made through a registry keyed by connect mode.
#include "device/discovery/ConnectTask.h"
#include "device/discovery/DeviceInfo.h"
#include "device/discovery/DiscoverySettings.h"

#include <QHash>
#include <QObject>
#include <QVariantMap>
#include <functional>
#include <memory>

namespace vg::device {

class DeviceScanWorker;

class IConnectStrategy : public QObject
{
    Q_OBJECT
public:
    // A timeout of 0 or less means none.
    IConnectStrategy(QVariantMap params, int timeoutMs);

    virtual void start(DeviceScanWorker* worker) = 0;
    // Stops the worker's scans.
    virtual void stop(DeviceScanWorker* worker);
    virtual void restart(DeviceScanWorker* worker);
    virtual ConnectTask::ConnectMode mode() const = 0;

    const QVariantMap& params() const { return m_params; }
    int timeout() const { return m_timeoutMs; }

public slots:
    // Forwards what the worker found.
    virtual void onDiscovery(const vg::device::DeviceInfo& info);

signals:
    void discovery(const vg::device::DeviceInfo& info);
    // The strategy ended on its own; result is a ConnectTask::Status (only Timeout).
    void finished(int result);

protected:
    // Has the worker report to onDiscovery and start the scans of flags.
    void startScans(DeviceScanWorker* worker, int flags, const QVariantMap& scanParams);

private:
    QVariantMap m_params;
    int m_timeoutMs;
};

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

#pragma once
// How one connect mode looks for engravers: which scans its task's worker runs, with which
// parameters and for how long. Strategies are made through a registry keyed by connect mode
// (ConnectStrategies.h).
#include "device/discovery/ConnectMode.h"
#include "device/discovery/DeviceInfo.h"
#include "device/discovery/DiscoverySettings.h"

#include <QObject>
#include <QVariantMap>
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
    virtual ConnectMode mode() const = 0;

    const QVariantMap& params() const { return m_params; }
    int timeout() const { return m_timeoutMs; }

public slots:
    // Forwards what the worker found.
    virtual void onDiscovery(const vg::device::DeviceInfo& info);

signals:
    void discovery(const vg::device::DeviceInfo& info);
    // The strategy gave up on its own: its time ran out.
    void timedOut();

protected:
    // Has the worker report to onDiscovery and start the scans of flags.
    void startScans(DeviceScanWorker* worker, int flags, const QVariantMap& scanParams);

private:
    QVariantMap m_params;
    int m_timeoutMs;
};

} // namespace vg::device

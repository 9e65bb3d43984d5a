#pragma once
// One run of a connect mode: a scan worker on its own thread and the strategy that drives it.
// Tasks are shared objects; whatever waits on one holds it weakly.
#include "device/discovery/ConnectMode.h"
#include "device/discovery/DeviceInfo.h"
#include "device/discovery/DiscoverySettings.h"

#include <QObject>
#include <QUuid>
#include <QVariantMap>
#include <memory>

namespace vg::device {

class DeviceScanWorker;
class IConnectStrategy;

class ConnectTask : public QObject, public std::enable_shared_from_this<ConnectTask>
{
    Q_OBJECT
public:
    enum Status { Idle = 0, Running = 1, Timeout = 5 };

    ConnectTask(ConnectMode mode, QVariantMap params = {}, DiscoverySettings settings = {}, QObject* parent = nullptr);
    ~ConnectTask() override;

    // Starts the strategy's scans; runs once.
    void run();
    // Stops the scans; nothing of this run reaches the task's signals afterwards.
    void stop();
    void restart();

    ConnectMode mode() const { return m_mode; }
    QUuid id() const { return m_id; }
    Status status() const { return m_status; }

    // The key of a mode's tasks: every task of a mode has the same one.
    static QUuid idFor(ConnectMode mode);

signals:
    void discovery(const vg::device::DeviceInfo& info);
    // The strategy gave up; the result is in status().
    void finished();

public slots:
    void onDiscovery(const vg::device::DeviceInfo& info);

private:
    // Released in reverse: params, strategy, then the worker, whose teardown ends its thread.
    std::shared_ptr<DeviceScanWorker> m_worker;
    std::unique_ptr<IConnectStrategy> m_strategy;
    ConnectMode m_mode;
    Status m_status = Idle;
    QUuid m_id;
    DiscoverySettings m_settings;
    QVariantMap m_params;
};

} // namespace vg::device

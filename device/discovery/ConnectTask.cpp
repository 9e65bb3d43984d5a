/*
 * run() creates the worker and the mode's strategy, and the strategy then drives the worker. Its
 * finds are passed on as discovery, and its timeout sets the status before finished goes out.
 */
#include "device/discovery/ConnectTask.h"

#include "device/discovery/DeviceScanWorker.h"
#include "device/discovery/ConnectStrategies.h"


namespace vg::device {

ConnectTask::ConnectTask(ConnectMode mode, QVariantMap params, DiscoverySettings settings, QObject* parent)
    : QObject(parent), m_mode(mode), m_id(idFor(mode)), m_settings(std::move(settings)), m_params(std::move(params))
{
    detail::RegisteredStrategy();
}

// Defaulted here, where the strategy's type is complete; the header only declares it.
ConnectTask::~ConnectTask() = default;

QUuid ConnectTask::idFor(ConnectMode mode)
{
    // A version 5 UUID is a hash of its name, so "SerialAuto" gives the same id every time.
    return QUuid::createUuidV5(QUuid(), QString::fromLatin1(connectModeName(mode)));
}

void ConnectTask::run()
{
    if (m_status != Idle)
        return;
    m_worker = std::make_shared<DeviceScanWorker>(m_settings);
    m_strategy = detail::CreateStrategy(m_mode, m_params, m_settings);
    // A mode without a strategy stays Idle and sends no signal.
    if (!m_strategy)
        return;
    m_status = Running;
    connect(m_strategy.get(), &IConnectStrategy::discovery, this, &ConnectTask::onDiscovery);
    const std::weak_ptr<ConnectTask> self = weak_from_this();
    connect(m_strategy.get(), &IConnectStrategy::timedOut, this, [self] {
        // The lock holds the task while receivers of finished drop their own references.
        if (const std::shared_ptr<ConnectTask> task = self.lock()) {
            task->m_status = Timeout;
            emit task->finished();
        }
    });
    m_strategy->start(m_worker.get());
}

void ConnectTask::stop()
{
    if (!m_worker || !m_strategy)
        return;
    m_strategy->stop(m_worker.get());
    disconnect(m_strategy.get(), nullptr, this, nullptr);
}

void ConnectTask::restart()
{
    if (m_worker && m_strategy)
        m_strategy->restart(m_worker.get());
}

void ConnectTask::onDiscovery(const DeviceInfo& info)
{
    emit discovery(info);
}

} // namespace vg::device

/*
 * Each start method builds a ConnectTask, wires its signals, puts it in m_tasks and only then runs
 * it. The table's key depends on the mode alone, which is what limits it to one task per mode.
 * Finds of connect tasks go through onTaskDiscovery() and timeouts through onTaskFinished(). A
 * task that leaves the table passes through retire(), which stops it right away but lets go of it
 * later from the event loop.
 */
#include "device/discovery/ConnectManager.h"

#include "device/models/EDeviceType.h"

#include <QDebug>
#include <QTimer>

namespace vg::device {

ConnectManager::ConnectManager(DiscoverySettings settings, QObject* parent)
    : QObject(parent), m_settings(std::move(settings))
{
}

ConnectManager::~ConnectManager()
{
    // Scans are stopped while the manager's members are still whole.
    stopAll();
}

QUuid ConnectManager::startConnect(const ConnectRequest& request)
{
    // Built afresh, so only the entry a mode needs gets to its strategy, whatever else the request
    // carries.
    QVariantMap params;
    switch (request.mode) {
    case ConnectMode::SerialAuto:
    case ConnectMode::SerialManual:
    case ConnectMode::IPAuto:
        break;
    case ConnectMode::IPManual:
        params.insert(QStringLiteral("ip"), request.params.value(QStringLiteral("ip")).toString());
        break;
    default:
        qWarning() << "Unknown connect mode";
        return QUuid();
    }
    const auto task = std::make_shared<ConnectTask>(ConnectMode(request.mode), params, m_settings);
    // The lambdas live in the task's own connections. A shared pointer captured there would make
    // the task own itself, and it would never be freed.
    const std::weak_ptr<ConnectTask> weak = task;
    const int wanted = request.deviceType;
    connect(task.get(), &ConnectTask::discovery, this,
            [this, weak, wanted](const DeviceInfo& info) { onTaskDiscovery(weak, wanted, info); });
    connect(task.get(), &ConnectTask::finished, this, [this, weak] { onTaskFinished(weak); });
    // Listed before it runs: the predecessor's scans have stopped by then, and a signal raised
    // during run() finds the task in the table. The local pointer keeps the task valid for the
    // id() call even if such a signal removes it.
    install(task);
    task->run();
    return task->id();
}

void ConnectManager::connectByIp(const QString& ip)
{
    startConnect({ConnectMode::IPManual, -1, {{QStringLiteral("ip"), ip}}});
}

void ConnectManager::connectByType(int deviceType)
{
    startConnect({isNetworkedModel(deviceType) ? ConnectMode::IPAuto : ConnectMode::SerialManual, deviceType, {}});
}

void ConnectManager::serialAutoConnect()
{
    startConnect({ConnectMode::SerialAuto, -1, {}});
}

void ConnectManager::ipAutoConnect()
{
    startConnect({ConnectMode::IPAuto, -1, {}});
}

void ConnectManager::autoConnect()
{
    serialAutoConnect();
    ipAutoConnect();
}

QUuid ConnectManager::startWifiScan()
{
    const auto task = std::make_shared<ConnectTask>(ConnectMode::WiFiScan, QVariantMap(), m_settings);
    // Wired straight to the signal and not through onTaskDiscovery(), because there the first find
    // would end the scan.
    connect(task.get(), &ConnectTask::discovery, this, &ConnectManager::discovery);
    const std::weak_ptr<ConnectTask> weak = task;
    connect(task.get(), &ConnectTask::finished, this, [this, weak] { onTaskFinished(weak); });
    install(task);
    task->run();
    return task->id();
}

void ConnectManager::stopWifiScan()
{
    if (const auto task = m_tasks.value(ConnectTask::idFor(ConnectMode::WiFiScan)))
        task->stop();
}

void ConnectManager::restartWifiScan()
{
    if (const auto task = m_tasks.value(ConnectTask::idFor(ConnectMode::WiFiScan)))
        task->restart();
}

bool ConnectManager::stopTask(const QUuid& id)
{
    // take() removes the entry before the task is stopped, and yields null for an unknown id.
    const auto task = m_tasks.take(id);
    if (!task)
        return false;
    retire(task);
    return true;
}

void ConnectManager::stopAutomatic()
{
    // The lambda captures nothing, which lets it convert to the plain function pointer stopWhere()
    // takes.
    stopWhere([](int mode) { return mode == ConnectMode::SerialAuto || mode == ConnectMode::IPAuto; });
}

void ConnectManager::stopManual()
{
    stopWhere([](int mode) { return mode == ConnectMode::SerialManual || mode == ConnectMode::IPManual; });
}

void ConnectManager::stopConnecting()
{
    stopAutomatic();
    stopManual();
}

void ConnectManager::stopAll()
{
    qDebug() << "ConnectManager::stopAll";
    // The table is emptied first and the loop runs over the local copy, so a change to m_tasks
    // during a stop cannot upset the iteration.
    const auto tasks = std::exchange(m_tasks, {});
    for (const auto& task : tasks)
        retire(task);
}

bool ConnectManager::hasTask(ConnectMode mode) const
{
    return m_tasks.contains(ConnectTask::idFor(mode));
}

void ConnectManager::onTaskDiscovery(const std::weak_ptr<ConnectTask>& task, int wantedType, const DeviceInfo& info)
{
    if (task.expired())
        return;
    // With wantedType 3, a find of type 3 is offered for connection and one of type 4 is only
    // announced; with -1 both are offered. Either kind ends the scan below.
    if (wantedType == -1 || wantedType == info.type) {
        qDebug() << "current emit discoverAndConnect";
        emit discoverAndConnect(info);
    } else {
        emit discovery(info);
    }
    // The first find ends the scan once control is back in the event loop; the task stays listed.
    QTimer::singleShot(0, this, [task] {
        if (const auto running = task.lock())
            running->stop();
    });
}

void ConnectManager::onTaskFinished(const std::weak_ptr<ConnectTask>& task)
{
    // The lock keeps the task alive to the end of this method, even when a receiver of
    // discoveryError starts a new task of the same mode.
    const std::shared_ptr<ConnectTask> finished = task.lock();
    if (!finished)
        return;
    if (finished->mode() == ConnectMode::IPManual)
        emit discoveryError();
    // A task that was replaced meanwhile leaves its successor in place.
    if (m_tasks.value(finished->id()) == finished)
        m_tasks.remove(finished->id());
    retire(finished);
}

void ConnectManager::install(const std::shared_ptr<ConnectTask>& task)
{
    // A second task of a mode has the same id as the first, so the insert below would drop the old
    // one without stopping it.
    if (const auto previous = m_tasks.value(task->id()))
        retire(previous);
    m_tasks.insert(task->id(), task);
}

void ConnectManager::retire(const std::shared_ptr<ConnectTask>& task)
{
    task->stop();
    // Released from the event loop: the caller may be running inside one of the task's own signals.
    QTimer::singleShot(0, this, [task] { Q_UNUSED(task) });
}

void ConnectManager::stopWhere(bool (*matches)(int mode))
{
    for (auto it = m_tasks.begin(); it != m_tasks.end();) {
        if (matches(it.value()->mode())) {
            // Retired before the erase, which invalidates the iterator. erase() returns the next
            // entry, so the loop advances by hand only in the other branch.
            retire(it.value());
            it = m_tasks.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace vg::device

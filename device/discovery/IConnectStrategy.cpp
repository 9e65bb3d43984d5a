/*
 * Holds what connect strategies share: startScans ties the worker's finds to onDiscovery and then
 * starts the scans, and onDiscovery passes each record on as the strategy's own signal.
 */
#include "device/discovery/IConnectStrategy.h"

#include "device/discovery/DeviceScanWorker.h"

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
    // Connected before the start so that no early record is missed; the slot is virtual, so a
    // subclass's override receives it.
    connect(worker, &DeviceScanWorker::discovery, this, &IConnectStrategy::onDiscovery);
    worker->start(flags, scanParams);
}

} // namespace vg::device

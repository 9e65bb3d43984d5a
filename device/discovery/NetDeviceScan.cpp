/*
 * Passes on what the UDP listener hears, holding back records equal to one already found since the
 * last start. The set of finds serves both as this filter and as the answer of devices(), while an
 * atomic flag tells whether the scan runs.
 */
#include "device/discovery/NetDeviceScan.h"

namespace vg::device {

NetDeviceScan::NetDeviceScan(const DiscoverySettings& settings, ScanCancellationPtr cancellation, QObject* parent)
    : IDeviceScan(std::move(cancellation), parent), m_listener(settings.udpPort, settings.udpListenAddress, settings.statusChannelPort)
{
    connect(&m_listener, &detail::UdpListener::discovery, this, &NetDeviceScan::filterDeviceInfo);
}

NetDeviceScan::~NetDeviceScan()
{
    NetDeviceScan::stop();
}

void NetDeviceScan::start()
{
    // Forgetting earlier finds lets a restart report the same engravers again.
    m_found.clear();
    m_listener.start();
    m_running.storeRelease(1);
}

void NetDeviceScan::stop()
{
    // Cleared too, so that a stopped scan reads as stopped.
    if (m_running.fetchAndStoreOrdered(0))
        m_listener.stop();
}

QList<DeviceInfo> NetDeviceScan::devices() const
{
    return m_found.values();
}

bool NetDeviceScan::isScanning() const
{
    return m_running.loadAcquire() != 0;
}

void NetDeviceScan::filterDeviceInfo(const DeviceInfo& info)
{
    if (m_found.contains(info))
        return;
    // Inserted before the signal, so a directly connected receiver that calls devices() finds the
    // record there.
    m_found.insert(info);
    emit discovery(info);
}

} // namespace vg::device

/*
 * Drives a derived class's scanTick() from a timer, through runTick(), and keeps the records that
 * reportOnce() has let through.
 */
#include "device/discovery/TimedDeviceScan.h"

namespace vg::device {

TimedDeviceScan::TimedDeviceScan(int intervalMs, ScanCancellationPtr cancellation, QObject* parent)
    : IDeviceScan(std::move(cancellation), parent)
{
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { runTick([this] { scanTick(); }); });
}

TimedDeviceScan::~TimedDeviceScan()
{
    // The derived part is already destroyed here, so this class's own stop is the one to run.
    TimedDeviceScan::stop();
}

void TimedDeviceScan::start()
{
    m_timer.start();
    m_running.storeRelease(1);
}

void TimedDeviceScan::stop()
{
    // The exchange makes a repeated stop, or one before start, do nothing.
    if (m_running.fetchAndStoreOrdered(0))
        m_timer.stop();
}

QList<DeviceInfo> TimedDeviceScan::devices() const
{
    return m_found.values();
}

void TimedDeviceScan::reportOnce(const DeviceInfo& info)
{
    if (m_found.contains(info))
        return;
    emit discovery(info);
    m_found.insert(info);
}

} // namespace vg::device

/*
 * Gives scanners default answers for the optional queries, and guards their ticks and waits with a
 * shared cancellation.
 */
#include "device/discovery/IDeviceScan.h"

namespace vg::device {

// Without a cancellation from outside the scanner makes its own, so the methods below can use
// m_cancellation without a null check.
IDeviceScan::IDeviceScan(ScanCancellationPtr cancellation, QObject* parent)
    : QObject(parent), m_cancellation(cancellation ? std::move(cancellation) : std::make_shared<ScanCancellation>())
{
}

std::optional<DeviceInfo> IDeviceScan::find(const QVariantMap&)
{
    return std::nullopt;
}

QList<DeviceInfo> IDeviceScan::devices() const
{
    return {};
}

bool IDeviceScan::isScanning() const
{
    return false;
}

void IDeviceScan::runTick(const std::function<void()>& tick)
{
    // A tick may wait in a local event loop, where another call can arrive; the flag keeps ticks
    // from nesting.
    if (m_busy || isCancelled())
        return;
    m_busy = true;
    tick();
    // Cleared before the signal, so a directly connected receiver already sees the scanner as
    // idle.
    m_busy = false;
    emit tickFinished();
}

bool IDeviceScan::isCancelled() const
{
    return m_cancellation->isCancelled();
}

bool IDeviceScan::wait(QEventLoop& loop, int timeoutMs)
{
    return m_cancellation->wait(loop, timeoutMs);
}

} // namespace vg::device

#pragma once
// A scanner that probes on a repeating timer and reports each distinct record once for its life.
#include "device/discovery/IDeviceScan.h"

#include <QAtomicInt>
#include <QSet>
#include <QTimer>

namespace vg::device {

class TimedDeviceScan : public IDeviceScan
{
    Q_OBJECT
public:
    TimedDeviceScan(int intervalMs, ScanCancellationPtr cancellation, QObject* parent = nullptr);
    ~TimedDeviceScan() override;

    // The first probe comes one interval after start.
    void start() override;
    void stop() override;
    QList<DeviceInfo> devices() const override;

protected:
    virtual void scanTick() = 0;
    void reportOnce(const DeviceInfo& info);

private:
    QTimer m_timer;
    QAtomicInt m_running;
    QSet<DeviceInfo> m_found;
};

} // namespace vg::device

#pragma once
// A scanner of one kind of engraver connection. It lives on a scan thread, reports each engraver
// it identifies through discovery, and may wait in local event loops while it probes; the scan
// worker keeps a scanner alive until its tick has left every such wait.
#include "device/discovery/DeviceInfo.h"
#include "device/discovery/ScanCancellation.h"

#include <QList>
#include <QObject>
#include <QVariantMap>
#include <functional>
#include <optional>

class QEventLoop;

namespace vg::device {

class IDeviceScan : public QObject
{
    Q_OBJECT
public:
    explicit IDeviceScan(ScanCancellationPtr cancellation, QObject* parent = nullptr);

    virtual void start() = 0;
    virtual void stop() = 0;
    virtual std::optional<DeviceInfo> find(const QVariantMap& hint);
    virtual QList<DeviceInfo> devices() const;
    virtual bool isScanning() const;

    // A tick is running, possibly suspended in one of its waits.
    bool isBusy() const { return m_busy; }

signals:
    void discovery(const vg::device::DeviceInfo& info);
    // A tick ended; a retired scanner may be released from here on.
    void tickFinished();

protected:
    // Runs tick unless one runs already (the timer's timeouts that fall due meanwhile are dropped)
    // or the scan was cancelled.
    void runTick(const std::function<void()>& tick);
    bool isCancelled() const;
    // A local event loop that ends early when the scan is cancelled; false then.
    bool wait(QEventLoop& loop, int timeoutMs);
    const ScanCancellationPtr& cancellation() const { return m_cancellation; }

private:
    ScanCancellationPtr m_cancellation;
    bool m_busy = false;
};

} // namespace vg::device

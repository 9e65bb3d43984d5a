#pragma once
// Runs one batch of scanners on a thread of its own and reports every distinct engraver once per
// batch. A worker serves one start-stop cycle; its owner makes a new one for the next run.
#include "device/discovery/DeviceInfo.h"
#include "device/discovery/DiscoverySettings.h"
#include "device/discovery/ScanCancellation.h"

#include <QAtomicInt>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QVariantMap>
#include <functional>
#include <memory>

class QThread;

namespace vg::device {

class IDeviceScan;

class DeviceScanWorker : public QObject
{
    Q_OBJECT
public:
    explicit DeviceScanWorker(DiscoverySettings settings = {}, QObject* parent = nullptr);
    ~DeviceScanWorker() override;

    // Called from the owner's thread: starts the thread and a batch for types (flags 1, 2 and 4,
    // or 16 with the address under "ip" in param). Ignored while the thread runs.
    void start(int types, const QVariantMap& param = {});
    // Called from the owner's thread: ends every wait of the scanners and the thread, which releases
    // them as it ends. The worker then belongs to the owner's thread again.
    void stop();

signals:
    // A new batch for types, from any thread.
    void RequestModifyScanner(int type);
    // On the owner's thread.
    void discovery(const vg::device::DeviceInfo& info);
    // The scan flags of a batch that started, in the order its scanners were started; on the
    // owner's thread.
    void batchStarted(const QList<int>& flags);

private slots:
    void ResponseModifyScanner(int type);
    void ResponseModifyScannerWithParam(int type, const QVariantMap& param);
    void filterDeviceInfo(const vg::device::DeviceInfo& info);

private:
    struct Entry
    {
        int flag = 0;
        std::shared_ptr<IDeviceScan> scan;
    };

    ScanCancellationPtr newBatchCancellation();
    void replaceBatch(const QList<Entry>& scans);
    void releaseScans();
    void releaseRetired(IDeviceScan* scan);
    // On the scan thread, as it ends.
    void finishRun();
    // Runs announce on the owner's thread, unless the worker stops or goes first.
    void toOwner(std::function<void()> announce);

    DiscoverySettings m_settings;
    QList<Entry> m_scans;
    QSet<DeviceInfo> m_seen;
    // Released scanners whose tick is still inside a wait; they go when the tick ends.
    QList<std::shared_ptr<IDeviceScan>> m_retired;
    std::unique_ptr<QThread> m_thread;
    QThread* m_ownerThread = nullptr;
    QAtomicInt m_stopping;
    QMutex m_cancellationMutex;
    ScanCancellationPtr m_cancellation;
    // Stays on the owner's thread when the worker moves: what the scan found crosses through it,
    // and its pending calls go with the worker.
    QObject m_ownerSide;
};

} // namespace vg::device

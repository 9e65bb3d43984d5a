#include "device/discovery/DeviceScanWorker.h"

#include "app/shell/ThreadHandOver.h"
#include "device/discovery/IPAddressScan.h"
#include "device/discovery/NetDeviceScan.h"
#include "device/discovery/ScanTypes.h"
#include "device/discovery/SerialDeviceScan.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <utility>

namespace vg::device {

DeviceScanWorker::DeviceScanWorker(DiscoverySettings settings, QObject* parent)
    : QObject(parent), m_settings(std::move(settings))
{
    registerDiscoveryMetaTypes();
    connect(this, &DeviceScanWorker::RequestModifyScanner, this, &DeviceScanWorker::ResponseModifyScanner);
}

DeviceScanWorker::~DeviceScanWorker()
{
    stop();
}

void DeviceScanWorker::start(int types, const QVariantMap& param)
{
    if (m_thread && m_thread->isRunning())
        return;
    m_ownerThread = QThread::currentThread();
    m_stopping.storeRelease(0);
    m_thread = std::make_unique<QThread>();
    moveToThread(m_thread.get());
    connect(m_thread.get(), &QThread::started, this, [this, types, param] {
        if (param.isEmpty())
            QMetaObject::invokeMethod(this, "ResponseModifyScanner", Qt::QueuedConnection, Q_ARG(int, types));
        else
            QMetaObject::invokeMethod(this, "ResponseModifyScannerWithParam", Qt::QueuedConnection, Q_ARG(int, types),
                                      Q_ARG(QVariantMap, param));
    });
    // Called directly as the thread ends, with neither an event loop nor the application object
    // needed; connected before the end mark, so the owner sees what it did.
    connect(m_thread.get(), &QThread::finished, this, &DeviceScanWorker::finishRun, Qt::DirectConnection);
    vg::markEndOf(m_thread.get());
    m_thread->start(QThread::InheritPriority);
}

void DeviceScanWorker::stop()
{
    if (!m_thread || !m_thread->isRunning())
        return;
    m_stopping.storeRelease(1);
    {
        vg::VisibleMutexLocker lock(&m_cancellationMutex);
        if (m_cancellation)
            m_cancellation->cancel();
    }
    // Quit from here, not by a call queued to the thread: once the application object is gone the
    // thread drops every event, the cancellation's own quits included. Waits still running end too.
    m_thread->quit();
    m_thread->wait();
    VG_TSAN_ACQUIRE(m_thread.get());
    disconnect(m_thread.get(), nullptr, this, nullptr);
    m_thread.reset();
}

void DeviceScanWorker::ResponseModifyScanner(int type)
{
    if (m_stopping.loadAcquire())
        return;
    const ScanCancellationPtr cancellation = newBatchCancellation();
    QList<Entry> scans;
    if (type & UdpScanFlag)
        scans.append({UdpScanFlag, std::make_shared<NetDeviceScan>(m_settings, cancellation)});
    if (type & SerialScanFlag)
        scans.append({SerialScanFlag, std::make_shared<SerialDeviceScan>(m_settings, cancellation)});
    if (type & UsbNetScanFlag)
        scans.append({UsbNetScanFlag, std::make_shared<UsbNetScan>(m_settings, cancellation)});
    replaceBatch(scans);
}

void DeviceScanWorker::ResponseModifyScannerWithParam(int type, const QVariantMap& param)
{
    if (m_stopping.loadAcquire())
        return;
    const ScanCancellationPtr cancellation = newBatchCancellation();
    QList<Entry> scans;
    if (type & IPScanFlag)
        scans.append({IPScanFlag, std::make_shared<IPAddressScan>(param, m_settings, cancellation)});
    replaceBatch(scans);
}

void DeviceScanWorker::filterDeviceInfo(const DeviceInfo& info)
{
    if (m_stopping.loadAcquire() || m_seen.contains(info))
        return;
    toOwner([this, info] { emit discovery(info); });
    m_seen.insert(info);
}

void DeviceScanWorker::toOwner(std::function<void()> announce)
{
    QMetaObject::invokeMethod(&m_ownerSide, vg::handedOver([this, announce = std::move(announce)] {
                                  if (!m_stopping.loadAcquire())
                                      announce();
                              }),
                              Qt::QueuedConnection);
}

ScanCancellationPtr DeviceScanWorker::newBatchCancellation()
{
    vg::VisibleMutexLocker lock(&m_cancellationMutex);
    // The previous batch's waits end now, so its scanners are released soon.
    if (m_cancellation)
        m_cancellation->cancel();
    m_cancellation = std::make_shared<ScanCancellation>();
    return m_cancellation;
}

void DeviceScanWorker::replaceBatch(const QList<Entry>& scans)
{
    releaseScans();
    m_seen.clear();
    m_scans = scans;
    QList<int> flags;
    for (const Entry& entry : scans) {
        connect(entry.scan.get(), &IDeviceScan::discovery, this, &DeviceScanWorker::filterDeviceInfo);
        flags.append(entry.flag);
    }
    for (const Entry& entry : scans)
        entry.scan->start();
    toOwner([this, flags] { emit batchStarted(flags); });
}

void DeviceScanWorker::releaseScans()
{
    const QList<Entry> scans = std::exchange(m_scans, {});
    for (const Entry& entry : scans) {
        entry.scan->stop();
        disconnect(entry.scan.get(), &IDeviceScan::discovery, this, nullptr);
        if (!entry.scan->isBusy())
            continue;
        // Destroying it now would pull the scanner out from under its own wait.
        IDeviceScan* scan = entry.scan.get();
        connect(scan, &IDeviceScan::tickFinished, this, [this, scan] { releaseRetired(scan); }, Qt::QueuedConnection);
        m_retired.append(entry.scan);
    }
}

void DeviceScanWorker::releaseRetired(IDeviceScan* scan)
{
    for (int i = 0; i < m_retired.size(); ++i) {
        if (m_retired.at(i).get() == scan) {
            m_retired.removeAt(i);
            break;
        }
    }
}

void DeviceScanWorker::finishRun()
{
    // The thread's loop has ended, so no tick is inside a wait: every scanner goes, on its thread.
    m_scans.clear();
    m_retired.clear();
    m_seen.clear();
    // What was queued for the run (its batch, a retired scanner's end) ends with it.
    QCoreApplication::removePostedEvents(this);
    moveToThread(m_ownerThread);
}

} // namespace vg::device

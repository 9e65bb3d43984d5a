/*
 * Keeps a cancelled flag and the list of waiting event loops under one mutex, so a cancel from
 * another thread either finds a loop in the list or makes its wait return before it begins. The
 * mutex is free while a loop runs; otherwise cancel would block until the wait was over.
 */
#include "device/discovery/ScanCancellation.h"

#include "app/shell/ThreadHandOver.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>

namespace vg::device {

void ScanCancellation::cancel()
{
    vg::VisibleMutexLocker lock(&m_mutex);
    m_cancelled = true;
    // Queued: the loops live on the scan thread; a loop that ends meanwhile takes its event along.
    for (QEventLoop* loop : qAsConst(m_loops))
        QMetaObject::invokeMethod(loop, "quit", Qt::QueuedConnection);
}

bool ScanCancellation::isCancelled() const
{
    vg::VisibleMutexLocker lock(&m_mutex);
    return m_cancelled;
}

bool ScanCancellation::wait(QEventLoop& loop, int timeoutMs)
{
    {
        vg::VisibleMutexLocker lock(&m_mutex);
        if (m_cancelled)
            return false;
        // Listed under the same lock as the test above. A quit queued before exec() begins is
        // delivered once the loop runs, so it is not lost.
        m_loops.append(&loop);
    }
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    loop.exec();
    vg::VisibleMutexLocker lock(&m_mutex);
    // The caller may destroy the loop after this returns, so cancel must no longer find it.
    m_loops.removeOne(&loop);
    // A timeout also gives true; the caller must see for itself whether its answer came.
    return !m_cancelled;
}

bool waitInLoop(const ScanCancellationPtr& cancellation, QEventLoop& loop, int timeoutMs)
{
    if (cancellation)
        return cancellation->wait(loop, timeoutMs);
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    loop.exec();
    return true;
}

} // namespace vg::device

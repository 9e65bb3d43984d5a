#pragma once
// Lets the owner of a scan thread end the scans' waits from its own thread. A scanner waits in a
// local event loop; cancelling quits every such loop at once and makes later waits return at once,
// so a stop never sits out a silent engraver's time limits.
#include <QList>
#include <QMutex>
#include <memory>

class QEventLoop;

namespace vg::device {

class ScanCancellation
{
public:
    // Thread-safe.
    void cancel();
    bool isCancelled() const;

    // Runs loop until it quits, timeoutMs passes or the scan is cancelled; false when cancelled.
    bool wait(QEventLoop& loop, int timeoutMs);

private:
    mutable QMutex m_mutex;
    bool m_cancelled = false;
    QList<QEventLoop*> m_loops;
};

using ScanCancellationPtr = std::shared_ptr<ScanCancellation>;

// Waits on a loop of a scan that cannot be cancelled (cancellation may be null).
bool waitInLoop(const ScanCancellationPtr& cancellation, QEventLoop& loop, int timeoutMs);

} // namespace vg::device

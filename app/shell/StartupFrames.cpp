/*
 * Two connections watch the window's frames: before each synchronization one notes whether objects
 * are still incubating, and after the swap the other logs from that note. They share one
 * FrameWatch, which their lambdas keep alive until both are disconnected after the first complete
 * frame.
 */
#include "app/shell/StartupFrames.h"

#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickWindow>

#include <atomic>
#include <memory>

namespace {

struct FrameWatch
{
    QElapsedTimer sinceStart;
    // Written where the frame is synchronized (the render thread, while the GUI thread waits),
    // read when its swap is reported on the GUI thread.
    std::atomic<bool> syncedWhole{false};
    bool shown = false;
    QMetaObject::Connection sync;
    QMetaObject::Connection swap;
};

// An engine without an incubation controller counts as having nothing to wait for.
int incubating(QQmlEngine* engine)
{
    QQmlIncubationController* controller = engine->incubationController();
    return controller ? controller->incubatingObjectCount() : 0;
}

} // namespace

void logStartupFrames(QQuickWindow* window, QQmlEngine* engine, QElapsedTimer sinceStart)
{
    auto watch = std::make_shared<FrameWatch>();
    watch->sinceStart = sinceStart;
    watch->sync = QObject::connect(
        window, &QQuickWindow::beforeSynchronizing, window,
        [watch, engine] { watch->syncedWhole = incubating(engine) == 0; }, Qt::DirectConnection);
    watch->swap = QObject::connect(window, &QQuickWindow::frameSwapped, engine, [watch] {
        const long long ms = watch->sinceStart.elapsed();
        if (!watch->shown) {
            watch->shown = true;
            qInfo("main window shown %lld ms after start", ms);
        }
        // A first frame that is already whole logs both lines; otherwise the watch goes on with
        // later frames.
        if (watch->syncedWhole) {
            qInfo("main window complete %lld ms after start", ms);
            QObject::disconnect(watch->sync);
            QObject::disconnect(watch->swap);
        }
    });
}

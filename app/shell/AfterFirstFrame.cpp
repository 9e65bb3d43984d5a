/*
 * Lets the first swapped frame and a timeout compete to start one piece of work. Both hold the
 * same Pending, and whichever reaches runOnce first empties it, so the other finds nothing to do.
 * If the window is destroyed first the work is dropped, as the window is the context of both.
 */
#include "app/shell/AfterFirstFrame.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QTimer>

#include <memory>

namespace {

struct Pending
{
    std::function<void()> work;
    QMetaObject::Connection frame;
};

void runOnce(const std::shared_ptr<Pending>& pending)
{
    if (!pending->work)
        return;
    QObject::disconnect(pending->frame);
    // Emptied before the call, because work that runs an event loop of its own could otherwise be
    // started again by the timer.
    const std::function<void()> work = std::move(pending->work);
    pending->work = nullptr;
    work();
}

} // namespace

void afterFirstFrame(QQuickWindow* window, std::function<void()> work, int latestMs)
{
    auto pending = std::make_shared<Pending>();
    pending->work = std::move(work);
    if (!window) {
        QTimer::singleShot(0, QCoreApplication::instance(), [pending] { runOnce(pending); });
        return;
    }
    // Not inside the frame's own rendering: on the next turn of the loop.
    pending->frame = QObject::connect(window, &QQuickWindow::frameSwapped, window, [pending, window] {
        QTimer::singleShot(0, window, [pending] { runOnce(pending); });
    });
    QTimer::singleShot(latestMs, window, [pending] { runOnce(pending); });
}

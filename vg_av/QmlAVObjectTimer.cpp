/*
 * Creates one timer on demand, parented to the application, and calls the listed objects on each
 * tick. The list and the ticks share one lock, so remove returns only when no tick is running.
 */
#include "vg_av/QmlAVObjectTimer.h"

#include "vg_av/QmlAVObject.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// Owned by the application object, so it goes with the event loop it ticks on.
QPointer<QmlAVObjectTimer>& sharedTimer()
{
    // A QPointer turns null when the application deletes the timer, which is how existing() learns
    // of it.
    static QPointer<QmlAVObjectTimer> timer;
    return timer;
}

} // namespace

QmlAVObjectTimer::QmlAVObjectTimer(QObject* parent) : QTimer(parent) {}

QmlAVObjectTimer* QmlAVObjectTimer::existing()
{
    return sharedTimer();
}

QmlAVObjectTimer* QmlAVObjectTimer::instance()
{
    QPointer<QmlAVObjectTimer>& timer = sharedTimer();
    if (!timer) {
        timer = new QmlAVObjectTimer(QCoreApplication::instance());
        timer->start(1000);
    }
    return timer;
}

void QmlAVObjectTimer::add(QmlAVObject* object)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_objects.contains(object))
        m_objects.append(object);
}

void QmlAVObjectTimer::remove(QmlAVObject* object)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_objects.removeAll(object);
}

void QmlAVObjectTimer::timerEvent(QTimerEvent*)
{
    // Held through all the calls, so an object cannot leave the list in mid-tick. timerTick must
    // therefore not create or destroy a media object: add and remove take this same non-recursive
    // lock.
    std::lock_guard<std::mutex> lock(m_mutex);
    for (QmlAVObject* object : qAsConst(m_objects))
        object->timerTick();
}

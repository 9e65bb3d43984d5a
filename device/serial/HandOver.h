#pragma once
// Hands work from an HTTP reply or a pool task to the thread of an object, where it runs later and
// only if the object still exists by then. The check happens on that thread, where the object is
// destroyed, and the work is posted to the thread's event dispatcher, which outlives the object.
#include "app/shell/ThreadHandOver.h"

#include <QAbstractEventDispatcher>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <utility>

namespace vg::device {

template <typename T>
class HandOver
{
public:
    HandOver() = default;
    // Made on the target's thread.
    explicit HandOver(T* target)
        : m_target(target), m_context(QAbstractEventDispatcher::instance(target->thread()))
    {
    }

    template <typename Work>
    void operator()(Work&& work) const
    {
        if (!m_context)
            return;
        QMetaObject::invokeMethod(
            m_context,
            vg::handedOver([target = m_target, work = std::forward<Work>(work)]() mutable {
                if (target)
                    work(target.data());
            }),
            Qt::QueuedConnection);
    }

private:
    QPointer<T> m_target;
    QObject* m_context = nullptr;
};

} // namespace vg::device

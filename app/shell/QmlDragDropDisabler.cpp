/*
 * Acts as an event filter on one Quick item and swallows its drag-enter and drop events. Changing
 * the target moves the filter, so the former item receives drags again.
 */
#include "app/shell/QmlDragDropDisabler.h"

#include <QEvent>
#include <QPointer>
#include <QQuickItem>

class QmlDragDropDisablerPrivate
{
public:
    // Becomes null by itself when the item is destroyed.
    QPointer<QQuickItem> target;
};

QmlDragDropDisabler::QmlDragDropDisabler(QObject* parent)
    : QObject(parent), d(std::make_shared<QmlDragDropDisablerPrivate>())
{
}

QmlDragDropDisabler::~QmlDragDropDisabler() = default;

QObject* QmlDragDropDisabler::target() const
{
    return d->target;
}

void QmlDragDropDisabler::setTarget(QObject* target)
{
    if (target == d->target)
        return;
    if (d->target)
        d->target->removeEventFilter(this);
    // Anything but a Quick item is stored as null, and the signal is still emitted.
    d->target = qobject_cast<QQuickItem*>(target);
    if (d->target)
        d->target->installEventFilter(this);
    emit targetChanged();
}

bool QmlDragDropDisabler::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == d->target && (event->type() == QEvent::DragEnter || event->type() == QEvent::Drop))
        return true;
    return QObject::eventFilter(watched, event);
}

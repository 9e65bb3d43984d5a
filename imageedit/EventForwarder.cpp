#include "imageedit/EventForwarder.h"

EventForwarder::EventForwarder(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, false);
    setAcceptHoverEvents(true);
    setAcceptTouchEvents(true);
    setAcceptedMouseButtons(Qt::AllButtons);
}

QQuickItem* EventForwarder::target() const
{
    return m_target;
}

void EventForwarder::setTarget(QQuickItem* value)
{
    if (m_target == value)
        return;
    m_target = value;
    emit targetChanged();
}

bool EventForwarder::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::HoverMove:
        if (m_target) {
            // The target's own handling, called directly: no copy, no mapping, no filters. Its
            // accepted state is what the window sees.
            static_cast<QObject*>(m_target.data())->event(event);
        }
        break;
    default:
        break;
    }
    // No input handling of the forwarder's own.
    return QObject::event(event);
}

/*
 * Watches a window's mouse events and turns them into resizing, moving, maximizing and cursor
 * shapes. After setup installs the event filter, eventFilter asks edgesAt whether the pointer is
 * on the border and inTitleBar whether it is on a free part of the head bar. Events it acts on
 * successfully are swallowed; the others continue to the items. The window and items are held in
 * QPointers, so a destroyed one reads as null and is passed over.
 */
#include "app/shell/WindowAgent.h"

#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

WindowAgent::WindowAgent(QObject* parent) : QObject(parent) {}

bool WindowAgent::setup(QQuickWindow* window)
{
    // One agent serves one window at a time. A second call fails while the first window lives;
    // once that window is destroyed, m_window is null and setup works again.
    if (!window || m_window)
        return false;
    m_window = window;
    window->setFlags(window->flags() | Qt::FramelessWindowHint);
    window->installEventFilter(this);
    return true;
}

void WindowAgent::setTitleBar(QQuickItem* item)
{
    m_titleBar = item;
}

void WindowAgent::setHitTestVisible(QQuickItem* item, bool visible)
{
    // Removing first keeps an item listed at most once, so a single call with visible false is
    // enough to take it out.
    m_hitTestVisible.removeAll(item);
    if (visible && item)
        m_hitTestVisible << item;
}

void WindowAgent::setSystemButton(SystemButtonType type, QQuickItem* item)
{
    // A later call for the same type replaces the earlier item; a null item is harmless because
    // inTitleBar skips it.
    m_systemButtons.insert(type, item);
}

bool WindowAgent::setWindowAttribute(const QString&, const QVariant&)
{
    return false;
}

void WindowAgent::showMinimized()
{
    // Keeping the other states means a maximized window becomes maximized and minimized, so the
    // maximized state is not lost.
    if (m_window)
        m_window->setWindowStates((m_window->windowStates() | Qt::WindowMinimized) & ~Qt::WindowActive);
}

Qt::Edges WindowAgent::edgesAt(const QPoint& position) const
{
    Qt::Edges edges;
    // A maximized or full-screen window has no resize border, so its outermost pixels still count
    // as title bar or content.
    if (!m_window || (m_window->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return edges;
    // In a window 800 wide, x up to 5 is the left edge and x from 795 the right one. Near a corner
    // two flags combine: (3, 2) gives left and top.
    if (position.x() <= borderWidth)
        edges |= Qt::LeftEdge;
    if (position.x() >= m_window->width() - borderWidth)
        edges |= Qt::RightEdge;
    if (position.y() <= borderWidth)
        edges |= Qt::TopEdge;
    if (position.y() >= m_window->height() - borderWidth)
        edges |= Qt::BottomEdge;
    return edges;
}

bool WindowAgent::inTitleBar(const QPoint& position) const
{
    // Positions are in window coordinates and are mapped into each item, so nested or transformed
    // items are tested correctly. Null and hidden items contain nothing.
    const auto contains = [position](const QQuickItem* item) {
        return item && item->isVisible() && item->contains(item->mapFromScene(position));
    };
    if (!contains(m_titleBar))
        return false;
    // These items and the system buttons lie on the title bar but need their own clicks, so they
    // are cut out of the area that moves the window.
    for (const QPointer<QQuickItem>& item : m_hitTestVisible) {
        if (contains(item))
            return false;
    }
    for (const QPointer<QQuickItem>& button : m_systemButtons) {
        if (contains(button))
            return false;
    }
    return true;
}

void WindowAgent::updateCursor(const QPoint& position)
{
    // m_window must be alive here; eventFilter ensures that by first matching it with the watched
    // object. Corners are tested before single edges, because a corner would also satisfy the
    // single-edge tests.
    const Qt::Edges edges = edgesAt(position);
    if (edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge))
        m_window->setCursor(Qt::SizeFDiagCursor);
    else if (edges == (Qt::RightEdge | Qt::TopEdge) || edges == (Qt::LeftEdge | Qt::BottomEdge))
        m_window->setCursor(Qt::SizeBDiagCursor);
    else if (edges & (Qt::LeftEdge | Qt::RightEdge))
        m_window->setCursor(Qt::SizeHorCursor);
    else if (edges & (Qt::TopEdge | Qt::BottomEdge))
        m_window->setCursor(Qt::SizeVerCursor);
    else
        m_window->unsetCursor();
}

bool WindowAgent::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // With a button held the cursor stays as it is, so a drag that crosses the border does not
        // change its shape.
        if (mouse->buttons() == Qt::NoButton)
            updateCursor(mouse->pos());
        break;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        // The window system takes over the drag; when it refuses, the press goes on to the items.
        const Qt::Edges edges = edgesAt(mouse->pos());
        if (edges && m_window->startSystemResize(edges))
            return true;
        // The edge test keeps a refused resize from turning into a move where the border overlaps
        // the title bar.
        if (!edges && inTitleBar(mouse->pos()) && m_window->startSystemMove())
            return true;
        break;
    }
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && inTitleBar(mouse->pos())) {
            if (m_window->windowStates() & Qt::WindowMaximized)
                m_window->showNormal();
            else
                m_window->showMaximized();
            // Swallowed, so the items below do not also react to the double click.
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

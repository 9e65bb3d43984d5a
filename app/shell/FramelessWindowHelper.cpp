/*
 * Removes a window's frame and lets the user resize it by dragging strips along its borders.
 * componentComplete finds the window, filters its events and keeps one WindowEdgeState for it. A
 * left press records which strips the pointer is in, the moves that follow drag those edges, and a
 * release ends the drag. Moves without a press only update the strips and the cursor. The strips
 * stay as the press left them during a drag, so the edge being dragged cannot change halfway.
 */
#include "app/shell/FramelessWindowHelper.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

// Where the pointer lies relative to one window's border strips.
struct WindowEdgeState
{
    explicit WindowEdgeState(QWindow* watched) : window(watched)
    {
        window->setFlags(window->flags() | Qt::FramelessWindowHint);
    }

    // Takes a position relative to the window, with both ends of a strip included: at a width of
    // 800 the left strip is 0 to 5 and the right one 795 to 800. A corner also sets the flags of
    // its two sides.
    void computeStrips(const QPoint& position)
    {
        const int x = position.x();
        const int y = position.y();
        const int w = window->width();
        const int h = window->height();
        left = x >= 0 && x <= borderWidth;
        top = y >= 0 && y <= borderWidth;
        right = x >= w - borderWidth && x <= w;
        bottom = y >= h - borderWidth && y <= h;
        topLeft = top && left;
        topRight = top && right;
        bottomLeft = bottom && left;
        bottomRight = bottom && right;
        onEdge = left || top || right || bottom;
    }

    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;
    bool topLeft = false;
    bool topRight = false;
    bool bottomLeft = false;
    bool bottomRight = false;
    bool onEdge = false;
    bool pressed = false;
    bool resizing = false;
    int borderWidth = 5;
    QWindow* window;
};

namespace {

void framelessClearOverrideCursors()
{
    // Override cursors form a stack, and each move along an edge pushes another, so a single
    // restore would only uncover an older one.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void framelessUpdateCursor(WindowEdgeState* state, const QPoint& position)
{
    if (state->window->windowStates() & (Qt::WindowFullScreen | Qt::WindowMaximized)) {
        framelessClearOverrideCursors();
        return;
    }
    state->computeStrips(position);
    // Corners are tested before sides, here and in framelessResize, because a corner has its side
    // flags set too and would otherwise act as a plain side.
    if (state->topLeft || state->bottomRight)
        QGuiApplication::setOverrideCursor(Qt::SizeFDiagCursor);
    else if (state->topRight || state->bottomLeft)
        QGuiApplication::setOverrideCursor(Qt::SizeBDiagCursor);
    else if (state->left || state->right)
        QGuiApplication::setOverrideCursor(Qt::SizeHorCursor);
    else if (state->top || state->bottom)
        QGuiApplication::setOverrideCursor(Qt::SizeVerCursor);
    else
        framelessClearOverrideCursors();
}

void framelessResize(WindowEdgeState* state, const QPoint& position)
{
    QWindow* window = state->window;
    // Global coordinates are needed because dragging the left or top edge moves the window's own
    // origin.
    const QPoint global = window->mapToGlobal(position);
    // The window is frameless, so its frame is its geometry (some platforms still report margins).
    const QRect frame = window->geometry();
    int x1 = frame.left();
    int y1 = frame.top();
    int x2 = frame.right();
    int y2 = frame.bottom();
    if (state->topLeft) {
        x1 = global.x();
        y1 = global.y();
    } else if (state->topRight) {
        x2 = global.x();
        y1 = global.y();
    } else if (state->bottomLeft) {
        x1 = global.x();
        y2 = global.y();
    } else if (state->bottomRight) {
        x2 = global.x();
        y2 = global.y();
    } else if (state->left) {
        x1 = global.x();
    } else if (state->top) {
        y1 = global.y();
    } else if (state->right) {
        x2 = global.x();
    } else if (state->bottom) {
        y2 = global.y();
    }
    QRect rect(QPoint(x1, y1), QPoint(x2, y2));
    // Dragging an edge past the opposite one gives a negative size; such a move is ignored and the
    // window keeps its geometry.
    if (!rect.isValid())
        return;
    // Below the minimum or above the maximum the edge being dragged goes back where it was.
    if (rect.width() < window->minimumWidth() || rect.width() > window->maximumWidth()) {
        // An unchanged left edge means the right one is being dragged. With a frame from 100 to
        // 899 and a minimum width of 300, dragging the left edge to 700 leaves a width of 200, so
        // the left goes back to 100.
        if (x1 == frame.left())
            rect.setRight(frame.right());
        else
            rect.setLeft(frame.left());
    }
    // Checked apart from the width, so in a corner drag one direction can stop at its limit while
    // the other still follows the pointer.
    if (rect.height() < window->minimumHeight() || rect.height() > window->maximumHeight()) {
        if (y1 == frame.top())
            rect.setBottom(frame.bottom());
        else
            rect.setTop(frame.top());
    }
    window->setGeometry(rect);
    // Nudging the opacity makes some platforms repaint the resized window at once.
    const qreal opacity = window->opacity();
    window->setOpacity(opacity - 0.01);
    window->setOpacity(opacity);
}

} // namespace

FramelessWindowHelper::FramelessWindowHelper(QObject* parent) : QObject(parent) {}

FramelessWindowHelper::~FramelessWindowHelper()
{
    // The states are plain structs without a QObject parent, so they are deleted here.
    qDeleteAll(m_states);
}

void FramelessWindowHelper::classBegin() {}

void FramelessWindowHelper::componentComplete()
{
    // Climbs the parents to the window's root item, since that is where the window is looked up.
    // Without such an ancestor no filter is installed.
    for (QObject* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        auto* item = qobject_cast<QQuickItem*>(ancestor);
        if (!ancestor->inherits("QQuickRootItem") || !item || !item->window())
            continue;
        QWindow* window = item->window();
        // A window already known keeps its state and is not given a second one.
        if (!m_states.contains(window)) {
            window->installEventFilter(this);
            m_states.insert(window, new WindowEdgeState(window));
        }
        return;
    }
}

bool FramelessWindowHelper::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseMove) {
        WindowEdgeState* state = m_states.value(qobject_cast<QWindow*>(watched));
        if (state) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (type == QEvent::MouseButtonPress) {
                handlePress(state, mouse);
            } else if (type == QEvent::MouseButtonRelease) {
                // Cleared before the check below, so the release that ends a drag still reaches
                // the window.
                state->pressed = false;
                state->resizing = false;
            } else {
                handleMove(state, mouse);
            }
            // While an edge is dragged the event is withheld, so the items under the pointer do
            // not react to it.
            if (state->resizing)
                return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void FramelessWindowHelper::handlePress(WindowEdgeState* state, QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    state->pressed = true;
    state->computeStrips(event->pos());
}

void FramelessWindowHelper::handleMove(WindowEdgeState* state, QMouseEvent* event)
{
    if (state->window->windowStates() & Qt::WindowMaximized)
        return;
    if (!state->pressed) {
        // With the button held after a press away from the border neither branch runs, and the
        // move passes on to the window's content.
        framelessUpdateCursor(state, event->pos());
    } else if (state->onEdge) {
        state->resizing = true;
        framelessResize(state, event->pos());
    }
}

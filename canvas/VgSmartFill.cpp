/*
 * Lets the user draw one rectangle over a dimmed canvas, then move or scale it by its handles,
 * while the middle button pans and the wheel or a pinch zooms. The rectangle is kept in canvas
 * coordinates; transformCanvas maps it to view pixels. During a handle drag selectionRect stays
 * untouched and the change waits in pendingDrag, which painting and hit testing apply on top,
 * until the release merges the two. rebuildHandles() derives the handle rectangles from these
 * three values. enter() has to come before any input, as it resets the rectangle and switches on
 * buttons and hover; exit() undoes this.
 */
#include "canvas/VgSmartFill.h"

#include "app/shell/ItemAnnouncer.h"
#include "canvas/HandleScale.h"
#include "canvas/VgCursor.h"
#include "geometry/TransformAbout.h"

#include <QColor>
#include <QCoreApplication>
#include <QDebug>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QWheelEvent>

VgSmartFill::VgSmartFill(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    ItemAnnouncer::instance().announce(this);
}

void VgSmartFill::setCursors(VgCursor* value)
{
    cursors = value;
}

// Answers in view pixels, although the setter takes canvas coordinates. Its value therefore
// changes with pan and zoom too, which is why those emit rectBackgroundChanged.
QRectF VgSmartFill::getRectBackground() const
{
    return transformCanvas.mapRect(rectBackground);
}

void VgSmartFill::setRectBackground(const QRectF& rect)
{
    // Setting an equal value emits nothing, which keeps bound properties from notifying each other
    // in circles.
    if (rect == rectBackground)
        return;
    rectBackground = rect;
    emit rectBackgroundChanged();
}

QTransform VgSmartFill::getTransformCanvas() const
{
    return transformCanvas;
}

void VgSmartFill::setTransformCanvas(const QTransform& transform)
{
    if (transform == transformCanvas)
        return;
    transformCanvas = transform;
    emit transformCanvasChanged();
}

void VgSmartFill::enter(const QString& deviceId)
{
    Q_UNUSED(deviceId)
    selectionRect = QRectF(0, 0, 0, 0);
    rebuildHandles();
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
    setAcceptHoverEvents(true);
    setVisible(true);
}

// Hides the item before emptying the rectangle and also gives up buttons and hover, so no event
// reaches it until the next enter().
void VgSmartFill::exit()
{
    setVisible(false);
    setAcceptHoverEvents(false);
    setAcceptedMouseButtons(Qt::NoButton);
    selectionRect = QRectF(0, 0, 0, 0);
    rebuildHandles();
    update();
}

QRectF VgSmartFill::getRect() const
{
    return selectionRect;
}

// The pending drag is in canvas coordinates, so it has to be applied before the mapping to the
// view.
void VgSmartFill::rebuildHandles()
{
    updateHandles(transformCanvas.mapRect(pendingDrag.mapRect(selectionRect)));
}

// Takes the rectangle in view pixels, so handles stay 10 pixels thick at any zoom. Order: corners
// 0 to 3 clockwise from the top left, edges 4 to 7 as top, right, bottom and left, and 8 for the
// whole area. For a rectangle at (100, 50) of size 200 by 80, handle 2 is at (295, 125), 10 by 10,
// and handle 4 at (100, 45), 200 by 10.
void VgSmartFill::updateHandles(const QRectF& r)
{
    const QPointF tl = r.topLeft();
    const QPointF tr = r.topRight();
    const QPointF bl = r.bottomLeft();
    const double w = r.width();
    const double h = r.height();
    handles = {QRectF(tl.x() - 5, tl.y() - 5, 10, 10), QRectF(tr.x() - 5, tr.y() - 5, 10, 10),
               QRectF(bl.x() + w - 5, bl.y() - 5, 10, 10), QRectF(bl.x() - 5, bl.y() - 5, 10, 10),
               QRectF(tl.x(), tl.y() - 5, w, 10),           QRectF(tl.x() + w - 5, tl.y(), 10, h),
               QRectF(bl.x(), bl.y() - 5, w, 10),           QRectF(tl.x() - 5, tl.y(), 10, h),
               r};
}

// The first match wins, so the order of the list matters: corners come before the edges that
// overlap them, and the whole area comes last.
int VgSmartFill::handleAt(const QPointF& viewPoint) const
{
    for (int i = 0; i < handles.size(); ++i) {
        if (handles.at(i).contains(viewPoint))
            return i;
    }
    return -1;
}

// Points and rectangle are in canvas coordinates. Handle 8 moves the rectangle by the pointer's
// step; the others scale it.
QTransform VgSmartFill::dragTransform(int n, const QPointF& p0, const QPointF& p, const QRectF& r,
                                      Qt::KeyboardModifiers modifiers)
{
    if (n == 8)
        return QTransform::fromTranslate(p.x() - p0.x(), p.y() - p0.y());
    return handleScaleTransform(n, p0, p, r, modifiers);
}

void VgSmartFill::zoomAbout(const QPointF& centre, double factor)
{
    // The zoom is the right factor, so centre is read in view pixels. The leading :: selects the
    // free function, which the member of the same name would otherwise hide.
    transformCanvas = transformCanvas * ::zoomAbout(factor, centre);
    emit transformCanvasChanged();
    emit rectBackgroundChanged();
    rebuildHandles();
    update();
}

bool VgSmartFill::event(QEvent* event)
{
    if (event->type() != QEvent::NativeGesture)
        return QQuickPaintedItem::event(event);
    qDebug() << "_________QEvent::NativeGesture";
    auto* gesture = static_cast<QNativeGestureEvent*>(event);
    // The gesture value is the relative change, so 0.05 becomes a factor of 1.05. Other native
    // gestures are consumed without effect.
    if (gesture->gestureType() == Qt::ZoomNativeGesture)
        zoomAbout(gesture->pos(), 1 + gesture->value());
    return true;
}

// A press on a handle starts a drag of it. Elsewhere a new rectangle starts only if there is none
// yet, so a press beside an existing one leaves it as it is.
void VgSmartFill::mousePressEvent(QMouseEvent* event)
{
    const QPointF pos = event->localPos();
    pressPoint = transformCanvas.inverted().map(pos);
    lastViewPoint = pos;
    if (event->button() == Qt::LeftButton) {
        pressedHandle = handleAt(transformCanvas.map(pressPoint));
        if (pressedHandle == -1) {
            creating = selectionRect.isEmpty();
            if (creating) {
                // Both corners are set to the press point, giving a rectangle of zero size that
                // the move handler opens up.
                selectionRect.setTopLeft(pressPoint);
                selectionRect.setBottomRight(pressPoint);
            }
        }
    } else if (event->button() == Qt::MiddleButton) {
        setCursor(Qt::ClosedHandCursor);
        rebuildHandles();
        update();
    }
}

void VgSmartFill::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF pos = event->localPos();
    const QPointF p = transformCanvas.inverted().map(pos);
    const bool leftAlone = event->buttons() == Qt::LeftButton;
    if (leftAlone) {
        if (pressedHandle == -1) {
            if (creating) {
                selectionRect.setBottomRight(p);
                update();
            }
            return;
        }
        // Computed afresh from the press point and the unchanged selectionRect, so each move
        // replaces the previous result.
        pendingDrag = dragTransform(pressedHandle, pressPoint, p, selectionRect, event->modifiers());
    } else if (event->buttons() == Qt::MiddleButton) {
        const QPointF d = pos - lastViewPoint;
        transformCanvas = transformCanvas * QTransform::fromTranslate(d.x(), d.y());
        emit transformCanvasChanged();
        emit rectBackgroundChanged();
        // The next pan step is measured from here; otherwise the distance already covered would be
        // added again.
        lastViewPoint = pos;
    }
    rebuildHandles();
    update();
}

void VgSmartFill::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Merges the drag into the rectangle. The reset that follows is essential: a move by 10
        // would otherwise be applied a second time and show as 20.
        selectionRect = pendingDrag.mapRect(selectionRect);
        pendingDrag = QTransform();
        qDebug() << "rectSelect:" << selectionRect;
    } else if (event->button() == Qt::MiddleButton) {
        setCursor(Qt::OpenHandCursor);
    }
    rebuildHandles();
    update();
}

void VgSmartFill::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    // The vertical axis has priority and the horizontal one serves when it is zero. Only the sign
    // counts: a delta of -120 gives the factor 0.9 and 120 gives 1.1.
    const int steps = delta.y() != 0 ? delta.y() : delta.x();
    zoomAbout(event->position(), steps < 0 ? 0.9 : 1.1);
}

void VgSmartFill::hoverMoveEvent(QHoverEvent* event)
{
    if (!cursors)
        return;
    int kind = VgCursor::Stretch;
    double angle = 0;
    // Opposite handles share a cursor, as they stretch along the same line: 45 degrees for corners
    // 0 and 2, -45 for 1 and 3. Edges 5 and 7 keep angle 0.
    switch (handleAt(event->posF())) {
    case 0:
    case 2:
        angle = 45;
        break;
    case 1:
    case 3:
        angle = -45;
        break;
    case 4:
    case 6:
        angle = 90;
        break;
    case 5:
    case 7:
        break;
    case 8:
        kind = VgCursor::Move;
        break;
    default:
        kind = VgCursor::Arrow;
        break;
    }
    setCursor(cursors->cursorFor(kind, angle));
}

void VgSmartFill::paint(QPainter* painter)
{
    const QRectF frame = transformCanvas.mapRect(rectBackground);
    // QPainterPath fills by the odd-even rule by default, so the frame inside the outer rectangle
    // becomes a hole and stays undimmed.
    QPainterPath dimmed;
    dimmed.addRect(0, 0, width(), height());
    dimmed.addRect(frame);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(QStringLiteral("#7F000000")));
    painter->drawPath(dimmed);

    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(QColor(QStringLiteral("white")), 1, Qt::DashLine));
    painter->drawRect(frame);

    painter->setBrush(QColor(QStringLiteral("#88D9EAF6")));
    painter->setPen(QColor(QStringLiteral("#882DA6FE")));
    // Uses the same mapping as rebuildHandles(), which keeps the drawn rectangle and its handles
    // together during a drag.
    painter->drawRect(transformCanvas.mapRect(pendingDrag.mapRect(selectionRect)));

    if (!selectionRect.isNull()) {
        painter->setBrush(QColor(QStringLiteral("#FFFFFF")));
        painter->setPen(QColor(QStringLiteral("#000000")));
        // Only the four corners are drawn; the edges and the whole area are just places to grab.
        for (int i = 0; i < 4 && i < handles.size(); ++i)
            painter->drawRect(handles.at(i));
    }
}

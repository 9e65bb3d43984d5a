// Arrange commands: the selected shapes aligned on the last one, spread with equal gaps,
// mirrored or turned about their joint box, each command one undo step.
#include "app/shell/SystemConfigCtl.h"
#include "app/VgApplication.h"
#include "app/VgApplicationPrivate.h"
#include "document/VgShape.h"
#include "document/WkProject.h"

#include <QRectF>
#include <QTransform>

namespace vgapp_arrange_detail {

QRectF boxOf(const VgShape* shape)
{
    return shape->getPath().boundingRect();
}

// Both flips, the rotation and the distribution measure the selection as a whole through this box.
QRectF jointBox(const QList<VgShape*>& shapes)
{
    // Starts null, and uniting with a null rectangle returns the other one, so the scene origin is
    // not pulled into the result. An empty list gives the null box back.
    QRectF box;
    for (const VgShape* shape : shapes)
        box = box.united(boxOf(shape));
    return box;
}

// The transform that applies around about: moved to the origin, changed, moved back.
QTransform about(const QPointF& point, const QTransform& change)
{
    // Qt multiplies transforms left to right, so the leftmost factor acts first. With the point at
    // x = 10 and a scale of -1, x = 12 goes to 2, then -2, then 8.
    return QTransform::fromTranslate(-point.x(), -point.y()) * change * QTransform::fromTranslate(point.x(), point.y());
}

QPointF originPoint(const QRectF& box, int origin)
{
    switch (origin) {
    case SystemConfigCtl::TOP_LEFT:
        return box.topLeft();
    case SystemConfigCtl::TOP:
        return {box.center().x(), box.top()};
    case SystemConfigCtl::TOP_RIGHT:
        return box.topRight();
    case SystemConfigCtl::CENTER_LEFT:
        return {box.left(), box.center().y()};
    case SystemConfigCtl::CENTER_RIGHT:
        return {box.right(), box.center().y()};
    case SystemConfigCtl::BOTTOM_LEFT:
        return box.bottomLeft();
    case SystemConfigCtl::BOTTOM:
        return {box.center().x(), box.bottom()};
    case SystemConfigCtl::BOTTOM_RIGHT:
        return box.bottomRight();
    // The centre, and also the fallback for a value that matches none of the cases.
    default:
        return box.center();
    }
}

} // namespace vgapp_arrange_detail

// The callback gets a shape's box and the reference box and returns how far that shape must move.
// Every move is worked out before the first one is applied, so all are measured against the same
// unmoved reference.
void VgApplication::alignSelection(const std::function<QPointF(const QRectF&, const QRectF&)>& offset)
{
    const QList<VgShape*> shapes = d->project->getSelectedShapes();
    // Must come before last(), which needs a non-empty list.
    if (shapes.isEmpty())
        return;
    // The last shape is the reference, also when it is locked and cannot move itself.
    const QRectF reference = vgapp_arrange_detail::boxOf(shapes.last());
    QList<QTransform> moves;
    for (const VgShape* shape : shapes) {
        const QPointF by = offset(vgapp_arrange_detail::boxOf(shape), reference);
        // Added in step with the loop, so moves.at(i) belongs to shapes.at(i).
        moves.append(QTransform::fromTranslate(by.x(), by.y()));
    }
    applyArrangement(shapes, moves);
}

void VgApplication::alignLeft()
{
    alignSelection([](const QRectF& box, const QRectF& ref) { return QPointF(ref.left() - box.left(), 0); });
}

// Puts the centres on one horizontal line, so shapes move only in y; alignVCenter is the
// counterpart that moves only in x.
void VgApplication::alignHCenter()
{
    alignSelection([](const QRectF& box, const QRectF& ref) { return QPointF(0, ref.center().y() - box.center().y()); });
}

void VgApplication::alignRight()
{
    alignSelection([](const QRectF& box, const QRectF& ref) { return QPointF(ref.right() - box.right(), 0); });
}

void VgApplication::alignTop()
{
    alignSelection([](const QRectF& box, const QRectF& ref) { return QPointF(0, ref.top() - box.top()); });
}

void VgApplication::alignVCenter()
{
    alignSelection([](const QRectF& box, const QRectF& ref) { return QPointF(ref.center().x() - box.center().x(), 0); });
}

void VgApplication::alignBottom()
{
    alignSelection([](const QRectF& box, const QRectF& ref) { return QPointF(0, ref.bottom() - box.bottom()); });
}

void VgApplication::alignCenter()
{
    alignSelection([](const QRectF& box, const QRectF& ref) { return ref.center() - box.center(); });
}

// Keeps the outer edges of the joint box and evens out the space between. Boxes at 0-10, 20-30 and
// 80-100 span 100 and fill 40, so the gap is 30 and they start at 0, 40 and 80.
void VgApplication::distributeSelection(Qt::Orientation orientation)
{
    QList<VgShape*> shapes = d->project->getSelectedShapes();
    if (shapes.isEmpty())
        return;
    const bool across = orientation == Qt::Horizontal;
    const auto start = [across](const VgShape* s) {
        const QRectF box = vgapp_arrange_detail::boxOf(s);
        return across ? box.left() : box.top();
    };
    const auto length = [across](const VgShape* s) {
        const QRectF box = vgapp_arrange_detail::boxOf(s);
        return across ? box.width() : box.height();
    };
    const QRectF joint = vgapp_arrange_detail::jointBox(shapes);
    double total = 0;
    for (const VgShape* shape : qAsConst(shapes))
        total += length(shape);
    // Negative when the shapes are together longer than the joint box: two of 60 within 100 give
    // -20, an even overlap. The size check avoids dividing by zero for a single shape.
    const double gap = shapes.size() > 1 ? ((across ? joint.width() : joint.height()) - total) / (shapes.size() - 1) : 0;
    // Selection sort by the leading edge: the first of equal shapes moves forward.
    for (int i = 0; i < shapes.size(); ++i) {
        int smallest = i;
        for (int j = i + 1; j < shapes.size(); ++j) {
            if (start(shapes.at(j)) < start(shapes.at(smallest)))
                smallest = j;
        }
        shapes.swapItemsAt(i, smallest);
    }
    QList<QTransform> moves;
    // Walks along the sorted shapes as the place where the next one must start; unsorted, shapes
    // would jump past each other.
    double next = across ? joint.left() : joint.top();
    for (const VgShape* shape : qAsConst(shapes)) {
        const double by = next - start(shape);
        moves.append(across ? QTransform::fromTranslate(by, 0) : QTransform::fromTranslate(0, by));
        next += length(shape) + gap;
    }
    // Passes the sorted list, not the selection order, because the moves were built in that order.
    applyArrangement(shapes, moves);
}

void VgApplication::moveHTogether()
{
    distributeSelection(Qt::Horizontal);
}

void VgApplication::moveVTogether()
{
    distributeSelection(Qt::Vertical);
}

// Mirrors about the joint centre, so shapes also trade sides: in a joint box from 0 to 100, one at
// 0-10 lands at 90-100. One transform is passed for the whole selection, not one per shape.
void VgApplication::flipHorizontal()
{
    const QList<VgShape*> shapes = d->project->getSelectedShapes();
    if (!shapes.isEmpty())
        applyArrangement(shapes, {vgapp_arrange_detail::about(vgapp_arrange_detail::jointBox(shapes).center(),
                                                              QTransform::fromScale(-1, 1))});
}

void VgApplication::flipVerical()
{
    const QList<VgShape*> shapes = d->project->getSelectedShapes();
    if (!shapes.isEmpty())
        applyArrangement(shapes, {vgapp_arrange_detail::about(vgapp_arrange_detail::jointBox(shapes).center(),
                                                              QTransform::fromScale(1, -1))});
}

// The angle is in degrees, as QTransform::rotate takes it. The configured origin picks the pivot
// on the joint box, so the selection turns as one body and not each shape about itself.
void VgApplication::rotateSelectedShape(int angle)
{
    const QList<VgShape*> shapes = d->project->getSelectedShapes();
    if (shapes.isEmpty())
        return;
    const QPointF pivot =
        vgapp_arrange_detail::originPoint(vgapp_arrange_detail::jointBox(shapes), d->systemConfig->shapeOrigin());
    applyArrangement(shapes, {vgapp_arrange_detail::about(pivot, QTransform().rotate(angle))});
}

// The common last step of the arrange commands. The view is refreshed after the shapes are
// transformed, so that it follows their new geometry.
void VgApplication::applyArrangement(const QList<VgShape*>& shapes, const QList<QTransform>& transforms)
{
    transformShapes(shapes, transforms);
    refreshSelectionView();
}

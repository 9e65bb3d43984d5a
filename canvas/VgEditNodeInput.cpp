// The node editor's mouse and keyboard handling. Events arrive in item pixels; tolerances are
// screen pixels divided by the work transform's scale, so they stay constant at every zoom.
#include "canvas/NodePathGeometry.h"
#include "canvas/VgCanvas.h"
#include "canvas/VgEditNode.h"
#include "canvas/VgEditNodePrivate.h"
#include "document/VgShape.h"

#include <QAction>
#include <QDebug>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVector2D>

#include <cmath>

namespace vgeditnode_input_detail {

constexpr double hitPixels = 7;
constexpr double newNodePixels = 14;
constexpr double snapPixels = 10;

// Cheap diamond-shaped hit test with an exclusive edge: at scale 1 and tolerance 7, an offset of
// (4, 2) hits and (4, 3) does not.
bool withinManhattan(const QPointF& a, const QPointF& b, double tolerance)
{
    return std::abs(a.x() - b.x()) + std::abs(a.y() - b.y()) < tolerance;
}

float distance(const QPointF& a, const QPointF& b)
{
    return QVector2D(a - b).length();
}

} // namespace vgeditnode_input_detail

// Uses straight-line distance, and the first of equally near targets wins. At scale 2 the reach is
// 5 work units. The point is left untouched when the result is false, and a zero scale is refused
// before the division.
bool VgEditNode::snapToNearest(QPointF& point, const QList<QPointF>& targets, double scale)
{
    double best = 9999;
    QPointF nearest;
    for (const QPointF& target : targets) {
        const double dist = std::hypot(target.x() - point.x(), target.y() - point.y());
        if (dist < best) {
            best = dist;
            nearest = target;
        }
    }
    if (scale == 0 || best > vgeditnode_input_detail::snapPixels / scale)
        return false;
    point = nearest;
    return true;
}

// Works from d->movePos and from the opposite handle's position in the press snapshot, so the
// result must be applied to that snapshot position, not to the current one. An identity result
// means the opposite handle is not coupled.
QTransform VgEditNode::coupledHandleTransform(int e)
{
    using P = VgEditNodePrivate;
    const QPainterPath path = d->graphic->getPath();
    const int anchor = getCorrelationPoint(path, e);
    if (anchor == -1)
        return {};
    // The ends of an open path have one handle only.
    if ((anchor == 0 || anchor == path.elementCount() - 1) && !isClosed(path))
        return {};
    // A shape without stored kinds gets one per element: lines are Sharpen, and the rest, control
    // points and the start included, are Symmetry.
    if (d->graphic->getNodeKinds().isEmpty()) {
        QList<int> kinds;
        for (int i = 0; i < path.elementCount(); ++i)
            kinds.append(path.elementAt(i).isLineTo() ? Sharpen : Symmetry);
        d->graphic->setNodeKinds(kinds);
    }
    const int opposite = getOppositeHandle(d->editPath, e);
    if (opposite == -1)
        return {};
    const int kind = d->graphic->getNodeKinds().value(anchor, -1);
    const QPointF a = P::at(path, anchor);
    const QPointF o = P::at(d->editPath, opposite);
    // Points from the dragged handle through the anchor. With the anchor at (10, 10) and the
    // handle at (14, 10) it is (-4, 0), so Symmetry puts the twin at (6, 10).
    const QPointF away = a - d->movePos;
    const double length = std::hypot(away.x(), away.y());
    QPointF target;
    if (kind == Symmetry) {
        target = a + away;
    } else if (kind == AngularSymmetry && length > 0) {
        // Only the direction is mirrored and the twin keeps its own length: in the same example a
        // twin of length 2 lands at (8, 10). The length check avoids dividing by zero when the
        // handle sits on its anchor.
        const QPointF own = o - a;
        target = a + away * (std::hypot(own.x(), own.y()) / length);
    } else {
        return {};
    }
    return QTransform::fromTranslate(target.x() - o.x(), target.y() - o.y());
}

void VgEditNode::setAadsorptionReleaseMod()
{
    using P = VgEditNodePrivate;
    // Runs before the checks, so releasePos is moved onto a target even when nothing is sharpened.
    const bool snapped = snapToNearest(d->releasePos, d->snapTargets, d->scale());
    qDebug() << "setAadsorptionReleaseMod" << d->dragIndexes << snapped;
    if (d->dragIndexes.size() != 1 || !snapped)
        return;
    const int b = d->dragIndexes.first();
    if (b >= d->editPath.elementCount() || d->editPath.elementAt(b).isLineTo())
        return;
    const int c = getOppositeHandle(d->editPath, b);
    if (c == -1)
        return;
    const QPainterPath path = d->graphic->getPath();
    const int t = getCorrelationPoint(path, c);
    qDebug() << "setAadsorptionReleaseMod" << b << c << t;
    if (t == -1 || c >= path.elementCount() || b >= path.elementCount())
        return;
    // Exact comparison works because snapping copies the target's coordinates. Handle, twin and
    // anchor must all coincide.
    if (P::at(path, c) == P::at(path, b) && P::at(path, b) == P::at(path, t)) {
        d->pressedHandle = -1;
        sharpenNodeAction();
    }
}

void VgEditNode::hoverEnterEvent(QHoverEvent* event)
{
    // Editing can start under a resting pointer: its first move arrives as an enter.
    hoverMoveEvent(event);
}

void VgEditNode::hoverMoveEvent(QHoverEvent* event)
{
    using namespace vgeditnode_input_detail;
    using P = VgEditNodePrivate;
    if (!d->graphic)
        return;
    const QTransform t = d->work();
    const double scale = d->scale();
    const QPointF at = d->toWork(event->posF());
    const QPainterPath path = d->graphic->getPath();
    // The nearest point is searched in pixels on the mapped path, then converted back to work
    // coordinates.
    d->newNodePoint = d->toWork(nearestPointOnPath(event->posF(), t.map(path)));
    d->showNewNode = false;
    // A candidate must lie within 14 pixels of the pointer and at least 14 pixels from each
    // existing node, which at scale 2 means 7 work units.
    if (!d->nodeIndexes.isEmpty() && distance(d->newNodePoint, at) < newNodePixels / scale) {
        d->showNewNode = true;
        for (int node : qAsConst(d->nodeIndexes)) {
            if (distance(P::at(path, node), d->newNodePoint) < newNodePixels / scale) {
                d->showNewNode = false;
                break;
            }
        }
    }
    // Handles are tested after nodes, so a handle lying over a node wins, and within a list the
    // last match wins.
    d->hoverIndex = -1;
    for (int node : qAsConst(d->nodeIndexes)) {
        if (withinManhattan(P::at(path, node), at, hitPixels / scale))
            d->hoverIndex = node;
    }
    for (int handle : qAsConst(d->handleIndexes)) {
        if (withinManhattan(P::at(path, handle), at, hitPixels / scale))
            d->hoverIndex = handle;
    }
    update();
}

// Tries the shown handles first, then the nodes already selected, then the others. The choice is
// left in selectedIndexes and dragIndexes, which mouseMoveEvent and mouseReleaseEvent go on to
// use.
void VgEditNode::mousePressEvent(QMouseEvent* event)
{
    using namespace vgeditnode_input_detail;
    using P = VgEditNodePrivate;
    if (!d->graphic) {
        event->ignore();
        return;
    }
    const double tolerance = hitPixels / d->scale();
    d->snapTargets = nodePositions(d->editPath);
    d->pressPos = d->toWork(event->localPos());
    // Snapshot for the whole drag; moves are computed from it rather than from the shape's
    // changing path.
    d->editPath = d->graphic->getPath();
    const QPainterPath& path = d->editPath;

    for (int handle : qAsConst(d->handleIndexes)) {
        if (!withinManhattan(P::at(path, handle), d->pressPos, tolerance) || !P::isControlPoint(path, handle)) {
            d->pressedHandle = -1;
            continue;
        }
        // A single index here is what sends mouseMoveEvent into its snapping and coupling branch.
        d->dragIndexes = {handle};
        d->pressedHandle = handle;
        const int anchor = getCorrelationPoint(path, handle);
        d->selectedIndexes = {anchor};
        // A closed path has its start and end at one point, so both are selected. With two cubics,
        // handle 5 belongs to node 6 and the selection becomes 0 and 6.
        if (anchor == path.elementCount() - 1 && isClosed(path))
            d->selectedIndexes.prepend(0);
        d->emitSelectionMode();
        updateNodes();
        update();
        return;
    }

    bool onSelected = false;
    for (int s : qAsConst(d->selectedIndexes)) {
        if (s < path.elementCount() && withinManhattan(P::at(path, s), d->pressPos, tolerance))
            onSelected = true;
    }
    if (onSelected) {
        qDebug() << "transform->m11()::" << d->scale();
        d->pressedHandle = -1;
        d->dragIndexes = d->selectedIndexes;
    } else {
        // Shift keeps the earlier selection and drag list, so the nodes hit below are added to
        // them.
        if (!(event->modifiers() & Qt::ShiftModifier)) {
            d->selectedIndexes.clear();
            d->dragIndexes.clear();
        }
        // There is no break, so the coinciding start and end of a closed path are both picked up
        // and move together.
        for (int node : qAsConst(d->nodeIndexes)) {
            if (withinManhattan(P::at(path, node), d->pressPos, tolerance)) {
                d->selectedIndexes.append(node);
                d->dragIndexes.append(node);
                d->pressedHandle = -1;
            }
        }
    }
    // The handles next to each selected node move with it.
    for (int s : qAsConst(d->selectedIndexes)) {
        // In a path of two cubics, node 3 brings its incoming handle 2 and its outgoing handle 4.
        if (P::isCurveEnd(path, s))
            d->dragIndexes.append(s - 1);
        if (s + 1 < path.elementCount() && path.elementAt(s + 1).isCurveTo())
            d->dragIndexes.append(s + 1);
    }
    d->emitSelectionMode();
    updateNodes();
    update();

    // Selection above happens for any button, so a right click has its node selected before the
    // release sets up the actions.
    if (event->button() != Qt::LeftButton)
        return;
    if (d->showNewNode) {
        addNode(d->graphic->getPath(), d->newNodePoint);
        // Cleared so that another press does not insert again until a hover finds a new candidate.
        d->showNewNode = false;
    }
    // The band is kept in item pixels, unlike pressPos, which is in work coordinates.
    if (d->selectedIndexes.isEmpty())
        d->rubberBand = QRectF(event->localPos(), QSizeF(0, 0));
}

void VgEditNode::mouseMoveEvent(QMouseEvent* event)
{
    using P = VgEditNodePrivate;
    if (!d->graphic)
        return;
    if (!d->dragIndexes.isEmpty()) {
        d->movePos = d->toWork(event->localPos());
        // Total offset since the press, not since the last move: pressing at 10 and moving to 12,
        // then 15, gives 2, then 5, so nothing accumulates.
        const QPointF offset = d->movePos - d->pressPos;
        QPainterPath path = d->graphic->getPath();
        const int first = d->dragIndexes.first();
        // The element count can change after the snapshot, for instance when the press inserted a
        // node, so an index must fit both paths.
        const int n = qMin(path.elementCount(), d->editPath.elementCount());
        if (d->dragIndexes.size() > 1 || (first < n && d->editPath.elementAt(first).isLineTo())) {
            // Positions come from the snapshot, so an index listed twice moves once.
            for (int index : qAsConst(d->dragIndexes)) {
                if (index < n)
                    path.setElementPositionAt(index, P::at(d->editPath, index).x() + offset.x(),
                                              P::at(d->editPath, index).y() + offset.y());
            }
        } else if (first < n) {
            // Snapping comes first because it changes movePos, which coupledHandleTransform reads.
            const bool snapped = snapToNearest(d->movePos, d->snapTargets, d->scale());
            const QTransform coupling = coupledHandleTransform(first);
            path.setElementPositionAt(first, d->movePos.x(), d->movePos.y());
            const int opposite = getOppositeHandle(d->editPath, first);
            if (opposite != -1 && opposite < n) {
                // While snapped, the twin stays where it currently is; if both handles now lie on
                // the anchor, the node becomes Sharpen.
                if (snapped) {
                    const int anchor = getCorrelationPoint(path, opposite);
                    if (anchor != -1 && P::at(path, opposite) == P::at(path, first)
                        && P::at(path, first) == P::at(path, anchor)) {
                        QList<int> kinds = d->graphic->getNodeKinds();
                        if (anchor < kinds.size()) {
                            kinds[anchor] = Sharpen;
                            d->graphic->setNodeKinds(kinds);
                        }
                    }
                } else {
                    // Mapping the snapshot position means that an identity coupling returns the
                    // twin to where it was at the press.
                    const QPointF moved = coupling.map(P::at(d->editPath, opposite));
                    path.setElementPositionAt(opposite, moved.x(), moved.y());
                }
            }
        }
        // The shape follows the pointer on each move, while pushEdit waits for the release and
        // covers the whole drag.
        d->writeShapePath(path);
        d->refreshGroup();
        updateNodes();
        emit updateGraphic();
    }
    // Normalizing allows dragging up or left: from (50, 50) to (20, 30) gives a band at (20, 30)
    // of 30 by 20.
    if (d->selectedIndexes.isEmpty() && d->pressedHandle == -1)
        d->rubberBand = QRectF(d->work().map(d->pressPos), event->localPos()).normalized();
    update();
}

void VgEditNode::mouseReleaseEvent(QMouseEvent* event)
{
    using P = VgEditNodePrivate;
    if (!d->graphic)
        return;
    d->releasePos = d->toWork(event->localPos());
    if (event->button() == Qt::LeftButton) {
        // A click without movement stops here, so it pushes no edit and leaves the selection made
        // by the press.
        if (d->releasePos == d->pressPos)
            return;
        // Comes before the push because it may still sharpen the node the handle was dropped on.
        setAadsorptionReleaseMod();
        if (!d->dragIndexes.isEmpty())
            d->pushEdit(d->graphic->getPath(), d->selectedIndexes, d->selectedIndexes);
        if (d->selectedIndexes.isEmpty()) {
            // Nodes are in work coordinates, so the pixel band is mapped back before testing them.
            const QRectF band = d->work().inverted().mapRect(d->rubberBand);
            const QPainterPath path = d->graphic->getPath();
            for (int node : qAsConst(d->nodeIndexes)) {
                if (band.contains(P::at(path, node)))
                    d->selectedIndexes.append(node);
            }
            d->rubberBand = QRectF(0, 0, 0, 0);
            updateNodes();
            update();
        }
    } else if (event->button() == Qt::RightButton) {
        if (VgCanvas* canvas = d->canvas())
            emit canvas->mouseRightPressOnNode(event->localPos());
        // All four start disabled and are enabled by context; an insertion candidate takes
        // precedence over a selection.
        for (QAction* action : {d->addAction, d->deleteAction, d->curveAction, d->sharpenAction})
            action->setEnabled(false);
        if (d->showNewNode) {
            d->addAction->setEnabled(true);
        } else if (!d->selectedIndexes.isEmpty()) {
            // A path of one element has no node to spare.
            d->deleteAction->setEnabled(d->graphic->getPath().elementCount() != 1);
            d->curveAction->setEnabled(true);
            d->sharpenAction->setEnabled(true);
        }
    }
    d->emitSelectionMode();
}

void VgEditNode::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!d->graphic) {
        event->ignore();
        return;
    }
    // Leaves editing only when the press before it picked nothing to drag and no insertion
    // candidate is shown.
    if (d->dragIndexes.isEmpty() && !d->showNewNode)
        editNodeExitAction();
}

void VgEditNode::keyPressEvent(QKeyEvent* event)
{
    using P = VgEditNodePrivate;
    VgCanvas* canvas = d->canvas();
    const int key = event->key();
    const bool arrowKey = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    // Ignoring the event lets the parent handle arrow keys that the editor has no use for.
    if (!d->graphic || !arrowKey || d->selectedIndexes.isEmpty() || !canvas) {
        event->ignore();
        return;
    }
    double step = canvas->getArrow();
    if (event->modifiers() & Qt::ControlModifier)
        step = canvas->getCtrlArrow();
    // Tested after Ctrl, so Shift decides the step when both are held.
    if (event->modifiers() & Qt::ShiftModifier)
        step = canvas->getShiftArrow();
    // The step is added straight to path coordinates, so it is in work units and does not depend
    // on zoom. Y grows downwards, which makes Up negative.
    QPointF delta(0, 0);
    if (key == Qt::Key_Left)
        delta.setX(-step);
    else if (key == Qt::Key_Right)
        delta.setX(step);
    else if (key == Qt::Key_Up)
        delta.setY(-step);
    else
        delta.setY(step);
    const QPainterPath path = d->graphic->getPath();
    QPainterPath moved = path;
    for (int s : qAsConst(d->selectedIndexes)) {
        if (s >= 0 && s < path.elementCount()) {
            // Read from the unmoved copy, so an index listed twice still moves by one step.
            const QPointF p = P::at(path, s) + delta;
            moved.setElementPositionAt(s, p.x(), p.y());
        }
    }
    // The selection is the same on both sides, since moving nodes does not renumber them.
    d->pushEdit(moved, d->selectedIndexes, d->selectedIndexes);
}

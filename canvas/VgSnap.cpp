/*
 * Finds how far a moving box must shift to line up with other boxes, and draws the guides for a
 * match. checkSnap reduces the shapes to a set of targets, compares three lines per axis of each
 * target with three of the moving box, and keeps the smallest difference for x and y
 * independently. alignTransform runs a similar search but records no match. checkSnap leaves
 * snappedRect at its default, while paintSnapGuides places the moving edges from it, so it has to
 * be filled in between the two calls.
 */
#include "canvas/VgSnap.h"

#include "document/VgGroup.h"
#include "document/VgLayer.h"
#include "document/VgShape.h"

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QSet>

#include <cmath>
#include <limits>

namespace vgsnap_detail {

// Shapes that can be snap targets: those on no layer or an output layer, groups replaced by
// their members.
void collectTargets(const QList<VgShape*>& shapes, QSet<VgShape*>& into)
{
    for (VgShape* shape : shapes) {
        if (!shape)
            continue;
        if (VgLayer* layer = shape->getLayer(); layer && !layer->getOutput())
            continue;
        // A group is never a target itself. The recursion also opens nested groups, and each
        // member has to pass the layer test on its own.
        if (shape->getType() == QLatin1String("VgGroup")) {
            if (auto* group = qobject_cast<VgGroup*>(shape))
                collectTargets(group->originShapes(), into);
            continue;
        }
        into.insert(shape);
    }
}

struct Edge
{
    int code;
    double value;
};

// One pair of edges: taken when strictly within the tolerance and strictly nearer than the best.
void tryPair(SnapResult& result, double& best, int axis, const QRectF& target, const Edge& t, const QRectF& moving,
             const Edge& m, double tolerance)
{
    // The difference runs from moving to target, so it serves directly as the offset: a target
    // edge at 100 and a moving edge at 97 give +3. On a tie the earlier pair stays. The negated
    // test also turns away a NaN difference.
    const double d = t.value - m.value;
    if (!(tolerance > std::abs(d) && std::abs(d) < best))
        return;
    best = std::abs(d);
    result.snapped = true;
    const SnapLine line{target, t.code, moving, m.code, axis, (t.code == SnapCentre && m.code == SnapCentre) ? 1 : 0};
    if (axis == 2) {
        result.offset.setX(d);
        result.xLine = line;
    } else {
        result.offset.setY(d);
        result.yLine = line;
    }
}

void testRect(SnapResult& result, double& bestX, double& bestY, const QRectF& t, const QRectF& moving,
              double tolerance)
{
    // A target without any extent is not matched; a flat one, say 50 by 0, still is.
    if (t.width() == 0 && t.height() == 0)
        return;
    const QPointF c = moving.center();
    const Edge targetX[] = {{SnapLeft, t.left()}, {SnapRight, t.right()}, {SnapCentre, t.center().x()}};
    const Edge movingX[] = {{SnapLeft, moving.left()}, {SnapRight, moving.right()}, {SnapCentre, c.x()}};
    const Edge targetY[] = {{SnapTop, t.top()}, {SnapBottom, t.bottom()}, {SnapCentre, t.center().y()}};
    const Edge movingY[] = {{SnapTop, moving.top()}, {SnapBottom, moving.bottom()}, {SnapCentre, c.y()}};
    // The order of the edges settles ties. With a target from 100 to 120 and a moving box from 97
    // to 117, left, right and centre all differ by 3; left to left is tried first and stays, so
    // the guide runs along the left edge.
    for (const Edge& m : movingX)
        for (const Edge& e : targetX)
            tryPair(result, bestX, 2, t, e, moving, m, tolerance);
    for (const Edge& m : movingY)
        for (const Edge& e : targetY)
            tryPair(result, bestY, 1, t, e, moving, m, tolerance);
}

void keepNearer(double& best, double difference)
{
    // Compares magnitudes but stores the signed value, which the caller needs as a direction.
    if (std::abs(best) > std::abs(difference))
        best = difference;
}

// The vertical line of an x edge of r (left, centre or right).
QLineF verticalEdge(const QRectF& r, int edge)
{
    const double x = edge == SnapRight ? r.right() : edge == SnapCentre ? r.center().x() : r.left();
    return QLineF(x, r.top(), x, r.bottom());
}

// The horizontal line of a y edge of r (top, centre or bottom).
QLineF horizontalEdge(const QRectF& r, int edge)
{
    const double y = edge == SnapBottom ? r.bottom() : edge == SnapCentre ? r.center().y() : r.top();
    return QLineF(r.left(), y, r.right(), y);
}

// One guide: a thin line along the target's edge over the extent of both edges, and a thicker
// cross on each of their four ends.
void paintGuide(QPainter* painter, QPen pen, const QPainterPath& cross, const QLineF& target, const QLineF& moving,
                bool vertical)
{
    // The guide bridges any gap between the two edges: with the target spanning y 0 to 10 and the
    // moving box y 30 to 40, a vertical guide runs from 0 to 40.
    const QPointF ends[] = {target.p1(), target.p2(), moving.p1(), moving.p2()};
    double low = vertical ? ends[0].y() : ends[0].x();
    double high = low;
    for (const QPointF& e : ends) {
        low = std::min(low, vertical ? e.y() : e.x());
        high = std::max(high, vertical ? e.y() : e.x());
    }
    pen.setWidth(1);
    painter->setPen(pen);
    if (vertical)
        painter->drawLine(QLineF(target.x1(), low, target.x1(), high));
    else
        painter->drawLine(QLineF(low, target.y1(), high, target.y1()));
    pen.setWidth(2);
    painter->setPen(pen);
    for (const QPointF& e : ends)
        painter->drawPath(cross.translated(e));
}

} // namespace vgsnap_detail

bool SnapLine::isValid() const
{
    // An axis that matched nothing keeps its default, zero-sized rectangles and fails here, which
    // is how paintSnapGuides knows to leave it out.
    const auto hasExtent = [](const QRectF& r) { return r.width() > 0 || r.height() > 0; };
    return hasExtent(targetRect) && hasExtent(movingRect);
}

SnapResult checkSnap(const QRectF& area, const QRectF& moving, const QList<VgShape*>& all,
                     const QList<VgShape*>& selected, double tolerance)
{
    QSet<VgShape*> candidates;
    QSet<VgShape*> moved;
    // Both lists are flattened the same way, so a selected group takes its members out of the
    // candidates and the box cannot snap to its own parts.
    vgsnap_detail::collectTargets(all, candidates);
    vgsnap_detail::collectTargets(selected, moved);
    candidates.subtract(moved);

    SnapResult result;
    double bestX = std::numeric_limits<double>::max();
    double bestY = std::numeric_limits<double>::max();
    for (VgShape* shape : qAsConst(candidates))
        vgsnap_detail::testRect(result, bestX, bestY, shape->boundingRect(), moving, tolerance);
    // Coming last, the area wins an axis only when it is strictly nearer than every shape. Among
    // equally near shapes the winner is not fixed, because the set has no defined order.
    vgsnap_detail::testRect(result, bestX, bestY, area, moving, tolerance);
    return result;
}

void alignOffsets(const QRectF& moving, const QRectF& target, double& bestX, double& bestY)
{
    using vgsnap_detail::keepNearer;
    const double my[] = {moving.bottom(), moving.center().y(), moving.top()};
    for (double t : {target.top(), target.center().y(), target.bottom()})
        for (double m : my)
            keepNearer(bestY, t - m);
    const double mx[] = {moving.right(), moving.center().x(), moving.left()};
    for (double t : {target.left(), target.center().x(), target.right()})
        for (double m : mx)
            keepNearer(bestX, t - m);
}

QTransform alignTransform(const QRectF& moving, const QRectF& area, const QList<VgShape*>& all,
                          const QList<VgShape*>& selected)
{
    // Any start value above the limit of 2 used below will do: an axis with no near target then
    // stays unmoved.
    double bestX = 9999;
    double bestY = 9999;
    alignOffsets(moving, area, bestX, bestY);
    // Unlike checkSnap, this loop looks at neither layers nor group members; a group counts by its
    // whole bounding box.
    for (VgShape* shape : all) {
        if (shape && !selected.contains(shape))
            alignOffsets(moving, shape->boundingRect(), bestX, bestY);
    }
    QTransform t;
    // The limit is inclusive. A moving right edge at 30 and a target left edge at 31.5 give 1.5, a
    // shift to the right.
    if (std::abs(bestX) <= 2)
        t.translate(bestX, 0);
    if (std::abs(bestY) <= 2)
        t.translate(0, bestY);
    return t;
}

void paintSnapGuides(QPainter* painter, const SnapResult& snap)
{
    if (!snap.snapped)
        return;
    // Five view pixels in work units.
    const double s = painter->transform().inverted().mapRect(QRectF(0, 0, 5, 5)).width();
    // Two diagonals of a square, centred on the origin so that paintGuide can translate the cross
    // straight onto each line end. At a zoom of 2, s is 2.5.
    QPainterPath cross;
    cross.moveTo(0, 0);
    cross.lineTo(s, s);
    cross.moveTo(s, 0);
    cross.lineTo(0, s);
    cross.translate(-s / 2, -s / 2);
    QPen pen(QColor(QStringLiteral("#f44336")));
    // A cosmetic pen ignores the painter's scale, so the widths 1 and 2 set in paintGuide stay
    // pixels at any zoom.
    pen.setCosmetic(true);
    painter->setBrush(Qt::NoBrush);
    if (snap.xLine.isValid()) {
        vgsnap_detail::paintGuide(painter, pen, cross,
                                  vgsnap_detail::verticalEdge(snap.xLine.targetRect, snap.xLine.targetEdge),
                                  vgsnap_detail::verticalEdge(snap.snappedRect, snap.xLine.movingEdge), true);
    }
    if (snap.yLine.isValid()) {
        vgsnap_detail::paintGuide(painter, pen, cross,
                                  vgsnap_detail::horizontalEdge(snap.yLine.targetRect, snap.yLine.targetEdge),
                                  vgsnap_detail::horizontalEdge(snap.snappedRect, snap.yLine.movingEdge), false);
    }
}

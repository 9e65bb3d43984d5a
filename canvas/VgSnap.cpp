#include "canvas/VgSnap.h"

#include "document/VgGroup.h"
#include "document/VgLayer.h"
#include "document/VgShape.h"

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
    if (t.width() == 0 && t.height() == 0)
        return;
    const QPointF c = moving.center();
    const Edge targetX[] = {{SnapLeft, t.left()}, {SnapRight, t.right()}, {SnapCentre, t.center().x()}};
    const Edge movingX[] = {{SnapLeft, moving.left()}, {SnapRight, moving.right()}, {SnapCentre, c.x()}};
    const Edge targetY[] = {{SnapTop, t.top()}, {SnapBottom, t.bottom()}, {SnapCentre, t.center().y()}};
    const Edge movingY[] = {{SnapTop, moving.top()}, {SnapBottom, moving.bottom()}, {SnapCentre, c.y()}};
    for (const Edge& m : movingX)
        for (const Edge& e : targetX)
            tryPair(result, bestX, 2, t, e, moving, m, tolerance);
    for (const Edge& m : movingY)
        for (const Edge& e : targetY)
            tryPair(result, bestY, 1, t, e, moving, m, tolerance);
}

void keepNearer(double& best, double difference)
{
    if (std::abs(best) > std::abs(difference))
        best = difference;
}

} // namespace vgsnap_detail

bool SnapLine::isValid() const
{
    const auto hasExtent = [](const QRectF& r) { return r.width() > 0 || r.height() > 0; };
    return hasExtent(targetRect) && hasExtent(movingRect);
}

SnapResult checkSnap(const QRectF& area, const QRectF& moving, const QList<VgShape*>& all,
                     const QList<VgShape*>& selected, double tolerance)
{
    QSet<VgShape*> candidates;
    QSet<VgShape*> moved;
    vgsnap_detail::collectTargets(all, candidates);
    vgsnap_detail::collectTargets(selected, moved);
    candidates.subtract(moved);

    SnapResult result;
    double bestX = std::numeric_limits<double>::max();
    double bestY = std::numeric_limits<double>::max();
    for (VgShape* shape : qAsConst(candidates))
        vgsnap_detail::testRect(result, bestX, bestY, shape->boundingRect(), moving, tolerance);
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
    double bestX = 9999;
    double bestY = 9999;
    alignOffsets(moving, area, bestX, bestY);
    for (VgShape* shape : all) {
        if (shape && !selected.contains(shape))
            alignOffsets(moving, shape->boundingRect(), bestX, bestY);
    }
    QTransform t;
    if (std::abs(bestX) <= 2)
        t.translate(bestX, 0);
    if (std::abs(bestY) <= 2)
        t.translate(0, bestY);
    return t;
}

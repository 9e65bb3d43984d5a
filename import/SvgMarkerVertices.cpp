/*
 * Turns the elements of a painter path into marker vertices in two passes. The first builds one
 * Corner for each move and each segment end, with the directions arriving at and leaving it; the
 * three elements of a curve make one segment. The second turns the directions into angles, which
 * has to wait because a corner's leaving direction is known only once the next segment has been
 * read.
 */
#include "import/SvgMarkerVertices.h"

#include <QLineF>

#include <cmath>

namespace svgmarkervertices {

struct Corner
{
    QPointF point;
    QPointF in, out; // directions of the segments arriving and leaving; null when none
};

qreal angleOf(const QPointF& direction)
{
    return std::atan2(direction.y(), direction.x()) * 180 / M_PI;
}

bool isNull(const QPointF& p)
{
    return p.x() == 0 && p.y() == 0;
}

// The first direction of a curve's control polygon that is not a point.
QPointF firstDirection(const QPointF& from, const QPointF& a, const QPointF& b, const QPointF& c)
{
    for (const QPointF& p : {a, b, c}) {
        if (p != from)
            return p - from;
    }
    return {};
}

} // namespace svgmarkervertices

QVector<SvgMarkerVertex> SvgMarkerVertices::of(const QPainterPath& path)
{
    using namespace svgmarkervertices;
    QVector<Corner> corners;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPointF p(e.x, e.y);
        if (e.isMoveTo() || corners.isEmpty()) {
            corners.append({p, {}, {}});
            continue;
        }
        Corner& last = corners.last();
        QPointF out, in;
        QPointF end = p;
        if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const QPointF c1 = p, c2(path.elementAt(i + 1).x, path.elementAt(i + 1).y);
            end = QPointF(path.elementAt(i + 2).x, path.elementAt(i + 2).y);
            // The arriving direction is sought backwards from the end and then negated. A control
            // point lying on the end point gives no direction and is passed over for the next one.
            out = firstDirection(last.point, c1, c2, end);
            in = -firstDirection(end, c2, c1, last.point);
            i += 2;
        } else {
            out = in = p - last.point;
        }
        if (isNull(last.out))
            last.out = out;
        corners.append({end, in, {}});
    }
    QVector<SvgMarkerVertex> vertices;
    for (const Corner& corner : corners) {
        SvgMarkerVertex v;
        v.point = corner.point;
        const bool hasIn = !isNull(corner.in), hasOut = !isNull(corner.out);
        const qreal in = hasIn ? angleOf(corner.in) : 0, out = hasOut ? angleOf(corner.out) : in;
        v.startAngle = hasOut ? out : in;
        if (hasIn && hasOut) {
            // The turn is brought between -180 and 180 so that halving it takes the short way
            // round: in 170 and out -170 give -340, then 20, and the marker stands at 180 and not
            // at 0.
            qreal turn = out - in;
            while (turn > 180)
                turn -= 360;
            while (turn < -180)
                turn += 360;
            v.angle = in + turn / 2;
        } else {
            v.angle = hasIn ? in : out;
        }
        vertices.append(v);
    }
    return vertices;
}

#include "geometry/PathFlatten.h"

#include <cmath>

namespace pathflatten_detail {

// Finite input always converges, but coordinates near the double range overflow the flatness
// product; past this depth (a million pieces) the piece is taken as flat so that bad input
// cannot hang or exhaust memory.
constexpr int kMaxDepth = 20;

bool finitePoint(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

void subdivide(QPolygonF& out, const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3,
               double tolerance, int depth)
{
    // Cross products of the chord with the vectors to both control points, not normalised by
    // the chord length: a longer curve is cut finer than a short one of the same shape.
    const double cx = p3.x() - p0.x();
    const double cy = p3.y() - p0.y();
    const double d = std::abs(cx * (p0.y() - p1.y()) - cy * (p0.x() - p1.x()))
        + std::abs(cx * (p0.y() - p2.y()) - cy * (p0.x() - p2.x()));
    if (tolerance > d || depth >= kMaxDepth || !std::isfinite(d)) {
        out.append(p3);
        return;
    }
    const QPointF a = (p0 + p1) / 2;
    const QPointF b = (p1 + p2) / 2;
    const QPointF c = (p2 + p3) / 2;
    const QPointF ab = (a + b) / 2;
    const QPointF bc = (b + c) / 2;
    const QPointF m = (ab + bc) / 2;
    subdivide(out, p0, a, ab, m, tolerance, depth + 1);
    subdivide(out, m, bc, c, p3, tolerance, depth + 1);
}

} // namespace pathflatten_detail

void subdivideCubic(QPolygonF& out, const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3,
                    double tolerance)
{
    using namespace pathflatten_detail;
    if (!finitePoint(p0) || !finitePoint(p1) || !finitePoint(p2) || !finitePoint(p3)) {
        out.append(p3);
        return;
    }
    subdivide(out, p0, p1, p2, p3, tolerance, 0);
}

QPolygonF flattenCubic(const CubicBezierPoints& c, double tolerance)
{
    QPolygonF out;
    out.append(c.p0);
    subdivideCubic(out, c.p0, c.p1, c.p2, c.p3, tolerance);
    return out;
}

QPainterPath flattenPath(const QPainterPath& path)
{
    QPainterPath result;
    const int n = path.elementCount();
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            result.moveTo(e.x, e.y);
        } else if (e.isLineTo()) {
            result.lineTo(e.x, e.y);
        } else if (e.isCurveTo() && i > 0 && i + 2 < n) {
            const CubicBezierPoints c{path.elementAt(i - 1), e, path.elementAt(i + 1), path.elementAt(i + 2)};
            const QPolygonF polygon = flattenCubic(c, kFlattenTolerance);
            for (int k = 1; k < polygon.size(); ++k)
                result.lineTo(polygon.at(k));
            i += 2;
        }
    }
    return result;
}

bool isPathCoordinate(double c)
{
    return std::isfinite(c) && std::fabs(c) < 1e128;
}

namespace pathflatten_detail {

bool pathPoint(const QPainterPath::Element& e)
{
    return isPathCoordinate(e.x) && isPathCoordinate(e.y);
}

} // namespace pathflatten_detail

// True when copying the path element by element, as splitting does, would give the path back:
// one subpath from its first element, nothing that Qt's lineTo or cubicTo would leave out (the
// current point again, a curve on one point, a coordinate it refuses), whole curves, and the
// fill rule of a new path. Outlines are mostly one subpath each; this spares their copy.
bool isWholeSubpath(const QPainterPath& path)
{
    const int n = path.elementCount();
    // A lone move is no subpath: splitting drops it.
    if (n < 2 || path.fillRule() != Qt::OddEvenFill || !path.elementAt(0).isMoveTo()
        || !pathflatten_detail::pathPoint(path.elementAt(0)))
        return false;
    QPointF last = path.elementAt(0);
    for (int i = 1; i < n; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (!pathflatten_detail::pathPoint(e))
            return false;
        if (e.isLineTo()) {
            if (QPointF(e) == last)
                return false;
            last = e;
        } else if (e.isCurveTo() && i + 2 < n) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            if (c2.type != QPainterPath::CurveToDataElement || end.type != QPainterPath::CurveToDataElement
                || !pathflatten_detail::pathPoint(c2) || !pathflatten_detail::pathPoint(end))
                return false;
            if (last == QPointF(e) && QPointF(e) == QPointF(c2) && QPointF(c2) == QPointF(end))
                return false;
            last = end;
            i += 2;
        } else {
            return false;
        }
    }
    return true;
}

QList<QPainterPath> splitPathIntoSubpaths(const QPainterPath& path)
{
    if (isWholeSubpath(path))
        return {path};
    QList<QPainterPath> result;
    QPainterPath piece;
    const int n = path.elementCount();
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (!piece.isEmpty()) {
                result.append(piece);
                piece = QPainterPath();
            }
            piece.moveTo(e.x, e.y);
        } else if (e.isLineTo()) {
            piece.lineTo(e.x, e.y);
        } else if (e.isCurveTo() && i + 2 < n) {
            piece.cubicTo(e, path.elementAt(i + 1), path.elementAt(i + 2));
            i += 2;
        }
    }
    if (!piece.isEmpty())
        result.append(piece);
    return result;
}

void splitPathIntoSubpaths(const QPainterPath& path, QList<QPainterPath>& pieces)
{
    if (pieces.size() == 1 && isWholeSubpath(path))
        pieces.first() = path;
    else
        pieces = splitPathIntoSubpaths(path);
}

QList<QPainterPath> splitPathIntoSegments(const QPainterPath& path)
{
    QList<QPainterPath> result;
    QPainterPath piece;
    QPointF current;
    const int n = path.elementCount();
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            current = e;
            piece.moveTo(current);
        } else if (e.isLineTo()) {
            piece.lineTo(e.x, e.y);
            result.append(piece);
            piece = QPainterPath();
            piece.moveTo(e.x, e.y);
        } else if (e.isCurveTo() && i + 2 < n) {
            piece.cubicTo(e, path.elementAt(i + 1), path.elementAt(i + 2));
            current = piece.pointAtPercent(1);
            result.append(piece);
            piece = QPainterPath();
            piece.moveTo(current);
            i += 2;
        }
    }
    return result;
}

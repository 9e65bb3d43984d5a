#include "geometry/CornerRadius.h"

#include "geometry/PathUtils.h"

#include <QDebug>
#include <QLineF>

#include <algorithm>
#include <cmath>

namespace cornerradius_detail {

// The radius a corner at b allows, at most `requested`: half of the shorter side times the tan
// of the half angle, taken down to whole millimetres after rounding away the last bits of
// floating-point error (half of 50 at 90 degrees is 25, not 24.999999999999996 truncated to 24).
int cornerRadius(const QPointF& a, const QPointF& b, const QPointF& c, int requested)
{
    const double sideA = QLineF(b, a).length();
    const double sideC = QLineF(b, c).length();
    if (sideA < 1 || sideC < 1 || requested < 1)
        return 0;
    const double half = cornerAngleDegrees(a, b, c) / 2;
    const double limit = std::min(sideA, sideC) * std::tan(half * M_PI / 180) / 2;
    return std::min(requested, static_cast<int>(std::floor(limit + 1e-9)));
}

// Appends one rounded corner at b, between a and c: a line to the tangent point on the side
// towards a, then the arc. With moveFirst the tangent point also starts the outline.
void roundCorner(QPainterPath& out, const QPointF& a, const QPointF& b, const QPointF& c, int requested,
                 bool moveFirst, bool verbose)
{
    const double theta = cornerAngleDegrees(a, b, c);
    const double half = theta / 2;
    const int r = cornerRadius(a, b, c, requested);
    if (verbose)
        qDebug() << "elem0::" << a << "elem1::" << b << "elem2::" << c;
    if (r == 0) {
        // No room for an arc: the corner stays sharp.
        if (moveFirst)
            out.moveTo(b);
        out.lineTo(b);
        return;
    }
    const QPointF centre = cornerArcCenter(a, b, c, r, half);
    const double d = r / std::tan(half * M_PI / 180);
    const QPointF tangent = pointTowards(b, a, d);
    const double start = angleDegreesBetween(centre.x(), centre.y(), tangent.x(), tangent.y());
    const int turn = turnDirection(a, b, c);
    if (verbose && moveFirst)
        qDebug() << "angle::" << theta << "radius::" << r << "center::" << centre << "startangle::" << start
                 << "abs_angle::" << (180 - theta) * turn;
    if (moveFirst)
        out.moveTo(tangent);
    out.lineTo(tangent);
    out.arcTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), -start, -(180 - theta) * turn);
}

QPointF at(const QPainterPath& path, int index)
{
    return path.elementAt(index);
}

// The line-corner walk shared by both rounding operations: the start corner at element 0,
// interior corners, and the last corner at element n - 2 closing back to the first point;
// the line back to the start (element n - 1) adds nothing.
void roundLineCorner(QPainterPath& out, const QPainterPath& path, int i, int radius, bool verbose)
{
    const int n = path.elementCount();
    if (i == 0) {
        roundCorner(out, at(path, n - 2), at(path, 0), at(path, 1), radius, true, verbose);
    } else if (i < n - 2) {
        roundCorner(out, at(path, i - 1), at(path, i), at(path, i + 1), radius, false, verbose);
    } else if (i == n - 2) {
        roundCorner(out, at(path, i - 1), at(path, i), at(path, 0), radius, false, verbose);
        out.lineTo(at(out, 0));
    }
}

} // namespace cornerradius_detail

bool isSamePathPoint(const QPainterPath::Element& a, const QPainterPath::Element& b)
{
    return std::abs(a.x - b.x) <= 0.005 && std::abs(a.y - b.y) <= 0.005;
}

QPainterPath pathWithCornerRadius(const QPainterPath& path, int radius)
{
    using cornerradius_detail::at;
    qDebug() << "pathOrigin::" << path;
    qDebug() << "_radius" << radius;
    if (radius == 0)
        return path;
    const int n = path.elementCount();
    if (n < 2)
        return path;
    // A cubic is straight when its second control point sits on its end point.
    const auto straight = [&path](int curveIndex) {
        return isSamePathPoint(path.elementAt(curveIndex + 1), path.elementAt(curveIndex + 2));
    };
    QPainterPath out;
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (i == 0) {
            if (!path.elementAt(1).isCurveTo())
                cornerradius_detail::roundLineCorner(out, path, 0, radius, false);
        } else if (e.isLineTo()) {
            cornerradius_detail::roundLineCorner(out, path, i, radius, false);
        } else if (e.isCurveTo()) {
            if (i + 5 < n) {
                if (straight(i) && straight(i + 3)) {
                    cornerradius_detail::roundCorner(out, at(path, i), at(path, i + 3), at(path, i + 5), radius,
                                                     i == 1, false);
                } else if (straight(i)) {
                    if (i == 1)
                        out.moveTo(at(path, i + 1));
                    out.lineTo(at(path, i + 2));
                } else {
                    if (out.elementCount() < 2)
                        out.moveTo(at(path, i - 1));
                    out.cubicTo(at(path, i), at(path, i + 1), at(path, i + 2));
                }
            } else if (n == i + 3) {
                if (straight(i) && isSamePathPoint(path.elementAt(2), path.elementAt(3))) {
                    cornerradius_detail::roundCorner(out, at(path, i), at(path, i + 2), at(path, 2), radius,
                                                     false, false);
                    out.lineTo(at(out, 0));
                } else if (out.elementCount() >= 2) {
                    const QPointF current = out.currentPosition();
                    out.lineTo(current);
                    out.cubicTo(current, at(path, i + 1), at(path, i + 2));
                    out.lineTo(at(out, 0));
                } else {
                    return path;
                }
            } else {
                return path;
            }
        }
    }
    return out;
}

QPainterPath rectangleWithCornerRadii(const QPainterPath& path, const std::array<int, 4>& radii)
{
    const int n = path.elementCount();
    if (n < 2)
        return path;
    // Corners in the order addRect draws them: left-up, right-up, right-down, left-down.
    QPainterPath out;
    int radius = radii[0];
    for (int i = 0; i < n; ++i) {
        if (i < 4)
            radius = radii[static_cast<size_t>(i)];
        const QPainterPath::Element e = path.elementAt(i);
        if (i == 0 || e.isLineTo())
            cornerradius_detail::roundLineCorner(out, path, i, radius, true);
    }
    return out;
}

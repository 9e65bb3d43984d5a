/*
 * Snaps a measuring point to nearby path geometry and lays out the distance label. A search starts
 * with the snap radius as its best distance, and each path offers its points to it, so only
 * something nearer than the radius and the previous best can win. The resulting record carries the
 * point and, for midpoints and points along a line, the segment. That segment lets a second step
 * move the point to the perpendicular from the first measuring point.
 */
#include "canvas/MeasureTool.h"

#include "app/shell/DisplayUnit.h"

#include <QCoreApplication>
#include <QPainterPath>

#include <cmath>
#include <limits>

namespace measuretool_detail {

float squaredDistance(const QPointF& a, const QPointF& b)
{
    const float dx = static_cast<float>(a.x()) - static_cast<float>(b.x());
    const float dy = static_cast<float>(a.y()) - static_cast<float>(b.y());
    return dx * dx + dy * dy;
}

// The running search of snapMeasurePoint.
struct MeasureSearch
{
    QPointF q;
    // A squared distance, which saves the square root; it only ever shrinks during a search.
    float best = 0;
    MeasureRecord result;
    // Set by vertices and midpoints but not by points along a segment, so that walkPath can give
    // the former priority.
    bool found = false;

    // The comparison is strict, so of two equally near candidates the first one stays.
    bool accept(const QPointF& candidate, const QLineF& segment)
    {
        const float d = squaredDistance(candidate, q);
        if (!(d < best))
            return false;
        best = d;
        result = MeasureRecord(segment, candidate);
        return true;
    }
    void vertex(const QPointF& candidate)
    {
        if (accept(candidate, QLineF()))
            found = true;
    }
};

void walkPath(MeasureSearch& search, const QPainterPath& path)
{
    const int n = path.elementCount();
    if (n < 1)
        return;
    search.vertex(path.elementAt(0));
    for (int i = 1; i < n; ++i) {
        const QPainterPath::Element r = path.elementAt(i - 1);
        const QPainterPath::Element s = path.elementAt(i);
        if (s.isMoveTo() || s.isLineTo()) {
            search.vertex(s);
        } else if (s.isCurveTo()) {
            // The end of a cubic counts when another cubic follows it.
            if (r.type == QPainterPath::CurveToDataElement)
                search.vertex(r);
        } else if (i == n - 1) {
            // Reached by the closing data element of a curve, which makes the end of the path a
            // vertex too.
            search.vertex(s);
        }
        // Only straight segments offer a midpoint and a perpendicular foot.
        if (!s.isLineTo())
            continue;
        const QLineF g{QPointF(r), QPointF(s)};
        if (search.accept(g.center(), g))
            search.found = true;
        // The nearest spot along a segment is tried only while no vertex or midpoint has been
        // found in the whole search, earlier paths included. It must lie strictly between the
        // ends.
        if (!search.found) {
            const auto [foot, t] = projectPointOnLine(g, search.q);
            if (t > 0 && t < 1)
                search.accept(foot, g);
        }
    }
}

bool samePoint(const QPointF& a, const QPointF& b)
{
    return a.x() == b.x() && a.y() == b.y();
}

} // namespace measuretool_detail

// A NaN point is the mark of an unset record, which isSet tests.
MeasureRecord::MeasureRecord()
    : point(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN())
{
}

MeasureRecord::MeasureRecord(const QLineF& segment, const QPointF& point)
    : segment(segment), point(point)
{
}

bool MeasureRecord::isSet() const
{
    return !std::isnan(point.x()) && !std::isnan(point.y());
}

void MeasureRecord::reset()
{
    *this = MeasureRecord();
}

// Returns the foot of the perpendicular and its position t, 0 at the first end and 1 at the
// second. For the line (0, 0) to (10, 0) and the point (3, 4), t is 30 / 100 = 0.3 and the foot
// (3, 0).
std::pair<QPointF, double> projectPointOnLine(const QLineF& line, const QPointF& p)
{
    const QPointF d = line.p2() - line.p1();
    const double dd = QPointF::dotProduct(d, d);
    // A segment without length has no direction; the infinite t makes the callers' tests for 0 < t
    // < 1 fail.
    if (dd == 0) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return {QPointF(nan, nan), std::numeric_limits<double>::infinity()};
    }
    const double t = QPointF::dotProduct(p - line.p1(), d) / dd;
    return {line.p1() + t * d, t};
}

MeasureRecord snapMeasurePoint(const MeasureSnapPaths& geometry, const QPointF& q, double scale)
{
    measuretool_detail::MeasureSearch search;
    search.q = q;
    // The radius is 10 screen pixels: at scale 2 it is 5 units, so best starts at 25. The scale
    // must not be zero.
    const float tolerance = static_cast<float>(10 / scale);
    search.best = tolerance * tolerance;
    // If nothing is near, the result is the cursor position itself without a segment, so the
    // record still counts as set.
    search.result = MeasureRecord(QLineF(), q);
    for (auto it = geometry.cbegin(); it != geometry.cend(); ++it) {
        for (const QPainterPath& path : it.value())
            measuretool_detail::walkPath(search, path);
    }
    return search.result;
}

void adjustMeasurePerpendicular(const QPointF& first, MeasureRecord& r, const QPointF& q, double scale)
{
    // Records of vertices or free points have no segment and stay unchanged.
    if (r.segment.length() == 0)
        return;
    const auto [foot, t] = projectPointOnLine(r.segment, first);
    if (!(t > 0 && t < 1))
        return;
    const float b = measuretool_detail::squaredDistance(foot, q);
    // The same 10 pixel radius as in snapMeasurePoint, squared.
    if (!(b < 100 / scale / scale))
        return;
    using measuretool_detail::samePoint;
    const bool onSnapPoint = samePoint(r.point, r.segment.p1()) || samePoint(r.point, r.segment.p2())
                             || samePoint(r.point, r.segment.center());
    // A point somewhere along the segment gives way to the foot at once, whereas an end or
    // midpoint does so only if it is farther from the cursor than the foot.
    if (!onSnapPoint || measuretool_detail::squaredDistance(r.point, q) > b)
        r.point = foot;
}

QString measureLabelText(double distanceMm, int unit)
{
    const double value = millimetresInUnit(distanceMm, unit);
    const bool inch = unit != 0;
    return QStringLiteral("%1 %2").arg(value, 0, 'f', 2, QLatin1Char(' ')).arg(inch ? QStringLiteral("inch")
                                                                                      : QStringLiteral("mm"));
}

// Starts from the normal of the line, one text height long and turned upwards on screen, then
// shifts it by the text size. A horizontal line with a text of 40 by 12 gives (0, -12) and then
// (-20, -6).
QPointF measureLabelOffset(const QPointF& a, const QPointF& l, int textWidth, int textHeight)
{
    const double dx = l.x() - a.x();
    const double dy = l.y() - a.y();
    const double d = std::hypot(dx, dy);
    // Coinciding points have no normal: the label then sits above the point.
    QPointF o = d > 0 ? QPointF(-dy, dx) / d * textHeight : QPointF(0, -textHeight);
    if (o.y() > 0)
        o = -o;
    double sigma;
    if (dx == 0 && dy == 0)
        sigma = 0;
    else if (dx == 0)
        sigma = std::copysign(1.0, dy);
    else if (dy == 0)
        sigma = std::copysign(1.0, dx);
    else
        sigma = std::copysign(1.0, dx * dy);
    const double theta = std::atan2(dy, dx);
    const double c = std::cos(theta);
    // The shift to the left is half the text width for a horizontal line, nothing for one straight
    // down and the full width for one straight up, with slanted lines in between.
    o.rx() -= (textWidth / 2) * (sigma * c * c + 1 - sigma);
    // The lift is greatest at 45 degrees, a quarter of the text width, and disappears for
    // horizontal and vertical lines.
    o.ry() += -textWidth * std::abs(std::sin(2 * theta)) / 4 + textHeight / 2;
    return o;
}

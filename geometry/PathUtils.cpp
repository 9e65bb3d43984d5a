/*
 * Transforms, measures and rebuilds painter paths, and joins loose pieces into longer outlines.
 * The plain geometry functions keep no state and return new values, while restartPathAt and the
 * piece functions change what they are given. Both joiners work on one list of the map at a time:
 * they pick a partner for the current piece, turn the two so that they run end to start, append,
 * and sort the result into closed outlines (first) and open ones (second). They differ in the
 * choice of partner: the earliest within a tolerance, or the nearest within a limit.
 */
#include "geometry/PathUtils.h"

#include "geometry/PathEndIndex.h"

#include <QDebug>
#include <QTransform>
#include <QtGlobal>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace pathutils_detail {

constexpr double kDegToRad = M_PI / 180;         // 0.017453292519943295
constexpr double kRadToDeg = 57.29577951308232;  // 180 / pi
constexpr double kMeetTolerance = 0.02;

double length(const QPointF& v)
{
    return std::sqrt(v.x() * v.x() + v.y() * v.y());
}

QPointF pointAt(const QPainterPath& path, int index)
{
    return path.elementAt(index);
}

// Index into the element list for smoothing: wraps on a closed path, clamps on an open one.
int neighbourIndex(int index, int n, bool closed)
{
    // While smoothing, only the index before the first element leaves the list: -1 becomes n - 1
    // on a closed path and 0 on an open one.
    if (index < 0)
        return closed ? n + index : 0;
    if (index >= n)
        return closed ? index - n : n - 1;
    return index;
}

// Each control point lies along the line joining the neighbours on both sides of its curve end, so
// adjoining curves share a tangent direction there. With points (0,0), (10,0), (20,0), (30,10), i
// = 1 and both factors 0.25, the controls are (15,0) and (15,-2.5).
QPair<QPointF, QPointF> smoothControlPoints(const QPainterPath& path, int i, bool closed, double t1, double t2)
{
    const int n = path.elementCount();
    const QPointF pe = pointAt(path, neighbourIndex(i - 1, n, closed));
    const QPointF pf = pointAt(path, neighbourIndex(i + 1, n, closed));
    const QPointF pg = pointAt(path, neighbourIndex(i + 2, n, closed));
    const QPointF pi = pointAt(path, i);
    return {pi + t1 * (pf - pe), pf - t2 * (pg - pi)};
}

// The four ways q and r can meet, in the order the joiners test them.
enum class JoinCase { None = 0, StartStart = 1, StartEnd = 2, EndStart = 3, EndEnd = 4 };

// The first word of a case names the end of r, the second the end of q that it touches. Whatever
// the case, q's end touches r's start afterwards, which appendItem relies on.
void orientForJoin(WkDxfPathItem* q, WkDxfPathItem* r, JoinCase joinCase)
{
    switch (joinCase) {
    case JoinCase::StartStart:
        reversePathItem(q);
        break;
    case JoinCase::EndStart:
        reversePathItem(q);
        reversePathItem(r);
        break;
    case JoinCase::EndEnd:
        reversePathItem(r);
        break;
    default:
        break;
    }
}

// q takes r on at its end; true when q is then closed.
bool appendItem(WkDxfPathItem* q, WkDxfPathItem* r, double closeTolerance)
{
    // connectPath bridges a remaining gap with a straight line, so the pieces need not touch
    // exactly. r itself is left alone and must not be used as a piece of its own any more.
    q->path.connectPath(r->path);
    q->end = r->end;
    if (!pointsWithin(q->start, q->end, closeTolerance))
        return false;
    q->path.closeSubpath();
    return true;
}

} // namespace pathutils_detail

QPainterPath scalePathAboutCenter(const QPainterPath& path, double sx, double sy)
{
    const QPointF c = path.boundingRect().center();
    // QTransform applies the last call first: the centre goes to the origin, the path is scaled
    // there, then it moves back.
    QTransform t;
    t.translate(c.x(), c.y());
    t.scale(sx, sy);
    t.translate(-c.x(), -c.y());
    return t.map(path);
}

QPainterPath mirrorPathAboutCenter(const QPainterPath& path, int type)
{
    return mirrorPathAround(path, type, path.boundingRect().center());
}

QPainterPath mirrorPathAround(const QPainterPath& path, int type, const QPointF& c)
{
    // Type 1 flips left and right, x becoming 2 * c.x - x: with c.x = 10, 3 goes to 17. Type 2
    // does the same to y, and any other type returns the path unchanged.
    if (type == 1)
        return QTransform(-1, 0, 0, 1, 2 * c.x(), 0).map(path);
    if (type == 2)
        return QTransform(1, 0, 0, -1, 0, 2 * c.y()).map(path);
    return path;
}

QPainterPath translatePath(const QPainterPath& path, const QPointF& d)
{
    return path.translated(d);
}

QPainterPath rotatePathAround(const QPainterPath& path, double degrees, const QPointF& c)
{
    // Same order of calls as in scaling. The sense of rotation matches pointOnCircle: 90 degrees
    // about the origin carries (1, 0) to (0, 1).
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotateRadians(degrees * pathutils_detail::kDegToRad, Qt::ZAxis);
    t.translate(-c.x(), -c.y());
    return t.map(path);
}

QPainterPath rotatePathAboutCenter(const QPainterPath& path, double degrees)
{
    return rotatePathAround(path, degrees, path.boundingRect().center());
}

// The result lies between -180 and 180, and a zero vector gives 0. The variants below that
// multiply by 180 / M_PI can differ in the last digit, so don't compare their results exactly.
double angleDegrees(double dx, double dy)
{
    return std::atan2(dy, dx) * pathutils_detail::kRadToDeg;
}

double vectorAngleDegrees(const QPointF& v)
{
    return angleDegrees(v.x(), v.y());
}

double lineAngleDegrees(const QLineF& l)
{
    return std::atan2(l.p2().y() - l.p1().y(), l.p2().x() - l.p1().x()) * 180 / M_PI;
}

double angleDegreesBetween(double x1, double y1, double x2, double y2)
{
    return std::atan2(y2 - y1, x2 - x1) * 180 / M_PI;
}

QPointF pointOnCircle(double cx, double cy, double degrees, double r)
{
    const double a = degrees * pathutils_detail::kDegToRad;
    return QPointF(cx + r * std::cos(a), cy + r * std::sin(a));
}

double squaredDistance(const QPointF& p, const QPointF& q)
{
    return squaredDistance(p.x(), p.y(), q.x(), q.y());
}

// No root is taken, so compare the result with a squared limit, as closePathItems does.
double squaredDistance(double x1, double y1, double x2, double y2)
{
    return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
}

bool pointsMeet(const QPointF& p, const QPointF& q)
{
    return pointsWithin(p, q, pathutils_detail::kMeetTolerance);
}

// The distance is the sum of both axis differences, stricter than the straight distance on a
// diagonal: 0.012 off on each axis gives 0.024 and fails a tolerance of 0.02. A NaN coordinate is
// never within it.
bool pointsWithin(const QPointF& p, const QPointF& q, double tolerance)
{
    return std::abs(p.x() - q.x()) + std::abs(p.y() - q.y()) <= tolerance;
}

int maxOfFour(int a, int b, int c, int d)
{
    return std::max(std::max(a, b), std::max(c, d));
}

// Position and size are rounded separately, so the right and bottom edges may differ from their
// own rounded values: x and width of 0.004 both become 0, although the right edge 0.008 would
// round to 0.01. qRound yields an int, which limits values to about 21 million.
QRectF roundRect2(const QRectF& r)
{
    return QRectF(qRound(r.x() * 100) / 100.0, qRound(r.y() * 100) / 100.0, qRound(r.width() * 100) / 100.0,
                  qRound(r.height() * 100) / 100.0);
}

QPointF roundPoint2(const QPointF& p)
{
    return QPointF(qRound(p.x() * 100) / 100.0, qRound(p.y() * 100) / 100.0);
}

double cornerAngleDegrees(const QPointF& a, const QPointF& b, const QPointF& c)
{
    // Both angles are measured from the y axis, which doesn't affect their difference. That can
    // pass half a turn, so it is wrapped before the sign is dropped: directions 170 and -170
    // differ by 340, which becomes -20 and then 20.
    double h = std::atan2(a.x() - b.x(), a.y() - b.y()) - std::atan2(c.x() - b.x(), c.y() - b.y());
    if (h > M_PI)
        h -= 2 * M_PI;
    if (h < -M_PI)
        h += 2 * M_PI;
    return std::abs(h) * 180 / M_PI;
}

double clampCornerRadius(const QPointF& a, const QPointF& b, const QPointF& c, int r)
{
    const QPointF u = a - b;
    const QPointF v = c - b;
    const double lu = pathutils_detail::length(u);
    const double lv = pathutils_detail::length(v);
    // Sides shorter than 1 get no rounding, which also keeps zero lengths out of the division
    // below.
    if (lu < 1 || lv < 1 || r < 1)
        return 0;
    const double half = std::acos(QPointF::dotProduct(u, v) / (lu * lv)) * 180 / M_PI / 2;
    // An arc of radius r uses r / tan(half) of each side, so k is the radius that would use up the
    // shorter one. Only half of it is allowed, leaving room for an arc at the side's other corner.
    // A right angle with sides 10 and 20 gives k = 10: radius 3 stays, 8 becomes 5.
    const double k = std::min(lu, lv) * std::tan(half * pathutils_detail::kDegToRad);
    if (k / 2 > r)
        return r;
    return std::trunc(k / 2);
}

// The point at distance d from p1, not a fraction of the way, and not stopped at p2. The two
// points must differ, since their distance is the divisor; the same holds for extendPoint.
QPointF pointTowards(const QPointF& p1, const QPointF& p2, double d)
{
    return p1 + d * (p2 - p1) / pathutils_detail::length(p2 - p1);
}

// Measures d from p2 onwards: (0,0), (10,0) and 3 give (13,0), where pointTowards gives (3,0).
QPointF extendPoint(const QPointF& p1, const QPointF& p2, double d)
{
    return p2 + d * (p2 - p1) / pathutils_detail::length(p2 - p1);
}

// The centre lies on the bisector of the corner at b, at r / sin(half) from it: radius 5 in a
// right angle gives about 7.07. halfDegrees is half the corner's angle and must not be 0.
QPointF cornerArcCenter(const QPointF& a, const QPointF& b, const QPointF& c, int r, double halfDegrees)
{
    // Angles measured in a y-up frame.
    const QPointF by(b.x(), -b.y());
    const double alpha = std::fmod(lineAngleDegrees(QLineF(by, QPointF(a.x(), -a.y()))) + 360, 360);
    const double beta = std::fmod(lineAngleDegrees(QLineF(by, QPointF(c.x(), -c.y()))) + 360, 360);
    double bisector = (alpha + beta) / 2;
    // The mean of two directions more than half a turn apart points out of the corner: 10 and 350
    // give 180, and half a turn more gives 360, the true bisector.
    if (std::abs(alpha - beta) > 180)
        bisector += 180;
    const double dist = r / std::sin(halfDegrees * pathutils_detail::kDegToRad);
    const double bis = bisector * pathutils_detail::kDegToRad;
    return QPointF(b.x() + dist * std::cos(bis), b.y() - dist * std::sin(bis));
}

int turnDirection(const QPointF& a, const QPointF& b, const QPointF& c)
{
    // Cross product of the two sides seen from b. For (0,0), (10,0), (10,10) it is -100 and the
    // result 1, a clockwise turn where y points down. Points on one line give 0, even when the
    // path doubles back.
    const double k = (a.x() - b.x()) * (c.y() - b.y()) - (a.y() - b.y()) * (c.x() - b.x());
    if (k > 0)
        return -1;
    if (k < 0)
        return 1;
    return 0;
}

// The stored ends must be swapped together with the path, because the joiners look only at start
// and end.
void reversePathItem(WkDxfPathItem* item)
{
    std::swap(item->start, item->end);
    item->path = item->path.toReversed();
}

WkDxfPathItemLists joinOpenPaths(const WkDxfPathItemMap& items)
{
    return joinPathItems(items, pathutils_detail::kMeetTolerance);
}

WkDxfPathItemLists joinPathItems(const WkDxfPathItemMap& items, double tolerance)
{
    using pathutils_detail::JoinCase;
    WkDxfPathItemLists result;
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        // The work list is the pieces not yet taken, in list order, with the piece being extended
        // in front: the earliest untaken piece that meets it is the first match a scan would find.
        const QList<WkDxfPathItem*>& list = it.value();
        PathEndIndex index(list, tolerance);
        for (int next = 0; next < list.size(); ++next) {
            if (index.isTaken(next))
                continue;
            WkDxfPathItem* q = list[next];
            // Taken before it is changed: the index was built from the original ends, and q's own
            // ends move as it grows.
            index.take(next);
            while (true) {
                const int found = index.firstNear(q->start, q->end);
                // Closing is tested only after a join, so a piece that meets nothing lands in the
                // open list even if its own ends touch.
                if (found < 0) {
                    result.second.append(q);
                    break;
                }
                WkDxfPathItem* r = list[found];
                JoinCase joinCase = JoinCase::StartEnd;
                // The search used the same test and tolerance, so one of the four pairs must match
                // and the last case needs no check. When several match, the order of the tests
                // decides.
                if (pointsWithin(r->start, q->start, tolerance))
                    joinCase = JoinCase::StartStart;
                else if (pointsWithin(r->start, q->end, tolerance))
                    joinCase = JoinCase::StartEnd;
                else if (pointsWithin(r->end, q->start, tolerance))
                    joinCase = JoinCase::EndStart;
                else
                    joinCase = JoinCase::EndEnd;
                pathutils_detail::orientForJoin(q, r, joinCase);
                index.take(found);
                if (pathutils_detail::appendItem(q, r, tolerance)) {
                    result.first.append(q);
                    break;
                }
            }
        }
    }
    return result;
}

WkDxfPathItemLists closePathItems(const WkDxfPathItemMap& items, double limit)
{
    using pathutils_detail::JoinCase;
    WkDxfPathItemLists result;
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        // Only the list is a copy; the pieces are shared with the map, and joining changes them in
        // place.
        QList<WkDxfPathItem*> work = it.value();
        while (!work.isEmpty()) {
            WkDxfPathItem* q = work.takeFirst();
            // The limit itself still counts. Because the comparison below is <=, the later of two
            // equally near ends wins.
            double best = limit * limit;
            WkDxfPathItem* match = nullptr;
            JoinCase joinCase = JoinCase::None;
            for (WkDxfPathItem* r : qAsConst(work)) {
                const double distances[] = {squaredDistance(r->start, q->start), squaredDistance(r->start, q->end),
                                            squaredDistance(r->end, q->start), squaredDistance(r->end, q->end)};
                for (int k = 0; k < 4; ++k) {
                    if (distances[k] <= best) {
                        best = distances[k];
                        match = r;
                        joinCase = static_cast<JoinCase>(k + 1);
                    }
                }
            }
            // A piece closes on itself when its own gap is within the limit and no wider than the
            // gap to its best partner. A single line has just two elements and is never closed
            // this way.
            if (q->path.elementCount() > 2 && squaredDistance(q->end, q->start) <= best) {
                q->path.closeSubpath();
                result.first.append(q);
                continue;
            }
            if (!match) {
                result.second.append(q);
                continue;
            }
            pathutils_detail::orientForJoin(q, match, joinCase);
            // Joined pieces close only when their ends meet, whatever the search limit.
            if (pathutils_detail::appendItem(q, match, pathutils_detail::kMeetTolerance))
                result.first.append(q);
            else
                work.prepend(q);
            // q went back to the front and is extended further in the next round. Its partner has
            // to leave the list, or it would be joined a second time; as the list shrinks with
            // each join, the loop ends.
            work.removeOne(match);
        }
    }
    return result;
}

QPainterPath concatenatePaths(const QPainterPath& first, const QPainterPath& second)
{
    if (first.elementCount() == 0 || second.elementCount() == 0)
        return first;
    // The second path must start where the first ends, apart from the tiny difference QPointF's
    // comparison allows; otherwise the first comes back alone.
    if (QPointF(first.elementAt(first.elementCount() - 1)) != QPointF(second.elementAt(0)))
        return first;
    QPainterPath result = first;
    const int n = second.elementCount();
    for (int i = 0; i < n; ++i) {
        // Lines are appended as cubics with their controls on the line's own ends, so they stay
        // straight while the added part consists of curves only. The data elements of a curve
        // match neither branch and are passed over.
        const QPainterPath::Element e = second.elementAt(i);
        if (e.isCurveTo() && i + 2 < n)
            result.cubicTo(e, second.elementAt(i + 1), second.elementAt(i + 2));
        else if (e.isLineTo())
            result.cubicTo(second.elementAt(i - 1), e, e);
    }
    qDebug() << "startpath::" << first << "endpath::" << second << "concatenationPath::" << result;
    return result;
}

void restartPathAt(QPainterPath& path, const QPointF& point)
{
    const int n = path.elementCount();
    if (n == 0)
        return;
    // A point that isn't found is treated like the first element.
    int idx = 0;
    for (int i = 0; i < n; ++i) {
        if (QPointF(path.elementAt(i)) == point) {
            idx = i;
            break;
        }
    }
    const QPainterPath::Element first = path.elementAt(0);
    const QPainterPath::Element last = path.elementAt(n - 1);
    // An open path can only start at one of its ends, so it is reversed for any point found after
    // the first element, even one in the middle.
    if (!(qFuzzyCompare(first.x, last.x) && qFuzzyCompare(first.y, last.y))) {
        if (idx != 0)
            path = path.toReversed();
        return;
    }
    // A closed path is drawn from the point to its end, then from its beginning up to the point. A
    // square (0,0), (10,0), (10,10), (0,10), (0,0) restarted at (10,10) runs on to (0,10), (0,0),
    // (10,0) and back to (10,10).
    QPainterPath restarted;
    for (int j = idx + 1; j < n; ++j) {
        const QPainterPath::Element e = path.elementAt(j);
        if (e.isMoveTo()) {
            restarted.moveTo(e.x, e.y);
            continue;
        }
        // If the point is a control point, the rest of its curve is skipped here; the second loop
        // draws that curve whole, so no curve is cut.
        if (e.type == QPainterPath::CurveToDataElement || (e.isCurveTo() && j + 2 >= n))
            continue;
        if (restarted.elementCount() == 0)
            restarted.moveTo(path.elementAt(j - 1));
        if (e.isLineTo())
            restarted.lineTo(e.x, e.y);
        else
            restarted.cubicTo(e, path.elementAt(j + 1), path.elementAt(j + 2));
    }
    for (int k = 0; k <= idx; ++k) {
        const QPainterPath::Element e = path.elementAt(k);
        // The old start normally becomes a line, which keeps the outline in one piece; Qt drops it
        // when the pen is already there.
        if (e.isMoveTo() && restarted.elementCount() == 0)
            restarted.moveTo(e.x, e.y); // nothing before it to draw from
        else if (e.isMoveTo() || e.isLineTo())
            restarted.lineTo(e.x, e.y);
        else if (e.isCurveTo() && k + 2 < n)
            restarted.cubicTo(e, path.elementAt(k + 1), path.elementAt(k + 2));
    }
    path = restarted;
}

QPainterPath simplifyPolygonDP(const QPainterPath& path)
{
    std::vector<cv::Point2f> points;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        // Curves contribute no points, so a path with curves should be flattened first. Several
        // sub-paths would merge into one polygon.
        if (e.isMoveTo() || e.isLineTo())
            points.emplace_back(static_cast<float>(e.x), static_cast<float>(e.y));
    }
    QPainterPath result;
    if (points.empty())
        return result;
    std::vector<cv::Point2f> simplified;
    // The 1 is the largest deviation allowed, in path units; true treats the points as a closed
    // polygon.
    cv::approxPolyDP(points, simplified, 1, true);
    if (simplified.empty())
        return result;
    result.moveTo(simplified.front().x, simplified.front().y);
    for (size_t i = 1; i < simplified.size(); ++i)
        result.lineTo(simplified[i].x, simplified[i].y);
    result.closeSubpath();
    return result;
}

QPainterPath smoothPath(const QPainterPath& path, bool closed, double t1, double t2)
{
    const int n = path.elementCount();
    if (n <= 2)
        return path;
    QPainterPath result;
    result.moveTo(path.elementAt(0));
    QPointF firstC1;
    QPointF lastC2;
    // The loop draws up to the next-to-last element; the last one only shapes the control points.
    for (int i = 0; i <= n - 3; ++i) {
        const auto controls = pathutils_detail::smoothControlPoints(path, i, closed, t1, t2);
        if (i == 0)
            firstC1 = controls.first;
        lastC2 = controls.second;
        result.cubicTo(controls.first, controls.second, path.elementAt(i + 1));
    }
    if (closed) {
        const QPointF p0 = path.elementAt(0);
        // Mirroring the neighbouring control points about the shared ends keeps the tangent
        // unbroken at both: with p0 (0,0) and firstC1 (3,1), the closing curve arrives through
        // (-3,-1).
        result.cubicTo(2 * QPointF(path.elementAt(n - 2)) - lastC2, 2 * p0 - firstC1, p0);
    }
    return result;
}

// Equality up to rounding, not nearness: 0 and 1e-13 are equal, 10 and 10.001 are not. Use
// pointsWithin for a real tolerance.
bool fuzzyEqualPoints(const QPointF& a, const QPointF& b)
{
    // Coordinates near zero compare by their difference, which plain relative comparison refuses.
    const auto same = [](double p, double q) { return qFuzzyIsNull(p - q) || qFuzzyCompare(p, q); };
    return same(a.x(), b.x()) && same(a.y(), b.y());
}

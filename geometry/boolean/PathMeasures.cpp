// Measures on the polyline (length, area sum, nearest position, length to a position) and dashing.
#include "geometry/boolean/Path.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace path_measures_detail {

// Back data of a point between a and b at `fraction` of the way.
PolylinePoint between(PolylinePoint const& a, PolylinePoint const& b, double fraction, int kind)
{
    PolylinePoint p;
    p.kind = kind;
    p.point = a.point + fraction * (b.point - a.point);
    p.piece = b.piece;
    // If a lies on another piece, its t means nothing on b's piece, so the blend starts from 0:
    // halfway to b.t = 0.4 gives 0.2.
    p.t = a.piece == b.piece ? (1 - fraction) * a.t + fraction * b.t : fraction * b.t;
    return p;
}

// Where the dash pattern stands and when it next changes.
struct DashCursor {
    // Borrowed from the caller, not copied. The values must ascend, since a boundary behind the
    // position counts as distance 0.
    float const* boundaries;
    int count;
    float period;
    bool plain;
    int next;        // index of the next boundary; count means the period's end
    double position; // position in the pattern

    double distanceToEvent() const
    {
        double const target = next < count ? double(boundaries[next]) : double(period);
        return std::max(0.0, target - position);
    }

    // Advances to the event; true when the state switched there.
    bool pass()
    {
        if (next < count) {
            position = boundaries[next];
            next++;
            plain = !plain;
            return true;
        }
        // The end of the period rewinds the position but keeps the state. With boundaries 3 and 5,
        // period 8 and a plain start, the line is drawn over 0 to 3, off until 5, then drawn from
        // 5 through the wrap at 8 up to 11.
        position = 0;
        next = 0;
        return false;
    }
};

} // namespace path_measures_detail

double Path::PolylineLength() const
{
    double length = 0;
    for (std::size_t i = 1; i < points.size(); i++) {
        // The jump from one subpath to the next is not part of the length.
        if (points[i].kind != PolylinePointKind::moveTo) {
            length += Geom::distance(points[i].point, points[i - 1].point);
        }
    }
    return length;
}

double Path::PolylineAreaSum() const
{
    if (points.empty()) {
        return 0;
    }
    // Adds up cross products of neighbouring points and does not halve them: a unit square whose
    // start point is repeated at the end gives 2 or -2, by direction.
    double sum = 0;
    Geom::Point a = points[0].point;
    Geom::Point b = points[0].point;
    for (PolylinePoint const& d : points) {
        if (d.kind == PolylinePointKind::moveTo) {
            // A move first adds the edge from the previous subpath's last point a back to its
            // start b, then makes the new point the start.
            sum += a[Geom::X] * b[Geom::Y] - a[Geom::Y] * b[Geom::X];
            b = d.point;
        } else {
            sum += a[Geom::X] * d.point[Geom::Y] - a[Geom::Y] * d.point[Geom::X];
        }
        a = d.point;
    }
    return sum;
}

CutPosition Path::NearestPosition(Geom::Point const& p, int onlyPoint) const
{
    CutPosition result;
    result.piece = 0;
    result.t = 0.0;
    double best = std::numeric_limits<double>::max();
    int bestIndex = -1;
    double bestFraction = 0;
    for (int i = 1; i < int(points.size()); i++) {
        // An onlyPoint of 0 means no restriction, which is unambiguous because segments are named
        // by their end point and so begin at 1.
        if (points[i].kind == PolylinePointKind::moveTo || (onlyPoint != 0 && i != onlyPoint)) {
            continue;
        }
        Geom::Point const a = points[i - 1].point;
        Geom::Point const b = points[i].point;
        Geom::Point const d = b - a;
        double g = 0;
        double distance2 = 0;
        // Equal ends would make the division below 0 / 0, so the segment is treated as a point.
        if (a == b) {
            distance2 = Geom::L2sq(p - b);
        } else {
            // Clamping keeps the foot of the perpendicular on the segment. For a = (0, 0), b =
            // (10, 0) and p = (4, 3), g is 0.4 and the squared distance 9.
            g = std::clamp(Geom::dot(p - a, d) / Geom::L2sq(d), 0.0, 1.0);
            distance2 = Geom::L2sq(a + g * d - p);
        }
        // The strict comparison keeps the earliest segment when several are equally near.
        if (distance2 < best) {
            best = distance2;
            bestIndex = i;
            bestFraction = g;
        }
    }
    // With no usable segment the answer stays at piece 0, t = 0.
    if (bestIndex < 0) {
        return result;
    }
    PolylinePoint const& before = points[bestIndex - 1];
    PolylinePoint const& at = points[bestIndex];
    result.piece = at.piece;
    result.t = before.piece == at.piece ? (1 - bestFraction) * before.t + bestFraction * at.t : bestFraction * at.t;
    return result;
}

double Path::LengthToPosition(int piece, double t) const
{
    double length = 0;
    for (int i = 1; i < int(points.size()); i++) {
        PolylinePoint const& at = points[i];
        if (at.kind == PolylinePointKind::moveTo) {
            continue;
        }
        PolylinePoint const& before = points[i - 1];
        double const segment = Geom::distance(at.point, before.point);
        if (at.piece == piece && at.t > t) {
            // A segment that starts on another command starts at parameter 0 of this one.
            double const t0 = before.piece == piece ? before.t : 0.0;
            // Assumes even speed along the segment: from t0 = 0.25 to at.t = 0.75 with length 4, a
            // t of 0.5 adds 2.
            return length + segment * (t - t0) / (at.t - t0);
        }
        length += segment;
    }
    return length;
}

void Path::DashPolyline(float head, float tail, float period, int count, float const* boundaries, bool startsPlain,
                        float startOffset)
{
    if (count <= 0 || period <= 1e-4f) {
        // An unusable pattern leaves the polyline as it was.
        return;
    }
    // dashRun appends to points while it reads the old polyline, so it needs a separate copy.
    std::vector<PolylinePoint> const source = points;
    points.clear();
    forEachSubpath(source, [&](int first, int runCount) {
        // A subpath of one point has no length to dash and disappears from the result.
        if (runCount >= 2) {
            dashRun(source, first, runCount, head, tail, period, count, boundaries, startsPlain, startOffset);
        }
    });
}

void Path::dashRun(std::vector<PolylinePoint> const& source, int first, int count, float head, float tail,
                   float period, int boundaryCount, float const* boundaries, bool startsPlain, float startOffset)
{
    using path_measures_detail::between;
    double total = 0;
    for (int k = first + 1; k < first + count; k++) {
        double const segment = Geom::distance(source[k].point, source[k - 1].point);
        // The walk below skips the same short segments. The two tests must agree, or the distances
        // there would not match total and end.
        if (segment > 1e-4) {
            total += segment;
        }
    }
    double const end = total - tail;
    // head and tail are stretches left undrawn at the two ends; when they use up the whole run,
    // nothing is output.
    if (total <= double(head) + double(tail)) {
        return;
    }

    path_measures_detail::DashCursor cursor{boundaries, boundaryCount, period, startsPlain, 0, startOffset};
    // Brings the state up to startOffset. With boundaries 3 and 5, a plain start and offset 4,
    // boundary 3 is passed, the cursor stands in a gap and the next change is 1 away.
    while (cursor.next < boundaryCount && boundaries[cursor.next] < startOffset) {
        cursor.plain = !cursor.plain;
        cursor.next++;
    }
    if (cursor.next == boundaryCount) {
        cursor.position = 0;
        cursor.next = 0;
    }

    bool started = false;    // the dash start at `head` has been placed
    double eventAt = head;   // distance of the next pattern event
    double segmentStart = 0; // distance at the start of the current segment
    for (int k = first + 1; k < first + count; k++) {
        PolylinePoint const& a = source[k - 1];
        PolylinePoint const& b = source[k];
        double const length = Geom::distance(b.point, a.point);
        if (length <= 1e-4) {
            continue;
        }
        double const segmentEnd = segmentStart + length;
        // One segment can hold several events. With boundaries 3 and 5, period 8 and no head, tail
        // or offset, a segment of length 10 gets a move at 0, a line to 3 and a move at 5. The
        // wrap at 8 adds no point, and the dash is finished at 10 below.
        while (eventAt <= segmentEnd && eventAt < end) {
            double const fraction = (eventAt - segmentStart) / length;
            // The first event is the start at head and not a pattern boundary, so the cursor is
            // not advanced for it.
            if (!started) {
                started = true;
                if (cursor.plain) {
                    points.push_back(between(a, b, fraction, PolylinePointKind::moveTo));
                }
            } else if (cursor.pass()) {
                points.push_back(
                    between(a, b, fraction, cursor.plain ? PolylinePointKind::moveTo : PolylinePointKind::lineTo));
            }
            eventAt += cursor.distanceToEvent();
        }
        // Keeps the bends of the source inside a dash. The last test avoids a zero-length line
        // when a dash has just begun on this very vertex.
        if (started && cursor.plain && segmentEnd < end && segmentEnd > head &&
            !(points.back().point == b.point)) {
            PolylinePoint vertex = b;
            vertex.kind = PolylinePointKind::lineTo;
            // The vertex is a copy, and its closed mark must not carry over to a dash, which is an
            // open piece.
            vertex.closed = false;
            points.push_back(vertex);
        }
        if (segmentEnd >= end) {
            // A dash still being drawn at the limit is cut off exactly at end.
            if (started && cursor.plain) {
                points.push_back(between(a, b, (end - segmentStart) / length, PolylinePointKind::lineTo));
            }
            return;
        }
        segmentStart = segmentEnd;
    }
}

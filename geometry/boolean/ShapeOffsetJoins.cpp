// Offset points and join edges at one vertex (bevel, round, miter), round-join arcs, and the
// two-sided stroke of a polyline built from them.
#include "geometry/boolean/Path.h"
#include "geometry/boolean/Shape.h"
#include "geometry/boolean/ShapeOffsetCodes.h"

#include <2geom/transforms.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace shape_offset_joins_detail {

// Quarter turn of a direction: (1, 0) gives (0, -1). The right side of a stroke lies at vertex +
// width * normal, the left side at vertex - width * normal, and the code below relies on that
// sign.
Geom::Point normalOf(Geom::Point const& d)
{
    return Geom::Point(d[Geom::Y], -d[Geom::X]);
}

// Positive when b turns from a the way (0, 1) turns from (1, 0). For unit directions it is the
// sine of the turn.
double crossOf(Geom::Point const& a, Geom::Point const& b)
{
    return a[Geom::X] * b[Geom::Y] - a[Geom::Y] * b[Geom::X];
}

// Unit bisector of two normals, or (0, 0) when they cancel.
Geom::Point bisector(Geom::Point const& a, Geom::Point const& b)
{
    Geom::Point const sum = a + b;
    double const length = Geom::L2(sum);
    // The guard avoids dividing by a vanishing length. The miter code asks only for turns whose
    // sine is at least 1e-4, where the sum of two unit normals is still about 1e-4 long or more.
    return length < 1e-7 ? Geom::Point(0, 0) : sum / length;
}

} // namespace shape_offset_joins_detail

int Shape::joinEdge(int from, int to, int pathId, int pieceId, double t)
{
    int const e = NewEdge(from, to);
    // A negative result means no edge was made, so there is no slot to fill. The whole join stands
    // for one source point, hence the same t at both ends.
    if (e >= 0 && hasBackData) {
        backData[e] = EdgeBackData{pathId, pieceId, t, t};
    }
    return e;
}

// The right side is side = 1. The two segment lengths have no influence on the join.
void Shape::AddRightOffsetJoin(double width, int join, Geom::Point vertex, Geom::Point inDirection,
                               Geom::Point outDirection, double miterLimit, double /*inLength*/,
                               double /*outLength*/, int& inEnd, int& outStart, int pathId, int pieceId, double t)
{
    addOffsetJoin(1, width, join, vertex, inDirection, outDirection, miterLimit, inEnd, outStart, pathId, pieceId, t);
}

void Shape::AddLeftOffsetJoin(double width, int join, Geom::Point vertex, Geom::Point inDirection,
                              Geom::Point outDirection, double miterLimit, double /*inLength*/,
                              double /*outLength*/, int& inEnd, int& outStart, int pathId, int pieceId, double t)
{
    addOffsetJoin(-1, width, join, vertex, inDirection, outDirection, miterLimit, inEnd, outStart, pathId, pieceId, t);
}

// Expects unit directions, because the tests on c and on the dot product read them as sine and
// cosine. Gives back in inEnd the point where the arriving segment's offset ends and in outStart
// the one where the leaving segment's offset begins; both are the same point when the path goes
// straight on.
void Shape::addOffsetJoin(double side, double width, int join, Geom::Point vertex, Geom::Point inDirection,
                          Geom::Point outDirection, double miterLimit, int& inEnd, int& outStart, int pathId,
                          int pieceId, double t)
{
    using namespace shape_offset_joins_detail;
    Geom::Point const ni = normalOf(inDirection);
    Geom::Point const no = normalOf(outDirection);
    double const c = crossOf(inDirection, outDirection);
    // The join's points listed from the leaving edge's offset to the arriving one's; the right
    // side's edges run that way, the left side's back.
    auto const chain = [&](std::initializer_list<int> outToIn) {
        int const* const at = outToIn.begin();
        int const n = int(outToIn.size());
        // With points {A, B, C} the right side gets A-B, B-C and the left side gets C-B, B-A, so
        // each side's edges continue the direction in which that side of the outline runs.
        for (int k = 1; k < n; k++) {
            if (side > 0) {
                joinEdge(at[k - 1], at[k], pathId, pieceId, t);
            } else {
                joinEdge(at[n - k], at[n - k - 1], pathId, pieceId, t);
            }
        }
    };
    // A sine this small means parallel directions, and the dot product tells straight on from
    // turning back. Both cases must leave here, since the miter formulas below divide by
    // quantities that vanish for them.
    if (c > -1e-4 && c < 1e-4) {
        if (Geom::dot(inDirection, outDirection) > 0.9999) {
            // The two offsets coincide, so one shared point does and no join edge is needed.
            inEnd = outStart = NewPoint(vertex + (side * width) * ni);
            return;
        }
        // Turning back: the offsets on either side of the vertex, the normal's side first.
        int const ahead = NewPoint(vertex + width * ni);
        int const behind = NewPoint(vertex - width * ni);
        inEnd = side > 0 ? ahead : behind;
        outStart = side > 0 ? behind : ahead;
        chain({outStart, inEnd});
        return;
    }
    inEnd = NewPoint(vertex + (side * width) * ni);
    outStart = NewPoint(vertex + (side * width) * no);
    // With in = (1, 0) and out = (0, 1), c is 1: the left side (-1) is inner and the right side is
    // outer. The inner side gets a plain edge whatever the join style.
    if (side * c <= -1e-4) { // the inner side of the turn
        chain({outStart, inEnd});
        return;
    }
    if (join == OffsetJoin::miter) {
        Geom::Point const u = bisector(ni, no);
        // k is the cosine of half the turn, so width / k is how far from the vertex the two offset
        // lines meet. For a right-angle turn and width 10, k is 0.707 and the tip lies 14.14 away.
        double const k = Geom::dot(u, no);
        double const tip = width / k;
        // miterLimit is a distance from the vertex, not a ratio. k * width is the distance to the
        // middle of the bevel edge, so the cut never falls nearer than a bevel.
        double const limit = std::max(miterLimit, k * width);
        if (tip <= limit) {
            chain({outStart, NewPoint(vertex + (side * tip) * u), inEnd});
            return;
        }
        Geom::Point const v(u[Geom::Y], -u[Geom::X]);
        // Half the length of the cut across the tip. The sign of the dot product follows the turn,
        // which puts a on the leaving line for both turn directions. Width 10, limit 10, in (1,
        // 0), out (0, 1): s is -4.14, so a is (10, -4.14) and b is (4.14, -10) from the vertex.
        double const s = (tip - limit) * k / Geom::dot(u, outDirection);
        int const a = NewPoint(vertex + (side * limit) * u + (side * s) * v); // on the leaving edge's offset line
        int const b = NewPoint(vertex + (side * limit) * u - (side * s) * v); // on the arriving edge's offset line
        chain({outStart, a, b, inEnd});
        return;
    }
    if (join == OffsetJoin::round) {
        bool const right = side > 0;
        // The arc is built from its start to its end, so the ends and normals are swapped per side
        // to keep the same edge direction as chain.
        int const from = right ? outStart : inEnd;
        int const to = right ? inEnd : outStart;
        AddRoundJoinArc(from, to, points[from].x, points[to].x, right ? no : -ni, right ? ni : -no, vertex,
                        float(width));
        return;
    }
    chain({outStart, inEnd});
}

// Returns the last edge made, the one that reaches `to`. The normals are unit vectors from the
// centre towards the two ends.
int Shape::AddRoundJoinArc(int from, int to, Geom::Point startPosition, Geom::Point endPosition,
                           Geom::Point startNormal, Geom::Point endNormal, Geom::Point centre, float width)
{
    // The bow of a short arc is about chord² / (8 * width), so this limit replaces arcs bowing
    // less than roughly a quarter unit by a straight edge. The width test comes first and keeps a
    // zero width out of the division.
    if (width < 0.5f || Geom::L2sq(startPosition - endPosition) / width < 2) {
        return NewEdge(from, to);
    }
    double angle = 0;
    double turn = 1;
    // Exactly opposite normals have no cross product to choose a side, so turn keeps its 1. A cap
    // from (0, 1) to (0, -1) then passes through (1, 0), the outward direction.
    if (endNormal == -startNormal) {
        angle = M_PI;
    } else {
        turn = startNormal[Geom::Y] * endNormal[Geom::X] - startNormal[Geom::X] * endNormal[Geom::Y];
        double const d = Geom::dot(startNormal, endNormal);
        // Rounding can push the dot product just past 1 or -1, where acos gives no number.
        angle = d >= 1 ? 0.0 : (d <= -1 ? M_PI : std::acos(d));
    }
    // Wider arcs take smaller steps. Width 10 gives 0.52 radians, so a half turn gets 6 points
    // between its ends; the added 0.02 keeps a very wide arc from needing points without bound.
    double const step = double(10.0f / (width + 10.0f)) + 0.02;
    int const count = int(std::floor(angle / step));
    Geom::Rotate const rotation(turn > 0 ? -step : step);
    Geom::Point v = startPosition - centre;
    int previous = from;
    for (int i = 0; i < count; i++) {
        v *= rotation;
        int const p = NewPoint(centre + v);
        NewEdge(previous, p);
        previous = p;
    }
    // The turned points stop within one step of the end, and this edge closes the rest on the
    // exact end point.
    return NewEdge(previous, to);
}

void Shape::AddStrokeJoin(Geom::Point vertex, Geom::Point inDirection, Geom::Point outDirection, double width,
                          int join, double miterLimit, int& leftInEnd, int& leftOutStart, int& rightInEnd,
                          int& rightOutStart)
{
    AddLeftOffsetJoin(width, join, vertex, inDirection, outDirection, miterLimit, 0, 0, leftInEnd, leftOutStart, -1,
                      0, 0.0);
    AddRightOffsetJoin(width, join, vertex, inDirection, outDirection, miterLimit, 0, 0, rightInEnd, rightOutStart,
                       -1, 0, 0.0);
}

// Links `from` to `to` around the end of a line, with direction pointing away from the line. Both
// points must already lie at distance width on either side of vertex.
void Shape::AddStrokeCap(Geom::Point vertex, Geom::Point direction, double width, int cap, int from, int to)
{
    // Copies, because NewPoint can make the points list grow and move.
    Geom::Point const a = points[from].x;
    Geom::Point const b = points[to].x;
    switch (cap) {
    case CapKind::square: {
        int const p = NewPoint(a + width * direction);
        int const q = NewPoint(b + width * direction);
        NewEdge(from, p);
        NewEdge(p, q);
        NewEdge(q, to);
        break;
    }
    case CapKind::round:
        AddRoundJoinArc(from, to, a, b, (a - vertex) / width, (b - vertex) / width, vertex, float(width));
        break;
    case CapKind::peak: {
        int const tip = NewPoint(vertex + width * direction);
        NewEdge(from, tip);
        NewEdge(tip, to);
        break;
    }
    default:
        NewEdge(from, to);
        break;
    }
}

void Path::StrokePolyline(Shape* dest, bool closeAll, double width, int join, int cap, double miterLimit,
                          bool append)
{
    if (!dest) {
        return;
    }
    if (!append) {
        int const room = 3 * int(points.size());
        dest->Reset(room, room);
    }
    // The joins are given path id -1, so there is no source position worth recording on the edges.
    dest->SetBackData(false);
    forEachSubpath(points, [&](int first, int count) {
        StrokePolylineRun(dest, first, count, closeAll, width, join, cap, miterLimit);
    });
}

void Path::StrokePolylineRun(Shape* dest, int first, int count, bool closeAll, double width, int join, int cap,
                             double miterLimit) const
{
    using shape_offset_joins_detail::normalOf;
    if (count <= 0) {
        return;
    }
    // A run whose last point repeats its first is closed even without closeAll.
    bool const closed = closeAll || samePoint(points[first + count - 1].point,
                                                                          points[first].point);
    double const minimum = std::sqrt(0.001);
    std::vector<Geom::Point> kept{points[first].point};
    for (int k = first + 1; k < first + count; k++) {
        // Measured from the last kept point, not the previous one, so small steps add up: at
        // spacing 0.02 every second point survives the minimum of about 0.0316. Without this,
        // unit_vector could meet a segment of no length.
        if (Geom::distance(points[k].point, kept.back()) >= minimum) {
            kept.push_back(points[k].point);
        }
    }
    if (closed) {
        // The closing segment from the last kept point to the first must not be too short either.
        while (kept.size() > 1 && Geom::distance(kept.back(), kept.front()) < minimum) {
            kept.pop_back();
        }
    }
    int const m = int(kept.size());
    if (m == 1) {
        // A run shrunk to one point has no direction. Round caps draw it as a circle of two half
        // turns, starting from an arbitrary direction; other caps draw nothing.
        if (cap == CapKind::round) {
            Geom::Point const d(1, 0);
            int const left = dest->NewPoint(kept[0] - width * normalOf(d));
            int const right = dest->NewPoint(kept[0] + width * normalOf(d));
            dest->AddStrokeCap(kept[0], d, width, cap, left, right);
            dest->AddStrokeCap(kept[0], -d, width, cap, right, left);
        }
        return;
    }
    int const segments = closed ? m : m - 1;
    std::vector<Geom::Point> dir(static_cast<std::size_t>(segments));
    for (int k = 0; k < segments; k++) {
        dir[k] = Geom::unit_vector(kept[(k + 1) % m] - kept[k]);
    }
    std::vector<int> leftIn(m), leftOut(m), rightIn(m), rightOut(m);
    for (int k = 0; k < m; k++) {
        bool const inner = closed || (k > 0 && k < m - 1);
        if (inner) {
            // On a closed run vertex 0 takes the last segment as its arriving one. On an open run
            // this is simply k - 1.
            Geom::Point const in = dir[(k + segments - 1) % segments];
            Geom::Point const out = dir[k % segments];
            dest->AddStrokeJoin(kept[k], in, out, width, join, miterLimit, leftIn[k], leftOut[k], rightIn[k],
                                rightOut[k]);
            continue;
        }
        // An open end has no turn, so its arriving and leaving points are the same on each side.
        Geom::Point const d = k == 0 ? dir[0] : dir[segments - 1];
        leftIn[k] = leftOut[k] = dest->NewPoint(kept[k] - width * normalOf(d));
        rightIn[k] = rightOut[k] = dest->NewPoint(kept[k] + width * normalOf(d));
    }
    // The outline runs forward along the left side and back along the right side.
    for (int k = 0; k < segments; k++) {
        int const next = (k + 1) % m;
        dest->NewEdge(leftOut[k], leftIn[next]);
        dest->NewEdge(rightIn[next], rightOut[k]);
    }
    if (!closed) {
        // The end cap leads from left to right and the start cap from right to left, which turns
        // the two sides into one loop. A closed run keeps two separate loops.
        dest->AddStrokeCap(kept[m - 1], dir[segments - 1], width, cap, leftIn[m - 1], rightIn[m - 1]);
        dest->AddStrokeCap(kept[0], -dir[0], width, cap, rightOut[0], leftOut[0]);
    }
}

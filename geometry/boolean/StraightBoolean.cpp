#include "geometry/boolean/StraightBoolean.h"

#include "geometry/ConvexOffset.h"
#include "geometry/boolean/CurveCrossings.h"
#include "geometry/boolean/GridArrangement.h"
#include "geometry/boolean/Shape.h"

#include <2geom/path.h>
#include <QPainterPath>

#include <cmath>

namespace StraightBoolean {

namespace {

using GridArrangement::GridPoint;

// A point on the grid; false where a coordinate is not a number or lies beyond the
// arrangement's range.
bool onGrid(double px, double py, GridPoint& out)
{
    constexpr double limit = double(GridArrangement::coordinateLimit);
    const double x = std::rint(px * gridStepsPerUnit);
    const double y = std::rint(py * gridStepsPerUnit);
    if (!(std::fabs(x) < limit && std::fabs(y) < limit))
        return false;
    out = {static_cast<int64_t>(x), static_cast<int64_t>(y)};
    return true;
}

// A ring's points as the sweep engine reads them: each point where it differs from the one before,
// the closing points that come back to the start left out.
class RingOnGrid
{
public:
    explicit RingOnGrid(std::vector<GridPoint>& points) : ring(points) { ring.clear(); }

    bool add(double x, double y)
    {
        GridPoint p{};
        if (!onGrid(x, y, p))
            return false;
        if (ring.empty() || p != ring.back())
            ring.push_back(p);
        return true;
    }

    // Whether the ring encloses anything at all, once closed.
    bool close()
    {
        while (ring.size() > 1 && ring.back() == ring.front())
            ring.pop_back();
        return ring.size() > 1;
    }

private:
    std::vector<GridPoint>& ring;
};

// Each path's points on the grid, closed if it is open, as the sweep engine reads them; false
// where a curve is not a line segment or a coordinate is not a number or lies beyond the
// arrangement's range. One pass over the curves tells their kinds and reads their points.
bool ringsOnGrid(Geom::PathVector const& paths, std::vector<std::vector<GridPoint>>& rings)
{
    for (Geom::Path const& path : paths) {
        std::vector<GridPoint> points;
        points.reserve(path.size_default() + 1);
        RingOnGrid ring(points);
        if (!ring.add(path.initialPoint()[Geom::X], path.initialPoint()[Geom::Y]))
            return false;
        for (unsigned j = 0; j < path.size_default(); ++j) {
            Geom::Curve const& curve = path[j];
            if (!CurveCrossings::isLine(curve))
                return false;
            Geom::Point const p = curve.finalPoint();
            if (!ring.add(p[Geom::X], p[Geom::Y]))
                return false;
        }
        if (ring.close())
            rings.push_back(std::move(points));
    }
    return true;
}

// A painter path that is one run of straight lines from its one move, on the grid: the ring that
// painterPathToPathVector and ringsOnGrid would make of it. False for anything else (curves,
// several subpaths, a ring that encloses nothing, coordinates off the grid).
bool painterRingOnGrid(QPainterPath const& path, std::vector<GridPoint>& points)
{
    const int count = path.elementCount();
    if (count == 0 || !path.elementAt(0).isMoveTo())
        return false;
    RingOnGrid ring(points);
    for (int i = 0; i < count; ++i) {
        QPainterPath::Element const e = path.elementAt(i);
        if ((i > 0 && !e.isLineTo()) || !ring.add(e.x, e.y))
            return false;
    }
    return ring.close();
}

void addRing(std::vector<GridPoint> const& ring, int32_t windA, int32_t windB,
             std::vector<GridArrangement::Segment>& segments)
{
    for (size_t k = 0; k < ring.size(); ++k)
        segments.push_back({ring[k], ring[(k + 1) % ring.size()], windA, windB});
}

// Windings in the arrangement count rings turning counter-clockwise with y up as positive; the
// sweep engine's positive rule counts those with their inside on the left with y down.
bool filledUnder(int rule, int winding)
{
    switch (static_cast<FillRule>(rule)) {
    case FillRule::evenOdd:
        return (winding & 1) != 0;
    case FillRule::nonZero:
        return winding != 0;
    default:
        return winding < 0;
    }
}

bool ruleTaken(int rule)
{
    return rule == static_cast<int>(FillRule::evenOdd) || rule == static_cast<int>(FillRule::nonZero)
        || rule == static_cast<int>(FillRule::positive);
}

Geom::PathVector toPaths(std::vector<std::vector<GridPoint>> const& rings)
{
    Geom::PathVector out;
    auto point = [](GridPoint const& p) {
        return Geom::Point(double(p.x) / gridStepsPerUnit, double(p.y) / gridStepsPerUnit);
    };
    for (std::vector<GridPoint> const& ring : rings) {
        Geom::Path path(point(ring.front()));
        for (size_t k = 1; k < ring.size(); ++k)
            path.appendNew<Geom::LineSegment>(point(ring[k]));
        path.close(true);
        out.push_back(std::move(path));
    }
    return out;
}

} // namespace

bool combinePair(Geom::PathVector const& a, Geom::PathVector const& b, unsigned op, int fillRuleA, int fillRuleB,
                 Geom::PathVector& result, bool& fillsA, bool& fillsB)
{
    if (op > static_cast<unsigned>(BooleanOp::exclusion) || !ruleTaken(fillRuleA) || !ruleTaken(fillRuleB))
        return false;
    std::vector<std::vector<GridPoint>> ringsA;
    std::vector<std::vector<GridPoint>> ringsB;
    if (!ringsOnGrid(a, ringsA) || !ringsOnGrid(b, ringsB))
        return false;
    std::vector<GridArrangement::Segment>& segments = GridArrangement::segmentRoom();
    size_t count = 0;
    for (auto const* rings : {&ringsA, &ringsB})
        for (std::vector<GridPoint> const& ring : *rings)
            count += ring.size();
    segments.reserve(count);
    for (std::vector<GridPoint> const& ring : ringsA)
        addRing(ring, 1, 0, segments);
    for (std::vector<GridPoint> const& ring : ringsB)
        addRing(ring, 0, 1, segments);
    auto inA = [fillRuleA](int wa, int) { return filledUnder(fillRuleA, wa); };
    auto inB = [fillRuleB](int, int wb) { return filledUnder(fillRuleB, wb); };
    auto keep = [op, fillRuleA, fillRuleB](int wa, int wb) {
        const bool ia = filledUnder(fillRuleA, wa);
        const bool ib = filledUnder(fillRuleB, wb);
        switch (static_cast<BooleanOp>(op)) {
        case BooleanOp::union_:
            return ia || ib;
        case BooleanOp::intersection:
            return ia && ib;
        case BooleanOp::difference:
            return ib && !ia;
        default:
            return ia != ib;
        }
    };
    GridArrangement::Result combined;
    if (!GridArrangement::combine(keep, inA, inB, combined))
        return false;
    fillsA = combined.boundaryA;
    fillsB = combined.boundaryB;
    result = toPaths(combined.rings);
    return true;
}

namespace {

// Adds a ring of pathCombineAll's operands to the segments: false unless it is strictly convex.
bool addConvexRing(std::vector<GridPoint> const& points, ClipperLib::Path& scratch,
                   std::vector<GridArrangement::Segment>& segments)
{
    scratch.clear();
    for (GridPoint const& p : points)
        scratch.emplace_back(static_cast<ClipperLib::cInt>(p.x), static_cast<ClipperLib::cInt>(p.y));
    bool positive = false;
    if (!ConvexOffset::isStrictlyConvex(scratch, positive))
        return false;
    // Every ring counts one inside, whichever way it turns.
    addRing(points, positive ? 1 : -1, 0, segments);
    return true;
}

bool takenForConvexRings(unsigned op, int fillRule)
{
    return (op == static_cast<unsigned>(BooleanOp::union_) || op == static_cast<unsigned>(BooleanOp::exclusion))
        && (fillRule == static_cast<int>(FillRule::evenOdd) || fillRule == static_cast<int>(FillRule::nonZero));
}

// The union or exclusion of the convex rings in the segment room.
bool combineRings(unsigned op, Geom::PathVector& result)
{
    const bool union_ = op == static_cast<unsigned>(BooleanOp::union_);
    auto covered = [union_](int w, int) { return union_ ? w > 0 : (w & 1) != 0; };
    auto nothing = [](int, int) { return false; };
    GridArrangement::Result combined;
    if (!GridArrangement::combine(covered, covered, nothing, combined))
        return false;
    result = toPaths(combined.rings);
    return true;
}

} // namespace

bool combineConvexRings(std::vector<Geom::PathVector> const& operands, unsigned op, int fillRule,
                        Geom::PathVector& result)
{
    if (!takenForConvexRings(op, fillRule))
        return false;
    std::vector<GridArrangement::Segment>& segments = GridArrangement::segmentRoom();
    std::vector<std::vector<GridPoint>> rings;
    ClipperLib::Path scratch;
    for (Geom::PathVector const& operand : operands) {
        rings.clear();
        if (operand.size() != 1 || !ringsOnGrid(operand, rings)
            || rings.size() != 1 || !addConvexRing(rings.front(), scratch, segments))
            return false;
    }
    return combineRings(op, result);
}

bool combineConvexOutlines(std::vector<QPainterPath> const& outlines, unsigned op, int fillRule,
                           Geom::PathVector& result)
{
    if (!takenForConvexRings(op, fillRule))
        return false;
    std::vector<GridArrangement::Segment>& segments = GridArrangement::segmentRoom();
    std::vector<GridPoint> ring;
    ClipperLib::Path scratch;
    for (QPainterPath const& outline : outlines) {
        if (!painterRingOnGrid(outline, ring) || !addConvexRing(ring, scratch, segments))
            return false;
    }
    return combineRings(op, result);
}

} // namespace StraightBoolean

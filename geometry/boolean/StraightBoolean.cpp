#include "geometry/boolean/StraightBoolean.h"

#include "geometry/ConvexOffset.h"
#include "geometry/boolean/CurveCrossings.h"
#include "geometry/boolean/GridArrangement.h"
#include "geometry/boolean/Shape.h"

#include <2geom/path.h>

#include <cmath>

namespace StraightBoolean {

namespace {

using GridArrangement::GridPoint;

// Each path's points on the grid, closed if it is open, as the sweep engine reads them; false
// where a coordinate is not a number or lies beyond the arrangement's range.
bool ringsOnGrid(Geom::PathVector const& paths, std::vector<std::vector<GridPoint>>& rings)
{
    constexpr double limit = double(GridArrangement::coordinateLimit);
    auto onGrid = [](Geom::Point const& p, GridPoint& out) {
        const double x = std::rint(p[Geom::X] * gridStepsPerUnit);
        const double y = std::rint(p[Geom::Y] * gridStepsPerUnit);
        if (!(std::fabs(x) < limit && std::fabs(y) < limit))
            return false;
        out = {static_cast<int64_t>(x), static_cast<int64_t>(y)};
        return true;
    };
    for (Geom::Path const& path : paths) {
        std::vector<GridPoint> ring;
        ring.reserve(path.size_default() + 1);
        GridPoint p{};
        if (!onGrid(path.initialPoint(), p))
            return false;
        ring.push_back(p);
        for (unsigned j = 0; j < path.size_default(); ++j) {
            if (!onGrid(path[j].finalPoint(), p))
                return false;
            if (p != ring.back())
                ring.push_back(p);
        }
        while (ring.size() > 1 && ring.back() == ring.front())
            ring.pop_back();
        if (ring.size() > 1)
            rings.push_back(std::move(ring));
    }
    return true;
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
    if (op > static_cast<unsigned>(BooleanOp::exclusion) || !ruleTaken(fillRuleA) || !ruleTaken(fillRuleB)
        || !CurveCrossings::allStraight(a) || !CurveCrossings::allStraight(b))
        return false;
    std::vector<std::vector<GridPoint>> ringsA;
    std::vector<std::vector<GridPoint>> ringsB;
    if (!ringsOnGrid(a, ringsA) || !ringsOnGrid(b, ringsB))
        return false;
    std::vector<GridArrangement::Segment> segments;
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
    if (!GridArrangement::combine(std::move(segments), keep, inA, inB, combined))
        return false;
    fillsA = combined.boundaryA;
    fillsB = combined.boundaryB;
    result = toPaths(combined.rings);
    return true;
}

bool combineConvexRings(std::vector<Geom::PathVector> const& operands, unsigned op, int fillRule,
                        Geom::PathVector& result)
{
    const bool union_ = op == static_cast<unsigned>(BooleanOp::union_);
    if ((!union_ && op != static_cast<unsigned>(BooleanOp::exclusion))
        || (fillRule != static_cast<int>(FillRule::evenOdd) && fillRule != static_cast<int>(FillRule::nonZero)))
        return false;
    std::vector<GridArrangement::Segment> segments;
    std::vector<std::vector<GridPoint>> rings;
    ClipperLib::Path ring;
    for (Geom::PathVector const& operand : operands) {
        rings.clear();
        if (operand.size() != 1 || !CurveCrossings::allStraight(operand) || !ringsOnGrid(operand, rings)
            || rings.size() != 1)
            return false;
        ring.clear();
        for (GridPoint const& p : rings.front())
            ring.emplace_back(static_cast<ClipperLib::cInt>(p.x), static_cast<ClipperLib::cInt>(p.y));
        bool positive = false;
        if (!ConvexOffset::isStrictlyConvex(ring, positive))
            return false;
        // Every ring counts one inside, whichever way it turns.
        addRing(rings.front(), positive ? 1 : -1, 0, segments);
    }
    auto covered = [union_](int w, int) { return union_ ? w > 0 : (w & 1) != 0; };
    auto nothing = [](int, int) { return false; };
    GridArrangement::Result combined;
    if (!GridArrangement::combine(std::move(segments), covered, covered, nothing, combined))
        return false;
    result = toPaths(combined.rings);
    return true;
}

} // namespace StraightBoolean

#include "geometry/boolean/PathBoolOp.h"

#include "geometry/ConvexOffset.h"
#include "geometry/PathVectorConversion.h"
#include "geometry/boolean/CurveCrossings.h"
#include "geometry/boolean/Path.h"
#include "geometry/boolean/Shape.h"
#include "geometry/boolean/StraightBoolean.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <memory>

namespace PathBoolOpDetail {

constexpr double crossingPrecision = 1e-6;

// Crossings at a curve's own end points are left out: the curves already meet there.
bool insideCurveWindow(double t)
{
    return t > 1e-6 && t < 0.999999;
}

// Crossings of two straight segments are left to the sweep, which finds them itself at the
// same place on its grid: cutting the segments there first changes nothing, as a straight piece
// is written back from its end points. The curves need the cuts, for their pieces keep the times.
constexpr auto kLinePairs = CurveCrossings::LinePairs::leftOut;

void collectSelfCrossingTimes(Geom::PathVector const& paths, std::vector<Geom::PathVectorTime>& out)
{
    for (Geom::PathVectorIntersection const& x :
         CurveCrossings::inPathVectors(paths, nullptr, crossingPrecision, kLinePairs)) {
        if (insideCurveWindow(x.first.t))
            out.push_back(x.first);
        if (insideCurveWindow(x.second.t))
            out.push_back(x.second);
    }
}

bool degenerate(Shape const& s)
{
    return s.numberOfPoints() < 2 || s.numberOfEdges() < 2;
}

// A's polyline is one straight segment: a start point followed by one line point.
bool isSingleSegment(Path const& path)
{
    return path.points.size() == 2 && path.points[0].kind != PolylinePointKind::lineTo
        && path.points[1].kind == PolylinePointKind::lineTo;
}

// Split: B's own commands cut into open pieces wherever an edge of A meets B's outline.
void splitAtContacts(Path& result, Path const& cutA, Path const& cutB)
{
    Shape raw;
    cutB.FillShape(&raw, 0, false, false, false);
    cutA.FillShape(&raw, 1, true, false, false);
    Shape graph;
    graph.ConvertToShape(&raw, static_cast<int>(FillRule::keepAll), false);
    std::vector<CutPosition> positions;
    for (int p = 0; graph.hasBackData && p < graph.numberOfPoints(); ++p) {
        if (graph.points[p].totalDegree() <= 2)
            continue;
        int fromB = 0;
        int fromA = 0;
        CutPosition cut;
        for (int e = graph.points[p].firstEdge; e >= 0;) {
            ShapeEdge const& edge = graph.edges[e];
            const bool starts = edge.st == p;
            if (!starts && edge.en != p)
                break;
            EdgeBackData const& back = graph.backData[e];
            if (back.pathId == 0) {
                ++fromB;
                cut.piece = back.pieceId;
                cut.t = starts ? back.tStart : back.tEnd;
            } else if (back.pathId == 1) {
                ++fromA;
            }
            e = starts ? edge.startNext : edge.endNext;
        }
        if (fromB > 0 && fromA > 0)
            positions.push_back(cut);
    }
    result.CopyFrom(cutB);
    result.RebuildFromCuts(static_cast<int>(positions.size()), positions.data());
}

// The cut polyline of an outline that is one strictly convex ring of straight segments on the
// sweep's grid: cleaning it would give it back as it is, so it goes into a combination without a
// sweep of its own. `invert` tells whether its edges must be turned to keep its inside on the left.
bool convexOnGrid(Path const& cut, bool& invert)
{
    if (cut.points.size() < 4)
        return false;
    ClipperLib::Path ring;
    ring.reserve(cut.points.size());
    for (size_t k = 0; k < cut.points.size(); ++k) {
        PolylinePoint const& p = cut.points[k];
        if ((k == 0) != (p.kind == PolylinePointKind::moveTo))
            return false;
        ring.emplace_back(static_cast<ClipperLib::cInt>(std::rint(p.point[Geom::X] * gridStepsPerUnit)),
                          static_cast<ClipperLib::cInt>(std::rint(p.point[Geom::Y] * gridStepsPerUnit)));
    }
    if (ring.front() == ring.back())
        ring.pop_back();
    bool positive = false;
    if (!ConvexOffset::isStrictlyConvex(ring, positive))
        return false;
    // A ring that turns counter-clockwise with y up has its inside on the right with y down.
    invert = positive;
    return true;
}

// An operand that fills no area leaves the other one as it is, instead of emptying the result.
Geom::PathVector withAnEmptyOperand(Geom::PathVector const& a, Geom::PathVector const& b, unsigned op, bool emptyA,
                                    bool emptyB)
{
    switch (static_cast<BooleanOp>(op)) {
    case BooleanOp::union_:
    case BooleanOp::exclusion:
        return emptyA ? (emptyB ? Geom::PathVector() : b) : a;
    case BooleanOp::difference:
        return emptyA && !emptyB ? b : Geom::PathVector();
    default:
        return {};
    }
}

} // namespace PathBoolOpDetail

void sortCrossingTimes(std::vector<Geom::PathVectorTime>& times)
{
    std::sort(times.begin(), times.end(), [](Geom::PathVectorTime const& u, Geom::PathVectorTime const& v) {
        if (u.path_index != v.path_index)
            return u.path_index < v.path_index;
        if (u.curve_index != v.curve_index)
            return u.curve_index < v.curve_index;
        return u.t < v.t;
    });
    std::vector<Geom::PathVectorTime> kept;
    kept.reserve(times.size());
    for (Geom::PathVectorTime const& t : times) {
        if (!kept.empty()) {
            Geom::PathVectorTime const& last = kept.back();
            if (last.path_index == t.path_index && last.curve_index == t.curve_index && t.t < last.t + 1e-6)
                continue;
        }
        kept.push_back(t);
    }
    times.swap(kept);
}

void collectCrossingTimes(std::vector<Geom::PathVectorIntersection> const& crossings,
                          std::vector<Geom::PathVectorTime>& first, std::vector<Geom::PathVectorTime>& second)
{
    for (Geom::PathVectorIntersection const& x : crossings) {
        if (PathBoolOpDetail::insideCurveWindow(x.first.t))
            first.push_back(x.first);
        if (PathBoolOpDetail::insideCurveWindow(x.second.t))
            second.push_back(x.second);
    }
}

void makeCutPath(Path& out, Geom::PathVector const& paths, std::vector<Geom::PathVectorTime> const& crossings)
{
    out.LoadPathVectorWithCuts(paths, crossings);
    out.ConvertToPolylineWithBackData(0.1, true);
}

int makeFilledShape(Shape& out, Path& path, int pathId, int fillRule, bool closeIfNeeded)
{
    Shape filled;
    path.FillShape(&filled, pathId, false, closeIfNeeded, false);
    return out.ConvertToShape(&filled, fillRule, false);
}

void splitAtSelfCrossings(Geom::PathVector& paths, int fillRule)
{
    std::vector<Geom::PathVectorTime> cuts;
    PathBoolOpDetail::collectSelfCrossingTimes(paths, cuts);
    sortCrossingTimes(cuts);
    Path cut;
    makeCutPath(cut, paths, cuts);
    Shape shape;
    makeFilledShape(shape, cut, 0, fillRule, true);
    Path out;
    Path* sources[] = {&cut};
    shape.ToPathWithBackData(out, 1, sources, false);
    paths = out.ToPathVector();
}

Geom::PathVector pathCombineAll(std::vector<Geom::PathVector> const& operands, unsigned op, int fillRule)
{
    Geom::PathVector result;
    if (operands.size() > 1 && StraightBoolean::combineConvexRings(operands, op, fillRule, result))
        return result;
    return sweepCombineAll(operands, op, fillRule);
}

Geom::PathVector pathCombineAll(std::vector<QPainterPath> const& outlines, unsigned op, int fillRule)
{
    Geom::PathVector result;
    if (outlines.size() > 1 && StraightBoolean::combineConvexOutlines(outlines, op, fillRule, result))
        return result;
    std::vector<Geom::PathVector> operands;
    operands.reserve(outlines.size());
    for (QPainterPath const& outline : outlines)
        operands.push_back(painterPathToPathVector(outline));
    // The grid arrangement has refused the same rings already.
    return sweepCombineAll(operands, op, fillRule);
}

Geom::PathVector sweepCombineAll(std::vector<Geom::PathVector> const& operands, unsigned op, int fillRule)
{
    using namespace PathBoolOpDetail;
    if (op != static_cast<unsigned>(BooleanOp::union_) && op != static_cast<unsigned>(BooleanOp::exclusion))
        return {};
    if (operands.size() == 1)
        return operands.front();
    // Curves are cut where they cross any curve, their own operand's or another's: all operands'
    // paths are searched as one set, and each crossing time goes back to its operand.
    std::vector<std::vector<Geom::PathVectorTime>> cuts(operands.size());
    if (std::any_of(operands.begin(), operands.end(),
                    [](Geom::PathVector const& o) { return !CurveCrossings::allStraight(o); })) {
        Geom::PathVector all;
        std::vector<size_t> operandOf;
        std::vector<size_t> firstPath;
        for (size_t i = 0; i < operands.size(); ++i) {
            firstPath.push_back(all.size());
            for (Geom::Path const& path : operands[i]) {
                all.push_back(path);
                operandOf.push_back(i);
            }
        }
        for (Geom::PathVectorIntersection const& x :
             CurveCrossings::inPathVectors(all, nullptr, crossingPrecision, kLinePairs)) {
            for (Geom::PathVectorTime const& t : {x.first, x.second}) {
                if (!insideCurveWindow(t.t))
                    continue;
                const size_t i = operandOf[t.path_index];
                cuts[i].emplace_back(t.path_index - firstPath[i], t.curve_index, t.t);
            }
        }
        for (std::vector<Geom::PathVectorTime>& times : cuts)
            sortCrossingTimes(times);
    }
    // Each operand cleaned under its fill rule has winding 1 inside and 0 outside, so the sum of
    // them is positive where one covers and odd where an odd number do.
    std::vector<std::unique_ptr<Path>> cutPaths;
    Shape combined;
    for (size_t i = 0; i < operands.size(); ++i) {
        cutPaths.push_back(std::make_unique<Path>());
        makeCutPath(*cutPaths.back(), operands[i], cuts[i]);
        // A simple ring fills the same under either rule.
        bool invert = false;
        const bool eitherRule = fillRule == static_cast<int>(FillRule::evenOdd)
            || fillRule == static_cast<int>(FillRule::nonZero);
        if (eitherRule && convexOnGrid(*cutPaths.back(), invert)) {
            cutPaths.back()->FillShape(&combined, static_cast<int>(i), true, true, invert);
            continue;
        }
        Shape cleaned;
        const int code = makeFilledShape(cleaned, *cutPaths.back(), static_cast<int>(i), fillRule, true);
        if (code != shapeOk) {
            qWarning().noquote()
                << QStringLiteral("Path boolean %1 refused operand %2 (code %3); no result").arg(op).arg(i).arg(code);
            return {};
        }
        combined.AppendGraph(cleaned);
    }
    Shape result;
    const FillRule rule = op == static_cast<unsigned>(BooleanOp::union_) ? FillRule::positive : FillRule::evenOdd;
    const int code = result.ConvertToShape(&combined, static_cast<int>(rule), false);
    if (code != shapeOk) {
        qWarning().noquote() << QStringLiteral("Path boolean %1 failed in the engine (code %2); no result").arg(op).arg(code);
        return {};
    }
    std::vector<Path*> sources;
    for (std::unique_ptr<Path> const& cut : cutPaths)
        sources.push_back(cut.get());
    Path out;
    result.ToPathWithBackData(out, static_cast<int>(sources.size()), sources.data(), false);
    return out.ToPathVector();
}

Geom::PathVector pathBoolOp(Geom::PathVector const& a, Geom::PathVector const& b, unsigned op, int fillRuleA,
                            int fillRuleB)
{
    Geom::PathVector result;
    bool fillsA = false;
    bool fillsB = false;
    if (StraightBoolean::combinePair(a, b, op, fillRuleA, fillRuleB, result, fillsA, fillsB))
        return fillsA && fillsB ? result : PathBoolOpDetail::withAnEmptyOperand(a, b, op, !fillsA, !fillsB);
    return sweepBoolOp(a, b, op, fillRuleA, fillRuleB);
}

Geom::PathVector sweepBoolOp(Geom::PathVector const& a, Geom::PathVector const& b, unsigned op, int fillRuleA,
                             int fillRuleB)
{
    using namespace PathBoolOpDetail;
    if (op > static_cast<unsigned>(BooleanOp::split))
        return {};

    std::vector<Geom::PathVectorTime> cutsA;
    std::vector<Geom::PathVectorTime> cutsB;
    // Outlines of straight segments alone need no cuts (see kLinePairs).
    if (!CurveCrossings::allStraight(a) || !CurveCrossings::allStraight(b)) {
        collectSelfCrossingTimes(a, cutsA);
        collectSelfCrossingTimes(b, cutsB);
        collectCrossingTimes(CurveCrossings::inPathVectors(a, &b, crossingPrecision, kLinePairs), cutsA, cutsB);
        sortCrossingTimes(cutsA);
        sortCrossingTimes(cutsB);
    }
    Path cutA;
    Path cutB;
    makeCutPath(cutA, a, cutsA);
    makeCutPath(cutB, b, cutsB);

    Path result;
    Shape sa;
    Shape sb;
    Shape r;
    if (op <= static_cast<unsigned>(BooleanOp::exclusion)) {
        const int codeA = makeFilledShape(sa, cutA, 0, fillRuleA, true);
        const int codeB = makeFilledShape(sb, cutB, 1, fillRuleB, true);
        if (codeA != shapeOk || codeB != shapeOk) {
            qWarning().noquote() << QStringLiteral("Path boolean %1 refused its operands (codes %2, %3); no result")
                                        .arg(op)
                                        .arg(codeA)
                                        .arg(codeB);
            return {};
        }
        const bool emptyA = degenerate(sa);
        const bool emptyB = degenerate(sb);
        if (emptyA || emptyB)
            return withAnEmptyOperand(a, b, op, emptyA, emptyB);
        const int code = r.Boolean(&sb, &sa, static_cast<int>(op), -1);
        if (code != shapeOk) {
            qWarning().noquote() << QStringLiteral("Path boolean %1 failed in the engine (code %2); no result")
                                        .arg(op)
                                        .arg(code);
            return {};
        }
        Path* sources[] = {&cutA, &cutB};
        r.ToPathWithBackData(result, 2, sources, false);
    } else if (op == static_cast<unsigned>(BooleanOp::divide)) {
        const bool single = isSingleSegment(cutA);
        makeFilledShape(sa, cutA, 1, static_cast<int>(FillRule::keepAll), single);
        const int codeB = makeFilledShape(sb, cutB, 0, fillRuleB, true);
        if (codeB != shapeOk) {
            qWarning().noquote() << QStringLiteral("Path divide refused its material (code %1); no result").arg(codeB);
            return {};
        }
        const int code = r.Boolean(&sa, &sb, static_cast<int>(BooleanOp::divide), 1);
        if (code != shapeOk) {
            qWarning().noquote() << QStringLiteral("Path divide failed in the engine (code %1); no result").arg(code);
            return {};
        }
        Path* sources[] = {&cutB, &cutA};
        r.ToPathWithBackData(result, 2, sources, true);
    } else {
        splitAtContacts(result, cutA, cutB);
    }
    return result.ToPathVector();
}

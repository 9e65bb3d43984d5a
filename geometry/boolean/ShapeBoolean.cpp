// Two-operand combination: one sweep over both clean operands, then the edges the operation
// selects by winding number.
//
// How to read it. Both operands are clean polygons (after ConvertToShape): no crossings, filled
// side on the left of every edge (st to en). The sweep of ShapeSweep.cpp runs over the points of
// both at once, taking the next point of either in sweep order, and only tests crossings between
// an edge of one operand and an edge of the other (each alone has none). So every meeting of the
// two outlines becomes a result point, and each result edge carries weight 1 in its direction.
// Difference and exclusion write the second operand's edges reversed, which turns "inside b" into
// "outside". Then every result edge gets the winding number of the region on each side (the sum
// of the weights around it) and the operation keeps an edge when exactly one side is "inside":
// union winding >= 1, intersection >= 2, exclusion |winding| >= 1; a kept edge is turned so the
// inside is on its left, the others are removed. Divide keeps everything and doubles the cutting
// path's edges (one each way); split removes them. Finally every point records dI + dO (edges in
// plus edges out), and a result whose points do not each have as many edges in as out is refused.
#include "geometry/boolean/Shape.h"

#include <cstdlib>

int Shape::Boolean(Shape* a, Shape* b, int op, int cutPathId)
{
    if (!a || !b || a == b)
        return shapeBadInput;
    Reset(0, 0);
    const bool cutting = op == static_cast<int>(BooleanOp::divide) || op == static_cast<int>(BooleanOp::split);
    // A cutting path may be one straight edge (its two directions merge into one when it is
    // converted); any other operand needs two edges to enclose something.
    const int leastEdgesOfA = cutting ? 1 : 2;
    if (a->numberOfPoints() <= 1 || a->numberOfEdges() < leastEdgesOfA || b->numberOfPoints() <= 1
        || b->numberOfEdges() <= 1)
        return shapeOk;
    if (!cutting && (a->type != ShapeType::polygon || b->type != ShapeType::polygon))
        return shapeBadInput;

    a->EnableSweepSource();
    b->EnableSweepSource();
    startSweep(a->numberOfEdges() + b->numberOfEdges());
    SetBackData(a->hasBackData && b->hasBackData);
    for (Shape* s : {a, b}) {
        s->PreparePointWork();
        s->PrepareSweepEdges();
    }
    a->OrderAllPointsRounded();
    b->OrderAllPointsRounded();
    changes.clear();
    FreeCrossings();

    Shape* chainShape = nullptr;
    int chainEdge = -1;
    sweepOperands(a, b, op, chainShape, chainEdge);
    changes.clear();
    FreeCrossings();

    if (op == static_cast<int>(BooleanOp::divide)) {
        MergeDuplicateEdges(static_cast<int>(FillRule::keepAll));
        doubleCuttingEdges(cutPathId);
    } else if (op != static_cast<int>(BooleanOp::split)) {
        MergeDuplicateEdges(static_cast<int>(FillRule::nonZero));
    }
    for (ShapePoint& p : points)
        p.recordedDegree = p.totalDegree();
    needEdgesOrder = true;

    if (op == static_cast<int>(BooleanOp::split)) {
        for (int i = numberOfEdges() - 1; i >= 0; --i) {
            if ((hasBackData && backData[i].pathId == cutPathId) || edges[i].st < 0 || edges[i].en < 0)
                RemoveEdge(i);
        }
    } else {
        ComputeWindings(false);
        if (op == static_cast<int>(BooleanOp::divide)) {
            orientCuttingEdges(cutPathId);
        } else {
            const int threshold = op == static_cast<int>(BooleanOp::intersection) ? 2 : 1;
            const bool absolute = op == static_cast<int>(BooleanOp::exclusion);
            keepBoundaryEdges([threshold, absolute](int w) { return (absolute ? std::abs(w) : w) >= threshold; });
        }
    }

    endSweep();
    for (Shape* s : {a, b}) {
        s->SetEdgeGeometry(false);
        s->SetSweepSource(false);
    }
    if (!directedEulerian(*this)) {
        points.clear();
        edges.clear();
        return shapeNotEulerian;
    }
    type = ShapeType::polygon;
    return shapeOk;
}

// Divide: every edge of the cutting path gets a reversed twin, so that both sides of a cut
// become boundaries of their own pieces.
void Shape::doubleCuttingEdges(int cutPathId)
{
    if (!hasBackData)
        return;
    for (int i = numberOfEdges() - 1; i >= 0; --i) {
        if (backData[i].pathId != cutPathId)
            continue;
        const int twin = NewEdge(edges[i].en, edges[i].st);
        if (twin < 0)
            continue;
        backData[twin] = EdgeBackData{cutPathId, backData[i].pieceId, backData[i].tEnd, backData[i].tStart};
        edgeGeometry[twin].weight = edgeGeometry[i].weight;
        if (edges[i].en >= edges[i].st) {
            sweepSource[twin].listHead = sweepSource[i].listHead;
            redirectPointList(twin, twin);
            sweepSource[i].listHead = -1;
        }
    }
}

void Shape::orientCuttingEdges(int cutPathId)
{
    for (int i = 0; i < numberOfEdges();) {
        if (edges[i].st < 0 || edges[i].en < 0) {
            const int last = numberOfEdges() - 1;
            if (i != last) {
                redirectPointList(last, i);
                ExchangeEdges(i, last);
            }
            RemoveEdge(last);
            continue;
        }
        if (hasBackData && backData[i].pathId == cutPathId) {
            EdgeSweepDest& d = sweepDest[i];
            d.leftWinding %= 2;
            d.rightWinding %= 2;
            if (d.leftWinding < d.rightWinding)
                ReverseEdge(i);
        }
        ++i;
    }
}

// Row assembly of the sweep: merging the row's points, finding the edges that pass within
// half a grid cell of them, and cutting the source edges into result edges at those points.
#include "geometry/boolean/Shape.h"

#include "geometry/boolean/SweepTree.h"

#include <algorithm>

namespace ShapeRowsDetail {

// Height and width of one grid cell, used to recognise a piece that starts exactly one grid row
// above the current one.
constexpr double gridStep = 1.0 / gridStepsPerUnit;

} // namespace ShapeRowsDetail

// Finishes the row made of points rowStart to end - 1 and returns the index after its last merged
// point, where the next row starts. Point `end`, if present, already belongs to that next row. The
// steps depend on each other: merging renumbers the points, the indices held elsewhere are
// translated, contacts are collected, and only then are edges emitted.
int Shape::assembleRow(int rowStart, int end, Shape* a, Shape* b, int op, Shape*& chainShape, int& chainEdge)
{
    const int m = MergeRowPoints(rowStart, end);
    // The chain links every source edge that RecordChange touched in this row. Their low and high
    // points still use the numbering from before the merge.
    for (Shape* s = chainShape; s;) {
        EdgeSweepSource& w = s->sweepSource[chainEdge];
        if (w.lowPoint >= rowStart)
            w.lowPoint = pointWork[w.lowPoint].newIndex;
        if (w.highPoint >= rowStart)
            w.highPoint = pointWork[w.highPoint].newIndex;
        Shape* nextShape = w.nextShape;
        chainEdge = w.nextEdge;
        s = nextShape;
    }
    for (SweepChange& c : changes) {
        c.point = pointWork[c.point].newIndex;
        const ShapeEdge& e = c.srcShape->edges[c.srcEdge];
        EdgeSweepSource& w = c.srcShape->sweepSource[c.srcEdge];
        // Source points are numbered in sweep order, so the lower-numbered end of an edge is the
        // one where it begins on the sweep line. Kind 0 is that beginning, kind 1 the end, and a
        // crossing (kind 2) sets neither. PointTouchesEdge needs these to leave out an edge's own
        // ends.
        if (c.kind == 0) {
            if (e.st < e.en)
                w.startPoint = c.point;
            else
                w.endPoint = c.point;
        } else if (c.kind == 1) {
            if (e.st <= e.en)
                w.endPoint = c.point;
            else
                w.startPoint = c.point;
        }
    }
    CollectRowContacts(m, rowStart);
    EmitChangedEdges(m, rowStart, a, b, op);
    // Linked only after the row's pieces are made. EmitEdgePiece then replaces refEdge by the
    // first result edge made below this row, not by one that ended in it.
    for (int i = rowStart; i < m; ++i) {
        PointWork& w = pointWork[i];
        if (!w.refShape || w.refEdge < 0)
            continue;
        EdgeSweepSource& ref = w.refShape->sweepSource[w.refEdge];
        w.nextLinked = ref.listHead;
        ref.listHead = i;
    }
    // The first point of the next row moves down into the gap left by the merge, together with its
    // work data.
    if (end < numberOfPoints()) {
        if (end != m) {
            points[m] = points[end];
            pointWork[m] = pointWork[end];
        }
        points.resize(static_cast<size_t>(m) + 1);
    } else {
        points.resize(static_cast<size_t>(m));
    }
    // The chain and the changes refer to this row only; the next row must start with both empty.
    changes.clear();
    chainShape = nullptr;
    chainEdge = -1;
    return m;
}

// Sorts the row's points, folds equal ones into one and leaves in newIndex where each old point
// went. Old points 10, 11, 12 at x 5, 3, 5 sort to 11, 10, 12; the two at 5 share index 11, so the
// old numbers map to 11, 10, 11 and the result is 12.
int Shape::MergeRowPoints(int first, int end)
{
    if (first >= end)
        return end;
    for (int i = first; i < end; ++i)
        pointWork[i].priorIndex = i;
    OrderPointsWithIndex(first, end - 1);
    // Turns the table round: priorIndex says where a sorted point came from, newIndex where an old
    // one went.
    for (int i = first; i < end; ++i)
        pointWork[pointWork[i].priorIndex].newIndex = i;
    int n = first;
    for (int i = first; i < end; ++i) {
        // Comparing with the neighbour still works while the list is being packed, because each
        // turn writes only below i and the next turn looks no further back than i.
        if (i > first && points[i].x == points[i - 1].x) {
            pointWork[i].mergeIndex = pointWork[i - 1].mergeIndex;
            PointWork& kept = pointWork[pointWork[i].mergeIndex];
            // The first copy that has a left-hand edge recorded supplies it for the merged point.
            if (!kept.refShape) {
                kept.refShape = pointWork[i].refShape;
                kept.refEdge = pointWork[i].refEdge;
            }
            continue;
        }
        pointWork[i].mergeIndex = n;
        ++n;
        if (n - 1 < i) {
            points[n - 1].x = points[i].x;
            pointWork[n - 1].rx = pointWork[i].rx;
            pointWork[n - 1].ry = pointWork[i].ry;
            pointWork[n - 1].refShape = pointWork[i].refShape;
            pointWork[n - 1].refEdge = pointWork[i].refEdge;
        }
    }
    // Two steps in one: old index to sorted place, then sorted place to merged place.
    for (int i = first; i < end; ++i)
        pointWork[i].newIndex = pointWork[pointWork[i].newIndex].mergeIndex;
    return n;
}

// True when the edge passes through the small square around the grid point. The point's index k
// matters as well as its position: an edge is never touched by its own two ends.
bool Shape::PointTouchesEdge(Shape* shape, int edge, Geom::Point position, int k, bool push)
{
    const EdgeSweepSource& w = shape->sweepSource[edge];
    if (k == w.startPoint || k == w.endPoint)
        return false;
    const EdgeGeometry& g = shape->edgeGeometry[edge];
    const PointWork& start = shape->pointWork[shape->edges[edge].st];
    const Geom::Point r = g.rdx;
    const Geom::Point v = position - Geom::Point(start.rx, start.ry);
    auto side = [&r](Geom::Point u) { return u[Geom::Y] * r[Geom::X] - u[Geom::X] * r[Geom::Y]; };
    // Perpendicular distance in grid cells, a cheap way to discard far points before the corner
    // tests.
    const double distance = side(v) * g.invLength * 512.0;
    if (!(distance > -3 && distance < 3))
        return false;
    const double m = 0.501 / 512.0;
    auto opposite = [](double a, double b) { return (a > 0 && b < 0) || (a < 0 && b > 0); };
    // The line meets the square when it separates the two corners of either diagonal. For a
    // horizontal edge a point 0.4 cells off has corners at -0.101 and 0.901 and touches; at 0.6
    // cells they are 0.099 and 1.101 and it does not. The half width of 0.501 lets a line along
    // the square's border count.
    const bool crossesSquare = opposite(side(v + Geom::Point(-m, -m)), side(v + Geom::Point(m, m)))
        || opposite(side(v + Geom::Point(m, -m)), side(v + Geom::Point(-m, m)));
    if (!crossesSquare)
        return false;
    const double along = Geom::dot(v, r);
    // The line runs on beyond the edge, so the foot of the perpendicular must lie strictly between
    // the ends.
    if (!(along > 0 && along < g.sqLength))
        return false;
    if (push)
        shape->PushCrossing(edge, k, along * g.invSqLength);
    return true;
}

void Shape::touchEdgeAt(Shape* shape, int edge, int point, int rowStart)
{
    EdgeSweepSource& w = shape->sweepSource[edge];
    // A low point from before rowStart means the edge has not been touched in this row, so a new
    // range starts. Within a row, indices grow with x, so the range runs from leftmost to
    // rightmost contact.
    if (w.lowPoint < rowStart) {
        w.lowPoint = point;
        w.highPoint = point;
    } else {
        w.lowPoint = std::min(w.lowPoint, point);
        w.highPoint = std::max(w.highPoint, point);
    }
}

// Tests the row points from..to (inclusive, stepping by `step`) against the edge, then keeps
// going past `to` until the first miss; returns how many points touched.
int Shape::walkContactsFrom(Shape* shape, int edge, int from, int to, int end, int rowStart, int step)
{
    int touched = 0;
    int k = from;
    for (; step < 0 ? k >= to : k <= to; k += step) {
        if (PointTouchesEdge(shape, edge, points[k].x, k, false)) {
            touchEdgeAt(shape, edge, k, rowStart);
            ++touched;
        }
    }
    // k carries on from where the first loop stopped. That loop tests its whole range despite
    // misses; this one is bounded by the row.
    for (; k >= rowStart && k < end; k += step) {
        if (!PointTouchesEdge(shape, edge, points[k].x, k, false))
            break;
        touchEdgeAt(shape, edge, k, rowStart);
        ++touched;
    }
    return touched;
}

// Widens the contact range of each changed edge along the row, then moves outward over its
// neighbours on the sweep line. An edge that touches nothing ends the walk on its side.
void Shape::CollectRowContacts(int end, int rowStart)
{
    // A walk that touched nothing changed nothing it reads: the same walk again (the changes of one
    // point share their neighbours) would touch nothing again.
    struct Walk
    {
        Shape* shape;
        int edge;
        int lft;
        int rgt;
        bool operator==(const Walk& o) const
        {
            return shape == o.shape && edge == o.edge && lft == o.lft && rgt == o.rgt;
        }
    };
    Walk missed[2] = {{nullptr, -1, 0, 0}, {nullptr, -1, 0, 0}};
    for (const SweepChange& c : changes) {
        int lft = c.point;
        int rgt = c.point;
        for (int which = 0; which < 2; ++which) {
            Shape* s = which == 0 ? c.srcShape : c.otherShape;
            const int e = which == 0 ? c.srcEdge : c.otherEdge;
            if (!s)
                continue;
            EdgeSweepSource& w = s->sweepSource[e];
            const int lo = w.lowPoint;
            const int hi = w.highPoint;
            // Uses the range from before the widening below, so the neighbours are first tested
            // against the points known to belong to the change.
            lft = std::min(lft, lo);
            rgt = std::max(rgt, hi);
            for (int k = lo - 1; k >= rowStart; --k) {
                if (!PointTouchesEdge(s, e, points[k].x, k, false))
                    break;
                w.lowPoint = k;
            }
            for (int k = hi + 1; k < end; ++k) {
                if (!PointTouchesEdge(s, e, points[k].x, k, false))
                    break;
                w.highPoint = k;
            }
        }
        for (int dir = 0; dir < 2; ++dir) {
            Shape* s = dir == 0 ? c.leftShape : c.rightShape;
            int e = dir == 0 ? c.leftEdge : c.rightEdge;
            // A neighbour already touched in this row stops the walk.
            while (s && s->sweepSource[e].lowPoint < rowStart) {
                const Walk walk{s, e, lft, rgt};
                if (walk == missed[dir])
                    break;
                const int touched = dir == 0 ? walkContactsFrom(s, e, rgt, lft, end, rowStart, -1)
                                             : walkContactsFrom(s, e, lft, rgt, end, rowStart, 1);
                if (touched == 0) {
                    missed[dir] = walk;
                    break;
                }
                SweepTree* node = s->sweepSource[e].treeNode;
                // An edge that has left the sweep line has no node, and so no neighbour to go on
                // to.
                SweepTree* beside = node ? (dir == 0 ? node->prevNode() : node->nextNode()) : nullptr;
                if (!beside)
                    break;
                s = beside->shape;
                e = beside->edge;
            }
        }
    }
}

// Emits the changed edges and, on both sides of each, the unbroken run of neighbours touched in
// this row. Several changes may reach the same edge; EmitEdgePieces does the work only the first
// time.
void Shape::EmitChangedEdges(int end, int rowStart, Shape* /*a*/, Shape* b, int op)
{
    // Done for all changes first, because pieceStart still holds the index from before the merge
    // and an edge may be emitted as a neighbour before its own change comes up.
    for (const SweepChange& c : changes) {
        if (c.kind == 0)
            c.srcShape->sweepSource[c.srcEdge].pieceStart = c.point;
    }
    for (const SweepChange& c : changes) {
        EmitEdgePieces(end, rowStart, c.srcShape, c.srcEdge, b, op);
        if (c.otherShape)
            EmitEdgePieces(end, rowStart, c.otherShape, c.otherEdge, b, op);
        for (int dir = 0; dir < 2; ++dir) {
            Shape* s = dir == 0 ? c.leftShape : c.rightShape;
            int e = dir == 0 ? c.leftEdge : c.rightEdge;
            while (s) {
                const EdgeSweepSource& w = s->sweepSource[e];
                if ((dir == 0 ? w.lowPoint : w.highPoint) < rowStart)
                    break;
                EmitEdgePieces(end, rowStart, s, e, b, op);
                SweepTree* beside = w.treeNode ? (dir == 0 ? w.treeNode->prevNode() : w.treeNode->nextNode()) : nullptr;
                if (!beside)
                    break;
                s = beside->shape;
                e = beside->edge;
            }
        }
    }
}

// Cuts one source edge at the points it touches in this row, in the order the edge meets them
// going down, so that each piece starts where the last one ended.
void Shape::EmitEdgePieces(int end, int rowStart, Shape* shape, int edge, Shape* b, int op)
{
    using ShapeRowsDetail::gridStep;
    EdgeSweepSource& w = shape->sweepSource[edge];
    // processedTo is set to the row's last index, which is below the next row's start. The edge is
    // therefore skipped for the rest of this row and open again in the next.
    if (w.processedTo >= rowStart)
        return;
    const int lo = w.lowPoint;
    const int hi = w.highPoint;
    if (lo < rowStart || hi < rowStart) {
        w.processedTo = end - 1;
        return;
    }
    const int s = w.pieceStart;
    const bool avoidDiagonal = s >= 0 && points[s].x[Geom::Y] + gridStep == points[rowStart].x[Geom::Y];
    const Geom::Point r = shape->edgeGeometry[edge].rdx;
    bool ascending = true;
    bool sense = true;
    // `ascending` says whether the edge meets the row from left to right on its way down; `sense`
    // says whether going down follows its st to en direction. For r = (-3, -5) the way down is (3,
    // 5), so ascending is true and sense is false.
    if (r[Geom::Y] > 0) {
        ascending = r[Geom::X] >= 0;
    } else if (r[Geom::Y] < 0) {
        ascending = r[Geom::X] < 0;
        sense = false;
    } else {
        sense = r[Geom::X] >= 0;
    }
    // In a difference or an exclusion the second operand's edges are emitted reversed.
    const bool direct = !(b && shape == b
                          && (op == static_cast<int>(BooleanOp::difference)
                              || op == static_cast<int>(BooleanOp::exclusion)));
    // A piece from one grid row to the next and one cell sideways would be a diagonal, and two
    // diagonals of one cell can cross where there is no grid point. If the row has a point
    // straight below the start, the edge goes there first and then sideways.
    if (avoidDiagonal && r[Geom::Y] != 0) {
        const double sx = points[s].x[Geom::X];
        if (ascending) {
            const int q = lo;
            if (points[q].x[Geom::X] == sx + gridStep && q - 1 >= rowStart && points[q - 1].x[Geom::X] == sx)
                EmitEdgePiece(shape, edge, q - 1, direct, sense);
        } else {
            const int q = hi;
            if (points[q].x[Geom::X] == sx - gridStep && q + 1 < end && points[q + 1].x[Geom::X] == sx)
                EmitEdgePiece(shape, edge, q + 1, direct, sense);
        }
    }
    if (ascending) {
        for (int q = lo; q <= hi; ++q)
            EmitEdgePiece(shape, edge, q, direct, sense);
    } else {
        for (int q = hi; q >= lo; --q)
            EmitEdgePiece(shape, edge, q, direct, sense);
    }
    w.processedTo = end - 1;
}

// Makes the edge from the last cut point to q, if there is a last one and it differs from q, and
// makes q the start of the next piece either way.
void Shape::EmitEdgePiece(Shape* shape, int edge, int q, bool direct, bool sense)
{
    EdgeSweepSource& w = shape->sweepSource[edge];
    const int s = w.pieceStart;
    int made = -1;
    if (s >= 0 && q >= 0 && s != q)
        made = sense == direct ? NewEdge(s, q) : NewEdge(q, s);
    if (made >= 0 && hasBackData) {
        const EdgeBackData& src = shape->backData[edge];
        const EdgeGeometry& g = shape->edgeGeometry[edge];
        EdgeBackData& dst = backData[made];
        dst.pathId = src.pathId;
        dst.pieceId = src.pieceId;
        // Too short to project onto reliably, so both ends take the source edge's start value.
        if (g.sqLength < 1e-5) {
            dst.tStart = src.tStart;
            dst.tEnd = src.tStart;
        } else {
            const PointWork& a = shape->pointWork[shape->edges[edge].st];
            const Geom::Point origin(a.rx, a.ry);
            auto parameterAt = [&](int p) {
                // u is how far along the source edge the point lies, 0 at st and 1 at en. With
                // tStart 0.2, tEnd 0.6 and u 0.25 the result is 0.75 * 0.2 + 0.25 * 0.6 = 0.3.
                const double u = Geom::dot(points[p].x - origin, g.rdx) * g.invSqLength;
                return (1 - u) * src.tStart + u * src.tEnd;
            };
            // Read from the new edge's own ends, so a reversed piece gets its values in the right
            // order.
            dst.tStart = parameterAt(edges[made].st);
            dst.tEnd = parameterAt(edges[made].en);
        }
    }
    w.pieceStart = q;
    if (made >= 0) {
        // Points that recorded this source edge as their left neighbour now refer to the result
        // edge instead. The list passes to that edge and is emptied here, so later pieces do not
        // claim the same points again.
        sweepSource[made].listHead = w.listHead;
        for (int i = w.listHead; i >= 0; i = pointWork[i].nextLinked)
            pointWork[i].refEdge = made;
        w.listHead = -1;
    }
}

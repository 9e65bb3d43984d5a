// After the sweep: merging edges that join the same two points, and the winding numbers of
// the faces on both sides of every edge.
#include "geometry/boolean/Shape.h"

#include <algorithm>
#include <tuple>

namespace ShapeWindingsDetail {

bool sameEnds(const ShapeEdge& d, const ShapeEdge& f)
{
    // Direction is ignored here; mergeEdgeInto compares the starts to decide the sign.
    return (d.st == f.st && d.en == f.en) || (d.st == f.en && d.en == f.st);
}

} // namespace ShapeWindingsDetail

void Shape::redirectPointList(int edge, int newEdge)
{
    // The points on an edge's list name that edge in refEdge, so they are rewritten when it is
    // merged or moves to another index; ComputeWindings and beginNestedWalk later use refEdge as
    // an index.
    for (int i = sweepSource[edge].listHead; i >= 0; i = pointWork[i].nextLinked)
        pointWork[i].refEdge = newEdge;
}

void Shape::appendPointList(int from, int to)
{
    const int head = sweepSource[from].listHead;
    if (head < 0)
        return;
    redirectPointList(from, to);
    int tail = sweepSource[to].listHead;
    if (tail < 0) {
        sweepSource[to].listHead = head;
    } else {
        while (pointWork[tail].nextLinked >= 0)
            tail = pointWork[tail].nextLinked;
        pointWork[tail].nextLinked = head;
    }
    // Clearing the old head leaves the moved points on one list only.
    sweepSource[from].listHead = -1;
}

// Merges edge f into edge d and drops f; the last edge moves into f's index, so `tracked`
// (an index the caller holds) is updated when it named that last edge.
void Shape::mergeEdgeInto(int f, int d, int& tracked)
{
    int& wd = edgeGeometry[d].weight;
    int& wf = edgeGeometry[f].weight;
    // Weights count along the edge's direction, so an opposite edge is subtracted: d from 3 to 5
    // and f from 5 to 3, each of weight 1, leave d with 0. Edge d stays in the graph even then.
    if (edges[d].st == edges[f].st)
        wd += wf;
    else
        wd -= wf;
    wf = 0;
    appendPointList(f, d);
    UnlinkStart(f);
    UnlinkEnd(f);
    const int last = numberOfEdges() - 1;
    if (f != last) {
        // The last edge's points are still listed under its old index, so they are renumbered
        // before the exchange.
        redirectPointList(last, f);
        ExchangeEdges(f, last);
    }
    edges.pop_back();
    needEdgesOrder = true;
    if (tracked == last)
        tracked = f;
}

void Shape::MergeDuplicateEdges(int rule)
{
    using ShapeWindingsDetail::sameEnds;
    // keepAll picks the survivor by its source position, which needs back data; without it,
    // duplicates are merged by combining weights.
    if (rule == static_cast<int>(FillRule::keepAll) && !hasBackData)
        rule = static_cast<int>(FillRule::nonZero);
    const bool byKey = rule == static_cast<int>(FillRule::keepAll);
    auto key = [this](int e) {
        const EdgeBackData& b = backData[e];
        return std::make_tuple(b.pathId, b.pieceId, b.tStart);
    };
    for (int i = 0; i < numberOfPoints(); ++i) {
        if (points[i].totalDegree() == 2) {
            int d = points[i].firstEdge;
            int e = points[i].lastEdge;
            if (d < 0 || e < 0 || d == e || !sameEnds(edges[d], edges[e]))
                continue;
            // The edge with the smaller key survives, and the other's weight is zeroed first so
            // that the survivor keeps its own weight.
            if (byKey && key(e) < key(d)) {
                edgeGeometry[d].weight = 0;
                mergeEdgeInto(d, e, e);
            } else {
                if (byKey)
                    edgeGeometry[e].weight = 0;
                mergeEdgeInto(e, d, d);
            }
            continue;
        }
        for (int d = points[i].firstEdge; d >= 0; d = NextAt(i, d)) {
            for (int f = points[i].firstEdge; f >= 0;) {
                int next = NextAt(i, f);
                if (f == d || !sameEnds(edges[d], edges[f])) {
                    f = next;
                    continue;
                }
                if (byKey) {
                    const EdgeBackData& bd = backData[d];
                    const EdgeBackData& bf = backData[f];
                    const bool fSmaller = bf.pathId < bd.pathId
                        || (bf.pathId == bd.pathId && bf.pieceId < bd.pieceId)
                        || (bf.pathId == bd.pathId && bf.pieceId == bd.pieceId && bd.tStart > bf.tStart);
                    // The pair is handled with the roles swapped, when d stands on the smaller
                    // edge.
                    if (fSmaller) {
                        f = next;
                        continue;
                    }
                    edgeGeometry[f].weight = 0;
                }
                const int last = numberOfEdges() - 1;
                mergeEdgeInto(f, d, d);
                // Dropping f moves the last edge into its index: with ten edges, f 4 and next 9,
                // the successor is found at 4 afterwards.
                if (next == last)
                    next = f;
                f = next;
            }
        }
    }
    // Subtracting an opposite edge can leave a weight below zero, 1 - 2 = -1 for instance; such
    // edges are turned round once all merging is over.
    for (int e = 0; e < numberOfEdges(); ++e) {
        if (edgeGeometry[e].weight < 0)
            ReverseEdge(e);
    }
}

void Shape::ComputeWindings(bool exact)
{
    // An edge the walk does not reach keeps windings of 0 on both sides. The walk jumps about the
    // graph: the marks and weights it tests are kept close together, apart from the records.
    std::vector<char> marked(edges.size(), 0);
    std::vector<int> weight(edges.size());
    for (int e = 0; e < numberOfEdges(); ++e) {
        sweepDest[e] = EdgeSweepDest{0, -1, -1, 0, 0};
        weight[static_cast<size_t>(e)] = edgeGeometry[e].weight;
    }
    OrderIncidences();
    auto other = [this](int e, int v) { return edges[e].st == v ? edges[e].en : edges[e].st; };
    // Winding of the face that lies just past edge y when turning around v.
    auto faceBeyond = [this](int y, int v) {
        return edges[y].en == v ? sweepDest[y].rightWinding : sweepDest[y].leftWinding;
    };
    for (int j = 0; j < numberOfPoints(); ++j) {
        const int b = points[j].firstEdge;
        if (b < 0 || marked[static_cast<size_t>(b)])
            continue;
        int w = 0;
        if (j > 0) {
            if (exact) {
                w = WeightedWindingAt(points[j].x);
            } else {
                // A later start takes its face from the reference edge, whose windings read 0
                // until it has been walked. Comparing the point indices picks the same side
                // whichever way that edge runs.
                const int ref = pointWork[j].refEdge;
                if (ref >= 0 && ref < numberOfEdges())
                    w = edges[ref].st < edges[ref].en ? sweepDest[ref].leftWinding : sweepDest[ref].rightWinding;
            }
        }
        if (points[j].totalDegree() == 1 && edges[b].en == j) {
            // Reversing an edge of weight 0 leaves the copied weight valid; with any other weight
            // the edge keeps its direction and the reference is handed to its start point.
            if (weight[static_cast<size_t>(b)] != 0)
                pointWork[edges[b].st].refEdge = pointWork[j].refEdge;
            else
                ReverseEdge(b);
        }
        // Here and in the walk, leftWinding minus rightWinding equals the weight. With w 0 and
        // weight 1, an edge leaving j gets 0 and -1, one arriving at j gets 1 and 0.
        const int weightB = weight[static_cast<size_t>(b)];
        if (edges[b].en == j)
            w += weightB;
        marked[static_cast<size_t>(b)] = 1;
        sweepDest[b].leftWinding = w;
        sweepDest[b].rightWinding = w - weightB;

        // Depth-first walk: turn around the current point to the first edge not yet visited.
        int cur = b;
        int v = edges[b].en;
        int from = b;
        for (;;) {
            int found = -1;
            int y = from;
            // A full turn visits each edge of v once; the bound guards against a broken list.
            for (int turns = points[v].totalDegree(); turns > 0; --turns) {
                int ny = PrevAt(v, y);
                if (ny == -1)
                    ny = points[v].lastEdge;
                // Meeting cur again completes the turn: no unvisited edge is left at v.
                if (ny < 0 || ny == cur)
                    break;
                if (!marked[static_cast<size_t>(ny)]) {
                    found = ny;
                    break;
                }
                y = ny;
            }
            if (found >= 0) {
                // y is the last visited edge before found in the turn, so the face between them is
                // known; found takes that value on the side facing y, and its weight gives the
                // other side.
                const int d = faceBeyond(y, v);
                const int wg = weight[static_cast<size_t>(found)];
                EdgeSweepDest& g = sweepDest[found];
                marked[static_cast<size_t>(found)] = 1;
                if (edges[found].st == v) {
                    g.rightWinding = d;
                    g.leftWinding = d + wg;
                } else {
                    g.leftWinding = d;
                    g.rightWinding = d - wg;
                }
                g.prevInChain = cur;
                sweepDest[cur].nextInChain = found;
                v = other(found, v);
                cur = found;
                from = found;
            } else {
                const int p = sweepDest[cur].prevInChain;
                if (p < 0)
                    break;
                // The walk returns to the point from which cur was entered, and the turn there
                // resumes at cur instead of starting over.
                v = other(cur, v);
                from = cur;
                cur = p;
            }
        }
    }
}

int Shape::WeightedWindingAt(Geom::Point position) const
{
    const double px = position[Geom::X];
    const double py = position[Geom::Y];
    int full = 0;
    int halfUp = 0;
    int halfDown = 0;
    // Sums the edges met by a vertical line from the position towards smaller y; edges running
    // towards larger x subtract their weight, the others add it.
    for (int i = 0; i < numberOfEdges(); ++i) {
        const ShapeEdge& e = edges[i];
        const Geom::Point a(pointWork[e.st].rx, pointWork[e.st].ry);
        const Geom::Point b(pointWork[e.en].rx, pointWork[e.en].ry);
        const Geom::Point r = edgeGeometry[i].rdx;
        const int weight = edgeGeometry[i].weight;
        const double ax = a[Geom::X];
        const double bx = b[Geom::X];
        if (px < std::min(ax, bx) || px > std::max(ax, bx))
            continue;
        if ((px > ax && px < bx) || (px < ax && px > bx)) {
            if (std::min(a[Geom::Y], b[Geom::Y]) >= py)
                continue;
            // For position (1, 1), an edge from (0, 0) to (2, 0) gives s = 1 * 2 - 1 * 0 = 2 and
            // subtracts its weight; the opposite edge gives -2 and adds it. With s 0 the position
            // lies on the edge, which then counts nothing.
            const double s = (py - a[Geom::Y]) * r[Geom::X] - (px - ax) * r[Geom::Y];
            if (s < 0 && px < ax)
                full += weight;
            else if (s > 0 && px > ax)
                full -= weight;
        } else if (px == bx && ax != bx && b[Geom::Y] < py) {
            if (px > ax)
                halfUp -= weight;
            else
                halfDown += weight;
        } else if (px == ax && ax != bx && a[Geom::Y] < py) {
            if (px > bx)
                halfUp += weight;
            else
                halfDown -= weight;
        }
    }
    // An edge with one end exactly at px counts half. Two edges of weight 1 passing through px
    // towards larger x give (-1 - 1) / 2 = -1, like one crossing, while a path that turns back at
    // px cancels out. Vertical edges add nothing.
    return full + (halfUp + halfDown) / 2;
}

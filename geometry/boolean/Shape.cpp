/*
 * Keeps a directed graph of points and edges in flat arrays addressed by index, and renames those
 * indices as elements are removed, swapped or sorted. An edge sits in two doubly linked incidence
 * lists, one per end, and carries the links itself; a point holds head, tail and degrees. Optional
 * side tables run parallel to the arrays and move with them. Sorting points renames edge ends,
 * while sorting incidences only rewrites links. To prepare a sweep, EnableSweepSource comes first,
 * then PreparePointWork, then PrepareSweepEdges, which reads the rounded coordinates; PushCrossing
 * then chains crossings per edge.
 */
#include "geometry/boolean/Shape.h"

#include "geometry/boolean/GridOrder.h"
#include "geometry/boolean/QuickSort.h"
#include "geometry/boolean/SweepEventQueue.h"
#include "geometry/boolean/SweepTreeList.h"

#include <glib.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

namespace ShapeGraphDetail {

// Numbers directions in turning order from the signs alone: (0, -1) gives 0, (1, 0) gives 2, (0,
// 1) gives 4, and two negative parts give 7. Even codes are exact axis directions, odd codes whole
// open quadrants. The zero vector gives -1 and so sorts ahead of the rest.
int directionCode(Geom::Point p)
{
    auto sign = [](double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); };
    const int sx = sign(p[Geom::X]);
    const int sy = sign(p[Geom::Y]);
    static const int codes[3][3] = {
        // sy = -1, 0, +1 for sx = -1
        {7, 6, 5},
        // sx = 0
        {0, -1, 4},
        // sx = +1
        {1, 2, 3},
    };
    return codes[sx + 1][sy + 1];
}

// One incidence of a point while its list is sorted. The direction leads away from that point
// whichever end of the edge lies there, and starts tells which pair of links to write back.
struct IncidenceEntry
{
    int edge;
    bool starts;
    Geom::Point direction;
};

// Ranges at least this long are ordered through an index list and moved once; shorter ones, such
// as the points of one sweep row, point by point.
constexpr int kReorderAtLeast = 32;

// Runs the quicksort on the keys of points lo..hi, exchanging keys and indices where it would
// exchange points, so that the places come out exactly as the point-by-point sort leaves them:
// order[k] is the point that goes to place lo + k.
template <class Key, class Before>
std::vector<int> sortedOrder(int lo, const std::vector<Key>& keys, Before before)
{
    // Each key beside its place, so that an exchange moves one record.
    std::vector<std::pair<Key, int>> entries(keys.size());
    for (size_t k = 0; k < entries.size(); ++k)
        entries[k] = {keys[k], lo + static_cast<int>(k)};
    // The key accessor returns a reference into entries, which is fine because quickSort copies
    // the pivot and the current key before it exchanges anything.
    BooleanSort::quickSort(
        0, static_cast<int>(entries.size()) - 1,
        [&entries](int i) -> const Key& { return entries[static_cast<size_t>(i)].first; }, before,
        [&entries](int i, int j) { std::swap(entries[static_cast<size_t>(i)], entries[static_cast<size_t>(j)]); });
    std::vector<int> order(entries.size());
    for (size_t k = 0; k < order.size(); ++k)
        order[k] = entries[k].second;
    return order;
}

} // namespace ShapeGraphDetail

// Returns 1 when u comes before v in turning order, -1 when it comes after, and 0 for a tie;
// callers sort with "greater than 0" as their before test.
int compareDirections(Geom::Point u, Geom::Point v, bool uStarts, bool vStarts)
{
    const int uc = ShapeGraphDetail::directionCode(u);
    const int vc = ShapeGraphDetail::directionCode(v);
    if (uc < vc)
        return 1;
    if (uc > vc)
        return -1;
    // Within one quadrant the cross product decides: u = (2, 1) and v = (1, 2) share code 3 and
    // give 2*2 - 1*1 = 3, so u comes first. The product is not divided by the lengths, so the tie
    // band covers a wider angle for short vectors.
    const double c = u[Geom::X] * v[Geom::Y] - u[Geom::Y] * v[Geom::X];
    if (c > 1e-6)
        return 1;
    if (c < -1e-6)
        return -1;
    // For directions that tie, an edge ending at the point goes before one starting there.
    if (uStarts && !vStarts)
        return -1;
    if (vStarts && !uStarts)
        return 1;
    return 0;
}

// Checks that as many edges enter as leave at each point, the condition for splitting the graph
// into closed directed walks. It trusts the counts kept by the link functions, and a shape without
// points passes.
bool directedEulerian(const Shape& s)
{
    for (const ShapePoint& p : s.points) {
        if (p.dI != p.dO)
            return false;
    }
    return true;
}

Shape::Shape() = default;

Shape::~Shape() = default;

// The capacity governs the side table, not the points vector, which grows by itself. Records past
// the live count exist only so that NewPoint can write by index.
void Shape::growPointCapacity(int capacity)
{
    maxPoints = capacity;
    if (hasPointWork)
        pointWork.resize(static_cast<size_t>(maxPoints));
}

void Shape::growEdgeCapacity(int capacity)
{
    maxEdges = capacity;
    const auto n = static_cast<size_t>(maxEdges);
    if (hasBackData)
        backData.resize(n);
    if (hasEdgeGeometry)
        edgeGeometry.resize(n);
    if (hasSweepSource)
        sweepSource.resize(n);
    if (hasSweepDest)
        sweepDest.resize(n);
}

// Empties the graph but leaves side tables switched on and keeps any larger capacity, so a shape
// can be refilled without allocating them again.
void Shape::Reset(int pointCapacity, int edgeCapacity)
{
    points.clear();
    edges.clear();
    type = ShapeType::polygon;
    if (maxPoints < pointCapacity)
        growPointCapacity(pointCapacity);
    if (maxEdges < edgeCapacity)
        growEdgeCapacity(edgeCapacity);
    needPointsOrder = false;
    needEdgesOrder = false;
    pointWorkReady = false;
    boundsValid = false;
}

// Copies only the graph, its type and its order flags. Side tables and sweep structures are
// dropped, not copied, and a null source leaves an empty shape.
void Shape::CopyFrom(const Shape* source)
{
    if (!source) {
        Reset(0, 0);
        return;
    }
    // Switching the edge tables off first also means that growEdgeCapacity below has none of them
    // to resize.
    SetEdgeGeometry(false);
    SetSweepSource(false);
    SetSweepDest(false);
    SetBackData(false);
    delete sweepTree;
    sweepTree = nullptr;
    delete sweepEvents;
    sweepEvents = nullptr;
    // Copying onto itself must stop here, since clearing points and edges below would destroy the
    // source; it still sheds the working data.
    if (source == this) {
        hasPointWork = false;
        pointWorkReady = false;
        boundsValid = false;
        return;
    }
    points.clear();
    edges.clear();
    if (maxPoints < source->numberOfPoints())
        growPointCapacity(source->numberOfPoints());
    if (maxEdges < source->numberOfEdges())
        growEdgeCapacity(source->numberOfEdges());
    type = source->type;
    needPointsOrder = source->needPointsOrder;
    needEdgesOrder = source->needEdgesOrder;
    hasPointWork = false;
    pointWorkReady = false;
    boundsValid = false;
    points = source->points;
    edges = source->edges;
}

// Adds the other graph's points and edges behind the existing ones. Coincident points are not
// merged, and indices shift by the old point count: with 5 points here, an edge 0 to 2 there
// becomes 5 to 7.
void Shape::AppendGraph(const Shape& other)
{
    const int first = numberOfPoints();
    if (other.hasBackData)
        SetBackData(true);
    for (const ShapePoint& p : other.points)
        NewPoint(p.x);
    for (int e = 0; e < other.numberOfEdges(); ++e) {
        const ShapeEdge& edge = other.edges[e];
        // An edge that lost an end, as RemovePoint leaves it, has nothing to connect and is passed
        // over.
        if (edge.st < 0 || edge.en < 0)
            continue;
        const int made = NewEdge(first + edge.st, first + edge.en);
        // Skipped edges make the two numberings drift apart, so the record goes to the index
        // NewEdge returned and not to e.
        if (made >= 0 && hasBackData && other.hasBackData)
            backData[made] = other.backData[e];
    }
}

// Returns the new point's index, which holds only until points are sorted, exchanged or removed.
int Shape::NewPoint(Geom::Point p)
{
    const int n = numberOfPoints();
    // Capacity runs 1, 3, 7, 15 when starting from nothing; the growth must come before the work
    // record at n is written.
    if (n >= maxPoints)
        growPointCapacity(2 * n + 1);
    points.push_back(ShapePoint{p, 0, 0, -1, -1, -1});
    // Filling the record here keeps pointWorkReady truthful: a point added after PreparePointWork
    // already has its rounded coordinates.
    if (hasPointWork) {
        PointWork& w = pointWork[static_cast<size_t>(n)];
        w.mergeIndex = 0;
        w.nextLinked = -1;
        w.refShape = nullptr;
        w.refEdge = -1;
        w.rx = roundToGrid(p[Geom::X]);
        w.ry = roundToGrid(p[Geom::Y]);
    }
    needPointsOrder = true;
    return n;
}

// Returns the new edge's index, or -1 for a loop or a negative end. Loops must stay out because an
// edge's two link pairs are told apart by which end matches the point.
int Shape::NewEdge(int from, int to)
{
    if (from == to || from < 0 || to < 0)
        return -1;
    type = ShapeType::graph;
    const int e = numberOfEdges();
    if (e >= maxEdges)
        growEdgeCapacity(2 * e + 1);
    // The ends begin at -1 so that LinkStart and LinkEnd see an unlinked edge and do not try to
    // unlink it first.
    edges.push_back(ShapeEdge{points[to].x - points[from].x, -1, -1, -1, -1, -1, -1});
    LinkStart(from, e);
    LinkEnd(to, e);
    if (hasEdgeGeometry) {
        edgeGeometry[e].weight = 1;
        edgeGeometry[e].rdx = edges[e].dx;
    }
    if (hasSweepSource) {
        sweepSource[e].treeNode = nullptr;
        sweepSource[e].listHead = -1;
    }
    if (hasBackData)
        backData[e] = EdgeBackData{-1, -1, 0.0, 0.0};
    needEdgesOrder = true;
    return e;
}

// Like NewEdge, but also returns -1 when the two points are already joined in either direction. It
// walks the list of one end, so the cost follows that point's degree.
int Shape::NewEdgeChecked(int from, int to)
{
    if (from == to || from < 0 || to < 0)
        return -1;
    for (int e = points[from].firstEdge; e >= 0;) {
        const ShapeEdge& E = edges[e];
        if ((E.st == from && E.en == to) || (E.st == to && E.en == from))
            return -1;
        const int next = NextAt(from, e);
        if (next == -2)
            break;
        e = next;
    }
    return NewEdge(from, to);
}

namespace ShapeGraphDetail {

// The link of edge `e` that points forward (next) or backward (prev) in the list of point p.
int* linkAt(ShapeEdge& e, int p, bool forward)
{
    // A neighbour may start at p while this edge ends there, so the link to patch depends on the
    // neighbour's own ends. This works only while its st or en still names p.
    if (e.st == p)
        return forward ? &e.startNext : &e.startPrev;
    if (e.en == p)
        return forward ? &e.endNext : &e.endPrev;
    return nullptr;
}

} // namespace ShapeGraphDetail

// Appends the edge at the tail of p's incidence list as an outgoing one, first taking it off its
// old start point if it has one.
void Shape::LinkStart(int p, int e)
{
    if (edges[e].st >= 0)
        UnlinkStart(e);
    ShapeEdge& E = edges[e];
    E.st = p;
    points[p].dO++;
    E.startNext = -1;
    E.startPrev = points[p].lastEdge;
    if (E.startPrev >= 0) {
        if (int* link = ShapeGraphDetail::linkAt(edges[E.startPrev], p, true))
            *link = e;
    }
    points[p].lastEdge = e;
    if (points[p].firstEdge < 0)
        points[p].firstEdge = e;
}

// Mirror of LinkStart for the incoming end; both kinds of incidence share the one list of p.
void Shape::LinkEnd(int p, int e)
{
    if (edges[e].en >= 0)
        UnlinkEnd(e);
    ShapeEdge& E = edges[e];
    E.en = p;
    points[p].dI++;
    E.endNext = -1;
    E.endPrev = points[p].lastEdge;
    if (E.endPrev >= 0) {
        if (int* link = ShapeGraphDetail::linkAt(edges[E.endPrev], p, true))
            *link = e;
    }
    points[p].lastEdge = e;
    if (points[p].firstEdge < 0)
        points[p].firstEdge = e;
}

// Takes the edge out of its start point's list by joining its two neighbours, and moves the
// point's head or tail if the edge was there. An edge without a start is left alone.
void Shape::UnlinkStart(int e)
{
    ShapeEdge& E = edges[e];
    const int p = E.st;
    if (p < 0)
        return;
    points[p].dO--;
    if (E.startPrev >= 0) {
        if (int* link = ShapeGraphDetail::linkAt(edges[E.startPrev], p, true))
            *link = E.startNext;
    }
    if (E.startNext >= 0) {
        if (int* link = ShapeGraphDetail::linkAt(edges[E.startNext], p, false))
            *link = E.startPrev;
    }
    if (points[p].firstEdge == e)
        points[p].firstEdge = E.startNext;
    if (points[p].lastEdge == e)
        points[p].lastEdge = E.startPrev;
    // startNext and startPrev keep their old values, so they mean something only while st is not
    // negative; ExchangeEdges and renumberEdges test for that.
    E.st = -1;
}

// Mirror of UnlinkStart: a negative en afterwards marks the end links as stale.
void Shape::UnlinkEnd(int e)
{
    ShapeEdge& E = edges[e];
    const int p = E.en;
    if (p < 0)
        return;
    points[p].dI--;
    if (E.endPrev >= 0) {
        if (int* link = ShapeGraphDetail::linkAt(edges[E.endPrev], p, true))
            *link = E.endNext;
    }
    if (E.endNext >= 0) {
        if (int* link = ShapeGraphDetail::linkAt(edges[E.endNext], p, false))
            *link = E.endPrev;
    }
    if (points[p].firstEdge == e)
        points[p].firstEdge = E.endNext;
    if (points[p].lastEdge == e)
        points[p].lastEdge = E.endPrev;
    E.en = -1;
}

// Fills the gap with the last edge to keep the array dense: removing edge 2 of 6 turns edge 5 into
// edge 2. A caller looping over indices must look at e again.
void Shape::RemoveEdge(int e)
{
    if (e < 0 || e >= numberOfEdges())
        return;
    type = ShapeType::graph;
    UnlinkStart(e);
    UnlinkEnd(e);
    const int last = numberOfEdges() - 1;
    // The edge is already unlinked, so the exchange renames only references to the last edge.
    if (e != last)
        ExchangeEdges(e, last);
    edges.pop_back();
    needEdgesOrder = true;
}

// Removes the point but not its edges, which stay with -1 at that end. The last point takes over
// index p.
void Shape::RemovePoint(int p)
{
    if (p < 0 || p >= numberOfPoints())
        return;
    needPointsOrder = true;
    for (int e = points[p].firstEdge; e >= 0 && e < numberOfEdges();) {
        ShapeEdge& E = edges[e];
        int next;
        if (E.st == p) {
            // The next edge has to be read before the links are cleared, or the walk would end
            // here.
            next = E.startNext;
            E.startNext = E.startPrev = E.st = -1;
        } else if (E.en == p) {
            next = E.endNext;
            E.endNext = E.endPrev = E.en = -1;
        } else {
            break;
        }
        e = next;
    }
    // With an empty list, ExchangePoints has no incidences to relabel for the point that is about
    // to go.
    points[p].firstEdge = -1;
    points[p].lastEdge = -1;
    const int last = numberOfPoints() - 1;
    if (p != last)
        ExchangePoints(p, last);
    points.pop_back();
}

// Turns the edge around in place. Neighbours store only its index, so both lists stay valid once
// its own link pairs are swapped, and its outward direction at each point is unchanged.
void Shape::ReverseEdge(int e)
{
    ShapeEdge& E = edges[e];
    std::swap(E.st, E.en);
    std::swap(E.startNext, E.endNext);
    std::swap(E.startPrev, E.endPrev);
    E.dx = -E.dx;
    if (E.st >= 0) {
        // The ends are already swapped here: the new start used to count this edge as incoming, so
        // one moves from dI to dO, and the reverse happens at the new end.
        points[E.st].dO++;
        points[E.st].dI--;
    }
    if (E.en >= 0) {
        points[E.en].dO--;
        points[E.en].dI++;
    }
    if (hasEdgeGeometry)
        edgeGeometry[e].weight = -edgeGeometry[e].weight;
    if (hasSweepDest)
        std::swap(sweepDest[e].leftWinding, sweepDest[e].rightWinding);
    if (hasBackData)
        std::swap(backData[e].tStart, backData[e].tEnd);
}

// Swaps the numbers of two edges, together with their side records and the references to them in
// links and points.
void Shape::ExchangeEdges(int a, int b)
{
    if (a == b)
        return;
    // Every record that may name a or b: the two edges, their live neighbours and their end points.
    int touched[10];
    // Two edges with up to four neighbours each give at most 10 records. Each must be listed once,
    // because renaming a record twice would undo the swap, for instance when a and b are
    // neighbours.
    int count = 0;
    auto addEdge = [&](int e) {
        if (e < 0)
            return;
        for (int i = 0; i < count; ++i) {
            if (touched[i] == e)
                return;
        }
        touched[count++] = e;
    };
    // Two edges have at most four end points, and a shared one is likewise listed once.
    int ends[4];
    int endCount = 0;
    auto addPoint = [&](int p) {
        if (p < 0)
            return;
        for (int i = 0; i < endCount; ++i) {
            if (ends[i] == p)
                return;
        }
        ends[endCount++] = p;
    };
    for (int e : {a, b}) {
        const ShapeEdge& E = edges[e];
        addEdge(e);
        if (E.st >= 0) {
            addEdge(E.startNext);
            addEdge(E.startPrev);
            addPoint(E.st);
        }
        if (E.en >= 0) {
            addEdge(E.endNext);
            addEdge(E.endPrev);
            addPoint(E.en);
        }
    }
    auto swapIndex = [a, b](int& v) {
        if (v == a)
            v = b;
        else if (v == b)
            v = a;
    };
    // References are renamed before the records move, since touched holds the old indices. This
    // also covers links between a and b themselves.
    for (int i = 0; i < count; ++i) {
        ShapeEdge& E = edges[touched[i]];
        swapIndex(E.startNext);
        swapIndex(E.startPrev);
        swapIndex(E.endNext);
        swapIndex(E.endPrev);
    }
    for (int i = 0; i < endCount; ++i) {
        swapIndex(points[ends[i]].firstEdge);
        swapIndex(points[ends[i]].lastEdge);
    }
    std::swap(edges[a], edges[b]);
    if (hasEdgeGeometry)
        std::swap(edgeGeometry[a], edgeGeometry[b]);
    if (hasSweepSource)
        std::swap(sweepSource[a], sweepSource[b]);
    if (hasSweepDest)
        std::swap(sweepDest[a], sweepDest[b]);
    if (hasBackData)
        std::swap(backData[a], backData[b]);
}

namespace ShapeGraphDetail {

// Moves the records kept[k] to place k of a side table.
template <class Table>
void keepRecords(Table& table, const std::vector<int>& kept)
{
    // The copy goes through a buffer because kept may list records in an order where writing one
    // place would overwrite a record still needed. The table keeps its size.
    std::vector<typename Table::value_type> moved;
    moved.reserve(kept.size());
    for (const int e : kept)
        moved.push_back(table[static_cast<size_t>(e)]);
    std::copy(moved.begin(), moved.end(), table.begin());
}

} // namespace ShapeGraphDetail

// Makes edge kept[k] the new edge k and drops those not listed. Indices in kept must be distinct,
// and dropped edges must already be unlinked, because a link to one becomes -1 and would cut the
// list short.
void Shape::renumberEdges(const std::vector<int>& kept)
{
    if (kept.size() == edges.size()) {
        bool same = true;
        for (size_t k = 0; k < kept.size() && same; ++k)
            same = kept[k] == static_cast<int>(k);
        if (same)
            return;
    }
    // Inverse of kept: for {0, 3, 1} out of four edges, old 0, 3 and 1 go to 0, 1 and 2, and old 2
    // keeps -1.
    std::vector<int> place(edges.size(), -1);
    for (size_t k = 0; k < kept.size(); ++k)
        place[static_cast<size_t>(kept[k])] = static_cast<int>(k);
    auto rename = [&place](int& e) {
        if (e >= 0)
            e = place[static_cast<size_t>(e)];
    };
    std::vector<ShapeEdge> moved;
    moved.reserve(kept.size());
    for (const int e : kept) {
        ShapeEdge E = edges[static_cast<size_t>(e)];
        // Links at a missing end may be stale and name an index beyond the current edges, so they
        // must not be looked up in place.
        if (E.st >= 0) {
            rename(E.startNext);
            rename(E.startPrev);
        }
        if (E.en >= 0) {
            rename(E.endNext);
            rename(E.endPrev);
        }
        moved.push_back(E);
    }
    edges.swap(moved);
    for (ShapePoint& p : points) {
        rename(p.firstEdge);
        rename(p.lastEdge);
    }
    if (hasEdgeGeometry)
        ShapeGraphDetail::keepRecords(edgeGeometry, kept);
    if (hasSweepSource)
        ShapeGraphDetail::keepRecords(sweepSource, kept);
    if (hasSweepDest)
        ShapeGraphDetail::keepRecords(sweepDest, kept);
    if (hasBackData)
        ShapeGraphDetail::keepRecords(backData, kept);
}

// Renames one end of the edges on a point's list. The owner and the label from are separate
// because ExchangePoints walks a list whose edges already carry a temporary label.
void Shape::relabelIncidences(int listOwner, int from, int to)
{
    for (int e = points[listOwner].firstEdge; e >= 0;) {
        ShapeEdge& E = edges[e];
        int next;
        if (E.st == from) {
            next = E.startNext;
            E.st = to;
        } else if (E.en == from) {
            next = E.endNext;
            E.en = to;
        } else {
            break;
        }
        e = next;
    }
}

void Shape::ExchangePoints(int a, int b)
{
    if (a == b)
        return;
    // The point count is an index no point has. With 6 points, swapping 1 and 4 takes an edge 1 to
    // 4 through 6 to 4 and 6 to 1 to the result 4 to 1; without it both ends would read 1 for a
    // while and the walk could follow the wrong links.
    const int temporary = numberOfPoints();
    relabelIncidences(a, a, temporary);
    relabelIncidences(b, b, a);
    relabelIncidences(a, temporary, b);
    std::swap(points[a], points[b]);
    if (hasPointWork)
        std::swap(pointWork[a], pointWork[b]);
}

// Sorts each point's list by outward direction and rewrites the links to match. Edge numbers do
// not change, so side tables are untouched.
void Shape::OrderIncidences()
{
    if (!needEdgesOrder)
        return;
    needEdgesOrder = false;
    const int edgeCount = numberOfEdges();
    if (edgeCount == 0)
        return;
    using ShapeGraphDetail::IncidenceEntry;
    // No loops exist, so an edge appears at most once in a point's list and edgeCount entries
    // suffice. g_malloc aborts on failure instead of returning null.
    auto* list = static_cast<IncidenceEntry*>(g_malloc(sizeof(IncidenceEntry) * static_cast<gsize>(edgeCount)));
    for (int p = 0; p < numberOfPoints(); ++p) {
        if (points[p].totalDegree() <= 1)
            continue;
        int k = 0;
        for (int e = points[p].firstEdge; e >= 0 && k < edgeCount;) {
            const ShapeEdge& E = edges[e];
            if (E.st == p) {
                list[k++] = IncidenceEntry{e, true, E.dx};
                e = E.startNext;
            } else if (E.en == p) {
                // An edge arriving with dx = (1, 0) leaves this point towards (-1, 0), hence the
                // sign change.
                list[k++] = IncidenceEntry{e, false, -E.dx};
                e = E.endNext;
            } else {
                break;
            }
        }
        if (k == 0)
            continue;
        BooleanSort::quickSort(
            0, k - 1, [list](int i) { return list[i]; },
            [](const IncidenceEntry& u, const IncidenceEntry& v) {
                return compareDirections(u.direction, v.direction, u.starts, v.starts) > 0;
            },
            [list](int i, int j) { std::swap(list[i], list[j]); });
        points[p].firstEdge = list[0].edge;
        points[p].lastEdge = list[k - 1].edge;
        for (int i = 0; i < k; ++i) {
            ShapeEdge& E = edges[list[i].edge];
            const int before = i > 0 ? list[i - 1].edge : -1;
            const int after = i + 1 < k ? list[i + 1].edge : -1;
            if (list[i].starts) {
                E.startPrev = before;
                E.startNext = after;
            } else {
                E.endPrev = before;
                E.endNext = after;
            }
        }
    }
    g_free(list);
}

template <class KeyAt, class Before>
void Shape::orderPoints(int lo, int hi, KeyAt keyAt, Before before)
{
    // An empty range, with hi below lo, also takes this branch, and quickSort does nothing with
    // it.
    if (hi - lo + 1 < ShapeGraphDetail::kReorderAtLeast) {
        BooleanSort::quickSort(lo, hi, keyAt, before, [this](int i, int j) { ExchangePoints(i, j); });
        return;
    }
    std::vector<decltype(keyAt(lo))> keys;
    keys.reserve(static_cast<size_t>(hi - lo + 1));
    for (int i = lo; i <= hi; ++i)
        keys.push_back(keyAt(i));
    // A range already in strictly rising order (a clean result ordered again) is where the sort
    // would leave it; with equal keys the sort's own order of them decides, so it runs.
    bool rising = true;
    for (size_t k = 1; k < keys.size() && rising; ++k)
        rising = before(keys[k - 1], keys[k]);
    if (rising)
        return;
    movePoints(lo, ShapeGraphDetail::sortedOrder(lo, keys, before));
}

// Applies an order, which must be a permutation of lo to lo + order.size() - 1, to the points,
// their work records and the edge ends that name them.
void Shape::movePoints(int lo, const std::vector<int>& order)
{
    // One pass over all edges pays off when at least a quarter of the points are in the range: 40
    // of 1000 gives 160, so the lists are walked instead. Either way, ends are renamed before the
    // points move, as the list walk reads heads at the old places.
    if (order.size() * 4 >= points.size())
        renameAllEdgeEnds(lo, order);
    else
        renameEdgeEndsAt(lo, order);
    std::vector<ShapePoint> moved;
    moved.reserve(order.size());
    for (const int from : order)
        moved.push_back(points[static_cast<size_t>(from)]);
    std::copy(moved.begin(), moved.end(), points.begin() + lo);
    if (hasPointWork) {
        std::vector<PointWork> movedWork;
        movedWork.reserve(order.size());
        for (const int from : order)
            movedWork.push_back(pointWork[static_cast<size_t>(from)]);
        std::copy(movedWork.begin(), movedWork.end(), pointWork.begin() + lo);
    }
}

void Shape::renameAllEdgeEnds(int lo, const std::vector<int>& order)
{
    // Starting from the identity leaves points outside the range with their own index.
    std::vector<int> place(static_cast<size_t>(numberOfPoints()));
    for (size_t p = 0; p < place.size(); ++p)
        place[p] = static_cast<int>(p);
    for (size_t k = 0; k < order.size(); ++k)
        place[static_cast<size_t>(order[k])] = lo + static_cast<int>(k);
    // Every edge at a point is on that point's incidence lists, so renaming all edge ends is the
    // renaming that the lists would give.
    for (ShapeEdge& e : edges) {
        if (e.st >= 0)
            e.st = place[static_cast<size_t>(e.st)];
        if (e.en >= 0)
            e.en = place[static_cast<size_t>(e.en)];
    }
}

void Shape::renameEdgeEndsAt(int lo, const std::vector<int>& order)
{
    // The ends are found through the points' incidence lists, all before any is renamed.
    struct Rename
    {
        int edge;
        bool start;
        int to;
    };
    // Renaming during the walk would break it: a later point recognises its edges by the old st
    // and en, and a new number could equal an old one still to be visited.
    std::vector<Rename> renames;
    for (size_t k = 0; k < order.size(); ++k) {
        const int from = order[k];
        const int to = lo + static_cast<int>(k);
        if (from == to)
            continue;
        for (int e = points[static_cast<size_t>(from)].firstEdge; e >= 0;) {
            const ShapeEdge& E = edges[static_cast<size_t>(e)];
            if (E.st == from) {
                renames.push_back({e, true, to});
                e = E.startNext;
            } else if (E.en == from) {
                renames.push_back({e, false, to});
                e = E.endNext;
            } else {
                break;
            }
        }
    }
    for (const Rename& r : renames) {
        ShapeEdge& E = edges[static_cast<size_t>(r.edge)];
        (r.start ? E.st : E.en) = r.to;
    }
}

// Orders by y, then x, on the exact coordinates. needPointsOrder is left as it was;
// OrderPointsIfNeeded clears it.
void Shape::OrderPoints(int lo, int hi)
{
    orderPoints(
        lo, hi, [this](int i) { return std::make_pair(points[i].x[Geom::Y], points[i].x[Geom::X]); },
        [](const std::pair<double, double>& u, const std::pair<double, double>& v) { return u < v; });
}

// As OrderPoints, with priorIndex deciding between equal coordinates, so pointWork must exist and
// its priorIndex be filled in.
void Shape::OrderPointsWithIndex(int lo, int hi)
{
    orderPoints(
        lo, hi,
        [this](int i) {
            return std::make_tuple(points[i].x[Geom::Y], points[i].x[Geom::X], pointWork[i].priorIndex);
        },
        [](const std::tuple<double, double, int>& u, const std::tuple<double, double, int>& v) { return u < v; });
}

// Orders by the grid coordinates in pointWork, so those must be current.
void Shape::OrderPointsRounded(int lo, int hi)
{
    orderPoints(
        lo, hi, [this](int i) { return std::make_pair(pointWork[i].ry, pointWork[i].rx); },
        [](const std::pair<double, double>& u, const std::pair<double, double>& v) { return u < v; });
}

void Shape::RotateEdges(int a, int b, int c)
{
    if (a == b || b == c || a == c)
        return;
    // With A, B, C at a, b, c, the first exchange gives B, A, C and the second B, C, A: each place
    // receives the next one's edge.
    ExchangeEdges(a, b);
    ExchangeEdges(b, c);
}

void Shape::RotatePoints(int a, int b, int c)
{
    if (a == b || b == c || a == c)
        return;
    ExchangePoints(a, b);
    ExchangePoints(b, c);
}

void Shape::OrderPointsIfNeeded()
{
    if (needPointsOrder && numberOfPoints() > 0)
        OrderPoints(0, numberOfPoints() - 1);
    needPointsOrder = false;
}

// Sorts all points by rounded y, then x, from pointWork, which PreparePointWork must have filled.
// Long ranges are compared through whole-number keys where integerKeys can supply them.
void Shape::OrderAllPointsRounded()
{
    const int n = numberOfPoints();
    if (n < ShapeGraphDetail::kReorderAtLeast) {
        if (n > 0)
            OrderPointsRounded(0, n - 1);
        return;
    }
    std::vector<GridOrder::GridKey> keys(static_cast<size_t>(n));
    // Equality counts as not rising, so a range with coincident points always goes on to the sort.
    bool rising = true;
    for (int i = 0; i < n; ++i) {
        const PointWork& w = pointWork[static_cast<size_t>(i)];
        keys[static_cast<size_t>(i)] = GridOrder::GridKey{w.ry, w.rx};
        if (i > 0 && rising) {
            const GridOrder::GridKey& before = keys[static_cast<size_t>(i) - 1];
            rising = before.y < w.ry || (before.y == w.ry && before.x < w.rx);
        }
    }
    if (rising)
        return;
    std::vector<uint64_t> gridKeys;
    if (!GridOrder::integerKeys(keys, gridKeys)) {
        OrderPointsRounded(0, n - 1);
        return;
    }
    std::vector<int> order = GridOrder::byKey(gridKeys);
    // Points with equal keys come out of the exchange sort in an order of its own. Where at most
    // one of them has edges (a ring's closing point lies on its first one and keeps none), their
    // order changes nothing for the sweep, which passes over points without edges; where two have
    // edges the exchange sort decides. It runs on the whole numbers, which compare as the
    // coordinates do and so lead it through the same exchanges.
    int withEdges = 0;
    // Counts points with edges within the current run of equal keys. With keys 5, 5, 8 and edges
    // at the first and last only, it restarts at 8, never reaches 2, and the order from byKey
    // stands.
    for (size_t k = 0; k < order.size(); ++k) {
        const auto at = static_cast<size_t>(order[k]);
        if (k > 0 && gridKeys[static_cast<size_t>(order[k - 1])] != gridKeys[at])
            withEdges = 0;
        if (points[at].totalDegree() > 0 && ++withEdges > 1) {
            // One such run is enough to redo the whole order, after which further checking is
            // pointless.
            order = ShapeGraphDetail::sortedOrder(0, gridKeys, std::less<uint64_t>());
            break;
        }
    }
    movePoints(0, order);
}

// Tables are sized to maxEdges rather than the edge count, so NewEdge can write by index. Asking
// for the current state changes nothing, which protects records already there.
void Shape::SetBackData(bool on)
{
    if (on == hasBackData)
        return;
    hasBackData = on;
    if (on)
        backData.resize(static_cast<size_t>(maxEdges));
    else
        backData.clear();
}

void Shape::SetEdgeGeometry(bool on)
{
    if (on == hasEdgeGeometry)
        return;
    hasEdgeGeometry = on;
    if (on)
        edgeGeometry.resize(static_cast<size_t>(maxEdges));
    else
        edgeGeometry.clear();
}

void Shape::SetSweepSource(bool on)
{
    if (on == hasSweepSource)
        return;
    hasSweepSource = on;
    if (on)
        sweepSource.resize(static_cast<size_t>(maxEdges));
    else
        sweepSource.clear();
}

void Shape::SetSweepDest(bool on)
{
    if (on == hasSweepDest)
        return;
    hasSweepDest = on;
    // The path walk carries the windings it finds over: they start at 0, not unset.
    if (on)
        sweepDest.assign(static_cast<size_t>(maxEdges), EdgeSweepDest{0, -1, -1, 0, 0});
    else
        sweepDest.clear();
}

void Shape::SetPointWork(bool on)
{
    // Switching off keeps the records: the nesting traversal reads what a conversion left.
    if (!on || hasPointWork)
        return;
    hasPointWork = true;
    // Kept records may belong to an earlier graph, so the ready flag is dropped to make
    // PreparePointWork write them again.
    pointWorkReady = false;
    boundsValid = false;
    pointWork.resize(static_cast<size_t>(maxPoints));
}

void Shape::EnableSweepSource()
{
    SetPointWork(true);
    SetEdgeGeometry(true);
    SetSweepSource(true);
}

// Rounds the points to the grid and clears their merge links, once until the ready flag is
// dropped. refShape and refEdge are left as they are.
void Shape::PreparePointWork()
{
    if (pointWorkReady)
        return;
    for (int i = 0; i < numberOfPoints(); ++i) {
        PointWork& w = pointWork[i];
        w.mergeIndex = 0;
        w.nextLinked = -1;
        w.rx = roundToGrid(points[i].x[Geom::X]);
        w.ry = roundToGrid(points[i].x[Geom::Y]);
    }
    pointWorkReady = true;
}

// Derives each edge's geometry from the rounded ends and empties its sweep state. Both ends must
// be linked, since they index pointWork directly, and the reciprocals are finite only if the ends
// differ after rounding.
void Shape::PrepareSweepEdges()
{
    for (int i = 0; i < numberOfEdges(); ++i) {
        const ShapeEdge& E = edges[i];
        EdgeGeometry& g = edgeGeometry[i];
        // Replaces the unrounded rdx from NewEdge. For (3, 4) the square length is 25, invLength
        // 0.2 and sine 0.8.
        g.rdx = Geom::Point(pointWork[E.en].rx - pointWork[E.st].rx, pointWork[E.en].ry - pointWork[E.st].ry);
        g.sqLength = Geom::dot(g.rdx, g.rdx);
        g.invSqLength = 1.0 / g.sqLength;
        g.invLength = 1.0 / std::sqrt(g.sqLength);
        // How steep the edge runs, whichever way it points.
        g.sine = std::fabs(g.invLength * g.rdx[Geom::Y]);
        // The list heads become -1 here, so each edge begins without crossings.
        sweepSource[i] = EdgeSweepSource{nullptr, nullptr, -1, -1, -1, -1, -1, -1, -1, -1};
    }
}

// Edges still hold their listHead after this, so those indices must not be followed until they are
// reset.
void Shape::FreeCrossings()
{
    g_free(crossings);
    crossings = nullptr;
    crossingCount = 0;
    crossingCapacity = 0;
}

// Records a crossing at parameter t of an edge and drops values outside 0 to 1; the ends
// themselves are accepted.
void Shape::PushCrossing(int edge, int point, double t)
{
    if (t < 0 || t > 1)
        return;
    if (crossingCount >= crossingCapacity) {
        crossingCapacity = 2 * crossingCount + 1;
        // The array may move when it grows, which is why the lists link by index and not by
        // pointer. On the first call crossings is null and g_realloc simply allocates.
        crossings = static_cast<EdgeCrossing*>(
            g_realloc(crossings, sizeof(EdgeCrossing) * static_cast<gsize>(crossingCapacity)));
    }
    // Inserts at the head, so an edge's list runs from newest to oldest: with head 3 and the new
    // crossing at 5, entry 5 links to 3 and the head becomes 5.
    crossings[crossingCount] = EdgeCrossing{sweepSource[edge].listHead, point, t};
    sweepSource[edge].listHead = crossingCount++;
}

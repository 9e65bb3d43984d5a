#include "geometry/boolean/GridArrangement.h"

#include "geometry/boolean/GridOrder.h"

#include <algorithm>
#include <cmath>

namespace GridArrangement {

namespace {

using Wide = __int128;

// Cutting that has not settled after this many rounds is left to the sweep engine.
constexpr int maximumCuttingRounds = 32;
constexpr size_t maximumCellEntriesPerSegment = 64;
// Circles come to about 5 candidate pairs a segment, wavy outlines to 17, dense random stars to
// more than 800; the grid pays up to somewhere between the last two.
constexpr double maximumPairsPerSegment = 128;

int64_t orient(GridPoint const& o, GridPoint const& p, GridPoint const& q)
{
    return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
}

int signOf(int64_t v)
{
    return (v > 0) - (v < 0);
}

// n / d to the nearest integer, halves away from zero.
int64_t roundedQuotient(Wide n, Wide d)
{
    if (d < 0) {
        n = -n;
        d = -d;
    }
    return static_cast<int64_t>(n >= 0 ? (2 * n + d) / (2 * d) : -((-2 * n + d) / (2 * d)));
}

// p, on the line through a and b, lies between them and on neither.
bool strictlyInside(GridPoint const& a, GridPoint const& b, GridPoint const& p)
{
    if (p == a || p == b)
        return false;
    if (a.x != b.x)
        return p.x > std::min(a.x, b.x) && p.x < std::max(a.x, b.x);
    return p.y > std::min(a.y, b.y) && p.y < std::max(a.y, b.y);
}

struct Cut
{
    uint32_t segment;
    int64_t along;
    GridPoint p;
};

// Where segments i and j meet inside one of them, that one is to be cut there.
void meet(std::vector<Segment> const& segments, uint32_t i, uint32_t j, std::vector<Cut>& cuts)
{
    Segment const& s = segments[i];
    Segment const& t = segments[j];
    // Segments that share an end (most often neighbours along a ring) meet elsewhere only when
    // they lie on one line.
    if (s.a == t.a || s.a == t.b || s.b == t.a || s.b == t.b) {
        GridPoint const& other = (t.a == s.a || t.a == s.b) ? t.b : t.a;
        if (orient(s.a, s.b, other) != 0)
            return;
    }
    const int s1 = signOf(orient(t.a, t.b, s.a));
    const int s2 = signOf(orient(t.a, t.b, s.b));
    if (s1 * s2 > 0)
        return;
    const int s3 = signOf(orient(s.a, s.b, t.a));
    const int s4 = signOf(orient(s.a, s.b, t.b));
    if (s3 * s4 > 0)
        return;
    auto cutAt = [&cuts](uint32_t k, Segment const& on, GridPoint const& p) {
        cuts.push_back({k, (p.x - on.a.x) * (on.b.x - on.a.x) + (p.y - on.a.y) * (on.b.y - on.a.y), p});
    };
    if (s1 == 0 || s2 == 0 || s3 == 0 || s4 == 0) {
        // An end on the other's line (both ends, for collinear segments): cut where it lies inside.
        if (s1 == 0 && strictlyInside(t.a, t.b, s.a))
            cutAt(j, t, s.a);
        if (s2 == 0 && strictlyInside(t.a, t.b, s.b))
            cutAt(j, t, s.b);
        if (s3 == 0 && strictlyInside(s.a, s.b, t.a))
            cutAt(i, s, t.a);
        if (s4 == 0 && strictlyInside(s.a, s.b, t.b))
            cutAt(i, s, t.b);
        return;
    }
    const int64_t d1 = orient(t.a, t.b, s.a);
    const Wide den = Wide(d1) - orient(t.a, t.b, s.b);
    const GridPoint p{s.a.x + roundedQuotient(Wide(s.b.x - s.a.x) * d1, den),
                      s.a.y + roundedQuotient(Wide(s.b.y - s.a.y) * d1, den)};
    if (p != s.a && p != s.b)
        cutAt(i, s, p);
    if (p != t.a && p != t.b)
        cutAt(j, t, p);
}

// A segment's box; coordinates within the limit fit in 32 bits.
struct Box
{
    int32_t x0, y0, x1, y1;
};

Box boxOf(Segment const& s)
{
    return {static_cast<int32_t>(std::min(s.a.x, s.b.x)), static_cast<int32_t>(std::min(s.a.y, s.b.y)),
            static_cast<int32_t>(std::max(s.a.x, s.b.x)), static_cast<int32_t>(std::max(s.a.y, s.b.y))};
}

// The cells a segment's box covers.
struct CellRange
{
    uint32_t x0, y0, x1, y1;
};

// A uniform grid over all segments, about one cell a segment, its cells a power of two wide so
// that they are found by shifts. Pieces cut from a segment stay inside its box (a crossing rounds
// to a grid point inside both boxes), so the grid stays valid for the pieces of what it holds.
class CellGrid
{
public:
    // False where long segments cover so many cells that the grid would not pay.
    bool frame(std::vector<Segment> const& segments)
    {
        int64_t x1 = -coordinateLimit;
        int64_t y1 = -coordinateLimit;
        x0 = coordinateLimit;
        y0 = coordinateLimit;
        for (Segment const& s : segments) {
            x0 = std::min({x0, s.a.x, s.b.x});
            y0 = std::min({y0, s.a.y, s.b.y});
            x1 = std::max({x1, s.a.x, s.b.x});
            y1 = std::max({y1, s.a.y, s.b.y});
        }
        const double n = double(segments.size());
        const double width = double(x1 - x0) + 1;
        const double height = double(y1 - y0) + 1;
        // Along a thin strip no more than two cells a segment.
        const double side = std::max(std::sqrt(width * height / n), std::max(width, height) / (2 * n));
        shift = 0;
        while (shift < 40 && double(int64_t(1) << shift) < side)
            ++shift;
        columns = static_cast<uint32_t>((x1 - x0) >> shift) + 1;
        rows = static_cast<uint32_t>((y1 - y0) >> shift) + 1;
        size_t total = 0;
        for (Segment const& s : segments) {
            const CellRange r = rangeOf(boxOf(s));
            total += size_t(r.x1 - r.x0 + 1) * (r.y1 - r.y0 + 1);
        }
        return total <= maximumCellEntriesPerSegment * segments.size() + 4096;
    }

    CellRange rangeOf(Box const& b) const
    {
        return {static_cast<uint32_t>((b.x0 - x0) >> shift), static_cast<uint32_t>((b.y0 - y0) >> shift),
                static_cast<uint32_t>((b.x1 - x0) >> shift), static_cast<uint32_t>((b.y1 - y0) >> shift)};
    }

    uint32_t columns = 0;
    uint32_t rows = 0;

private:
    int64_t x0 = 0;
    int64_t y0 = 0;
    int shift = 0;
};

// The segments of a list in the grid's cells.
struct CellLists
{
    std::vector<uint32_t> start;
    std::vector<uint32_t> entries;

    void fill(CellGrid const& grid, std::vector<CellRange> const& ranges, std::vector<uint32_t> const& members)
    {
        start.assign(size_t(grid.columns) * grid.rows + 1, 0);
        for (uint32_t i : members) {
            CellRange const& r = ranges[i];
            for (uint32_t cy = r.y0; cy <= r.y1; ++cy)
                for (uint32_t cx = r.x0; cx <= r.x1; ++cx)
                    ++start[size_t(cy) * grid.columns + cx + 1];
        }
        for (size_t c = 1; c < start.size(); ++c)
            start[c] += start[c - 1];
        entries.resize(start.back());
        std::vector<uint32_t> next(start.begin(), start.end() - 1);
        for (uint32_t i : members) {
            CellRange const& r = ranges[i];
            for (uint32_t cy = r.y0; cy <= r.y1; ++cy)
                for (uint32_t cx = r.x0; cx <= r.x1; ++cx)
                    entries[next[size_t(cy) * grid.columns + cx]++] = i;
        }
    }
};

// The cutting: each round tests every pair whose boxes meet and of which at least one is fresh
// (cut in the round before), each pair in the one cell that holds the lower corner of their
// boxes' overlap. The fresh segments of a round get lists of their own, where they are few; the
// others are found in the lists of the rounds before, which hold them in cells that still cover
// them.
class Cutter
{
public:
    // Provisional point numbers: a segment's start shares the number of the end before it in a
    // chain, and a chain's last end that of its start; other equal points are merged later.
    explicit Cutter(std::vector<Segment>& s) : segments(s)
    {
        ends.resize(segments.size());
        points.reserve(segments.size());
        size_t chainStart = 0;
        for (size_t k = 0; k < segments.size(); ++k) {
            if (k > chainStart && segments[k].a == segments[k - 1].b) {
                ends[k].first = ends[k - 1].second;
            } else {
                chainStart = k;
                ends[k].first = newPoint(segments[k].a);
            }
            if (segments[k].b == segments[chainStart].a) {
                ends[k].second = ends[chainStart].first;
                chainStart = k + 1;
            } else {
                ends[k].second = newPoint(segments[k].b);
            }
        }
    }

    // Each segment's provisional point numbers, and the points they stand for.
    std::vector<std::pair<uint32_t, uint32_t>> ends;
    std::vector<GridPoint> points;

    // False where the cutting does not settle or the grid would not pay.
    bool run()
    {
        if (!grid.frame(segments))
            return false;
        std::vector<uint32_t> members(segments.size());
        for (uint32_t i = 0; i < members.size(); ++i)
            members[i] = i;
        fresh.assign(segments.size(), 1);
        for (int round = 0; round < maximumCuttingRounds; ++round) {
            ranges.resize(segments.size());
            boxes.resize(segments.size());
            for (uint32_t i : members) {
                boxes[i] = boxOf(segments[i]);
                ranges[i] = grid.rangeOf(boxes[i]);
            }
            // Where many are fresh, one list of all of them costs less than looking each fresh
            // one up in the lists before.
            if (round > 0 && members.size() * 8 > segments.size()) {
                lists.clear();
                members.resize(segments.size());
                for (uint32_t i = 0; i < members.size(); ++i)
                    members[i] = i;
            }
            lists.emplace_back().fill(grid, ranges, members);
            if (round == 0 && tooDense(lists[0]))
                return false;
            cuts.clear();
            findCuts(members);
            if (cuts.empty())
                return true;
            members = applyCuts();
        }
        return false;
    }

private:
    // Outlines that cross each other densely (long spikes packed side by side) fill the cells with
    // so many pairs that the sweep engine's ordered line does better.
    bool tooDense(CellLists const& all) const
    {
        double pairs = 0;
        for (size_t c = 0; c + 1 < all.start.size(); ++c) {
            const double here = all.start[c + 1] - all.start[c];
            pairs += here * (here - 1) / 2;
        }
        return pairs > maximumPairsPerSegment * double(segments.size());
    }

    void findCuts(std::vector<uint32_t> const& members)
    {
        CellLists const& own = lists.back();
        for (uint32_t cy = 0; cy < grid.rows; ++cy) {
            for (uint32_t cx = 0; cx < grid.columns; ++cx) {
                const size_t c = size_t(cy) * grid.columns + cx;
                for (uint32_t p = own.start[c]; p < own.start[c + 1]; ++p)
                    for (uint32_t q = p + 1; q < own.start[c + 1]; ++q) {
                        if (fresh[own.entries[p]] || fresh[own.entries[q]])
                            test(own.entries[p], own.entries[q], cx, cy);
                    }
            }
        }
        // Fresh against the others, through the lists of the rounds before.
        for (size_t l = 0; l + 1 < lists.size(); ++l) {
            CellLists const& old = lists[l];
            for (uint32_t i : members) {
                if (!fresh[i])
                    continue;
                CellRange const& r = ranges[i];
                for (uint32_t cy = r.y0; cy <= r.y1; ++cy)
                    for (uint32_t cx = r.x0; cx <= r.x1; ++cx) {
                        const size_t c = size_t(cy) * grid.columns + cx;
                        for (uint32_t p = old.start[c]; p < old.start[c + 1]; ++p) {
                            if (!fresh[old.entries[p]])
                                test(i, old.entries[p], cx, cy);
                        }
                    }
            }
        }
    }

    void test(uint32_t i, uint32_t j, uint32_t cx, uint32_t cy)
    {
        Box const& bi = boxes[i];
        Box const& bj = boxes[j];
        if (bi.x0 > bj.x1 || bj.x0 > bi.x1 || bi.y0 > bj.y1 || bj.y0 > bi.y1)
            return;
        // Each segment's cells were taken when it last was fresh, which is when it last changed.
        CellRange const& ri = ranges[i];
        CellRange const& rj = ranges[j];
        if (std::max(ri.x0, rj.x0) != cx || std::max(ri.y0, rj.y0) != cy)
            return;
        meet(segments, i, j, cuts);
    }

    // Each cut segment keeps its place as its first piece; the other pieces go to the end. Returns
    // the fresh segments: the pieces.
    std::vector<uint32_t> applyCuts()
    {
        std::sort(cuts.begin(), cuts.end(), [](Cut const& u, Cut const& v) {
            if (u.segment != v.segment)
                return u.segment < v.segment;
            if (u.along != v.along)
                return u.along < v.along;
            return u.p.x != v.p.x ? u.p.x < v.p.x : u.p.y < v.p.y;
        });
        std::fill(fresh.begin(), fresh.end(), 0);
        std::vector<uint32_t> pieces;
        pieces.reserve(2 * cuts.size());
        segments.reserve(segments.size() + cuts.size());
        ends.reserve(segments.size() + cuts.size());
        points.reserve(points.size() + cuts.size());
        for (size_t k = 0; k < cuts.size();) {
            const uint32_t i = cuts[k].segment;
            const Segment s = segments[i];
            const std::pair<uint32_t, uint32_t> sEnds = ends[i];
            GridPoint from = s.a;
            uint32_t fromPoint = sEnds.first;
            bool first = true;
            auto add = [&](GridPoint const& to, uint32_t toPoint) {
                const Segment piece{from, to, s.windA, s.windB};
                if (first) {
                    segments[i] = piece;
                    ends[i] = {fromPoint, toPoint};
                    pieces.push_back(i);
                    first = false;
                } else {
                    pieces.push_back(static_cast<uint32_t>(segments.size()));
                    segments.push_back(piece);
                    ends.emplace_back(fromPoint, toPoint);
                }
                from = to;
                fromPoint = toPoint;
            };
            for (; k < cuts.size() && cuts[k].segment == i; ++k) {
                if (cuts[k].p != from && cuts[k].p != s.b)
                    add(cuts[k].p, newPoint(cuts[k].p));
            }
            add(s.b, sEnds.second);
        }
        fresh.resize(segments.size(), 0);
        for (uint32_t i : pieces)
            fresh[i] = 1;
        return pieces;
    }

    uint32_t newPoint(GridPoint const& p)
    {
        points.push_back(p);
        return static_cast<uint32_t>(points.size() - 1);
    }

    std::vector<Segment>& segments;
    CellGrid grid;
    std::vector<CellLists> lists;
    std::vector<CellRange> ranges;
    std::vector<Box> boxes;
    std::vector<uint8_t> fresh;
    std::vector<Cut> cuts;
};

// Half of the turn a direction lies in: 0 for [0, pi), 1 for [pi, 2 pi).
int halfOf(int64_t dx, int64_t dy)
{
    return (dy < 0 || (dy == 0 && dx < 0)) ? 1 : 0;
}

// The planar graph of the cut segments: points, merged edges and their half-edges around each point.
class Graph
{
public:
    std::vector<GridPoint> points;
    std::vector<uint32_t> edgeFrom, edgeTo;
    std::vector<int32_t> windA, windB; // for the edge from edgeFrom to edgeTo
    // Half-edge 2e runs along edge e, 2e + 1 against it.
    std::vector<uint32_t> firstOut; // per point, into `around`
    std::vector<uint32_t> around;   // outgoing half-edges of each point, counter-clockwise
    std::vector<uint32_t> slot;     // a half-edge's place in `around`
    std::vector<uint32_t> next;     // the next half-edge of the face on the left

    void build(std::vector<Segment> const& segments, std::vector<std::pair<uint32_t, uint32_t>> const& ends,
               std::vector<GridPoint> const& provisional);

    uint32_t tail(uint32_t h) const { return (h & 1) ? edgeTo[h >> 1] : edgeFrom[h >> 1]; }
    uint32_t head(uint32_t h) const { return (h & 1) ? edgeFrom[h >> 1] : edgeTo[h >> 1]; }
    int32_t windingStepA(uint32_t h) const { return (h & 1) ? -windA[h >> 1] : windA[h >> 1]; }
    int32_t windingStepB(uint32_t h) const { return (h & 1) ? -windB[h >> 1] : windB[h >> 1]; }
    // The outgoing half-edge after which a point's edges turn clockwise from h's twin.
    uint32_t clockwiseFrom(uint32_t h) const
    {
        const uint32_t t = h ^ 1;
        const uint32_t v = tail(t);
        const uint32_t s = slot[t];
        return around[s == firstOut[v] ? firstOut[v + 1] - 1 : s - 1];
    }

private:
    void sortAround();
};

void Graph::build(std::vector<Segment> const& segments, std::vector<std::pair<uint32_t, uint32_t>> const& ends,
                  std::vector<GridPoint> const& provisional)
{
    // Points merged and numbered in the order of x, then y, by the radix sort of compact keys.
    int64_t x0 = coordinateLimit, y0 = coordinateLimit, y1 = -coordinateLimit;
    for (GridPoint const& p : provisional) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    const uint64_t rowLength = static_cast<uint64_t>(y1 - y0) + 1;
    std::vector<uint64_t> keys(provisional.size());
    for (size_t i = 0; i < provisional.size(); ++i)
        keys[i] = static_cast<uint64_t>(provisional[i].x - x0) * rowLength + static_cast<uint64_t>(provisional[i].y - y0);
    const std::vector<int> order = GridOrder::byKey(keys);
    std::vector<uint32_t> pointOf(provisional.size());
    points.reserve(provisional.size());
    for (size_t k = 0; k < order.size(); ++k) {
        if (k == 0 || keys[order[k]] != keys[order[k - 1]])
            points.push_back(provisional[order[k]]);
        pointOf[order[k]] = static_cast<uint32_t>(points.size() - 1);
    }
    // Segments listed at their lower point; equal ones (the same other point) merged there.
    const size_t n = segments.size();
    std::vector<uint32_t> first(points.size() + 1, 0);
    for (size_t i = 0; i < n; ++i)
        ++first[std::min(pointOf[ends[i].first], pointOf[ends[i].second]) + 1];
    for (size_t v = 1; v < first.size(); ++v)
        first[v] += first[v - 1];
    std::vector<uint32_t> listed(n);
    {
        std::vector<uint32_t> next(first.begin(), first.end() - 1);
        for (uint32_t i = 0; i < n; ++i)
            listed[next[std::min(pointOf[ends[i].first], pointOf[ends[i].second])]++] = i;
    }
    edgeFrom.reserve(n);
    edgeTo.reserve(n);
    windA.reserve(n);
    windB.reserve(n);
    const size_t firstEdge = edgeFrom.size();
    for (uint32_t u = 0; u < points.size(); ++u) {
        const size_t edgesBefore = edgeFrom.size();
        for (uint32_t k = first[u]; k < first[u + 1]; ++k) {
            const uint32_t i = listed[k];
            const uint32_t a = pointOf[ends[i].first];
            const uint32_t b = pointOf[ends[i].second];
            const uint32_t v = std::max(a, b);
            const int32_t sign = a < b ? 1 : -1;
            size_t e = edgesBefore;
            while (e < edgeTo.size() && edgeTo[e] != v)
                ++e;
            if (e == edgeTo.size()) {
                edgeFrom.push_back(u);
                edgeTo.push_back(v);
                windA.push_back(0);
                windB.push_back(0);
            }
            windA[e] += sign * segments[i].windA;
            windB[e] += sign * segments[i].windB;
        }
    }
    // Edges that change no winding (a spike, a ring and its reverse) bound nothing.
    size_t kept = firstEdge;
    for (size_t e = firstEdge; e < edgeFrom.size(); ++e) {
        if (windA[e] == 0 && windB[e] == 0)
            continue;
        edgeFrom[kept] = edgeFrom[e];
        edgeTo[kept] = edgeTo[e];
        windA[kept] = windA[e];
        windB[kept] = windB[e];
        ++kept;
    }
    edgeFrom.resize(kept);
    edgeTo.resize(kept);
    windA.resize(kept);
    windB.resize(kept);
    sortAround();
}

void Graph::sortAround()
{
    const size_t halfEdges = 2 * edgeFrom.size();
    firstOut.assign(points.size() + 1, 0);
    for (uint32_t h = 0; h < halfEdges; ++h)
        ++firstOut[tail(h) + 1];
    for (size_t v = 1; v < firstOut.size(); ++v)
        firstOut[v] += firstOut[v - 1];
    around.resize(halfEdges);
    {
        std::vector<uint32_t> fill(firstOut.begin(), firstOut.end() - 1);
        for (uint32_t h = 0; h < halfEdges; ++h)
            around[fill[tail(h)]++] = h;
    }
    for (size_t v = 0; v < points.size(); ++v) {
        const uint32_t b = firstOut[v];
        const uint32_t e = firstOut[v + 1];
        if (e - b < 3)
            continue; // one or two edges are in turning order either way
        GridPoint const o = points[v];
        std::sort(around.begin() + b, around.begin() + e, [this, o](uint32_t h, uint32_t g) {
            GridPoint const& p = points[head(h)];
            GridPoint const& q = points[head(g)];
            const int hh = halfOf(p.x - o.x, p.y - o.y);
            const int hg = halfOf(q.x - o.x, q.y - o.y);
            if (hh != hg)
                return hh < hg;
            return orient(o, p, q) > 0;
        });
    }
    slot.resize(halfEdges);
    for (uint32_t s = 0; s < halfEdges; ++s)
        slot[around[s]] = s;
    next.resize(halfEdges);
    for (uint32_t h = 0; h < halfEdges; ++h)
        next[h] = clockwiseFrom(h);
}

// The windings at points just left of the parts' leftmost points, taken in the order of x, from
// every edge that a ray going down from there crosses. Points are numbered in the order of x and
// each edge starts at its lower point, so the edges come in the order of their left ends: one
// sweep to the right, keeping the edges that span the ray's x.
class RaysDown
{
public:
    explicit RaysDown(Graph const& graph) : g(graph) {}

    void windingsAt(GridPoint const& p, int& a, int& b)
    {
        const uint32_t edges = static_cast<uint32_t>(g.edgeFrom.size());
        for (; added < edges && g.points[g.edgeFrom[added]].x < p.x; ++added)
            active.push_back(added);
        // Edges ending left of the ray, and upright ones (both ends left of it), no longer span it.
        active.erase(std::remove_if(active.begin(), active.end(),
                                    [&](uint32_t e) { return g.points[g.edgeTo[e]].x < p.x; }),
                     active.end());
        a = 0;
        b = 0;
        for (uint32_t e : active) {
            // The edge runs to the right: it passes below p when p lies on its left.
            if (orient(g.points[g.edgeFrom[e]], g.points[g.edgeTo[e]], p) <= 0)
                continue;
            // Going up across an edge that runs to the right goes from its right to its left.
            a += g.windA[e];
            b += g.windB[e];
        }
    }

private:
    Graph const& g;
    std::vector<uint32_t> active;
    uint32_t added = 0;
};

// Traces the faces, then gives each its windings from a neighbour whose windings are known,
// starting each connected part from the face outside its leftmost point.
void countWindings(Graph const& g, std::vector<uint32_t>& faceOf, std::vector<int>& windA, std::vector<int>& windB)
{
    const uint32_t halfEdges = static_cast<uint32_t>(g.next.size());
    constexpr uint32_t none = ~0u;
    faceOf.assign(halfEdges, none);
    std::vector<uint32_t> firstOfFace;
    for (uint32_t h = 0; h < halfEdges; ++h) {
        if (faceOf[h] != none)
            continue;
        const uint32_t f = static_cast<uint32_t>(firstOfFace.size());
        firstOfFace.push_back(h);
        for (uint32_t k = h; faceOf[k] == none; k = g.next[k])
            faceOf[k] = f;
    }
    windA.assign(firstOfFace.size(), 0);
    windB.assign(firstOfFace.size(), 0);
    std::vector<uint8_t> known(firstOfFace.size(), 0);
    std::vector<uint32_t> stack;
    RaysDown rays(g);
    // Each connected part from its leftmost (then lowest) point, whose edges turn within
    // (-pi/2, pi/2]: the face towards -x from it lies left of the edge that turns furthest.
    for (uint32_t v = 0; v < g.points.size(); ++v) {
        const uint32_t b = g.firstOut[v];
        const uint32_t e = g.firstOut[v + 1];
        if (b == e || known[faceOf[g.around[b]]])
            continue;
        GridPoint const& o = g.points[v];
        uint32_t outer = g.around[b];
        for (uint32_t s = b + 1; s < e; ++s) {
            if (orient(o, g.points[g.head(outer)], g.points[g.head(g.around[s])]) > 0)
                outer = g.around[s];
        }
        const uint32_t from = faceOf[outer];
        rays.windingsAt(o, windA[from], windB[from]);
        known[from] = 1;
        stack.push_back(from);
        while (!stack.empty()) {
            const uint32_t face = stack.back();
            stack.pop_back();
            uint32_t h = firstOfFace[face];
            do {
                const uint32_t other = faceOf[h ^ 1];
                if (!known[other]) {
                    known[other] = 1;
                    windA[other] = windA[face] - g.windingStepA(h);
                    windB[other] = windB[face] - g.windingStepB(h);
                    stack.push_back(other);
                }
                h = g.next[h];
            } while (h != firstOfFace[face]);
        }
    }
}

// Drops points where a ring goes on straight or turns straight back, unless another ring or
// another pass of this one goes through them (a point kept on that ring would then lie inside
// this one's edge).
void dropStraightPoints(Graph const& g, std::vector<uint32_t>& ring, std::vector<uint8_t> const& passes)
{
    auto straight = [&g, &passes](uint32_t a, uint32_t b, uint32_t c) {
        return passes[b] == 1 && orient(g.points[a], g.points[b], g.points[c]) == 0;
    };
    std::vector<uint32_t> out;
    out.reserve(ring.size());
    for (uint32_t p : ring) {
        while (out.size() >= 2 && straight(out[out.size() - 2], out.back(), p))
            out.pop_back();
        out.push_back(p);
    }
    // The seam: the last points against the first ones.
    size_t begin = 0;
    bool changed = true;
    while (changed && out.size() - begin >= 3) {
        changed = false;
        if (straight(out[out.size() - 2], out.back(), out[begin])) {
            out.pop_back();
            changed = true;
        } else if (straight(out.back(), out[begin], out[begin + 1])) {
            ++begin;
            changed = true;
        }
    }
    ring.assign(out.begin() + static_cast<std::ptrdiff_t>(begin), out.end());
}

} // namespace

bool combine(std::vector<Segment> segments, FaceRule const& keep, FaceRule const& filledA, FaceRule const& filledB,
             Result& out)
{
    out = Result();
    if (segments.empty())
        return true;
    Cutter cutter(segments);
    if (!cutter.run())
        return false;
    Graph g;
    g.build(segments, cutter.ends, cutter.points);
    std::vector<uint32_t> faceOf;
    std::vector<int> windA;
    std::vector<int> windB;
    countWindings(g, faceOf, windA, windB);
    const size_t faces = windA.size();
    std::vector<uint8_t> inside(faces), insideA(faces), insideB(faces);
    for (size_t f = 0; f < faces; ++f) {
        inside[f] = keep(windA[f], windB[f]);
        insideA[f] = filledA(windA[f], windB[f]);
        insideB[f] = filledB(windA[f], windB[f]);
    }
    const uint32_t halfEdges = static_cast<uint32_t>(g.next.size());
    std::vector<uint8_t> bounding(halfEdges);
    for (uint32_t h = 0; h < halfEdges; ++h) {
        const uint32_t l = faceOf[h];
        const uint32_t r = faceOf[h ^ 1];
        bounding[h] = inside[l] && !inside[r];
        out.boundaryA = out.boundaryA || insideA[l] != insideA[r];
        out.boundaryB = out.boundaryB || insideB[l] != insideB[r];
    }
    // Each ring keeps the kept faces on its left (y up), taking at a shared point the bounding
    // edge next clockwise, so that parts touching at a point come out as separate rings (a hole
    // touching its outline stays in the outline's ring, as the sweep engine gives it).
    std::vector<uint8_t> passes(g.points.size(), 0);
    for (uint32_t h = 0; h < halfEdges; ++h) {
        if (bounding[h] && passes[g.tail(h)] < 2)
            ++passes[g.tail(h)];
    }
    std::vector<uint8_t> used(halfEdges, 0);
    std::vector<uint32_t> ring;
    for (uint32_t start = 0; start < halfEdges; ++start) {
        if (!bounding[start] || used[start])
            continue;
        ring.clear();
        uint32_t h = start;
        do {
            used[h] = 1;
            ring.push_back(g.tail(h));
            uint32_t k = g.clockwiseFrom(h);
            // A kept face lies left of h, so a bounding edge closes it before the turn comes round.
            while (!bounding[k] && k != (h ^ 1))
                k = g.clockwiseFrom(k ^ 1);
            if (k == (h ^ 1))
                return false;
            h = k;
        } while (h != start);
        dropStraightPoints(g, ring, passes);
        if (ring.size() < 3)
            continue;
        // With y down, as the program draws, the kept side is then on the left.
        std::vector<GridPoint>& points = out.rings.emplace_back();
        points.reserve(ring.size());
        for (auto it = ring.rbegin(); it != ring.rend(); ++it)
            points.push_back(g.points[*it]);
    }
    return true;
}

} // namespace GridArrangement

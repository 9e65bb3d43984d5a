#include "geometry/boolean/GridGraph.h"

#include "geometry/boolean/GridOrder.h"

#include <algorithm>

namespace GridArrangement {

namespace {

// Half of the turn a direction lies in: 0 for [0, pi), 1 for [pi, 2 pi).
int halfOf(int64_t dx, int64_t dy)
{
    return (dy < 0 || (dy == 0 && dx < 0)) ? 1 : 0;
}

} // namespace

void GridGraph::build(std::vector<Segment> const& segments,
                      std::vector<std::pair<uint32_t, uint32_t>> const& ends, std::vector<GridPoint> const& provisional)
{
    // Points merged and numbered in the order of x, then y, by the radix sort of compact keys.
    int64_t x0 = coordinateLimit, y0 = coordinateLimit, y1 = -coordinateLimit;
    for (GridPoint const& p : provisional) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    const uint64_t rowLength = static_cast<uint64_t>(y1 - y0) + 1;
    keys.resize(provisional.size());
    for (size_t i = 0; i < provisional.size(); ++i)
        keys[i] = static_cast<uint64_t>(provisional[i].x - x0) * rowLength + static_cast<uint64_t>(provisional[i].y - y0);
    GridOrder::byKey(keys, order, sortRoom);
    pointOf.resize(provisional.size());
    points.clear();
    points.reserve(provisional.size());
    for (size_t k = 0; k < order.size(); ++k) {
        if (k == 0 || keys[order[k]] != keys[order[k - 1]])
            points.push_back(provisional[order[k]]);
        pointOf[order[k]] = static_cast<uint32_t>(points.size() - 1);
    }
    // Segments listed at their lower point; equal ones (the same other point) merged there.
    const size_t n = segments.size();
    first.assign(points.size() + 1, 0);
    for (size_t i = 0; i < n; ++i)
        ++first[std::min(pointOf[ends[i].first], pointOf[ends[i].second]) + 1];
    for (size_t v = 1; v < first.size(); ++v)
        first[v] += first[v - 1];
    // Each listed with what the merging reads of it, so that it reads the list in order instead
    // of the segments out of order.
    listed.resize(n);
    cursor.assign(first.begin(), first.end() - 1);
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t a = pointOf[ends[i].first];
        const uint32_t b = pointOf[ends[i].second];
        const int32_t sign = a < b ? 1 : -1;
        listed[cursor[std::min(a, b)]++] = {std::max(a, b), sign * segments[i].windA, sign * segments[i].windB};
    }
    edgeFrom.clear();
    edgeTo.clear();
    windA.clear();
    windB.clear();
    edgeFrom.reserve(n);
    edgeTo.reserve(n);
    windA.reserve(n);
    windB.reserve(n);
    const size_t firstEdge = edgeFrom.size();
    for (uint32_t u = 0; u < points.size(); ++u) {
        const size_t edgesBefore = edgeFrom.size();
        for (uint32_t k = first[u]; k < first[u + 1]; ++k) {
            const uint32_t v = listed[k].to;
            size_t e = edgesBefore;
            while (e < edgeTo.size() && edgeTo[e] != v)
                ++e;
            if (e == edgeTo.size()) {
                edgeFrom.push_back(u);
                edgeTo.push_back(v);
                windA.push_back(0);
                windB.push_back(0);
            }
            windA[e] += listed[k].windA;
            windB[e] += listed[k].windB;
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

void GridGraph::sortAround()
{
    const size_t halfEdges = 2 * edgeFrom.size();
    firstOut.assign(points.size() + 1, 0);
    for (uint32_t h = 0; h < halfEdges; ++h)
        ++firstOut[tail(h) + 1];
    for (size_t v = 1; v < firstOut.size(); ++v)
        firstOut[v] += firstOut[v - 1];
    around.resize(halfEdges);
    cursor.assign(firstOut.begin(), firstOut.end() - 1);
    for (uint32_t h = 0; h < halfEdges; ++h)
        around[cursor[tail(h)]++] = h;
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

} // namespace GridArrangement

#include "geometry/boolean/GridArrangement.h"

#include "geometry/boolean/GridCutting.h"
#include "geometry/boolean/GridGraph.h"

#include <algorithm>
#include <memory>

namespace GridArrangement {

namespace {

// A combination's working room, kept on each thread from one call to the next: the union of a
// thousand small outlines fills megabytes that, fresh from the system on every call, would be
// faulted in anew each time.
struct ArrangementRoom
{
    std::vector<Segment> segments;
    GridCutter cutter;
    GridGraph graph;
    std::vector<uint32_t> faceOf, firstOfFace, stack, active, ring, straightened;
    std::vector<int> windA, windB;
    std::vector<uint8_t> known, inside, insideA, insideB, bounding, passes, used;
};

// Room for more segments than this (a few hundred bytes of room each) is let go after the call
// rather than kept.
constexpr size_t maximumKeptSegments = size_t(1) << 18;

std::unique_ptr<ArrangementRoom>& roomOfThread()
{
    thread_local std::unique_ptr<ArrangementRoom> room;
    if (!room)
        room = std::make_unique<ArrangementRoom>();
    return room;
}

// The windings at points just left of the parts' leftmost points, taken in the order of x, from
// every edge that a ray going down from there crosses. Points are numbered in the order of x and
// each edge starts at its lower point, so the edges come in the order of their left ends: one
// sweep to the right, keeping the edges that span the ray's x.
class RaysDown
{
public:
    RaysDown(GridGraph const& graph, std::vector<uint32_t>& activeRoom) : g(graph), active(activeRoom)
    {
        active.clear();
    }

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
    GridGraph const& g;
    std::vector<uint32_t>& active;
    uint32_t added = 0;
};

// Traces the faces, then gives each its windings from a neighbour whose windings are known,
// starting each connected part from the face outside its leftmost point.
void countWindings(ArrangementRoom& room)
{
    GridGraph const& g = room.graph;
    std::vector<uint32_t>& faceOf = room.faceOf;
    std::vector<uint32_t>& firstOfFace = room.firstOfFace;
    std::vector<int>& windA = room.windA;
    std::vector<int>& windB = room.windB;
    const uint32_t halfEdges = static_cast<uint32_t>(g.next.size());
    constexpr uint32_t none = ~0u;
    faceOf.assign(halfEdges, none);
    firstOfFace.clear();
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
    std::vector<uint8_t>& known = room.known;
    known.assign(firstOfFace.size(), 0);
    std::vector<uint32_t>& stack = room.stack;
    stack.clear();
    RaysDown rays(g, room.active);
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
void dropStraightPoints(GridGraph const& g, std::vector<uint32_t>& ring, std::vector<uint8_t> const& passes,
                        std::vector<uint32_t>& out)
{
    auto straight = [&g, &passes](uint32_t a, uint32_t b, uint32_t c) {
        return passes[b] == 1 && orient(g.points[a], g.points[b], g.points[c]) == 0;
    };
    out.clear();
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

namespace {

bool combineIn(ArrangementRoom& room, FaceRule const& keep, FaceRule const& filledA, FaceRule const& filledB,
               Result& out)
{
    std::vector<Segment>& segments = room.segments;
    if (segments.empty())
        return true;
    if (!room.cutter.run(segments))
        return false;
    GridGraph& g = room.graph;
    g.build(segments, room.cutter.ends(), room.cutter.points());
    countWindings(room);
    std::vector<uint32_t> const& faceOf = room.faceOf;
    std::vector<int> const& windA = room.windA;
    std::vector<int> const& windB = room.windB;
    const size_t faces = windA.size();
    std::vector<uint8_t>& inside = room.inside;
    std::vector<uint8_t>& insideA = room.insideA;
    std::vector<uint8_t>& insideB = room.insideB;
    inside.resize(faces);
    insideA.resize(faces);
    insideB.resize(faces);
    for (size_t f = 0; f < faces; ++f) {
        inside[f] = keep(windA[f], windB[f]);
        insideA[f] = filledA(windA[f], windB[f]);
        insideB[f] = filledB(windA[f], windB[f]);
    }
    const uint32_t halfEdges = static_cast<uint32_t>(g.next.size());
    std::vector<uint8_t>& bounding = room.bounding;
    bounding.resize(halfEdges);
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
    std::vector<uint8_t>& passes = room.passes;
    passes.assign(g.points.size(), 0);
    for (uint32_t h = 0; h < halfEdges; ++h) {
        if (bounding[h] && passes[g.tail(h)] < 2)
            ++passes[g.tail(h)];
    }
    std::vector<uint8_t>& used = room.used;
    used.assign(halfEdges, 0);
    std::vector<uint32_t>& ring = room.ring;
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
        dropStraightPoints(g, ring, passes, room.straightened);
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

} // namespace

std::vector<Segment>& segmentRoom()
{
    std::vector<Segment>& segments = roomOfThread()->segments;
    segments.clear();
    return segments;
}

bool combine(FaceRule const& keep, FaceRule const& filledA, FaceRule const& filledB, Result& out)
{
    out = Result();
    std::unique_ptr<ArrangementRoom>& room = roomOfThread();
    const bool done = combineIn(*room, keep, filledA, filledB, out);
    if (room->segments.size() > maximumKeptSegments)
        room.reset();
    return done;
}

} // namespace GridArrangement

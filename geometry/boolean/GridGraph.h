#pragma once
// The planar graph of the grid arrangement's cut segments.
#include "geometry/boolean/GridArrangement.h"
#include "geometry/boolean/GridOrder.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace GridArrangement {

// The planar graph of the cut segments: points, merged edges and their half-edges around each point.
// Building it again keeps the room of the graph before.
class GridGraph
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

    // Working room of a build.
    std::vector<uint64_t> keys;
    std::vector<int> order;
    GridOrder::SortRoom sortRoom;
    // A segment listed at its lower point: its other point and its windings from the lower one.
    struct Listed
    {
        uint32_t to;
        int32_t windA;
        int32_t windB;
    };
    std::vector<Listed> listed;
    std::vector<uint32_t> pointOf, first, cursor;
};

} // namespace GridArrangement

#pragma once
// The combination core for outlines made only of straight segments on the engine's grid: all
// segments of all operands are cut where they meet (crossings rounded to the grid, the cutting
// repeated until no two pieces cross), equal pieces merged with their windings summed, and the
// windings of every face counted once from its neighbours. The faces a caller's rule keeps come
// back as rings with the filled side on their left with y down, as the sweep engine gives them.
#include <cstdint>
#include <functional>
#include <vector>

namespace GridArrangement {

struct GridPoint
{
    int64_t x;
    int64_t y;
    bool operator==(GridPoint const& o) const { return x == o.x && y == o.y; }
    bool operator!=(GridPoint const& o) const { return !(*this == o); }
};

// Twice the signed area of the triangle o, p, q: positive where q lies left of the way from o to
// p (x right, y up), zero where the three lie on one line.
inline int64_t orient(GridPoint const& o, GridPoint const& p, GridPoint const& q)
{
    return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
}

// A directed segment and what it adds to the winding on its left (x right, y up) in each of the
// two operands.
struct Segment
{
    GridPoint a;
    GridPoint b;
    int32_t windA;
    int32_t windB;
};

// Coordinates on the grid must stay below this magnitude: products of two differences then fit
// in 64 bits and the crossings' numerators in 128.
constexpr int64_t coordinateLimit = int64_t(1) << 29;

// Whether a face with these windings (left-is-positive with y up) is filled.
using FaceRule = std::function<bool(int windA, int windB)>;

struct Result
{
    std::vector<std::vector<GridPoint>> rings;
    // Whether any edge separates filled from unfilled under each operand's own rule alone.
    bool boundaryA = false;
    bool boundaryB = false;
};

// The calling thread's list for the segments of its next combination, emptied. Its room is kept
// from one call to the next, as the combination's own working room is.
std::vector<Segment>& segmentRoom();

// Combines the segments put in segmentRoom() (they are cut in place there). Returns false, for
// the caller to fall back to the sweep engine, where the grid would not pay (long segments over
// many cells, outlines crossing each other densely) or the cutting does not settle.
bool combine(FaceRule const& keep, FaceRule const& filledA, FaceRule const& filledB, Result& out);

} // namespace GridArrangement

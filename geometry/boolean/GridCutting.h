#pragma once
// The grid arrangement's cutting: straight segments on the grid cut where they meet until no two
// of the pieces cross.
#include "geometry/boolean/GridArrangement.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace GridArrangement {

// Crossings are rounded to the grid, touching and collinear overlapping segments cut at each
// other's ends; each segment's pieces take its place. The cutter keeps its working lists from one
// run to the next, so that their memory is used again instead of being handed back and faulted in
// anew.
class GridCutter
{
public:
    GridCutter();
    ~GridCutter();

    // False where the grid would not pay (long segments over many cells, outlines crossing each
    // other densely) or the cutting does not settle.
    bool run(std::vector<Segment>& segments);

    // The provisional numbers of each piece's two points, and the points they stand for (one point
    // may have several numbers).
    std::vector<std::pair<uint32_t, uint32_t>> const& ends() const;
    std::vector<GridPoint> const& points() const;

private:
    class Work;
    std::unique_ptr<Work> work;
};

} // namespace GridArrangement

#include "geometry/PathEndIndex.h"

#include "geometry/PathUtils.h"

#include <algorithm>
#include <cmath>

namespace pathendindex_detail {

// Cells beyond this many from the origin are merged into the outermost ones: neighbouring points
// stay in neighbouring cells, and the cell number stays exact in a double.
constexpr double kMaxCell = 1125899906842624.0; // 2^50

// Cells at least twice the tolerance: two points within it lie in the same or adjacent cells
// whatever the rounding of the division. A tolerance of 0 still needs cells of some size.
constexpr double kMinCellSize = 1e-6;

// The neighbouring cells along one axis that may hold a point within the tolerance of a point at
// the given position in cells (half a cell at most): only the side of the nearer border, and both
// when the point is near the middle, by a margin well beyond the rounding of the division.
void neighbours(double position, int& from, int& to)
{
    const double fraction = position - std::floor(position);
    const double margin = 1e-9 + std::abs(position) * 1e-15;
    from = fraction >= 0.5 + margin ? 0 : -1;
    to = fraction < 0.5 - margin ? 0 : 1;
}

} // namespace pathendindex_detail

PathEndIndex::PathEndIndex(const QList<WkDxfPathItem*>& items, double tolerance)
    : m_items(items)
    , m_tolerance(tolerance)
    , m_cellSize(std::max(2 * tolerance, pathendindex_detail::kMinCellSize))
    , m_joinsNothing(!(tolerance >= 0))
    , m_taken(size_t(items.size()), false)
{
    if (m_joinsNothing)
        return;
    // An infinite tolerance reaches every finite point: one cell holds them all.
    if (!std::isfinite(m_cellSize))
        m_cellSize = 0;
    // The cell of each end; an end in the cell of its piece's other end, or near nothing, is
    // left out.
    std::vector<std::pair<Cell, int>> ends;
    ends.reserve(size_t(items.size()) * 2);
    for (int i = 0; i < items.size(); ++i) {
        Cell start{};
        Cell end{};
        const bool hasStart = cellOf(items[i]->start, start);
        if (hasStart)
            ends.push_back({start, i});
        if (cellOf(items[i]->end, end) && !(hasStart && end == start))
            ends.push_back({end, i});
    }
    size_t capacity = 16;
    while (capacity < ends.size() * 2)
        capacity *= 2;
    m_runs.assign(capacity, Run{{0, 0}, 0, 0});
    m_used.assign((capacity + 63) / 64, 0);
    m_mask = capacity - 1;
    // Count the ends of each cell, lay the runs out one after another, then fill them in list
    // order, so that every run is in list order without sorting.
    for (const auto& e : ends) {
        const size_t slot = slotOf(e.first);
        m_used[slot / 64] |= std::uint64_t(1) << (slot % 64);
        Run& run = m_runs[slot];
        run.cell = e.first;
        ++run.count;
    }
    std::uint32_t next = 0;
    for (Run& run : m_runs) {
        run.begin = next;
        next += run.count;
    }
    std::vector<std::uint32_t> filled(capacity, 0);
    m_positions.resize(ends.size());
    for (const auto& e : ends) {
        const size_t slot = slotOf(e.first);
        m_positions[m_runs[slot].begin + filled[slot]++] = e.second;
    }
}

size_t PathEndIndex::slotOf(const Cell& cell) const
{
    // splitmix-style mixing of both coordinates: grid cells are dense, so plain xor would collide.
    std::uint64_t h = std::uint64_t(cell.x) * 0x9E3779B97F4A7C15ull ^ (std::uint64_t(cell.y) + 0x632BE59BD9B4E019ull);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    size_t slot = size_t(h) & m_mask;
    while (isUsed(slot) && !(m_runs[slot].cell == cell))
        slot = (slot + 1) & m_mask;
    return slot;
}

bool PathEndIndex::cellOf(const QPointF& p, Cell& cell) const
{
    // A point with an infinite or undefined coordinate is near nothing, as pointsWithin says.
    if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
        return false;
    if (m_cellSize == 0) {
        cell = {0, 0};
        return true;
    }
    using pathendindex_detail::kMaxCell;
    cell.x = std::int64_t(std::clamp(std::floor(p.x() / m_cellSize), -kMaxCell, kMaxCell));
    cell.y = std::int64_t(std::clamp(std::floor(p.y() / m_cellSize), -kMaxCell, kMaxCell));
    return true;
}

bool PathEndIndex::meets(int position, const QPointF& p) const
{
    const WkDxfPathItem* item = m_items[position];
    return pointsWithin(item->start, p, m_tolerance) || pointsWithin(item->end, p, m_tolerance);
}

int PathEndIndex::firstNear(const QPointF& p, int before) const
{
    Cell centre{};
    if (!cellOf(p, centre))
        return before;
    int best = before;
    int fromX = 0, toX = 0, fromY = 0, toY = 0;
    if (m_cellSize != 0) {
        pathendindex_detail::neighbours(p.x() / m_cellSize, fromX, toX);
        pathendindex_detail::neighbours(p.y() / m_cellSize, fromY, toY);
    }
    for (int dx = fromX; dx <= toX; ++dx) {
        for (int dy = fromY; dy <= toY; ++dy) {
            // Most cells near an end are empty: the small table of used slots says so without
            // reading the large one.
            const size_t slot = slotOf(Cell{centre.x + dx, centre.y + dy});
            if (!isUsed(slot))
                continue;
            const Run& run = m_runs[slot];
            const std::uint32_t end = run.begin + run.count;
            // A run is in list order: its first untaken piece that meets is its earliest.
            for (std::uint32_t i = run.begin; i < end; ++i) {
                const int position = m_positions[i];
                if (best >= 0 && position >= best)
                    break;
                if (!m_taken[size_t(position)] && meets(position, p)) {
                    best = position;
                    break;
                }
            }
        }
    }
    return best;
}

int PathEndIndex::firstNear(const QPointF& a, const QPointF& b) const
{
    if (m_joinsNothing)
        return -1;
    return firstNear(b, firstNear(a, -1));
}

void PathEndIndex::take(int position)
{
    m_taken[size_t(position)] = true;
}

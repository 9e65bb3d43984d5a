#pragma once
// The open pieces of one join list, indexed by the grid cells of their end points, so that the
// joiner finds the earliest piece with an end near a point without comparing it with every
// piece in the list.
#include "geometry/WkDxfPathItem.h"

#include <QList>
#include <QPointF>

#include <cstdint>
#include <vector>

class PathEndIndex
{
public:
    // tolerance: manhattan, as pointsWithin; a negative or NaN tolerance joins nothing.
    PathEndIndex(const QList<WkDxfPathItem*>& items, double tolerance);

    // The list position of the earliest piece not yet taken with an end within the tolerance of
    // either point, or -1.
    int firstNear(const QPointF& a, const QPointF& b) const;
    void take(int position);
    bool isTaken(int position) const { return m_taken[size_t(position)]; }

private:
    struct Cell
    {
        std::int64_t x;
        std::int64_t y;
        bool operator==(const Cell& other) const { return x == other.x && y == other.y; }
    };
    // A run of m_positions: the pieces with an end in one cell.
    struct Run
    {
        Cell cell;
        std::uint32_t begin;
        std::uint32_t count;
    };

    bool cellOf(const QPointF& p, Cell& cell) const;
    // The slot of the cell in m_runs: its run, or the empty slot where it would go.
    size_t slotOf(const Cell& cell) const;
    bool isUsed(size_t slot) const { return (m_used[slot / 64] >> (slot % 64)) & 1; }
    bool meets(int position, const QPointF& p) const;
    int firstNear(const QPointF& p, int before) const;

    const QList<WkDxfPathItem*>& m_items;
    double m_tolerance;
    double m_cellSize;
    bool m_joinsNothing;
    // Positions of the pieces, grouped by cell, each group in list order.
    std::vector<int> m_positions;
    // Open addressing on the cells; a slot with count 0 is empty, and its bit in m_used clear.
    std::vector<Run> m_runs;
    std::vector<std::uint64_t> m_used;
    size_t m_mask = 0;
    std::vector<bool> m_taken;
};

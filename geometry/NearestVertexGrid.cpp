#include "geometry/NearestVertexGrid.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace nearestvertexgrid_detail {

// Cell numbers of far-away query points are clamped to this: still exact in a double and in an
// int64, and clamping only brings the query's cell nearer to the grid, so the distance bound of a
// ring stays a lower bound.
constexpr double kMaxCell = 1125899906842624.0; // 2^50

// A layout for fewer points pays once the points alive are this many and a quarter of those at
// the last layout.
constexpr size_t kRebuildFrom = 256;

} // namespace nearestvertexgrid_detail

void NearestVertexGrid::add(int owner, const QPointF& point)
{
    // QLineF's length to such a point is never below a limit: a plain scan never picks it.
    if (owner < 0 || !std::isfinite(point.x()) || !std::isfinite(point.y()))
        return;
    if (size_t(owner) >= m_ownerPoints.size()) {
        m_ownerPoints.resize(size_t(owner) + 1, 0);
        m_taken.resize(size_t(owner) + 1, false);
    }
    if (m_taken[size_t(owner)])
        return;
    m_vertices.push_back({point, owner});
    ++m_ownerPoints[size_t(owner)];
    ++m_alive;
    m_built = false;
}

void NearestVertexGrid::take(int owner)
{
    if (owner < 0 || size_t(owner) >= m_taken.size() || m_taken[size_t(owner)])
        return;
    m_taken[size_t(owner)] = true;
    m_alive -= size_t(m_ownerPoints[size_t(owner)]);
}

void NearestVertexGrid::build()
{
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const Vertex& v : m_vertices) {
        if (m_taken[size_t(v.owner)])
            continue;
        minX = std::min(minX, v.point.x());
        maxX = std::max(maxX, v.point.x());
        minY = std::min(minY, v.point.y());
        maxY = std::max(maxY, v.point.y());
    }
    // About one point a cell. A spread that overflows a double gets one cell for everything.
    const double count = double(std::max<size_t>(m_alive, 1));
    const double width = maxX - minX;
    const double height = maxY - minY;
    double cell = width > 0 && height > 0 ? std::sqrt(width / count * height) : std::max(width, height) / count;
    if (!(cell > 0) || !std::isfinite(cell) || !std::isfinite(width) || !std::isfinite(height))
        cell = 0;
    m_magnitude = std::max({std::abs(minX), std::abs(maxX), std::abs(minY), std::abs(maxY)});
    m_origin = QPointF(minX, minY);
    m_cellSize = cell;
    const double most = 2 * count + 1;
    m_columns = cell > 0 ? int(std::min(std::floor(width / cell) + 1, most)) : 1;
    m_rows = cell > 0 ? int(std::min(std::floor(height / cell) + 1, most)) : 1;
    m_cells.assign(size_t(m_columns) * size_t(m_rows), {});
    for (size_t i = 0; i < m_vertices.size(); ++i) {
        const Vertex& v = m_vertices[i];
        if (m_taken[size_t(v.owner)])
            continue;
        const int column = cellIndex(v.point.x(), minX, m_columns);
        const int row = cellIndex(v.point.y(), minY, m_rows);
        m_cells[size_t(row) * size_t(m_columns) + size_t(column)].push_back(int(i));
    }
    m_aliveAtBuild = m_alive;
    m_built = true;
}

int NearestVertexGrid::cellIndex(double offset, double origin, int count) const
{
    if (m_cellSize == 0)
        return 0;
    return int(std::clamp(std::floor((offset - origin) / m_cellSize), 0.0, double(count - 1)));
}

void NearestVertexGrid::scanCell(std::vector<int>& cell, const QPointF& from, double& best, int& chosen)
{
    for (size_t i = 0; i < cell.size();) {
        const int index = cell[i];
        const Vertex& v = m_vertices[size_t(index)];
        if (m_taken[size_t(v.owner)]) {
            cell[i] = cell.back();
            cell.pop_back();
            continue;
        }
        const double distance = QLineF(from, v.point).length();
        if (distance < best || (distance == best && chosen >= 0 && index < chosen)) {
            best = distance;
            chosen = index;
        }
        ++i;
    }
}

NearestVertexGrid::Hit NearestVertexGrid::nearest(const QPointF& from, double limit)
{
    using nearestvertexgrid_detail::kMaxCell;
    if (m_alive == 0)
        return {};
    if (!m_built || (m_aliveAtBuild >= nearestvertexgrid_detail::kRebuildFrom && m_alive * 4 < m_aliveAtBuild))
        build();
    // The query's cell, which may lie outside the grid.
    const auto queryCell = [this](double offset, double origin) -> std::int64_t {
        if (m_cellSize == 0)
            return 0;
        const double cell = std::floor((offset - origin) / m_cellSize);
        return std::int64_t(std::isnan(cell) ? 0.0 : std::clamp(cell, -kMaxCell, kMaxCell));
    };
    const std::int64_t qx = queryCell(from.x(), m_origin.x());
    const std::int64_t qy = queryCell(from.y(), m_origin.y());
    const std::int64_t lastColumn = m_columns - 1;
    const std::int64_t lastRow = m_rows - 1;
    // Rings of cells around the query's cell, from the first that touches the grid to the last.
    const std::int64_t firstRing = std::max({std::int64_t(0), -qx, qx - lastColumn, -qy, qy - lastRow});
    const std::int64_t lastRing = std::max({qx, lastColumn - qx, qy, lastRow - qy});
    double best = limit;
    int chosen = -1;
    // What rounding may move a point or the query across a cell border, or a length below its
    // true value: far more than the double's error, far less than a cell of a sane layout.
    const double slack = 1e-13 * (std::abs(from.x()) + std::abs(from.y()) + m_magnitude);
    const auto visit = [&](std::int64_t column, std::int64_t row) {
        scanCell(m_cells[size_t(row) * size_t(m_columns) + size_t(column)], from, best, chosen);
    };
    for (std::int64_t ring = firstRing; ring <= lastRing; ++ring) {
        // Every point of this ring is at least ring - 1 cells away; one more cell and the slack
        // cover rounding. Equal lengths still count: an earlier point may lie in a later ring.
        if (m_cellSize > 0 && double(ring - 2) * m_cellSize - slack > best * (1 + 1e-13))
            break;
        const std::int64_t left = std::max(qx - ring, std::int64_t(0));
        const std::int64_t right = std::min(qx + ring, lastColumn);
        for (const std::int64_t row : {qy - ring, qy + ring}) {
            if (row >= 0 && row <= lastRow) {
                for (std::int64_t column = left; column <= right; ++column)
                    visit(column, row);
            }
            if (ring == 0)
                break;
        }
        const std::int64_t top = std::max(qy - ring + 1, std::int64_t(0));
        const std::int64_t bottom = std::min(qy + ring - 1, lastRow);
        for (const std::int64_t column : {qx - ring, qx + ring}) {
            if (ring == 0 || column < 0 || column > lastColumn)
                continue;
            for (std::int64_t row = top; row <= bottom; ++row)
                visit(column, row);
        }
    }
    if (chosen < 0)
        return {};
    return {m_vertices[size_t(chosen)].owner, m_vertices[size_t(chosen)].point};
}

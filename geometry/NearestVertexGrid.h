#pragma once
// The nearest of many points, each belonging to an owner, with owners taken away one by one: a
// uniform grid over the points, so that a search looks at the cells around the query point only.
// It gives the answer a plain scan over the points in the order they were added would: the
// shortest QLineF length, the earliest point on equal lengths.
#include <QPointF>

#include <vector>

class NearestVertexGrid
{
public:
    struct Hit
    {
        int owner = -1; // -1: no point closer than the limit
        QPointF point;
    };

    // Points with an infinite or undefined coordinate are never nearest and are left out.
    void add(int owner, const QPointF& point);
    // The earliest of the nearest points of owners not taken, if closer than limit.
    Hit nearest(const QPointF& from, double limit);
    // Every point of the owner leaves the search.
    void take(int owner);

private:
    struct Vertex
    {
        QPointF point;
        int owner;
    };

    void build();
    int cellIndex(double offset, double origin, int count) const;
    // Scans one cell, dropping the points of taken owners from it.
    void scanCell(std::vector<int>& cell, const QPointF& from, double& best, int& chosen);

    // In the order they were added; the index decides between equal lengths.
    std::vector<Vertex> m_vertices;
    // Per owner: taken, and its points.
    std::vector<bool> m_taken;
    std::vector<int> m_ownerPoints;
    // Row-major cells of vertex indices, over the points alive at the last build.
    std::vector<std::vector<int>> m_cells;
    QPointF m_origin;
    double m_cellSize = 1; // 0: one cell holds every point
    double m_magnitude = 0; // the largest coordinate at the last build
    int m_columns = 0;
    int m_rows = 0;
    bool m_built = false;
    // Points of owners not taken, and how many there were at the last build: the grid is laid
    // out again for fewer points once most have gone, so empty cells do not pile up.
    size_t m_alive = 0;
    size_t m_aliveAtBuild = 0;
};

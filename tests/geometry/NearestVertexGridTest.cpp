#include "geometry/NearestVertexGrid.h"

#include <gtest/gtest.h>

#include <QLineF>
#include <QtNumeric>
#include <cmath>
#include <random>
#include <vector>

namespace {

struct Owned
{
    int owner;
    QPointF point;
};

// The earliest point of the shortest length, over the owners not taken: what the grid must give.
NearestVertexGrid::Hit scan(const std::vector<Owned>& points, const std::vector<bool>& taken, const QPointF& from,
                            double limit)
{
    NearestVertexGrid::Hit hit;
    double best = limit;
    for (const Owned& p : points) {
        const double length = QLineF(from, p.point).length();
        if (!taken[size_t(p.owner)] && length < best) {
            best = length;
            hit = {p.owner, p.point};
        }
    }
    return hit;
}

} // namespace

TEST(NearestVertexGridTest, AnswersAsAScanWhileOwnersAreTaken)
{
    struct Case
    {
        const char* name;
        double spread;  // of the continuous coordinates
        double lattice; // > 0: coordinates on this lattice, many lengths equal
        double limit;
        bool onALine;
    };
    const Case cases[] = {
        {"continuous", 100, 0, 1e9, false},
        {"lattice", 100, 5, 1e9, false},
        {"a short reach", 1000, 0, 30, false},
        {"points on one line", 100, 0, 1e9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 rng(30);
        std::uniform_real_distribution<double> coordinate(-c.spread, c.spread);
        const auto place = [&] {
            QPointF p(coordinate(rng), c.onALine ? 7.0 : coordinate(rng));
            if (c.lattice > 0)
                p = QPointF(std::round(p.x() / c.lattice) * c.lattice, std::round(p.y() / c.lattice) * c.lattice);
            return p;
        };
        const int owners = 600;
        std::vector<Owned> points;
        NearestVertexGrid grid;
        for (int owner = 0; owner < owners; ++owner) {
            for (int k = 0; k < 1 + owner % 4; ++k) {
                points.push_back({owner, place()});
                grid.add(owner, points.back().point);
            }
        }
        // A point that is never nearest, and one far off that only a long reach finds.
        grid.add(owners - 1, QPointF(qInf(), 0));
        points.push_back({owners - 2, QPointF(c.spread * 3, -c.spread * 3)});
        grid.add(owners - 2, points.back().point);
        std::vector<bool> taken(size_t(owners), false);
        for (int step = 0; step < owners; ++step) {
            const QPointF from = step % 3 ? place() : QPointF(coordinate(rng) * 3, coordinate(rng) * 3);
            const NearestVertexGrid::Hit want = scan(points, taken, from, c.limit);
            const NearestVertexGrid::Hit got = grid.nearest(from, c.limit);
            ASSERT_EQ(got.owner, want.owner) << "step " << step;
            ASSERT_EQ(got.point, want.point) << "step " << step;
            // Take the found owner, or else the first left, as the job order does.
            int next = want.owner;
            for (int o = 0; next < 0; ++o)
                next = taken[size_t(o)] ? -1 : o;
            taken[size_t(next)] = true;
            grid.take(next);
        }
        EXPECT_EQ(grid.nearest(QPointF(), c.limit).owner, -1) << "every owner taken";
    }
}

// The joiner finds its matches through a grid of end points; it must give what a scan of the
// work list in order gives: the same joins, orientations, closings and list orders.
#include "geometry/PathUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace {

// The joiner as a scan of the whole work list for the first piece that meets.
WkDxfPathItemLists joinByScan(const WkDxfPathItemMap& items, double tolerance)
{
    WkDxfPathItemLists result;
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        QList<WkDxfPathItem*> work = it.value();
        while (!work.isEmpty()) {
            WkDxfPathItem* q = work.takeFirst();
            int found = -1;
            for (int i = 0; i < work.size() && found < 0; ++i) {
                const WkDxfPathItem* r = work[i];
                if (pointsWithin(r->start, q->start, tolerance) || pointsWithin(r->start, q->end, tolerance)
                    || pointsWithin(r->end, q->start, tolerance) || pointsWithin(r->end, q->end, tolerance))
                    found = i;
            }
            if (found < 0) {
                result.second.append(q);
                continue;
            }
            WkDxfPathItem* r = work.takeAt(found);
            if (pointsWithin(r->start, q->start, tolerance)) {
                reversePathItem(q);
            } else if (!pointsWithin(r->start, q->end, tolerance)) {
                if (pointsWithin(r->end, q->start, tolerance))
                    reversePathItem(q);
                reversePathItem(r);
            }
            q->path.connectPath(r->path);
            q->end = r->end;
            if (pointsWithin(q->start, q->end, tolerance)) {
                q->path.closeSubpath();
                result.first.append(q);
            } else {
                work.prepend(q);
            }
        }
    }
    return result;
}

// Two copies of the same pieces, one for each joiner, with their positions to compare by.
struct TwinPieces
{
    std::vector<std::unique_ptr<WkDxfPathItem>> a, b;
    WkDxfPathItemMap mapA, mapB;

    void add(const QString& key, const QPointF& start, const QPointF& middle, const QPointF& end)
    {
        // Qt refuses non-finite path points; the joiner reads only the ends given here.
        const auto finite = [&middle](const QPointF& p) { return std::isfinite(p.x() + p.y()) ? p : middle; };
        QPainterPath path(finite(start));
        path.quadTo(middle, finite(end));
        for (auto* side : {&a, &b}) {
            side->push_back(std::make_unique<WkDxfPathItem>(WkDxfPathItem{start, end, path, QColor()}));
            (side == &a ? mapA : mapB)[key].append(side->back().get());
        }
    }

    int positionInA(const WkDxfPathItem* item) const
    {
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].get() == item)
                return int(i);
        return -1;
    }
    int positionInB(const WkDxfPathItem* item) const
    {
        for (size_t i = 0; i < b.size(); ++i)
            if (b[i].get() == item)
                return int(i);
        return -1;
    }
};

// Exact, not Qt's fuzzy comparison; the unjoinable pieces carry NaN on purpose.
bool same(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool same(const QPointF& a, const QPointF& b)
{
    return same(a.x(), b.x()) && same(a.y(), b.y());
}

void expectSameLists(const TwinPieces& pieces, const QList<WkDxfPathItem*>& scan, const QList<WkDxfPathItem*>& grid,
                     const char* which)
{
    ASSERT_EQ(scan.size(), grid.size()) << which;
    for (int i = 0; i < scan.size(); ++i) {
        ASSERT_EQ(pieces.positionInA(scan[i]), pieces.positionInB(grid[i])) << which << " item " << i;
        EXPECT_TRUE(same(scan[i]->start, grid[i]->start) && same(scan[i]->end, grid[i]->end)) << which << " item " << i;
        const QPainterPath& p = scan[i]->path;
        const QPainterPath& q = grid[i]->path;
        ASSERT_EQ(p.elementCount(), q.elementCount()) << which << " item " << i;
        for (int e = 0; e < p.elementCount(); ++e) {
            EXPECT_EQ(p.elementAt(e).type, q.elementAt(e).type);
            EXPECT_TRUE(same(p.elementAt(e), q.elementAt(e)))
                << which << " item " << i << " element " << e;
        }
    }
}

} // namespace

TEST(JoinPathItemsOrder, SameAsScanningTheWorkList)
{
    // Ends on a coarse lattice with jitter around the tolerance, so that many pieces meet at one
    // point, several candidates compete and gaps fall just inside and just outside the tolerance.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct { double tolerance; double jitter; int lattice; unsigned seed; } cases[] = {
        {0.02, 0.012, 12, 1}, {0.02, 0.03, 20, 2}, {0.5, 0.4, 8, 3}, {0, 0, 10, 4},
        {0.02, 0, 5, 5},      {-1, 0.01, 6, 6},    {nan, 0.01, 6, 7}, {inf, 0.01, 6, 8},
        // Ends spread over whole cells, near their borders and their middles alike.
        {0.02, 0.025, 12, 9}, {1.0 / 3, 0.3, 6, 10},
    };
    for (const auto& c : cases) {
        std::mt19937 rng(c.seed);
        std::uniform_int_distribution<int> node(0, c.lattice);
        std::uniform_real_distribution<double> jitter(-c.jitter, c.jitter);
        std::uniform_int_distribution<int> keyOf(0, 2);
        const auto point = [&] { return QPointF(node(rng) * 1.0 + jitter(rng), node(rng) * 1.0 + jitter(rng)); };
        TwinPieces pieces;
        for (int i = 0; i < 400; ++i) {
            const QString key = QString::number(keyOf(rng));
            if (i % 97 == 0)
                pieces.add(key, QPointF(nan, 0), point(), point()); // never near anything
            else if (i % 89 == 0)
                pieces.add(key, QPointF(1e300, -1e300), point(), QPointF(1e300, -1e300)); // far out
            else
                pieces.add(key, point(), point(), point());
        }
        const WkDxfPathItemLists scan = joinByScan(pieces.mapA, c.tolerance);
        const WkDxfPathItemLists grid = joinPathItems(pieces.mapB, c.tolerance);
        SCOPED_TRACE(c.tolerance);
        expectSameLists(pieces, scan.first, grid.first, "closed");
        expectSameLists(pieces, scan.second, grid.second, "open");
    }
}

// The crossing search and the point ordering take shortcuts; each must give exactly what the
// plain form gives: every pair of curves whose boxes meet, in the same order and orientation,
// and points in the places that exchanging them one by one leaves (or, for the points without
// edges, which a sweep passes over, places that leave the others in that order).
#include "geometry/boolean/CurveCrossings.h"
#include "geometry/boolean/GridOrder.h"
#include "geometry/boolean/QuickSort.h"
#include "geometry/boolean/Shape.h"

#include <2geom/bezier-curve.h>
#include <2geom/elliptical-arc.h>
#include <2geom/exception.h>
#include <2geom/path.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

namespace {

struct ScanCurve
{
    Geom::Curve const* curve;
    Geom::Rect box;
    unsigned path, index;
    int set;
};

// The search as a scan of every curve still open to the left of each curve.
std::vector<Geom::PathVectorIntersection> crossingsByScan(Geom::PathVector const& a, Geom::PathVector const* b,
                                                          double precision)
{
    std::vector<ScanCurve> curves;
    for (int set = 0; set < (b ? 2 : 1); ++set) {
        Geom::PathVector const& paths = set == 0 ? a : *b;
        for (unsigned i = 0; i < paths.size(); ++i)
            for (unsigned j = 0; j < paths[i].size_default(); ++j)
                curves.push_back({&paths[i][j], paths[i][j].boundsFast(), i, j, set});
    }
    std::sort(curves.begin(), curves.end(),
              [](ScanCurve const& u, ScanCurve const& v) { return u.box.left() < v.box.left(); });
    std::vector<Geom::PathVectorIntersection> result;
    std::vector<ScanCurve const*> open;
    for (ScanCurve const& c : curves) {
        open.erase(std::remove_if(open.begin(), open.end(),
                                  [&c](ScanCurve const* x) { return x->box.right() < c.box.left(); }),
                   open.end());
        if (!b) {
            std::vector<Geom::CurveIntersection> own;
            try {
                own = c.curve->intersectSelf(precision);
            } catch (Geom::Exception const&) {
            }
            for (auto const& x : own)
                result.emplace_back(Geom::PathVectorTime(c.path, c.index, x.first),
                                    Geom::PathVectorTime(c.path, c.index, x.second), x.point());
        }
        for (ScanCurve const* other : open) {
            if ((b && other->set == c.set) || !other->box.intersects(c.box))
                continue;
            ScanCurve const& first = other->set <= c.set ? *other : c;
            ScanCurve const& second = other->set <= c.set ? c : *other;
            for (auto const& x : CurveCrossings::between(*first.curve, *second.curve, precision))
                result.emplace_back(Geom::PathVectorTime(first.path, first.index, x.first),
                                    Geom::PathVectorTime(second.path, second.index, x.second), x.point());
        }
        open.push_back(&c);
    }
    return result;
}

// A closed outline around centre of lines, cubics and arcs, with spikes at random radii.
Geom::Path mixedOutline(Geom::Point centre, double radius, int pieces, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> reach(0.5, 1.0);
    const auto at = [&](int i) {
        const double angle = 2 * M_PI * i / pieces;
        return centre + Geom::Point(std::cos(angle), std::sin(angle)) * radius * reach(rng);
    };
    Geom::Path path(at(0));
    for (int i = 1; i <= pieces; ++i) {
        const Geom::Point end = i == pieces ? path.initialPoint() : at(i);
        if (i % 5 == 0)
            path.appendNew<Geom::CubicBezier>(path.finalPoint() + Geom::Point(3, 0), end - Geom::Point(0, 3), end);
        else if (i % 7 == 0)
        {
            const double r = 2.0 + Geom::distance(path.finalPoint(), end);
            path.appendNew<Geom::EllipticalArc>(r, r, 0.3, false, true, end);
        }
        else
            path.appendNew<Geom::LineSegment>(end);
    }
    path.close(true);
    return path;
}

void expectSame(std::vector<Geom::PathVectorIntersection> const& scan,
                std::vector<Geom::PathVectorIntersection> const& search)
{
    ASSERT_EQ(scan.size(), search.size());
    for (size_t i = 0; i < scan.size(); ++i) {
        EXPECT_TRUE(scan[i].first == search[i].first && scan[i].second == search[i].second
                    && scan[i].point() == search[i].point())
            << "crossing " << i;
    }
}

} // namespace

TEST(BooleanSameResult, CrossingSearchFindsThePairsOfTheScanInItsOrder)
{
    for (unsigned seed : {1u, 2u}) {
        Geom::PathVector a;
        a.push_back(mixedOutline({0, 0}, 50, 300, seed));
        a.push_back(mixedOutline({30, 5}, 10, 80, seed + 10));
        const Geom::PathVector b{mixedOutline({12, 7}, 50, 300, seed + 20)};
        const auto both = crossingsByScan(a, &b, 1e-6);
        EXPECT_GT(both.size(), 100u);
        expectSame(both, CurveCrossings::inPathVectors(a, &b, 1e-6));
        expectSame(crossingsByScan(a, nullptr, 1e-6), CurveCrossings::inPathVectors(a, nullptr, 1e-6));
    }
    // Boxes of no height (horizontal lines on one row) and a lone curve.
    Geom::Path row(Geom::Point(0, 0));
    for (int i = 1; i < 40; ++i)
        row.appendNew<Geom::LineSegment>(Geom::Point(i % 2 ? i : i - 3, 0));
    const Geom::PathVector flat{row};
    expectSame(crossingsByScan(flat, nullptr, 1e-6), CurveCrossings::inPathVectors(flat, nullptr, 1e-6));
}

// Leaving the pairs of straight segments to the sweep drops exactly those crossings, in mixed
// outlines, and all of them where there are no curves.
TEST(BooleanSameResult, LinePairsLeftOutAreTheOnlyCrossingsMissing)
{
    Geom::PathVector a;
    a.push_back(mixedOutline({0, 0}, 50, 300, 3));
    a.push_back(mixedOutline({30, 5}, 10, 80, 13));
    const Geom::PathVector b{mixedOutline({12, 7}, 50, 300, 23)};
    auto isLine = [](Geom::PathVector const& paths, Geom::PathVectorTime const& t) {
        return dynamic_cast<Geom::LineSegment const*>(&paths[t.path_index][t.curve_index]) != nullptr;
    };
    for (Geom::PathVector const* other : {&b, static_cast<Geom::PathVector const*>(nullptr)}) {
        std::vector<Geom::PathVectorIntersection> expected;
        for (auto const& x : CurveCrossings::inPathVectors(a, other, 1e-6)) {
            if (!isLine(a, x.first) || !isLine(other ? *other : a, x.second))
                expected.push_back(x);
        }
        EXPECT_GT(expected.size(), 10u);
        expectSame(expected, CurveCrossings::inPathVectors(a, other, 1e-6, CurveCrossings::LinePairs::leftOut));
    }
    Geom::Path pentagram(Geom::Point(0, 10));
    for (const Geom::Point p : {Geom::Point(6, -8), Geom::Point(-9, 3), Geom::Point(9, 3), Geom::Point(-6, -8)})
        pentagram.appendNew<Geom::LineSegment>(p);
    pentagram.close(true);
    const Geom::PathVector lines{pentagram};
    EXPECT_GE(CurveCrossings::inPathVectors(lines, nullptr, 1e-6).size(), 5u);
    EXPECT_TRUE(CurveCrossings::inPathVectors(lines, nullptr, 1e-6, CurveCrossings::LinePairs::leftOut).empty());
}

// Straight segments are crossed by the search itself: the same times and points as lib2geom's own
// intersection, to the bit, among them ends that touch, parallel and collinear pairs.
TEST(BooleanSameResult, LineCrossingsAreThoseOfLib2geom)
{
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> grid(0, 6);
    std::uniform_real_distribution<double> anywhere(-5, 5);
    int crossed = 0;
    for (int i = 0; i < 20000; ++i) {
        auto point = [&]() {
            return i % 2 ? Geom::Point(grid(rng), grid(rng)) : Geom::Point(anywhere(rng), anywhere(rng));
        };
        const Geom::LineSegment a(point(), point());
        const Geom::LineSegment b(point(), point());
        const auto ours = CurveCrossings::between(a, b, 1e-6);
        const auto theirs = a.intersect(b, 1e-6);
        ASSERT_EQ(ours.size(), theirs.size()) << i;
        for (size_t k = 0; k < ours.size(); ++k) {
            EXPECT_EQ(ours[k].first, theirs[k].first) << i;
            EXPECT_EQ(ours[k].second, theirs[k].second) << i;
            EXPECT_EQ(ours[k].point(), theirs[k].point()) << i;
        }
        crossed += int(ours.size());
    }
    EXPECT_GT(crossed, 2000);
}

TEST(BooleanSameResult, PointOrderIsThatOfExchangingPointsOneByOne)
{
    std::mt19937 rng(4);
    std::uniform_int_distribution<int> coordinate(0, 12); // many equal keys, as on a rounding grid
    // The whole list, and a range in the middle whose points share edges with points outside it.
    struct Range
    {
        int count, lo, hi;
    };
    for (const Range range : {Range{10, 0, 9}, Range{40, 0, 39}, Range{400, 0, 399}, Range{400, 150, 229}}) {
        const int count = range.count;
        Shape byExchange;
        for (int i = 0; i < count; ++i)
            byExchange.NewPoint(Geom::Point(coordinate(rng), coordinate(rng)));
        std::uniform_int_distribution<int> point(0, count - 1);
        for (int i = 0; i < 2 * count; ++i)
            byExchange.NewEdge(point(rng), point(rng));
        byExchange.SetPointWork(true);
        byExchange.PreparePointWork();
        Shape ordered;
        ordered.CopyFrom(&byExchange);
        ordered.SetPointWork(true);
        ordered.PreparePointWork();

        BooleanSort::quickSort(
            range.lo, range.hi,
            [&byExchange](int i) { return std::make_pair(byExchange.pointWork[i].ry, byExchange.pointWork[i].rx); },
            [](const std::pair<double, double>& u, const std::pair<double, double>& v) { return u < v; },
            [&byExchange](int i, int j) { byExchange.ExchangePoints(i, j); });
        ordered.OrderPointsRounded(range.lo, range.hi);

        for (int p = 0; p < count; ++p) {
            EXPECT_EQ(ordered.points[p].x, byExchange.points[p].x) << count << " point " << p;
            EXPECT_EQ(ordered.points[p].firstEdge, byExchange.points[p].firstEdge);
            EXPECT_EQ(ordered.points[p].lastEdge, byExchange.points[p].lastEdge);
        }
        for (int e = 0; e < ordered.numberOfEdges(); ++e) {
            EXPECT_EQ(ordered.edges[e].st, byExchange.edges[e].st) << count << " edge " << e;
            EXPECT_EQ(ordered.edges[e].en, byExchange.edges[e].en);
        }
    }
}

TEST(BooleanSameResult, GridOrderIsTheStableOrderOfTheKeys)
{
    std::mt19937 rng(6);
    std::uniform_int_distribution<int> steps(-40, 40); // many equal keys
    for (const size_t count : {size_t(0), size_t(1), size_t(50), size_t(5000)}) {
        std::vector<GridOrder::GridKey> keys(count);
        // y reaches every byte of its 31 bits, x stays small: both halves of the key are sorted.
        for (GridOrder::GridKey& k : keys)
            k = {steps(rng) * 3000000 / gridStepsPerUnit, steps(rng) / gridStepsPerUnit};
        std::vector<uint64_t> whole;
        ASSERT_TRUE(GridOrder::integerKeys(keys, whole));
        std::vector<int> expected(count);
        for (size_t i = 0; i < count; ++i)
            expected[i] = static_cast<int>(i);
        auto at = [&keys](int i) { return std::make_pair(keys[size_t(i)].y, keys[size_t(i)].x); };
        std::stable_sort(expected.begin(), expected.end(), [&at](int a, int b) { return at(a) < at(b); });
        EXPECT_EQ(GridOrder::byKey(whole), expected) << count;
    }
    std::vector<uint64_t> whole;
    ASSERT_TRUE(GridOrder::integerKeys({{-0.0, 0.0}, {0.0, -0.0}}, whole));
    EXPECT_EQ(whole[0], whole[1]);
    EXPECT_FALSE(GridOrder::integerKeys({{0.1, 0.0}}, whole)); // between two grid steps
    EXPECT_FALSE(GridOrder::integerKeys({{0.0, 1e7}}, whole)); // beyond 31 bits of steps
    EXPECT_FALSE(GridOrder::integerKeys({{std::nan(""), 0.0}}, whole));
}

// What a sweep reads of its source: the points with edges in their order, and each edge's ends.
struct SweepInput
{
    std::vector<Geom::Point> pointsWithEdges;
    std::vector<std::tuple<Geom::Point, Geom::Point, bool>> edges; // start, end, start comes first

    explicit SweepInput(const Shape& s)
    {
        for (const ShapePoint& p : s.points) {
            if (p.totalDegree() > 0)
                pointsWithEdges.push_back(p.x);
        }
        for (const ShapeEdge& e : s.edges)
            edges.emplace_back(s.points[size_t(e.st)].x, s.points[size_t(e.en)].x, e.st < e.en);
    }
    bool operator==(const SweepInput& o) const
    {
        return pointsWithEdges == o.pointsWithEdges && edges == o.edges;
    }
};

TEST(BooleanSameResult, AllPointsInTheOrderTheExchangeSortGivesThePointsWithEdges)
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> coordinate(0, 40);
    for (const bool coinciding : {false, true}) {
        SCOPED_TRACE(coinciding ? "points with edges sharing places" : "one point with edges a place");
        Shape source;
        // Rings on distinct places, each closed on its first point by a point of its own without edges,
        // as a filled path leaves them; and loose points without edges anywhere.
        std::vector<Geom::Point> places;
        for (int x = 0; x <= 40; ++x) {
            for (int y = 0; y <= 40; ++y)
                places.emplace_back(x / 4.0, y / 4.0);
        }
        std::shuffle(places.begin(), places.end(), rng);
        size_t next = 0;
        for (int ring = 0; ring < 60; ++ring) {
            const int first = source.numberOfPoints();
            for (int k = 0; k < 5; ++k)
                source.NewPoint(places[next++]);
            for (int k = 0; k < 5; ++k)
                source.NewEdge(first + k, first + (k + 1) % 5);
            source.NewPoint(places[next - 5]);
        }
        for (int i = 0; i < 100; ++i)
            source.NewPoint(Geom::Point(coordinate(rng) / 4.0, coordinate(rng) / 4.0));
        // The same rings again, as a selection holding a shape twice gives them.
        for (int ring = 0; coinciding && ring < 30; ++ring) {
            const int first = source.numberOfPoints();
            for (int k = 0; k < 5; ++k)
                source.NewPoint(places[size_t(5 * ring + k)]);
            for (int k = 0; k < 5; ++k)
                source.NewEdge(first + k, first + (k + 1) % 5);
        }
        for (int i = source.numberOfPoints() - 1; i > 0; --i)
            source.ExchangePoints(i, std::uniform_int_distribution<int>(0, i)(rng));
        Shape byExchange;
        byExchange.CopyFrom(&source);
        byExchange.SetPointWork(true);
        byExchange.PreparePointWork();
        Shape ordered;
        ordered.CopyFrom(&source);
        ordered.SetPointWork(true);
        ordered.PreparePointWork();

        byExchange.OrderPointsRounded(0, byExchange.numberOfPoints() - 1);
        ordered.OrderAllPointsRounded();

        EXPECT_TRUE(SweepInput(ordered) == SweepInput(byExchange));
        if (coinciding) {
            // There the exchange sort itself decides, so every point is where it puts it.
            for (int e = 0; e < ordered.numberOfEdges(); ++e) {
                EXPECT_EQ(ordered.edges[size_t(e)].st, byExchange.edges[size_t(e)].st) << e;
                EXPECT_EQ(ordered.edges[size_t(e)].en, byExchange.edges[size_t(e)].en) << e;
            }
        }
    }
}

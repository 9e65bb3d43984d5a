// The grid arrangement against the sweep engine: both must give the same region (the area of
// their symmetric difference within the grid's rounding, ours also the exact area), the same
// number of outlines and holes where no crossing grazes, on every operation and fill rule the
// boolean entry takes, for outlines made of straight segments.
#include "ShapeTestSupport.h"

#include "geometry/PathVectorConversion.h"
#include "geometry/boolean/PathBoolOp.h"
#include "geometry/boolean/StraightBoolean.h"

#include <2geom/path.h>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <thread>

namespace ShapeTestSupport {

namespace {

Loops loopsOf(const Geom::PathVector& pv)
{
    Loops loops;
    for (const Geom::Path& path : pv) {
        Loop loop{path.initialPoint()};
        for (const Geom::Curve& c : path)
            loop.push_back(c.finalPoint());
        loops.push_back(loop);
    }
    return loops;
}

Loop regular(Geom::Point c, double r, int n, double phase = 0)
{
    Loop loop;
    for (int k = 0; k < n; ++k)
        loop.push_back(c + r * Geom::Point(std::cos(phase + 2 * M_PI * k / n), std::sin(phase + 2 * M_PI * k / n)));
    return loop;
}

Loop star(Geom::Point c, double r, int n, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> jitter(-1, 1);
    Loop loop;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * (i + 0.3 * jitter(rng)) / n;
        const double radius = r * (i % 2 == 0 ? 1.0 : 0.6) * (1 + 0.04 * jitter(rng));
        loop.push_back(c + radius * Geom::Point(std::cos(a), std::sin(a)));
    }
    return loop;
}

Loops circles(int count, unsigned seed, double span)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> position(0, span);
    std::uniform_real_distribution<double> radius(1, 3);
    Loops out;
    for (int i = 0; i < count; ++i)
        out.push_back(regular({position(rng), position(rng)}, radius(rng), 64));
    return out;
}

// Enclosed area of a result, whose outlines keep the filled side on their left (y down).
double polygonArea(const Geom::PathVector& pv)
{
    double sum = 0;
    for (const Loop& loop : loopsOf(pv))
        for (size_t k = 0; k + 1 < loop.size(); ++k)
            sum += Geom::cross(loop[k], loop[k + 1]);
    return -sum / 2;
}

// polyclipping's area of what exactly one of the two results covers; both keep holes turning
// against their outlines, so the non-zero rule reads them as drawn.
double symmetricDifference(const Geom::PathVector& u, const Geom::PathVector& v)
{
    ClipperLib::Clipper c;
    c.AddPaths(toClipper(loopsOf(u)), ClipperLib::ptSubject, true);
    c.AddPaths(toClipper(loopsOf(v)), ClipperLib::ptClip, true);
    ClipperLib::Paths out;
    c.Execute(ClipperLib::ctXor, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return clipperArea(out);
}

// Outlines (filled side on the left with y down) and holes of a result, leaving out slivers
// thinner on average than two grid steps: where two edges cross at a grazing angle, whether such
// a sliver is left depends on how each engine rounds the crossing.
std::pair<int, int> outlinesAndHoles(const Geom::PathVector& pv)
{
    std::pair<int, int> counts{0, 0};
    for (const Loop& loop : loopsOf(pv)) {
        double sum = 0;
        double length = 0;
        for (size_t k = 0; k + 1 < loop.size(); ++k) {
            sum += Geom::cross(loop[k], loop[k + 1]);
            length += Geom::distance(loop[k], loop[k + 1]);
        }
        if (std::fabs(sum) / 2 > length / 512)
            (sum < 0 ? counts.first : counts.second)++;
    }
    return counts;
}

void expectSameRegion(const Loops& a, const Loops& b, int rule, unsigned op, bool countRings)
{
    SCOPED_TRACE(testing::Message() << "rule " << rule << " op " << op);
    const Geom::PathVector pa = polygons(a), pb = polygons(b);
    Geom::PathVector direct;
    bool fillsA = false, fillsB = false;
    ASSERT_TRUE(StraightBoolean::combinePair(pa, pb, op, rule, rule, direct, fillsA, fillsB));
    const Geom::PathVector ours = pathBoolOp(pa, pb, op, rule, rule);
    const Geom::PathVector sweep = sweepBoolOp(pa, pb, op, rule, rule);
    if (fillsA && fillsB)
        EXPECT_EQ(ours, direct);
    // Crossings are rounded to the grid by both, each within half a step of the exact place.
    const double tolerance = (perimeter(a) + perimeter(b)) / 512 + 1e-9;
    EXPECT_NEAR(symmetricDifference(ours, sweep), 0, tolerance);
    if (countRings)
        EXPECT_EQ(outlinesAndHoles(ours), outlinesAndHoles(sweep));
    // The exact region, from slabs between all vertices' and crossings' heights, unless an
    // operand that fills nothing left the other one as it is.
    if (rule < 2 && fillsA && fillsB)
        EXPECT_NEAR(polygonArea(ours), slabArea(a, b, [rule, op](int wa, int wb) {
                        const bool ia = filledUnder(rule, wa), ib = filledUnder(rule, wb);
                        return op == 0 ? ia || ib : op == 1 ? ia && ib : op == 2 ? ib && !ia : ia != ib;
                    }),
                    tolerance);
}

// countRings: whether the sweep's outlines and holes are counted against ours. Among many
// crossings at grazing angles the sweep sometimes leaves a small ring with its reverse on top,
// which covers nothing; there only the regions are compared.
struct Fixture
{
    const char* name;
    Loops a;
    Loops b;
    bool countRings = true;
};

std::vector<Fixture> fixtures()
{
    const Loop square = rectangle(0, 0, 4, 4);
    return {
        {"overlapping squares", {square}, {rectangle(2, 1, 6, 3)}},
        {"squares sharing an edge", {rectangle(0, 0, 2, 2)}, {rectangle(2, 0, 4, 2)}},
        {"squares meeting at corners", {rectangle(0, 0, 1, 1), rectangle(1, 1, 2, 2)},
         {rectangle(1, 0, 2, 1), rectangle(0, 1, 1, 2)}},
        {"collinear overlapping edges", {rectangle(0, 0, 4, 2)}, {rectangle(1, 0, 3, 2), rectangle(3, 2, 5, 3)}},
        {"a zero-area spike", {{{0, 0}, {4, 0}, {4, 4}, {2, 4}, {2, 6}, {2, 4}, {0, 4}}}, {rectangle(1, 1, 3, 5)}},
        {"duplicate rings", {square, square}, {rectangle(2, 2, 6, 6), rectangle(2, 2, 6, 6)}},
        {"a ring and its reverse", {square, reversed(square)}, {rectangle(2, 2, 6, 6)}},
        {"a frame with a hole", {rectangle(0, 0, 6, 6), reversed(rectangle(2, 2, 4, 4))}, {rectangle(3, 1, 5, 5)}},
        {"nested rings turning one way", {rectangle(0, 0, 6, 6), rectangle(1, 1, 5, 5)}, {rectangle(3, 3, 8, 8)}},
        {"self-crossing pentagrams",
         {{{0, 3}, {6, 3}, {1, 0}, {3, 5}, {5, 0}}},
         {{{2, 4}, {8, 4}, {3, 1}, {5, 6}, {7, 1}}}},
        {"a bow tie against its mirror", {{{0, 0}, {4, 4}, {4, 0}, {0, 4}}}, {{{0, 0}, {0, 4}, {4, 0}, {4, 4}}}},
        {"disjoint and nested parts", {rectangle(0, 0, 2, 2), rectangle(10, 0, 12, 2)},
         {rectangle(-5, -5, 20, 20), reversed(rectangle(0.5, 0.5, 1.5, 1.5))}},
        {"circles", circles(16, 1, 12), circles(16, 2, 12), false},
        {"stars", {star({10, 10}, 8, 120, 3)}, {star({11, 9.5}, 8, 120, 4)}, false},
        {"nearly parallel slivers", {{{0, 0}, {100, 0.001}, {100, 1}}}, {{{0, 0.0005}, {100, 0}, {0, 1}}}},
    };
}

} // namespace

TEST(StraightBoolean, SameRegionAsTheSweepOnFixtures)
{
    for (const Fixture& f : fixtures()) {
        SCOPED_TRACE(f.name);
        for (int rule = 0; rule < 3; ++rule)
            for (unsigned op = 0; op < 4; ++op) {
                expectSameRegion(f.a, f.b, rule, op, f.countRings);
                expectSameRegion(f.b, f.a, rule, op, f.countRings);
            }
    }
}

TEST(StraightBoolean, SameRegionAsTheSweepOnRandomLoops)
{
    std::mt19937 rng(97);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const bool coarse = round % 2 == 0;
        const Loops a = randomLoops(rng, 1 + round % 3, 3 + round % 11, coarse ? 8 : 30, coarse);
        const Loops b = randomLoops(rng, 1 + round % 2, 3 + round % 7, coarse ? 8 : 30, coarse);
        for (unsigned op = 0; op < 4; ++op)
            expectSameRegion(a, b, round % 3, op, false);
    }
}

TEST(StraightBoolean, DenselyCrossingOutlinesStayWithTheSweep)
{
    const Geom::PathVector a = polygons({star({50, 50}, 25, 1500, 3)});
    const Geom::PathVector b = polygons({star({55, 47}, 25, 1500, 4)});
    Geom::PathVector result;
    bool fillsA = false, fillsB = false;
    EXPECT_FALSE(StraightBoolean::combinePair(a, b, 0, 0, 0, result, fillsA, fillsB));
    EXPECT_EQ(pathBoolOp(a, b, 0, 0, 0), sweepBoolOp(a, b, 0, 0, 0));
}

TEST(StraightBoolean, ConvexOperandsAtOnceAsTheSweep)
{
    std::vector<Loops> sets = {circles(200, 5, 40),
                               {rectangle(0, 0, 1, 1), rectangle(1, 1, 2, 2), rectangle(1, 0, 2, 1)},
                               {rectangle(0, 0, 2, 2), rectangle(0, 0, 2, 2), reversed(rectangle(1, 1, 3, 3))}};
    for (const Loops& set : sets) {
        std::vector<Geom::PathVector> operands;
        for (const Loop& loop : set)
            operands.push_back(polygons({loop}));
        for (unsigned op : {0u, 3u}) {
            SCOPED_TRACE(testing::Message() << set.size() << " operands, op " << op);
            Geom::PathVector direct;
            ASSERT_TRUE(StraightBoolean::combineConvexRings(operands, op, 0, direct));
            EXPECT_EQ(pathCombineAll(operands, op, 0), direct);
            const Geom::PathVector sweep = sweepCombineAll(operands, op, 0);
            EXPECT_NEAR(symmetricDifference(direct, sweep), 0, perimeter(set) / 512 + 1e-9);
            if (set.size() < 10)
                EXPECT_EQ(outlinesAndHoles(direct), outlinesAndHoles(sweep));
        }
    }
    // A ring that is not strictly convex, or curves, stay with the sweep.
    Geom::PathVector result;
    EXPECT_FALSE(StraightBoolean::combineConvexRings(
        {polygons({rectangle(0, 0, 1, 1)}), polygons({{{0, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}}})}, 0, 0, result));
}

QPainterPath painterRing(const Loop& loop, bool close = true)
{
    QPainterPath path(QPointF(loop.front()[Geom::X], loop.front()[Geom::Y]));
    for (size_t k = 1; k < loop.size(); ++k)
        path.lineTo(loop[k][Geom::X], loop[k][Geom::Y]);
    if (close)
        path.closeSubpath();
    return path;
}

// The painter paths' own road must give what converting them to lib2geom's form first gives, to
// the bit, and refuse all that the converted form's road refuses.
TEST(StraightBoolean, PainterOutlinesCombineAsTheirConvertedForm)
{
    QPainterPath curved = painterRing(rectangle(0.5, 0.5, 1.5, 1.5));
    curved.cubicTo(2, 0, 2, 2, 0.5, 0.5);
    QPainterPath twoRings = painterRing(rectangle(0, 0, 1, 1));
    twoRings.addPath(painterRing(rectangle(3, 3, 4, 4)));
    QPainterPath lastMove = painterRing(rectangle(0.2, 0.2, 2, 2));
    lastMove.moveTo(5, 5);
    std::vector<QPainterPath> circleRings;
    for (const Loop& loop : circles(150, 8, 30))
        circleRings.push_back(painterRing(loop));
    const std::vector<std::vector<QPainterPath>> sets = {
        circleRings,
        {painterRing(rectangle(0, 0, 1, 1)), painterRing(reversed(rectangle(0.5, 0.5, 2, 2)), false)},
        {painterRing(rectangle(0, 0, 1, 1)), painterRing(rectangle(0, 0, 1, 1))},
        {painterRing(rectangle(0, 0, 1, 1)), curved},
        {painterRing(rectangle(0, 0, 1, 1)), twoRings},
        {painterRing(rectangle(0, 0, 1, 1)), lastMove},
        {painterRing(rectangle(0, 0, 1, 1)), painterRing({{0, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}})},
        {painterRing(rectangle(0, 0, 1, 1)), painterRing({{1, 1}, {1, 1}, {1, 1}})},
        {painterRing(rectangle(0, 0, 1, 1)), painterRing(rectangle(0, 0, 1e9, 1))},
        {painterRing(rectangle(0, 0, 1, 1)), QPainterPath()},
        {painterRing(rectangle(0, 0, 1, 1))},
    };
    for (size_t i = 0; i < sets.size(); ++i) {
        std::vector<Geom::PathVector> converted;
        for (const QPainterPath& outline : sets[i])
            converted.push_back(painterPathToPathVector(outline));
        for (unsigned op : {0u, 1u, 3u})
            for (int rule : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "set " << i << ", op " << op << ", rule " << rule);
                Geom::PathVector viaLibrary;
                Geom::PathVector direct;
                EXPECT_EQ(StraightBoolean::combineConvexOutlines(sets[i], op, rule, direct),
                          StraightBoolean::combineConvexRings(converted, op, rule, viaLibrary));
                EXPECT_EQ(direct, viaLibrary);
                EXPECT_EQ(pathCombineAll(sets[i], op, rule), pathCombineAll(converted, op, rule));
            }
    }
}

// Each thread keeps the arrangement's working room from one call to the next: a call after larger
// and different ones must give what the same call gives on a thread that made none before.
TEST(StraightBoolean, KeptRoomLeavesNoTraceInTheNextResult)
{
    std::vector<Geom::PathVector> many;
    for (const Loop& loop : circles(300, 11, 50))
        many.push_back(polygons({loop}));
    std::vector<Geom::PathVector> few;
    for (const Loop& loop : circles(12, 12, 6))
        few.push_back(polygons({loop}));
    const Geom::PathVector a = polygons({star({10, 10}, 8, 60, 1), rectangle(2, 2, 4, 30)});
    const Geom::PathVector b = polygons({star({12, 9}, 8, 60, 2)});
    auto fresh = [](auto call) {
        Geom::PathVector out;
        std::thread([&] { out = call(); }).join();
        return out;
    };
    auto ofMany = [&] { return pathCombineAll(many, 0, 0); };
    auto ofFew = [&] { return pathCombineAll(few, 3, 0); };
    auto ofPair = [&] { return pathBoolOp(a, b, 2, 0, 1); };
    const Geom::PathVector manyFresh = fresh(ofMany);
    const Geom::PathVector fewFresh = fresh(ofFew);
    const Geom::PathVector pairFresh = fresh(ofPair);
    ASSERT_FALSE(manyFresh.empty());
    ASSERT_FALSE(fewFresh.empty());
    ASSERT_FALSE(pairFresh.empty());
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(ofMany(), manyFresh);
        EXPECT_EQ(ofFew(), fewFresh);
        EXPECT_EQ(ofPair(), pairFresh);
    }
}

} // namespace ShapeTestSupport

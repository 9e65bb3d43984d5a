#include "ShapeTestSupport.h"

#include "geometry/boolean/CurveCrossings.h"
#include "geometry/boolean/PathBoolOp.h"

#include <2geom/bezier-curve.h>
#include <2geom/elliptical-arc.h>
#include <2geom/path.h>

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace ShapeTestSupport {

namespace {

// A circle of four cubic Beziers, or of two elliptical arcs.
Geom::Path circle(Geom::Point c, double r, bool arcs)
{
    if (arcs) {
        Geom::Path p(c + Geom::Point(r, 0));
        p.appendNew<Geom::EllipticalArc>(r, r, 0, false, true, c + Geom::Point(-r, 0));
        p.appendNew<Geom::EllipticalArc>(r, r, 0, false, true, c + Geom::Point(r, 0));
        p.close(true);
        return p;
    }
    const double k = 0.5522847498 * r;
    Geom::Path p(c + Geom::Point(r, 0));
    p.appendNew<Geom::CubicBezier>(c + Geom::Point(r, k), c + Geom::Point(k, r), c + Geom::Point(0, r));
    p.appendNew<Geom::CubicBezier>(c + Geom::Point(-k, r), c + Geom::Point(-r, k), c + Geom::Point(-r, 0));
    p.appendNew<Geom::CubicBezier>(c + Geom::Point(-r, -k), c + Geom::Point(-k, -r), c + Geom::Point(0, -r));
    p.appendNew<Geom::CubicBezier>(c + Geom::Point(k, -r), c + Geom::Point(r, -k), c + Geom::Point(r, 0));
    p.close(true);
    return p;
}

// Enclosed area of a result, whose contours keep the filled side on their left (y down).
double resultArea(const Geom::PathVector& pv)
{
    double sum = 0;
    for (const Geom::Path& path : pv) {
        for (const Geom::Curve& c : path) {
            Geom::Point prev = c.initialPoint();
            for (int i = 1; i <= 64; ++i) {
                const Geom::Point next = c.pointAt(i / 64.0);
                sum += Geom::cross(prev, next);
                prev = next;
            }
        }
    }
    return -sum / 2;
}

// The result's straight segments as a graph (equal end points shared), for the planarity check.
void segmentGraph(Shape& s, const Geom::PathVector& pv)
{
    std::map<std::pair<double, double>, int> index;
    auto at = [&](Geom::Point p) {
        auto key = std::make_pair(p[Geom::X], p[Geom::Y]);
        auto it = index.find(key);
        if (it != index.end())
            return it->second;
        const int i = s.NewPoint(p);
        index.emplace(key, i);
        return i;
    };
    for (const Geom::Path& path : pv) {
        for (const Geom::Curve& c : path) {
            if (c.isDegenerate())
                continue;
            s.NewEdge(at(c.initialPoint()), at(c.finalPoint()));
        }
    }
}

int countCurves(const Geom::PathVector& pv, bool arcs)
{
    int n = 0;
    for (const Geom::Path& path : pv) {
        for (const Geom::Curve& c : path)
            n += arcs ? dynamic_cast<const Geom::EllipticalArc*>(&c) != nullptr
                      : dynamic_cast<const Geom::CubicBezier*>(&c) != nullptr;
    }
    return n;
}

} // namespace

TEST(PathBoolOp, OverlappingSquaresWithTheOperandOrder)
{
    const Geom::PathVector left = polygons({rectangle(0, 0, 4, 4)});
    const Geom::PathVector right = polygons({rectangle(2, 1, 6, 3)});
    const Geom::PathVector u = pathBoolOp(left, right, 0, 0, 0);
    EXPECT_EQ(u.size(), 1u);
    EXPECT_NEAR(resultArea(u), 20, 1e-9);
    EXPECT_NEAR(resultArea(pathBoolOp(left, right, 1, 0, 0)), 4, 1e-9);
    // Difference: the second operand minus the first.
    EXPECT_NEAR(resultArea(pathBoolOp(left, right, 2, 0, 0)), 4, 1e-9);
    EXPECT_NEAR(resultArea(pathBoolOp(right, left, 2, 0, 0)), 12, 1e-9);
    const Geom::PathVector x = pathBoolOp(left, right, 3, 0, 0);
    EXPECT_NEAR(resultArea(x), 16, 1e-9);
    // Unknown codes, a negative one included (read unsigned), give nothing.
    EXPECT_TRUE(pathBoolOp(left, right, 6, 0, 0).empty());
    EXPECT_TRUE(pathBoolOp(left, right, static_cast<unsigned>(-1), 0, 0).empty());
    // The union of two squares sharing an edge loses that edge.
    EXPECT_NEAR(resultArea(pathBoolOp(polygons({rectangle(0, 0, 2, 2)}), polygons({rectangle(2, 0, 4, 2)}), 0, 0, 0)),
                8, 1e-9);
}

TEST(PathBoolOp, EmptyOperandsKeepTheOtherShape)
{
    const Geom::PathVector square = polygons({rectangle(0, 0, 4, 4)});
    const Geom::PathVector line = polygons({{{0, 0}, {5, 5}}}); // fills nothing
    for (const Geom::PathVector& empty : {Geom::PathVector(), line}) {
        EXPECT_EQ(pathBoolOp(empty, square, 0, 0, 0), square);
        EXPECT_EQ(pathBoolOp(square, empty, 0, 0, 0), square);
        EXPECT_EQ(pathBoolOp(square, empty, 3, 0, 0), square);
        EXPECT_TRUE(pathBoolOp(square, empty, 1, 0, 0).empty());
        // Difference is the second minus the first: nothing taken away from the square...
        EXPECT_EQ(pathBoolOp(empty, square, 2, 0, 0), square);
        // ...and nothing left of an empty second operand.
        EXPECT_TRUE(pathBoolOp(square, empty, 2, 0, 0).empty());
    }
    EXPECT_TRUE(pathBoolOp(Geom::PathVector(), Geom::PathVector(), 0, 0, 0).empty());
}

TEST(PathBoolOp, CrossingTimesWindowAndMerge)
{
    std::vector<Geom::PathVectorIntersection> crossings{
        {Geom::PathVectorTime(0, 1, 0.5), Geom::PathVectorTime(0, 0, 0.9999995), Geom::Point()},
        {Geom::PathVectorTime(0, 2, 1e-7), Geom::PathVectorTime(1, 0, 0.25), Geom::Point()},
    };
    std::vector<Geom::PathVectorTime> first, second;
    collectCrossingTimes(crossings, first, second);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].curve_index, 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].t, 0.25);

    std::vector<Geom::PathVectorTime> times{{0, 1, 0.5 + 4e-7}, {0, 1, 0.5}, {0, 1, 0.5 + 8e-7},
                                            {0, 1, 0.5 + 1.2e-6}, {0, 0, 0.7}, {1, 0, 0.1}};
    sortCrossingTimes(times);
    ASSERT_EQ(times.size(), 4u);
    EXPECT_EQ(times[0].curve_index, 0u);
    EXPECT_EQ(times[1].t, 0.5); // the run collapses onto its first member
    EXPECT_EQ(times[2].t, 0.5 + 1.2e-6);
    EXPECT_EQ(times[3].path_index, 1u);
}

TEST(PathBoolOp, SelfOverlappingStarByFillRule)
{
    Loop star;
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 4 * M_PI / 5;
        star.emplace_back(50 + 40 * std::cos(a), 50 + 40 * std::sin(a));
    }
    const Geom::PathVector big = polygons({rectangle(0, 0, 100, 100)});
    const double evenOdd = slabArea({star}, {}, [](int w, int) { return filledUnder(0, w); });
    const double nonZero = slabArea({star}, {}, [](int w, int) { return filledUnder(1, w); });
    ASSERT_GT(nonZero - evenOdd, 100); // the inner pentagon
    EXPECT_NEAR(resultArea(pathBoolOp(polygons({star}), big, 1, 0, 0)), evenOdd, 0.2);
    EXPECT_NEAR(resultArea(pathBoolOp(polygons({star}), big, 1, 1, 0)), nonZero, 0.2);
    Geom::PathVector rebuilt = polygons({star});
    splitAtSelfCrossings(rebuilt, 0);
    EXPECT_NEAR(resultArea(rebuilt), evenOdd, 0.2);
}

TEST(PathBoolOp, CurvesAreKeptAsCurves)
{
    for (bool arcs : {false, true}) {
        SCOPED_TRACE(arcs ? "arcs" : "cubics");
        const Geom::PathVector a{circle({0, 0}, 10, arcs)};
        const Geom::PathVector b{circle({12, 0}, 10, arcs)};
        for (unsigned op : {0u, 1u, 2u, 3u}) {
            const Geom::PathVector r = pathBoolOp(a, b, op, 0, 0);
            EXPECT_GT(countCurves(r, arcs), 0);
            // Every rebuilt curve lies on one of the two circles.
            for (const Geom::Path& path : r) {
                for (const Geom::Curve& c : path) {
                    if (dynamic_cast<const Geom::LineSegment*>(&c))
                        continue;
                    for (double t : {0.25, 0.5, 0.75}) {
                        const Geom::Point p = c.pointAt(t);
                        const double off = std::min(std::fabs(Geom::L2(p) - 10),
                                                    std::fabs(Geom::distance(p, Geom::Point(12, 0)) - 10));
                        EXPECT_LT(off, 0.02);
                    }
                }
            }
        }
        // Lens of two unit-10 circles 12 apart: 2 r^2 acos(d / 2r) - (d / 2) sqrt(4 r^2 - d^2).
        const double lens = 2 * 100 * std::acos(0.6) - 6 * std::sqrt(400 - 144);
        EXPECT_NEAR(resultArea(pathBoolOp(a, b, 1, 0, 0)), lens, 0.05);
        EXPECT_NEAR(resultArea(pathBoolOp(a, b, 0, 0, 0)), 2 * M_PI * 100 - lens, 0.1);
    }
}

TEST(PathBoolOp, CrossingsOfEqualCircularArcs)
{
    // lib2geom finds nothing for this pair itself; the crossings come from the subdivision search.
    const Geom::PathVector a{circle({0, 0}, 10, true)};
    const Geom::PathVector b{circle({12, 0}, 10, true)};
    const auto xs = CurveCrossings::inPathVectors(a, &b, 1e-6);
    ASSERT_EQ(xs.size(), 2u);
    for (const auto& x : xs) {
        EXPECT_NEAR(std::fabs(x.point()[Geom::Y]), 8, 1e-6);
        EXPECT_NEAR(Geom::distance(a[0][x.first.curve_index].pointAt(x.first.t), Geom::Point(6, x.point()[Geom::Y])), 0,
                    1e-6);
        EXPECT_NEAR(Geom::distance(b[0][x.second.curve_index].pointAt(x.second.t), x.point()), 0, 1e-6);
    }
    // Within one circle the two arcs only meet at their shared ends, which the entry's window drops;
    // lib2geom refuses to self-intersect arcs, and no exception comes out.
    for (const auto& x : CurveCrossings::inPathVectors(a, nullptr, 1e-6)) {
        EXPECT_TRUE(x.first.t < 1e-6 || x.first.t > 0.999999);
        EXPECT_TRUE(x.second.t < 1e-6 || x.second.t > 0.999999);
    }
}

TEST(PathBoolOp, DivideAndSplitAlongAKnife)
{
    const Geom::PathVector square = polygons({rectangle(0, 0, 4, 4)});
    Geom::Path knifePath(Geom::Point(-1, 1));
    knifePath.appendNew<Geom::LineSegment>(Geom::Point(2, 2));
    knifePath.appendNew<Geom::LineSegment>(Geom::Point(5, 3));
    const Geom::PathVector knife{knifePath};

    // Divide: the square falls into the two halves on either side of the knife.
    std::vector<double> pieces;
    for (const Geom::Path& p : pathBoolOp(knife, square, 4, 0, 0)) {
        const double area = resultArea(Geom::PathVector{p});
        if (area > 1e-9)
            pieces.push_back(area);
    }
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_NEAR(pieces[0], 8, 1e-9);
    EXPECT_NEAR(pieces[1], 8, 1e-9);

    // A single straight knife divides as well, across or at a slant.
    const std::pair<Geom::Point, Geom::Point> lines[] = {{{-1, 1}, {5, 1}}, {{-1, -1}, {5, 5}}, {{5, 3}, {-1, 3}}};
    const double areas[][2] = {{4, 12}, {8, 8}, {4, 12}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Geom::Path line(lines[i].first);
        line.appendNew<Geom::LineSegment>(lines[i].second);
        std::vector<double> halves;
        for (const Geom::Path& p : pathBoolOp(Geom::PathVector{line}, square, 4, 0, 0)) {
            const double area = resultArea(Geom::PathVector{p});
            if (area > 1e-9)
                halves.push_back(area);
        }
        std::sort(halves.begin(), halves.end());
        ASSERT_EQ(halves.size(), 2u);
        EXPECT_NEAR(halves[0], areas[i][0], 1e-9);
        EXPECT_NEAR(halves[1], areas[i][1], 1e-9);
    }

    // Split: the square's own outline, opened into two pieces at the two crossings.
    const Geom::PathVector split = pathBoolOp(knife, square, 5, 0, 0);
    ASSERT_EQ(split.size(), 2u);
    const Geom::Point crossings[] = {{0, 4.0 / 3}, {4, 8.0 / 3}};
    for (const Geom::Path& p : split) {
        EXPECT_FALSE(p.closed());
        for (const Geom::Point& end : {p.initialPoint(), p.finalPoint()}) {
            const double nearest = std::min(Geom::distance(end, crossings[0]), Geom::distance(end, crossings[1]));
            EXPECT_LT(nearest, 1.0 / 512);
        }
    }
}

class PathBoolOpRandom : public ::testing::TestWithParam<std::tuple<int, bool>>
{
};

TEST_P(PathBoolOpRandom, ResultsMatchPolyclippingAndStayPlanar)
{
    const int rule = std::get<0>(GetParam());
    const bool coarse = std::get<1>(GetParam());
    std::mt19937 rng(4242 + rule * 3 + coarse);
    for (int round = 0; round < 25; ++round) {
        const Loops a = randomLoops(rng, 1 + round % 2, 3 + round % 9, coarse ? 12 : 50, coarse);
        const Loops b = randomLoops(rng, 1 + round % 3, 3 + round % 6, coarse ? 12 : 50, coarse);
        const double tolerance = (perimeter(a) + perimeter(b)) / 512 * 2 + 1e-9;
        const Geom::PathVector pa = polygons(a), pb = polygons(b);
        for (unsigned op = 0; op < 4; ++op) {
            SCOPED_TRACE(testing::Message() << "round " << round << " op " << op);
            const Geom::PathVector r = pathBoolOp(pa, pb, op, rule, rule);
            const double exact = slabArea(a, b, [rule, op](int wa, int wb) {
                const bool ia = filledUnder(rule, wa), ib = filledUnder(rule, wb);
                return op == 0 ? ia || ib : op == 1 ? ia && ib : op == 2 ? ib && !ia : ia != ib;
            });
            // An operand that fills nothing is handed back whole rather than rebuilt.
            const bool passedThrough = r == pa || r == pb;
            if (!passedThrough) {
                Shape graph;
                segmentGraph(graph, r);
                EXPECT_EQ(planarFault(graph), "");
                EXPECT_NEAR(resultArea(r), exact, tolerance);
            }
            const int clipperOp = op == 2 ? 2 : static_cast<int>(op);
            const double reference = op == 2 ? clipperBooleanArea(b, a, clipperOp, rule)
                                             : clipperBooleanArea(a, b, clipperOp, rule);
            if (!passedThrough && (!coarse || std::fabs(reference - exact) < tolerance))
                EXPECT_NEAR(resultArea(r), reference, tolerance);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, PathBoolOpRandom, ::testing::Combine(::testing::Values(0, 1), ::testing::Bool()));

// polyclipping's area of all operands, each filled under the rule, united or taken where an odd
// number of them cover.
double clipperCombinedArea(const std::vector<Loops>& operands, unsigned op, int rule)
{
    ClipperLib::Paths combined;
    for (const Loops& operand : operands) {
        ClipperLib::Clipper own;
        own.AddPaths(toClipper(operand), ClipperLib::ptSubject, true);
        ClipperLib::Paths filled;
        own.Execute(ClipperLib::ctUnion, filled, clipperFill(rule), clipperFill(rule));
        if (op == 0) {
            combined.insert(combined.end(), filled.begin(), filled.end());
            continue;
        }
        ClipperLib::Clipper odd;
        odd.AddPaths(combined, ClipperLib::ptSubject, true);
        odd.AddPaths(filled, ClipperLib::ptClip, true);
        odd.Execute(ClipperLib::ctXor, combined, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    }
    ClipperLib::Clipper all;
    all.AddPaths(combined, ClipperLib::ptSubject, true);
    ClipperLib::Paths out;
    all.Execute(ClipperLib::ctUnion, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return clipperArea(out);
}

// Operands as loops and as paths, with the length of all their outlines for the tolerance.
struct Operands
{
    std::vector<Loops> loops;
    std::vector<Geom::PathVector> paths;
    double outline = 0;

    void add(const Loops& operand)
    {
        loops.push_back(operand);
        paths.push_back(polygons(operand));
        outline += perimeter(operand);
    }
    double tolerance() const { return outline / 512 * 2 + 1e-9; }
};

// The operands folded in pair by pair with pathBoolOp, as the menu commands once combined them.
Geom::PathVector foldedInPairs(const std::vector<Geom::PathVector>& operands, unsigned op, int rule)
{
    Geom::PathVector folded = operands.front();
    for (size_t i = 1; i < operands.size(); ++i)
        folded = pathBoolOp(folded, operands[i], op, rule, rule);
    return folded;
}

// All operands combined at once give what folding them in pair by pair gives, and polyclipping's
// area: random operands of crossing and touching loops, each rule, union and exclusion.
TEST_P(PathBoolOpRandom, AllOperandsAtOnceAsFoldedInPairs)
{
    const int rule = std::get<0>(GetParam());
    const bool coarse = std::get<1>(GetParam());
    std::mt19937 rng(99 + rule * 3 + coarse);
    for (int round = 0; round < 12; ++round) {
        Operands operands;
        for (int i = 0; i < 2 + round % 5; ++i)
            operands.add(randomLoops(rng, 1 + i % 2, 3 + (round + i) % 6, coarse ? 12 : 50, coarse));
        const double tolerance = operands.tolerance();
        for (unsigned op : {0u, 3u}) {
            SCOPED_TRACE(testing::Message() << "round " << round << " op " << op);
            const Geom::PathVector atOnce = pathCombineAll(operands.paths, op, rule);
            Shape graph;
            segmentGraph(graph, atOnce);
            EXPECT_EQ(planarFault(graph), "");
            EXPECT_NEAR(resultArea(atOnce), resultArea(foldedInPairs(operands.paths, op, rule)), tolerance);
            if (!coarse)
                EXPECT_NEAR(resultArea(atOnce), clipperCombinedArea(operands.loops, op, rule), tolerance);
        }
    }
}

// Convex outlines go into the combination without a sweep of their own: regular polygons of
// both directions, touching and nested, give the fold's and polyclipping's areas.
TEST(PathBoolOp, ConvexOperandsAtOnceAsFoldedInPairs)
{
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> at(0, 30);
    std::uniform_real_distribution<double> size(1, 8);
    for (int round = 0; round < 8; ++round) {
        Operands operands;
        for (int i = 0; i < 3 + round * 4; ++i) {
            const Geom::Point centre(at(rng), at(rng));
            const double r = size(rng);
            const int corners = 3 + (round + i) % 12;
            Loop ring;
            for (int k = 0; k < corners; ++k) {
                const double a = 2 * M_PI * k / corners * (i % 2 ? 1 : -1);
                ring.push_back(centre + r * Geom::Point(std::cos(a), std::sin(a)));
            }
            if (i % 5 == 4)
                ring = rectangle(0, 0, 10, 10); // the same square again: shared edges
            operands.add({ring});
        }
        const double tolerance = operands.tolerance();
        for (unsigned op : {0u, 3u}) {
            SCOPED_TRACE(testing::Message() << "round " << round << " op " << op);
            const Geom::PathVector atOnce = pathCombineAll(operands.paths, op, 0);
            EXPECT_NEAR(resultArea(atOnce), resultArea(foldedInPairs(operands.paths, op, 0)), tolerance);
            EXPECT_NEAR(resultArea(atOnce), clipperCombinedArea(operands.loops, op, 0), tolerance);
        }
    }
}

TEST(PathBoolOp, AllOperandsAtOnceKeepCurvesAndOneOperandAsItIs)
{
    for (bool arcs : {false, true}) {
        SCOPED_TRACE(arcs ? "arcs" : "cubics");
        const std::vector<Geom::PathVector> circles{Geom::PathVector{circle({0, 0}, 10, arcs)},
                                                    Geom::PathVector{circle({12, 0}, 10, arcs)},
                                                    Geom::PathVector{circle({6, 9}, 10, arcs)}};
        for (unsigned op : {0u, 3u}) {
            const Geom::PathVector atOnce = pathCombineAll(circles, op, 0);
            EXPECT_GT(countCurves(atOnce, arcs), 0);
            EXPECT_NEAR(resultArea(atOnce), resultArea(foldedInPairs(circles, op, 0)), 0.1);
        }
    }
    const Geom::PathVector square = polygons({rectangle(0, 0, 4, 4)});
    EXPECT_EQ(pathCombineAll({square}, 0, 0), square);
    EXPECT_TRUE(pathCombineAll({square, square}, 1, 0).empty()); // only union and exclusion
    // The square twice cancels out: the small one alone is covered an odd number of times.
    EXPECT_NEAR(resultArea(pathCombineAll({square, polygons({rectangle(1, 1, 2, 2)}), square}, 3, 0)), 1, 1e-9);
}

} // namespace ShapeTestSupport

/*
 * Checks Shape::Boolean by comparing the area of its results with figures worked out for simple
 * rectangles and with two reference areas for random loops. Loops enter through fillLoops as
 * graphs and pass through ConvertToShape first, because Boolean refuses a raw graph as operand.
 * booleanArea wraps that chain, checks the structure of the result and returns its filled area.
 * The split and divide test builds its shapes by hand, since back data must sit on the source
 * edges before they are converted.
 */
#include "ShapeTestSupport.h"

#include <gtest/gtest.h>

namespace ShapeTestSupport {

namespace {

// The shape comes back through a reference because ASSERT_EQ needs a void function. A failed
// conversion ends only this helper, and the calling test goes on with whatever out holds.
void cleanShape(Shape& out, const Loops& loops, int rule = 1)
{
    Shape in;
    fillLoops(in, loops);
    ASSERT_EQ(out.ConvertToShape(&in, rule, false), 0);
}

// a op b through the engine; the result is checked for the invariants of a clean polygon.
double booleanArea(const Loops& a, const Loops& b, BooleanOp op, int rule = 1, int* edgeCount = nullptr)
{
    Shape sa, sb, result;
    cleanShape(sa, a, rule);
    cleanShape(sb, b, rule);
    // These checks are non-fatal because the fatal macros cannot leave a function that returns a
    // double. An area is therefore still returned after a failure.
    EXPECT_EQ(result.Boolean(&sa, &sb, static_cast<int>(op), -1), 0);
    EXPECT_EQ(planarFault(result), "");
    EXPECT_TRUE(directedEulerian(result));
    EXPECT_EQ(result.type, ShapeType::polygon);
    if (edgeCount)
        *edgeCount = result.numberOfEdges();
    return filledArea(result);
}

} // namespace

TEST(ShapeBoolean, RefusesSharedOrMissingOperands)
{
    Shape a, result;
    cleanShape(a, {rectangle(0, 0, 1, 1)});
    // This point makes a refusal observable: had Boolean cleared the result before checking its
    // operands, the count below would be 0 instead of 1.
    result.NewPoint({5, 5});
    EXPECT_EQ(result.Boolean(&a, &a, 0, -1), shapeBadInput);
    EXPECT_EQ(result.Boolean(&a, nullptr, 0, -1), shapeBadInput);
    EXPECT_EQ(result.numberOfPoints(), 1); // untouched

    // An operand with a single edge is not an error. The call returns 0 and empties the result, so
    // the point added above is gone.
    Shape oneEdge;
    oneEdge.NewPoint({0, 0});
    oneEdge.NewPoint({1, 1});
    oneEdge.NewEdge(0, 1);
    EXPECT_EQ(result.Boolean(&a, &oneEdge, 0, -1), 0);
    EXPECT_EQ(result.numberOfPoints(), 0);

    Shape graph;
    fillLoops(graph, {rectangle(0, 0, 2, 2)});
    EXPECT_EQ(graph.type, ShapeType::graph);
    EXPECT_EQ(result.Boolean(&a, &graph, 0, -1), shapeBadInput);
    EXPECT_EQ(result.numberOfEdges(), 0);
}

TEST(ShapeBoolean, OverlappingSquares)
{
    // a covers 16, b covers 8, and they overlap for x from 2 to 4 and y from 1 to 3, an area of 4.
    // So a minus b is 12, b minus a is 4, and the exclusion is their sum, 16.
    const Loops a = {rectangle(0, 0, 4, 4)};
    const Loops b = {rectangle(2, 1, 6, 3)};
    EXPECT_NEAR(booleanArea(a, b, BooleanOp::union_), 16 + 8 - 4, 1e-9);
    EXPECT_NEAR(booleanArea(a, b, BooleanOp::intersection), 4, 1e-9);
    EXPECT_NEAR(booleanArea(a, b, BooleanOp::difference), 12, 1e-9);
    EXPECT_NEAR(booleanArea(b, a, BooleanOp::difference), 4, 1e-9);
    EXPECT_NEAR(booleanArea(a, b, BooleanOp::exclusion), 16, 1e-9);
    // An operation code outside 0-5 behaves as the union.
    Shape sa, sb, r;
    cleanShape(sa, a);
    cleanShape(sb, b);
    EXPECT_EQ(r.Boolean(&sa, &sb, 9, -1), 0);
    EXPECT_NEAR(filledArea(r), 20, 1e-9);
}

TEST(ShapeBoolean, NestedTouchingAndDisjoint)
{
    int edges = 0;
    // One square inside the other: the exclusion is a ring with the inner square as a hole.
    EXPECT_NEAR(booleanArea({rectangle(0, 0, 10, 10)}, {rectangle(2, 2, 5, 5)}, BooleanOp::exclusion, 1, &edges),
                91, 1e-9);
    // Four outer edges plus four edges of the hole; the area is 100 - 9.
    EXPECT_EQ(edges, 8);
    // Squares sharing an edge: the union loses the shared edge.
    EXPECT_NEAR(booleanArea({rectangle(0, 0, 2, 2)}, {rectangle(2, 0, 4, 2)}, BooleanOp::union_, 1, &edges), 8,
                1e-9);
    EXPECT_EQ(edges, 6); // collinear pieces stay split at the former corners
    // Squares sharing a vertex only.
    EXPECT_NEAR(booleanArea({rectangle(0, 0, 2, 2)}, {rectangle(2, 2, 4, 4)}, BooleanOp::union_, 1, &edges), 8,
                1e-9);
    // The squares meet at (2, 2) but share no edge, so all 4 + 4 edges survive.
    EXPECT_EQ(edges, 8);
    // Disjoint squares: the union keeps both, the intersection keeps points but no edges.
    EXPECT_NEAR(booleanArea({rectangle(0, 0, 1, 1)}, {rectangle(3, 3, 4, 4)}, BooleanOp::union_, 1, &edges), 2,
                1e-9);
    EXPECT_EQ(edges, 8);
    EXPECT_NEAR(booleanArea({rectangle(0, 0, 1, 1)}, {rectangle(3, 3, 4, 4)}, BooleanOp::intersection, 1, &edges),
                0, 1e-9);
    EXPECT_EQ(edges, 0);
    // Collinear overlap along part of an edge.
    EXPECT_NEAR(booleanArea({rectangle(0, 0, 4, 2)}, {rectangle(1, 2, 3, 5)}, BooleanOp::union_), 14, 1e-9);
    // b spans x from 1 to 3 over the full height of a, which leaves two pieces of 1 by 2. The
    // bottom edges of both operands lie on the same line here.
    EXPECT_NEAR(booleanArea({rectangle(0, 0, 4, 2)}, {rectangle(1, 0, 3, 5)}, BooleanOp::difference), 4, 1e-9);
}

TEST(ShapeBoolean, CoincidentPointsMerge)
{
    Shape sa, sb, r;
    cleanShape(sa, {rectangle(0, 0, 2, 2)});
    // The third corner rounds to (2, 0), since 0.0001 is only about 0.05 of a 1/512 grid cell. The
    // point (2, 0) thus reaches Boolean once from each operand and must come out once.
    cleanShape(sb, {{{2, 2}, {4, 2}, {2.0001, 0.0001}}});
    ASSERT_EQ(r.Boolean(&sa, &sb, 0, -1), 0);
    int atCorner = 0;
    for (const ShapePoint& p : r.points)
        atCorner += p.x == Geom::Point(2, 0);
    EXPECT_EQ(atCorner, 1);
    EXPECT_EQ(planarFault(r), "");
}

TEST(ShapeBoolean, SplitAndDivideFollowTheCuttingPath)
{
    // The knife is an open polyline converted as a graph; it carries path id 1.
    auto withIds = [](Shape& s, int pathId) {
        // The list has to exist before it is indexed. Each record then names its own edge and
        // covers the full parameter range from 0 to 1.
        s.SetBackData(true);
        for (int e = 0; e < s.numberOfEdges(); ++e)
            s.backData[e] = {pathId, e, 0.0, 1.0};
    };
    Shape knifeRaw, squareRaw, knife, square;
    knifeRaw.NewPoint({-1, 2});
    knifeRaw.NewPoint({5, 2});
    // The extra segment lies outside the square. Without it the knife would have one edge, and a
    // one-edge operand empties the result.
    knifeRaw.NewPoint({5, 2.5});
    knifeRaw.NewEdge(0, 1);
    knifeRaw.NewEdge(1, 2);
    withIds(knifeRaw, 1);
    fillLoops(squareRaw, {rectangle(0, 0, 4, 4)});
    withIds(squareRaw, 0);
    // keepAll is needed because the ends of the open knife are unbalanced, which the nonZero rule
    // refuses.
    ASSERT_EQ(knife.ConvertToShape(&knifeRaw, static_cast<int>(FillRule::keepAll), false), 0);
    ASSERT_EQ(square.ConvertToShape(&squareRaw, static_cast<int>(FillRule::nonZero), false), 0);

    Shape split;
    ASSERT_EQ(split.Boolean(&knife, &square, static_cast<int>(BooleanOp::split), 1), 0);
    EXPECT_EQ(split.numberOfEdges(), 6); // the square's outline, cut at both crossings
    for (int e = 0; e < split.numberOfEdges(); ++e)
        EXPECT_EQ(split.backData[e].pathId, 0);
    EXPECT_NEAR(filledArea(split), 16, 1e-9);

    Shape divided;
    ASSERT_EQ(divided.Boolean(&knife, &square, static_cast<int>(BooleanOp::divide), 1), 0);
    // Inside the square the knife runs from (0, 2) to (4, 2). One direction alone would leave both
    // crossing points with unequal in and out degrees; the reversed twin restores the balance and
    // adds no area.
    EXPECT_TRUE(directedEulerian(divided));
    int knifeEdges = 0;
    for (int e = 0; e < divided.numberOfEdges(); ++e)
        knifeEdges += divided.backData[e].pathId == 1;
    EXPECT_EQ(knifeEdges % 2, 0); // every knife edge comes with its reversed twin
    EXPECT_GE(knifeEdges, 2);
    EXPECT_NEAR(filledArea(divided), 16, 1e-9);
}

class ShapeBooleanRandom : public ::testing::TestWithParam<std::tuple<int, bool>>
{
};

TEST_P(ShapeBooleanRandom, CleanResultMatchingPolyclipping)
{
    const int rule = std::get<0>(GetParam());
    const bool coarse = std::get<1>(GetParam());
    // The seed depends only on the parameters, so a failing round can be repeated: rule 1 with
    // coarse input gives 99 + 13 + 1 = 113.
    std::mt19937 rng(99 + rule * 13 + coarse);
    for (int round = 0; round < 40; ++round) {
        const Loops a = randomLoops(rng, 1 + round % 2, 3 + round % 13, coarse ? 12 : 50, coarse);
        const Loops b = randomLoops(rng, 1 + round % 3, 3 + round % 7, coarse ? 12 : 50, coarse);
        // Twice the allowance used for a single conversion. A combined perimeter of 256 gives a
        // tolerance of 1.
        const double tolerance = (perimeter(a) + perimeter(b)) / 512 * 2 + 1e-9;
        {
            // A degenerate operand (all its area cancelled) empties every result by design.
            Shape sa, sb;
            cleanShape(sa, a, rule);
            cleanShape(sb, b, rule);
            // For a union, slabArea would still count the other operand while Boolean returns
            // nothing. Both loop sets are already drawn here, so skipping a round does not shift
            // the input of later ones.
            if (sa.numberOfEdges() < 2 || sb.numberOfEdges() < 2)
                continue;
        }
        for (int op = 0; op < 4; ++op) {
            SCOPED_TRACE(testing::Message() << "round " << round << " op " << op);
            const double area = booleanArea(a, b, static_cast<BooleanOp>(op), rule);
            // Each operand is judged by the fill rule on its own winding first, and only then are
            // the two answers combined. Adding the windings instead would let opposite loops of a
            // and b cancel.
            auto filled = [rule, op](int wa, int wb) {
                const bool ia = filledUnder(rule, wa), ib = filledUnder(rule, wb);
                switch (op) {
                case 0:
                    return ia || ib;
                case 1:
                    return ia && ib;
                case 2:
                    return ia && !ib;
                default:
                    return ia != ib;
                }
            };
            const double exact = slabArea(a, b, filled);
            EXPECT_NEAR(area, exact, tolerance);
            const double reference = clipperBooleanArea(a, b, op, rule);
            // With coarse input the polyclipping area counts only where it agrees with slabArea;
            // other input is compared without that condition.
            if (!coarse || std::fabs(reference - exact) < tolerance)
                EXPECT_NEAR(area, reference, tolerance);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, ShapeBooleanRandom, ::testing::Combine(::testing::Values(0, 1), ::testing::Bool()));

} // namespace ShapeTestSupport

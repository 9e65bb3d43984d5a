/*
 * Checks Shape::ConvertToShape, which turns loops that may cross, overlap or repeat into a planar
 * polygon on a grid of 1/512. Fixed cases pin down refusals, rounding, merging, the fill rules and
 * the back data, while the random suite compares areas with slabArea and polyclipping. Most tests
 * go through convert, which fills a temporary source and returns the status code; those that need
 * special points or back data build the source themselves. One test prepares the sweep data by
 * hand and queries WeightedWindingAt without converting.
 */
#include "ShapeTestSupport.h"

#include <glib.h>
#include <gtest/gtest.h>

namespace ShapeTestSupport {

namespace {

// Collects GLib warnings of the default log domain for as long as the object lives. The handler
// keeps the address of this object, so it must stay in place: a copy would not receive messages,
// and its destructor would remove the same handler id again.
struct CapturedWarnings
{
    std::vector<std::string> messages;
    guint handler = 0;
    CapturedWarnings()
    {
        // A lambda without captures is required, since GLib takes a plain function pointer. The
        // object travels as the user data instead.
        handler = g_log_set_handler(
            nullptr, G_LOG_LEVEL_WARNING,
            [](const gchar*, GLogLevelFlags, const gchar* message, gpointer self) {
                static_cast<CapturedWarnings*>(self)->messages.emplace_back(message);
            },
            this);
    }
    ~CapturedWarnings() { g_log_remove_handler(nullptr, handler); }
};

// The source shape is destroyed on return, so the callers inspect out after its source is gone.
int convert(Shape& out, const Loops& loops, FillRule rule, bool negativeInside = false)
{
    Shape in;
    fillLoops(in, loops);
    return out.ConvertToShape(&in, static_cast<int>(rule), negativeInside);
}

} // namespace

TEST(ShapeConvert, TrivialAndNonEulerianSources)
{
    Shape in, out;
    // A single point, and then a single edge, count as trivial input: the call succeeds with an
    // empty result. The single edge is not refused, although its ends are as unbalanced as those
    // of the longer path below.
    in.NewPoint({0, 0});
    EXPECT_EQ(out.ConvertToShape(&in, 0, false), 0);
    EXPECT_EQ(out.numberOfPoints(), 0);
    in.NewPoint({1, 0});
    in.NewEdge(0, 1);
    EXPECT_EQ(out.ConvertToShape(&in, 0, false), 0);
    EXPECT_EQ(out.numberOfEdges(), 0);

    // A path of two edges: one point has an outgoing edge only.
    in.NewPoint({1, 1});
    in.NewEdge(1, 2);
    {
        // The object must exist before the call that warns. The closing brace removes the handler
        // again, so later conversions log as usual.
        CapturedWarnings warnings;
        EXPECT_EQ(out.ConvertToShape(&in, static_cast<int>(FillRule::nonZero), false), shapeBadInput);
        ASSERT_EQ(warnings.messages.size(), 1u);
        EXPECT_EQ(warnings.messages[0], "Shape error in ConvertToShape: directedEulerian(a) == false\n");
    }
    EXPECT_EQ(out.numberOfEdges(), 0);
    // The graph rule keeps the open polyline with weights 0.
    EXPECT_EQ(out.ConvertToShape(&in, static_cast<int>(FillRule::keepAll), false), 0);
    EXPECT_EQ(out.numberOfEdges(), 2);
    EXPECT_EQ(out.type, ShapeType::polygon);
    EXPECT_EQ(planarFault(out), "");
}

TEST(ShapeConvert, SquareKeepsItsCornersOnTheGrid)
{
    Shape out;
    // In cells, 0.001 is 0.512 and rounds to 1, and 10.0021 is 5121.08 and rounds to 5121. The
    // width after rounding is 5120 cells, exactly 10, and the height is 5.
    ASSERT_EQ(convert(out, {rectangle(0.001, 0.0009765625, 10.0021, 5)}, FillRule::evenOdd), 0);
    EXPECT_EQ(out.numberOfEdges(), 4);
    EXPECT_EQ(out.numberOfPoints(), 4);
    EXPECT_EQ(planarFault(out), "");
    EXPECT_TRUE(directedEulerian(out));
    // 0.0009765625 is half a cell: it rounds to the even multiple, 0.
    EXPECT_EQ(out.points[0].x[Geom::Y], 0.0);
    EXPECT_NEAR(filledArea(out), 10 * 5, 10 * 2.0 / 512 + 5 * 2.0 / 512);
    EXPECT_EQ(out.pointWork.size() >= 4u, true);
    // The working data of the sweep is gone once the conversion returns, whereas pointWork above
    // still has room for the four points.
    EXPECT_FALSE(out.hasEdgeGeometry);
    EXPECT_FALSE(out.hasSweepSource);
    EXPECT_EQ(out.sweepTree, nullptr);
    EXPECT_EQ(out.sweepEvents, nullptr);
}

TEST(ShapeConvert, CoincidentPointsMergeAndLonePointsDrop)
{
    Shape in;
    // A square whose first corner is given twice within the same grid cell, plus a point without edges.
    in.NewPoint({0, 0});
    in.NewPoint({4, 0});
    in.NewPoint({4, 4});
    in.NewPoint({0.0004, 4});
    in.NewPoint({0.0003, 0.0001});
    in.NewPoint({2, 2});
    // Only the first five points are joined, so (2, 2) stays alone. Points 4 and 0 both round to
    // (0, 0), which leaves the edge between them without length: five edges become four, and six
    // points become four.
    for (int i = 0; i < 5; ++i)
        in.NewEdge(i, (i + 1) % 5);
    Shape out;
    ASSERT_EQ(out.ConvertToShape(&in, 0, false), 0);
    EXPECT_EQ(out.numberOfPoints(), 4);
    EXPECT_EQ(out.numberOfEdges(), 4);
    EXPECT_NEAR(filledArea(out), 16, 1e-9);
}

TEST(ShapeConvert, DoubledSquaresByRule)
{
    // Two equal squares wind twice around the inside, which non-zero fills and even-odd does not.
    // A square and its reverse wind zero times, so each rule listed leaves nothing.
    const Loop sq = rectangle(0, 0, 3, 3);
    struct Case
    {
        Loops loops;
        FillRule rule;
        double area;
    } cases[] = {
        {{sq, sq}, FillRule::nonZero, 9},
        {{sq, sq}, FillRule::evenOdd, 0},
        {{sq, reversed(sq)}, FillRule::nonZero, 0},
        {{sq, reversed(sq)}, FillRule::evenOdd, 0},
        {{sq, reversed(sq)}, FillRule::positive, 0},
    };
    for (const Case& c : cases) {
        Shape out;
        ASSERT_EQ(convert(out, c.loops, c.rule), 0);
        EXPECT_NEAR(filledArea(out), c.area, 1e-9);
        // The doubled square comes out with each side once, not twice, hence 4 edges from the 8
        // put in.
        EXPECT_EQ(out.numberOfEdges(), c.area > 0 ? 4 : 0);
    }
    // Positive: the square is kept when its winding is positive, in either orientation.
    Shape a, b;
    convert(a, {sq, sq}, FillRule::positive);
    convert(b, {reversed(sq), reversed(sq)}, FillRule::positive);
    // One orientation gives the full square and the other gives nothing. The sum is tested so that
    // the test does not fix which orientation counts as positive.
    EXPECT_EQ(a.numberOfEdges() + b.numberOfEdges(), 4);
}

TEST(ShapeConvert, FigureEightGivesTwoTriangles)
{
    // A self-crossing quadrilateral: its two halves wind in opposite senses.
    const Loop bowtie = {{0, 0}, {4, 4}, {4, 0}, {0, 4}};
    // The diagonals cross at (2, 2), which adds a fifth point and cuts two of the four edges,
    // making six. Each triangle has base 4 and height 2, so an area of 4.
    Shape nonZero, positive, negative;
    ASSERT_EQ(convert(nonZero, {bowtie}, FillRule::nonZero), 0);
    EXPECT_EQ(nonZero.numberOfEdges(), 6);
    EXPECT_EQ(nonZero.numberOfPoints(), 5);
    EXPECT_NEAR(filledArea(nonZero), 8, 1e-9);
    EXPECT_EQ(planarFault(nonZero), "");
    ASSERT_EQ(convert(positive, {bowtie}, FillRule::positive), 0);
    EXPECT_EQ(positive.numberOfEdges(), 3);
    EXPECT_NEAR(filledArea(positive), 4, 1e-9);
    // negativeInside selects the half that the call before left out.
    ASSERT_EQ(convert(negative, {bowtie}, FillRule::positive, true), 0);
    EXPECT_EQ(negative.numberOfEdges(), 3);
    EXPECT_NEAR(filledArea(negative), 4, 1e-9);
    // The two single-sign results are the two different triangles.
    double yPositive = 0, yNegative = 0;
    // The sums take x coordinates, despite the variable names. The left triangle gives 0 + 0 + 2 =
    // 2 and the right one 4 + 4 + 2 = 10, whereas y would give 6 for both. Points without edges
    // are skipped.
    for (const ShapePoint& p : positive.points)
        yPositive += p.totalDegree() ? p.x[Geom::X] : 0;
    for (const ShapePoint& p : negative.points)
        yNegative += p.totalDegree() ? p.x[Geom::X] : 0;
    EXPECT_NE(yPositive, yNegative);
}

TEST(ShapeConvert, PointNearAnEdgeSplitsIt)
{
    // The apex of the second triangle lies a third of a grid cell off the first square's edge.
    const double offset = 1.0 / (3 * 512);
    Shape out;
    ASSERT_EQ(convert(out, {rectangle(0, 0, 4, 4), {{2, 4 + offset}, {3, 6}, {1, 6}}}, FillRule::nonZero), 0);
    EXPECT_EQ(planarFault(out), "");
    // The apex rounds to (2, 4), which lies on the square's edge. That edge must be cut there, so
    // the point joins two halves of the edge and two triangle sides: degree 4.
    bool apexOnSquare = false;
    for (const ShapePoint& p : out.points)
        apexOnSquare |= p.x == Geom::Point(2, 4) && p.totalDegree() == 4;
    EXPECT_TRUE(apexOnSquare);
    EXPECT_NEAR(filledArea(out), 16 + 2, 0.01);
}

TEST(ShapeConvert, HolesAndTouchingLoops)
{
    // The areas follow from the shapes: both holes leave 100 - 36, the overlap case adds 6 and 8,
    // and the triangle in the last row has base 6 and height 5, leaving 100 - 15.
    struct Case
    {
        const char* name;
        Loops loops;
        FillRule rule;
        double area;
    } cases[] = {
        {"hole by even-odd", {rectangle(0, 0, 10, 10), rectangle(2, 2, 8, 8)}, FillRule::evenOdd, 64},
        {"hole by reversed loop", {rectangle(0, 0, 10, 10), reversed(rectangle(2, 2, 8, 8))}, FillRule::nonZero, 64},
        {"no hole by non-zero", {rectangle(0, 0, 10, 10), rectangle(2, 2, 8, 8)}, FillRule::nonZero, 100},
        {"shared edge", {rectangle(0, 0, 2, 2), rectangle(2, 0, 4, 2)}, FillRule::nonZero, 8},
        {"shared corner", {rectangle(0, 0, 2, 2), rectangle(2, 2, 4, 4)}, FillRule::nonZero, 8},
        {"collinear overlap", {rectangle(0, 0, 3, 2), rectangle(1, 2, 5, 4)}, FillRule::evenOdd, 14},
        {"hole touching outline", {rectangle(0, 0, 10, 10), {{0, 5}, {5, 2}, {5, 8}}}, FillRule::evenOdd, 85},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shape out;
        ASSERT_EQ(convert(out, c.loops, c.rule), 0);
        EXPECT_EQ(planarFault(out), "");
        EXPECT_TRUE(directedEulerian(out));
        EXPECT_NEAR(filledArea(out), c.area, 1e-9);
    }
}

TEST(ShapeConvert, BackDataFollowsTheSourceEdges)
{
    Shape in;
    fillLoops(in, {rectangle(0, 0, 4, 4), {{2, -1}, {3, 5}, {1, 5}}});
    in.SetBackData(true);
    for (int e = 0; e < in.numberOfEdges(); ++e)
        in.backData[e] = {e < 4 ? 0 : 1, e, 0.0, 1.0};
    Shape out;
    ASSERT_EQ(out.ConvertToShape(&in, static_cast<int>(FillRule::nonZero), false), 0);
    ASSERT_TRUE(out.hasBackData);
    for (int e = 0; e < out.numberOfEdges(); ++e) {
        const EdgeBackData& b = out.backData[e];
        // This check is fatal because pieceId indexes the source edges just below.
        ASSERT_GE(b.pieceId, 0);
        // Each result edge lies on its source edge at the recorded parameters.
        const Geom::Point a = in.points[in.edges[b.pieceId].st].x;
        const Geom::Point d = in.points[in.edges[b.pieceId].en].x - a;
        // Rounding moves a point by at most half a cell per axis, about 0.0014 in all. The limit
        // of 0.003 is roughly one and a half cells.
        EXPECT_NEAR(Geom::distance(a + b.tStart * d, out.points[out.edges[e].st].x), 0, 0.003);
        EXPECT_NEAR(Geom::distance(a + b.tEnd * d, out.points[out.edges[e].en].x), 0, 0.003);
    }
}

TEST(ShapeConvert, WeightedWindingCountsTheEdgesAbove)
{
    Shape s;
    fillLoops(s, {rectangle(0, 0, 4, 4)});
    // The query reads prepared sweep data, so these three calls come first; the weights are then
    // set to 1 by hand because no conversion has run.
    s.EnableSweepSource();
    s.PreparePointWork();
    s.PrepareSweepEdges();
    for (int e = 0; e < s.numberOfEdges(); ++e)
        s.edgeGeometry[e].weight = 1;
    // Upwards means towards smaller y. From (2, 2) only the edge at y = 0 lies above and gives -1;
    // from (2, 6) the edge at y = 4 runs the other way and cancels it.
    EXPECT_EQ(s.WeightedWindingAt({2, 2}), -1);
    EXPECT_EQ(s.WeightedWindingAt({5, 2}), 0);
    EXPECT_EQ(s.WeightedWindingAt({2, 6}), 0); // both the top and the bottom edge lie above
    EXPECT_EQ(s.WeightedWindingAt({2, -1}), 0);
}

class ShapeConvertRandom : public ::testing::TestWithParam<std::tuple<int, bool>>
{
};

TEST_P(ShapeConvertRandom, CleanPlanarResultMatchingPolyclipping)
{
    const int rule = std::get<0>(GetParam());
    const bool coarse = std::get<1>(GetParam());
    std::mt19937 rng(1234 + rule * 7 + coarse);
    for (int round = 0; round < 80; ++round) {
        // 3 and 17 share no factor, so all 51 pairings of the two cycling arguments occur within
        // the 80 rounds.
        const Loops loops = randomLoops(rng, 1 + round % 3, 3 + round % 17, coarse ? 12 : 50, coarse);
        Shape out;
        ASSERT_EQ(convert(out, loops, static_cast<FillRule>(rule)), 0);
        SCOPED_TRACE(round);
        // A broken structure ends the run for this parameter pair, since the area comparisons
        // below would say little about it.
        ASSERT_EQ(planarFault(out), "");
        ASSERT_TRUE(directedEulerian(out));
        // The grid moves every vertex by at most half a cell.
        const double tolerance = perimeter(loops) / 512 + 1e-9;
        // There is no second loop set, so the lambda ignores its second winding.
        const double exact = slabArea(loops, {}, [rule](int w, int) { return filledUnder(rule, w); });
        EXPECT_NEAR(filledArea(out), exact, tolerance);
        // polyclipping misjudges some lattice inputs with repeated vertices; it is compared where
        // it agrees with the exact reference, and always on inputs in general position.
        const double reference = clipperFilledArea(loops, rule);
        if (!coarse || std::fabs(reference - exact) < tolerance)
            EXPECT_NEAR(filledArea(out), reference, tolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, ShapeConvertRandom,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::Bool()));

} // namespace ShapeTestSupport

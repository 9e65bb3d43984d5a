// Bounds, winding numbers, distances and the dump of a Shape.
#include "ShapeTestSupport.h"

#include <gtest/gtest.h>

namespace shape_queries_test {

using P = Geom::Point;
using namespace ShapeTestSupport;

// Winding is signed by loop direction: a loop whose smaller-y edge runs in -x counts +1 inside,
// the reversed loop -1, and outside points give 0.
TEST(ShapeQueries, WindingOfSquaresAndTheTriangleApex)
{
    Shape square;
    // Upper edge (smaller y) from (10, 0) to (0, 0): runs in -x.
    fillLoops(square, {{P(0, 0), P(0, 10), P(10, 10), P(10, 0)}});
    EXPECT_EQ(square.WindingAt(P(5, 5)), 1);
    EXPECT_EQ(square.WindingAt(P(15, 5)), 0);
    EXPECT_EQ(square.WindingAt(P(5, -5)), 0);
    Shape opposite;
    fillLoops(opposite, {{P(0, 0), P(10, 0), P(10, 10), P(0, 10)}});
    EXPECT_EQ(opposite.WindingAt(P(5, 5)), -1);

    Shape triangle;
    fillLoops(triangle, {{P(5, 0), P(10, 10), P(0, 10)}});
    // The query shares x = 5 with the apex, so a vertical through it meets the vertex where two
    // edges join; the answer must still be one turn, not 0 or -2.
    EXPECT_EQ(triangle.WindingAt(P(5, 5)), -1);
}

TEST(ShapeQueries, DistanceToEdgesAndPoints)
{
    Shape empty;
    // A distance of 0 also stands for "no geometry", so only WithinDistance tells an empty shape
    // from a touching one.
    EXPECT_EQ(empty.DistanceFrom(P(1, 1)), 0);
    EXPECT_FALSE(empty.WithinDistance(P(1, 1), 100));

    Shape square;
    fillLoops(square, {{P(0, 0), P(10, 0), P(10, 10), P(0, 10)}});
    EXPECT_DOUBLE_EQ(square.DistanceFrom(P(5, -3)), 3);  // foot inside an edge
    EXPECT_DOUBLE_EQ(square.DistanceFrom(P(13, 14)), 5); // beyond every edge: the nearest point
    // The limit is inclusive: distance 3 passes at 3 and fails at 2.9.
    EXPECT_TRUE(square.WithinDistance(P(5, -3), 3));
    EXPECT_FALSE(square.WithinDistance(P(5, -3), 2.9));

    Shape dot;
    dot.NewPoint(P(1, 1));
    // With no edges the point itself is measured: offsets (3, 4) give 5.
    EXPECT_TRUE(dot.WithinDistance(P(4, 5), 5));
    EXPECT_FALSE(dot.WithinDistance(P(4, 5), 4.9));
    EXPECT_TRUE(dot.WithinDistance(P(1, 5), 4)); // straight below: the manhattan test alone
}

TEST(ShapeQueries, BoundsConnectedOnlyAndCached)
{
    Shape s;
    s.NewPoint(P(3, 4));
    s.NewPoint(P(-1, 9));
    s.ComputeBounds(true); // isolated points only: the box stays at the first point
    EXPECT_EQ(s.left, 3);
    EXPECT_EQ(s.right, 3);
    EXPECT_EQ(s.top, 4);
    EXPECT_EQ(s.bottom, 4);

    s.NewPoint(P(20, -2));
    // Neither the new point nor the changed argument invalidates the box, so code that adds points
    // must clear boundsValid before relying on it.
    s.ComputeBounds(false); // still valid: nothing changes
    EXPECT_EQ(s.right, 3);
    s.boundsValid = false;
    s.ComputeBounds(false);
    EXPECT_EQ(s.left, -1);
    EXPECT_EQ(s.right, 20);
    EXPECT_EQ(s.top, -2);
    EXPECT_EQ(s.bottom, 9);

    Shape connected;
    // This isolated point comes first, yet must not seed the box once an edge exists.
    connected.NewPoint(P(100, 100));
    connected.NewPoint(P(0, 0));
    connected.NewPoint(P(5, 2));
    connected.NewEdge(1, 2);
    connected.ComputeBounds(true);
    EXPECT_EQ(connected.left, 0);
    EXPECT_EQ(connected.right, 5);
    EXPECT_EQ(connected.bottom, 2);
}

TEST(ShapeQueries, DumpListsPointsAndEdges)
{
    Shape s;
    fillLoops(s, {{P(0, 0), P(2, 0), P(1, 1)}});
    testing::internal::CaptureStdout();
    s.Dump();
    std::string const out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("nbPt=3 nbAr=3\n"), std::string::npos);
    EXPECT_NE(out.find("pt 1 : x=(2.000000 0.000000) dI=1 dO=1\n"), std::string::npos);
    // Edge 2 is the closing one, (0, 0) - (1, 1) = (-1, -1).
    EXPECT_NE(out.find("ar 2 : dx=(-1.000000 -1.000000) st=2 en=0\n"), std::string::npos);
}

} // namespace shape_queries_test

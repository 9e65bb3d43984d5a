/*
 * Checks how Shape stores its graph: points, edges, the doubly linked list of edges around each
 * point, and the optional side lists. Most tests build a small shape, apply an operation that
 * renumbers or reorders records, and then check that nothing came apart. Two rules carry these
 * checks: expectConsistentLists compares the links with the edges themselves, and the stored dx of
 * an edge must equal its end position minus its start position. The direction comparison and the
 * grid rounding are tested on their own.
 */
#include "geometry/boolean/Shape.h"

#include <gtest/gtest.h>

namespace {

// Every incidence list must hold exactly the edges that touch its point, linked both ways.
void expectConsistentLists(const Shape& s)
{
    for (int p = 0; p < s.numberOfPoints(); ++p) {
        int count = 0;
        int prev = -1;
        // The walk passes the point along with the edge because an edge belongs to two lists, one
        // at each end. A negative index ends the list.
        for (int e = s.points[p].firstEdge; e >= 0; e = s.NextAt(p, e)) {
            ASSERT_TRUE(s.edges[e].st == p || s.edges[e].en == p);
            EXPECT_EQ(s.PrevAt(p, e), prev);
            prev = e;
            // The bound stops the walk if a damaged list runs in a circle. Being fatal, it also
            // ends this helper for the remaining points.
            ASSERT_LE(++count, s.numberOfEdges());
        }
        EXPECT_EQ(s.points[p].lastEdge, prev);
        EXPECT_EQ(count, s.points[p].totalDegree());
        // Counting from the edge array, independent of the links, catches an edge that touches the
        // point but is missing from its list.
        int touching = 0;
        for (const ShapeEdge& e : s.edges)
            touching += (e.st == p) + (e.en == p);
        EXPECT_EQ(touching, count);
    }
}

// Reset comes first so that a shape already in use can be refilled. Edge i starts at point i,
// which gives each corner one incoming and one outgoing edge.
Shape* square(Shape& s)
{
    s.Reset(0, 0);
    s.NewPoint({0, 0});
    s.NewPoint({1, 0});
    s.NewPoint({1, 1});
    s.NewPoint({0, 1});
    for (int i = 0; i < 4; ++i)
        s.NewEdge(i, (i + 1) % 4);
    return &s;
}

} // namespace

TEST(ShapeGraph, NewEdgeRefusesLoopsAndNegativeIndices)
{
    Shape s;
    for (int i = 0; i < 4; ++i)
        s.NewPoint({double(i), 0});
    // A refused edge leaves no trace: the count stays 0 and the type stays polygon. The first
    // accepted edges turn the type into graph.
    EXPECT_EQ(s.NewEdge(3, 3), -1);
    EXPECT_EQ(s.NewEdge(-1, 2), -1);
    EXPECT_EQ(s.numberOfEdges(), 0);
    EXPECT_EQ(s.type, ShapeType::polygon);

    const int e0 = s.NewEdge(0, 1);
    const int e1 = s.NewEdge(2, 1);
    EXPECT_EQ(s.type, ShapeType::graph);
    EXPECT_EQ(s.points[0].dO, 1);
    EXPECT_EQ(s.points[1].dI, 2);
    EXPECT_EQ(s.points[1].lastEdge, e1);
    EXPECT_EQ(s.points[1].firstEdge, e0);
    EXPECT_EQ(s.edges[e1].dx, Geom::Point(-1, 0));
    // Points 0 and 1 are already joined by 0 -> 1, and NewEdgeChecked refuses the pair in the
    // opposite direction too. Plain NewEdge accepts such a second edge.
    EXPECT_EQ(s.NewEdgeChecked(1, 0), -1);
    EXPECT_GE(s.NewEdgeChecked(0, 2), 0);
    expectConsistentLists(s);
}

TEST(ShapeGraph, RemoveEdgeRenumbersTheLastEdge)
{
    Shape s;
    s.NewPoint({0, 0});
    s.NewPoint({1, 0});
    s.NewEdge(0, 1);
    s.RemoveEdge(0);
    EXPECT_EQ(s.points[0].firstEdge, -1);
    EXPECT_EQ(s.points[0].lastEdge, -1);
    EXPECT_EQ(s.points[0].dO, 0);
    s.RemoveEdge(5); // out of range: nothing

    square(s);
    // Removal fills the gap with the last edge, so any index of that edge held elsewhere goes
    // stale. The lists must be relinked to its new number as well.
    s.RemoveEdge(1);
    ASSERT_EQ(s.numberOfEdges(), 3);
    // The former last edge (3 -> 0) now lives at index 1.
    EXPECT_EQ(s.edges[1].st, 3);
    EXPECT_EQ(s.edges[1].en, 0);
    EXPECT_EQ(s.points[0].firstEdge, 0);
    EXPECT_EQ(s.points[0].lastEdge, 1);
    // The list at point 3 keeps its order, 2 -> 3 before 3 -> 0, even though the second edge now
    // has the smaller index.
    EXPECT_EQ(s.points[3].firstEdge, 2);
    EXPECT_EQ(s.points[3].lastEdge, 1);
    expectConsistentLists(s);
}

TEST(ShapeGraph, ReverseTwiceRestoresEdgeAndDegrees)
{
    Shape s;
    square(s);
    s.SetEdgeGeometry(true);
    s.SetSweepDest(true);
    s.SetBackData(true);
    s.edgeGeometry[2].weight = 3;
    s.sweepDest[2].leftWinding = 1;
    s.backData[2] = {0, 4, 0.25, 0.5};
    // A copy is needed, since ReverseEdge changes the record in place.
    const ShapeEdge before = s.edges[2];
    s.ReverseEdge(2);
    EXPECT_EQ(s.edges[2].st, before.en);
    // The edge 2 -> 3 now enters point 2, joining 1 -> 2 there, and leaves point 3 beside 3 -> 0.
    EXPECT_EQ(s.points[2].dI, 2);
    EXPECT_EQ(s.points[2].dO, 0);
    EXPECT_EQ(s.points[3].dO, 2);
    // The side lists must turn with the edge: the weight changes sign, left and right winding
    // trade places, and so do the two parameters.
    EXPECT_EQ(s.edgeGeometry[2].weight, -3);
    EXPECT_EQ(s.sweepDest[2].rightWinding, 1);
    EXPECT_EQ(s.backData[2].tStart, 0.5);
    expectConsistentLists(s);
    s.ReverseEdge(2);
    EXPECT_EQ(s.edges[2].st, before.st);
    EXPECT_EQ(s.edges[2].en, before.en);
    EXPECT_EQ(s.edges[2].dx, before.dx);
    EXPECT_EQ(s.edges[2].startNext, before.startNext);
    EXPECT_EQ(s.edges[2].endPrev, before.endPrev);
    EXPECT_EQ(s.points[2].dI, 1);
    EXPECT_EQ(s.points[3].dO, 1);
    EXPECT_EQ(s.edgeGeometry[2].weight, 3);
}

TEST(ShapeGraph, ExchangesKeepEdgesOnTheirPositions)
{
    // A square (degree 2 everywhere) and a square with a diagonal (degree 3 at two corners).
    for (bool diagonal : {false, true}) {
        Shape s;
        square(s);
        if (diagonal)
            s.NewEdge(0, 2);
        s.SetPointWork(true);
        // Points 1 and 2 are joined by an edge, the delicate case: both ends of that edge must be
        // renumbered in one exchange.
        s.ExchangePoints(1, 2);
        EXPECT_EQ(s.points[1].x, Geom::Point(1, 1));
        for (const ShapeEdge& e : s.edges)
            EXPECT_EQ(s.points[e.en].x - s.points[e.st].x, e.dx);
        expectConsistentLists(s);

        // In both exchanges the two edges meet at a point, so their records are neighbours in the
        // graph and refer to the same incidence list.
        s.ExchangeEdges(0, 1);
        s.ExchangeEdges(1, 3);
        for (const ShapeEdge& e : s.edges)
            EXPECT_EQ(s.points[e.en].x - s.points[e.st].x, e.dx);
        expectConsistentLists(s);
    }
}

TEST(ShapeGraph, IncidencesFollowAngleFromStraightUp)
{
    Shape s;
    const int c = s.NewPoint({0, 0});
    const int east = s.NewPoint({1, 0});
    const int south = s.NewPoint({0, 1});
    const int west = s.NewPoint({-1, 0});
    const int north = s.NewPoint({0, -1});
    const int e0 = s.NewEdge(c, east);
    const int e1 = s.NewEdge(south, c); // incoming, pointing away towards (0, 1)
    const int e2 = s.NewEdge(c, west);
    const int e3 = s.NewEdge(c, north);
    // Directions are taken away from the centre, also for the incoming edge. With y growing
    // downwards the order is north, east, south, west.
    s.OrderIncidences();
    EXPECT_FALSE(s.needEdgesOrder);
    std::vector<int> order;
    for (int e = s.points[c].firstEdge; e >= 0; e = s.NextAt(c, e))
        order.push_back(e);
    EXPECT_EQ(order, (std::vector<int>{e3, e0, e1, e2}));

    // An incoming and an outgoing edge in the same direction: the incoming one comes first.
    Shape t;
    const int o = t.NewPoint({0, 0});
    const int far = t.NewPoint({2, 2});
    // Added first on purpose: insertion order alone would put it ahead of the incoming edge, so
    // the sort has to swap them.
    const int out = t.NewEdge(o, far);
    const int in = t.NewEdge(far, o);
    t.OrderIncidences();
    EXPECT_EQ(t.points[o].firstEdge, in);
    EXPECT_EQ(t.points[o].lastEdge, out);
    expectConsistentLists(t);
}

// A result of 1 means that the first direction sorts before the second. In the first three cases
// the cross product is about 1e-7, small enough to count as equal, and the edge that does not
// start at the point goes first.
TEST(ShapeGraph, CompareDirectionsUsesCodesThenBand)
{
    // Same code, cross product inside the band: the start flags decide.
    EXPECT_EQ(compareDirections({1, 1}, {1, 1.0000001}, false, true), 1);
    EXPECT_EQ(compareDirections({1, 1}, {1, 1.0000001}, true, false), -1);
    EXPECT_EQ(compareDirections({1, 1}, {1, 1.0000001}, true, true), 0);
    // Codes decide however small the angle: (1, 0) is code 2, (1, 1e-7) code 3.
    EXPECT_EQ(compareDirections({1, 0}, {1, 0.0000001}, true, true), 1);
    // A zero vector sorts even before straight up.
    EXPECT_EQ(compareDirections({0, 0}, {0, -1}, true, true), 1);
}

TEST(ShapeGraph, RoundToGridTiesToEven)
{
    EXPECT_EQ(roundToGrid(0.0009765625), 0.0);
    // 0.003 is 1.536 cells and rounds to 2, which is 2 / 512. The case below is exactly 1.5 cells
    // and goes to the even neighbour, also 2.
    EXPECT_EQ(roundToGrid(0.003), 0.00390625);
    EXPECT_EQ(roundToGrid(3 * 0.0009765625), 2.0 / 512);
}

TEST(ShapeGraph, SideListSwitchesAndReset)
{
    Shape s;
    s.SetPointWork(false);
    EXPECT_FALSE(s.hasPointWork);
    s.NewPoint({0.003, 0});
    s.SetPointWork(true);
    s.PreparePointWork();
    EXPECT_TRUE(s.pointWorkReady);
    EXPECT_EQ(s.pointWork[0].rx, 0.00390625);
    // Switching on a list that is already on must not discard the prepared values. Switching it
    // off afterwards leaves the list in place.
    s.SetPointWork(true);
    EXPECT_TRUE(s.pointWorkReady);
    s.SetPointWork(false);
    EXPECT_TRUE(s.hasPointWork);

    s.SetBackData(true);
    // Reset sizes an active side list to the new edge capacity and keeps it switched on, while the
    // points are emptied.
    s.Reset(10, 20);
    EXPECT_TRUE(s.hasBackData);
    EXPECT_EQ(s.backData.size(), 20u);
    EXPECT_EQ(s.maxPoints, 10);
    EXPECT_EQ(s.numberOfPoints(), 0);
    EXPECT_EQ(s.type, ShapeType::polygon);
    s.Reset(1, 1); // capacities never shrink
    EXPECT_EQ(s.maxEdges, 20);

    // Growth: 2n + 1 once the capacity is reached, side lists follow.
    Shape g;
    g.SetEdgeGeometry(true);
    g.NewPoint({0, 0});
    g.NewPoint({1, 0});
    g.NewEdge(0, 1);
    // Capacity goes from 0 to 1 with the first edge and from 1 to 3 with the second. The side list
    // has the size of the capacity, 3, not of the two edges in use.
    EXPECT_EQ(g.maxEdges, 1);
    g.NewEdge(1, 0);
    EXPECT_EQ(g.maxEdges, 3);
    EXPECT_EQ(g.edgeGeometry.size(), 3u);
    EXPECT_EQ(g.edgeGeometry[1].weight, 1);
}

TEST(ShapeGraph, RotationsMoveThreeRecordsAtOnce)
{
    Shape s;
    square(s);
    s.NewEdge(0, 2);
    // Values are copied because the rotation overwrites the records. Afterwards slot 0 holds the
    // old 1, slot 1 the old 2 and slot 2 the old 0.
    const Geom::Point p0 = s.points[0].x, p1 = s.points[1].x, p2 = s.points[2].x;
    s.RotatePoints(0, 1, 2);
    EXPECT_EQ(s.points[0].x, p1);
    EXPECT_EQ(s.points[1].x, p2);
    EXPECT_EQ(s.points[2].x, p0);
    const Geom::Point d0 = s.edges[0].dx, d1 = s.edges[1].dx, d4 = s.edges[4].dx;
    s.RotateEdges(0, 1, 4);
    EXPECT_EQ(s.edges[0].dx, d1);
    EXPECT_EQ(s.edges[1].dx, d4);
    EXPECT_EQ(s.edges[4].dx, d0);
    for (const ShapeEdge& e : s.edges)
        EXPECT_EQ(s.points[e.en].x - s.points[e.st].x, e.dx);
    expectConsistentLists(s);
    // Indices that repeat leave everything in place.
    s.RotatePoints(1, 1, 2);
    s.RotateEdges(3, 0, 3);
    EXPECT_EQ(s.points[1].x, p2);
    EXPECT_EQ(s.edges[0].dx, d1);
}

TEST(ShapeGraph, OrderPointsIfNeededOnlyAfterPointsCame)
{
    Shape s;
    s.NewPoint({5, 3});
    s.NewPoint({1, 3});
    s.NewPoint({2, -1});
    s.NewEdge(0, 1);
    s.NewEdge(1, 2);
    ASSERT_TRUE(s.needPointsOrder);
    s.OrderPointsIfNeeded();
    EXPECT_FALSE(s.needPointsOrder);
    // Points sort by y first and by x among equal y, so (1, 3) lands between the other two.
    EXPECT_EQ(s.points[0].x, Geom::Point(2, -1));
    EXPECT_EQ(s.points[2].x, Geom::Point(5, 3));
    expectConsistentLists(s);
    // Without new points a later call leaves the order alone.
    s.ExchangePoints(0, 2);
    // Exchanging points does not mark the order as needed, so this call does nothing and (5, 3)
    // stays in front.
    s.OrderPointsIfNeeded();
    EXPECT_EQ(s.points[0].x, Geom::Point(5, 3));
}

TEST(ShapeGraph, OrderPointsCarriesEdges)
{
    Shape s;
    s.NewPoint({5, 3});
    s.NewPoint({1, 3});
    s.NewPoint({2, -1});
    s.NewPoint({0, 7});
    s.NewEdge(0, 1);
    s.NewEdge(1, 2);
    s.NewEdge(2, 3);
    s.NewEdge(3, 0);
    s.NewEdge(0, 2);
    // The added edge 0 -> 2 gives those two points degree 3, so the sort must carry incidence
    // lists of different lengths.
    s.OrderPoints(0, 3);
    EXPECT_EQ(s.points[0].x, Geom::Point(2, -1));
    EXPECT_EQ(s.points[1].x, Geom::Point(1, 3));
    EXPECT_EQ(s.points[2].x, Geom::Point(5, 3));
    EXPECT_EQ(s.points[3].x, Geom::Point(0, 7));
    for (const ShapeEdge& e : s.edges)
        EXPECT_EQ(s.points[e.en].x - s.points[e.st].x, e.dx);
    expectConsistentLists(s);

    s.RemovePoint(1);
    EXPECT_EQ(s.numberOfPoints(), 3);
    for (const ShapeEdge& e : s.edges) {
        // An edge that lost an end may hold a negative index, which must not be used to read a
        // point. The others must follow the renumbered points.
        if (e.st >= 0 && e.en >= 0)
            EXPECT_EQ(s.points[e.en].x - s.points[e.st].x, e.dx);
    }
}

/*
 * Checks how a path's polyline points become the points and directed edges of a Shape. The helpers
 * write the point list straight into the Path, so no curve is flattened first. FillShape then
 * takes the shape, a path id and three switches: keep what the shape holds, close each subpath,
 * and reverse the edges. The tests look at edge ends and point degrees, and at the back data that
 * ties an edge to its piece and parameter range.
 */
#include "geometry/boolean/Path.h"
#include "geometry/boolean/Shape.h"

#include <gtest/gtest.h>

namespace {

void addPoints(Path& p, std::initializer_list<PolylinePoint> points)
{
    p.points.assign(points.begin(), points.end());
}

// The defaults suit tests that look only at geometry; piece and t matter once back data is on.
PolylinePoint pt(double x, double y, int kind = PolylinePointKind::lineTo, int piece = -1, double t = 0)
{
    PolylinePoint p;
    p.kind = kind;
    p.point = Geom::Point(x, y);
    p.piece = piece;
    p.t = t;
    return p;
}

} // namespace

TEST(PathFillShape, SinglePointAndNullDestination)
{
    Path p;
    addPoints(p, {pt(0, 0, PolylinePointKind::moveTo)});
    Shape s;
    s.NewPoint({5, 5});
    // One point makes no edge and is not added either: the count of 1 is the shape's own point,
    // kept by the first switch. With that switch off, the next call still empties the shape.
    p.FillShape(&s, 0, true, true, false);
    EXPECT_EQ(s.numberOfPoints(), 1);
    p.FillShape(&s, 0, false, true, false);
    EXPECT_EQ(s.numberOfPoints(), 0);
    p.FillShape(nullptr, 0, false, true, false);
}

TEST(PathFillShape, ClosingSquares)
{
    // With a fourth point within 1e-6 of the start: the last edge is moved onto the start point.
    Path nearlyClosed;
    // All five points enter the shape, but the last gets no edge: the edge from point 3 goes to
    // point 0, leaving point 4 with degree 0.
    addPoints(nearlyClosed, {pt(0, 0, PolylinePointKind::moveTo), pt(1, 0), pt(1, 1), pt(0, 1), pt(1e-6, 0)});
    Shape s;
    nearlyClosed.FillShape(&s, 0, false, true, false);
    EXPECT_EQ(s.numberOfPoints(), 5);
    ASSERT_EQ(s.numberOfEdges(), 4);
    EXPECT_EQ(s.edges[3].st, 3);
    EXPECT_EQ(s.edges[3].en, 0);
    EXPECT_EQ(s.points[4].totalDegree(), 0);
    EXPECT_TRUE(directedEulerian(s));

    Path open;
    addPoints(open, {pt(0, 0, PolylinePointKind::moveTo), pt(1, 0), pt(1, 1), pt(0, 1)});
    // The shape is reused with keeping switched off, so the five points from before are gone and
    // the count is 4.
    open.FillShape(&s, 0, false, true, false);
    EXPECT_EQ(s.numberOfPoints(), 4);
    ASSERT_EQ(s.numberOfEdges(), 4);
    EXPECT_EQ(s.edges[3].st, 3);
    EXPECT_EQ(s.edges[3].en, 0);

    open.FillShape(&s, 0, false, false, false);
    EXPECT_EQ(s.numberOfEdges(), 3);

    // Reversal swaps the ends of each edge but not their order: edge 0 runs 1 to 0 and the closing
    // edge 0 to 3.
    open.FillShape(&s, 0, false, true, true);
    ASSERT_EQ(s.numberOfEdges(), 4);
    EXPECT_EQ(s.edges[0].st, 1);
    EXPECT_EQ(s.edges[0].en, 0);
    EXPECT_EQ(s.edges[3].st, 0);
    EXPECT_EQ(s.edges[3].en, 3);
}

TEST(PathFillShape, SubpathsRepeatsAndLonePoints)
{
    Path p;
    addPoints(p, {pt(0, 0, PolylinePointKind::moveTo), pt(2, 0), pt(2, 0.000001), pt(2, 2),
                  pt(5, 5, PolylinePointKind::moveTo), pt(9, 9, PolylinePointKind::moveTo), pt(10, 9), pt(10, 10)});
    Shape s;
    p.FillShape(&s, 0, false, true, false);
    EXPECT_EQ(s.numberOfPoints(), 8);
    // Triangle 0-1-3 (point 2 repeats point 1), lone point 4, triangle 5-6-7.
    EXPECT_EQ(s.numberOfEdges(), 6);
    EXPECT_EQ(s.points[2].totalDegree(), 0);
    EXPECT_EQ(s.points[4].totalDegree(), 0);
    for (const ShapeEdge& e : s.edges)
        EXPECT_EQ((e.st >= 5), (e.en >= 5)); // no edge joins two subpaths
    EXPECT_TRUE(directedEulerian(s));
}

TEST(PathFillShape, BackDataCarriesPiecesAndParameters)
{
    Path p;
    p.SetBackData(true);
    addPoints(p, {pt(0, 0, PolylinePointKind::moveTo, 0, 0), pt(4, 0, PolylinePointKind::lineTo, 1, 1),
                  pt(5, 1, PolylinePointKind::lineTo, 2, 0.25), pt(5, 2, PolylinePointKind::lineTo, 2, 0.5),
                  pt(4, 4, PolylinePointKind::lineTo, 2, 1)});
    // The points were written by hand, so the flag that they carry pieces and parameters is set by
    // hand too.
    p.hasBackData = true;
    Shape s;
    s.NewPoint({-1, -1}); // filled after what the shape holds
    p.FillShape(&s, 3, true, true, false);
    ASSERT_TRUE(s.hasBackData);
    ASSERT_EQ(s.numberOfEdges(), 5);
    // Index 0 is the shape's own point, so the path's points, and with them the edge ends, are
    // shifted by one.
    EXPECT_EQ(s.edges[0].st, 1);
    // The first edge on the cubic starts at its parameter 0, not at the line's 1.
    EXPECT_EQ(s.backData[1].pieceId, 2);
    EXPECT_EQ(s.backData[1].tStart, 0);
    EXPECT_EQ(s.backData[1].tEnd, 0.25);
    EXPECT_EQ(s.backData[2].tStart, 0.25);
    EXPECT_EQ(s.backData[2].tEnd, 0.5);
    EXPECT_EQ(s.backData[2].pathId, 3);
    // The closing edge carries the move-to's piece from 0 to 1.
    EXPECT_EQ(s.backData[4].pieceId, 0);
    EXPECT_EQ(s.backData[4].tStart, 0);
    EXPECT_EQ(s.backData[4].tEnd, 1);
}

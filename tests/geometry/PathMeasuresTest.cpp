// Length, area sum, nearest position, length to a position and dashing of the engine path's polyline.
#include "geometry/boolean/Path.h"

#include <gtest/gtest.h>

#include <vector>

namespace path_measures_test {

using P = Geom::Point;

void addRun(Path& path, std::vector<P> const& pts)
{
    for (std::size_t i = 0; i < pts.size(); i++) {
        path.AddPoint(pts[i], i == 0);
    }
}

// Dashes as (start, end) x-coordinates of a polyline along the x axis.
std::vector<std::pair<double, double>> dashesAlongX(Path const& path)
{
    std::vector<std::pair<double, double>> out;
    for (PolylinePoint const& p : path.points) {
        if (p.kind == PolylinePointKind::moveTo) {
            out.emplace_back(p.point[Geom::X], p.point[Geom::X]);
        } else if (!out.empty()) {
            out.back().second = p.point[Geom::X];
        }
    }
    return out;
}

using Dashes = std::vector<std::pair<double, double>>;

TEST(PathMeasures, LengthSkipsTheJumpBetweenSubpaths)
{
    Path path;
    EXPECT_EQ(path.PolylineLength(), 0);
    addRun(path, {P(0, 0), P(3, 4)});
    addRun(path, {P(100, 100), P(100, 110), P(101, 110)});
    EXPECT_DOUBLE_EQ(path.PolylineLength(), 5 + 10 + 1);
}

TEST(PathMeasures, AreaSumClosesOnlyEarlierSubpaths)
{
    Path empty;
    EXPECT_EQ(empty.PolylineAreaSum(), 0);
    Path closed;
    addRun(closed, {P(0, 0), P(4, 0), P(4, 4), P(0, 4), P(0, 0)});
    EXPECT_DOUBLE_EQ(closed.PolylineAreaSum(), 32);
    Path open;
    addRun(open, {P(1, 1), P(5, 1), P(5, 5), P(1, 5)});
    // Twice the area would be 32; the missing closing side (1,5)->(1,1) contributes 1*1 - 5*1 = -4.
    EXPECT_DOUBLE_EQ(open.PolylineAreaSum(), 32 - (-4));
    // A following subpath closes the first one.
    addRun(open, {P(0, 0)});
    EXPECT_DOUBLE_EQ(open.PolylineAreaSum(), 32);
}

TEST(PathMeasures, NearestPositionAndLengthToIt)
{
    Path path;
    path.AppendMoveTo(P(0, 0));
    path.AppendLineTo(P(10, 0));
    path.AppendCubicTo(P(20, 0), P(10, 0), P(10, 0)); // straight, uniform speed
    path.ConvertToPolylineWithBackData(0.5, false);

    CutPosition c = path.NearestPosition(P(5, -3), 0);
    EXPECT_EQ(c.piece, 1);
    EXPECT_DOUBLE_EQ(c.t, 0.5);
    c = path.NearestPosition(P(25, 4), 0); // beyond the end: the end's parameter
    EXPECT_EQ(c.piece, 2);
    EXPECT_DOUBLE_EQ(c.t, 1.0);
    c = path.NearestPosition(P(15, 1), 0);
    EXPECT_EQ(c.piece, 2);
    EXPECT_NEAR(c.t, 0.5, 1e-9);
    // Restricted to the first segment.
    c = path.NearestPosition(P(15, 1), 1);
    EXPECT_EQ(c.piece, 1);
    EXPECT_DOUBLE_EQ(c.t, 1.0);

    Path none;
    c = none.NearestPosition(P(1, 1), 0);
    EXPECT_EQ(c.piece, 0);
    EXPECT_EQ(c.t, 0.0);

    EXPECT_DOUBLE_EQ(path.LengthToPosition(1, 0.25), 2.5);
    // The first segment of the cubic starts at the line's end, parameter 0 of the cubic.
    EXPECT_NEAR(path.LengthToPosition(2, 0.5), 15, 1e-9);
    EXPECT_NEAR(path.LengthToPosition(2, 0.1), 11, 1e-9);
    EXPECT_DOUBLE_EQ(path.LengthToPosition(7, 0.5), 20); // no such piece: the whole length
}

TEST(PathMeasures, DashPatternsAlongALine)
{
    float const twoFour[] = {2, 4};
    struct Case {
        float head, tail, offset;
        Dashes expected;
    };
    for (Case const& c : std::vector<Case>{
             {0, 0, 0, {{0, 2}, {4, 8}, {10, 12}}}, // no switch at the period's end
             {1, 1, 0, {{1, 3}, {5, 9}}},           // a dash starting exactly at the end is dropped
             {0, 0, 3, {{1, 5}, {7, 11}}},          // the offset starts inside a gap
             {0, 0, 5, {{0, 2}, {4, 8}, {10, 12}}}, // past every boundary: the pattern restarts at 0
         }) {
        Path path;
        addRun(path, {P(0, 0), P(12, 0)});
        path.DashPolyline(c.head, c.tail, 6, 2, twoFour, true, c.offset);
        EXPECT_EQ(dashesAlongX(path), c.expected) << c.head << " " << c.tail << " " << c.offset;
    }
}

TEST(PathMeasures, DashKeepsCornersAndDropsShortSubpaths)
{
    float const bounds[] = {3, 7};
    Path path;
    addRun(path, {P(0, 0), P(10, 0), P(10, 10)});
    addRun(path, {P(50, 50), P(52, 50)}); // shorter than head + tail
    addRun(path, {P(60, 60)});            // a single point
    path.DashPolyline(1, 1, 10, 2, bounds, true, 1);
    std::vector<P> got;
    std::vector<int> kinds;
    for (PolylinePoint const& p : path.points) {
        got.push_back(p.point);
        kinds.push_back(p.kind);
    }
    // Stretch [1, 19] with the pattern at 1: plain to 3 (distance 3), gap to 7 (distance 7), plain on
    // through the period's end to 3 (distance 13), gap to 7 (distance 17), plain to the end at 19.
    std::vector<P> const expected{P(1, 0),  P(3, 0),  P(7, 0),  P(10, 0),
                                  P(10, 3), P(10, 7), P(10, 9)};
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); i++) {
        EXPECT_LT(Geom::distance(got[i], expected[i]), 1e-9) << i;
    }
    std::vector<int> const expectedKinds{1, 0, 1, 0, 0, 1, 0};
    EXPECT_EQ(kinds, expectedKinds);

    Path unchanged;
    addRun(unchanged, {P(0, 0), P(10, 0)});
    unchanged.DashPolyline(0, 0, 1e-5f, 2, bounds, true, 0);
    unchanged.DashPolyline(0, 0, 10, 0, bounds, true, 0);
    EXPECT_EQ(unchanged.points.size(), 2u);
}

TEST(PathMeasures, DashPointsCarryBackData)
{
    float const bounds[] = {2.5f, 5};
    Path path;
    path.AppendMoveTo(P(0, 0));
    path.AppendLineTo(P(10, 0));
    path.ConvertToPolylineWithBackData(1, false);
    path.DashPolyline(0, 0, 10, 2, bounds, true, 0);
    ASSERT_EQ(path.points.size(), 4u);
    EXPECT_EQ(path.points[1].piece, 1);
    EXPECT_DOUBLE_EQ(path.points[1].t, 0.25);
    EXPECT_DOUBLE_EQ(path.points[2].t, 0.5);
    EXPECT_EQ(path.points[3].point, P(10, 0));
}

} // namespace path_measures_test

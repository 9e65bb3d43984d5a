// Flattening the engine path into its polyline: the three conversions, their back data and the
// curve flatteners.
#include "geometry/boolean/Path.h"

#include <gtest/gtest.h>

#include <cmath>

namespace path_polyline_test {

using P = Geom::Point;

struct Expected {
    int kind;
    double x, y;
    int piece;
    double t;
};

// The size assertion comes first because the loop indexes path.points by the wanted count. When it
// fails it leaves just this helper, and the calling test goes on.
void expectPolyline(Path const& path, std::vector<Expected> const& want)
{
    ASSERT_EQ(path.points.size(), want.size());
    for (std::size_t i = 0; i < want.size(); i++) {
        SCOPED_TRACE(i);
        PolylinePoint const& pt = path.points[i];
        EXPECT_EQ(pt.kind, want[i].kind);
        EXPECT_NEAR(pt.point[Geom::X], want[i].x, 1e-12);
        EXPECT_NEAR(pt.point[Geom::Y], want[i].y, 1e-12);
        EXPECT_EQ(pt.piece, want[i].piece);
        EXPECT_DOUBLE_EQ(pt.t, want[i].t);
    }
}

constexpr int M = PolylinePointKind::moveTo;
constexpr int L = PolylinePointKind::lineTo;
constexpr int F = PolylinePointKind::forced;

// A repeated move to the same place keeps its own point, unlike a repeated line-to, so the two
// commands have distinct pointIndex values.
TEST(PathPolyline, EmptyAndMoveOnlyPaths)
{
    Path path;
    path.ConvertToPolyline(1);
    EXPECT_TRUE(path.points.empty());
    path.ConvertToPolylineWithBackData(1, false);
    EXPECT_TRUE(path.points.empty());

    path.AppendMoveTo(P(2, 3));
    path.ConvertToPolyline(1);
    expectPolyline(path, {{M, 2, 3, -1, 0}});
    EXPECT_EQ(path.commands[0]->pointIndex, 0);

    path.AppendMoveTo(P(2, 3));
    path.ConvertToPolylineKeepLines(1);
    expectPolyline(path, {{M, 2, 3, -1, 0}, {M, 2, 3, -1, 0}});
    EXPECT_EQ(path.commands[1]->pointIndex, 1);
}

// Conversion changes the path as well as its points: it clears the open-subpath flag and sets or
// clears hasBackData. The points are rebuilt, not appended, so a second run gives the same count;
// the plain conversion then drops the piece numbers again.
TEST(PathPolyline, ConversionEndsOpenSubpathAndIsRepeatable)
{
    Path path;
    path.AppendMoveTo(P(0, 0));
    path.AppendLineTo(P(1, 0));
    EXPECT_TRUE(path.flags & Path::subpathOpen);
    path.ConvertToPolylineWithBackData(0.1, false);
    EXPECT_FALSE(path.flags & Path::subpathOpen);
    EXPECT_TRUE(path.hasBackData);
    std::size_t const n = path.points.size();
    path.ConvertToPolylineWithBackData(0.1, false);
    EXPECT_EQ(path.points.size(), n);
    path.ConvertToPolyline(0.1);
    EXPECT_FALSE(path.hasBackData);
    EXPECT_EQ(path.points[1].piece, -1);
}

// Steps are measured from the line's start and the remainder goes last: 3.5 at step 1 gives 1, 2,
// 3 and then the exact end. A command's pointIndex is that of its last point, here 4. Threshold 0
// turns splitting off.
TEST(PathPolyline, LineStepsAndZeroLengthLines)
{
    Path path;
    path.AppendMoveTo(P(0, 0));
    path.AppendLineTo(P(3.5, 0));
    path.AppendLineTo(P(3.5, 0)); // zero length: no point, repeats the previous index
    path.ConvertToPolyline(1);
    expectPolyline(path, {{M, 0, 0, -1, 0}, {L, 1, 0, -1, 0}, {L, 2, 0, -1, 0}, {L, 3, 0, -1, 0},
                          {L, 3.5, 0, -1, 0}});
    EXPECT_EQ(path.commands[1]->pointIndex, 4);
    EXPECT_EQ(path.commands[2]->pointIndex, 4);

    path.ConvertToPolyline(0);
    expectPolyline(path, {{M, 0, 0, -1, 0}, {L, 3.5, 0, -1, 0}});
    path.ConvertToPolylineKeepLines(1);
    expectPolyline(path, {{M, 0, 0, -1, 0}, {L, 3.5, 0, -1, 0}});
}

// Inserting at index 0 puts a line ahead of the first move. The conversion supplies a move-to at
// (0, 0) for it, so the line's end is point 1. With back data that added point belongs to piece 0
// at t = 0.
TEST(PathPolyline, FirstCommandNotAMoveStartsAtOrigin)
{
    Path path;
    path.AppendMoveTo(P(5, 5));
    path.AppendLineTo(P(6, 5));
    path.InsertLineTo(P(2, 0), 0);
    path.ConvertToPolyline(0);
    expectPolyline(path, {{M, 0, 0, -1, 0}, {L, 2, 0, -1, 0}, {M, 5, 5, -1, 0}, {L, 6, 5, -1, 0}});
    EXPECT_EQ(path.commands[0]->pointIndex, 1);

    path.ConvertToPolylineWithBackData(1, false);
    expectPolyline(path, {{M, 0, 0, 0, 0}, {L, 2, 0, 0, 1}, {M, 5, 5, 1, 0}, {L, 6, 5, 2, 1}});
}

// In the first path the last line is already back at the start, so the close adds no point and
// marks point 3 instead. In the second the close adds the side itself, and the mark goes on its
// final point.
TEST(PathPolyline, CloseMarksTheClosingPoint)
{
    Path square;
    square.AppendMoveTo(P(0, 0));
    square.AppendLineTo(P(2, 0));
    square.AppendLineTo(P(2, 2));
    square.AppendLineTo(P(0, 0)); // explicit line back to the start
    square.AppendClose();
    square.ConvertToPolyline(0);
    ASSERT_EQ(square.points.size(), 4u);
    EXPECT_EQ(square.commands[4]->pointIndex, 3);
    EXPECT_TRUE(square.points[3].closed);

    Path open; // the close itself draws the last side
    open.AppendMoveTo(P(0, 0));
    open.AppendLineTo(P(3, 0));
    open.AppendLineTo(P(3, 3));
    open.AppendClose();
    open.ConvertToPolyline(2);
    // One step on each side of 3 and two on the closing side of length 4.24.
    ASSERT_EQ(open.points.size(), 8u);
    // The closing side is sqrt(18) = 4.243 long, so one step of 2 covers 0.471 of it and lands at
    // about (1.586, 1.586). Before it come the move and two points on each earlier side, hence
    // index 5.
    EXPECT_NEAR(Geom::distance(open.points[5].point, P(3, 3) * (1 - 2 / std::sqrt(18.0))), 0, 1e-12);
    EXPECT_TRUE(open.points[7].closed);
    EXPECT_EQ(open.points[7].point, P(0, 0));
    EXPECT_EQ(open.commands[3]->pointIndex, 7);

    open.ConvertToPolylineWithBackData(2, false);
    expectPolyline(open, {{M, 0, 0, 0, 0}, {L, 3, 0, 1, 1}, {L, 3, 3, 2, 1}, {L, 0, 0, 3, 1}});
    EXPECT_TRUE(open.points[3].closed);
    EXPECT_FALSE(open.points[2].closed);
}

// The second identical line adds nothing and shares point 1 with the first. The forced command
// adds a copy of the last point, which an ordinary line-to could not do. With back data the copy
// keeps piece 1 and t = 1 of the point it repeats, not its own command index 3.
TEST(PathPolyline, IdenticalLinesAndForcedPoints)
{
    Path path;
    path.AppendMoveTo(P(0, 0));
    path.AppendLineTo(P(1, 0));
    path.AppendLineTo(P(1, 0));
    path.AppendForcedPoint();
    path.AppendLineTo(P(3, 0));
    path.ConvertToPolyline(1);
    expectPolyline(path, {{M, 0, 0, -1, 0}, {L, 1, 0, -1, 0}, {F, 1, 0, -1, 0}, {L, 2, 0, -1, 0}, {L, 3, 0, -1, 0}});
    EXPECT_EQ(path.commands[1]->pointIndex, 1);
    EXPECT_EQ(path.commands[2]->pointIndex, 1);
    EXPECT_EQ(path.commands[3]->pointIndex, 2);

    path.ConvertToPolylineWithBackData(1, false);
    expectPolyline(path, {{M, 0, 0, 0, 0}, {L, 1, 0, 1, 1}, {F, 1, 0, 1, 1}, {L, 3, 0, 4, 1}});

    Path afterMove; // a forced command right after a move has no line point to copy
    afterMove.AppendMoveTo(P(0, 0));
    afterMove.AppendForcedPoint();
    afterMove.ConvertToPolyline(1);
    EXPECT_EQ(afterMove.points.size(), 1u);
    EXPECT_EQ(afterMove.commands[1]->pointIndex, -1);
}

// Both tangents equal the chord, so the cubic is straight and flatness alone would not split it.
// Length does: pieces may reach 0.4, four times the threshold. 0.35 stays whole, while 1.0 is
// halved to 0.5 and again to 0.25.
TEST(PathPolyline, StraightCubicSplitsOnlyForLength)
{
    auto straight = [](Path& path, double length) {
        path.AppendMoveTo(P(0, 0));
        path.AppendCubicTo(P(length, 0), P(length, 0), P(length, 0));
    };
    Path shortCubic;
    straight(shortCubic, 0.35);
    shortCubic.ConvertToPolyline(0.1);
    EXPECT_EQ(shortCubic.points.size(), 2u);

    Path longCubic;
    straight(longCubic, 1.0);
    longCubic.ConvertToPolyline(0.1);
    ASSERT_GT(longCubic.points.size(), 2u);
    for (std::size_t i = 1; i < longCubic.points.size(); i++) {
        EXPECT_LE(Geom::distance(longCubic.points[i - 1].point, longCubic.points[i].point), 0.4 + 1e-12);
        EXPECT_GT(longCubic.points[i].point[Geom::X], longCubic.points[i - 1].point[Geom::X]);
    }
    longCubic.ConvertToPolylineKeepLines(0.1);
    EXPECT_EQ(longCubic.points.size(), 2u);

    Path tooLong;
    straight(tooLong, 1e6); // depth 8 bounds the halving: 255 interior points at most
    tooLong.ConvertToPolyline(0.1);
    // 256 pieces of 1e6 are still about 3906 long, so the depth limit ends the halving: the move,
    // 255 interior points and the end make 257.
    EXPECT_EQ(tooLong.points.size(), 257u);
}

// Cuts are given as command index and parameter. On the cubic they must turn up as the very values
// 0.25 and 0.75, which is why std::find compares doubles exactly; a parameter recomputed with
// rounding would be missed.
TEST(PathPolyline, CubicCutsBecomeExactVertices)
{
    Path path;
    path.AppendMoveTo(P(0, 0));
    path.AppendLineTo(P(0, 1));
    path.AppendCubicTo(P(10, 0), P(0, 30), P(0, -30));
    path.cutPositions = {{1, 0.5}, {2, 0.25}, {2, 0.75}};
    path.ConvertToPolylineWithBackData(0.1, true);

    std::vector<double> ts;
    for (std::size_t i = 2; i < path.points.size(); i++) {
        EXPECT_EQ(path.points[i].piece, 2);
        ts.push_back(path.points[i].t);
    }
    EXPECT_EQ(path.points[1].t, 1.0); // the line's cut adds no vertex
    EXPECT_EQ(path.points.size(), 2u + ts.size());
    EXPECT_TRUE(std::is_sorted(ts.begin(), ts.end()));
    EXPECT_NE(std::find(ts.begin(), ts.end(), 0.25), ts.end());
    EXPECT_NE(std::find(ts.begin(), ts.end(), 0.75), ts.end());
    EXPECT_EQ(ts.back(), 1.0);

    // Each vertex lies on the cubic at its own parameter.
    P const c0(0, 1), c1 = c0 + P(0, 30) / 3, c2 = P(10, 0) - P(0, -30) / 3, c3(10, 0);
    // Evaluates the Bernstein form. The inner control points lie a third of the tangents from the
    // ends: c1 = (0, 1) + (0, 10) = (0, 11) and c2 = (10, 0) + (0, 10) = (10, 10).
    for (std::size_t i = 2; i < path.points.size(); i++) {
        double const t = path.points[i].t, u = 1 - t;
        P const b = u * u * u * c0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * c3;
        EXPECT_NEAR(Geom::distance(b, path.points[i].point), 0, 1e-9) << t;
    }
}

TEST(PathPolyline, CubicWithoutCutsHalvesParameters)
{
    Path path;
    path.AppendMoveTo(P(0, 0));
    path.AppendCubicTo(P(10, 0), P(0, 30), P(0, -30));
    path.ConvertToPolylineWithBackData(0.1, false);
    ASSERT_GT(path.points.size(), 3u);
    double previous = 0;
    for (std::size_t i = 1; i + 1 < path.points.size(); i++) {
        double const t = path.points[i].t;
        EXPECT_GT(t, previous);
        previous = t;
        double scaled = t;
        int k = 0;
        // Doubling a double is exact here, so this stops at the first whole value: 0.375 becomes
        // 0.75, 1.5 and 3, giving k = 3 for 3/8.
        while (scaled != std::floor(scaled)) {
            scaled *= 2;
            k++;
        }
        EXPECT_GT(k, 0);
        EXPECT_EQ(std::fmod(scaled, 2.0), 1.0) << t; // an odd multiple of 1/2^k
    }
}

// Largest turn between neighbouring points as seen from centre. atan2 of cross and dot cancels the
// radius out, but a step of more than half a turn would read as its shorter complement. It pairs
// points across subpaths too, so it suits paths with one subpath.
double maxStepAngle(Path const& path, P centre)
{
    double worst = 0;
    for (std::size_t i = 1; i < path.points.size(); i++) {
        P const a = path.points[i - 1].point - centre, b = path.points[i].point - centre;
        worst = std::max(worst, std::fabs(std::atan2(Geom::cross(a, b), Geom::dot(a, b))));
    }
    return worst;
}

TEST(PathPolyline, ArcStepsStayWithinTheAngleBound)
{
    Path half;
    half.AppendMoveTo(P(10, 0));
    half.AppendArcTo(P(-10, 0), 10, 10, 0, false, false);
    half.ConvertToPolyline(0.1);
    // A chord across angle a strays r * (1 - cos(a / 2)) from its circle. With r = 10 and 0.1
    // allowed, cos(a / 2) = 0.99 and a is about 0.283. Half a turn is 11.1 such angles, so at
    // least 12 steps and 13 points.
    double const bound = 2 * std::acos(0.99);
    EXPECT_LE(maxStepAngle(half, P(0, 0)), bound + 1e-9);
    EXPECT_GE(half.points.size(), std::size_t(std::ceil(M_PI / bound)) + 1);
    for (PolylinePoint const& pt : half.points) {
        EXPECT_NEAR(Geom::L2(pt.point), 10, 1e-9);
        EXPECT_GE(pt.point[Geom::Y], -1e-9); // angle increases: through (0, 10)
    }

    // Ends 0.1 radians apart taken the long way round.
    P const a(10 * std::cos(0.0), 10 * std::sin(0.0)), b(10 * std::cos(0.1), 10 * std::sin(0.1));
    Path longWay;
    longWay.AppendMoveTo(a);
    longWay.AppendArcTo(b, 10, 10, 0, true, true);
    longWay.ConvertToPolyline(0.1);
    EXPECT_LE(maxStepAngle(longWay, P(0, 0)), bound + 1e-9);
    EXPECT_GE(longWay.points.size(), std::size_t((2 * M_PI - 0.1) / bound));
    EXPECT_LT(longWay.points[1].point[Geom::Y], 0); // clockwise: the angle decreases first
}

// The arc's parameter is linear in its angle: on this half circle t = 0.3 lies at 54 degrees. The
// second pass must find the same cuts again, so a conversion has to leave cutPositions in place.
TEST(PathPolyline, ArcCutsBecomeExactVertices)
{
    Path path;
    path.AppendMoveTo(P(10, 0));
    path.AppendArcTo(P(-10, 0), 10, 10, 0, false, false);
    path.cutPositions = {{1, 0.3}, {1, 0.5}};
    for (bool relative : {false, true}) {
        path.ConvertToPolylineWithBackData(0.1, relative);
        std::vector<double> ts;
        for (std::size_t i = 1; i < path.points.size(); i++) {
            EXPECT_EQ(path.points[i].piece, 1);
            ts.push_back(path.points[i].t);
            double const angle = M_PI * path.points[i].t;
            EXPECT_NEAR(Geom::distance(path.points[i].point, P(10 * std::cos(angle), 10 * std::sin(angle))), 0, 1e-9);
        }
        EXPECT_TRUE(std::is_sorted(ts.begin(), ts.end()));
        EXPECT_NE(std::find(ts.begin(), ts.end(), 0.3), ts.end());
        EXPECT_NE(std::find(ts.begin(), ts.end(), 0.5), ts.end());
        EXPECT_EQ(ts.back(), 1.0);
    }
}

TEST(PathPolyline, ArcCentreAndAngles)
{
    struct Case {
        P start, end;
        double rx, ry, angle;
        bool large, clockwise;
        P centre;
        double sa, ea;
    };
    // The centre depends on whether large and clockwise agree: rows one and three share (0, 0),
    // row two gets (10, 10). The angles alone do not tell the way round. They are radians in the
    // ellipse's own frame: turned by pi / 2, the axis of 20 lies along y, so (0, 0) seen from (0,
    // 20) is at pi.
    Case const cases[] = {
        {{10, 0}, {0, 10}, 10, 10, 0, false, false, {0, 0}, 0, M_PI / 2},
        {{10, 0}, {0, 10}, 10, 10, 0, false, true, {10, 10}, 3 * M_PI / 2, M_PI},
        {{10, 0}, {0, 10}, 10, 10, 0, true, true, {0, 0}, 0, M_PI / 2},
        {{10, 0}, {-10, 0}, 10, 10, 0, false, false, {0, 0}, 0, M_PI},
        {{0, 0}, {0, 40}, 20, 10, M_PI / 2, false, false, {0, 20}, M_PI, 0}, // chord is a diameter
        {{5, 5}, {5, 5}, 10, 10, 0, false, false, {5, 5}, 3 * M_PI / 2, 3 * M_PI / 2}, // coinciding ends
    };
    for (Case const& c : cases) {
        // No row expects a negative angle, so an output left unwritten fails the check.
        double sa = -1, ea = -1;
        P centre;
        Path::ArcCenterAndAngles(c.start, c.end, c.rx, c.ry, c.angle, c.large, c.clockwise, sa, ea, centre);
        EXPECT_NEAR(centre[Geom::X], c.centre[Geom::X], 1e-9);
        EXPECT_NEAR(centre[Geom::Y], c.centre[Geom::Y], 1e-9);
        EXPECT_NEAR(sa, c.sa, 1e-9);
        EXPECT_NEAR(ea, c.ea, 1e-9);
    }
}

// These arcs fall back to a straight line to their end. The second one ends where it starts and
// adds no point, so the back data jumps from piece 1 to piece 3.
TEST(PathPolyline, DegenerateArcsAndThresholds)
{
    Path path;
    path.AppendMoveTo(P(0, 0));
    path.AppendArcTo(P(5, 0), 1e-4, 3, 0, false, false);
    path.AppendArcTo(P(5, 0), 3, 3, 0, true, false); // ends coincide
    path.AppendArcTo(P(9, 0), 3, 3, 0, false, false);
    path.ConvertToPolyline(1e-9); // threshold below the guard: straight segments
    expectPolyline(path, {{M, 0, 0, -1, 0}, {L, 5, 0, -1, 0}, {L, 9, 0, -1, 0}});
    path.ConvertToPolylineWithBackData(1e-9, false);
    expectPolyline(path, {{M, 0, 0, 0, 0}, {L, 5, 0, 1, 1}, {L, 9, 0, 3, 1}});
}

// The return value is the new point's index, or -1 when none was added. Duplicates are judged by
// position alone: further down, a different piece and t do not save a repeated line-to.
TEST(PathPolyline, AddPointRules)
{
    Path path;
    EXPECT_EQ(path.AddForcedPolylinePoint(), -1);
    EXPECT_EQ(path.AddPoint(P(1, 1), true), 0);
    EXPECT_EQ(path.AddForcedPolylinePoint(), -1); // last point is a move-to
    EXPECT_EQ(path.AddPoint(P(1, 1), false), -1);
    EXPECT_EQ(path.AddPoint(P(1, 1), true), 1); // a move-to is never a duplicate
    EXPECT_EQ(path.AddPointWithBackData(P(2, 2), 7, 0.5, false), 2);
    EXPECT_EQ(path.points[2].piece, -1); // without back data the piece is not kept

    // Switching back data on empties the polyline, so the next index is 0 again.
    path.SetBackData(true);
    EXPECT_EQ(path.AddPointWithBackData(P(2, 2), 7, 0.5, true), 0);
    EXPECT_EQ(path.AddPointWithBackData(P(3, 2), 7, 0.5, false), 1);
    EXPECT_EQ(path.AddPointWithBackData(P(3, 2), 8, 0.7, false), -1);
    EXPECT_EQ(path.AddForcedPolylinePoint(), 2);
    EXPECT_EQ(path.points[2].kind, F);
    EXPECT_EQ(path.points[2].piece, 7);
    EXPECT_EQ(path.points[2].t, 0.5);
}

// Every back-data point lies on its own command at its own parameter, along a table of paths.
TEST(PathPolyline, BackDataPointsLieOnTheirCommands)
{
    // The captureless lambdas convert to plain function pointers. The path is built anew for
    // either value of relative, so no run sees the polyline of another.
    struct Case {
        const char* name;
        void (*build)(Path&);
    };
    Case const cases[] = {
        {"lines and close",
         [](Path& p) {
             p.AppendMoveTo(P(0, 0));
             p.AppendLineTo(P(5, 0));
             p.AppendLineTo(P(5, 5));
             p.AppendClose();
         }},
        {"cubic with cuts",
         [](Path& p) {
             p.AppendMoveTo(P(0, 0));
             p.AppendCubicTo(P(20, 0), P(0, 40), P(10, -40));
             p.cutPositions = {{1, 0.1}, {1, 0.4}, {1, 0.9}};
         }},
        {"ellipse arcs, both directions",
         [](Path& p) {
             p.AppendMoveTo(P(0, 0));
             p.AppendArcTo(P(10, 3), 8, 4, 30, false, true);
             p.AppendArcTo(P(0, 0), 8, 4, 30, true, false);
             p.AppendClose();
             p.cutPositions = {{2, 0.5}};
         }},
        {"two subpaths with a forced point",
         [](Path& p) {
             p.AppendMoveTo(P(0, 0));
             p.AppendLineTo(P(1, 1));
             p.AppendForcedPoint();
             p.AppendCubicTo(P(4, 1), P(1, 3), P(1, -3));
             p.AppendMoveTo(P(10, 10));
             p.AppendArcTo(P(14, 10), 2, 2, 0, false, false);
             p.AppendClose();
             // Cuts count commands, not curves: the forced command is 2 and the second move 4, so
             // the cubic is 3 and the arc 5.
             p.cutPositions = {{3, 0.5}, {5, 0.25}};
         }},
        {"degenerate pieces",
         [](Path& p) {
             p.AppendMoveTo(P(0, 0));
             p.AppendLineTo(P(0, 0));
             p.AppendCubicTo(P(0, 0), P(0, 0), P(0, 0));
             p.AppendLineTo(P(3, 0));
             p.AppendLineTo(P(3, 0));
             p.AppendClose();
         }},
        {"very large coordinates",
         [](Path& p) {
             p.AppendMoveTo(P(1e9, -1e9));
             p.AppendCubicTo(P(1e9 + 2e6, -1e9), P(0, 3e6), P(0, -3e6));
             p.AppendArcTo(P(1e9, -1e9), 1e6, 1e6, 0, false, true);
             p.cutPositions = {{1, 0.5}};
         }},
    };
    for (Case const& c : cases) {
        for (bool relative : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (relative ? " relative" : " absolute"));
            Path path;
            c.build(path);
            path.ConvertToPolylineWithBackData(0.05, relative);
            ASSERT_FALSE(path.points.empty());
            EXPECT_EQ(path.points[0].kind, M);
            // The error is taken relative to the first point's distance from the origin, since
            // doubles near 1e9 are spaced about 1e-7 apart. The other paths start at (0, 0) and
            // get a scale of 1.
            double const scale = std::max(1.0, Geom::L2(path.points[0].point));
            int lastPiece = 0;
            for (std::size_t i = 0; i < path.points.size(); i++) {
                PolylinePoint const& pt = path.points[i];
                ASSERT_GE(pt.piece, 0);
                EXPECT_GE(pt.piece, lastPiece) << i; // pieces never go back
                lastPiece = pt.piece;
                int const kind = path.commands[pt.piece]->getType();
                if (kind == PathDescrKind::moveTo) {
                    EXPECT_EQ(pt.kind, M);
                    EXPECT_EQ(pt.t, 0);
                    continue;
                }
                if (kind == PathDescrKind::close || kind == PathDescrKind::forced) {
                    continue;
                }
                Geom::Point on;
                path.PointAt(pt.piece, pt.t, on);
                EXPECT_LT(Geom::distance(on, pt.point) / scale, 1e-9) << i << " piece " << pt.piece << " t " << pt.t;
            }
            for (CutPosition const& cut : path.cutPositions) {
                int const kind = path.commands[cut.piece]->getType();
                // A cut on a line gives no vertex, so other kinds are skipped; on a curve the
                // stored t must equal the cut's exactly.
                if (kind != PathDescrKind::cubicTo && kind != PathDescrKind::arcTo) {
                    continue;
                }
                bool found = false;
                for (PolylinePoint const& pt : path.points) {
                    found = found || (pt.piece == cut.piece && pt.t == cut.t);
                }
                EXPECT_TRUE(found) << "cut " << cut.piece << " at " << cut.t;
            }
        }
    }
}

} // namespace path_polyline_test

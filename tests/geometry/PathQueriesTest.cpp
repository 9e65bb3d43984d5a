// The engine path's point evaluators and queries: previous points, points at a parameter, cubic
// derivatives, bounding boxes and the transform.
#include "geometry/boolean/Path.h"

#include <2geom/affine.h>
#include <2geom/transforms.h>
#include <gtest/gtest.h>

#include <cmath>

namespace path_queries_test {

using P = Geom::Point;

void expectNear(P const& a, P const& b, double eps = 1e-9)
{
    EXPECT_NEAR(a[Geom::X], b[Geom::X], eps);
    EXPECT_NEAR(a[Geom::Y], b[Geom::Y], eps);
}

TEST(PathEvaluators, LineAndShortLine)
{
    P pos, tangent;
    double length = -1;
    Path::LinePointAndTangent(0.25, P(0, 0), PathDescrLineTo(P(4, 0)), pos, tangent, length);
    expectNear(pos, P(1, 0));
    expectNear(tangent, P(1, 0));
    EXPECT_EQ(length, 4);

    Path::LinePointAndTangent(0.5, P(1, 1), PathDescrLineTo(P(1 + 5e-7, 1)), pos, tangent, length);
    EXPECT_EQ(pos, P(1, 1));
    EXPECT_EQ(tangent, P(0, 0));
    EXPECT_EQ(length, 0);
}

TEST(PathEvaluators, CubicMatchesBezierAndFallsBackToHigherDerivatives)
{
    P const p0(0, 0), p1(10, 0), ts(0, 30), te(0, -30);
    PathDescrCubicTo const cubic(p1, ts, te);
    P const c1 = p0 + ts / 3, c2 = p1 - te / 3;
    for (double t : {0.0, 0.2, 0.5, 0.9, 1.0}) {
        P pos, tangent;
        double speed = 0, radius = 0;
        Path::CubicPointAndTangent(t, p0, cubic, false, pos, tangent, speed, radius);
        double const u = 1 - t;
        expectNear(pos, u * u * u * p0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p1);
        P const d = 3 * u * u * (c1 - p0) + 6 * u * t * (c2 - c1) + 3 * t * t * (p1 - c2);
        EXPECT_NEAR(speed, Geom::L2(d), 1e-9);
        expectNear(tangent, d / Geom::L2(d));
    }
    P pos, tangent;
    double speed = 0, radius = 0;
    Path::CubicPointAndTangent(0.5, p0, cubic, false, pos, tangent, speed, radius);
    EXPECT_GT(radius, 0); // turning right in a y-up frame: -|P'|^3 / (P' x P'') with P' x P'' < 0

    // A zero start tangent: at t = 0 the direction comes from the second derivative and the speed is 0.
    PathDescrCubicTo const cusp(P(10, 0), P(0, 0), P(0, 30));
    Path::CubicPointAndTangent(0, P(0, 0), cusp, false, pos, tangent, speed, radius);
    EXPECT_EQ(speed, 0);
    P const second = 6 * (P(10, 0) - P(0, 0)) - 4 * P(0, 0) - 2 * P(0, 30); // H''(0)
    expectNear(tangent, second / Geom::L2(second));

    // A zero end tangent with atEnd: the tangent points back the way the curve arrives.
    PathDescrCubicTo const stop(P(10, 0), P(30, 0), P(0, 0));
    P plain, reversed;
    Path::CubicPointAndTangent(1, P(0, 0), stop, false, pos, plain, speed, radius);
    Path::CubicPointAndTangent(1, P(0, 0), stop, true, pos, reversed, speed, radius);
    EXPECT_EQ(speed, 0);
    expectNear(reversed, -plain);
    EXPECT_NE(plain, P(0, 0));

    // Every derivative zero: a dot gives no tangent.
    PathDescrCubicTo const dot(P(0, 0), P(0, 0), P(0, 0));
    Path::CubicPointAndTangent(0.3, P(0, 0), dot, true, pos, tangent, speed, radius);
    EXPECT_EQ(tangent, P(0, 0));
    EXPECT_EQ(radius, 0);
}

TEST(PathEvaluators, ArcSpeedIsConstantOnACircle)
{
    PathDescrArcTo const arc(P(-10, 0), 10, 10, 0, false, false);
    for (double t : {0.0, 0.3, 0.5, 1.0}) {
        P pos, tangent;
        double speed = 0, radius = 0;
        Path::ArcPointAndTangent(t, P(10, 0), arc, pos, tangent, speed, radius);
        expectNear(pos, P(10 * std::cos(M_PI * t), 10 * std::sin(M_PI * t)));
        expectNear(tangent, P(-std::sin(M_PI * t), std::cos(M_PI * t)));
        EXPECT_NEAR(speed, 10, 1e-9);
        EXPECT_NEAR(std::fabs(radius), 10, 1e-9);
    }
    P pos(5, 5), tangent(1, 1);
    double speed = 7, radius = 7;
    Path::ArcPointAndTangent(0.5, P(1, 2), PathDescrArcTo(P(3, 2), 1e-4, 5, 0, false, false), pos, tangent, speed,
                             radius);
    EXPECT_EQ(pos, P(1, 2));
    EXPECT_EQ(tangent, P(0, 0));
    EXPECT_EQ(speed, 7); // not written
}

TEST(PathEvaluators, DegenerateCommands)
{
    Path path;
    path.AppendMoveTo(P(0, 0));
    path.AppendLineTo(P(5e-6, 0));                            // 1: short line
    path.AppendLineTo(P(1, 0));                               // 2: line
    path.AppendCubicTo(P(1, 0), P(0, 0), P(0, 0));            // 3: dot cubic
    path.AppendCubicTo(P(1, 0), P(0, 1), P(0, 1));            // 4: loop back to its start
    path.AppendArcTo(P(1, 0), 2, 2, 0, true, false);          // 5: closed large arc: whole ellipse
    path.AppendArcTo(P(1, 0), 2, 2, 0, false, false);         // 6: closed small arc
    path.AppendArcTo(P(3, 0), 2, 2, 0, false, false);         // 7: arc
    path.AppendClose();                                       // 8
    P const start(1, 0);
    EXPECT_TRUE(path.IsDegenerateCommand(1, P(0, 0)));
    EXPECT_FALSE(path.IsDegenerateCommand(2, P(0, 0)));
    EXPECT_TRUE(path.IsDegenerateCommand(3, start));
    EXPECT_FALSE(path.IsDegenerateCommand(4, start));
    EXPECT_FALSE(path.IsDegenerateCommand(5, start));
    EXPECT_TRUE(path.IsDegenerateCommand(6, start));
    EXPECT_FALSE(path.IsDegenerateCommand(7, start));
    EXPECT_TRUE(path.IsDegenerateCommand(8, P(3, 0)));
    EXPECT_TRUE(path.IsDegenerateCommand(0, P(9, 9)));
}

TEST(PathQueries, PrevPointWalksBackOverClosesAndForcedPoints)
{
    Path path;
    path.AppendMoveTo(P(0, 0));
    path.AppendLineTo(P(1, 0));
    path.AppendForcedPoint();
    path.AppendCubicTo(P(2, 2), P(1, 0), P(0, 1));
    path.AppendClose();
    EXPECT_EQ(path.PrevPoint(2), P(1, 0));
    EXPECT_EQ(path.PrevPoint(4), P(2, 2)); // the end of the last drawing command, not the start
    EXPECT_EQ(path.PrevPoint(0), P(0, 0));
    EXPECT_DEATH(path.PrevPoint(-1), "Path::PrevPoint.*i >= 0");
}

TEST(PathQueries, PointAtRedirectsAndRangeChecks)
{
    Path path;
    path.AppendMoveTo(P(0, 0));
    path.AppendLineTo(P(4, 0));
    path.AppendArcTo(P(-4, 0), 4, 4, 0, false, false);
    path.AppendClose();
    path.AppendMoveTo(P(9, 9));
    path.AppendClose();

    P pos(7, 7);
    path.PointAt(0, 0.7, pos);
    EXPECT_EQ(pos, P(0, 0)); // a move-to gives the start of the next command
    path.PointAt(1, 0.25, pos);
    expectNear(pos, P(1, 0));
    path.PointAt(2, 0.5, pos);
    expectNear(pos, P(0, 4));
    path.PointAt(3, 0.1, pos);
    expectNear(pos, P(-4, 0)); // a close gives the end of the command before it
    path.PointAt(int(path.commands.size()), 0, pos);
    EXPECT_EQ(pos, P(0, 0));
    path.PointAt(-3, 0, pos);
    EXPECT_EQ(pos, P(0, 0));
    path.PointAt(4, 0, pos); // move directly followed by a close: its own point
    EXPECT_EQ(pos, P(9, 9));
    path.PointAt(5, 0, pos);
    EXPECT_EQ(pos, P(9, 9));

    P tangent(5, 5);
    path.PointAndTangentAt(3, 0.5, pos, tangent); // the close as a line back to the move-to
    expectNear(pos, P(-2, 0));
    expectNear(tangent, P(1, 0));
    pos = P(3, 3);
    tangent = P(3, 3);
    path.PointAndTangentAt(99, 0, pos, tangent);
    EXPECT_EQ(pos, P(0, 0));
    EXPECT_EQ(tangent, P(3, 3)); // left as it was
    path.PointAndTangentAt(1, 0.5, pos, tangent);
    expectNear(pos, P(2, 0));
    expectNear(tangent, P(1, 0));
}

TEST(PathQueries, CubicDerivative)
{
    P d;
    P const p0(1, 1), p1(5, 3), ts(2, 7), te(-3, 4);
    Path::CubicDerivativeAt(0, d, p0, ts, p1, te);
    expectNear(d, ts);
    Path::CubicDerivativeAt(1, d, p0, ts, p1, te);
    expectNear(d, te);
    Path::CubicDerivativeAt(0.5, d, p0, P(0, 0), p1, P(0, 0));
    expectNear(d, 1.5 * (p1 - p0));
}

TEST(PathQueries, BoundingBoxes)
{
    Path path;
    double l = 1, t = 1, r = 1, b = 1;
    path.FastBoundingBox(l, t, r, b);
    EXPECT_EQ(P(l, t), P(0, 0));
    EXPECT_EQ(P(r, b), P(0, 0));
    path.PolylineBoundingBox(l, t, r, b);
    EXPECT_EQ(P(l, t), P(0, 0));

    path.AppendMoveTo(P(3, 4));
    path.FastBoundingBox(l, t, r, b);
    EXPECT_EQ(P(l, t), P(3, 4));
    EXPECT_EQ(P(r, b), P(3, 4));

    path.AppendCubicTo(P(5, 4), P(0, 6), P(0, -6)); // tips at (3, 10) and (5, 10)
    path.AppendClose();
    path.AppendArcTo(P(-1, 2), 9, 9, 0, true, true); // an arc adds its end only
    path.FastBoundingBox(l, t, r, b);
    EXPECT_EQ(l, -1);
    EXPECT_EQ(t, 2);
    EXPECT_EQ(r, 5);
    EXPECT_EQ(b, 10);

    path.ConvertToPolyline(0.1);
    path.PolylineBoundingBox(l, t, r, b);
    EXPECT_EQ(l, -1);
    EXPECT_EQ(t, 2);
    EXPECT_EQ(r, 5);
    EXPECT_GT(b, 5);
    EXPECT_LT(b, 10);
}

TEST(PathQueries, TransformMapsEveryCommand)
{
    Path path;
    path.AppendMoveTo(P(0, 0));
    path.AppendLineTo(P(2, 0));
    path.AppendCubicTo(P(2, 2), P(3, 0), P(-3, 0));
    path.AppendForcedPoint();
    path.AppendClose();
    path.cutPositions.push_back({1, 0.5});
    testing::internal::CaptureStdout();
    path.Transform(Geom::Scale(2) * Geom::Translate(10, 20));
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(path.commands.size(), 5u); // the forced point is lost, the closing line appears
    EXPECT_TRUE(path.cutPositions.empty());
    EXPECT_EQ(static_cast<PathDescrLineTo*>(path.commands[1])->point, P(14, 20));
    auto const* c = static_cast<PathDescrCubicTo*>(path.commands[2]);
    expectNear(c->point, P(14, 24));
    expectNear(c->startTangent, P(6, 0));
    expectNear(c->endTangent, P(-6, 0));
    EXPECT_EQ(path.commands[3]->getType(), PathDescrKind::lineTo);
    EXPECT_EQ(path.commands[4]->getType(), PathDescrKind::close);
}

} // namespace path_queries_test

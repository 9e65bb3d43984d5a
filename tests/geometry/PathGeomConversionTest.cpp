// Between lib2geom path vectors, the engine path and painter paths: curve mapping, closing rules,
// cut positions, trace lines, and round trips (fixed and random).
#include "geometry/PathVectorConversion.h"
#include "geometry/boolean/Path.h"

#include <2geom/bezier-curve.h>
#include <2geom/elliptical-arc.h>
#include <2geom/pathvector.h>
#include <gtest/gtest.h>
#include <glib.h>

#include <cmath>
#include <sstream>

namespace path_geom_conversion_test {

using P = Geom::Point;

// Loads quietly: the loaders and ToPathVector write trace lines to standard output.
void load(Path& path, Geom::PathVector const& pv)
{
    // Google Test allows one capture of standard output at a time, so load() and toPathVector()
    // must not be called while a test has its own capture open.
    testing::internal::CaptureStdout();
    path.LoadPathVector(pv);
    testing::internal::GetCapturedStdout();
}

Geom::PathVector toPathVector(Path const& path)
{
    testing::internal::CaptureStdout();
    // Held in a variable so that the capture can be ended before the result is returned.
    Geom::PathVector pv = path.ToPathVector();
    testing::internal::GetCapturedStdout();
    return pv;
}

// Writes a path as one letter per command, so that a test can compare its whole structure with a
// short string such as "MLCZ".
std::string kinds(Path const& path)
{
    std::string s;
    for (PathDescr const* d : path.commands) {
        // The two literals join into one table indexed by the number of the kind: 0 gives M, 4
        // gives A, 7 gives F. Renumbering the kinds would break every string expected below; a '?'
        // marks a number the tests don't expect.
        s += "MLC?A" "Z?F"[d->getType()];
    }
    return s;
}

void expectNear(P const& a, P const& b, double eps = 1e-9)
{
    EXPECT_NEAR(a[Geom::X], b[Geom::X], eps);
    EXPECT_NEAR(a[Geom::Y], b[Geom::Y], eps);
}

TEST(PathGeomConversion, ClosedPathsGetTheirClosingLineOnlyWhenNeeded)
{
    // This path stops at (2, 2), away from its start, so closing it needs a real segment. The
    // second one ends on its start, and a line there would have no length.
    Geom::Path open(P(0, 0));
    open.appendNew<Geom::LineSegment>(P(2, 0));
    open.appendNew<Geom::LineSegment>(P(2, 2));
    open.close(true);
    Geom::Path onStart(P(0, 0));
    onStart.appendNew<Geom::LineSegment>(P(2, 0));
    onStart.appendNew<Geom::CubicBezier>(P(3, 1), P(1, 3), P(0, 0));
    onStart.close(true);

    Path path;
    load(path, Geom::PathVector(open));
    EXPECT_EQ(kinds(path), "MLLLZ");
    EXPECT_EQ(static_cast<PathDescrLineTo*>(path.commands[3])->point, P(0, 0));
    // Loading replaces the earlier commands, so the same Path can be used again.
    load(path, Geom::PathVector(onStart));
    EXPECT_EQ(kinds(path), "MLCZ");

    Geom::PathVector const back = toPathVector(path);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_TRUE(back[0].closed());
    // The line and the cubic. size_default() leaves out a closing segment of no length, so 2 shows
    // that the round trip added no extra curve.
    EXPECT_EQ(back[0].size_default(), 2u);
}

TEST(PathGeomConversion, CurveMapping)
{
    Geom::Path p(P(0, 0));
    p.appendNew<Geom::CubicBezier>(P(-1, 0), P(5, 0), P(4, 0));   // inner points on the chord's line, beyond the ends
    p.appendNew<Geom::CubicBezier>(P(5, 1), P(7, 1), P(8, 0));    // a real cubic
    p.appendNew<Geom::QuadraticBezier>(P(9, 3), P(10, 0));       // through the cubic approximation
    p.appendNew<Geom::EllipticalArc>(3, 2, 3 * M_PI / 2, true, false, P(14, 0));
    Path path;
    // Each record names path, curve and parameter: curve 2 is the quadratic, curve 3 the arc.
    std::vector<Geom::PathVectorTime> const cuts = {{0, 2, 0.5}, {0, 3, 0.25}};
    path.LoadPathVectorWithCuts(Geom::PathVector(p), cuts);
    std::string const k = kinds(path);
    ASSERT_GE(k.size(), 5u);
    EXPECT_EQ(k.substr(0, 3), "MLC");
    EXPECT_EQ(k.back(), 'A');
    // How many cubics the quadratic becomes is left open. The subtracted 4 stands for the M, L and
    // C in front and the A at the end.
    EXPECT_EQ(k.substr(3, k.size() - 4), std::string(k.size() - 4, 'C')); // the quadratic as cubics
    auto const* cubic = static_cast<PathDescrCubicTo*>(path.commands[2]);
    // Tangents are stored as three times the step between a control point and its end: 3 * ((5, 1)
    // - (4, 0)) = (3, 3) at the start and 3 * ((8, 0) - (7, 1)) = (3, -3) at the end.
    expectNear(cubic->startTangent, P(3, 3));
    expectNear(cubic->endTangent, P(3, -3));
    auto const* arc = static_cast<PathDescrArcTo*>(path.commands.back());
    // The engine keeps the rotation in degrees, and 3 * pi / 2 arrives as -90 instead of 270. On
    // the way back radians0() brings it into the range from 0 to 2 * pi, so it reads 3 * pi / 2
    // again.
    EXPECT_NEAR(arc->angle, -90, 1e-9);
    EXPECT_TRUE(arc->large);
    EXPECT_TRUE(arc->clockwise); // clockwise is the negated sweep
    // The cut on the quadratic refers to the last command appended for it.
    ASSERT_EQ(path.cutPositions.size(), 2u);
    EXPECT_EQ(path.cutPositions[0].piece, int(path.commands.size()) - 2);
    EXPECT_EQ(path.cutPositions[1].piece, int(path.commands.size()) - 1);

    Geom::PathVector const back = toPathVector(path);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_NE(dynamic_cast<Geom::LineSegment const*>(&back[0][0]), nullptr);
    // The path is open, so size_open() - 1 is its last drawn curve, the arc.
    auto const* backArc = dynamic_cast<Geom::EllipticalArc const*>(&back[0][back[0].size_open() - 1]);
    ASSERT_NE(backArc, nullptr);
    EXPECT_NEAR(backArc->rotationAngle().radians0(), 3 * M_PI / 2, 1e-9);
    // The arc was built with sweep false; the negation on loading is undone on the way back.
    EXPECT_FALSE(backArc->sweep());
    EXPECT_TRUE(backArc->largeArc());
}

TEST(PathGeomConversion, CutRecordsFollowTheirCurves)
{
    Geom::Path a(P(0, 0));
    a.appendNew<Geom::LineSegment>(P(1, 0));
    a.appendNew<Geom::LineSegment>(P(1, 1));
    a.close(true);
    Geom::PathVector pv;
    pv.push_back(Geom::Path(P(5, 5))); // empty: skipped, but counted
    pv.push_back(a);
    Path path;
    // The records name path 1 because the empty path keeps number 0. Curves 0 and 1 are the drawn
    // lines and curve 2 is the closing segment, which two records share.
    path.LoadPathVectorWithCuts(pv, {{1, 0, 0.5}, {1, 2, 0.25}, {1, 2, 0.75}});
    EXPECT_EQ(kinds(path), "MLLLZ");
    ASSERT_EQ(path.cutPositions.size(), 3u);
    // Command 0 is the move, so curve 0 is command 1 and the closing segment is command 3.
    EXPECT_EQ(path.cutPositions[0].piece, 1);
    EXPECT_EQ(path.cutPositions[1].piece, 3); // the closing segment
    EXPECT_EQ(path.cutPositions[2].t, 0.75);

    // A record for a curve that never comes stays under the cursor and blocks the rest.
    path.LoadPathVectorWithCuts(pv, {{1, 7, 0.5}, {1, 1, 0.5}});
    EXPECT_TRUE(path.cutPositions.empty());
}

TEST(PathGeomConversion, ToPathVectorEdgeCasesAndTraceLines)
{
    Path path;
    path.AppendMoveTo(P(0, 0));
    path.AppendMoveTo(P(1, 1));
    path.AppendLineTo(P(2, 1));
    path.AppendForcedPoint();
    // The arguments are the end point, then the start and end tangents. With the current point at
    // (2, 1), the control points are (2, 1) + (3, 0) / 3 = (3, 1) and (4, 15) - (0, 3) / 3 = (4,
    // 14).
    path.AppendCubicTo(P(4, 15), P(3, 0), P(0, 3));
    testing::internal::CaptureStdout();
    Geom::PathVector const pv = path.ToPathVector();
    std::string const out = testing::internal::GetCapturedStdout();
    // The trace has one line per command with its kind number, then four points for the cubic.
    // Each y is printed as 415 - y: the current point (2, 1) shows as 2,414 and the end (4, 15) as
    // 4,400. The text is compared exactly, so any change to the trace output fails here.
    EXPECT_EQ(out,
              "c->getType():0\nc->getType():0\nc->getType():1\nc->getType():7\nc->getType():2\n"
              "pathChangecub:lastP=2,414\npathChangecub:jiedian1=3,414\npathChangecub:jiedian2=4,401\n"
              "pathChangecub:p=4,400\n");
    ASSERT_EQ(pv.size(), 2u);
    EXPECT_TRUE(pv[0].empty()); // two moves in a row
    EXPECT_EQ(pv[0].initialPoint(), P(0, 0));
    // The line and the cubic. The cubic starts at the line's end, as the forced point between them
    // leaves the current point alone.
    EXPECT_EQ(pv[1].size_open(), 2u); // the forced point makes no curve

    Path empty;
    empty.AppendMoveTo(P(1, 1));
    // Loading an empty vector still clears what the path held before, here a single move.
    load(empty, Geom::PathVector());
    EXPECT_TRUE(empty.commands.empty());

    testing::internal::CaptureStdout();
    empty.LoadPathVector(Geom::PathVector(Geom::Path(P(0, 0))));
    // An empty path adds no command, not even its move, but the trace line is written all the
    // same.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "LoadPath\n");
    EXPECT_TRUE(empty.commands.empty());
}

TEST(PathGeomConversion, LoadPathAppendsOrReplacesAndTransforms)
{
    Geom::Path p(P(1, 0));
    p.appendNew<Geom::LineSegment>(P(2, 0));
    Path path;
    testing::internal::CaptureStdout();
    // The last two arguments are whether to apply the transform and whether to append. The first
    // two calls leave two subpaths, the second shifted by 5 in y. The third call replaces both
    // with the line scaled by 3, ending at (6, 0). The last appends the line unscaled, since its
    // transform is switched off, so it ends at (2, 0).
    path.LoadPath(p, Geom::identity(), false, false);
    path.LoadPath(p, Geom::Translate(0, 5), true, true);
    path.LoadPathVectorTransformed(Geom::PathVector(p), Geom::Scale(3), true);
    path.LoadPath(p, Geom::Scale(3), false, true);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(kinds(path), "MLML");
    EXPECT_EQ(static_cast<PathDescrLineTo*>(path.commands[1])->point, P(6, 0));
    EXPECT_EQ(static_cast<PathDescrLineTo*>(path.commands[3])->point, P(2, 0));
}

TEST(PathGeomConversion, NonFiniteCoordinatesAreDroppedNotThrown)
{
    Path path;
    path.AppendMoveTo(P(0, 0));
    // The NaN point lies between two finite ones, so the conversion has to get past it. The test
    // asks only that nothing is thrown and that one path comes out.
    path.AppendLineTo(P(NAN, 1));
    path.AppendLineTo(P(2, 2));
    Geom::PathVector pv;
    EXPECT_NO_THROW(pv = toPathVector(path));
    ASSERT_EQ(pv.size(), 1u);
}

TEST(PainterPathConversion, ClosedRectangleBecomesOpenLines)
{
    QPainterPath rect;
    rect.addRect(0, 0, 4, 3);
    Geom::PathVector const pv = painterPathToPathVector(rect);
    // Qt stores a rectangle as a move and four lines, the last one back to the start, with no
    // element for closing. The result is therefore an open path of four segments that ends on its
    // start.
    ASSERT_EQ(pv.size(), 1u);
    EXPECT_FALSE(pv[0].closed());
    EXPECT_EQ(pv[0].size_open(), 4u);
    EXPECT_EQ(pv[0].finalPoint(), P(0, 0));

    QPainterPath const back = pathVectorToPainterPath(pv);
    ASSERT_EQ(back.elementCount(), 5);
    EXPECT_TRUE(back.elementAt(0).isMoveTo());
    for (int i = 1; i < 5; i++) {
        EXPECT_TRUE(back.elementAt(i).isLineTo());
    }
    EXPECT_EQ(QPointF(back.elementAt(4)), QPointF(0, 0));

    Geom::Path closed(P(0, 0));
    closed.appendNew<Geom::LineSegment>(P(1, 0));
    closed.appendNew<Geom::LineSegment>(P(1, 1));
    closed.close(true);
    QPainterPath const fromClosed = pathVectorToPainterPath(Geom::PathVector(closed));
    ASSERT_EQ(fromClosed.elementCount(), 4); // the closing segment as a line back, not closeSubpath
    EXPECT_EQ(QPointF(fromClosed.elementAt(3)), QPointF(0, 0));
}

TEST(PainterPathConversion, SubPathsPiecesAndArcs)
{
    QPainterPath two;
    two.moveTo(0, 0);
    two.lineTo(1, 0);
    two.moveTo(5, 5);
    two.cubicTo(6, 5, 7, 6, 7, 7);
    Geom::PathVector const pv = painterPathToPathVector(two);
    ASSERT_EQ(pv.size(), 2u);
    auto const* cubic = dynamic_cast<Geom::CubicBezier const*>(&pv[1][0]);
    ASSERT_NE(cubic, nullptr);
    // Indexes 1 and 2 of a lib2geom cubic are its inner control points; 0 and 3 are the ends.
    EXPECT_EQ((*cubic)[1], P(6, 5));
    EXPECT_EQ((*cubic)[2], P(7, 6));
    std::vector<QPainterPath> const pieces = pathVectorToPainterPaths(pv);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[1].elementCount(), 4);
    // Equality of painter paths covers the elements and the fill rule, so the order of the two
    // subpaths is checked as well.
    EXPECT_TRUE(pathVectorToPainterPath(pv) == two);

    Geom::Path arcs(P(0, 0));
    arcs.appendNew<Geom::EllipticalArc>(2, 2, 0, false, true, P(4, 0));
    Geom::PathVector withArcs(arcs);
    withArcs.push_back(Geom::Path(P(3, 3)));
    // The arc is left out of the painter path. isEmpty() is also true for a path with nothing but
    // a move, so the element counts below are the stricter check.
    EXPECT_TRUE(pathVectorToPainterPath(withArcs).isEmpty());
    std::vector<QPainterPath> const arcPieces = pathVectorToPainterPaths(withArcs);
    // One painter path comes back per input path even when nothing could be drawn, so the indexes
    // of both lists stay in step.
    ASSERT_EQ(arcPieces.size(), 2u);
    EXPECT_EQ(arcPieces[0].elementCount(), 0);
    EXPECT_EQ(arcPieces[1].elementCount(), 0);
}

TEST(PainterPathConversion, PathsTouch)
{
    QPainterPath big, small, far, ring;
    big.addRect(0, 0, 10, 10);
    small.addRect(3, 3, 2, 2);
    far.addRect(20, 20, 2, 2);
    EXPECT_FALSE(pathsTouch(big, far));
    // The small rectangle lies wholly inside, so the outlines never cross and the area has to
    // count. Both argument orders are tried because only one of them has the container first.
    EXPECT_TRUE(pathsTouch(big, small));
    EXPECT_TRUE(pathsTouch(small, big));

    // Bounding rects overlap, but neither outline nor area reaches the other's rect.
    QPainterPath triangle, corner;
    // The boxes share the square from (9, 9) to (10, 10). The triangle stays below x + y = 10,
    // while that square starts at 18. The corner stays above x + y = 21, while the triangle's box
    // reaches only 20.
    triangle.moveTo(0, 0);
    triangle.lineTo(10, 0);
    triangle.lineTo(0, 10);
    triangle.closeSubpath();
    corner.moveTo(12, 9);
    corner.lineTo(12, 12);
    corner.lineTo(9, 12);
    corner.closeSubpath();
    EXPECT_TRUE(triangle.boundingRect().intersects(corner.boundingRect()));
    EXPECT_FALSE(pathsTouch(triangle, corner));
}

// Qt -> lib2geom -> engine Path -> lib2geom -> Qt keeps every line and cubic element exactly.
TEST(PathRoundTrip, QtThroughEngineKeepsCubics)
{
    QPainterPath q;
    q.moveTo(1, 2);
    q.lineTo(5, 2);
    q.cubicTo(6, 4, 8, 1, 9, 9);
    q.lineTo(1, 9);
    // Qt adds a line from (1, 9) back to (1, 2), which is the second L of the pair in "MLCLLMC";
    // no Z appears.
    q.closeSubpath();
    q.moveTo(20, 20);
    q.cubicTo(25, 10, 30, 30, 35, 20);
    Path path;
    load(path, painterPathToPathVector(q));
    EXPECT_EQ(kinds(path), "MLCLLMC");
    QPainterPath const back = pathVectorToPainterPath(toPathVector(path));
    ASSERT_EQ(back.elementCount(), q.elementCount());
    for (int i = 0; i < q.elementCount(); i++) {
        EXPECT_EQ(back.elementAt(i).type, q.elementAt(i).type) << i;
        // Not compared bit for bit: control points pass through tangents three times as long and
        // are divided again, which can round.
        EXPECT_NEAR(back.elementAt(i).x, q.elementAt(i).x, 1e-12) << i;
        EXPECT_NEAR(back.elementAt(i).y, q.elementAt(i).y, 1e-12) << i;
    }
}

// Random path vectors of lines, cubics and arcs, open and closed, survive Path and back.
TEST(PathRoundTrip, RandomPathVectors)
{
    // The fixed seed makes a failing round repeatable.
    GRand* rng = g_rand_new_with_seed(20240611);
    auto coord = [&] { return g_rand_double_range(rng, -1e4, 1e4); };
    for (int round = 0; round < 200; round++) {
        Geom::PathVector pv;
        int const paths = g_rand_int_range(rng, 1, 4);
        for (int i = 0; i < paths; i++) {
            Geom::Path p(P(coord(), coord()));
            // The upper bound is exclusive: one to five curves here, and one to three paths above.
            int const curves = g_rand_int_range(rng, 1, 6);
            for (int j = 0; j < curves; j++) {
                switch (g_rand_int_range(rng, 0, 3)) {
                case 0:
                    p.appendNew<Geom::LineSegment>(P(coord(), coord()));
                    break;
                case 1:
                    p.appendNew<Geom::CubicBezier>(P(coord(), coord()), P(coord(), coord()), P(coord(), coord()));
                    break;
                default: {
                    // Radii that fit the chord, so that lib2geom keeps them as given.
                    P const end(coord(), coord());
                    double const chord = Geom::distance(p.finalPoint(), end);
                    // An ellipse can span the chord at any rotation if both radii are at least
                    // half its length. From 0.6 upwards that holds; with smaller radii lib2geom
                    // could enlarge the ellipse, and the input would differ from what was asked
                    // for.
                    p.appendNew<Geom::EllipticalArc>(chord * g_rand_double_range(rng, 0.6, 3),
                                                     chord * g_rand_double_range(rng, 0.6, 3),
                                                     g_rand_double_range(rng, 0, 2 * M_PI), g_rand_boolean(rng),
                                                     g_rand_boolean(rng), end);
                    break;
                }
                }
            }
            p.close(g_rand_boolean(rng));
            pv.push_back(p);
        }
        Path path;
        load(path, pv);
        Geom::PathVector const back = toPathVector(path);
        ASSERT_EQ(back.size(), pv.size());
        for (std::size_t i = 0; i < pv.size(); i++) {
            SCOPED_TRACE(testing::Message() << "round " << round << " path " << i);
            ASSERT_EQ(back[i].closed(), pv[i].closed());
            // For a closed path this count includes a closing segment that has length, so the line
            // back to the start is compared like any other curve.
            ASSERT_EQ(back[i].size_default(), pv[i].size_default());
            for (std::size_t j = 0; j < pv[i].size_default(); j++) {
                Geom::Curve const& a = pv[i][j];
                Geom::Curve const& b = back[i][j];
                // Only being an arc is compared, not the exact class: a closing segment can come
                // back as an ordinary line, and both are straight.
                EXPECT_EQ(typeid(a) == typeid(Geom::EllipticalArc), typeid(b) == typeid(Geom::EllipticalArc));
                for (double t : {0.0, 0.3, 0.7, 1.0}) {
                    // The error is measured relative to the distance from the origin, but never to
                    // less than 1: a point 10000 away may be off by 1e-5, one near the origin by
                    // 1e-9.
                    double const scale = std::max(1.0, Geom::L2(a.pointAt(t)));
                    EXPECT_LT(Geom::distance(a.pointAt(t), b.pointAt(t)) / scale, 1e-9) << j << " at " << t;
                }
            }
        }
    }
    g_rand_free(rng);
}

} // namespace path_geom_conversion_test

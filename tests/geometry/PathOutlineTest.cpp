// Stroke and offset outlines of the engine path: joins, caps, curve offsets and their back data.
#include "geometry/boolean/Path.h"

#include <gtest/gtest.h>

#include <cmath>

namespace path_outline_test {

using P = Geom::Point;

// Spells the command list as one letter per command, so a test can compare a whole outline at
// once. The adjacent literals join into one eight-character string before the subscript applies,
// and getType() is the index: 0 gives M, 4 gives A, 5 gives Z. The index is not checked, so a
// command type beyond 7 needs its letter added here first.
std::string kinds(Path const& path)
{
    std::string s;
    for (PathDescr const* d : path.commands) {
        s += "MLC?A" "Z?F"[d->getType()];
    }
    return s;
}

// Flattens the outline and passes its vertices to f. The conversion refills outline.points, hence
// the non-const reference. An outline without points makes no call, so expectations inside f would
// then pass unrun.
template<class F>
void forEachPoint(Path& outline, F f)
{
    outline.ConvertToPolyline(0.01);
    for (PolylinePoint const& pt : outline.points) {
        f(pt.point);
    }
}

// A positive width shifts a line that runs along +x towards +y, so the straight run from (0, 0) to
// (10, 0) comes out along y = 1. With a width of 1 the first point, fp, and the two vectors fn and
// ln are all (0, 1).
TEST(PathOutline, CollinearLinesNeedNoJoinAndTurnsGetOneArc)
{
    Path straight;
    straight.AppendMoveTo(P(0, 0));
    straight.AppendLineTo(P(5, 0));
    straight.AppendLineTo(P(10, 0));
    Path dest;
    P fp, fn, ln;
    straight.OffsetRun(0, 3, &dest, Path::DefaultOffsetCallbacks(), 0.0025, 1, JoinKind::round, 2, false, false, fp,
                       fn, ln);
    EXPECT_EQ(kinds(dest), "MLL");
    EXPECT_EQ(static_cast<PathDescrMoveTo*>(dest.commands[0])->point, P(0, 1));
    EXPECT_EQ(static_cast<PathDescrLineTo*>(dest.commands[2])->point, P(10, 1));
    EXPECT_EQ(dest.commands[1]->pointIndex, 1); // back data: the source command
    EXPECT_EQ(dest.commands[2]->pointIndex, 2);
    EXPECT_EQ(fp, P(0, 1));
    EXPECT_EQ(fn, P(0, 1));
    EXPECT_EQ(ln, P(0, 1));

    Path corner; // a right turn: the left offset side is the outside
    corner.AppendMoveTo(P(0, 0));
    corner.AppendLineTo(P(10, 0));
    corner.AppendLineTo(P(10, -10));
    Path rounded;
    corner.OffsetRun(0, 3, &rounded, Path::DefaultOffsetCallbacks(), 0.0025, 1, JoinKind::round, 2, false, false, fp,
                     fn, ln);
    ASSERT_EQ(kinds(rounded), "MLAL");
    // The first offset line ends at (10, 1) and the next starts at (11, 0), because the downward
    // piece is shifted by (1, 0). The arc spans that gap with a radius slightly above the width.
    auto const* arc = static_cast<PathDescrArcTo*>(rounded.commands[2]);
    EXPECT_DOUBLE_EQ(arc->rx, 1.0001);
    EXPECT_DOUBLE_EQ(arc->ry, 1.0001);
    EXPECT_TRUE(arc->clockwise);
    EXPECT_FALSE(arc->large);
    EXPECT_EQ(arc->point, P(11, 0));

    Path mitred;
    corner.OffsetRun(0, 3, &mitred, Path::DefaultOffsetCallbacks(), 0.0025, 1, JoinKind::miter, 2, false, false, fp,
                     fn, ln);
    ASSERT_EQ(kinds(mitred), "MLL"); // the first line now ends on the miter point
    // The offset lines y = 1 and x = 11 meet here, so one shared point replaces both the line's
    // own end and a join command.
    EXPECT_NEAR(Geom::distance(static_cast<PathDescrLineTo*>(mitred.commands[1])->point, P(11, 1)), 0, 1e-12);

    Path inside; // the inside of a right angle: a line back to the next piece's start
    corner.OffsetRun(0, 3, &inside, Path::DefaultOffsetCallbacks(), 0.0025, -1, JoinKind::round, 2, false, false, fp,
                     fn, ln);
    ASSERT_EQ(kinds(inside), "MLLL");
    // With width -1 the lines run to (10, -1) and from (9, 0); this extra line links them.
    EXPECT_EQ(static_cast<PathDescrLineTo*>(inside.commands[2])->point, P(9, 0));

    Path sharp; // the inside of a 60 degree turn: both lines cut where they meet
    sharp.AppendMoveTo(P(0, 0));
    sharp.AppendLineTo(P(10, 0));
    sharp.AppendLineTo(P(15, 5 * std::sqrt(3.0)));
    Path cut;
    sharp.OffsetRun(0, 3, &cut, Path::DefaultOffsetCallbacks(), 0.0025, 1, JoinKind::round, 2, false, false, fp, fn,
                    ln);
    ASSERT_EQ(kinds(cut), "MLL");
    // The offset lines meet tan(30 degrees) = 1/sqrt(3) before the corner, at about x = 9.423.
    EXPECT_NEAR(Geom::distance(static_cast<PathDescrLineTo*>(cut.commands[1])->point, P(10 - 1 / std::sqrt(3.0), 1)),
                0, 1e-12);
}

// The square is traversed so that its inside is on the positive side: width -1 widens the box to
// -1..11. Threshold 0 leaves the sides unsplit, so the box and corner checks see bare corners.
TEST(PathOutline, SquareOffsetsBothWays)
{
    Path square;
    square.AppendMoveTo(P(0, 0));
    square.AppendLineTo(P(10, 0));
    square.AppendLineTo(P(10, 10));
    square.AppendLineTo(P(0, 10));
    square.AppendClose();

    Path out;
    square.OffsetOutline(&out, -1, JoinKind::miter, CapKind::butt, 4);
    EXPECT_EQ(kinds(out), "MLLLLZ");
    double l, t, r, b;
    out.ConvertToPolyline(0);
    out.PolylineBoundingBox(l, t, r, b);
    EXPECT_NEAR(l, -1, 1e-12);
    EXPECT_NEAR(t, -1, 1e-12);
    EXPECT_NEAR(r, 11, 1e-12);
    EXPECT_NEAR(b, 11, 1e-12);
    EXPECT_EQ(static_cast<PathDescrMoveTo*>(out.commands[0])->point, P(-1, -1)); // moved onto the last miter

    Path in; // inner corners of a right angle are bridged, not cut: each inner corner lies on two pieces
    square.OffsetOutline(&in, 1, JoinKind::round, CapKind::butt, 4);
    EXPECT_EQ(kinds(in), "MLLLLLLLLZ");
    in.ConvertToPolyline(0);
    // Side y = 1 runs on to (10, 1), a bridge leads to (9, 0), and side x = 9 starts there. Both
    // sides therefore pass through (9, 1), though it is no vertex.
    for (P const corner : {P(1, 1), P(9, 1), P(9, 9), P(1, 9)}) {
        int on = 0;
        for (std::size_t i = 1; i < in.points.size(); i++) {
            P const a = in.points[i - 1].point, b = in.points[i].point;
            on += std::fabs(Geom::cross(b - a, corner - a)) < 1e-9 && Geom::dot(corner - a, corner - b) <= 0 ? 1 : 0;
        }
        EXPECT_EQ(on, 2) << corner;
    }

    Path rounded;
    square.OffsetOutline(&rounded, -1, JoinKind::round, CapKind::butt, 4);
    EXPECT_EQ(kinds(rounded), "MLALALALAZ");
    forEachPoint(rounded, [](P const& p) {
        // Distance outside the square per axis, zero within its span: (-1, 5) gives dx = 1 and dy
        // = 0, while near a corner both count.
        double const dx = std::max(0.0, std::max(-p[Geom::X], p[Geom::X] - 10));
        double const dy = std::max(0.0, std::max(-p[Geom::Y], p[Geom::Y] - 10));
        EXPECT_NEAR(std::hypot(dx, dy), 1, 2e-4) << p;
    });

    Path reversed;
    square.OffsetOutlineReversed(&reversed, 1, JoinKind::miter, CapKind::butt, 4);
    reversed.ConvertToPolyline(0);
    reversed.PolylineBoundingBox(l, t, r, b);
    EXPECT_NEAR(l, -1, 1e-12);
    EXPECT_NEAR(r, 11, 1e-12);
}

TEST(PathOutline, CurvesStayWithinTheTolerance)
{
    Path circle; // two half circles of radius 10 around (0, 0)
    circle.AppendMoveTo(P(10, 0));
    circle.AppendArcTo(P(-10, 0), 10, 10, 0, false, false);
    circle.AppendArcTo(P(10, 0), 10, 10, 0, false, false);
    circle.AppendClose();
    // The arcs run with rising angle, so a positive width points to the centre: width 2 gives
    // radius 8, width -2 gives 12.
    for (double w : {2.0, -2.0}) {
        Path out;
        circle.OffsetOutline(&out, w, JoinKind::round, CapKind::butt, 4);
        for (PathDescr const* d : out.commands) {
            if (d->getType() == PathDescrKind::cubicTo) {
                EXPECT_TRUE(d->pointIndex == 1 || d->pointIndex == 2);
                EXPECT_LT(d->tStart, d->tEnd);
            }
        }
        forEachPoint(out, [w](P const& p) { EXPECT_NEAR(Geom::L2(p), 10 - w, 0.05 * std::fabs(w)) << p; });
    }

    Path wave;
    wave.AppendMoveTo(P(0, 0));
    wave.AppendCubicTo(P(20, 0), P(10, 30), P(10, -30));
    // Every point of each side lies one width from the curve.
    Path source;
    source.AppendMoveTo(P(0, 0));
    source.AppendCubicTo(P(20, 0), P(10, 30), P(10, -30));
    source.ConvertToPolyline(0.0001);
    for (double w : {1.0, -1.0}) {
        Path out;
        P fp, fn, ln;
        wave.OffsetRun(0, 2, &out, Path::DefaultOffsetCallbacks(), 0.0025 * w * w, w, JoinKind::round, 4, false,
                       false, fp, fn, ln);
        EXPECT_EQ(kinds(out).substr(0, 2), "MC");
        forEachPoint(out, [&source](P const& p) {
            // Distance to the finely flattened source: p is projected onto each segment, with the
            // parameter clamped to the segment's ends.
            double best = 1e9;
            for (std::size_t i = 1; i < source.points.size(); i++) {
                P const a = source.points[i - 1].point, b = source.points[i].point;
                double const t = std::clamp(Geom::dot(p - a, b - a) / Geom::distanceSq(a, b), 0.0, 1.0);
                best = std::min(best, Geom::distance(p, a + t * (b - a)));
            }
            EXPECT_NEAR(best, 1, 0.05) << p;
        });
    }
}

TEST(PathOutline, StrokeCapsAndDots)
{
    Path line;
    line.AppendMoveTo(P(0, 0));
    line.AppendLineTo(P(10, 0));
    struct Case {
        int cap;
        double left, right;
        const char* kinds;
    };
    // Two sides plus two caps: a butt cap takes one line, a square one three, a peak two, and a
    // round one two arcs. The width is measured to either side of the line, hence t = -1 and b = 1
    // below.
    Case const cases[] = {
        {CapKind::butt, 0, 10, "MLLLLZ"},
        {CapKind::square, -1, 11, "MLLLLLLLLZ"},
        {CapKind::round, -1, 11, "MLAALAAZ"},
        {CapKind::peak, -1, 11, "MLLLLLLZ"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.cap);
        Path out;
        line.StrokeOutline(&out, 1, JoinKind::round, c.cap, 4);
        EXPECT_EQ(kinds(out), c.kinds);
        double l, t, r, b;
        out.ConvertToPolyline(0.01);
        out.PolylineBoundingBox(l, t, r, b);
        EXPECT_NEAR(l, c.left, 1e-3);
        EXPECT_NEAR(r, c.right, 1e-3);
        EXPECT_NEAR(t, -1, 1e-3);
        EXPECT_NEAR(b, 1, 1e-3);
    }

    Path dot;
    dot.AppendMoveTo(P(3, 4));
    dot.AppendLineTo(P(3, 4));
    Path ring;
    dot.StrokeOutline(&ring, 2, JoinKind::round, CapKind::round, 4);
    // A zero-length line still yields a ring. Emptiness is ruled out first, since the loop below
    // would pass on no points.
    ASSERT_FALSE(ring.commands.empty());
    forEachPoint(ring, [](P const& p) { EXPECT_NEAR(Geom::distance(p, P(3, 4)), 2, 1e-3) << p; });

    Path closed; // a closed subpath strokes into two rings
    closed.AppendMoveTo(P(0, 0));
    closed.AppendLineTo(P(10, 0));
    closed.AppendLineTo(P(10, 10));
    closed.AppendClose();
    Path rings;
    closed.StrokeOutline(&rings, 1, JoinKind::miter, CapKind::butt, 10);
    int closes = 0;
    for (PathDescr const* d : rings.commands) {
        closes += d->getType() == PathDescrKind::close ? 1 : 0;
    }
    EXPECT_EQ(closes, 2);

    Path tooShort; // fewer than two commands, or no destination: nothing happens
    tooShort.AppendMoveTo(P(0, 0));
    // Its one command must survive, which shows that the early return leaves the destination
    // uncleared.
    Path untouched;
    untouched.AppendMoveTo(P(9, 9));
    tooShort.StrokeOutline(&untouched, 1, 0, 0, 4);
    EXPECT_EQ(untouched.commands.size(), 1u);
    line.StrokeOutline(nullptr, 1, 0, 0, 4);
}

} // namespace path_outline_test

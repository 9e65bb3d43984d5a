/*
 * Builds small shapes by hand, converts them to paths, and compares the kinds and end points of
 * the commands written. An edge's back data reads {path, command, start t, end t}: the stretch of
 * a source path it came from, with -1 for none. A hand-made source begins with a move as command
 * 0, so its drawn commands count from 1. Points and edges come first, then the back data that
 * refers to them, then the conversion.
 */
#include "geometry/boolean/Path.h"
#include "geometry/boolean/PathBoolOp.h"
#include "geometry/boolean/Shape.h"

#include <gtest/gtest.h>

#include <2geom/path.h>
#include <glib.h>

#include <cmath>

namespace {

std::vector<int> kinds(const Path& p)
{
    std::vector<int> out;
    for (PathDescr* d : p.commands)
        out.push_back(d->getType());
    return out;
}

Geom::Point pointOf(const Path& p, int i)
{
    return p.PrevPoint(i);
}

const Geom::Point squareCorners[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};

// Square p0 -> p1 -> p2 -> p3 -> p0, each edge from its own line command (1..4) of path 0.
void backDataSquare(Shape& s, bool backData)
{
    for (const Geom::Point& c : squareCorners)
        s.NewPoint(c);
    if (backData)
        s.SetBackData(true);
    for (int i = 0; i < 4; ++i) {
        // The modulo closes the ring: edge 3 runs from point 3 to point 0. Edge i belongs to
        // command i + 1 because command 0 of the source is the move.
        const int e = s.NewEdge(i, (i + 1) % 4);
        if (backData)
            s.backData[e] = {0, i + 1, 0.0, 1.0};
    }
}

void squarePath(Path& p)
{
    p.AppendMoveTo(squareCorners[0]);
    // The loop runs to 4 so that the fourth line returns to corner 0 (4 % 4 = 0). The sides are
    // then commands 1 to 4, and the close adds no length.
    for (int i = 1; i <= 4; ++i)
        p.AppendLineTo(squareCorners[i % 4]);
    p.AppendClose();
}

} // namespace

// A lone point, then two points with a single edge, enclose nothing. Both conversions must return
// before they clear or extend the destination, so its earlier move survives.
TEST(ShapeToPath, TooSmallShapesLeaveTheDestinationAlone)
{
    Path dest;
    dest.AppendMoveTo({9, 9});
    Shape s;
    s.NewPoint({0, 0});
    s.ToPath(dest);
    s.NewPoint({1, 0});
    s.NewEdge(0, 1);
    s.ToPathWithBackData(dest, 0, nullptr, false);
    EXPECT_EQ(kinds(dest), std::vector<int>{PathDescrKind::moveTo});
}

TEST(ShapeToPath, SquareWithAndWithoutBackData)
{
    using K = PathDescrKind::Value;
    Shape plain;
    backDataSquare(plain, false);
    Path out;
    plain.ToPath(out);
    // Without back data the close itself draws the last side. The contour starts at corner 1: move
    // to (4, 0), lines to (4, 4), (0, 4) and (0, 0), then the close back to (4, 0).
    EXPECT_EQ(kinds(out), (std::vector<int>{K::moveTo, K::lineTo, K::lineTo, K::lineTo, K::close}));
    EXPECT_EQ(pointOf(out, 0), squareCorners[1]);
    EXPECT_EQ(pointOf(out, 3), squareCorners[0]);
    EXPECT_FALSE(plain.hasEdgeGeometry);
    EXPECT_FALSE(plain.hasSweepDest);

    Shape withData;
    backDataSquare(withData, true);
    Path source;
    squarePath(source);
    Path* sources[] = {&source};
    withData.ToPathWithBackData(out, 1, sources, false);
    // With back data all four sides are lines, the last ending where the contour began. The plain
    // result that out held before must be gone.
    EXPECT_EQ(kinds(out), (std::vector<int>{K::moveTo, K::lineTo, K::lineTo, K::lineTo, K::lineTo, K::close}));
    EXPECT_EQ(pointOf(out, 0), squareCorners[0]);
    EXPECT_EQ(pointOf(out, 4), squareCorners[0]);
}

TEST(ShapeToPath, RunsOfOneLineCommandJoinWhenTheirRangesTouch)
{
    using K = PathDescrKind::Value;
    Path source;
    source.AppendMoveTo({0, 0});
    source.AppendLineTo({4, 0});
    source.AppendLineTo({0, 0});
    // The first edge's range ends at 0.5. A second range from 0.5 continues it, so both edges
    // become one line and the contour has 3; from 0.6 a gap remains, and the four edges give 4
    // lines.
    for (double secondStart : {0.5, 0.6}) {
        Shape s;
        s.NewPoint({0, 0});
        s.NewPoint({2, 0});
        s.NewPoint({4, 0});
        s.NewPoint({2, 3});
        s.SetBackData(true);
        s.backData[s.NewEdge(0, 1)] = {0, 1, 0.0, 0.5};
        s.backData[s.NewEdge(1, 2)] = {0, 1, secondStart, 1.0};
        s.backData[s.NewEdge(2, 3)] = {0, 2, 0.0, 0.5};
        s.backData[s.NewEdge(3, 0)] = {-1, -1, 0.0, 0.0};
        Path out;
        Path* sources[] = {&source};
        s.ToPathWithBackData(out, 1, sources, false);
        const size_t lines = secondStart == 0.5 ? 3 : 4;
        std::vector<int> expected{K::moveTo};
        expected.insert(expected.end(), lines, K::lineTo);
        expected.push_back(K::close);
        EXPECT_EQ(kinds(out), expected);
        // The edge without usable back data still ends its chain with a line, then the close.
        EXPECT_EQ(pointOf(out, static_cast<int>(lines)), Geom::Point(0, 0));
    }
}

TEST(ShapeToPath, FigureEightPassesItsJunction)
{
    using K = PathDescrKind::Value;
    // Two triangles meeting at J = (2, 2): J -> a -> b -> J -> c -> d -> J, each edge its own line.
    const Geom::Point pts[] = {{0, 0}, {4, 0}, {2, 2}, {0, 4}, {4, 4}};
    const int chain[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 2}, {2, 0}};
    Path source;
    source.AppendMoveTo(pts[0]);
    for (const auto& c : chain)
        source.AppendLineTo(pts[c[1]]);
    for (bool startAtJunction : {false, true}) {
        Shape s;
        const int j = startAtJunction ? 0 : 2; // the junction's index in the shape
        // Swaps 0 and 2 when the junction is to come first, and changes nothing otherwise. A swap
        // undoes itself, so the same function picks the coordinates for a shape index and the
        // shape index for a chain entry.
        auto index = [&](int i) { return i == 2 ? j : (i == 0 && startAtJunction ? 2 : i); };
        for (int i = 0; i < 5; ++i)
            s.NewPoint(pts[index(i)]);
        s.SetBackData(true);
        for (int k = 0; k < 6; ++k)
            s.backData[s.NewEdge(index(chain[k][0]), index(chain[k][1]))] = {0, k + 1, 0.0, 1.0};
        // Must follow the last NewEdge: J then has two edges in and two out, degree 4, and the
        // other points have 2.
        for (ShapePoint& p : s.points)
            p.recordedDegree = p.totalDegree();
        Path out;
        Path* sources[] = {&source};
        s.ToPathWithBackData(out, 1, sources, false);
        const std::vector<int> k = kinds(out);
        const long moves = std::count(k.begin(), k.end(), K::moveTo);
        const long forced = std::count(k.begin(), k.end(), K::forced);
        const long lines = std::count(k.begin(), k.end(), K::lineTo);
        EXPECT_EQ(lines, 6);
        // With J as point 0 the walk starts there and ends the contour on its return, so the
        // triangles become two contours. With J as point 2 it starts elsewhere, runs through J and
        // stays one contour.
        if (startAtJunction) {
            EXPECT_EQ(moves, 2);
            EXPECT_EQ(pointOf(out, 0), pts[2]);
        } else {
            EXPECT_EQ(moves, 1);
            EXPECT_EQ(forced, 2); // before each run leaving J
        }

        Path straight;
        s.ToPath(straight);
        const std::vector<int> ks = kinds(straight);
        EXPECT_EQ(std::count(ks.begin(), ks.end(), K::lineTo) + std::count(ks.begin(), ks.end(), K::close), 6);
    }
}

TEST(ShapeToPath, CurvesComeBackFromTheirParameterRanges)
{
    using K = PathDescrKind::Value;
    Path source;
    const Geom::Point p0(0, 0), p1(6, 0), st(3, 6), et(3, -6);
    source.AppendMoveTo(p0);
    source.AppendCubicTo(p1, st, et);
    source.AppendLineTo(p0);

    Geom::Point mid;
    source.PointAt(1, 0.5, mid);
    Shape s;
    s.NewPoint(mid);
    s.NewPoint(p1);
    s.NewPoint(p0);
    s.SetBackData(true);
    s.backData[s.NewEdge(0, 1)] = {0, 1, 0.5, 1.0};
    s.backData[s.NewEdge(1, 2)] = {0, 2, 0.0, 1.0};
    s.backData[s.NewEdge(2, 0)] = {-1, -1, 0, 0};
    Path out;
    Path* sources[] = {&source};
    s.ToPathWithBackData(out, 1, sources, false);
    ASSERT_EQ(kinds(out)[1], K::cubicTo);
    const auto& c = *static_cast<PathDescrCubicTo*>(out.commands[1]);
    Geom::Point d05, d1;
    Path::CubicDerivativeAt(0.5, d05, p0, st, p1, et);
    Path::CubicDerivativeAt(1, d1, p0, st, p1, et);
    // A tangent is the derivative over a command's own 0 to 1. This piece covers t from 0.5 to 1.0
    // of the source, so the source's derivatives at both ends shrink by 1.0 - 0.5 = 0.5.
    EXPECT_EQ(c.startTangent, d05 * 0.5);
    EXPECT_EQ(c.endTangent, d1 * 0.5);

    // An arc run walked backwards gets the opposite direction flag.
    Path arcSource;
    arcSource.AppendMoveTo({0, 0});
    arcSource.AppendArcTo({10, 0}, 5, 5, 0, false, true);
    Shape a;
    a.NewPoint({10, 0});
    a.NewPoint({0, 0});
    a.NewPoint({5, 9});
    a.SetBackData(true);
    // The range falls from 1 to 0 as the edge runs from the arc's end to its start, so clockwise
    // turns from true to false while large stays false.
    a.backData[a.NewEdge(0, 1)] = {0, 1, 1.0, 0.0};
    a.backData[a.NewEdge(1, 2)] = {-1, -1, 0, 0};
    a.backData[a.NewEdge(2, 0)] = {-1, -1, 0, 0};
    Path arcOut;
    Path* arcSources[] = {&arcSource};
    a.ToPathWithBackData(arcOut, 1, arcSources, false);
    ASSERT_EQ(kinds(arcOut)[1], K::arcTo);
    const auto& arc = *static_cast<PathDescrArcTo*>(arcOut.commands[1]);
    EXPECT_FALSE(arc.clockwise);
    EXPECT_FALSE(arc.large);
    EXPECT_EQ(arc.point, Geom::Point(0, 0));
}

TEST(ShapeToPath, NestedWalkTellsWhereContoursStartAndWhatEnclosesThem)
{
    // A square with a square hole, and a second square beside it, converted as the boolean entry
    // does: the hole's contour lies in the first square's, the others in none.
    auto square = [](double x0, double y0, double size) {
        Geom::Path p(Geom::Point(x0, y0));
        p.appendNew<Geom::LineSegment>(Geom::Point(x0 + size, y0));
        p.appendNew<Geom::LineSegment>(Geom::Point(x0 + size, y0 + size));
        p.appendNew<Geom::LineSegment>(Geom::Point(x0, y0 + size));
        p.close(true);
        return p;
    };
    Geom::PathVector drawing;
    // All three squares turn the same way, so the inner one is a hole only if filling alternates
    // with nesting; under a non-zero rule it would vanish and leave two contours.
    for (const Geom::Path& p : {square(0, 0, 10), square(3, 3, 4), square(20, 0, 5)})
        drawing.push_back(p);
    Path cut;
    makeCutPath(cut, drawing, {});
    Shape s;
    ASSERT_EQ(makeFilledShape(s, cut, 0, 0, true), 0);
    Path out;
    Path* sources[] = {&cut};
    int count = -1;
    int* parents = nullptr;
    int* starts = nullptr;
    s.ToPathNested(out, 1, sources, count, parents, starts, false);
    ASSERT_EQ(count, 3);
    std::vector<int> moveTos;
    for (size_t i = 0; i < out.commands.size(); ++i)
        if (out.commands[i]->getType() == PathDescrKind::moveTo)
            moveTos.push_back(static_cast<int>(i));
    ASSERT_EQ(moveTos.size(), 3u);
    int hole = -1;
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(starts[c], moveTos[c]);
        const Geom::Point first = pointOf(out, starts[c]);
        // The hole's corners have x = 3 or 7, the outer square's 0 or 10, the far one's 20 or 25.
        // Whichever corner a contour starts at, this range picks out the hole.
        if (first[Geom::X] > 2 && first[Geom::X] < 8)
            hole = c;
    }
    ASSERT_GE(hole, 0);
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        if (c == hole) {
            ASSERT_GE(parents[c], 0);
            EXPECT_LT(pointOf(out, starts[parents[c]])[Geom::X], 11) << "the enclosing square";
            EXPECT_NE(parents[c], hole);
        } else {
            EXPECT_EQ(parents[c], -1);
        }
    }
    // Both arrays belong to the caller, who releases them with GLib's g_free. The pointers keep
    // their old values until the next call, which must set them to null itself.
    g_free(parents);
    g_free(starts);

    // Nothing written: no arrays.
    Shape tiny;
    tiny.NewPoint({0, 0});
    tiny.ToPathNested(out, 1, sources, count, parents, starts, false);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(parents, nullptr);
    EXPECT_EQ(starts, nullptr);
}

TEST(ShapeToPath, LinePieceWritesOneRunOfOneCommand)
{
    // Three edges chained: two halves of line command 1, then command 2.
    Path source;
    source.AppendMoveTo({0, 0});
    source.AppendLineTo({4, 0});
    source.AppendLineTo({4, 4});
    Shape s;
    s.NewPoint({0, 0});
    s.NewPoint({2, 0});
    s.NewPoint({4, 0});
    s.NewPoint({4, 4});
    s.SetBackData(true);
    s.SetSweepDest(true);
    const int e0 = s.NewEdge(0, 1), e1 = s.NewEdge(1, 2), e2 = s.NewEdge(2, 3);
    s.backData[e0] = {0, 1, 0.0, 0.5};
    s.backData[e1] = {0, 1, 0.5, 1.0};
    s.backData[e2] = {0, 2, 0.0, 1.0};
    s.sweepDest[e0].nextInChain = e1;
    s.sweepDest[e1].nextInChain = e2;
    s.sweepDest[e2].nextInChain = -1;
    Path out;
    out.AppendMoveTo({0, 0});
    // Edges e0 and e1 name the same command and meet at 0.5, so they give one line to (4, 0). The
    // return value is the first edge not used, or -1 at the chain's end.
    EXPECT_EQ(s.EmitLinePiece(e0, out, source, false), e2);
    ASSERT_EQ(kinds(out), (std::vector<int>{PathDescrKind::moveTo, PathDescrKind::lineTo}));
    EXPECT_EQ(pointOf(out, 1), Geom::Point(4, 0));
    EXPECT_EQ(s.EmitLinePiece(e2, out, source, false), -1);
    EXPECT_EQ(pointOf(out, 2), Geom::Point(4, 4));
}

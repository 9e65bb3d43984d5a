// Refitting the engine path's polyline as cubics and lines, and coalescing existing commands.
#include "geometry/boolean/FittingTable.h"
#include "geometry/boolean/Path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace path_simplify_test {

using P = Geom::Point;

// The command types in path order, so one vector comparison checks number, kind and sequence
// together.
std::vector<int> kinds(Path const& path)
{
    std::vector<int> out;
    for (PathDescr const* d : path.commands) {
        out.push_back(d->getType());
    }
    return out;
}

// Writes straight into path.points, so Simplify gets exactly these points and no flattening step
// comes between. Each call opens with a moveTo, which is how repeated calls build several runs in
// one path. forcedAt counts within this call's pts; the default -1 matches no index, and index 0
// stays a moveTo whatever forcedAt says.
void addPolyline(Path& path, std::vector<P> const& pts, int forcedAt = -1)
{
    for (std::size_t i = 0; i < pts.size(); i++) {
        PolylinePoint p;
        p.point = pts[i];
        p.kind = i == 0 ? PolylinePointKind::moveTo
                        : (int(i) == forcedAt ? PolylinePointKind::forced : PolylinePointKind::lineTo);
        path.points.push_back(p);
    }
}

// Largest distance from a sampled point of the result to a circle of radius r about the origin.
double deviationFromCircle(Path& path, double r)
{
    // Flattening at 0.005 is far finer than the 0.1 the callers allow, so it uses up little of
    // that limit.
    path.ConvertToPolyline(0.005);
    double worst = 0;
    for (PolylinePoint const& p : path.points) {
        worst = std::max(worst, std::fabs(Geom::L2(p.point) - r));
    }
    return worst;
}

// Points at equal angles starting from (r, 0). Without repeatFirst the last one lies a step short
// of the start. The repeat is a copy, since computing the angle 2 pi would give a sine slightly
// off zero and the ends would not be equal.
std::vector<P> circle(double r, int n, bool repeatFirst)
{
    std::vector<P> pts;
    for (int i = 0; i < n; i++) {
        double const a = 2 * M_PI * i / n;
        pts.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    if (repeatFirst) {
        pts.push_back(pts.front());
    }
    return pts;
}

TEST(PathSimplify, TooFewPointsLeaveCommandsAlone)
{
    for (int n : {0, 1}) {
        Path path;
        path.AppendMoveTo(P(1, 1));
        path.AppendLineTo(P(2, 2));
        // The polyline has nothing in common with the commands, so a rebuild from it would show up
        // in the kinds.
        addPolyline(path, std::vector<P>(std::size_t(n), P(0, 0)));
        path.Simplify(0.1);
        EXPECT_EQ(kinds(path), (std::vector<int>{PathDescrKind::moveTo, PathDescrKind::lineTo})) << n;
    }
}

TEST(PathSimplify, RunsOfTwoThreeAndOnePoints)
{
    using namespace PathDescrKind;
    Path path;
    addPolyline(path, {P(0, 0), P(1, 0), P(2, 1)});          // three points: singular, two lines
    addPolyline(path, {P(5, 5), P(6, 5)});                   // two points: one line
    addPolyline(path, {P(9, 9)});                            // lone point: nothing
    path.Simplify(0.1);
    EXPECT_EQ(kinds(path), (std::vector<int>{moveTo, lineTo, lineTo, moveTo, lineTo}));
    // Commands 0 to 2 belong to the first run and 3 is the second run's move, so 4 is its line.
    EXPECT_EQ(static_cast<PathDescrLineTo const*>(path.commands[4])->point, P(6, 5));
    EXPECT_EQ(path.points.size(), 6u); // the polyline is kept
}

TEST(PathSimplify, StraightRunBecomesOneCubicAlongTheLine)
{
    Path path;
    addPolyline(path, {P(0, 0), P(1, 1), P(2.5, 2.5), P(3, 3), P(7, 7)});
    path.Simplify(0.1);
    ASSERT_EQ(kinds(path), (std::vector<int>{PathDescrKind::moveTo, PathDescrKind::cubicTo}));
    auto const* c = static_cast<PathDescrCubicTo const*>(path.commands[1]);
    EXPECT_EQ(c->point, P(7, 7));
    // A zero tangent would pass both cross product checks below, so its length is checked first.
    EXPECT_GT(Geom::L2(c->startTangent), 0);
    EXPECT_NEAR(Geom::cross(c->startTangent, P(1, 1)), 0, 1e-9);
    EXPECT_NEAR(Geom::cross(c->endTangent, P(1, 1)), 0, 1e-9);
}

TEST(PathSimplify, WholePolylineOfThreePointsTakesChordTangents)
{
    Path path;
    addPolyline(path, {P(0, 0), P(2, 1), P(4, 0)});
    path.Simplify(0.1);
    ASSERT_EQ(kinds(path), (std::vector<int>{PathDescrKind::moveTo, PathDescrKind::cubicTo}));
    auto const* c = static_cast<PathDescrCubicTo const*>(path.commands[1]);
    // The tangents are the two chords, (2, 1) - (0, 0) and (4, 0) - (2, 1).
    EXPECT_EQ(c->startTangent, P(2, 1));
    EXPECT_EQ(c->endTangent, P(2, -1));
}

TEST(PathSimplify, NearlyCoincidentPointsAreOneFlatSegment)
{
    Path path;
    // The whole run is only 8e-5 long. It still yields a cubic, but with zero tangents, which
    // draws as a straight segment.
    addPolyline(path, {P(0, 0), P(2e-5, 0), P(4e-5, 0), P(6e-5, 0), P(8e-5, 0)});
    path.Simplify(0.1);
    ASSERT_EQ(kinds(path), (std::vector<int>{PathDescrKind::moveTo, PathDescrKind::cubicTo}));
    auto const* c = static_cast<PathDescrCubicTo const*>(path.commands[1]);
    EXPECT_EQ(c->startTangent, P(0, 0));
    EXPECT_EQ(c->endTangent, P(0, 0));
}

TEST(PathSimplify, DenseCircleStaysWithinToleranceAndCloses)
{
    Path path;
    // The repeated first point makes the run end exactly where it began, which is what turns into
    // the final close.
    addPolyline(path, circle(10, 400, true));
    path.Simplify(0.1);
    std::vector<int> const k = kinds(path);
    ASSERT_GE(k.size(), 3u);
    EXPECT_EQ(k.back(), PathDescrKind::close);
    EXPECT_LT(k.size(), 40u); // far fewer commands than the 400 points
    EXPECT_LT(deviationFromCircle(path, 10), 0.1);
}

TEST(PathSimplify, ForcedPointEndsTheSegment)
{
    // A line with a 0.01 zigzag: the plain threshold accepts long spans, the strict one does not.
    std::vector<P> pts;
    for (int i = 0; i < 80; i++) {
        pts.emplace_back(i, i % 2 ? 0.01 : -0.01);
    }
    // Returns the end of the first fitted segment. Each call builds a fresh path because Simplify
    // replaces the commands. As x equals the index in pts, the X of the result tells which point
    // the segment stopped at.
    auto firstEnd = [&](int forcedAt) {
        Path path;
        addPolyline(path, pts, forcedAt);
        path.Simplify(0.1);
        return static_cast<PathDescrCubicTo const*>(path.commands[1])->point;
    };
    EXPECT_GT(firstEnd(-1)[Geom::X], 65);
    EXPECT_EQ(firstEnd(65)[Geom::X], 65); // the first span of 65 points lands on it
}

TEST(PathSimplify, SolveAndRefineOnExactCubic)
{
    // Points sampled from a known cubic at their own parameters are fitted back exactly.
    P const p0(0, 0), c1(1, 3), c2(4, 3), p3(5, 0);
    // The solver takes its scratch space from the caller, here one entry for each sample.
    std::vector<double> x, y, t, work(7);
    for (int i = 0; i < 7; i++) {
        double const s = i / 6.0, u = 1 - s;
        P const b = u * u * u * p0 + 3 * s * u * u * c1 + 3 * s * s * u * c2 + s * s * s * p3;
        x.push_back(b[Geom::X]);
        y.push_back(b[Geom::Y]);
        t.push_back(s);
    }
    PathDescrCubicTo result(p3, P(0, 0), P(0, 0));
    ASSERT_TRUE(solveCubicTangents(p0, result, x.data(), y.data(), work.data(), t.data(), 7));
    // The command stores derivatives, which are three times the Bezier legs: 3 * (1, 3) = (3, 9)
    // at the start and 3 * (1, -3) = (3, -9) at the end.
    EXPECT_NEAR(Geom::distance(result.startTangent, 3 * (c1 - p0)), 0, 1e-9);
    EXPECT_NEAR(Geom::distance(result.endTangent, 3 * (p3 - c2)), 0, 1e-9);
    // A parameter on the curve's own point does not move; one nudged off it moves back toward it.
    EXPECT_NEAR(refineParameter(P(x[3], y[3]), p0, c1, c2, p3, 0.5), 0.5, 1e-12);
    // Sample 3 was taken at 3 / 6 = 0.5, so the guess 0.45 starts 0.05 away and one step must
    // bring it closer.
    EXPECT_LT(std::fabs(refineParameter(P(x[3], y[3]), p0, c1, c2, p3, 0.45) - 0.5), 0.05);
    // A single interior point leaves the system singular.
    EXPECT_FALSE(solveCubicTangents(p0, result, x.data(), y.data(), work.data(), t.data(), 3));
    // The successful solve above left (3, 9) here, so this shows that a failed solve resets the
    // tangent.
    EXPECT_EQ(result.startTangent, P(0, 0));
}

TEST(PathCoalesce, MergesLinesOfAnArcAndKeepsShortLists)
{
    Path path;
    // No repeated point: 63 lines join the 64 points and the close draws the last edge. The chords
    // stray from the circle by only about 10 * (1 - cos(pi / 64)) = 0.012, which leaves most of
    // the 0.1 for fitting.
    std::vector<P> const pts = circle(10, 64, false);
    path.AppendMoveTo(pts[0]);
    for (std::size_t i = 1; i < pts.size(); i++) {
        path.AppendLineTo(pts[i]);
    }
    path.AppendClose();
    path.Coalesce(0.1);
    std::vector<int> const k = kinds(path);
    EXPECT_LT(k.size(), 30u);
    EXPECT_EQ(k.front(), PathDescrKind::moveTo);
    EXPECT_EQ(k.back(), PathDescrKind::close);
    EXPECT_LT(deviationFromCircle(path, 10), 0.1);

    Path shortPath;
    shortPath.AppendMoveTo(P(0, 0));
    shortPath.AppendLineTo(P(1, 0));
    shortPath.Coalesce(0.1);
    EXPECT_EQ(kinds(shortPath), (std::vector<int>{PathDescrKind::moveTo, PathDescrKind::lineTo}));
    // Coalesce leaves no subpath open even when the list is too short to merge.
    EXPECT_FALSE(shortPath.flags & Path::subpathOpen);
}

TEST(PathCoalesce, CornerBetweenStraightRunsIsKept)
{
    Path path;
    path.AppendMoveTo(P(0, 0));
    for (int i = 1; i <= 10; i++) {
        path.AppendLineTo(P(i, 0));
    }
    for (int i = 1; i <= 10; i++) {
        path.AppendLineTo(P(10, i));
    }
    path.Coalesce(0.05);
    path.ConvertToPolyline(0.01);
    // The corner at (10, 0) survives: some result point lies on it.
    double nearest = 1e9;
    for (PolylinePoint const& p : path.points) {
        nearest = std::min(nearest, Geom::distance(p.point, P(10, 0)));
    }
    EXPECT_LT(nearest, 0.05);
    // The input has 1 + 10 + 10 = 21 commands, so at least one merge must have happened.
    EXPECT_LT(path.commands.size(), 21u);
}

} // namespace path_simplify_test

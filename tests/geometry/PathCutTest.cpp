// Cutting the engine path's commands at positions and rebuilding it into open pieces.
#include "geometry/boolean/Path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace path_cut_test {

using P = Geom::Point;

// One command as the tests compare it: kind holds the number getType() returns, point the end
// point, so an expected path can be written as a plain list.
struct Step {
    int kind;
    P point;
};

// Kind and end point of every command (forced and close report (0, 0)).
std::vector<Step> steps(Path const& path)
{
    std::vector<Step> out;
    for (PathDescr const* d : path.commands) {
        P p(0, 0);
        switch (d->getType()) {
        case PathDescrKind::moveTo:
            p = static_cast<PathDescrMoveTo const*>(d)->point;
            break;
        case PathDescrKind::lineTo:
            p = static_cast<PathDescrLineTo const*>(d)->point;
            break;
        case PathDescrKind::cubicTo:
            p = static_cast<PathDescrCubicTo const*>(d)->point;
            break;
        case PathDescrKind::arcTo:
            p = static_cast<PathDescrArcTo const*>(d)->point;
            break;
        default:
            break;
        }
        out.push_back({d->getType(), p});
    }
    return out;
}

// Compares kinds exactly and coordinates within 1e-6, since cut points are calculated. The size
// check comes first because the loop indexes both lists. A failed ASSERT_EQ here leaves this
// helper only; the calling test goes on. The index streamed after each check names the command
// that differs.
void expectSteps(Path const& path, std::vector<Step> const& expected)
{
    std::vector<Step> const got = steps(path);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); i++) {
        EXPECT_EQ(got[i].kind, expected[i].kind) << i;
        EXPECT_NEAR(got[i].point[Geom::X], expected[i].point[Geom::X], 1e-6) << i;
        EXPECT_NEAR(got[i].point[Geom::Y], expected[i].point[Geom::Y], 1e-6) << i;
    }
}

using namespace PathDescrKind;
// Carries the same (0, 0) that steps() reports for a forced point, so a cut mark in an expected
// list matches on kind and on coordinates.
Step const F{forced, P(0, 0)};

// Gives commands 0 to 4: the move, three lines and the close. The fourth side, (0, 10) to (0, 0),
// exists only through the close. A cut's piece is a command index, so piece 2 is the side from
// (10, 0) to (10, 10).
void rectangle(Path& path)
{
    path.AppendMoveTo(P(0, 0));
    path.AppendLineTo(P(10, 0));
    path.AppendLineTo(P(10, 10));
    path.AppendLineTo(P(0, 10));
    path.AppendClose();
}

TEST(PathCut, ComparePositionsOrdersByPieceThenParameter)
{
    struct Case {
        CutPosition a, b;
        int expected;
    };
    // The piece decides first: {3, 0.0} comes after {2, 0.9} although its parameter is smaller.
    // The parameter counts only between equal pieces, and equal pairs give 0.
    for (Case const& c : std::vector<Case>{{{1, 0.5}, {2, 0.1}, -1},
                                           {{3, 0.0}, {2, 0.9}, 1},
                                           {{2, 0.2}, {2, 0.3}, -1},
                                           {{2, 0.4}, {2, 0.3}, 1},
                                           {{2, 0.3}, {2, 0.3}, 0}}) {
        EXPECT_EQ(comparePositions(c.a, c.b), c.expected);
    }
}

TEST(PathCut, NoPositionsLeavesThePathUntouched)
{
    Path path;
    rectangle(path);
    // The array is null, so a count of zero has to end the call before anything is read. The close
    // must survive too, whereas a real cut turns it into a line, as the next test shows.
    path.CutAtPositions(0, nullptr);
    EXPECT_EQ(steps(path).back().kind, PathDescrKind::close);
    path.RebuildFromCuts(0, nullptr);
    EXPECT_EQ(steps(path).back().kind, PathDescrKind::close);
    EXPECT_EQ(path.commands.size(), 5u);
}

TEST(PathCut, RectangleCutOnItsSecondSide)
{
    Path path;
    rectangle(path);
    // Halfway along command 2, from (10, 0) to (10, 10), which is the point (10, 5).
    CutPosition cut{2, 0.5};
    path.CutAtPositions(1, &cut);
    // The cut side becomes a line to (10, 5), a forced point and a line to the old end. The close
    // is replaced by a line to (0, 0), so five commands become seven.
    expectSteps(path, {{moveTo, P(0, 0)}, {lineTo, P(10, 0)}, {lineTo, P(10, 5)}, F, {lineTo, P(10, 10)},
                       {lineTo, P(0, 10)}, {lineTo, P(0, 0)}});

    Path rebuilt;
    rectangle(rebuilt);
    CutPosition again{2, 0.5};
    // On a closed outline one cut opens the ring without splitting it: the result starts at (10,
    // 5), runs through the old start (0, 0) and ends at (10, 5) again, with a single move.
    rebuilt.RebuildFromCuts(1, &again);
    expectSteps(rebuilt, {{moveTo, P(10, 5)}, {lineTo, P(10, 10)}, {lineTo, P(0, 10)}, {lineTo, P(0, 0)},
                          {lineTo, P(10, 0)}, {lineTo, P(10, 5)}});
    EXPECT_TRUE(rebuilt.points.empty());
    EXPECT_TRUE(rebuilt.cutPositions.empty());
}

TEST(PathCut, TwoCutsOnOneCubicLieOnTheOriginalCurve)
{
    Path original;
    original.AppendMoveTo(P(0, 0));
    original.AppendCubicTo(P(10, 0), P(0, 20), P(0, 20));
    Path path;
    path.CopyFrom(original);
    std::vector<CutPosition> cuts{{1, 0.5}, {1, 0.25}}; // unsorted on purpose
    path.CutAtPositions(2, cuts.data());
    // The caller's array is sorted and updated in place. After sorting, the cut at 0.25 splits
    // command 1 into command 1, a forced point at 2 and the rest at 3. The cut at 0.5 therefore
    // moves to piece 3, and its parameter is rescaled to what is left: (0.5 - 0.25) / (1 - 0.25) =
    // 1/3.
    EXPECT_EQ(cuts[0].piece, 1);
    EXPECT_EQ(cuts[1].piece, 3);
    EXPECT_NEAR(cuts[1].t, 1.0 / 3, 1e-7);
    std::vector<Step> const got = steps(path);
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(got[2].kind, forced);
    EXPECT_EQ(got[4].kind, forced);
    P expected;
    original.PointAt(1, 0.25, expected);
    EXPECT_LT(Geom::distance(got[1].point, expected), 1e-6);
    original.PointAt(1, 0.5, expected);
    EXPECT_LT(Geom::distance(got[3].point, expected), 1e-6);
    // Every piece follows the original curve: piece 3 spans [0.25, 0.5], piece 5 spans [0.5, 1].
    for (double s : {0.2, 0.5, 0.8}) {
        P a, b;
        path.PointAt(3, s, a);
        original.PointAt(1, 0.25 + 0.25 * s, b);
        EXPECT_LT(Geom::distance(a, b), 1e-6) << s;
        path.PointAt(5, s, a);
        original.PointAt(1, 0.5 + 0.5 * s, b);
        EXPECT_LT(Geom::distance(a, b), 1e-6) << s;
    }
}

TEST(PathCut, CutsAtTheEndsAndOutsideTheList)
{
    Path path;
    path.AppendMoveTo(P(0, 0));
    path.AppendLineTo(P(10, 0));
    std::vector<CutPosition> cuts{{1, 0.0}, {1, 1.5}, {-1, 0.5}};
    path.CutAtPositions(3, cuts.data());
    // The negative piece sorts first and ends the processing: nothing is cut.
    EXPECT_EQ(path.commands.size(), 2u);

    // The call above cut nothing, so the path still has its two commands and can be used again.
    cuts = {{1, 0.0}, {1, 1.5}};
    path.CutAtPositions(2, cuts.data());
    // t = 0 gives a first half of no length; t = 1.5 is skipped.
    expectSteps(path, {{moveTo, P(0, 0)}, {lineTo, P(0, 0)}, F, {lineTo, P(10, 0)}});

    // Two cuts at the very end: the second lands on the empty second half, not on a NaN.
    Path end;
    end.AppendMoveTo(P(0, 0));
    end.AppendLineTo(P(10, 0));
    // After the first cut at 1 nothing of the line is left, and rescaling the second parameter as
    // (1 - 1) / (1 - 1) would divide zero by zero.
    std::vector<CutPosition> ends{{1, 1.0}, {1, 1.0}};
    end.CutAtPositions(2, ends.data());
    expectSteps(end, {{moveTo, P(0, 0)}, {lineTo, P(10, 0)}, F, {lineTo, P(10, 0)}, F, {lineTo, P(10, 0)}});
}

TEST(PathCut, ArcHalvesDropTheLargeFlag)
{
    Path path;
    path.AppendMoveTo(P(10, 0));
    // The arc runs round the origin from 0 to 270 degrees. Cut at its middle, each half spans 135
    // degrees, less than half a turn, so the large flag has to be cleared on both; if it stayed,
    // each half would go the long way round.
    path.AppendArcTo(P(0, -10), 10, 10, 0, true, false); // 3/4 of a circle, polar angle rising
    P middle;
    // Taken before the cut, because afterwards command 1 is only the first half.
    path.PointAt(1, 0.5, middle);
    CutPosition cut{1, 0.5};
    path.CutAtPositions(1, &cut);
    ASSERT_EQ(path.commands.size(), 4u);
    auto const* first = static_cast<PathDescrArcTo const*>(path.commands[1]);
    auto const* second = static_cast<PathDescrArcTo const*>(path.commands[3]);
    EXPECT_FALSE(first->large);
    EXPECT_FALSE(second->large);
    EXPECT_LT(Geom::distance(first->point, middle), 1e-9);
    EXPECT_LT(Geom::distance(middle, P(10 * std::cos(0.75 * M_PI), 10 * std::sin(0.75 * M_PI))), 1e-6);
    // Compared exactly: the second half keeps the original end point instead of a calculated one.
    EXPECT_EQ(second->point, P(0, -10));
}

TEST(PathCut, RebuildOpenAndFollowedClosedSubpaths)
{
    Path open;
    open.AppendMoveTo(P(0, 0));
    open.AppendLineTo(P(10, 0));
    CutPosition cut{1, 0.3};
    open.RebuildFromCuts(1, &cut);
    // An open subpath keeps its start. The cut at 0.3 of the ten-unit line ends one piece at (3,
    // 0), and a move to the same point starts the next.
    expectSteps(open, {{moveTo, P(0, 0)}, {lineTo, P(3, 0)}, {moveTo, P(3, 0)}, {lineTo, P(10, 0)}});

    Path two;
    two.AppendMoveTo(P(0, 0));
    two.AppendLineTo(P(10, 0));
    two.AppendLineTo(P(10, 10));
    two.AppendClose();
    two.AppendMoveTo(P(20, 20));
    two.AppendLineTo(P(30, 20));
    // Piece 1 lies in the first subpath, so only that one is rotated to start at (5, 0); the open
    // subpath after it is copied as it was.
    CutPosition first{1, 0.5};
    two.RebuildFromCuts(1, &first);
    expectSteps(two, {{moveTo, P(5, 0)}, {lineTo, P(10, 0)}, {lineTo, P(10, 10)}, {lineTo, P(0, 0)},
                      {lineTo, P(5, 0)}, {moveTo, P(20, 20)}, {lineTo, P(30, 20)}});

    // A subpath that ends at its start without a close is rotated as well, with no extra line.
    Path unclosed;
    unclosed.AppendMoveTo(P(0, 0));
    unclosed.AppendLineTo(P(10, 0));
    unclosed.AppendLineTo(P(10, 10));
    unclosed.AppendLineTo(P(0, 0));
    // Given out of order: sorted, the cut at (5, 0) comes first and becomes the new start, and the
    // one at (10, 5) becomes a move between the two pieces.
    std::vector<CutPosition> cuts{{2, 0.5}, {1, 0.5}};
    unclosed.RebuildFromCuts(2, cuts.data());
    expectSteps(unclosed, {{moveTo, P(5, 0)}, {lineTo, P(10, 0)}, {lineTo, P(10, 5)}, {moveTo, P(10, 5)},
                           {lineTo, P(10, 10)}, {lineTo, P(0, 0)}, {lineTo, P(5, 0)}});
}

TEST(PathCut, ForcedPointsBecomeMovesOrGo)
{
    // Builds the same five commands for both halves of the test: move, line, forced point, line,
    // forced point.
    auto build = [](Path& path) {
        path.AppendForcedPoint(); // refused: nothing open yet
        path.AppendMoveTo(P(0, 0));
        path.AppendLineTo(P(5, 0));
        path.AppendForcedPoint();
        path.AppendLineTo(P(5, 5));
        path.AppendForcedPoint();
    };
    Path moves;
    build(moves);
    // The forced point in the middle becomes a move to the end of the line before it, (5, 0), so
    // the next line still starts where it did.
    moves.ForcedPointsToMoveTos();
    // The last command stays a forced point.
    expectSteps(moves, {{moveTo, P(0, 0)}, {lineTo, P(5, 0)}, {moveTo, P(5, 0)}, {lineTo, P(5, 5)}, F});

    Path removed;
    build(removed);
    // Unlike the conversion to moves, removal takes the last forced point as well, and the lines
    // join into one subpath.
    removed.RemoveForcedPoints();
    expectSteps(removed, {{moveTo, P(0, 0)}, {lineTo, P(5, 0)}, {lineTo, P(5, 5)}});
}

} // namespace path_cut_test

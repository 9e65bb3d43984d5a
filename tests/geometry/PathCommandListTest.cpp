// The engine path's command list: appending rules, inserts, copying and the dump text.
#include "geometry/boolean/Path.h"

#include <gtest/gtest.h>

#include <sstream>

namespace path_command_list_test {

using P = Geom::Point;

int kindAt(Path const& path, int i)
{
    return path.commands[i]->getType();
}

// Runs each drawing append on a path that never had a subpath and on one whose subpath was ended;
// both must yield a move-to at the given point instead of the drawing command.
TEST(PathCommandList, DrawingWithoutOpenSubpathBecomesMoveTo)
{
    struct Case {
        const char* name;
        // Lambdas without captures convert to this plain function pointer, so one table can drive
        // appends that take different arguments.
        int (*append)(Path&, P);
    };
    Case const cases[] = {
        {"line", [](Path& p, P q) { return p.AppendLineTo(q); }},
        {"cubic", [](Path& p, P q) { return p.AppendCubicTo(q, P(1, 0), P(0, 1)); }},
        {"arc", [](Path& p, P q) { return p.AppendArcTo(q, 2, 3, 10, true, false); }},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Path empty;
        EXPECT_EQ(c.append(empty, P(3, 4)), 0);
        ASSERT_EQ(empty.commands.size(), 1u);
        EXPECT_EQ(kindAt(empty, 0), PathDescrKind::moveTo);
        EXPECT_EQ(static_cast<PathDescrMoveTo*>(empty.commands[0])->point, P(3, 4));
        // The substituted move-to opens a subpath, so a drawing command appended next would be
        // kept as it is.
        EXPECT_TRUE(empty.flags & Path::subpathOpen);

        Path ended;
        ended.AppendMoveTo(P(0, 0));
        ended.AppendLineTo(P(1, 0));
        ended.EndSubpath();
        // The move-to and the line hold indexes 0 and 1, and EndSubpath adds no command of its
        // own, so the new one lands at 2.
        EXPECT_EQ(c.append(ended, P(5, 5)), 2);
        EXPECT_EQ(kindAt(ended, 2), PathDescrKind::moveTo);
    }
}

// Appends return the index of the new command, or -1 when refused, and a refusal leaves the list
// as it was.
TEST(PathCommandList, CloseAndForcedNeedAnOpenSubpath)
{
    Path path;
    EXPECT_EQ(path.AppendClose(), -1);
    EXPECT_EQ(path.AppendForcedPoint(), -1);
    EXPECT_TRUE(path.commands.empty());

    EXPECT_EQ(path.AppendMoveTo(P(0, 0)), 0);
    EXPECT_EQ(path.AppendForcedPoint(), 1); // right after a move-to is allowed
    EXPECT_EQ(path.AppendLineTo(P(1, 0)), 2);
    EXPECT_EQ(path.AppendClose(), 3);
    // Closing clears the open flag, which is why a second close and a forced point are refused
    // below and the count stays at 4.
    EXPECT_FALSE(path.flags & Path::subpathOpen);
    EXPECT_EQ(path.AppendClose(), -1);
    EXPECT_EQ(path.AppendForcedPoint(), -1);
    EXPECT_EQ(path.commands.size(), 4u);
    EXPECT_EQ(kindAt(path, 1), PathDescrKind::forced);
    EXPECT_EQ(kindAt(path, 3), PathDescrKind::close);
}

TEST(PathCommandList, FreshCommandsCarryDefaults)
{
    Path path;
    path.AppendMoveTo(P(0, 0));
    path.AppendMoveTo(P(0, 0)); // never merged
    // The arguments are the end point, then the start tangent, then the end tangent.
    path.AppendCubicTo(P(2, 0), P(1, 1), P(1, -1));
    ASSERT_EQ(path.commands.size(), 3u);
    EXPECT_EQ(kindAt(path, 1), PathDescrKind::moveTo);
    for (PathDescr const* d : path.commands) {
        // A new command refers to no polyline point yet, hence -1, and spans the whole parameter
        // range from 0 to 1.
        EXPECT_EQ(d->pointIndex, -1);
        EXPECT_EQ(d->tStart, 0.0);
        EXPECT_EQ(d->tEnd, 1.0);
    }
    auto const* c = static_cast<PathDescrCubicTo const*>(path.commands[2]);
    EXPECT_EQ(c->startTangent, P(1, 1));
    EXPECT_EQ(c->endTangent, P(1, -1));
}

TEST(PathCommandList, InsertsPlaceBeforeOrAppend)
{
    Path path;
    path.AppendMoveTo(P(0, 0));
    path.AppendLineTo(P(1, 0));

    // With two commands the valid positions are 0 to 2, where 2 means append; 3 and -1 fall
    // outside and are ignored.
    path.InsertLineTo(P(9, 9), 3);
    path.InsertLineTo(P(9, 9), -1);
    EXPECT_EQ(path.commands.size(), 2u);

    path.InsertLineTo(P(7, 7), 0); // before the move-to; flags untouched
    ASSERT_EQ(path.commands.size(), 3u);
    EXPECT_EQ(kindAt(path, 0), PathDescrKind::lineTo);
    EXPECT_EQ(kindAt(path, 1), PathDescrKind::moveTo);

    // Each insert shifts what follows, so the order of these calls matters. From line, move, line:
    // the cubic at 2 gives line, move, cubic, line; the arc at 3 goes in after the cubic; the
    // forced point at 1 then pushes the move-to to index 2.
    path.InsertCubicTo(P(2, 2), P(1, 0), P(0, 1), 2);
    path.InsertArcTo(P(3, 3), 1, 1, 0, false, true, 3);
    path.InsertForcedPoint(1);
    ASSERT_EQ(path.commands.size(), 6u);
    int const kinds[] = {PathDescrKind::lineTo, PathDescrKind::forced, PathDescrKind::moveTo,
                         PathDescrKind::cubicTo, PathDescrKind::arcTo, PathDescrKind::lineTo};
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(kindAt(path, i), kinds[i]) << i;
    }

    // At the end an insert follows the append rules: after a close a line becomes a move-to.
    path.AppendClose();
    path.InsertLineTo(P(5, 5), int(path.commands.size()));
    EXPECT_EQ(kindAt(path, int(path.commands.size()) - 1), PathDescrKind::moveTo);
    // Accepted only because the move-to just added reopened the subpath that the close had ended.
    path.InsertForcedPoint(int(path.commands.size()));
    EXPECT_EQ(kindAt(path, int(path.commands.size()) - 1), PathDescrKind::forced);

    // Index 0 is a line and 1 a forced point; positions before the start or past the end answer
    // false rather than fail.
    EXPECT_TRUE(path.IsLineTo(0));
    EXPECT_FALSE(path.IsLineTo(1));
    EXPECT_FALSE(path.IsLineTo(-1));
    EXPECT_FALSE(path.IsLineTo(int(path.commands.size())));
}

// Commands and polyline points are emptied separately: Reset drops the commands, cut positions and
// flags, while a change of the back data setting or ResetPoints drops the points.
TEST(PathCommandList, ResetKeepsPolylineAndBackDataSwitchEmptiesIt)
{
    Path path;
    path.AppendMoveTo(P(0, 0));
    path.AppendLineTo(P(1, 0));
    path.cutPositions.push_back({1, 0.5});
    // One straight segment needs just its two ends, so the polyline has 2 points.
    path.ConvertToPolyline(0);
    ASSERT_EQ(path.points.size(), 2u);

    path.Reset();
    EXPECT_TRUE(path.commands.empty());
    EXPECT_TRUE(path.cutPositions.empty());
    EXPECT_EQ(path.flags, 0);
    EXPECT_EQ(path.points.size(), 2u);

    path.SetBackData(true);
    EXPECT_TRUE(path.points.empty());
    // Gives the repeated SetBackData call something it could wrongly empty.
    path.AddPoint(P(1, 1), true);
    path.SetBackData(true); // no change, nothing emptied
    EXPECT_EQ(path.points.size(), 1u);
    path.ResetPoints();
    EXPECT_TRUE(path.points.empty());
}

TEST(PathCommandList, CopyFromClonesIndependently)
{
    Path source;
    source.AppendMoveTo(P(0, 0));
    source.AppendArcTo(P(2, 0), 1, 1, 30, true, true);
    source.AppendClose();
    // Values unlike the defaults of -1 and 0 show that these fields are copied and not set afresh.
    source.commands[1]->pointIndex = 4;
    source.commands[1]->tStart = 0.25;
    source.cutPositions.push_back({1, 0.5});

    Path copy;
    // The target starts with a command and a point of its own, so the checks below also prove that
    // both are replaced.
    copy.AppendMoveTo(P(9, 9));
    copy.AddPoint(P(9, 9), true);
    copy.CopyFrom(source);
    EXPECT_TRUE(copy.points.empty());
    // The source ended with a close and has no open subpath, so the flag seen here can only come
    // from the target's own move-to.
    EXPECT_EQ(copy.flags, int(Path::subpathOpen)); // its own flags stay; the source's are not copied
    // Emptying the source before reading the copy shows that the commands were cloned; shared
    // pointers would not outlast this.
    source.Reset();

    ASSERT_EQ(copy.commands.size(), 3u);
    auto const* arc = static_cast<PathDescrArcTo const*>(copy.commands[1]);
    EXPECT_EQ(arc->point, P(2, 0));
    EXPECT_EQ(arc->angle, 30);
    EXPECT_TRUE(arc->large);
    EXPECT_TRUE(arc->clockwise);
    EXPECT_EQ(arc->pointIndex, 4);
    EXPECT_EQ(arc->tStart, 0.25);
    ASSERT_EQ(copy.cutPositions.size(), 1u);
    EXPECT_EQ(copy.cutPositions[0].t, 0.5);

    // Emptying the target before reading the source would lose everything here, as both are the
    // same object.
    copy.CopyFrom(copy); // copying onto itself keeps the commands
    EXPECT_EQ(copy.commands.size(), 3u);
}

// AppendCopy takes over move, line, cubic and arc commands, and answers -1 for forced points and
// closes without adding anything.
TEST(PathCommandList, AppendCopyRepeatsEachDrawingCommand)
{
    Path source;
    source.AppendMoveTo(P(1, 2));
    source.AppendLineTo(P(3, 4));
    source.AppendCubicTo(P(5, 6), P(1, -2), P(-3, 4));
    source.AppendArcTo(P(7, 8), 2, 3, 45, true, false);
    source.AppendForcedPoint();
    source.AppendClose();
    // The forced point and the close carry no point, so their endPoint is the origin and not the
    // last position drawn to.
    P const ends[] = {P(1, 2), P(3, 4), P(5, 6), P(7, 8), P(0, 0), P(0, 0)};

    Path copy;
    for (std::size_t i = 0; i < source.commands.size(); i++) {
        PathDescr const& d = *source.commands[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(d.endPoint(), ends[i]);
        bool const drawing = i < 4;
        // The four drawing commands come first in the source, so their indexes in the copy equal
        // those in the source.
        EXPECT_EQ(copy.AppendCopy(d), drawing ? int(i) : -1);
        if (drawing) {
            std::ostringstream original, copied;
            d.dump(original);
            copy.commands[i]->dump(copied);
            // Comparing the dump text checks the point, tangents, radii, angle and arc flags at
            // once, without a cast for each kind.
            EXPECT_EQ(copied.str(), original.str());
        }
    }
    EXPECT_EQ(copy.commands.size(), 4u);
}

TEST(PathCommandList, DumpText)
{
    Path path;
    path.AppendMoveTo(P(1, 2));
    path.AppendClose();
    // GoogleTest allows one stdout capture at a time, so each one must be fetched before the next
    // begins.
    testing::internal::CaptureStdout();
    path.Dump();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "path: 2 commands.\n  m 1 2\n\n\n");

    Path curves;
    curves.AppendMoveTo(P(0, 0));
    curves.AppendLineTo(P(1.5, 0));
    curves.AppendCubicTo(P(3, 0), P(1, 2), P(3, 4));
    // The two flags passed here as true, false appear at the end of the arc's line as 0 1.
    curves.AppendArcTo(P(4, 1), 5, 6, -90, true, false);
    curves.AppendForcedPoint();
    testing::internal::CaptureStdout();
    curves.Dump();
    // The cubic's line ends in a space before its line break, and the forced point is counted
    // among the 5 commands but gets no letter.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "path: 5 commands.\n  m 0 0\n  l 1.5 0\n  c 3 0 1 2 3 4 \n  a 4 1 5 6 -90 0 1\n\n\n");
}

} // namespace path_command_list_test

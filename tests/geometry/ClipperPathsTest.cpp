// Offsets and fill hatching through Clipper: the integer conversions, offsets of squares, holes,
// vanishing outlines, open lines, and the hatch rows of a Fill layer.
#include "geometry/ClipperPaths.h"

#include <QLineF>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace clipper_paths_test {

QPainterPath square(double x, double y, double size)
{
    QPainterPath p;
    p.addRect(x, y, size, size);
    return p;
}

QPainterPath polyline(std::initializer_list<QPointF> points, bool close = false)
{
    QPainterPath p;
    for (QPointF const& q : points) {
        p.elementCount() == 0 ? p.moveTo(q) : p.lineTo(q);
    }
    if (close) {
        p.closeSubpath();
    }
    return p;
}

int subpathCount(QPainterPath const& p)
{
    int n = 0;
    for (int i = 0; i < p.elementCount(); i++) {
        n += p.elementAt(i).isMoveTo() ? 1 : 0;
    }
    return n;
}

void expectRect(QRectF const& r, QRectF const& want, double eps = 1e-3)
{
    EXPECT_NEAR(r.left(), want.left(), eps);
    EXPECT_NEAR(r.top(), want.top(), eps);
    EXPECT_NEAR(r.right(), want.right(), eps);
    EXPECT_NEAR(r.bottom(), want.bottom(), eps);
}

TEST(ClipperConversion, IntegerScalingAndClosedTest)
{
    QPainterPath p;
    p.moveTo(1.0005, -2.0005);
    p.cubicTo(3, 3, 4, 4, 5, 5); // curve elements are skipped
    p.lineTo(0.0004, 7);
    ClipperLib::Path const q = toClipperPath(p);
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0], ClipperLib::IntPoint(1001, -2001)); // half away from zero
    EXPECT_EQ(q[1], ClipperLib::IntPoint(0, 7000));

    QPainterPath const back = fromClipperPath({{1000, 2000}, {3000, 2000}, {3000, 5000}}, true);
    ASSERT_EQ(back.elementCount(), 4);
    EXPECT_EQ(QPointF(back.elementAt(2)), QPointF(3, 5));
    EXPECT_EQ(QPointF(back.elementAt(3)), QPointF(1, 2));
    EXPECT_EQ(fromClipperPath({{1000, 2000}, {3000, 2000}}, false).elementCount(), 2);
    EXPECT_TRUE(fromClipperPath({{1000, 2000}}, true).isEmpty());

    EXPECT_TRUE(isPathClosed(square(0, 0, 1)));
    EXPECT_TRUE(isPathClosed(polyline({{0, 0}, {1, 0}, {1, 1}, {0.01, 0.01}})));
    EXPECT_FALSE(isPathClosed(polyline({{0, 0}, {1, 0}, {1, 1}, {0.015, 0.01}})));
    EXPECT_FALSE(isPathClosed(polyline({{0, 0}, {0, 0}})));
}

TEST(ClipperOffset, SquareGrowsRoundAndShrinksSharp)
{
    OffsetStatus status = OffsetStatus::Empty;
    QPainterPath const grown = offsetPath(square(0, 0, 10), 1, 1, &status);
    EXPECT_EQ(status, OffsetStatus::Done);
    expectRect(grown.boundingRect(), QRectF(-1, -1, 12, 12));
    // Rounded corner: the point on the diagonal lies one millimetre from the corner.
    double nearest = 1e9;
    for (int i = 0; i < grown.elementCount(); i++) {
        QPointF const p = grown.elementAt(i);
        if (p.x() < 0 && p.y() < 0) {
            EXPECT_NEAR(std::hypot(p.x(), p.y()), 1, 0.001);
            nearest = std::min(nearest, std::fabs(p.x() - p.y()));
        }
    }
    EXPECT_LT(nearest, 0.2);

    QPainterPath const shrunk = offsetPath(square(0, 0, 10), -1, 1, &status);
    EXPECT_EQ(status, OffsetStatus::Done);
    expectRect(shrunk.boundingRect(), QRectF(1, 1, 8, 8), 1e-9);
    EXPECT_EQ(shrunk.elementCount(), 5);

    QPainterPath const mitred = offsetPath(square(0, 0, 10), 1, 2, &status);
    EXPECT_EQ(mitred.elementCount(), 5);
    expectRect(mitred.boundingRect(), QRectF(-1, -1, 12, 12), 1e-9);
}

TEST(ClipperOffset, OpenEmptyAndOutOfRangeInput)
{
    OffsetStatus status = OffsetStatus::Done;
    QPainterPath const open = polyline({{0, 0}, {5, 0}, {5, 5}});
    EXPECT_TRUE(offsetPath(open, 1, 1, &status) == open);
    EXPECT_EQ(status, OffsetStatus::Unchanged);

    EXPECT_TRUE(offsetPath(QPainterPath(), 1, 1, &status).isEmpty());
    EXPECT_EQ(status, OffsetStatus::Empty);

    QPainterPath const huge = square(3e6, 0, 10); // beyond the 32-bit integer range once scaled
    EXPECT_TRUE(offsetPath(huge, 1, 1, &status).isEmpty());
    EXPECT_EQ(status, OffsetStatus::OutOfRange);
    EXPECT_TRUE(offsetPaths({huge}, 1, 1, &status).isEmpty());
    EXPECT_EQ(status, OffsetStatus::OutOfRange);
    EXPECT_TRUE(offsetPath(square(0, 0, 10), NAN, 1, &status).isEmpty());
    EXPECT_EQ(status, OffsetStatus::OutOfRange);

    // Large but in range: still exact to the unit.
    QPainterPath const far = offsetPath(square(2e6, -2e6, 10), -1, 1, &status);
    EXPECT_EQ(status, OffsetStatus::Done);
    expectRect(far.boundingRect(), QRectF(2e6 + 1, -2e6 + 1, 8, 8), 1e-6);
}

// A shape that an inward offset removes gives an empty result and says so; it never comes back whole.
TEST(ClipperOffset, VanishingOutlineIsReported)
{
    OffsetStatus status = OffsetStatus::Done;
    EXPECT_TRUE(offsetPath(square(0, 0, 2), -1.5, 1, &status).isEmpty());
    EXPECT_EQ(status, OffsetStatus::Vanished);

    // Coincident points and a zero-area outline vanish as well.
    QPainterPath const flat = polyline({{0, 0}, {5, 0}, {5, 0}, {0, 0}});
    EXPECT_TRUE(offsetPath(flat, -0.5, 1, &status).isEmpty());
    EXPECT_EQ(status, OffsetStatus::Vanished);
    QPainterPath const tiny = polyline({{1, 1}, {1.001, 1}, {1.001, 1.001}, {1, 1}}); // below the clean-up distance
    EXPECT_TRUE(offsetPath(tiny, -0.5, 1, &status).isEmpty());
    EXPECT_EQ(status, OffsetStatus::Vanished);
    EXPECT_TRUE(offsetPath(tiny, 0.5, 1, &status) == tiny);
    EXPECT_EQ(status, OffsetStatus::Unchanged);
    QPainterPath dot;
    dot.moveTo(1, 1);
    EXPECT_TRUE(offsetPath(dot, -0.5, 1, &status).isEmpty());
    EXPECT_EQ(status, OffsetStatus::Empty);

    EXPECT_TRUE(offsetPaths({square(0, 0, 2), square(5, 5, 1)}, -1.5, 1, &status).isEmpty());
    EXPECT_EQ(status, OffsetStatus::Vanished);
    QPainterPath const partly = offsetPaths({square(0, 0, 2), square(5, 5, 10)}, -1.5, 1, &status);
    EXPECT_EQ(status, OffsetStatus::Done);
    expectRect(partly.boundingRect(), QRectF(6.5, 6.5, 7, 7), 1e-9);
}

TEST(ClipperOffset, HolesAndSplitPartsAreKept)
{
    // A square frame: the inner sub-path is a hole whatever its direction.
    for (bool sameDirection : {true, false}) {
        SCOPED_TRACE(sameDirection);
        QPainterPath frame = square(0, 0, 10);
        frame.addPath(sameDirection ? square(3, 3, 4) : square(3, 3, 4).toReversed());
        OffsetStatus status = OffsetStatus::Empty;
        for (QPainterPath const& grown : {offsetPath(frame, 1, 2, &status), offsetPaths({frame}, 1, 2, &status)}) {
            EXPECT_EQ(status, OffsetStatus::Done);
            EXPECT_EQ(subpathCount(grown), 2);
            expectRect(grown.boundingRect(), QRectF(-1, -1, 12, 12), 1e-9);
            EXPECT_FALSE(grown.contains(QPointF(5, 5)));   // the hole, now 2 x 2
            EXPECT_TRUE(grown.contains(QPointF(3.5, 5)));  // the rim the hole gave up
            EXPECT_FALSE(grown.contains(QPointF(4.2, 5))); // still inside the hole
        }
        QPainterPath const shrunk = offsetPath(frame, -1, 2, &status);
        EXPECT_EQ(subpathCount(shrunk), 2);
        EXPECT_FALSE(shrunk.contains(QPointF(2.5, 5)));
        EXPECT_TRUE(shrunk.contains(QPointF(1.5, 5)));
    }

    // A dumbbell that an inward offset cuts in two keeps both ends.
    QPainterPath const dumbbell =
        polyline({{0, 0}, {4, 0}, {4, 1.5}, {6, 1.5}, {6, 0}, {10, 0}, {10, 4}, {6, 4}, {6, 2.5}, {4, 2.5}, {4, 4},
                  {0, 4}},
                 true);
    OffsetStatus status = OffsetStatus::Empty;
    QPainterPath const ends = offsetPath(dumbbell, -1, 2, &status);
    EXPECT_EQ(status, OffsetStatus::Done);
    EXPECT_EQ(subpathCount(ends), 2);
    EXPECT_TRUE(ends.contains(QPointF(2, 2)));
    EXPECT_TRUE(ends.contains(QPointF(8, 2)));
}

TEST(ClipperOffset, PathsUniteAndOpenLinesBecomeStadiums)
{
    OffsetStatus status = OffsetStatus::Empty;
    QPainterPath const united = offsetPaths({square(0, 0, 10), square(5, 5, 10)}, 1, 2, &status);
    EXPECT_EQ(status, OffsetStatus::Done);
    EXPECT_EQ(subpathCount(united), 1);
    expectRect(united.boundingRect(), QRectF(-1, -1, 17, 17), 1e-9);

    QPainterPath const line = polyline({{0, 0}, {10, 0}});
    QPainterPath const stadium = offsetPaths({line}, 0.5, 1, &status);
    EXPECT_EQ(status, OffsetStatus::Done);
    EXPECT_TRUE(isPathClosed(stadium));
    expectRect(stadium.boundingRect(), QRectF(-0.5, -0.5, 11, 1));
    EXPECT_TRUE(offsetPaths({line}, 0, 1, &status).isEmpty());
    EXPECT_EQ(status, OffsetStatus::Empty);
    EXPECT_TRUE(offsetPaths({line}, -1, 1, &status).isEmpty());
    EXPECT_EQ(status, OffsetStatus::Empty);

    QPainterPath const squared = offsetPaths({line}, 0.5, 2, &status);
    expectRect(squared.boundingRect(), QRectF(-0.5, -0.5, 11, 1), 1e-9);
    EXPECT_TRUE(offsetPaths({}, 1, 1, &status).isEmpty());
    EXPECT_EQ(status, OffsetStatus::Empty);
}

// Signed area of every ring in Clipper's integer units.
double ringArea(ClipperLib::Paths const& rings)
{
    double sum = 0;
    for (ClipperLib::Path const& ring : rings) {
        sum += ClipperLib::Area(ring);
    }
    return sum;
}

// The united outline is strictly simple: grown squares that meet at one corner come back as two
// outlines, and a grid of grown and shrunk ellipses gives the rings and the area of Clipper's own
// offset, union and simplification.
TEST(ClipperOffset, UnitedOutlinesAreSplitWhereTheyTouch)
{
    QPainterPath const corners = offsetPaths({square(0, 0, 10), square(12, 12, 10)}, 1, 2);
    EXPECT_EQ(subpathCount(corners), 2);

    QList<QPainterPath> grid;
    for (int i = 0; i < 40; i++) {
        QPainterPath ellipse;
        ellipse.addEllipse(QPointF(i % 8 * 5, i / 8 * 5), 2.2, 1.6 + i % 3 * 0.4);
        QPainterPath flat;
        flat.addPolygon(ellipse.toFillPolygon());
        grid.append(flat);
    }
    ClipperLib::Paths areas;
    for (QPainterPath const& outline : grid) {
        ClipperLib::Path q = toClipperPath(outline);
        ClipperLib::CleanPolygon(q, 1.415);
        ClipperLib::Paths area;
        ClipperLib::SimplifyPolygon(q, area, ClipperLib::pftNonZero);
        areas.insert(areas.end(), area.begin(), area.end());
    }
    for (double const distance : {0.5, -0.5}) {
        // Offsetting all at once unites the results under the positive rule, as offsetPaths does.
        ClipperLib::ClipperOffset together(2.0, 0.25);
        together.AddPaths(areas, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
        ClipperLib::Paths united;
        together.Execute(united, distance * 1000);
        ClipperLib::SimplifyPolygons(united, ClipperLib::pftEvenOdd);

        ClipperLib::Paths ours;
        for (QPolygonF const& ring : offsetPaths(grid, distance, 1).toSubpathPolygons()) {
            QPainterPath p;
            p.addPolygon(ring);
            ours.push_back(toClipperPath(p));
        }
        EXPECT_EQ(ours.size(), united.size()) << distance;
        EXPECT_NEAR(ringArea(ours), ringArea(united), 1e-6 * std::fabs(ringArea(united))) << distance;
    }
}

// Rings from their lowest point on, sorted, so that equal results compare equal.
std::vector<ClipperLib::Path> inOneOrder(std::vector<ClipperLib::Path> rings)
{
    for (ClipperLib::Path& ring : rings) {
        auto const lowest = std::min_element(ring.begin(), ring.end(), [](auto const& a, auto const& b) {
            return a.Y < b.Y || (a.Y == b.Y && a.X < b.X);
        });
        std::rotate(ring.begin(), lowest, ring.end());
    }
    std::sort(rings.begin(), rings.end(), [](auto const& a, auto const& b) {
        return std::make_pair(a.front().Y, a.front().X) < std::make_pair(b.front().Y, b.front().X);
    });
    return rings;
}

// Clipper's own road for offsetPaths: each path cleaned and simplified into its area, offset on
// its own, all united, split where a ring visits a point twice; in one order.
std::vector<ClipperLib::Path> clipperRoad(QList<QPainterPath> const& paths, double distance, ClipperLib::JoinType join)
{
    ClipperLib::Paths all;
    for (QPainterPath const& path : paths) {
        ClipperLib::Paths closed;
        for (QPolygonF const& ring : path.toSubpathPolygons()) {
            QPainterPath p;
            p.addPolygon(ring);
            ClipperLib::Path q = toClipperPath(p);
            ClipperLib::CleanPolygon(q, 1.415);
            closed.push_back(q);
        }
        ClipperLib::Paths area;
        if (closed.size() == 1) {
            ClipperLib::SimplifyPolygon(closed.front(), area, ClipperLib::pftNonZero);
        } else {
            ClipperLib::SimplifyPolygons(closed, area, ClipperLib::pftEvenOdd);
        }
        ClipperLib::ClipperOffset offset(2.0, 0.25);
        offset.AddPaths(area, join, ClipperLib::etClosedPolygon);
        ClipperLib::Paths result;
        offset.Execute(result, distance * 1000);
        all.insert(all.end(), result.begin(), result.end());
    }
    ClipperLib::Clipper clipper;
    clipper.AddPaths(all, ClipperLib::ptSubject, true);
    ClipperLib::Paths united;
    clipper.Execute(ClipperLib::ctUnion, united, ClipperLib::pftPositive, ClipperLib::pftPositive);
    ClipperLib::SimplifyPolygons(united, ClipperLib::pftEvenOdd);
    return inOneOrder(united);
}

// The outlines offsetPaths gives, in the same form.
std::vector<ClipperLib::Path> oursAsRings(QList<QPainterPath> const& paths, double distance, int joinType)
{
    QList<QPainterPath> rings;
    for (QPolygonF const& ring : offsetPaths(paths, distance, joinType).toSubpathPolygons()) {
        QPainterPath p;
        p.addPolygon(ring);
        p.closeSubpath();
        rings.append(p);
    }
    // In Clipper's form: the closing point that repeats the first one goes.
    std::vector<ClipperLib::Path> out;
    for (QPainterPath const& ring : rings) {
        ClipperLib::Path q = toClipperPath(ring);
        if (q.size() > 1 && q.front() == q.back()) {
            q.pop_back();
        }
        out.push_back(q);
    }
    return inOneOrder(out);
}

// The shortcuts (a convex outline grown without the clean-up union, pieces apart from all others
// kept out of the final union) give Clipper's own result point for point: nested and touching
// outlines, a star and a frame beside convex ones, grown and shrunk, each join.
TEST(ClipperOffset, ShortcutsGiveClippersOwnOffsetAndUnion)
{
    QPainterPath star;
    for (int k = 0; k < 10; k++) {
        double const a = k * M_PI / 5;
        double const r = k % 2 ? 1.5 : 4;
        QPointF const q(30 + r * std::cos(a), 5 + r * std::sin(a));
        k == 0 ? star.moveTo(q) : star.lineTo(q);
    }
    star.closeSubpath();
    QPainterPath curved;
    curved.addEllipse(QPointF(45, 5), 4, 2.5);
    QPainterPath ellipse;
    ellipse.addPolygon(curved.toFillPolygon());
    QPainterPath frame = square(50, 20, 10);
    frame.addPath(square(53, 23, 4));
    struct Case
    {
        char const* what;
        QList<QPainterPath> paths;
    };
    Case const cases[] = {
        {"nested squares", {square(0, 0, 10), square(3, 3, 2)}},
        {"squares sharing an edge", {square(0, 0, 10), square(10, 0, 10)}},
        {"apart and meeting", {square(0, 0, 10), star, ellipse, square(0, 20, 5), square(4, 24, 5), frame}},
    };
    for (Case const& c : cases) {
        for (double const distance : {0.5, -0.5, 1.7}) {
            for (int const joinType : {0, 1, 2}) {
                SCOPED_TRACE(testing::Message() << c.what << " distance " << distance << " join " << joinType);
                ClipperLib::JoinType const join =
                    joinType == 0 ? ClipperLib::jtSquare : (joinType == 2 ? ClipperLib::jtMiter : ClipperLib::jtRound);
                EXPECT_EQ(oursAsRings(c.paths, distance, joinType), clipperRoad(c.paths, distance, join));
            }
        }
    }
}

// The hatch of a 10 x 10 square at 1 mm with 0.5 mm over-scan: rows at y = 0.001 + k, alternating,
// joined by cubic turns that overshoot the row ends by 0.5.
TEST(FillHatch, SquareRowsAndTurns)
{
    bool hatched = false;
    QPainterPath const hatch = genFillPath({square(0, 0, 10)}, 1, 0.5, &hatched);
    EXPECT_TRUE(hatched);
    std::vector<std::pair<int, QPointF>> want;
    for (int k = 0; k < 10; k++) {
        double const y = k + 0.001;
        bool const towardsPlusX = k % 2 == 0;
        double const from = towardsPlusX ? 0 : 10;
        double const to = 10 - from;
        if (k == 0) {
            want.push_back({QPainterPath::MoveToElement, {from, y}});
        } else {
            double const beyond = towardsPlusX ? -0.5 : 10.5; // beyond the previous row's end
            want.push_back({QPainterPath::CurveToElement, {beyond, y - 1}});
            want.push_back({QPainterPath::CurveToDataElement, {beyond, y}});
            want.push_back({QPainterPath::CurveToDataElement, {from, y}});
        }
        want.push_back({QPainterPath::LineToElement, {to, y}});
    }
    ASSERT_EQ(hatch.elementCount(), int(want.size()));
    for (int i = 0; i < hatch.elementCount(); i++) {
        EXPECT_EQ(hatch.elementAt(i).type, want[i].first) << i;
        EXPECT_NEAR(hatch.elementAt(i).x, want[i].second.x(), 1e-9) << i;
        EXPECT_NEAR(hatch.elementAt(i).y, want[i].second.y(), 1e-9) << i;
    }

    QPainterPath const plain = genFillPath({square(0, 0, 10)}, 1, 0, &hatched);
    EXPECT_EQ(subpathCount(plain), 10); // one sub-path per segment without over-scan
    EXPECT_EQ(plain.elementCount(), 20);
}

TEST(FillHatch, SegmentsOfOneRowJoinByMoves)
{
    // A square with a hole (even-odd): rows at y = 0.001, 2.001 ... 8.001; the three middle rows
    // cross the hole and meet two segments each.
    QPainterPath holed = square(0, 0, 10);
    holed.addRect(4, 2, 2, 6);
    QPainterPath const hatch = genFillPath({holed}, 2, 0.5);
    int curves = 0;
    for (int i = 0; i < hatch.elementCount(); i++) {
        curves += hatch.elementAt(i).isCurveTo() ? 1 : 0;
        QPointF const p = hatch.elementAt(i);
        if (hatch.elementAt(i).isMoveTo() || hatch.elementAt(i).isLineTo()) {
            EXPECT_FALSE(p.x() > 4 && p.x() < 6 && p.y() > 2 && p.y() < 8) << p.x() << "," << p.y();
        }
    }
    EXPECT_EQ(curves, 4);              // one turn between consecutive rows
    EXPECT_EQ(subpathCount(hatch), 4); // eight segments, four joined by turns, the rest by moves
}

TEST(FillHatch, NothingToHatchGivesTheOutlines)
{
    bool hatched = true;
    QPainterPath const thin = polyline({{0, 0}, {10, 0}, {10, 0.0004}, {0, 0.0004}}, true);
    EXPECT_TRUE(genFillPath({thin}, 1, 0.5, &hatched) == thin);
    EXPECT_FALSE(hatched);

    hatched = true;
    EXPECT_TRUE(genFillPath({square(0, 0, 10)}, 0, 0.5, &hatched) == square(0, 0, 10));
    EXPECT_FALSE(hatched);
    hatched = true;
    EXPECT_TRUE(genFillPath({}, 1, 0.5, &hatched).isEmpty());
    EXPECT_FALSE(hatched);
    hatched = true;
    genFillPath({square(3e6, 0, 10)}, 1, 0.5, &hatched);
    EXPECT_FALSE(hatched);
}

TEST(FillHatch, CurvesAreFlattenedFirst)
{
    QPainterPath circle;
    circle.addEllipse(QPointF(0, 0), 5, 5);
    QPainterPath const hatch = genFillPath({circle}, 0.5, 0);
    EXPECT_EQ(subpathCount(hatch), 20);
    for (int i = 0; i < hatch.elementCount(); i++) {
        QPointF const p = hatch.elementAt(i);
        EXPECT_LE(std::hypot(p.x(), p.y()), 5.001);
        EXPECT_GE(std::hypot(p.x(), p.y()), 4.99);
    }
}

double lengthOf(QPainterPath const& p)
{
    double length = 0;
    for (int i = 1; i < p.elementCount(); i++) {
        if (p.elementAt(i).isLineTo()) {
            length += QLineF(p.elementAt(i - 1), p.elementAt(i)).length();
        }
    }
    return length;
}

TEST(LinesInsideArea, TheFillRuleDecidesWhatIsInside)
{
    // A 20 mm square with a 10 mm square inside it, both the same way round.
    QPainterPath area = square(0, 0, 20);
    area.addPath(square(5, 5, 10));
    QPainterPath const across = polyline({{-5, 10}, {25, 10}});
    struct Case {
        Qt::FillRule rule;
        double length;
        int pieces;
    };
    for (Case const& c : {Case{Qt::OddEvenFill, 10, 2}, Case{Qt::WindingFill, 20, 1}}) {
        area.setFillRule(c.rule);
        std::optional<QPainterPath> const inside = linesInsideArea(across, area);
        ASSERT_TRUE(inside);
        EXPECT_NEAR(lengthOf(*inside), c.length, 1e-3) << c.rule;
        EXPECT_EQ(subpathCount(*inside), c.pieces) << c.rule;
    }
}

TEST(LinesInsideArea, ClosedLinesOutsideOrOutOfRange)
{
    QPainterPath const area = square(0, 0, 10);
    // A closed ring crossing the area keeps only its part inside, as an open line.
    std::optional<QPainterPath> const ring = linesInsideArea(square(5, 2, 10), area);
    ASSERT_TRUE(ring);
    EXPECT_NEAR(lengthOf(*ring), 5 + 8, 1e-3);
    std::optional<QPainterPath> const outside = linesInsideArea(polyline({{20, 0}, {30, 0}}), area);
    ASSERT_TRUE(outside);
    EXPECT_TRUE(outside->isEmpty());
    EXPECT_FALSE(linesInsideArea(polyline({{0, 0}, {3e6, 0}}), area));
}

} // namespace clipper_paths_test

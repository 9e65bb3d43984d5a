/*
 * Checks the QPainterPath helpers that move, turn and mirror paths, measure angles and corners,
 * join separate pieces, restart an outline at another point, and smooth or thin it. Most tests
 * build a path from a short point list, run one helper and compare elements or bounds, with a
 * small tolerance where trigonometry rounds. The joining helpers take raw item pointers grouped by
 * key and return a pair of lists, closed loops first and open paths second. They extend items in
 * place and hand back the same pointers, so the owner of the pieces must outlive both the map and
 * the lists.
 */
#include "geometry/PathUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Needs at least one point, because the first is read before any check. Repeating the first point
// at the end makes a closed outline.
QPainterPath polyline(std::initializer_list<QPointF> points)
{
    QPainterPath p;
    auto it = points.begin();
    p.moveTo(*it);
    for (++it; it != points.end(); ++it)
        p.lineTo(*it);
    return p;
}

// A cubic counts as three elements, so its two control points appear in the list before its end
// point.
QList<QPointF> elementPoints(const QPainterPath& p)
{
    QList<QPointF> points;
    for (int i = 0; i < p.elementCount(); ++i)
        points.append(p.elementAt(i));
    return points;
}

// Owns the pieces handed to the joiners.
struct Pieces
{
    // Held by pointer so that the addresses given out by add stay valid when the vector grows.
    std::vector<std::unique_ptr<WkDxfPathItem>> owned;
    WkDxfPathItem* add(std::initializer_list<QPointF> points)
    {
        auto item = std::make_unique<WkDxfPathItem>();
        item->path = polyline(points);
        item->start = *points.begin();
        // Start and end must agree with the path's own first and last points, so the list may not
        // be empty.
        item->end = *(points.end() - 1);
        owned.push_back(std::move(item));
        // The local pointer is null after the move, so the address is read back from the vector.
        return owned.back().get();
    }
};

} // namespace

TEST(PathTransforms, AboutTheCentreAndAroundAPoint)
{
    const QPainterPath square = polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    // The centre (5, 5) stays put: the width doubles to 20 from x = -5, and the height halves to 5
    // from y = 2.5.
    EXPECT_EQ(scalePathAboutCenter(square, 2, 0.5).boundingRect(), QRectF(-5, 2.5, 20, 5));
    // Mode 1 flips x, so 0..10 about x = 20 becomes 30..40. Mode 2 flips y in the same way, and
    // the other values tried, 0 and 3, return the path unchanged.
    EXPECT_EQ(mirrorPathAround(square, 1, QPointF(20, 0)).boundingRect(), QRectF(30, 0, 10, 10));
    EXPECT_EQ(mirrorPathAround(square, 2, QPointF(0, 20)).boundingRect(), QRectF(0, 30, 10, 10));
    EXPECT_EQ(mirrorPathAround(square, 0, QPointF(20, 20)), square);
    EXPECT_EQ(mirrorPathAround(square, 3, QPointF(20, 20)), square);
    EXPECT_EQ(elementPoints(mirrorPathAboutCenter(square, 1)).at(1), QPointF(0, 0));
    EXPECT_EQ(translatePath(square, QPointF(1, 2)).boundingRect(), QRectF(1, 2, 10, 10));
    // Positive angles turn clockwise on screen (y down): (10, 0) about the origin goes to (0, 10).
    const QPointF turned = elementPoints(rotatePathAround(polyline({{10, 0}, {20, 0}}), 90, QPointF(0, 0))).at(0);
    EXPECT_NEAR(turned.x(), 0, 1e-12);
    EXPECT_NEAR(turned.y(), 10, 1e-12);
    // The flat line's centre is (5, 0), so a quarter turn leaves x at 5 and turns its length into
    // height.
    const QRectF rotated = rotatePathAboutCenter(polyline({{0, 0}, {10, 0}}), 90).boundingRect();
    EXPECT_NEAR(rotated.center().x(), 5, 1e-12);
    EXPECT_NEAR(rotated.height(), 10, 1e-12);
}

TEST(PathAngles, DegreesAndPoints)
{
    EXPECT_DOUBLE_EQ(angleDegrees(0, 1), 90);
    EXPECT_DOUBLE_EQ(vectorAngleDegrees(QPointF(-1, 0)), 180);
    // The sign follows the raw y difference, here -1. QLineF::angle() would give +45 for the same
    // line.
    EXPECT_DOUBLE_EQ(lineAngleDegrees(QLineF(1, 1, 2, 0)), -45);
    EXPECT_DOUBLE_EQ(angleDegreesBetween(0, 0, 1, 1), 45);
    const QPointF onCircle = pointOnCircle(1, 1, 90, 2);
    EXPECT_NEAR(onCircle.x(), 1, 1e-12);
    EXPECT_DOUBLE_EQ(onCircle.y(), 3);
    EXPECT_EQ(squaredDistance(QPointF(0, 0), QPointF(3, 4)), 25);
    // The two offsets are about 0.0141 and 0.0180 long; only the first counts as meeting.
    EXPECT_TRUE(pointsMeet(QPointF(0, 0), QPointF(0.01, 0.01)));
    EXPECT_FALSE(pointsMeet(QPointF(0, 0), QPointF(0.015, 0.01)));
    EXPECT_TRUE(pointsWithin(QPointF(0, 0), QPointF(0.3, 0.2), 0.5));
    EXPECT_EQ(maxOfFour(3, -1, 9, 2), 9);
    // Width and height are rounded on their own. Rounding the bottom edge instead, 6.9128 to 6.91,
    // would give a height of 4.56.
    EXPECT_EQ(roundRect2(QRectF(1.234, 2.345, 3.456, 4.5678)), QRectF(1.23, 2.35, 3.46, 4.57));
    // The double nearest -1.005 lies slightly closer to zero, so it rounds to -1.0 and not to
    // -1.01.
    EXPECT_EQ(roundPoint2(QPointF(-1.005, 0.004)), QPointF(-1.0, 0));
}

TEST(CornerGeometry, AnglesRadiiCentresAndTurns)
{
    EXPECT_DOUBLE_EQ(cornerAngleDegrees({0, 1}, {0, 0}, {1, 0}), 90);
    EXPECT_DOUBLE_EQ(cornerAngleDegrees({-1, 0}, {0, 0}, {1, 0}), 180);

    const struct { QPointF a, b, c; int r; double expected; } radii[] = {
        {{0, 10}, {0, 0}, {4, 0}, 5, 1},     // tan 45 degrees is 0.9999999999999999
        {{0, 50}, {0, 0}, {50, 0}, 100, 24},
        {{0, 10}, {0, 0}, {4, 0}, 1, 1},
        {{0, 0.5}, {0, 0}, {4, 0}, 5, 0},
        {{0, 10}, {0, 0}, {4, 0}, 0, 0},
    };
    // The results fit a cap of half the shorter leg times the tangent of half the corner angle,
    // cut to a whole number. Legs 10 and 4 give just under 2, hence 1; legs of 50 give just under
    // 25, hence 24; a leg of 0.5 gives 0.
    for (const auto& c : radii)
        EXPECT_EQ(clampCornerRadius(c.a, c.b, c.c, c.r), c.expected) << c.r;

    // pointTowards measures from the first point, extendPoint onwards from the second.
    EXPECT_EQ(pointTowards({0, 0}, {10, 0}, 3), QPointF(3, 0));
    EXPECT_EQ(extendPoint({0, 0}, {10, 0}, 3), QPointF(13, 0));
    // The centre of a radius-2 arc in a right-angled corner lies on the bisector.
    const QPointF centre = cornerArcCenter({0, 10}, {0, 0}, {10, 0}, 2, 45);
    EXPECT_NEAR(centre.x(), 2, 1e-12);
    EXPECT_NEAR(centre.y(), 2, 1e-12);
    // The sign is that of the cross product of the two steps: (1, 0) then (0, 1) gives +1, and
    // points in line give 0.
    EXPECT_EQ(turnDirection({0, 0}, {1, 0}, {1, 1}), 1);
    EXPECT_EQ(turnDirection({0, 0}, {1, 0}, {1, -1}), -1);
    EXPECT_EQ(turnDirection({0, 0}, {1, 0}, {2, 0}), 0);
}

TEST(JoinPathItems, JoinsEndsMeetingAndClosesLoops)
{
    Pieces pieces;
    WkDxfPathItem* ab = pieces.add({{0, 0}, {10, 0}});
    // It is this piece's end that touches ab, 0.01 away, so it has to be reversed before it can be
    // appended.
    WkDxfPathItem* cb = pieces.add({{20, 0}, {10.01, 0}});
    WkDxfPathItem* other = pieces.add({{0, 50}, {5, 50}});
    WkDxfPathItemMap map;
    map["a"] = {ab, cb};
    map["b"] = {other};
    auto lists = joinOpenPaths(map);
    EXPECT_TRUE(lists.first.isEmpty());
    ASSERT_EQ(lists.second.size(), 2);
    // ab has absorbed cb, which therefore appears in neither list.
    EXPECT_EQ(lists.second.at(0), ab);
    EXPECT_EQ(ab->end, QPointF(20, 0));
    EXPECT_EQ(elementPoints(ab->path).last(), QPointF(20, 0));
    EXPECT_EQ(lists.second.at(1), other);

    // Three sides of a triangle, one drawn backwards, close into one loop.
    Pieces loop;
    WkDxfPathItem* first = loop.add({{0, 0}, {10, 0}});
    WkDxfPathItem* backwards = loop.add({{5, 8}, {10, 0}});
    WkDxfPathItem* last = loop.add({{5, 8}, {0, 0}});
    map.clear();
    map["t"] = {first, backwards, last};
    lists = joinPathItems(map, 0.02);
    ASSERT_EQ(lists.first.size(), 1);
    EXPECT_TRUE(lists.second.isEmpty());
    const QList<QPointF> points = elementPoints(lists.first.at(0)->path);
    EXPECT_EQ(points.first(), points.last());
}

TEST(ClosePathItems, ClosesByTheLimitAndKeepsSingleSegmentsOpen)
{
    const struct { double limit; bool closed; } cases[] = {{1.0, true}, {0.4, false}};
    for (const auto& c : cases) {
        Pieces pieces;
        // The ends are 0.5 apart, between the two limits tried.
        WkDxfPathItem* open = pieces.add({{0, 0}, {10, 0}, {10, 10}, {0, 0.5}});
        WkDxfPathItemMap map;
        map["k"] = {open};
        const auto lists = closePathItems(map, c.limit);
        EXPECT_EQ(lists.first.size(), c.closed ? 1 : 0) << c.limit;
        EXPECT_EQ(lists.second.size(), c.closed ? 0 : 1) << c.limit;
    }
    Pieces pieces;
    // The gap of 0.1 is far below the limit of 5, yet a single segment encloses nothing and stays
    // open.
    WkDxfPathItem* segment = pieces.add({{0, 0}, {0.1, 0}});
    WkDxfPathItemMap map;
    map["k"] = {segment};
    EXPECT_EQ(closePathItems(map, 5).second.size(), 1);

    // Two halves within the limit join; the nearer candidate wins.
    Pieces halves;
    WkDxfPathItem* top = halves.add({{0, 0}, {10, 0}, {10, 5}});
    WkDxfPathItem* far = halves.add({{10.5, 5}, {20, 20}});
    WkDxfPathItem* near = halves.add({{10.2, 5}, {0, 5}, {0, 0.01}});
    map.clear();
    // far starts 0.5 from top's end and near only 0.2. Listing far first means that taking the
    // first match within the limit would fail the test. With near attached, the end lies 0.01 from
    // top's start and the loop closes.
    map["k"] = {top, far, near};
    const auto lists = closePathItems(map, 1);
    ASSERT_EQ(lists.first.size(), 1);
    EXPECT_EQ(lists.first.at(0), top);
    EXPECT_EQ(lists.second, QList<WkDxfPathItem*>{far});
}

TEST(ConcatenatePaths, ContinuesOnlyFromAMatchingEnd)
{
    const QPainterPath first = polyline({{0, 5}, {5, 5}});
    const QPainterPath joined = concatenatePaths(first, polyline({{5, 5}, {9, 5}}));
    // A move, a line and the three elements of a cubic: the straight continuation is added as a
    // curve with control points on its own ends.
    ASSERT_EQ(joined.elementCount(), 5);
    EXPECT_EQ(joined.elementAt(2).type, QPainterPath::CurveToElement);
    EXPECT_EQ(elementPoints(joined).mid(2), (QList<QPointF>{{5, 5}, {9, 5}, {9, 5}}));
    EXPECT_EQ(concatenatePaths(first, polyline({{6, 5}, {9, 5}})), first);
    EXPECT_EQ(concatenatePaths(first, QPainterPath()), first);
}

TEST(RestartPathAt, ClosedOutlinesRestartOpenOnesReverse)
{
    QPainterPath square = polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    restartPathAt(square, QPointF(10, 10));
    // The old start move becomes a zero-length line, which the painter path leaves out.
    EXPECT_EQ(elementPoints(square), (QList<QPointF>{{10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}}));

    QPainterPath open = polyline({{0, 0}, {5, 0}, {5, 5}});
    // An open path cannot be rotated to a new start, so asking for its last point reverses it.
    restartPathAt(open, QPointF(5, 5));
    EXPECT_EQ(elementPoints(open), (QList<QPointF>{{5, 5}, {5, 0}, {0, 0}}));
    QPainterPath atStart = polyline({{0, 0}, {5, 0}, {5, 5}});
    restartPathAt(atStart, QPointF(0, 0));
    EXPECT_EQ(elementPoints(atStart).first(), QPointF(0, 0));

    QPainterPath curved;
    curved.moveTo(0, 0);
    curved.lineTo(10, 0);
    curved.cubicTo(15, 0, 15, 10, 10, 10);
    curved.lineTo(0, 0);
    restartPathAt(curved, QPointF(10, 0));
    // The curve moves as a unit: a move to (10, 0), three curve elements, then lines to (0, 0) and
    // (10, 0).
    ASSERT_EQ(curved.elementCount(), 6);
    EXPECT_EQ(QPointF(curved.elementAt(0)), QPointF(10, 0));
    EXPECT_EQ(curved.elementAt(1).type, QPainterPath::CurveToElement);
    EXPECT_EQ(QPointF(curved.elementAt(5)), QPointF(10, 0));

    QPainterPath empty;
    restartPathAt(empty, QPointF(1, 1));
    EXPECT_EQ(empty.elementCount(), 0);
}

TEST(SmoothAndSimplify, ControlPointsAndPolygonReduction)
{
    const QPainterPath zigzag = polyline({{0, 0}, {10, 0}, {20, 0}, {30, 0.2}, {40, 0}});
    const QPainterPath simplified = simplifyPolygonDP(zigzag);
    // An equal count passes too; the reduction just must not add elements.
    EXPECT_LT(simplified.elementCount(), zigzag.elementCount() + 1);
    EXPECT_EQ(QPointF(simplified.elementAt(0)), QPointF(0, 0));
    EXPECT_TRUE(simplifyPolygonDP(QPainterPath()).isEmpty());

    const QPainterPath open = polyline({{0, 0}, {10, 0}, {10, 10}});
    const QPainterPath smooth = smoothPath(open, false, 0.25, 0.25);
    // n = 3 gives one cubic to element 1: c1 = P0 + t1 (P1 - P0), c2 = P1 - t2 (P2 - P0).
    ASSERT_EQ(smooth.elementCount(), 4);
    // With both factors 0.25, c1 = 0.25 * (10, 0) = (2.5, 0) and c2 = (10, 0) - 0.25 * (10, 10) =
    // (7.5, -2.5).
    EXPECT_EQ(elementPoints(smooth).mid(1), (QList<QPointF>{{2.5, 0}, {7.5, -2.5}, {10, 0}}));
    const QPainterPath closedSmooth = smoothPath(open, true, 0.25, 0.25);
    EXPECT_EQ(QPointF(closedSmooth.elementAt(closedSmooth.elementCount() - 1)), QPointF(0, 0));
    // Two points stay a plain line; a cubic would make four elements.
    EXPECT_EQ(smoothPath(polyline({{0, 0}, {1, 1}}), false, 0.2, 0.2).elementCount(), 2);
}

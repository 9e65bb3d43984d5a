/*
 * Exercises the free functions behind node editing that work on bare paths, without a canvas or
 * window. Each test builds a small path, hands it to a function and compares the returned index,
 * fraction, points or handles with values worked out by hand. Node indexes here are path element
 * indexes: a line adds one element and a cubic adds three, so the node after a cubic lies three
 * further on.
 */
#include "canvas/NodePathGeometry.h"

#include "tests/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

QPainterPath polyline(std::initializer_list<QPointF> points)
{
    QPainterPath p;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first)
            p.moveTo(pt);
        else
            p.lineTo(pt);
        first = false;
    }
    return p;
}

// All four control points lie on the x axis, so the curve is a straight run from 0 to 100 whose
// points have y 0.
QPainterPath cubic()
{
    QPainterPath p;
    p.moveTo(0, 0);
    p.cubicTo(30, 0, 70, 0, 100, 0);
    return p;
}

void expectNear(const QPointF& a, const QPointF& b, double tol = 1e-4)
{
    EXPECT_NEAR(a.x(), b.x(), tol) << "x";
    EXPECT_NEAR(a.y(), b.y(), tol) << "y";
}

} // namespace

TEST(SegmentIndexAtPoint, ThinnestStrokeFirstAndTheCubicEnd)
{
    QPainterPath path = polyline({{0, 0}, {100, 0}});
    path.cubicTo(100, 30, 100, 70, 100, 100);
    // 0.7 off the line: outside the width-1 stroke, inside width 2.
    EXPECT_EQ(segmentIndexAtPoint({50, 0.7}, path, 1), 1);
    // Elements 2 to 4 belong to the cubic; a hit reports its end element 4, not its first handle.
    EXPECT_EQ(segmentIndexAtPoint({100.2, 50}, path, 1), 4);
    EXPECT_EQ(segmentIndexAtPoint({50, 50}, path, 1), -1);
    // Above zoom 30 only the 0.1 stroke is tried.
    EXPECT_EQ(segmentIndexAtPoint({50, 0.7}, path, 30), 1);
    EXPECT_EQ(segmentIndexAtPoint({50, 0.7}, path, 30.5), -1);
}

TEST(SplitCubicPath, SplitsAtTheLengthFractionOrRefuses)
{
    // Four elements are not enough: they must form a cubic. The next case is refused because a
    // line follows the cubic.
    EXPECT_TRUE(splitCubicPath(polyline({{0, 0}, {1, 1}, {2, 2}, {3, 3}}), 0.5).isEmpty());
    QPainterPath two = cubic();
    two.lineTo(200, 0);
    EXPECT_TRUE(splitCubicPath(two, 0.5).isEmpty());

    const QList<QPainterPath> halves = splitCubicPath(cubic(), 0.5);
    ASSERT_EQ(halves.size(), 2);
    expectNear(halves[0].currentPosition(), cubic().pointAtPercent(0.5));
    expectNear(halves[1].elementAt(0), cubic().pointAtPercent(0.5));
    expectNear(halves[1].currentPosition(), {100, 0});
    EXPECT_EQ(halves[0].elementCount(), 4);

    // A fraction of 0 still returns parts, the first collapsed onto the start point.
    const QList<QPainterPath> atStart = splitCubicPath(cubic(), 0);
    expectNear(atStart[0].currentPosition(), {0, 0});
}

TEST(NearestOnPath, PercentAndPoint)
{
    // The path's own end point yields a fraction above 0.985 but below 1, so callers must not
    // compare with 1 for the end.
    EXPECT_DOUBLE_EQ(nearestPercentOnPath(cubic(), {100, 0}) > 0.985, true);
    EXPECT_LT(nearestPercentOnPath(cubic(), {100, 0}), 1.0);
    EXPECT_DOUBLE_EQ(nearestPercentOnPath(cubic(), {-5, 0}), 0);

    // An empty path has no nearest point, so the queried point comes back unchanged.
    EXPECT_EQ(nearestPointOnPath({3, 4}, QPainterPath()), QPointF(3, 4));
    const QPainterPath square = polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    expectNear(nearestPointOnPath({4, 3}, square), {4, 0});
    expectNear(nearestPointOnPath({12, 12}, square), {10, 10});
}

TEST(CollectDeletedNodeIndexes, WalksPastHeldIndexes)
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.cubicTo(1, 1, 2, 2, 3, 3);
    path.cubicTo(4, 4, 5, 5, 6, 6);
    QSet<int> set{3};
    // Index 3 is already held, so the walk steps on by a cubic to 6. The second call finds both
    // held, and 9 lies outside the seven elements.
    collectDeletedNodeIndexes(set, path, 3);
    EXPECT_EQ(set, (QSet<int>{3, 6}));
    collectDeletedNodeIndexes(set, path, 3);
    EXPECT_EQ(set, (QSet<int>{3, 6})); // runs past the last element

    QSet<int> lines{1};
    collectDeletedNodeIndexes(lines, polyline({{0, 0}, {1, 0}, {2, 0}}), 1);
    EXPECT_EQ(lines, (QSet<int>{1, 2}));
}

TEST(SmoothNodeHandles, BisectorHandlesAtAThirdAndFiniteForCoincidentNodes)
{
    // A straight run: handles stay on the line.
    const QList<QPointF> straight = smoothNodeHandles(QLineF(0, 0, 30, 0), QLineF(30, 0, 90, 0), Asymmetry);
    // Each handle is a third of its own segment: 30 / 3 puts one at 20, 60 / 3 the other at 50.
    // Symmetry gives both length 10.
    expectNear(straight[0], {20, 0});
    expectNear(straight[1], {50, 0});
    const QList<QPointF> equal = smoothNodeHandles(QLineF(0, 0, 30, 0), QLineF(30, 0, 90, 0), Symmetry);
    expectNear(equal[0], {20, 0});
    expectNear(equal[1], {40, 0});

    // A right-angle corner: both handles on the line through the node perpendicular to the bisector.
    const QList<QPointF> corner = smoothNodeHandles(QLineF(0, 0, 30, 0), QLineF(30, 0, 30, 30), Symmetry);
    const QPointF a = corner[0] - QPointF(30, 0);
    const QPointF b = corner[1] - QPointF(30, 0);
    EXPECT_NEAR(a.x() * b.y() - a.y() * b.x(), 0, 1e-9); // collinear through the node
    EXPECT_NEAR(std::hypot(a.x(), a.y()), 10, 1e-9);
    EXPECT_NEAR(std::hypot(b.x(), b.y()), 10, 1e-9);

    // Segments without length have no direction to normalise, so both handles fall on the node
    // instead of becoming NaN.
    const QList<QPointF> same = smoothNodeHandles(QLineF(5, 5, 5, 5), QLineF(5, 5, 5, 5), Symmetry);
    EXPECT_EQ(same, (QList<QPointF>{{5, 5}, {5, 5}}));
    for (const QPointF& h : smoothNodeHandles(QLineF(5, 5, 5, 5), QLineF(5, 5, 20, 5), Asymmetry)) {
        EXPECT_TRUE(std::isfinite(h.x()) && std::isfinite(h.y()));
    }
}

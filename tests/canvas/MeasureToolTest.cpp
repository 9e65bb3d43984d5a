#include "canvas/MeasureTool.h"

#include "tests/QtPrinters.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cmath>

namespace {

MeasureSnapPaths square()
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(10, 0);
    path.lineTo(10, 10);
    path.lineTo(0, 10);
    path.lineTo(0, 0);
    MeasureSnapPaths geometry;
    geometry[nullptr] << path;
    return geometry;
}

} // namespace

TEST(MeasureTool, SnapsToMidpointsVerticesAndFeet)
{
    const MeasureSnapPaths geometry = square();
    // Scale 2 px/mm: the tolerance is 25 mm squared.
    MeasureRecord mid = snapMeasurePoint(geometry, {4.2, 0.3}, 2);
    EXPECT_EQ(mid.point, QPointF(5, 0));
    EXPECT_EQ(mid.segment, QLineF(0, 0, 10, 0));
    // The corner is accepted first; feet are not looked at after that.
    MeasureRecord corner = snapMeasurePoint(geometry, {1.5, 0.2}, 2);
    EXPECT_EQ(corner.point, QPointF(0, 0));
    EXPECT_TRUE(corner.segment.isNull());
    // Far from everything the point stays where it is, with no segment.
    MeasureRecord free = snapMeasurePoint(geometry, {40, 40}, 2);
    EXPECT_EQ(free.point, QPointF(40, 40));
    EXPECT_EQ(free.segment.length(), 0);
    EXPECT_EQ(snapMeasurePoint({}, {3, 3}, 2).point, QPointF(3, 3));

    // Before any vertex or midpoint is accepted a foot of the perpendicular can win.
    QPainterPath longEdge;
    longEdge.moveTo(0, 0);
    longEdge.lineTo(100, 0);
    MeasureSnapPaths edge;
    edge[nullptr] << longEdge;
    MeasureRecord foot = snapMeasurePoint(edge, {30, 2}, 2);
    EXPECT_EQ(foot.point, QPointF(30, 0));
    EXPECT_EQ(foot.segment, QLineF(0, 0, 100, 0));
}

TEST(MeasureTool, EllipseCentreOnlyAndCubicEnds)
{
    QPainterPath centre;
    centre.moveTo(20, 20);
    QPainterPath curve;
    curve.moveTo(0, 0);
    curve.cubicTo(10, 0, 20, 10, 30, 30);
    curve.cubicTo(40, 50, 50, 50, 60, 60);
    MeasureSnapPaths geometry;
    geometry[nullptr] << centre << curve;
    EXPECT_EQ(snapMeasurePoint(geometry, {21, 19}, 2).point, QPointF(20, 20));
    EXPECT_EQ(snapMeasurePoint(geometry, {31, 31}, 2).point, QPointF(30, 30));
    EXPECT_EQ(snapMeasurePoint(geometry, {59, 58}, 2).point, QPointF(60, 60));
    // Control points are not snap targets.
    EXPECT_EQ(snapMeasurePoint(geometry, {40, 49}, 2).point, QPointF(40, 49));
}

TEST(MeasureTool, SecondPointTakesThePerpendicularFootFromTheFirst)
{
    const auto [foot, t] = projectPointOnLine(QLineF(0, 0, 10, 0), {4, 7});
    EXPECT_EQ(foot, QPointF(4, 0));
    EXPECT_DOUBLE_EQ(t, 0.4);
    const auto [none, infinite] = projectPointOnLine(QLineF(3, 3, 3, 3), {4, 7});
    EXPECT_TRUE(std::isnan(none.x()));
    EXPECT_TRUE(std::isinf(infinite));

    const MeasureSnapPaths geometry = square();
    const QPointF first(3, 8);
    // Near the bottom edge, next to the foot (3, 10) of the perpendicular from the first point.
    MeasureRecord second = snapMeasurePoint(geometry, {3.4, 10.5}, 2);
    EXPECT_EQ(second.point, QPointF(5, 10));
    adjustMeasurePerpendicular(first, second, {3.4, 10.5}, 2);
    EXPECT_EQ(second.point, QPointF(3, 10));
    // Nearer the midpoint than the foot: the midpoint stays.
    MeasureRecord mid = snapMeasurePoint(geometry, {4.9, 10.2}, 2);
    adjustMeasurePerpendicular(first, mid, {4.9, 10.2}, 2);
    EXPECT_EQ(mid.point, QPointF(5, 10));
    // A vertex has no segment and is never moved.
    MeasureRecord corner = snapMeasurePoint(geometry, {0.5, 9.5}, 2);
    adjustMeasurePerpendicular(first, corner, {0.5, 9.5}, 2);
    EXPECT_EQ(corner.point, QPointF(0, 10));
}

TEST(MeasureTool, LabelSitsAboveTheLine)
{
    // A horizontal line: the label is centred over it, one text height up plus half a height.
    EXPECT_EQ(measureLabelOffset({0, 0}, {100, 0}, 40, 12), QPointF(-20, -6));
    // Vertical: one text height to the left, half a height down.
    EXPECT_EQ(measureLabelOffset({0, 0}, {0, 100}, 40, 12), QPointF(-12, 6));
    // Coinciding points: above the point.
    EXPECT_EQ(measureLabelOffset({5, 5}, {5, 5}, 40, 12), QPointF(-20, -6));
}

TEST(MeasureTool, LabelTextInTheDisplayUnit)
{
    EXPECT_EQ(measureLabelText(25.4, 1), "1.00 inch");
    EXPECT_EQ(measureLabelText(12.5, 0), "12.50 mm");
}

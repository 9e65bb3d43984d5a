/*
 * Checks the outlines that the drawing tools build from a tool name, the press point, the current
 * point and a number of polygon edges. The outlines are relative to the press point, so the
 * expected coordinates are differences between the two points. Exact comparison is used for plain
 * offsets and a tolerance where sines and cosines enter.
 */
#include "canvas/ToolPath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

QList<QPointF> points(const QPainterPath& path)
{
    QList<QPointF> out;
    for (int i = 0; i < path.elementCount(); ++i)
        out << QPointF(path.elementAt(i));
    return out;
}

} // namespace

TEST(ToolPath, LineAndRectangleAreLocalToThePressPoint)
{
    EXPECT_EQ(points(makeToolPath("Line", {5, 5}, {8, 9}, 6)), (QList<QPointF>{{0, 0}, {3, 4}}));
    // Dragged up and left: negative width and height, not normalised.
    const QPainterPath rect = makeToolPath("Rectangle", {10, 10}, {4, 7}, 6);
    // The box is (4 - 10, 7 - 10) = (-6, -3); the signs carry the drag direction.
    EXPECT_EQ(points(rect), (QList<QPointF>{{0, 0}, {-6, 0}, {-6, -3}, {0, -3}, {0, 0}}));
    EXPECT_EQ(makeToolPath("Ellipse", {0, 0}, {20, 10}, 6).boundingRect(), QRectF(0, 0, 20, 10));
    EXPECT_TRUE(makeToolPath("Semicircle", {0, 0}, {20, 10}, 6).isEmpty());
    EXPECT_TRUE(makeToolPath("Star", {0, 0}, {20, 10}, 6).isEmpty());
}

TEST(ToolPath, RegularPolygonVerticesStartAtTheBottom)
{
    const QPolygonF hexagon = regularPolygonPoints(0, 0, 20, 20, 6);
    ASSERT_EQ(hexagon.size(), 6);
    // The first vertex sits at 120 degrees with y downwards: x = 10 + 10 * cos 120 = 5. The
    // triangle starts at 90 degrees, the bottom middle.
    EXPECT_NEAR(hexagon.at(0).x(), 5, 1e-9);
    EXPECT_NEAR(hexagon.at(0).y(), 10 + 10 * std::sin(120 * M_PI / 180), 1e-9);
    const QPolygonF triangle = regularPolygonPoints(0, 0, 20, 20, 3);
    EXPECT_NEAR(triangle.at(0).x(), 10, 1e-9);
    EXPECT_NEAR(triangle.at(0).y(), 20, 1e-9);
    // A box without width yields no vertices, and the tool path is then empty too.
    EXPECT_TRUE(regularPolygonPoints(0, 0, 0, 20, 6).isEmpty());
    EXPECT_TRUE(makeToolPath("Polygon", {3, 3}, {3, 20}, 6).isEmpty());

    // The outline closes on its first vertex.
    const QPainterPath outline = makeToolPath("Polygon", {0, 0}, {20, 20}, 5);
    ASSERT_EQ(outline.elementCount(), 6);
    EXPECT_EQ(QPointF(outline.elementAt(5)), QPointF(outline.elementAt(0)));
}

TEST(ToolPath, LockLineCarriesADovetailTabEveryFifteenMillimetres)
{
    const QList<QPointF> forty = points(makeToolPath("Lock", {0, 0}, {40, 0}, 6));
    // Each tab takes five points: a neck from 2.5 to 7.5, a head from 0 to 10 at depth 5, then the
    // base line up to 15.
    const QList<QPointF> expected{{0, 0},    {2.5, 0},  {0, 5},    {10, 5},   {7.5, 0}, {15, 0},
                                  {17.5, 0}, {15, 5},   {25, 5},   {22.5, 0}, {30, 0},  {32.5, 0},
                                  {30, 5},   {40, 5},   {37.5, 0}, {40, 0}};
    EXPECT_EQ(forty, expected);
    const QList<QPointF> thirtyEight = points(makeToolPath("Lock", {0, 0}, {38, 0}, 6));
    // The third head would reach 40; it is cut at 38 and the path ends there, off the base line.
    EXPECT_EQ(thirtyEight.mid(11), (QList<QPointF>{{32.5, 0}, {30, 5}, {38, 5}}));
    EXPECT_EQ(points(makeToolPath("Lock", {0, 0}, {1, 0}, 6)), (QList<QPointF>{{0, 0}, {1, 0}}));

    // Drawn downwards the pattern turns a quarter clockwise: the tabs lie on the -x side.
    const QPainterPath down = makeToolPath("Lock", {0, 0}, {0, 20}, 6);
    // Element 2 is (0, 5) on a horizontal line; the quarter turn maps (x, y) to (-y, x), giving
    // (-5, 0).
    EXPECT_NEAR(down.elementAt(2).x, -5, 1e-9);
    EXPECT_NEAR(down.elementAt(2).y, 0, 1e-9);
    EXPECT_NEAR(down.elementAt(down.elementCount() - 1).y, 20, 1e-9);
}

/*
 * Checks the rounding of outlines, both with one radius for a whole path and with a radius for
 * each corner of a rectangle shape. The functions are static, so no canvas is created. Straight
 * outlines are judged by their tangent points and by probe points close to the corners, while the
 * ellipse is compared element by element.
 */
#include "canvas/VgCanvas.h"
#include "document/Custom.h"

#include <QtMath>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// The outline starts at the top-left corner and closes there, so element 0 of a rounded result
// shows what happened to that corner.
QPainterPath rectPath(double w, double h)
{
    QPainterPath p;
    p.addRect(0, 0, w, h);
    return p;
}

// Compares with element points only: a point that lies on an edge between two elements does not
// count.
bool passesThrough(const QPainterPath& path, const QPointF& point)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        if (QLineF(path.elementAt(i), point).length() < 1e-6)
            return true;
    }
    return false;
}

} // namespace

TEST(ShapePathWithRadius, RoundsEveryCornerOfARectangle)
{
    const QPainterPath rounded = VgCanvas::getShapePathWithRadius(rectPath(100, 50), 10);
    EXPECT_EQ(QPointF(rounded.elementAt(0)), QPointF(0, 10));
    const QRectF bounds = rounded.boundingRect();
    EXPECT_NEAR(bounds.width(), 100, 1e-6);
    EXPECT_NEAR(bounds.height(), 50, 1e-6);
    // The eighth tangent point, (0, 10), is the start checked above.
    for (const QPointF& tangent : {QPointF(10, 0), QPointF(90, 0), QPointF(100, 10), QPointF(100, 40),
                                   QPointF(90, 50), QPointF(10, 50), QPointF(0, 40)})
        EXPECT_TRUE(passesThrough(rounded, tangent)) << tangent.x() << "," << tangent.y();
    // The corners are cut away; a quarter circle of radius 10 stays 10 * (sqrt 2 - 1) from each.
    EXPECT_FALSE(rounded.contains(QPointF(1, 1)));
    // The arc stays 4.14 from the corner: (1, 1) is 1.41 away and falls outside, (4, 4) is 5.66
    // away and stays inside.
    EXPECT_TRUE(rounded.contains(QPointF(4, 4)));
    EXPECT_EQ(VgCanvas::getShapePathWithRadius(rectPath(100, 50), 0), rectPath(100, 50));
}

TEST(ShapePathWithRadius, LimitsTheRadiusToHalfTheShorterSide)
{
    // Half of 50 times tan 45 degrees is 25; the last bits of floating-point error do not make
    // it 24.
    EXPECT_EQ(QPointF(VgCanvas::getShapePathWithRadius(rectPath(100, 50), 40).elementAt(0)), QPointF(0, 25));
    // 25 is the limit itself, so it must come through unreduced.
    EXPECT_EQ(QPointF(VgCanvas::getShapePathWithRadius(rectPath(100, 50), 25).elementAt(0)), QPointF(0, 25));
    // Corners of 60 degrees with sides of 10: 10 * tan 30 / 2 = 2.88 gives radius 2.
    QPainterPath triangle;
    triangle.moveTo(0, 0);
    triangle.lineTo(10, 0);
    triangle.lineTo(5, 10 * std::sin(M_PI / 3));
    triangle.lineTo(0, 0);
    const QPointF first = VgCanvas::getShapePathWithRadius(triangle, 100).elementAt(0);
    // The tangent point lies radius / tan(half the corner angle) from the corner: 2 / tan 30
    // degrees = 3.46.
    EXPECT_NEAR(QLineF(first, QPointF(0, 0)).length(), 2 / std::tan(M_PI / 6), 1e-9);
}

TEST(ShapePathWithRadius, KeepsCurvesOfACubicOutline)
{
    QPainterPath ellipse;
    ellipse.addEllipse(QRectF(0, 0, 40, 20));
    // One move and four cubics of three elements; the last cubic has its handles at 10 and 11 and
    // its end at 12.
    ASSERT_EQ(ellipse.elementCount(), 13);
    const QPainterPath rounded = VgCanvas::getShapePathWithRadius(ellipse, 5);
    ASSERT_EQ(rounded.elementCount(), 13);
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(rounded.elementAt(i).type, ellipse.elementAt(i).type);
        // Only the last cubic's first control point moves, onto its start point.
        const QPointF expected = i == 10 ? QPointF(ellipse.elementAt(9)) : QPointF(ellipse.elementAt(i));
        EXPECT_EQ(QPointF(rounded.elementAt(i)), expected) << i;
    }
    // A lone move has no corners, so it is returned as it is.
    QPainterPath single;
    single.moveTo(1, 1);
    EXPECT_EQ(VgCanvas::getShapePathWithRadius(single, 5), single);
}

TEST(ShapePathWithRadius, RectangleCornersTakeTheirOwnRadii)
{
    Custom rectangle;
    rectangle.setType("Rectangle");
    rectangle.setPath(rectPath(100, 50));
    // With no radius set yet the outline is unchanged.
    EXPECT_EQ(VgCanvas::getShapePathWithRadius(&rectangle), rectangle.getPath());

    // As y grows downwards, right-up is the corner at (100, 0) and left-down the one at (0, 50).
    rectangle.setLeftupRadius(0);
    rectangle.setLeftdownRadius(5);
    rectangle.setRightupRadius(10);
    rectangle.setRightdownRadius(0);
    rectangle.setRadius(10);
    const QPainterPath rounded = VgCanvas::getShapePathWithRadius(&rectangle);
    EXPECT_EQ(QPointF(rounded.elementAt(0)), QPointF(0, 0));
    EXPECT_TRUE(passesThrough(rounded, QPointF(90, 0)));
    EXPECT_TRUE(passesThrough(rounded, QPointF(100, 10)));
    EXPECT_TRUE(passesThrough(rounded, QPointF(100, 50)));
    EXPECT_TRUE(passesThrough(rounded, QPointF(5, 50)));
    EXPECT_TRUE(passesThrough(rounded, QPointF(0, 45)));
    EXPECT_FALSE(rounded.contains(QPointF(99.5, 0.5)));
    // Even the radius 5 arc stays 2.07 from its corner, so a point 0.71 away is cut off; the two
    // square corners below keep theirs.
    EXPECT_FALSE(rounded.contains(QPointF(0.5, 49.5)));
    EXPECT_TRUE(rounded.contains(QPointF(0.5, 0.5)));
    EXPECT_TRUE(rounded.contains(QPointF(99.5, 49.5)));
}

TEST(ShapePathWithRadius, CheckSamePointToleranceIsInclusive)
{
    const auto element = [](double x, double y) {
        QPainterPath p;
        p.moveTo(x, y);
        return p.elementAt(0);
    };
    // The tolerance applies to each axis: both differ by 0.005 here, though the straight distance
    // is 0.0071.
    EXPECT_TRUE(VgCanvas::checkSamePoint(element(0, 0), element(0.005, -0.005)));
    EXPECT_FALSE(VgCanvas::checkSamePoint(element(1, 1), element(1.0051, 1)));
}

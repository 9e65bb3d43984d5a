/*
 * Checks that freeSpot centres a box in a 400 by 300 area, finds a clear place when the centre is
 * taken, and still gives a position when the area is full or too small.
 */
#include "geometry/FreeSpot.h"

#include <gtest/gtest.h>

#include <QtGlobal>

namespace {

const QRectF area(0, 0, 400, 300);

bool touchesAny(const QRectF& box, const QList<QRectF>& taken)
{
    // QRectF::intersects is false for a rectangle of zero height, so each one is grown by 0.01 to
    // let the line case count as an obstacle.
    for (const QRectF& other : taken) {
        if (box.intersects(other.adjusted(-0.01, -0.01, 0.01, 0.01)))
            return true;
    }
    return false;
}

} // namespace

TEST(FreeSpot, CentredWhenFreeElseTheNearestFreePlaceInsideTheArea)
{
    const struct
    {
        const char* name;
        QSizeF size;
        QList<QRectF> taken;
        QPointF expected; // (-1, -1): any free place inside the area
    } cases[] = {
        {"empty area", {40, 20}, {}, {180, 140}},
        {"something off-centre", {40, 20}, {QRectF(0, 0, 50, 50)}, {180, 140}},
        {"the middle taken", {40, 20}, {QRectF(150, 100, 100, 100)}, {-1, -1}},
        {"a line through the middle", {40, 20}, {QRectF(0, 150, 400, 0)}, {-1, -1}},
        {"a large picture in the middle", {20, 20}, {QRectF(25, 25, 350, 250)}, {-1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QPointF at = freeSpot(c.size, area, c.taken, 5, 2);
        const QRectF box(at, c.size);
        EXPECT_TRUE(area.contains(box));
        // The margin of 2 matches the last argument of freeSpot and is held against taken
        // rectangles only, not the area's edge.
        EXPECT_FALSE(touchesAny(box.adjusted(-2, -2, 2, 2), c.taken));
        if (c.expected != QPointF(-1, -1))
            EXPECT_EQ(at, c.expected);
    }
}

TEST(FreeSpot, AFullAreaStillKeepsTheNewBoxOffTheOneBeforeIt)
{
    const QRectF photo(0, 0, 400, 300);
    // Sits exactly where a centred box goes: (400 - 40) / 2 = 180 and (300 - 20) / 2 = 140.
    const QRectF earlier(180, 140, 40, 20); // the same drawing, placed before
    const QPointF at = freeSpot(QSizeF(40, 20), area, {photo, earlier}, 5, 2);
    EXPECT_TRUE(area.contains(QRectF(at, QSizeF(40, 20))));
    EXPECT_NE(at, earlier.topLeft());
    EXPECT_FALSE(QRectF(at, QSizeF(40, 20)).intersects(earlier)) << "least covered: beside it on the photo";
}

TEST(FreeSpot, ABoxLargerThanTheAreaIsCentredOnIt)
{
    // Centring gives (400 - 500) / 2 = -50, even with a strip taken across the middle.
    EXPECT_EQ(freeSpot(QSizeF(500, 20), area, {QRectF(0, 140, 400, 20)}, 5, 2).x(), -50);
    EXPECT_EQ(freeSpot(QSizeF(500, 400), area, {}, 5, 2), QPointF(-50, -50));
}

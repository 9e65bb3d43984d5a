#include "canvas/VgCursor.h"

#include <QBitmap>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// The dark body of a cursor picture: its box and its centre of gravity.
struct DarkBody
{
    QRect box;
    QPointF centre;
};

DarkBody darkBody(const QCursor& cursor)
{
    const QImage image = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    DarkBody body;
    QPointF sum;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 200 && c.red() < 80) {
                body.box |= QRect(x, y, 1, 1);
                sum += QPointF(x, y);
                ++count;
            }
        }
    }
    body.centre = count ? sum / count : QPointF();
    return body;
}

QSize darkExtent(const QCursor& cursor)
{
    return darkBody(cursor).box.size();
}

} // namespace

TEST(VgCursor, ArrowAndMoveNeverTurn)
{
    VgCursor cursors;
    EXPECT_EQ(cursors.cursorFor(-1, 30).shape(), Qt::ArrowCursor);
    const QCursor move = cursors.cursorFor(0, 0);
    EXPECT_EQ(move.shape(), Qt::BitmapCursor);
    EXPECT_EQ(move.pixmap().size(), QSize(24, 24));
    EXPECT_EQ(move.hotSpot(), QPoint(12, 12));
    EXPECT_EQ(cursors.cursorFor(0, 45).pixmap().toImage(), move.pixmap().toImage());
    // The body is painted over the white outline ring.
    const QImage picture = move.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(picture.pixelColor(12, 12), QColor(QStringLiteral("#2B2C2B")));
    EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0);
}

TEST(VgCursor, StretchTurnsWithItsHandle)
{
    VgCursor cursors;
    const QCursor level = cursors.cursorFor(2, 0);
    const QCursor upright = cursors.cursorFor(2, 90);
    EXPECT_EQ(level.pixmap().size(), QSize(24, 24));
    const QSize wide = darkExtent(level);
    const QSize tall = darkExtent(upright);
    EXPECT_GT(wide.width(), 2 * wide.height());
    EXPECT_GT(tall.height(), 2 * tall.width());
    EXPECT_NEAR(tall.height(), wide.width(), 1);

    // The rotate arrow turns about its own middle: a quarter turn swaps its width and height
    // and leaves its middle in place; a full turn gives the same picture.
    const DarkBody rotate = darkBody(cursors.cursorFor(3, 0));
    const DarkBody quarter = darkBody(cursors.cursorFor(3, 90));
    EXPECT_GT(rotate.box.width(), rotate.box.height() + 3);
    EXPECT_NEAR(quarter.box.height(), rotate.box.width(), 1);
    EXPECT_NEAR(quarter.box.width(), rotate.box.height(), 1);
    EXPECT_NEAR(QRectF(quarter.box).center().x(), QRectF(rotate.box).center().x(), 1.5);
    EXPECT_NEAR(QRectF(quarter.box).center().y(), QRectF(rotate.box).center().y(), 1.5);
    EXPECT_EQ(cursors.cursorFor(3, 360).pixmap().toImage(), cursors.cursorFor(3, 0).pixmap().toImage());
}

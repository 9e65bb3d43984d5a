/*
 * Checks the background grid as a set of path lines, as a painted picture and as a shape that can
 * be transformed and cloned. Lines are read back from the path as pairs of elements, so the
 * helpers rely on a line being one move followed by one line-to. Size setters rebuild the path
 * themselves, while tests that use setRect or change the laser origin call genPath before reading
 * it.
 */
#include "document/VgBackgroundGrid.h"

#include <QPainter>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

// x of the vertical lines, in path order.
QList<double> verticalLines(const QPainterPath& path)
{
    // The loop steps by two because a line takes two elements, and equal x in a pair marks it as
    // vertical. The bound keeps an unpaired last element from being read past.
    QList<double> xs;
    for (int i = 0; i + 1 < path.elementCount(); i += 2) {
        if (path.elementAt(i).x == path.elementAt(i + 1).x)
            xs.append(path.elementAt(i).x);
    }
    return xs;
}

int lineCount(const QPainterPath& path)
{
    return path.elementCount() / 2;
}

} // namespace

TEST(VgBackgroundGrid, NewGridValues)
{
    VgBackgroundGrid grid;
    EXPECT_EQ(grid.getInterval(), 10);
    EXPECT_EQ(grid.getColor(), "#F1F1F1");
    EXPECT_TRUE(grid.getIsShow());
    EXPECT_TRUE(grid.getIsFade());
    EXPECT_EQ(grid.getOpacity(), 0);
    EXPECT_TRUE(grid.getType().isEmpty());
    grid.genPath();
    // The interval is 10 from the start, but without a size there is nothing to draw.
    EXPECT_TRUE(grid.getPath().isEmpty());
}

TEST(VgBackgroundGrid, LinesAtTheIntervalWithoutTheRightEdge)
{
    VgBackgroundGrid grid;
    grid.setXTranslation(3);
    grid.setYTranslation(4);
    grid.setXLaserTranslation(1);
    grid.setWidth(400);
    grid.setHeight(300);
    // 400 / 10 gives 40 vertical lines and 300 / 10 gives 30 horizontal ones. No genPath call is
    // needed after the setters.
    EXPECT_EQ(lineCount(grid.getPath()), 40 + 30);
    const QList<double> xs = verticalLines(grid.getPath());
    ASSERT_EQ(xs.size(), 40);
    // The x translation of 3 does not enter the path, which starts at 0. It shows in the image
    // rectangle, where x is 3 + 1 = 4.
    EXPECT_EQ(xs.first(), 0);
    EXPECT_EQ(xs.last(), 390);
    EXPECT_EQ(grid.getImageRect(), QRectF(4, 4, 400, 300));

    grid.setWidth(405);
    // 400 is now inside the width of 405, so it gets a line of its own.
    EXPECT_EQ(verticalLines(grid.getPath()).last(), 400);
}

TEST(VgBackgroundGrid, NonPositiveOrTinyIntervalDrawsNothing)
{
    // A tiny interval would draw millions of lines (1e-300 would never finish).
    for (double interval : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN(), 1e-3, 1e-300}) {
        VgBackgroundGrid grid;
        grid.setRect(QRectF(0, 0, 400, 300));
        grid.setInterval(interval);
        grid.genPath();
        EXPECT_TRUE(grid.getPath().isEmpty()) << interval;
    }
}

TEST(VgBackgroundGrid, SignalsOnlyWhereDocumented)
{
    VgBackgroundGrid grid;
    QSignalSpy opacity(&grid, &VgBackgroundGrid::opacityChanged);
    QSignalSpy color(&grid, &VgBackgroundGrid::colorChanged);
    QSignalSpy xShift(&grid, &VgBackgroundGrid::onXTranslationChanged);
    QSignalSpy width(&grid, &VgBackgroundGrid::onWidthChanged);
    grid.setOpacity(30);
    grid.setOpacity(30);
    grid.setColor("#FF000000");
    grid.setColor("#FF000000");
    grid.setXTranslation(2);
    grid.setXTranslation(2);
    grid.setWidth(100);
    EXPECT_EQ(opacity.count(), 1);
    EXPECT_EQ(color.count(), 1);
    // Opacity and colour signal a change of value only, whereas the x translation signals on both
    // calls although the value is the same.
    EXPECT_EQ(xShift.count(), 2);
    EXPECT_EQ(width.count(), 0);
}

TEST(VgBackgroundGrid, PaintsTheAreaPictureAndLines)
{
    VgBackgroundGrid grid;
    grid.setColor("#0000FF");
    grid.setWidth(40);
    grid.setHeight(40);
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    grid.updateImage(picture);
    grid.setOpacity(30);

    QImage canvas(100, 100, QImage::Format_ARGB32);
    // The black fill exposes pixels that paint leaves alone. The painter ends with the lambda, so
    // drawing is finished before pixels are read.
    const auto render = [&](bool show) {
        canvas.fill(Qt::black);
        grid.setIsShow(show);
        QPainter painter(&canvas);
        grid.paint(&painter, QTransform::fromScale(2, 2));
    };
    // Scaled by 2, the 40 x 40 area covers 80 x 80 pixels, so (90, 90) is outside and (15, 15)
    // lies between the lines at 0 and 20.
    render(true);
    // The picture covers the area at 70 % over white.
    const QColor mixed = canvas.pixelColor(15, 15);
    EXPECT_EQ(mixed.red(), 255);
    // An opacity of 30 lets 30 % of the white through: 255 x 0.3 is about 77.
    EXPECT_NEAR(mixed.green(), 77, 2);
    EXPECT_EQ(canvas.pixelColor(90, 90), QColor(Qt::black)); // outside the area
    EXPECT_EQ(canvas.pixelColor(40, 15), QColor("#0000FF")); // a grid line at x = 20
    render(false);
    // A hidden grid still paints its area white, without picture or lines.
    EXPECT_EQ(canvas.pixelColor(15, 15), QColor(Qt::white));
}

TEST(VgBackgroundGrid, LaserOriginMirrorAndPreScale)
{
    VgBackgroundGrid grid;
    grid.setRect(QRectF(0, 0, 400, 300));
    grid.genPath();
    grid.updateLaserOrigin(3);
    EXPECT_EQ(grid.getTransform().map(QPointF(0, 0)), QPointF(400, 300));
    grid.genPath();
    const QList<double> xs = verticalLines(grid.getPath());
    ASSERT_EQ(xs.size(), 40);
    // Both axes are mirrored, so x becomes 400 - x: the lines run from 400 down to 10 and the edge
    // left out is now the one at 0.
    EXPECT_EQ(xs.first(), 400);
    EXPECT_EQ(xs.last(), 10);

    VgBackgroundGrid scaled;
    scaled.transformTo(QTransform::fromTranslate(5, 0));
    scaled.preScale(2);
    // The scale acts before the existing shift: 1 x 2 + 5 = 7. The other order would give 12.
    EXPECT_EQ(scaled.getTransform().map(QPointF(1, 1)), QPointF(7, 2));
}

TEST(VgBackgroundGrid, CloneKeepsBaseFieldsOnly)
{
    QObject owner;
    auto* grid = new VgBackgroundGrid(&owner);
    grid->setRect(QRectF(0, 0, 50, 50));
    grid->setInterval(5);
    grid->updateImage(QImage(2, 2, QImage::Format_RGB32));
    // The copy shares the owner as parent. The pointer is declared after the owner and so deletes
    // the copy first, which spares a second deletion by the owner.
    std::unique_ptr<VgShape> copy(grid->clone());
    auto* gridCopy = qobject_cast<VgBackgroundGrid*>(copy.get());
    ASSERT_TRUE(gridCopy);
    EXPECT_EQ(gridCopy->parent(), &owner);
    EXPECT_EQ(gridCopy->getRect2(), QRectF(0, 0, 50, 50));
    EXPECT_EQ(gridCopy->getInterval(), 10);
    EXPECT_TRUE(gridCopy->getImage().isNull());
}

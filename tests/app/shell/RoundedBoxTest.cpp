// A painted rounded rectangle must look as a Rectangle with the same colour, border and radius.
#include "app/shell/RoundedBox.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Paints the item straight into an image, without a window or scene. The size has to be set first,
// as the item has no layout to give it one, and the image starts clear so that unpainted pixels
// can be told from painted ones.
QImage painted(RoundedBox& box, int width, int height)
{
    box.setSize(QSizeF(width, height));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    box.paint(&painter);
    return image;
}

// Within the few levels a corner pixel's antialiasing may take, compared as drawn (premultiplied).
bool near(const QColor& a, const QColor& b)
{
    // Premultiplied, a fully clear pixel is zero in each channel whatever colour it carried, so
    // two clear pixels count as equal.
    const QRgb p = qPremultiply(a.rgba());
    const QRgb q = qPremultiply(b.rgba());
    return qAbs(qRed(p) - qRed(q)) <= 8 && qAbs(qGreen(p) - qGreen(q)) <= 8 && qAbs(qBlue(p) - qBlue(q)) <= 8
           && qAbs(qAlpha(p) - qAlpha(q)) <= 8;
}

// One pixel to look at for a given border width and radius.
struct BoxCase
{
    const char* what;
    qreal border;
    qreal radius;
    QPoint point;
    QColor expected;
};

} // namespace

TEST(RoundedBox, paintsBorderInsideTheBoundsAroundTheFillWithRoundedCorners)
{
    const QColor fill(Qt::black);
    const QColor frame(0x33, 0x88, 0xdd);
    const QColor none(Qt::transparent);
    // Rows are counted from 0: a border of 2 covers rows 0 and 1, so row 2 is the first of the
    // fill. Column 10 lies in the middle of the 20 pixel width, clear of the rounded corners.
    const BoxCase cases[] = {
        {"the fill reaches the edge without a border", 0, 3, {10, 0}, fill},
        {"the fill reaches the edge without a radius", 0, 0, {0, 0}, fill},
        {"a corner outside the radius stays clear", 0, 3, {0, 0}, none},
        {"a thin border's edge", 1, 3, {10, 0}, frame},
        {"inside a thin border", 1, 3, {10, 1}, fill},
        {"a thick border's inner row", 2, 3, {10, 1}, frame},
        {"inside a thick border", 2, 3, {10, 2}, fill},
        {"a thick border's side", 2, 3, {1, 8}, frame},
        {"a bordered corner stays clear", 2, 3, {0, 0}, none},
        {"the middle", 2, 3, {10, 8}, fill},
    };
    for (const BoxCase& c : cases) {
        RoundedBox box;
        box.setColor(fill);
        box.setBorderColor(frame);
        box.setBorderWidth(c.border);
        box.setRadius(c.radius);
        const QImage image = painted(box, 20, 16);
        EXPECT_TRUE(near(image.pixelColor(c.point), c.expected))
            << c.what << ": " << image.pixelColor(c.point).name(QColor::HexArgb).toStdString();
    }
}

TEST(RoundedBox, aClearFillLeavesTheInsideClear)
{
    RoundedBox box;
    box.setColor(Qt::transparent);
    box.setBorderColor(Qt::red);
    box.setBorderWidth(1);
    box.setRadius(3);
    const QImage image = painted(box, 20, 16);
    // A border made by painting the whole box red and the fill over it would leave red here, since
    // a clear fill covers nothing.
    EXPECT_EQ(image.pixelColor(10, 8), QColor(Qt::transparent));
    // Row 15 is the last of 16, so this is the bottom border.
    EXPECT_EQ(image.pixelColor(10, 15), QColor(Qt::red));
}

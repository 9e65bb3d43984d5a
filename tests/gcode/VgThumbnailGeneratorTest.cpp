/*
 * Builds small projects in memory, has the generator draw them into two PNG byte arrays, then
 * decodes these and probes single pixels for their alpha. A shape gets its layer and path before
 * it joins the project, and the area asked for is the bounds of that path. The last test passes no
 * project and expects a refusal.
 */
#include "document/Custom.h"
#include "document/VgImage.h"
#include "document/VgLayer.h"
#include "document/WkProject.h"
#include "gcode/VgThumbnailGenerator.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

QImage decode(const QByteArray& png)
{
    return QImage::fromData(png, "PNG");
}

} // namespace

TEST(VgThumbnailGenerator, ContentIsScaledToTheTopLeftCorner)
{
    WkProject project;
    VgLayer layer;
    layer.setColor("#FF0000");
    auto* square = new Custom;
    square->setLayer(&layer);
    QPainterPath path;
    path.addRect(QRectF(100, 50, 50, 25));
    square->setPath(path);
    project.addShape(square);
    layer.setBrush(QBrush(Qt::red));

    QByteArray small;
    QByteArray big;
    VgThumbnailGenerator generator;
    // The smaller ratio decides the scale: 200 / 50 = 4 across against 200 / 25 = 8 down, so the
    // square covers 200 x 100 pixels.
    ASSERT_TRUE(generator.generate(&project, QRectF(100, 50, 50, 25), QSize(200, 200), QSize(400, 400), small, big));
    const QImage smallImage = decode(small);
    ASSERT_EQ(smallImage.size(), QSize(200, 200));
    EXPECT_EQ(decode(big).size(), QSize(400, 400));
    EXPECT_GT(qAlpha(smallImage.pixel(100, 50)), 0) << "scale 4: the content fills the top 100 rows";
    EXPECT_EQ(qAlpha(smallImage.pixel(100, 150)), 0) << "the lower rows stay transparent";
}

TEST(VgThumbnailGenerator, PicturesOnLayersLeftOutAreHalfTransparent)
{
    WkProject project;
    VgLayer hidden;
    hidden.setOutput(false);
    auto* picture = new VgImage;
    QImage pixels(10, 10, QImage::Format_ARGB32);
    pixels.fill(Qt::black);
    picture->setOrigImage(pixels);
    picture->updateProcessedImage();
    picture->updateShowImage();
    picture->setLayer(&hidden);
    QPainterPath path;
    path.addRect(QRectF(0, 0, 10, 10));
    picture->setPath(path);
    project.addShape(picture);

    QByteArray small;
    QByteArray big;
    VgThumbnailGenerator generator;
    ASSERT_TRUE(generator.generate(&project, QRectF(0, 0, 10, 10), QSize(200, 200), QSize(400, 400), small, big));
    const int alpha = qAlpha(decode(small).pixel(100, 100));
    // Half of 255 is about 128; the bounds leave room for rounding and smoothing.
    EXPECT_GT(alpha, 100);
    EXPECT_LT(alpha, 160);
}

TEST(VgThumbnailGenerator, RefusesWithoutAProjectOrContent)
{
    // Filled beforehand, so that a refused call which cleared its output would show.
    QByteArray small("keep");
    QByteArray big;
    VgThumbnailGenerator generator;
    EXPECT_FALSE(generator.generate(nullptr, QRectF(0, 0, 1, 1), QSize(200, 200), QSize(400, 400), small, big));
    EXPECT_EQ(small, QByteArray("keep"));
}

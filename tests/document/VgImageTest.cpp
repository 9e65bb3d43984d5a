/*
 * Checks an image shape from loading a picture, through processing and display, to the raster made
 * for a job. A loaded picture gives the shape its resolution, millimetre size and path;
 * updateProcessedImage then applies the settings and updateShowImage chooses what getShowImage
 * returns, so tests that change processing settings call them in that order before reading pixels.
 * Job output goes through processScaledImage, which also needs a layer for its line spacing. Edits
 * form a recorded list that genTempImage replays on a working copy. The pictures are tiny, so
 * expected pixels and sizes can be worked out by hand.
 */
#include "document/VgImage.h"

#include "document/VgGroup.h"
#include "document/VgLayer.h"
#include "document/VgShapeFactory.h"
#include "document/VgText.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <opencv2/core.hpp>

#include <memory>

namespace {

// A picture of the given size and resolution whose pixels are opaque greys of the given values,
// repeated along each row.
QImage greyImage(int width, int height, int dotsPerMeterX, int dotsPerMeterY, const std::vector<int>& values = {90})
{
    // The constructor leaves the pixels uninitialised, so the loops have to write every one.
    // ARGB32 is not premultiplied, so a test can store a colour under zero alpha and still read it
    // back.
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // With values {0, 127, 128, 255}, column 5 takes index 5 % 4 = 1 and so 127. The list
            // must not be empty, or the modulo would divide by zero.
            const int v = values[static_cast<size_t>(x) % values.size()];
            image.setPixel(x, y, qRgba(v, v, v, 255));
        }
    // The resolution decides the millimetre size of the shape: at 10000 dots per metre a pixel is
    // 0.1 mm, so 100 pixels become 10 mm.
    image.setDotsPerMeterX(dotsPerMeterX);
    image.setDotsPerMeterY(dotsPerMeterY);
    return image;
}

// One channel is enough to identify a grey pixel, because its red, green and blue are equal.
int blueAt(const QImage& image, int x, int y)
{
    return qBlue(image.pixel(x, y));
}

} // namespace

TEST(VgImage, NewShapeJson)
{
    VgImage image;
    const QJsonObject o = image.toJson().toObject();
    EXPECT_EQ(o.value("mode").toInt(), 3);
    EXPECT_EQ(o.value("show").toInt(), 2);
    // The fallback is the opposite of the expected value, so a missing key fails the check instead
    // of passing by default. The -1 and "x" fallbacks below do the same.
    EXPECT_EQ(o.value("isInvert").toBool(true), false);
    EXPECT_DOUBLE_EQ(o.value("fillInterval").toDouble(), 0.1);
    EXPECT_DOUBLE_EQ(o.value("dpi").toDouble(), 254);
    EXPECT_DOUBLE_EQ(o.value("grayscale").toDouble(), 1);
    EXPECT_DOUBLE_EQ(o.value("dpiZoom").toDouble(), 1);
    EXPECT_EQ(o.value("minPower").toInt(-1), 0);
    EXPECT_EQ(o.value("origImage").toString("x"), QString());
    EXPECT_EQ(o.value("shape").toObject().value("type").toString(), "Image");
    const QStringList keys{"shape", "mode", "show", "isInvert", "overScan", "fillInterval", "dpi", "contrastRatio",
                           "brightness", "grayscale", "enhancedRadius", "enhancementQuantity", "minPower", "xScale",
                           "yScale", "dpiZoom", "origImage"};
    // The count catches extra keys and the loop catches missing ones; together they pin the exact
    // key set.
    EXPECT_EQ(o.keys().size(), keys.size());
    for (const QString& key : keys)
        EXPECT_TRUE(o.contains(key)) << key.toStdString();
}

TEST(VgImage, LoadingTakesResolutionAndSizeFromThePicture)
{
    QTemporaryDir dir;
    const QString png = dir.filePath("picture.png");
    // PNG records resolution in pixels per metre, so 11811 survives the trip through the file.
    ASSERT_TRUE(greyImage(100, 50, 11811, 11811).save(png));

    VgImage fromFile;
    fromFile.loadImage(png);
    // 11811 * 0.0254 is 299.9994, reported as a whole 300. The scales keep the unrounded 1000 /
    // 11811 = 0.08467 mm per pixel, which makes 100 pixels 8.467 mm wide.
    EXPECT_DOUBLE_EQ(fromFile.getDpi(), 300);
    EXPECT_NEAR(fromFile.getXScale(), 0.08467, 1e-5);
    EXPECT_NEAR(fromFile.getYScale(), 0.08467, 1e-5);
    const QRectF r = fromFile.getRect2();
    EXPECT_EQ(r.topLeft(), QPointF(0, 0));
    EXPECT_NEAR(r.width(), 8.467, 1e-3);
    EXPECT_NEAR(r.height(), 4.233, 1e-3);
    EXPECT_EQ(fromFile.getPath().boundingRect(), r);
    EXPECT_FALSE(fromFile.toJson().toObject().value("origImage").toString().isEmpty());

    // The dpi follows the horizontal resolution, 3780 giving 96 even with 11811 down, while each
    // axis keeps its own scale. Negative resolutions fall back to 3778 dots per metre on both
    // axes, which is 95.96 and so again 96 dpi.
    const struct { int dpmX; int dpmY; double dpi; double xScale; double yScale; } cases[] = {
        {11811, 11811, 300, 1000.0 / 11811, 1000.0 / 11811},
        {3780, 11811, 96, 1000.0 / 3780, 1000.0 / 11811},
        {-1, -5, 96, 1000.0 / 3778, 1000.0 / 3778},
    };
    for (const auto& c : cases) {
        VgImage image;
        image.loadImage(greyImage(10, 20, c.dpmX, c.dpmY));
        EXPECT_DOUBLE_EQ(image.getDpi(), c.dpi) << c.dpmX;
        EXPECT_DOUBLE_EQ(image.getXScale(), c.xScale);
        EXPECT_DOUBLE_EQ(image.getYScale(), c.yScale);
        EXPECT_DOUBLE_EQ(image.getRect2().width(), 10 * c.xScale);
        EXPECT_DOUBLE_EQ(image.getRect2().height(), 20 * c.yScale);
    }
}

TEST(VgImage, BadFilesLeaveTheShapeAsItWas)
{
    QTemporaryDir dir;
    QFile junk(dir.filePath("junk.png"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture at all");
    junk.close();
    QFile empty(dir.filePath("empty.png"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();

    // The same shape takes all three failures in turn. 254 is the dpi of a new shape, so finding
    // it after each attempt shows that nothing was half loaded.
    VgImage image;
    for (const QString& name : {QString("missing.png"), QString("empty.png"), QString("junk.png")}) {
        image.loadImage(dir.filePath(name));
        EXPECT_TRUE(image.getOrginImage().isNull()) << name.toStdString();
        EXPECT_TRUE(image.getPath().isEmpty());
        EXPECT_DOUBLE_EQ(image.getDpi(), 254);
    }
    // Processing has to cope with a shape that holds no picture and leave both results empty.
    image.updateProcessedImage();
    EXPECT_TRUE(image.getShowGrayImage().isNull());
    EXPECT_TRUE(image.processScaledImage().empty());

    // An unsupported format keeps its Base64 text but gives no picture.
    VgImage mono;
    mono.loadImage(QImage(8, 8, QImage::Format_Mono));
    EXPECT_TRUE(mono.getOrginImage().isNull());
    EXPECT_TRUE(mono.getPath().isEmpty());
}

TEST(VgImage, FillIntervalFloorOnlyInTheSetter)
{
    VgImage image;
    // The setter raises 0.05 to 0.1, but reading JSON keeps 0.05, so a stored document is not
    // altered by being opened.
    image.setFillInterval(0.05);
    EXPECT_DOUBLE_EQ(image.getFillInterval(), 0.1);
    QJsonObject o = image.toJson().toObject();
    o.insert("fillInterval", 0.05);
    VgImage read;
    read.fromJson(o);
    EXPECT_DOUBLE_EQ(read.getFillInterval(), 0.05);
}

TEST(VgImage, SharpeningStaysInTheControlsRange)
{
    // The tile count sizes the equalisation's tables: a stored value far out of range is clamped
    // when read, set or applied.
    VgImage image;
    image.loadImage(greyImage(4, 2, 11811, 11811, {0, 127, 128, 255}));
    image.setEnhancementQuantity(10);
    const std::pair<int, int> cases[] = {{300, 100}, {-5, 0}, {7, 7}};
    for (const auto& [stored, expected] : cases) {
        SCOPED_TRACE(stored);
        QJsonObject o = image.toJson().toObject();
        o.insert("enhancedRadius", stored);
        VgImage read;
        read.fromJson(o);
        EXPECT_EQ(read.getEnhancedRadius(), expected);
        // The check above covers clamping while reading; this one covers the setter. Both turn 300
        // into 100 and -5 into 0, and let 7 through.
        read.setEnhancedRadius(stored);
        EXPECT_EQ(read.getEnhancedRadius(), expected);
        // No update method was called on this shape, so a 4 x 2 picture here means that fromJson
        // ran the processing itself.
        EXPECT_EQ(read.getShowImage().size(), QSize(4, 2));
    }
}

TEST(VgImage, JsonRoundTripRebuildsThePictures)
{
    VgImage image;
    image.loadImage(greyImage(4, 2, 11811, 11811, {0, 127, 128, 255}));
    image.setMode(0);
    image.setContrastRatio(12);
    image.setEnhancedRadius(2);
    image.setEnhancementQuantity(10);
    image.setMinPower(7);
    image.setDpiZoom(127);
    image.transformTo(QTransform::fromTranslate(3, 4));

    VgImage read;
    // The spy is attached before reading so that it sees the whole of fromJson, which must
    // announce the grey picture once rather than once per restored setting.
    QSignalSpy grey(&read, &VgImage::onShowGrayImageChanged);
    read.fromJson(image.toJson());
    EXPECT_EQ(grey.count(), 1);
    EXPECT_EQ(read.toJson(), image.toJson());
    EXPECT_EQ(read.getMinPower(), 7);
    // Geometry is stored to two decimals.
    const QRectF box = read.getBoundingRect().toRectF();
    EXPECT_EQ(box.topLeft(), QPointF(3, 4));
    // Four pixels of 1000 / 11811 mm are 0.3387 mm wide and are stored as 0.34. The tolerance is
    // half of the last stored digit.
    EXPECT_NEAR(box.width(), image.getBoundingRect().toRectF().width(), 0.005);
    EXPECT_EQ(read.getShowImage().size(), QSize(4, 2));
    EXPECT_EQ(read.getShowGrayImage().format(), QImage::Format_ARGB32);

    // Missing keys read as 0 or false; a broken picture leaves the shape without one.
    VgImage sparse;
    // A new shape has mode 3, show 2 and grayscale 1, so the zeros below prove that absent keys
    // overwrite the defaults instead of keeping them.
    sparse.fromJson(QJsonObject{{"shape", QJsonObject{{"type", "Image"}}}, {"origImage", "@@@"}});
    EXPECT_EQ(sparse.getMode(), 0);
    EXPECT_EQ(sparse.getShow(), 0);
    EXPECT_DOUBLE_EQ(sparse.getGrayscale(), 0);
    EXPECT_TRUE(sparse.getOrginImage().isNull());
    EXPECT_TRUE(sparse.getShowImage().isNull());
}

TEST(VgImage, ModeZeroThresholdsAt128)
{
    VgImage image;
    image.loadImage(greyImage(4, 1, 3780, 3780, {0, 127, 128, 255}));
    // Show is left at its initial 2, which displays the processed picture. The values 127 and 128
    // sit on either side of the threshold: 127 goes to 0 and 128 to 255.
    image.setMode(0);
    image.updateProcessedImage();
    image.updateShowImage();
    const QImage shown = image.getShowImage();
    EXPECT_EQ(blueAt(shown, 0, 0), 0);
    EXPECT_EQ(blueAt(shown, 1, 0), 0);
    EXPECT_EQ(blueAt(shown, 2, 0), 255);
    EXPECT_EQ(blueAt(shown, 3, 0), 255);
}

TEST(VgImage, ShownPicture)
{
    VgImage image;
    QImage source = greyImage(2, 1, 3780, 3780, {40});
    // Three different channels under zero alpha show whether inversion treats each channel
    // separately and leaves alpha alone.
    source.setPixel(1, 0, qRgba(10, 20, 30, 0));
    image.loadImage(source);
    image.setIsInvert(true);
    image.updateProcessedImage();

    image.setShow(0);
    image.updateShowImage();
    // Inversion gives 255 - 40 = 215, and turns 10, 20, 30 into 245, 235, 225 with alpha still 0.
    EXPECT_EQ(image.getShowImage().pixel(0, 0), qRgba(215, 215, 215, 255));
    EXPECT_EQ(image.getShowImage().pixel(1, 0), qRgba(245, 235, 225, 0));
    // The getter returns the inverted picture too, not the pixels as they were loaded.
    EXPECT_EQ(image.getOrginImage().pixel(0, 0), qRgba(215, 215, 215, 255));

    image.setShow(1);
    image.updateShowImage();
    EXPECT_EQ(qBlue(image.getShowImage().pixel(0, 0)), 40); // the grey preview is never inverted
    EXPECT_EQ(qAlpha(image.getShowImage().pixel(1, 0)), 0);

    image.setShow(2);
    image.updateShowImage();
    EXPECT_EQ(qBlue(image.getShowImage().pixel(0, 0)), 215);
    EXPECT_EQ(qAlpha(image.getShowImage().pixel(1, 0)), 0);

    // A one-channel source is BGRA after processing.
    VgImage grey;
    QImage g8(3, 3, QImage::Format_Grayscale8);
    g8.fill(77);
    grey.loadImage(g8);
    grey.updateProcessedImage();
    grey.setShow(0);
    grey.updateShowImage();
    EXPECT_EQ(grey.getShowImage().format(), QImage::Format_ARGB32);
}

TEST(VgImage, HitTestAndSetRect)
{
    VgImage image;
    image.loadImage(greyImage(100, 50, 10000, 10000)); // 10 x 5 mm
    image.transformTo(QTransform().rotate(90));
    // rotate(90) maps (x, y) to (-y, x), so the box now spans x from -5 to 0 and y from 0 to 10. A
    // hit returns 0 and a miss -1.
    EXPECT_EQ(image.contains(QPointF(-2, 5)), 0);
    EXPECT_EQ(image.contains(QPointF(2, 5)), -1);

    const QTransform before = image.getTransform();
    // Setting the box the shape already has must leave the transform exactly equal, with no
    // rounding drift.
    image.setRect(image.getPath().boundingRect());
    EXPECT_EQ(image.getTransform(), before);

    // The rectangle applies to the box after rotation: 5 x 10 mm becomes 10 x 40 mm, a stretch of
    // 2 across and 4 down.
    image.setRect(QRectF(20, 30, 10, 40));
    const QRectF box = image.getPath().boundingRect();
    EXPECT_NEAR(box.x(), 20, 1e-9);
    EXPECT_NEAR(box.y(), 30, 1e-9);
    EXPECT_NEAR(box.width(), 10, 1e-9);
    EXPECT_NEAR(box.height(), 40, 1e-9);
}

TEST(VgImage, JobPictureAtTheLayerGrid)
{
    // Declared before the image, so the layer is destroyed after the shape that was given its
    // address.
    VgLayer layer;
    layer.setFillInterval(0.1);
    VgImage image;
    image.loadImage(greyImage(100, 100, 10000, 10000)); // 10 x 10 mm
    image.updateProcessedImage();
    EXPECT_TRUE(image.processScaledImage().empty()); // no layer yet
    image.setLayer(&layer);
    const cv::Mat& job = image.processScaledImage();
    EXPECT_EQ(job.cols, 100);
    // 10 mm at a spacing of 0.1 mm is 100 steps. Rows get one line more than that, columns do not.
    EXPECT_EQ(job.rows, 101);
    EXPECT_EQ(job.type(), CV_8UC4);

    // Stretched to 20 mm wide, then turned 90 degrees: the 20 mm side runs down the job picture.
    image.transformTo(QTransform::fromScale(2, 1) * QTransform().rotate(90));
    const cv::Mat& turned = image.processScaledImage();
    EXPECT_EQ(turned.cols, 100);
    EXPECT_EQ(turned.rows, 201);

    // A spacing wider than the shape leaves no raster to make, so callers must be ready for an
    // empty result.
    layer.setFillInterval(50);
    EXPECT_TRUE(image.processScaledImage().empty());
}

TEST(VgImage, AJobsCopyMakesTheSameJobPicture)
{
    VgLayer layer;
    layer.setFillInterval(0.1);
    VgImage image;
    image.loadImage(greyImage(100, 60, 10000, 10000, {10, 90, 200, 140}));
    image.setGrayscale(2);
    image.setIsInvert(true);
    image.updateProcessedImage();
    image.setLayer(&layer);
    image.transformTo(QTransform::fromScale(1.5, 1) * QTransform().rotate(30));
    // The caller owns the copy. It is taken once everything is set but before the shape has made a
    // job picture, so the copy has to compute its own.
    const std::unique_ptr<VgShape> copy(image.jobCopy());
    const cv::Mat fromShape = image.processScaledImage();
    const cv::Mat fromCopy = qobject_cast<VgImage*>(copy.get())->processScaledImage();
    ASSERT_FALSE(fromShape.empty());
    // The norm needs equal sizes, hence the assertions first. NORM_INF is the largest single
    // difference, so 0 means identical pixels.
    ASSERT_EQ(fromCopy.size(), fromShape.size());
    EXPECT_EQ(cv::norm(fromCopy, fromShape, cv::NORM_INF), 0.0);
}

TEST(VgImage, ResolutionResample)
{
    VgImage image;
    image.loadImage(greyImage(50, 10, 5000, 5000)); // 10 x 2 mm
    image.updateProcessedImage();
    // 5000 dots per metre is 127 dpi, so asking for 254 doubles 50 x 10 to 100 x 20. The
    // resampling comes after processing and before the shown picture is refreshed.
    image.setDpiZoom(254);
    image.updateImageDpi();
    image.updateShowImage();
    EXPECT_EQ(image.getShowImage().size(), QSize(100, 20));

    VgImage capped;
    capped.loadImage(greyImage(50, 10, 5000, 5000));
    capped.updateProcessedImage();
    // 1270 / 127 would enlarge ten times to 500 x 100, but the result stops at four times the
    // source.
    capped.setDpiZoom(1270);
    capped.updateImageDpi();
    capped.updateShowImage();
    EXPECT_EQ(capped.getShowImage().size(), QSize(200, 40));
}

TEST(VgImage, EditsAndMagicWand)
{
    VgImage image;
    QImage source = greyImage(6, 4, 3780, 3780, {200});
    for (int y = 0; y < 4; ++y)
        source.setPixel(3, y, qRgba(0, 0, 255, 255)); // a blue wall
    image.loadImage(source);
    image.updateProcessedImage();

    image.genTempImage();
    image.setShow(1);
    image.updateShowImage();
    EXPECT_EQ(image.getShowImage().format(), QImage::Format_Grayscale8); // grey of the working copy
    EXPECT_EQ(qGray(image.getShowImage().pixel(0, 0)), 200);

    // Showing the source makes the working copy share it; the wand must still leave the source alone.
    image.setShow(0);
    image.updateShowImage();
    // The seed is in picture pixels, not millimetres: the whole picture is only about 1.6 mm wide.
    // It lands left of the wall.
    image.magicWandImage(QPointF(1.9, 2.7), 5);
    ASSERT_EQ(image.getEditOps().size(), 1);
    EXPECT_EQ(image.getEditOps()[0]->kind, VgImageEditOp::MagicWand);
    EXPECT_EQ(image.getEditOps()[0]->seed, QPointF(1.9, 2.7));
    EXPECT_EQ(qAlpha(image.getOrginImage().pixel(0, 0)), 255);
    image.setShow(1);
    image.updateShowImage();
    // The area around the seed now reads 0. Column 5 has the same grey but lies behind the wall
    // and keeps 200, so the wand spreads through connected pixels rather than matching by value.
    EXPECT_EQ(qGray(image.getShowImage().pixel(0, 0)), 0);
    EXPECT_EQ(qGray(image.getShowImage().pixel(5, 0)), 200);

    // Replaying the list from the source gives the same working picture.
    image.genTempImage();
    image.updateShowImage();
    EXPECT_EQ(qGray(image.getShowImage().pixel(0, 0)), 0);
    EXPECT_EQ(qGray(image.getShowImage().pixel(5, 0)), 200);

    // A crop past the right and bottom edges is clipped to the picture.
    image.getEditOps().append(VgImageEditOp::crop(QRectF(2, 1, 50, 50), QRectF(0, 0, 6, 4)));
    image.genTempImage();
    image.updateShowImage();
    EXPECT_EQ(image.getShowImage().size(), QSize(4, 3));

    VgImage blank;
    // Without a picture the wand has nothing to act on and must not record an edit.
    blank.magicWandImage(QPointF(0, 0), 5);
    EXPECT_TRUE(blank.getEditOps().isEmpty());
}

TEST(VgImage, CloneCopiesSettingsAndSharesEditRecords)
{
    QObject owner;
    auto* image = new VgImage(&owner);
    image->loadImage(greyImage(4, 4, 3780, 3780));
    image->setMode(1);
    image->setGrayscale(2);
    image->setDpiZoom(100);
    image->setMinPower(9);
    image->getEditOps().append(VgImageEditOp::magicWand(QPointF(1, 1), 3));
    image->updateProcessedImage();
    image->updateShowImage();

    std::unique_ptr<VgImage> copy(qobject_cast<VgImage*>(image->clone()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->parent(), &owner);
    // The clone got the same parent as its source; detaching it makes the unique_ptr its sole
    // owner.
    copy->setParent(nullptr);
    EXPECT_EQ(copy->toJson(), image->toJson());
    EXPECT_EQ(copy->getShowImage(), image->getShowImage());
    ASSERT_EQ(copy->getEditOps().size(), 1);
    // Equal addresses mean that the two lists hold the same record objects, so altering a record
    // through one shape shows in the other.
    EXPECT_EQ(copy->getEditOps()[0].get(), image->getEditOps()[0].get());
    EXPECT_TRUE(copy->processScaledImage().empty()); // no layer: nothing was carried over either
}

TEST(ShapeFactory, CreatesImageAndTextMembers)
{
    std::unique_ptr<VgShape> image(VgShapeFactory::create("Image", nullptr));
    std::unique_ptr<VgShape> text(VgShapeFactory::create("Text", nullptr));
    ASSERT_TRUE(qobject_cast<VgImage*>(image.get()));
    ASSERT_TRUE(qobject_cast<VgText*>(text.get()));

    VgGroup group;
    auto* picture = new VgImage(&group);
    picture->loadImage(greyImage(10, 10, 3780, 3780));
    auto* label = new VgText(&group);
    label->setText("Hi");
    // The label needs its outline before updateGroupPath combines the members.
    label->genPath();
    group.originShapes() << picture << label;
    group.updateGroupPath();

    VgGroup read;
    read.fromJson(group.toJson());
    ASSERT_EQ(read.originShapes().size(), 2);
    auto* readPicture = qobject_cast<VgImage*>(read.originShapes()[0]);
    auto* readLabel = qobject_cast<VgText*>(read.originShapes()[1]);
    ASSERT_TRUE(readPicture);
    ASSERT_TRUE(readLabel);
    EXPECT_EQ(readPicture->toJson(), picture->toJson());
    EXPECT_EQ(readLabel->getText(), "Hi");
    const QRectF labelBox = label->getPath().boundingRect();
    const QRectF readBox = readLabel->getPath().boundingRect();
    EXPECT_NEAR(readBox.left(), labelBox.left(), 0.005); // stored to two decimals
    EXPECT_NEAR(readBox.bottom(), labelBox.bottom(), 0.005);
    // Left and right edges can each be off by 0.005, so the width is allowed twice that.
    EXPECT_NEAR(readBox.width(), labelBox.width(), 0.01);
}

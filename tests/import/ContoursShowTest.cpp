/*
 * Draws small pictures in memory, hands them to a VgContoursShow item and checks the outlines it
 * ends up holding, so expected positions and counts follow from the drawn geometry. Work started
 * by updateImagePath or updatePath finishes through the event loop, which is why the tests spin it
 * with qWaitFor until getLoading, the outlines or a signal shows the result. Zooming is checked on
 * pixels the item paints into an image, with no window. The last test leaves the item out and
 * compares the ways of appending to VgContours directly.
 */
#include "import/VgContours.h"
#include "import/VgContoursShow.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

namespace {

// The squares never touch, so a trace should give one outline for each. For size 200 and count 3
// the step is 50: squares of 25 pixels start at (25, 25), (75, 50) and (125, 75), leaving gaps of
// 25 pixels between columns.
QImage squares(int size, int count)
{
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    const int step = size / (count + 1);
    for (int i = 0; i < count; ++i)
        p.fillRect(step / 2 + i * step, step / 2 + i * step / 2, step / 2, step / 2, Qt::black);
    return img;
}

QImage noise(int size)
{
    QImage img(size, size, QImage::Format_ARGB32);
    // A fixed seed gives the same picture on every run. The 32-bit unsigned arithmetic wraps by
    // definition, and bit 16 decides the colour because the lowest bits of such a generator repeat
    // after very short periods.
    quint32 seed = 12345;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            seed = seed * 1664525u + 1013904223u;
            img.setPixel(x, y, (seed >> 16) & 1 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    return img;
}

struct Disc
{
    QPointF centre;
    double radius;
    QColor colour;
};

QImage discsOnWhite(const QSize& size, std::initializer_list<Disc> discs)
{
    QImage img(size, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Without a pen the disc's extent is exactly twice its radius; an outline stroke would widen
    // it and shift the edges the tests measure.
    p.setPen(Qt::NoPen);
    for (const Disc& disc : discs) {
        p.setBrush(disc.colour);
        p.drawEllipse(disc.centre, disc.radius, disc.radius);
    }
    return img;
}

// How many of the outlines lie around the box, give or take a few pixels.
int outlinesAround(VgContoursShow& item, const QRect& box)
{
    const QList<QPainterPath>& outlines = item.getContours()->getPaths();
    // The width condition keeps out fragments: for a box 120 wide, an outline has to be more than
    // 60 wide and stay within 4 pixels of the box on each side.
    return int(std::count_if(outlines.begin(), outlines.end(), [&box](const QPainterPath& outline) {
        const QRect at = outline.boundingRect().toAlignedRect();
        return !outline.isEmpty() && box.adjusted(-4, -4, 4, 4).contains(at) && at.width() > box.width() / 2;
    }));
}

// Runs the contour pipeline and waits until its outlines are in.
bool extract(VgContoursShow& item)
{
    item.updateImagePath();
    // False means ten seconds went by with the item still loading. An item that started no work
    // passes at once.
    return QTest::qWaitFor([&item] { return !item.getLoading(); }, 10000);
}

QImage render(VgContoursShow& item)
{
    QImage out(int(item.width()), int(item.height()), QImage::Format_ARGB32);
    // White shows wherever the item paints nothing, so a pixel test can tell the picture from its
    // surroundings.
    out.fill(Qt::white);
    QPainter p(&out);
    item.paint(&p);
    return out;
}

} // namespace

TEST(ContoursShow, contourPipelineDrawsEveryContourFromTheFirst)
{
    VgContoursShow item;
    item.updateImagePath(); // no picture: nothing happens
    EXPECT_TRUE(item.getContours()->getPaths().isEmpty());

    item.setImage(discsOnWhite(QSize(120, 120), {{QPointF(60, 60), 40, Qt::black}}));
    item.setMinThreshold(50);
    item.setMaxThreshold(150);
    item.setDenoisingStrength(0);
    item.setMaxerr(40);
    ASSERT_TRUE(extract(item));
    // A copy of the list, so filtering the contours later leaves these outlines as they were.
    const QList<QPainterPath> paths = item.getContours()->getPaths();
    ASSERT_FALSE(paths.isEmpty());
    // The first contour is drawn too: the outline lies on the disc's edge.
    EXPECT_FALSE(paths.first().isEmpty());
    // A radius of 40 gives a width of 80; the tolerance covers an edge found slightly inside or
    // outside the true circle.
    EXPECT_NEAR(paths.first().boundingRect().width(), 80, 4);
    EXPECT_FALSE(item.getContours()->getPath().isEmpty());

    // The edge band's outer and inner contours are near duplicates: one is kept, and drawn.
    item.filterContours();
    ASSERT_EQ(item.getContours()->getPaths().size(), 1);
    EXPECT_NEAR(item.getContours()->getPaths().first().boundingRect().width(), 80, 4);
    // Clearing drops only the combined path; the list of single outlines keeps its one entry.
    item.clearPath();
    EXPECT_TRUE(item.getContours()->getPath().isEmpty());
    EXPECT_EQ(item.getContours()->getPaths().size(), 1);
}

// The GUI thread goes on while the contours are found; settings changed meanwhile are run after,
// so the outlines shown are those of the last settings.
TEST(ContoursShow, contourPipelineRunsOnThePoolAndEndsWithTheLastSettings)
{
    VgContoursShow item;
    // The grey disc's edges are weaker than Canny's default high threshold.
    item.setImage(discsOnWhite(QSize(400, 200), {{QPointF(100, 100), 60, Qt::black}, {QPointF(300, 100), 60, QColor(200, 200, 200)}}));
    QSignalSpy loading(&item, &VgContoursShow::onLoadingChanged);
    item.updateImagePath();
    EXPECT_TRUE(item.getLoading());
    // No events have been processed since the start, so even a finished run could not have
    // delivered its outlines yet.
    EXPECT_TRUE(item.getContours()->getPaths().isEmpty()) << "the outlines come through the event loop";
    EXPECT_TRUE(item.getContours()->getPath().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !item.getLoading(); }, 10000));
    // One change to loading and one back.
    EXPECT_EQ(loading.count(), 2);
    // Centre 100 less radius 60 gives 40, and the diameter is 120; the grey disc's box lies 200
    // further right.
    const QRect strong(40, 40, 120, 120);
    const QRect faint(240, 40, 120, 120);
    EXPECT_GE(outlinesAround(item, strong), 1);
    EXPECT_EQ(outlinesAround(item, faint), 0) << "weak edges alone are no contour";

    // This run starts with the high threshold, and the next request arrives while it is under way.
    // Loading has to stay true across both runs, or the wait below could end on the first run's
    // outlines, without the grey disc.
    item.setMaxThreshold(255);
    item.updateImagePath();
    item.setMinThreshold(50);
    item.setMaxThreshold(150);
    item.updateImagePath();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !item.getLoading(); }, 10000));
    EXPECT_GE(outlinesAround(item, strong), 1);
    EXPECT_GE(outlinesAround(item, faint), 1) << "the second run's lower thresholds find the grey disc";
    // Filtered as on confirmation, from the contours of that last run.
    item.filterContours();
    EXPECT_GE(outlinesAround(item, faint), 1);
}

TEST(ContoursShow, settersSignalChangesOnly)
{
    VgContoursShow item;
    QSignalSpy smooth(&item, &VgContoursShow::smoothnessChanged);
    item.setSmoothness(1);
    item.setSmoothness(1 + 1e-15);
    EXPECT_EQ(smooth.count(), 1);
    // Closeness has to be judged relative to the values: 1e-15 beside 1 is no change, yet 1e-9
    // beside 0 is one, so both calls here signal.
    item.setSmoothness(0);
    item.setSmoothness(1e-9);
    EXPECT_EQ(smooth.count(), 3);
    QSignalSpy threshold(&item, &VgContoursShow::thresholdChanged);
    item.setThreshold(5);
    item.setThreshold(5);
    EXPECT_EQ(threshold.count(), 1);
}

TEST(ContoursShow, fitToScreenAndWheelZoomAboutTheCursor)
{
    VgContoursShow item;
    item.setSize(QSizeF(100, 100));
    QImage red(10, 10, QImage::Format_ARGB32);
    red.fill(Qt::red);
    item.setImage(red);
    item.fitToScreen();
    // The 10-pixel picture is scaled by 10 to fill the item, so red reaches close to the far
    // corner.
    EXPECT_EQ(render(item).pixelColor(95, 95), QColor(Qt::red));
    for (int i = 0; i < 3; ++i) {
        QWheelEvent wheel(QPointF(0, 0), QPointF(0, 0), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&item, &wheel);
    }
    // Three steps towards the user: 0.729 of the scale, the corner at the cursor staying put.
    const QImage shown = render(item);
    // The edge now lies at 72.9, so 71 is inside and 74 outside, with the blended pixels between
    // them left untested.
    EXPECT_EQ(shown.pixelColor(71, 71), QColor(Qt::red));
    EXPECT_NE(shown.pixelColor(74, 74), QColor(Qt::red));
}

TEST(ContoursShow, potracePreviewTracesThePictureOnThePool)
{
    VgContoursShow item;
    item.setPictureSource([] { return squares(200, 3); });
    item.updatePath(); // no display picture: nothing happens
    EXPECT_FALSE(item.getLoading());
    item.setImage(squares(200, 3));
    item.setThreshold(128);
    item.updatePath();
    item.updatePath(); // asked again while tracing: runs after
    ASSERT_TRUE(QTest::qWaitFor([&] { return item.getContours()->getPaths().size() == 3; }, 10000))
        << item.getContours()->getPaths().size() << " outlines";
    // Starts null, so the first union simply takes that outline's rectangle.
    QRectF outlined;
    for (const QPainterPath& outline : item.getContours()->getPaths())
        outlined |= outline.boundingRect();
    EXPECT_EQ(item.getContours()->getPath().boundingRect(), outlined) << "the preview draws all of them";
    // The three outlines may come from the first trace while the repeated one is still to finish.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !item.getLoading(); }, 10000));
    EXPECT_FALSE(item.getCutOff());
}

TEST(ContoursShow, aTraceStoppedByTheTimeLimitIsReportedAsCutOff)
{
    VgContoursShow item;
    item.setImage(squares(20, 1));
    // The traced picture comes from the source, not from the small display picture. Noise of 700
    // by 700 pixels keeps the trace busy enough to be still running when it is told to stop.
    item.setPictureSource([] { return noise(700); });
    item.setThreshold(128);
    QSignalSpy cut(&item, &VgContoursShow::cutOffChanged);
    item.updatePath();
    ASSERT_TRUE(QTest::qWaitFor([&] { return item.getLoading(); }, 10000));
    item.onTimout(); // what the loading timer does after 3 seconds
    EXPECT_FALSE(item.getLoading());
    // Loading ends at once, but the cut-off is reported only later, through the event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return cut.count() == 1; }, 30000));
    EXPECT_TRUE(item.getCutOff());
}

TEST(ContoursShow, outlinesAppendedTogetherAreTheOnesAppendedOneByOne)
{
    QPainterPath square;
    square.addRect(0, 0, 4, 4);
    QPainterPath disc;
    disc.addEllipse(QPointF(10, 10), 3, 3);
    QPainterPath open;
    open.moveTo(1, 1);
    open.lineTo(5, 2);
    // Includes an open line, an empty path and a repeated square, so dropping, closing or merging
    // outlines would show up.
    const QList<QPainterPath> outlines{square, disc, open, QPainterPath(), square};
    QPainterPath combined;
    for (const QPainterPath& outline : outlines)
        combined.addPath(outline);
    VgContours together;
    VgContours madeAhead; // the combined path made beforehand, as the trace makes it
    VgContours oneByOne;
    // The second round appends to contours that already hold outlines, ending with ten entries
    // each.
    for (int round = 0; round < 2; ++round) {
        together.append(outlines);
        madeAhead.append(outlines, combined);
        for (const QPainterPath& outline : outlines)
            oneByOne.append(outline);
    }
    const QPainterPath b = oneByOne.getPath();
    for (const VgContours* contours : {&together, &madeAhead}) {
        EXPECT_EQ(contours->getPaths(), oneByOne.getPaths());
        const QPainterPath a = contours->getPath();
        // Stops the test on a mismatch, since the loop below reads both paths by the same index.
        ASSERT_EQ(a.elementCount(), b.elementCount());
        for (int e = 0; e < a.elementCount(); ++e) {
            const QPainterPath::Element x = a.elementAt(e);
            const QPainterPath::Element y = b.elementAt(e);
            EXPECT_TRUE(x.type == y.type && x.x == y.x && x.y == y.y) << e;
        }
    }
}

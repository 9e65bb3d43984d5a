#include "import/PotraceTracer.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QImage whiteImage(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::white);
    return img;
}

QImage squareImage()
{
    QImage img = whiteImage(40, 40);
    QPainter p(&img);
    p.fillRect(10, 10, 20, 20, Qt::black);
    return img;
}

// Concentric black rings, each one pixel thick band of width 2 with 2 white pixels between.
QImage ringsImage(int rings)
{
    const int size = rings * 8 + 8;
    QImage img = whiteImage(size, size);
    QPainter p(&img);
    for (int i = 0; i < rings; ++i) {
        const int o = 4 + i * 4;
        p.fillRect(o, o, size - 2 * o, size - 2 * o, Qt::black);
        p.fillRect(o + 2, o + 2, size - 2 * o - 4, size - 2 * o - 4, Qt::white);
    }
    return img;
}

bool onlyLines(const QPainterPath& path)
{
    for (int i = 0; i < path.elementCount(); ++i)
        if (path.elementAt(i).type == QPainterPath::CurveToElement)
            return false;
    return true;
}

} // namespace

TEST(PotraceTracer, greyValuesCountTransparencyAsWhite)
{
    QImage img(3, 1, QImage::Format_ARGB32);
    img.setPixel(0, 0, qRgba(255, 255, 255, 255));
    img.setPixel(1, 0, qRgba(0, 0, 0, 0));
    img.setPixel(2, 0, qRgba(10, 20, 30, 128));
    const GreyImage g = PotraceTracer::toGreyImage(img);
    EXPECT_EQ(g.at(0, 0), 762u);
    EXPECT_EQ(g.at(1, 0), 765u);
    EXPECT_EQ(g.at(2, 0), 60u * 128 / 256 + 3 * 127);
}

TEST(PotraceTracer, pathCountsOnSmallBitmaps)
{
    PotraceTracer tracer;
    tracer.setTurdsize(0);
    EXPECT_TRUE(tracer.trace(QImage()).isEmpty());

    const QList<QPainterPath> square = tracer.trace(squareImage());
    ASSERT_EQ(square.size(), 1);
    EXPECT_NEAR(square[0].boundingRect().width(), 20.0, 1.0);
    EXPECT_NEAR(square[0].boundingRect().left(), 10.0, 1.0);

    QImage ring = whiteImage(40, 40);
    {
        QPainter p(&ring);
        p.fillRect(5, 5, 30, 30, Qt::black);
        p.fillRect(12, 12, 16, 16, Qt::white);
    }
    EXPECT_EQ(tracer.trace(ring).size(), 2);

    // Each ring has an outer and an inner boundary; nested child lists are walked once.
    EXPECT_EQ(tracer.trace(ringsImage(30)).size(), 60);
    EXPECT_FALSE(tracer.wasCutOff());
}

TEST(PotraceTracer, thresholdAndModeDecideTheForeground)
{
    PotraceTracer tracer;
    tracer.setThreshold(0);
    EXPECT_TRUE(tracer.trace(squareImage()).isEmpty());

    tracer.setThreshold(255);
    const QList<QPainterPath> all = tracer.trace(whiteImage(20, 10));
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].boundingRect(), QRectF(0, 0, 20, 10));

    QImage clear(20, 10, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    EXPECT_TRUE(tracer.trace(clear).isEmpty());

    tracer.setThreshold(128);
    tracer.setMode(1);
    EXPECT_TRUE(tracer.trace(squareImage()).isEmpty());
}

TEST(PotraceTracer, edgeModeFindsOutlines)
{
    GreyImage black;
    black.width = black.height = 5;
    black.data.assign(25, 0);
    const GreyImage edges = PotraceTracer::edgeBitmap(black, 0.4, 0.0);
    EXPECT_EQ(edges.at(0, 0), 765u);
    EXPECT_EQ(edges.at(2, 2), 0u);
    GreyImage white = black;
    white.data.assign(25, 762);
    for (unsigned v : PotraceTracer::edgeBitmap(white, 0.4, 0.5).data)
        EXPECT_EQ(v, 765u);

    PotraceTracer tracer;
    tracer.setMode(2);
    tracer.setThreshold(128);
    tracer.setTurdsize(0);
    EXPECT_FALSE(tracer.trace(squareImage()).isEmpty());
}

TEST(PotraceTracer, cornersAreTwoLinesAndCurvesOneCubic)
{
    PotraceTracer tracer;
    tracer.setAlphamax(0.0);
    const QList<QPainterPath> corners = tracer.trace(squareImage());
    ASSERT_EQ(corners.size(), 1);
    EXPECT_TRUE(onlyLines(corners[0]));
    // The move and two lines for each of the four corner segments; the last ends at the start.
    EXPECT_EQ(corners[0].elementCount(), 9);

    QImage disc = whiteImage(60, 60);
    {
        QPainter p(&disc);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(30, 30), 20, 20);
    }
    tracer.setAlphamax(1.34);
    const QList<QPainterPath> curves = tracer.trace(disc);
    ASSERT_EQ(curves.size(), 1);
    EXPECT_FALSE(onlyLines(curves[0]));
}

TEST(PotraceTracer, clearedRunningFlagReportsACutOffTrace)
{
    PotraceTracer tracer;
    tracer.setRunning(false);
    EXPECT_TRUE(tracer.trace(squareImage()).isEmpty());
    EXPECT_TRUE(tracer.wasCutOff());
    tracer.setRunning(true);
    EXPECT_EQ(tracer.trace(squareImage()).size(), 1);
    EXPECT_FALSE(tracer.wasCutOff());
}

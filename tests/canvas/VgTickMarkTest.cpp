/*
 * Checks a ruler item with ticks, labels and an origin marker. Scale and interval together fix the
 * spacing of the ticks in pixels; updateMark settles the interval and rebuilds the marker, so
 * tests call it after changing the scale or the origin corner. Tests that need an interval outside
 * the adapted band set it directly and skip that call. The final test paints the item whole and in
 * pieces and compares the two pictures.
 */
#include "canvas/VgTickMark.h"

#include "tests/QtPrinters.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <limits>

namespace {

QStringList labelsOf(const QVector<VgTickMark::Tick>& ticks)
{
    QStringList out;
    for (const VgTickMark::Tick& t : ticks)
        out << t.label;
    return out;
}

} // namespace

TEST(TickMarkInterval, AdaptsByPowersOfTwoIntoTheTenToThirtyPixelBand)
{
    // Interval times scale is the spacing in pixels: 3.9 * 5 = 19.5, 20 * 1.25 = 25, 0.1 * 160 =
    // 16. At scale 20 the next larger interval, 2.5, would give 50.
    const struct
    {
        double scale;
        double interval;
    } cases[] = {{1, 20}, {3.9, 5}, {20, 1.25}, {0.1, 160}};
    for (const auto& c : cases) {
        // The band spans more than a factor of two, so two intervals can fit one scale; a fresh
        // mark keeps an earlier case from deciding which.
        VgTickMark mark;
        mark.setTransformScale(c.scale);
        mark.updateMark();
        EXPECT_DOUBLE_EQ(mark.getInterval(), c.interval) << c.scale;
    }
}

TEST(TickMarkInterval, RefusesInvalidScalesAndLeavesUnusableIntervalsAlone)
{
    VgTickMark mark;
    QSignalSpy spy(&mark, &VgTickMark::transformScaleChanged);
    // NaN fails every ordered comparison, so a plain test for values up to 0 would let it through.
    for (double bad : {0.0, -2.0, std::numeric_limits<double>::quiet_NaN()})
        mark.setTransformScale(bad);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_DOUBLE_EQ(mark.getTransformScale(), 1.0);

    // The setter takes these values as they are. Doubling never lifts 0 or -5 into the band, and
    // halving never brings infinity down.
    for (double bad : {0.0, -5.0, std::numeric_limits<double>::infinity()}) {
        mark.setInterval(bad);
        mark.adaptInterval(); // must return, not loop
        EXPECT_EQ(mark.getInterval(), bad);
        EXPECT_TRUE(mark.horizontalTicks(500).isEmpty());
        EXPECT_TRUE(mark.verticalTicks(500).isEmpty());
    }
}

TEST(TickMarkLabels, EveryFifthTickFromTheOriginIsLabelled)
{
    VgTickMark mark;
    mark.setTransformScale(20);
    mark.updateMark();
    const QVector<VgTickMark::Tick> ticks = mark.horizontalTicks(25 * 25);
    // Only labelled ticks are listed. They lie 5 * 25 = 125 px and 6.25 units apart; the one at
    // 625, the length asked for, is left out.
    EXPECT_EQ(labelsOf(ticks), (QStringList{"0", "6.25", "12.50", "18.75", "25"}));
    EXPECT_DOUBLE_EQ(ticks[1].position, 125);

    EXPECT_EQ(VgTickMark::formatLabel(12.5), "12.50");
    EXPECT_EQ(VgTickMark::formatLabel(50), "50");
    EXPECT_EQ(VgTickMark::formatLabel(-6.25), "-6.25");
}

TEST(TickMarkLabels, OriginCornerFlipsTheSignsAndNegativeOriginsKeepCounting)
{
    VgTickMark mark;
    mark.setInterval(2); // spacing 2 px per tick at scale 1, labels every 10 px
    mark.setOriginCanvasIndex(1);
    EXPECT_EQ(labelsOf(mark.horizontalTicks(25)).mid(0, 3), (QStringList{"0", "-10", "-20"}));
    EXPECT_EQ(labelsOf(mark.verticalTicks(25)).mid(0, 3), (QStringList{"0", "10", "20"}));
    mark.setOriginCanvasIndex(3);
    EXPECT_EQ(labelsOf(mark.verticalTicks(25)).mid(0, 2), (QStringList{"0", "-10"}));

    mark.setOriginCanvasIndex(0);
    mark.setOriginCanvas(QPointF(-13, 0));
    // Set again after the origin, because 2 px lies below the adapted band and the test needs
    // exactly this spacing.
    mark.setInterval(2);
    const QVector<VgTickMark::Tick> ticks = mark.horizontalTicks(20);
    ASSERT_FALSE(ticks.isEmpty());
    // The walk starts at fmod(-13, 2) = -1, tick number 6; the first labelled one is number 10.
    EXPECT_DOUBLE_EQ(ticks.first().position, 7);
    // Tick 10 stands for 10 * 2 = 20 units and lies at -13 + 20 = 7.
    EXPECT_EQ(ticks.first().label, "20");
}

TEST(TickMarkMarker, FollowsTheOriginCorner)
{
    VgTickMark mark;
    mark.setOriginCanvas(QPointF(100, 100));
    EXPECT_TRUE(mark.getMarker().contains(QPointF(105, 105)));
    mark.setOriginCanvasIndex(3);
    EXPECT_TRUE(mark.getMarker().contains(QPointF(105, 105))); // not rebuilt until updateMark
    mark.updateMark();
    EXPECT_FALSE(mark.getMarker().contains(QPointF(105, 105)));
    EXPECT_TRUE(mark.getMarker().contains(QPointF(95, 95)));
    // 7 names no corner, which leaves the marker empty instead of keeping the old one.
    mark.setOriginCanvasIndex(7);
    mark.updateMark();
    EXPECT_TRUE(mark.getMarker().isEmpty());
}

// The item's textures cover only its painted region, one texture a rectangle: pieced together
// they must show every pixel of one picture of the whole item, each exactly once.
TEST(TickMarkPicture, TheRegionsPiecesShowThePictureOfTheWholeItem)
{
    const QSize size(1000, 800);
    // A marker on the canvas, and one across both bands where marker and bands overlap.
    for (const QPointF origin : {QPointF(420, 530), QPointF(12, 14)}) {
        VgTickMark mark;
        mark.setSize(size);
        mark.setTransformScale(3);
        mark.setOriginCanvas(origin);
        mark.updateMark();
        QImage whole(size, QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::transparent);
        {
            QPainter painter(&whole);
            mark.paint(&painter);
        }
        QImage pieced(size, QImage::Format_ARGB32_Premultiplied);
        pieced.fill(Qt::transparent);
        long long area = 0;
        for (const QRect& rect : mark.paintedRegion()) {
            QImage piece(rect.size(), QImage::Format_ARGB32_Premultiplied);
            piece.fill(Qt::transparent);
            QPainter painter(&piece);
            painter.translate(-rect.topLeft());
            mark.paint(&painter);
            painter.end();
            // Drawing blends, so a half-transparent pixel covered by two pieces would come out
            // denser than in the whole picture.
            QPainter(&pieced).drawImage(rect.topLeft(), piece);
            area += static_cast<long long>(rect.width()) * rect.height();
        }
        EXPECT_TRUE(pieced == whole) << origin.x() << "," << origin.y();
        EXPECT_LT(area * 10, static_cast<long long>(size.width()) * size.height()) << "bands and a mark, not the canvas";
    }
}

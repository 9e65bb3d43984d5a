#include "canvas/VgPreviewOffset.h"

#include <QImage>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QPainterPath square(double x, double size)
{
    QPainterPath p;
    p.addRect(x, 0, size, size);
    return p;
}

// The pixels of the window's items that are the preview's blue; -1 when no picture came.
int bluePixels(QQuickWindow& window)
{
    const QSharedPointer<QQuickItemGrabResult> grab = window.contentItem()->grabToImage();
    if (!grab)
        return -1;
    QSignalSpy ready(grab.data(), &QQuickItemGrabResult::ready);
    window.update();
    if (!ready.wait(5000))
        return -1;
    const QImage picture = grab->image().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            count += colour.blue() - colour.red() > 60 ? 1 : 0;
        }
    }
    return count;
}

} // namespace

// An empty preview keeps no picture of its own; it must still draw once a distance is set, and
// leave the canvas clean again at 0.
TEST(PreviewOffset, DrawsItsOutlineOnlyWhileADistanceIsSet)
{
    QQuickWindow window;
    window.resize(200, 200);
    window.setColor(Qt::white);
    VgPreviewOffset preview(window.contentItem());
    preview.setSize(QSizeF(200, 200));
    const QTransform toPixels = QTransform::fromScale(5, 5);
    preview.setWorkTransform(&toPixels);
    preview.setPaths({square(10, 10)});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(bluePixels(window), 0);

    preview.setOffset(2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bluePixels(window) > 100; }, 5000));
    preview.setOffset(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bluePixels(window) == 0; }, 5000));
}

TEST(PreviewOffset, OutlineFollowsDistanceCornerKindAndTheCurrentSources)
{
    VgPreviewOffset preview;
    preview.setPaths({square(0, 10)});
    preview.setOffset(2);
    const QRectF round = preview.getOffsetPath().boundingRect();
    EXPECT_NEAR(round.width(), 14, 0.05);
    EXPECT_FALSE(preview.getOffsetPath().contains(QPointF(-1.9, -1.9))); // rounded corner
    preview.setOffsetType(VgPreviewOffset::SQUARE);
    EXPECT_NEAR(preview.getOffsetPath().boundingRect().width(), 14, 0.05);
    EXPECT_TRUE(preview.getOffsetPath().contains(QPointF(-1.9, -1.9))); // sharp corner

    // Closing the popup sets 0: the last outline stays for the offset command.
    preview.setOffset(0);
    EXPECT_NEAR(preview.getOffsetPath().boundingRect().width(), 14, 0.05);

    // A new selection never keeps the old outline.
    preview.setPaths({square(100, 4)});
    EXPECT_TRUE(preview.getOffsetPath().isEmpty());
    preview.setOffset(1);
    EXPECT_NEAR(preview.getOffsetPath().boundingRect().left(), 99, 0.05);
}

TEST(PreviewOffset, OpenLinesInwardsAndFuzzyEqualDistances)
{
    VgPreviewOffset preview;
    QPainterPath line;
    line.moveTo(0, 0);
    line.lineTo(10, 0);
    preview.setPaths({line});
    preview.setOffset(-1);
    EXPECT_TRUE(preview.getOffsetPath().isEmpty());

    QSignalSpy spy(&preview, &VgPreviewOffset::offsetChanged);
    preview.setOffset(-1 + 1e-14);
    EXPECT_EQ(spy.count(), 0);
}

TEST(PreviewOffset, RingShowsOnlyItsOuterOffset)
{
    QPainterPath ring;
    ring.addEllipse(QPointF(0, 0), 10, 10);
    ring.addEllipse(QPointF(0, 0), 5, 5);
    VgPreviewOffset preview;
    preview.setPaths({ring});
    EXPECT_EQ(preview.getSourcePaths().size(), 2);
    for (double d : {1.0, -1.0}) {
        preview.setOffset(d);
        const QPainterPath out = preview.getOffsetPath();
        EXPECT_NEAR(out.boundingRect().width(), 20 + 2 * d, 0.1) << d;
        EXPECT_TRUE(out.contains(QPointF(0, 0))) << d; // the hole is united away
    }
}

#include "canvas/VgPreviewOffset.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

QPainterPath square(double x, double size)
{
    QPainterPath p;
    p.addRect(x, 0, size, size);
    return p;
}

} // namespace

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

// Outlines mapped ahead on a second thread must be those mapped one by one on the caller's: the
// same elements to the bit, the same bounds, the same answer to whether each is one piece and the
// same frame of its bounds, for a few outlines (mapped on the caller's thread) and for many, of
// every kind; and a reading that stops early must not wait for the rest.
#include "import/DxfMappedOutlines.h"

#include "document/VgShape.h"
#include "geometry/PathFlatten.h"
#include "tests/SamePath.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QPainterPath outlineNumber(int i)
{
    if (i % 101 == 7)
        return QPainterPath();
    QPainterPath p(QPointF(i * 0.1, -i * 0.3));
    if (i % 89 == 3)
        return p; // a lone move
    for (int k = 1; k < 2 + i % 9; ++k) {
        if (k % 3 == 0)
            p.cubicTo(i + k * 0.5, k * 1.5, i - k * 0.25, k * 2.0, i + 0.1 * k, k * 0.7);
        else
            p.lineTo(i + k * 0.125, k * 0.33);
    }
    if (i % 13 == 0)
        p.addRect(i, 1, 2, 3); // a second piece
    if (i % 2)
        p.closeSubpath();
    return p;
}

bool samePath(const QPainterPath& a, const QPainterPath& b)
{
    return samePath::firstDifference(a, b) == -1;
}

TEST(DxfMappedOutlines, areTheOutlinesMappedOneByOne)
{
    // Millimetres from inches, then upside down about a line.
    const QTransform placement = QTransform::fromScale(25.4, 25.4) * QTransform(1, 0, 0, -1, 0, 123.456);
    for (const int count : {0, 50, 9000}) {
        SCOPED_TRACE(count);
        std::vector<WkDxfDrawingPath> outlines;
        for (int i = 0; i < count; ++i)
            outlines.push_back({outlineNumber(i), QColor(Qt::red)});
        DxfMappedOutlines mapped(outlines.data(), count, placement);
        for (int i = 0; i < count; ++i) {
            const QPainterPath expected = placement.map(outlineNumber(i));
            const DxfMappedOutlines::Mapped next = mapped.next();
            ASSERT_TRUE(samePath(next.path, expected)) << i;
            ASSERT_EQ(next.whole, isWholeSubpath(expected)) << i;
            ASSERT_TRUE(samePath(next.frame, next.whole ? VgShape::boundingFrame(expected) : QPainterPath())) << i;
            // Let go of once taken, so that the drawing and the shapes are not both held.
            ASSERT_TRUE(outlines[size_t(i)].path.isEmpty()) << i;
        }
    }
}

TEST(DxfMappedOutlines, aReadingStoppedEarlyDoesNotWaitForTheRest)
{
    std::vector<WkDxfDrawingPath> outlines(20000, WkDxfDrawingPath{outlineNumber(5), QColor(Qt::blue)});
    DxfMappedOutlines mapped(outlines.data(), int(outlines.size()), QTransform::fromTranslate(1, 2));
    EXPECT_TRUE(mapped.next().whole);
}

} // namespace

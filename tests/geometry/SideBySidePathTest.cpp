// The path made side by side, on the caller's thread for a few paths and beside it for many,
// must be QPainterPath::addPath's, element for element and to the bit, with the same bounds:
// for paths of every kind (curves, a lone move, empty ones), for as many as expected, fewer and
// more, and for later paths larger or smaller than the first thousand it is sized from.
#include "geometry/SideBySidePath.h"
#include "tests/SamePath.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QPainterPath pathNumber(int i, bool growing)
{
    if (i % 97 == 5)
        return QPainterPath();
    QPainterPath p(QPointF(i * 0.1, -i * 0.3));
    if (i % 89 == 3)
        return p; // a lone move
    const int points = (i < 1024) == growing ? 2 : 30;
    for (int k = 1; k < points; ++k) {
        if (k % 3 == 0)
            p.cubicTo(i + k * 0.5, k * 1.5, i - k * 0.25, k * 2.0, i + 0.1 * k, k * 0.7);
        else
            p.lineTo(i + k * 0.125, k * 0.33);
    }
    if (i % 2)
        p.closeSubpath();
    return p;
}

void expectSamePath(const QPainterPath& actual, const QPainterPath& expected)
{
    EXPECT_EQ(samePath::firstDifference(actual, expected), -1);
    EXPECT_EQ(actual.currentPosition(), expected.currentPosition());
}

TEST(SideBySidePath, isEveryPathAddedInOrder)
{
    struct Case
    {
        int count;
        int expected;
    };
    for (const Case c : {Case{10, 10}, Case{5000, 5000}, Case{20000, 20000}, Case{9000, 5000}, Case{5000, 12000},
                         Case{0, 8000}}) {
        for (const bool growing : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.count << " of " << c.expected << (growing ? " growing" : " shrinking"));
            std::vector<QPainterPath> paths;
            paths.reserve(size_t(c.count));
            QPainterPath expected;
            for (int i = 0; i < c.count; ++i) {
                paths.push_back(pathNumber(i, growing));
                expected.addPath(paths.back());
            }
            SideBySidePath sideBySide(c.expected);
            for (const QPainterPath& p : paths)
                sideBySide.add(p);
            expectSamePath(sideBySide.take(), expected);
        }
    }
}

TEST(SideBySidePath, goesWithoutBeingTaken)
{
    std::vector<QPainterPath> paths(6000, pathNumber(7, true));
    SideBySidePath sideBySide(int(paths.size()));
    for (const QPainterPath& p : paths)
        sideBySide.add(p);
}

} // namespace

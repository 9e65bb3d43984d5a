/*
 * Checks the layout arithmetic of the array preview: parameter interpolation, grid offsets,
 * circular transforms and the cells and texts of a material test. Each layout test sets counts and
 * spacings on an array and compares the computed offsets or transforms with worked values, without
 * showing anything in a window. Source shapes stay owned by the test's unique_ptr, and the array
 * receives raw pointers. Settings carry over between the steps of a test, so the order of the
 * setter calls matters.
 */
#include "canvas/VgPreviewArray.h"

#include "document/Custom.h"
#include "tests/QtPrinters.h"

#include <QFont>
#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace {

// A source shape of w by h at the origin.
std::unique_ptr<Custom> box(double w, double h)
{
    auto shape = std::make_unique<Custom>();
    QPainterPath p;
    p.addRect(0, 0, w, h);
    shape->setPath(p);
    return shape;
}

} // namespace

TEST(PreviewArrayInterpolate, StepsBetweenMinimumAndMaximum)
{
    const struct
    {
        // Step k of n runs from a at k = 0 to b at k = n - 1: 200 + 12800 * 1 / 4 = 3400. A single
        // step or a k outside 0 to n - 1 gives -1, and 2.5 rounds to 3.
        int a, b, n, k, expected;
    } cases[] = {{200, 13000, 5, 4, 13000}, {200, 13000, 5, 0, 200}, {10, 100, 4, 1, 40}, {10, 100, 4, 2, 70},
                 {200, 13000, 5, 1, 3400},  {10, 100, 1, 0, -1},      {10, 100, 4, 4, -1}, {10, 100, 4, -1, -1},
                 {0, 5, 3, 1, 3},
                 // A file's extremes: the span does not fit an int.
                 {INT_MIN, INT_MAX, 3, 1, 0}, {INT_MAX, INT_MIN, 5, 2, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(VgPreviewArray::interpolateValue(c.a, c.b, c.n, c.k), c.expected)
            << c.a << " " << c.b << " " << c.n << " " << c.k;
}

TEST(PreviewArrayGrid, PlacesCopiesBesideTheSourceInBothDirections)
{
    auto shape = box(10, 6);
    VgPreviewArray array;
    array.setShapes({shape.get()});
    EXPECT_EQ(array.getWorkCenter(), QPointF(5, 3));

    // The pitch is the box size plus a default gap of 1, so 10 + 1 = 11 and 6 + 1 = 7. The
    // source's own cell is left out.
    EXPECT_EQ(array.gridOffsets(), (QVector<QPointF>{{11, 0}, {0, 7}, {11, 7}}));

    // A negative count grows the grid the other way, here upwards, as y points down.
    array.setRows(-2);
    array.setColumns(1);
    EXPECT_EQ(array.gridOffsets(), (QVector<QPointF>{{0, -7}}));

    array.setColumns(2);
    array.setOffsetX(3);
    // Raw row -1 is odd: its copy beside the source shifts; raw row -2 does not.
    EXPECT_EQ(array.gridOffsets(), (QVector<QPointF>{{0, -7}, {11, -7}, {14, 0}}));

    array.setRows(1);
    array.setColumns(3);
    array.setOffsetX(0);
    array.setOffsetY(4);
    // Odd columns shift up by the offset of 4, while column 2 stays level at 2 * 11 = 22.
    EXPECT_EQ(array.gridOffsets(), (QVector<QPointF>{{11, -4}, {22, 0}}));
}

TEST(PreviewArrayGrid, CountsAreCappedAtTheDialogRange)
{
    VgPreviewArray array;
    array.setRows(100000);
    array.setColumns(-5000);
    EXPECT_EQ(array.getRows(), VgPreviewArray::kMaxCount);
    EXPECT_EQ(array.getColumns(), -VgPreviewArray::kMaxCount);
}

TEST(PreviewArrayCircular, TurnsCopiesAboutTheCentre)
{
    auto shape = box(10, 10);
    VgPreviewArray array;
    array.setShapes({shape.get()});
    array.setNumber(3);
    array.setRotationOffset(90);
    const QVector<QTransform> t = array.circularTransforms();
    ASSERT_EQ(t.size(), 3);
    EXPECT_TRUE(t[0].isIdentity()); // start angle 0: on the source shapes
    // The centre is (5, 5), so a quarter turn takes the right edge's midpoint to the bottom
    // edge's.
    const QPointF p = t[1].map(QPointF(10, 5));
    EXPECT_NEAR(p.x(), 5, 1e-9);
    EXPECT_NEAR(p.y(), 10, 1e-9);

    // Angles that overflow an int still turn by their true amount.
    array.setRotationOffset(INT_MAX);
    const QPointF far = array.circularTransforms()[2].map(QPointF(10, 5)); // 2 * INT_MAX = 254 degrees mod 360
    const QPointF expected = QTransform().translate(5, 5).rotate(254).translate(-5, -5).map(QPointF(10, 5));
    EXPECT_NEAR(far.x(), expected.x(), 1e-6);
    EXPECT_NEAR(far.y(), expected.y(), 1e-6);

    array.setNumber(0);
    EXPECT_TRUE(array.circularTransforms().isEmpty());
    array.setNumber(-3);
    EXPECT_TRUE(array.circularTransforms().isEmpty());
}

TEST(PreviewArrayMaterialTest, CellsAndTextSizesFollowTheSelection)
{
    auto small = box(20, 8);
    VgPreviewArray array;
    array.setType(VgPreviewArray::MaterialTest);
    array.setShapes({small.get()});
    EXPECT_EQ(array.materialLabelSize(), 10);
    EXPECT_EQ(array.materialTitleSize(), 10);
    array.setRows(2);
    array.setColumns(2);
    array.setSpacingRow(5);
    array.setSpacingColumn(5);
    // Unlike the plain grid, the source's cell at (0, 0) is included.
    EXPECT_EQ(array.materialTestOffsets(), (QVector<QPointF>{{0, 0}, {25, 0}, {0, 13}, {25, 13}}));

    auto large = box(50, 40);
    array.setShapes({large.get()});
    EXPECT_EQ(array.materialLabelSize(), 11);
    EXPECT_EQ(array.materialTitleSize(), 23);

    // Labels sit left of and below the grid, the title above it.
    const QRectF labels = array.materialTestLabels(QFont()).boundingRect();
    EXPECT_LT(labels.left(), -5);
    // The grid ends at 2 * 40 + 5 = 85; the labels must reach more than 5 beyond it.
    EXPECT_GT(labels.bottom(), 2 * 40 + 5 + 5);
    EXPECT_LT(labels.top(), -5);

    // The trailing newline counts as an empty line and pushes the title's top further up.
    array.setTitle("T\n");
    const double withEmptyLine = array.materialTestLabels(QFont()).boundingRect().top();
    EXPECT_LT(withEmptyLine, labels.top());
}

/*
 * Checks the commands that multiply the selection on a grid or a circle and the one that draws an
 * offset outline around it. The array commands append their copies after the existing shapes, so
 * the tests skip the sources and compare the positions of the rest. The offset command takes no
 * distance: it uses what was last set on the canvas preview, so the preview has to be prepared
 * first. In each case the selection stays as it was or the stack shows that a call without a
 * result leaves no step.
 */
#include "AppObjectFixture.h"

#include "canvas/VgPreviewOffset.h"
#include "document/VgBackgroundGrid.h"
#include "document/VgImage.h"

class ArrayOffsetCommandsTest : public AppObjectFixture
{
protected:
    void SetUp() override
    {
        AppObjectFixture::SetUp();
        layer = addLayer(VgLayer::Line);
    }

    // The top left corners of the shapes added after the first `kept`, relative to origin.
    static QList<QPointF> addedCorners(int kept, const QPointF& origin)
    {
        // Relies on new shapes being appended to the project's list, so the first kept entries are
        // the sources.
        QList<QPointF> corners;
        for (VgShape* shape : project()->getShapes().mid(kept))
            corners.append(shape->getPath().boundingRect().topLeft() - origin);
        return corners;
    }

    static void expectCorners(const QList<QPointF>& actual, const QList<QPointF>& expected)
    {
        // A failed ASSERT leaves only this helper, not the calling test; it keeps the loop from
        // reading past the shorter list.
        ASSERT_EQ(actual.size(), expected.size());
        for (int i = 0; i < actual.size(); ++i) {
            EXPECT_NEAR(actual.at(i).x(), expected.at(i).x(), 1e-9) << i;
            EXPECT_NEAR(actual.at(i).y(), expected.at(i).y(), 1e-9) << i;
        }
    }

    // The offset preview of the selection at distance, as the popup shows it.
    QPainterPath previewOffset(double distance)
    {
        // The preview must be switched to the offset mode for the current selection before the
        // distance is set. genOffset_Test later works from this same state.
        canvas->setPreviewShapes("offset");
        canvas->previewOffset()->setOffset(distance);
        return canvas->previewOffset()->getOffsetPath();
    }

    VgLayer* layer = nullptr;
};

TEST_F(ArrayOffsetCommandsTest, GridCopiesLandWhereThePreviewDrawsThem)
{
    // One 10 x 6 source, spacing 2 between columns and 3 between rows.
    const double dx = 12;
    // The step is the size of the source plus the spacing: 10 + 2 = 12 across and 6 + 3 = 9 down.
    const double dy = 9;
    // Corners are relative to the source and listed row by row. A negative row count builds
    // upwards. offsetX pushes the second row right by 5 and offsetY lifts the second column by 4,
    // while the third row or column is back in line.
    const struct
    {
        int rows;
        int columns;
        double offsetX;
        double offsetY;
        QList<QPointF> corners;
    } cases[] = {
        {2, 2, 0, 0, {{dx, 0}, {0, dy}, {dx, dy}}},
        {-2, 1, 0, 0, {{0, -dy}}},
        {1, 3, 0, 4, {{dx, -4}, {2 * dx, 0}}},
        {3, 1, 5, 0, {{5, dy}, {0, 2 * dy}}},
    };
    for (const auto& c : cases) {
        app()->clearProject();
        layer = addLayer(VgLayer::Line);
        Custom* source = addSquare(layer, QRectF(1, 2, 10, 6));
        project()->setSelectedShapes({source});
        // The row spacing 3 comes before the column spacing 2.
        app()->gridArray(c.rows, c.columns, 3, 2, c.offsetX, c.offsetY);
        SCOPED_TRACE(testing::Message() << c.rows << " x " << c.columns);
        expectCorners(addedCorners(1, QPointF(1, 2)), c.corners);
        EXPECT_EQ(project()->getSelectedShapes(), QList<VgShape*>{source}) << "the selection stays";
        EXPECT_EQ(app()->undoStack()->count(), 1);
    }
    // This undoes the last case, where three rows gave two copies.
    app()->undoStack()->undo();
    EXPECT_EQ(project()->getShapes().size(), 1) << "one undo takes every copy";
}

TEST_F(ArrayOffsetCommandsTest, EveryCellHoldsTheWholeSelectionAndLockedCopiesMoveToo)
{
    Custom* a = addSquare(layer, QRectF(0, 0, 10, 10));
    Custom* b = addSquare(layer, QRectF(20, 0, 10, 10));
    b->setIsLocked(true);
    project()->setSelectedShapes({a, b});
    // The selection is 30 wide from 0 to 30, so with spacing 5 the second cell starts at 35, and b
    // keeps its distance of 20 and lands at 55.
    app()->gridArray(1, 2, 0, 5, 0, 0);
    const QList<VgShape*> shapes = project()->getShapes();
    ASSERT_EQ(shapes.size(), 4);
    EXPECT_EQ(shapes.at(2)->getPath().boundingRect(), QRectF(35, 0, 10, 10));
    EXPECT_EQ(shapes.at(3)->getPath().boundingRect(), QRectF(55, 0, 10, 10));
    EXPECT_TRUE(shapes.at(3)->getIsLocked());

    app()->gridArray(0, 5, 1, 1, 0, 0);
    EXPECT_EQ(app()->undoStack()->count(), 1) << "no copies, no undo step";
}

TEST_F(ArrayOffsetCommandsTest, CircularCopiesTurnAboutTheCentre)
{
    Custom* source = addSquare(layer, QRectF(40, 10, 10, 10));
    project()->setSelectedShapes({source});
    const QPointF centre(45, 45);
    // The command expects the centre as a canvas position, so the design point is mapped through
    // the grid's transform first.
    const QPointF given = canvas->getBackgroundGrid()->getTransform().map(centre);
    app()->circularArray(given, 0, 90, 4);
    const QList<VgShape*> shapes = project()->getShapes();
    ASSERT_EQ(shapes.size(), 5);
    // The source's middle (45, 15) lies 30 above the centre. The first copy therefore covers the
    // source, and the next ones follow in quarter turns through the right, bottom and left.
    const QPointF expected[] = {{45, 15}, {75, 45}, {45, 75}, {15, 45}};
    for (int k = 0; k < 4; ++k) {
        const QPointF middle = shapes.at(k + 1)->getPath().boundingRect().center();
        EXPECT_NEAR(middle.x(), expected[k].x(), 1e-9) << k;
        EXPECT_NEAR(middle.y(), expected[k].y(), 1e-9) << k;
    }
    app()->circularArray(given, 0, 40, 0);
    EXPECT_EQ(app()->undoStack()->count(), 1);
}

TEST_F(ArrayOffsetCommandsTest, OffsetOutlinesMergeAndGoToTheSelectedLayer)
{
    Custom* a = addSquare(layer, QRectF(10, 10, 20, 20));
    Custom* b = addSquare(layer, QRectF(25, 10, 20, 20));
    project()->setSelectedShapes({a, b});
    ASSERT_FALSE(previewOffset(2).isEmpty());
    app()->genOffset_Test();
    const QList<VgShape*> shapes = project()->getShapes();
    ASSERT_EQ(shapes.size(), 3) << "overlapping outlines give one contour";
    VgShape* outline = shapes.last();
    EXPECT_EQ(outline->getType(), "Ellipse");
    EXPECT_EQ(outline->getLayer(), layer);
    const QRectF box = outline->getPath().boundingRect();
    // The squares cover 10 to 45 together, so a distance of 2 gives 8 to 47. The tolerance allows
    // for a curve that is only approximated.
    EXPECT_NEAR(box.left(), 8, 0.15);
    EXPECT_NEAR(box.right(), 47, 0.15);
    EXPECT_NEAR(box.top(), 8, 0.15);
    EXPECT_EQ(project()->getSelectedShapes(), (QList<VgShape*>{a, b}));
    EXPECT_EQ(app()->undoStack()->count(), 1);

    canvas->previewOffset()->setOffset(0);
    app()->genOffset_Test();
    EXPECT_EQ(app()->undoStack()->count(), 1) << "offset 0 does nothing";
}

TEST_F(ArrayOffsetCommandsTest, OffsetsOfPicturesOnlyFindOrMakeAnOutlineLayer)
{
    VgLayer* pictures = addLayer(VgLayer::Image);
    auto* image = new VgImage;
    image->setType("Image");
    image->setLayer(pictures);
    QPainterPath frame;
    frame.addRect(10, 10, 20, 20);
    image->setPath(frame);
    project()->addShape(image);
    project()->setSelectedShapes({image});
    ASSERT_FALSE(previewOffset(1).isEmpty());

    app()->genOffset_Test();
    EXPECT_EQ(app()->undoStack()->count(), 1);
    EXPECT_EQ(project()->getShapes().last()->getLayer(), project()->layerList().first()) << "the first outline layer";
    app()->undoStack()->undo();

    // With only picture and material-test layers a new layer comes first, as its own step.
    for (VgLayer* other : project()->layerList())
        other->setIsMixed(other != pictures);
    // The undone step still counts in a QUndoStack until the next push drops it, so the 2 expected
    // below are the new layer and the outline.
    const int layers = project()->layerList().size();
    app()->genOffset_Test();
    EXPECT_EQ(app()->undoStack()->count(), 2);
    VgLayer* target = project()->getShapes().last()->getLayer();
    EXPECT_EQ(project()->layerList().size(), layers + 1);
    EXPECT_TRUE(project()->layerList().contains(target));
    EXPECT_NE(target->getMode(), VgLayer::Image);
    EXPECT_FALSE(target->getIsMixed());
    app()->undoStack()->undo();
    // The second undo removes the layer again, after the first has removed the outline that lies
    // on it.
    app()->undoStack()->undo();
    EXPECT_EQ(project()->layerList().size(), layers);
    for (VgLayer* other : project()->layerList())
        other->setIsMixed(false);
}

/*
 * Tests the corner-radius commands and the checks that tell the window which of them a selection
 * allows. Each test puts shapes on a line layer, selects some and calls the application, which
 * works on the selection and takes no shapes as arguments. Changes are then read back from the
 * shapes and the undo stack, with the project's JSON from before the change as the reference for
 * the round trip.
 */
#include "AppObjectFixture.h"

#include "document/VgGroup.h"
#include "document/VgImage.h"

class RadiusCommandsTest : public AppObjectFixture
{
protected:
    // The base set-up runs first; the layer is added to the project it leaves.
    void SetUp() override
    {
        AppObjectFixture::SetUp();
        layer = addLayer(VgLayer::Line);
    }

    Custom* rectangle(const QRectF& r)
    {
        Custom* shape = addSquare(layer, r);
        shape->setType("Rectangle");
        return shape;
    }

    VgLayer* layer = nullptr;
};

TEST_F(RadiusCommandsTest, FourCornersOfOneRectangle)
{
    Custom* shape = rectangle(QRectF(0, 0, 40, 20));
    project()->setSelectedShapes({shape});
    EXPECT_TRUE(app()->checkSelectShapesEnable_4_CornerRadius());
    const QByteArray before = projectJson();
    app()->setRadiusOfSelectShapes(2, 4, 6, 8);
    EXPECT_EQ(app()->getRectangleRadius(), (QList<int>{2, 4, 6, 8}));
    EXPECT_FALSE(app()->checkRectangleRadius());
    // A single rectangle takes the last of the four values as its one radius, where several shapes
    // take the first.
    EXPECT_EQ(shape->getRadius(), 8);
    EXPECT_EQ(app()->undoStack()->count(), 1);
    expectRoundTrip(before);

    app()->undoStack()->undo();
    EXPECT_EQ(app()->getRectangleRadius(), (QList<int>{0, 0, 0, 0}));
    // Four equal corners, here all 0, count as one common radius, so the check is true again.
    EXPECT_TRUE(app()->checkRectangleRadius());
}

TEST_F(RadiusCommandsTest, OneRadiusRoundsEveryRectangleInOneStep)
{
    Custom* first = rectangle(QRectF(0, 0, 40, 20));
    Custom* second = rectangle(QRectF(50, 0, 40, 20));
    project()->setSelectedShapes({first, second});
    EXPECT_TRUE(app()->getRectangleRadius().isEmpty()) << "not a single rectangle";
    const QByteArray before = projectJson();
    app()->setRadiusOfSelectShapes(5);
    for (Custom* shape : {first, second}) {
        EXPECT_EQ(shape->getRadius(), 5);
        EXPECT_EQ(shape->getLeftupRadius(), 5);
        EXPECT_EQ(shape->getRightdownRadius(), 5);
    }
    // One command covers both rectangles, so a single undo restores them together.
    EXPECT_EQ(app()->undoStack()->count(), 1);
    expectRoundTrip(before);
}

TEST_F(RadiusCommandsTest, FourValuesOnSeveralShapesSetOnlyTheirRadius)
{
    Custom* first = rectangle(QRectF(0, 0, 40, 20));
    Custom* other = addSquare(layer, QRectF(50, 0, 20, 20));
    project()->setSelectedShapes({first, other});
    const QByteArray before = projectJson();
    app()->setRadiusOfSelectShapes(2, 4, 6, 8);
    EXPECT_EQ(first->getRadius(), 2);
    EXPECT_EQ(other->getRadius(), 2);
    // The corner values are left alone at 0; only the first number, 2, has been used.
    EXPECT_EQ(first->getLeftupRadius(), 0);
    expectRoundTrip(before);
}

TEST_F(RadiusCommandsTest, RedoFollowsTheStack)
{
    Custom* shape = rectangle(QRectF(0, 0, 40, 20));
    project()->setSelectedShapes({shape});
    app()->setRadiusOfSelectShapes(3);
    EXPECT_FALSE(app()->getIsRedoEnable());
    app()->undoStack()->undo();
    EXPECT_TRUE(app()->getIsRedoEnable());
    app()->setRadiusOfSelectShapes(4);
    EXPECT_FALSE(app()->getIsRedoEnable()) << "a push drops the redo";
    EXPECT_TRUE(app()->getIsUndoEnable());
}

TEST_F(RadiusCommandsTest, WhichSelectionsTakeOneRadius)
{
    Custom* rect = rectangle(QRectF(0, 0, 40, 20));
    Custom* closed = addSquare(layer, QRectF(50, 0, 20, 20));
    Custom* ellipse = addSquare(layer, QRectF(80, 0, 10, 10));
    // The outline is still that of a square, so it is the type that rules this shape out below.
    ellipse->setType("Ellipse");
    QPainterPath open;
    open.moveTo(0, 50);
    open.lineTo(20, 60);
    // The empty box only serves to get a shape on the layer; the open path then replaces its
    // outline.
    Custom* line = addSquare(layer, QRectF());
    line->setPath(open);

    const struct
    {
        QList<VgShape*> selection;
        bool enabled;
    } cases[] = {{{}, false}, {{rect, closed}, true}, {{rect, ellipse}, false}, {{line}, false}};
    for (const auto& c : cases) {
        project()->setSelectedShapes(c.selection);
        EXPECT_EQ(app()->checkSelectShapesEnableCornerRadius(), c.enabled) << c.selection.size();
    }
}

TEST_F(RadiusCommandsTest, ClosedOutlinesAndImagesInTheSelection)
{
    Custom* closed = addSquare(layer, QRectF(0, 0, 10, 10));
    QPainterPath open;
    open.moveTo(0, 50);
    open.lineTo(20, 60);
    Custom* line = addSquare(layer, QRectF());
    line->setPath(open);
    auto* image = new VgImage;
    image->setType("Image");
    auto* inner = new VgGroup;
    // Parents form the chain outer, inner, image, so deleting outer frees all three. The square is
    // listed in outer but not parented to it, so it is not deleted with it.
    image->setParent(inner);
    inner->originShapes() = {image};
    auto* outer = new VgGroup;
    inner->setParent(outer);
    outer->originShapes() = {closed, inner};

    const struct
    {
        QList<VgShape*> selection;
        bool closed;
        bool image;
    } cases[] = {{{}, true, false}, {{closed}, true, false}, {{closed, line}, false, false}, {{outer}, false, true}};
    // An empty selection counts as closed, as it holds no open outline. The image lies two groups
    // deep, so the search has to go down through nested groups.
    for (const auto& c : cases) {
        project()->setSelectedShapes(c.selection);
        EXPECT_EQ(app()->checkSelectShapesIsClose(), c.closed) << c.selection.size();
        EXPECT_EQ(app()->checkSelectShapesContainsImage(), c.image) << c.selection.size();
    }
    // The selection still points to outer and must be emptied before that is deleted.
    project()->setSelectedShapes({});
    delete outer;
}

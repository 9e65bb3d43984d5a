/*
 * Checks the commands that align, distribute, mirror and rotate the selection by comparing
 * bounding boxes before and after. The helper boxes builds the squares and selects them in the
 * given order, and the alignment commands take the last one as their reference. The commands read
 * the selection, so it has to be set before they run. Undo is checked along with the geometry, and
 * a command with nothing to act on must add no step.
 */
#include "AppObjectFixture.h"

#include "app/shell/SystemConfigCtl.h"
#include "document/WkProject.h"

#include <QSignalSpy>

class ArrangeCommandsTest : public AppObjectFixture
{
protected:
    void SetUp() override
    {
        AppObjectFixture::SetUp();
        layer = addLayer(VgLayer::Line);
    }

    // Selects the shapes in the order of rects, which decides the alignment reference. An empty
    // list clears the selection.
    QList<VgShape*> boxes(const QList<QRectF>& rects)
    {
        QList<VgShape*> shapes;
        for (const QRectF& r : rects)
            shapes.append(addSquare(layer, r));
        project()->setSelectedShapes(shapes);
        return shapes;
    }

    static QRectF box(const VgShape* shape) { return shape->getPath().boundingRect(); }

    static QList<double> lefts(const QList<VgShape*>& shapes)
    {
        QList<double> result;
        for (const VgShape* shape : shapes)
            result.append(box(shape).left());
        return result;
    }

    VgLayer* layer = nullptr;
};

TEST_F(ArrangeCommandsTest, DistributionLeavesEqualGapsInOneStep)
{
    // The shapes span 0 to 60 and are 50 wide in total, which leaves 10 for two gaps of 5. The one
    // in the middle by position is last in the list, so it moves from 25 to 15 while the outer two
    // stay.
    const QList<VgShape*> shapes = boxes({QRectF(0, 0, 10, 10), QRectF(50, 20, 10, 10), QRectF(25, 40, 30, 10)});
    app()->moveHTogether();
    EXPECT_EQ(lefts(shapes), (QList<double>{0, 50, 15}));
    EXPECT_EQ(box(shapes.at(1)).top(), 20) << "only x changes";
    app()->undoStack()->undo();
    EXPECT_EQ(lefts(shapes), (QList<double>{0, 50, 25}));

    // Vertically the gaps are already 10 and 10, so no top may change.
    app()->moveVTogether();
    EXPECT_EQ(box(shapes.at(0)).top(), 0);
    EXPECT_EQ(box(shapes.at(1)).top(), 20);
    EXPECT_EQ(box(shapes.at(2)).top(), 40);
}

TEST_F(ArrangeCommandsTest, AlignmentsMeetTheLastShape)
{
    // The reference covers 40 to 70 on both axes, so a box of size 10 is centred at 55 - 5 = 50.
    // Note that alignHCenter changes y and alignVCenter changes x.
    const struct
    {
        void (VgApplication::*command)();
        QRectF moved;
    } cases[] = {
        {&VgApplication::alignLeft, QRectF(40, 0, 10, 10)},    {&VgApplication::alignRight, QRectF(60, 0, 10, 10)},
        {&VgApplication::alignTop, QRectF(0, 40, 10, 10)},     {&VgApplication::alignBottom, QRectF(0, 60, 10, 10)},
        {&VgApplication::alignHCenter, QRectF(0, 50, 10, 10)}, {&VgApplication::alignVCenter, QRectF(50, 0, 10, 10)},
        {&VgApplication::alignCenter, QRectF(50, 50, 10, 10)},
    };
    const QList<VgShape*> shapes = boxes({QRectF(0, 0, 10, 10), QRectF(40, 40, 30, 30)});
    for (const auto& c : cases) {
        (app()->*c.command)();
        EXPECT_EQ(box(shapes.at(0)), c.moved);
        EXPECT_EQ(box(shapes.at(1)), QRectF(40, 40, 30, 30)) << "the reference stays";
        app()->undoStack()->undo();
        EXPECT_EQ(box(shapes.at(0)), QRectF(0, 0, 10, 10));
    }
}

TEST_F(ArrangeCommandsTest, ALockedLastShapeStaysAsReference)
{
    const QList<VgShape*> shapes = boxes({QRectF(0, 0, 10, 10), QRectF(40, 40, 30, 30)});
    shapes.last()->setIsLocked(true);
    app()->alignRight();
    EXPECT_EQ(box(shapes.at(0)), QRectF(60, 0, 10, 10));
    EXPECT_EQ(box(shapes.at(1)), QRectF(40, 40, 30, 30));
    app()->flipHorizontal();
    EXPECT_EQ(box(shapes.at(1)), QRectF(40, 40, 30, 30)) << "a locked shape is not mirrored";
}

TEST_F(ArrangeCommandsTest, MirroringTwiceRestoresAndUndoesStepByStep)
{
    // Mirroring uses the common box of the selection, here 0 to 60 by 0 to 30. So x becomes 60 -
    // x, which takes 0..10 to 50..60, and y becomes 30 - y.
    const QList<VgShape*> shapes = boxes({QRectF(0, 0, 10, 10), QRectF(40, 20, 20, 10)});
    const QByteArray before = projectJson();
    app()->flipHorizontal();
    EXPECT_EQ(box(shapes.at(0)), QRectF(50, 0, 10, 10));
    EXPECT_EQ(box(shapes.at(1)), QRectF(0, 20, 20, 10));
    app()->flipHorizontal();
    EXPECT_EQ(box(shapes.at(0)), QRectF(0, 0, 10, 10));
    app()->flipVerical();
    EXPECT_EQ(box(shapes.at(0)), QRectF(0, 20, 10, 10));
    EXPECT_EQ(app()->undoStack()->count(), 3);
    for (int i = 0; i < 3; ++i)
        app()->undoStack()->undo();
    EXPECT_EQ(projectJson(), before);
}

TEST_F(ArrangeCommandsTest, RotationTurnsAboutTheChosenOrigin)
{
    // The origin is a setting of the application and not of the project, so the old value is put
    // back at the end.
    const SystemConfigCtl::ShapeOrigin previous = app()->systemConfig()->shapeOrigin();
    app()->systemConfig()->setShapeOrigin(SystemConfigCtl::TOP_LEFT);
    const QList<VgShape*> shapes = boxes({QRectF(10, 10, 20, 10)});
    // A quarter turn about (10, 10) takes the 20 x 10 box to x 0..10 and y 10..30, which is why
    // the right edge is the one found at 10.
    app()->rotateSelectedShape(90);
    const QRectF turned = box(shapes.first());
    EXPECT_NEAR(turned.width(), 10, 1e-9);
    EXPECT_NEAR(turned.height(), 20, 1e-9);
    EXPECT_NEAR(turned.right(), 10, 1e-9) << "the former top left corner stays";
    EXPECT_NEAR(turned.top(), 10, 1e-9);
    app()->systemConfig()->setShapeOrigin(previous);
}

TEST_F(ArrangeCommandsTest, NothingSelectedPushesNothing)
{
    boxes({});
    for (auto command : {&VgApplication::alignLeft, &VgApplication::moveHTogether, &VgApplication::flipHorizontal})
        (app()->*command)();
    app()->rotateSelectedShape(45);
    EXPECT_EQ(app()->undoStack()->count(), 0);
}

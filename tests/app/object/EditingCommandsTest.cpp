/*
 * Exercises the editing commands on designs built by hand: deletion, moving between layers,
 * transforms, the current layer and the hit tolerance. Most tests place shapes on layers, call a
 * command and then look at both the design and the undo stack. The fixture's addLayer and
 * addSquare push nothing, so the steps counted are the command's own. Shapes and layers are
 * compared by pointer: undo has to bring back the same objects.
 */
#include "AppObjectFixture.h"

#include "document/VgGroup.h"
#include "document/VgImage.h"

#include <QSignalSpy>
#include <utility>

class EditingCommandsTest : public AppObjectFixture
{
};

TEST_F(EditingCommandsTest, ASelectedMaterialTestGoesWithItsLayer)
{
    VgLayer* line = addLayer(VgLayer::Line);
    VgLayer* grid = addLayer(VgLayer::Line);
    grid->setIsMixed(true);
    Custom* kept = addSquare(line, QRectF(0, 0, 10, 10));
    Custom* cell = addSquare(grid, QRectF(20, 0, 10, 10));
    const int layers = project()->layerList().size();
    // A shape of a mixed layer, selected alone, takes the whole layer with it, both in one undo
    // step.
    project()->setSelectedShapes({cell});
    app()->deleteSelectedShapes();
    EXPECT_EQ(project()->layerList().size(), layers - 1);
    EXPECT_FALSE(project()->layerList().contains(grid));
    EXPECT_EQ(project()->getShapes(), QList<VgShape*>{kept});
    EXPECT_EQ(app()->undoStack()->count(), 1);
    app()->undoStack()->undo();
    EXPECT_TRUE(project()->layerList().contains(grid));
    EXPECT_TRUE(project()->getShapes().contains(cell));
}

TEST_F(EditingCommandsTest, LockedAndMaterialTestShapesStayAmongSeveral)
{
    VgLayer* line = addLayer(VgLayer::Line);
    VgLayer* grid = addLayer(VgLayer::Line);
    grid->setIsMixed(true);
    Custom* locked = addSquare(line, QRectF(0, 0, 10, 10));
    locked->setIsLocked(true);
    Custom* loose = addSquare(line, QRectF(20, 0, 10, 10));
    Custom* cell = addSquare(grid, QRectF(40, 0, 10, 10));
    const int layers = project()->layerList().size();
    // Among several shapes only loose may go. The mixed layer, which a lone selection of cell
    // would remove, now stays together with its shape.
    project()->setSelectedShapes({locked, loose, cell});
    app()->deleteSelectedShapes();
    EXPECT_EQ(project()->getShapes(), (QList<VgShape*>{locked, cell}));
    EXPECT_EQ(project()->layerList().size(), layers);
    EXPECT_EQ(app()->undoStack()->count(), 1);
}

TEST_F(EditingCommandsTest, TheOnlyLayerStaysAndNothingIsPushed)
{
    ASSERT_EQ(project()->layerList().size(), 1);
    VgLayer* only = project()->layerList().first();
    // Mixed as in the first test, but this is the last layer, so the deletion is dropped
    // altogether and the shape stays as well.
    only->setIsMixed(true);
    Custom* cell = addSquare(only, QRectF(0, 0, 10, 10));
    project()->setSelectedShapes({cell});
    app()->deleteSelectedShapes();
    only->setIsMixed(false);
    EXPECT_EQ(project()->getShapes(), QList<VgShape*>{cell});
    EXPECT_EQ(app()->undoStack()->count(), 0);

    app()->deleteLayerAction(5);
    app()->deleteLayerAction(-1);
    EXPECT_EQ(app()->undoStack()->count(), 0) << "indexes outside the list are refused";
}

TEST_F(EditingCommandsTest, SwitchLayerMovesOnlyShapesOfTheTargetsKind)
{
    VgLayer* line = addLayer(VgLayer::Line);
    VgLayer* other = addLayer(VgLayer::Cut);
    VgLayer* pictures = addLayer(VgLayer::Image);
    VgLayer* morePictures = addLayer(VgLayer::Image);
    VgLayer* grid = addLayer(VgLayer::Line);
    grid->setIsMixed(true);
    Custom* square = addSquare(line, QRectF(0, 0, 10, 10));
    Custom* inner = addSquare(line, QRectF(20, 0, 10, 10));
    // addSquare put inner in the project's own list; as a member it is to be reached through its
    // group alone.
    project()->shapeList().removeAll(inner);
    auto* group = new VgGroup;
    inner->setParent(group);
    group->originShapes() = {inner};
    group->setLayer(project()->getGroupLayer());
    project()->addShape(group);
    auto* image = new VgImage;
    image->setLayer(pictures);
    project()->addShape(image);
    const QList<VgShape*> selection{square, group, image};

    struct Case {
        const char* name;
        VgLayer* target;
        QList<VgShape*> moved;
    };
    const Case cases[] = {
        {"outlines, group members included, to another outline layer", other, {square, inner}},
        {"pictures to a picture layer", morePictures, {image}},
        {"all already there or of the other kind", line, {}},
        {"a material-test layer", grid, {}},
    };
    // The selection holds the group, but the layers are checked on the shape inside it.
    const QList<VgShape*> leaves{square, inner, image};
    for (const Case& c : cases) {
        project()->setSelectedShapes(selection);
        // The index is compared, not the count. After the first row's undo the index is 0 while
        // the count is still 1; the next push replaces the undone step, so the count would stay 1
        // and hide it.
        const int steps = app()->undoStack()->index();
        QList<VgLayer*> before;
        for (VgShape* shape : leaves)
            before.append(shape->getLayer());
        app()->switchLayer(project()->layerList().indexOf(c.target));
        for (int i = 0; i < leaves.size(); ++i)
            EXPECT_EQ(leaves.at(i)->getLayer(), c.moved.contains(leaves.at(i)) ? c.target : before.at(i)) << c.name;
        EXPECT_EQ(app()->undoStack()->index(), steps + (c.moved.isEmpty() ? 0 : 1)) << c.name;
        // Puts the shapes back so that the next row starts from the same layers; a row that moved
        // nothing has no step to take back.
        if (!c.moved.isEmpty())
            app()->undoStack()->undo();
    }
    EXPECT_EQ(square->getLayer(), line);
    EXPECT_EQ(inner->getLayer(), line);
    EXPECT_EQ(image->getLayer(), pictures);

    const int steps = app()->undoStack()->index();
    app()->switchLayer(-1);
    app()->switchLayer(project()->layerList().size());
    // The target is a valid layer this time; only the selection is empty.
    project()->setSelectedShapes({});
    app()->switchLayer(project()->layerList().indexOf(other));
    EXPECT_EQ(app()->undoStack()->index(), steps) << "no such layer, or nothing selected";
}

TEST_F(EditingCommandsTest, OneTransformMovesEveryShapeAndUndoesAsOne)
{
    VgLayer* line = addLayer(VgLayer::Line);
    const QList<VgShape*> shapes{addSquare(line, QRectF(0, 0, 10, 10)), addSquare(line, QRectF(20, 0, 10, 10)),
                                 addSquare(line, QRectF(40, 5, 10, 10))};
    const QByteArray before = projectJson();
    // The offset is added to each corner: (0, 0) goes to (3, 4) and (40, 5) to (43, 9), with the
    // sizes unchanged.
    app()->transformShapes(shapes, QTransform::fromTranslate(3, 4));
    EXPECT_EQ(shapes.at(0)->getPath().boundingRect(), QRectF(3, 4, 10, 10));
    EXPECT_EQ(shapes.at(2)->getPath().boundingRect(), QRectF(43, 9, 10, 10));
    EXPECT_EQ(app()->undoStack()->count(), 1);
    expectRoundTrip(before);
}

TEST_F(EditingCommandsTest, MakingTheCurrentLayerCurrentAgainAnnouncesNothing)
{
    addLayer(VgLayer::Line);
    QSignalSpy material(app(), &VgApplication::materialStringChanged);
    app()->setCurrLayer(1);
    EXPECT_EQ(project()->getCurrLayer(), project()->layerList().at(1));
    EXPECT_EQ(material.count(), 1);
    app()->setCurrLayer(1);
    // Index 7 lies outside the list and leaves the current layer as it is.
    app()->setCurrLayer(7);
    EXPECT_EQ(material.count(), 1);
    EXPECT_EQ(project()->getCurrLayer(), project()->layerList().at(1));
}

TEST_F(EditingCommandsTest, HitToleranceIsTruncatedTowardZero)
{
    // The tolerance is static and outlives the test, so it is put back at the end; EXPECT instead
    // of ASSERT lets a failing test get that far.
    const int before = VgShape::selectTolerance;
    // 12.9 would round to 13 and -2.5 would floor to -3, so the rows tell truncation from both.
    for (const auto& [given, kept] : {std::pair{12.9, 12}, {1.0, 1}, {100.99, 100}, {-2.5, -2}}) {
        app()->setSelectTolerance(given);
        EXPECT_EQ(VgShape::selectTolerance, kept) << given;
    }
    VgShape::selectTolerance = before;
}

#include "AppObjectFixture.h"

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

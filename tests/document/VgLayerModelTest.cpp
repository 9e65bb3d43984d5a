/*
 * Checks the list model that exposes a project's layers to views. The fixture hands the inherited
 * project to the model; tests then read and write through roles or move rows, and compare the
 * result with the project's layer list and the layer objects themselves. Signal spies make sure
 * that real changes are announced and that rejected calls stay silent.
 */
#include "ProjectFixture.h"

#include "document/VgLayerModel.h"
#include "tests/QtPrinters.h"

#include <QSignalSpy>

using projecttest::groupOf;
using projecttest::rectangle;

namespace layermodeltest {

class LayerModelTest : public projecttest::ProjectTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first so that the project is ready when the model receives it.
        ProjectTest::SetUp();
        model.setProject(&project);
    }

    // As a member of the derived fixture, the model is destroyed before the members of the base
    // fixture.
    VgLayerModel model;
};

}  // namespace layermodeltest

using layermodeltest::LayerModelTest;

TEST_F(LayerModelTest, rolesReadTheLayersOfTheProject)
{
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 1);
    EXPECT_EQ(model.roleNames().value(257), QByteArray("Name"));
    // Roles start just above Qt::UserRole, which is 256, so 257 to 271 are the 15 names counted
    // below.
    EXPECT_EQ(model.roleNames().value(271), QByteArray("IsMixed"));
    EXPECT_EQ(model.roleNames().size(), 15);
    const QModelIndex row1 = model.index(1);
    EXPECT_EQ(model.data(row1, VgLayerModel::Name).toString(), "01");
    EXPECT_EQ(model.data(row1, VgLayerModel::Color).toString(), second->getColor());
    // With no role given, data is asked for the display role, which this model does not serve.
    EXPECT_FALSE(model.data(row1).isValid());
    EXPECT_FALSE(model.data(model.index(3), VgLayerModel::Name).isValid());
    EXPECT_FALSE(model.data(QModelIndex(), VgLayerModel::Name).isValid());
}

TEST_F(LayerModelTest, setDataWritesTheLayerAndCounts)
{
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy counted(&model, &VgLayerModel::updateCountChanged);
    const QModelIndex row2 = model.index(2);

    // The mode goes first because an Image layer uses the Fill record, which is where the speed of
    // 1500 must arrive.
    ASSERT_TRUE(model.setData(row2, VgLayer::Image, VgLayerModel::Mode));
    ASSERT_TRUE(model.setData(row2, 1500.0, VgLayerModel::Speed));
    EXPECT_EQ(third->getParams()[VgLayer::Fill].speed, 1500);
    // Writing Layer or IsMixed is accepted, announced and counted, yet leaves the layer's value
    // unchanged.
    EXPECT_TRUE(model.setData(row2, "zz", VgLayerModel::Layer));
    EXPECT_TRUE(model.setData(row2, true, VgLayerModel::IsMixed));
    EXPECT_EQ(third->getLayer(), "02");
    EXPECT_FALSE(third->getIsMixed());
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(model.getUpdateCount(), 4);
    EXPECT_EQ(counted.count(), 4);

    EXPECT_FALSE(model.setData(model.index(3), 1.0, VgLayerModel::Speed));
    EXPECT_EQ(changed.count(), 4);

    // The flag selects the unit: 0.5 is written in inches under 1 and read back in millimetres
    // under 0, 0.5 * 25.4 = 12.7.
    model.setOverCutFlag(1);
    model.setData(row2, 0.5, VgLayerModel::OverCut);
    model.setOverCutFlag(0);
    EXPECT_DOUBLE_EQ(model.data(row2, VgLayerModel::OverCut).toDouble(), 12.7);
}

TEST_F(LayerModelTest, outputOffMarksTheLayerAndRebuildsGroups)
{
    VgGroup* group = groupOf({rectangle(first, 0, 0, 5, 5), rectangle(second, 10, 10, 5, 5)}, project.getGroupLayer());
    project.addShape(group);
    // Cleared first, so that the flag found set below must come from switching the output off.
    second->setNeedUpdate(false);
    ASSERT_TRUE(model.setData(model.index(1), false, VgLayerModel::Output));
    EXPECT_FALSE(second->getOutput());
    EXPECT_TRUE(second->getNeedUpdate());
    // The member on the layer without output no longer counts, so the box shrinks to the first
    // rectangle.
    EXPECT_EQ(group->boundingRect(), QRectF(0, 0, 5, 5));
}

TEST_F(LayerModelTest, movesAnnounceOnlyRealMoves)
{
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
    // The first row cannot go up, the last cannot go down, and rows 7 and -1 do not exist.
    model.upItem(0);
    model.downItem(2);
    model.upItem(7);
    model.downItem(-1);
    EXPECT_EQ(moved.count(), 0);
    model.upItem(2);
    EXPECT_EQ(project.layerList(), (QList<VgLayer*>{first, third, second}));
    model.downItem(0);
    EXPECT_EQ(project.layerList(), (QList<VgLayer*>{third, first, second}));
    EXPECT_EQ(moved.count(), 2);

    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.deleteItem(5);
    EXPECT_EQ(removed.count(), 0);
    model.deleteItem(0);
    EXPECT_EQ(project.layerList(), (QList<VgLayer*>{first, second}));
    // The removed layer goes back in by the same pointer, so deleteItem must take it off the list
    // without destroying it.
    model.insertItem(1, third);
    EXPECT_EQ(project.layerList(), (QList<VgLayer*>{first, third, second}));

    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.itemReset();
    EXPECT_EQ(reset.count(), 1);
}

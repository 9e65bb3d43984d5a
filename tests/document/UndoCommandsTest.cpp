/*
 * Pushes document commands onto a real QUndoStack and checks that undo and redo move a small
 * project between two exact states. The fixture ties a layer model to the project, adds a design
 * and keeps a copy of its shape list. A test usually hands its command to a shared helper that
 * compares the project's JSON around push, undo and redo, then checks for itself what matters
 * beyond that, such as selection, parents and object identity. The helper leaves the command done,
 * so a test that wants the undone state calls undo again. Pushing after an undo discards the
 * undone command.
 */
#include "ProjectFixture.h"

#include "document/VgImage.h"
#include "document/VgLayerModel.h"
#include "document/VgText.h"
#include "document/commands/CurrImageCommand.h"
#include "document/commands/VgAddAndDelShapesCommand.h"
#include "document/commands/VgAddLayerCommand.h"
#include "document/commands/VgAddSVGShapesCommand.h"
#include "document/commands/VgAddShapesCommand.h"
#include "document/commands/VgBoolGroupShapeCommand.h"
#include "document/commands/VgConnectVecorsCommand.h"
#include "document/commands/VgDeleteLayerCommand.h"
#include "document/commands/VgDeleteShapesCommand.h"
#include "document/commands/VgDownLayerCommand.h"
#include "document/commands/VgGroupShapeCommand.h"
#include "document/commands/VgLayerChangeCommand.h"
#include "document/commands/VgMaterialTestArrayCommand.h"
#include "document/commands/VgRadiuseShapeCommand.h"
#include "document/commands/VgSwitchLayerCommand.h"
#include "document/commands/VgTextCurveAngleShapeCommand.h"
#include "document/commands/VgTextWeldShapeCommand.h"
#include "document/commands/VgTransformShapeCommand.h"
#include "document/commands/VgUnGroupShapeCommand.h"
#include "document/commands/VgUpLayerCommand.h"
#include "document/commands/WkCroppingImageCommand.h"
#include "document/commands/WkEraseImageCommand.h"
#include "document/commands/WkMagicWandImageCommand.h"
#include "tests/QtPrinters.h"

#include <QImage>
#include <QJsonDocument>
#include <QPointer>
#include <QUndoStack>

using projecttest::groupOf;
using projecttest::penLine;
using projecttest::projectJson;
using projecttest::rectangle;

namespace undotest {

class UndoTest : public projecttest::ProjectTest
{
protected:
    // The shape list is read last, once the design is in the project, so that its indices 0 to 3
    // stand for the four top-level shapes.
    void SetUp() override
    {
        ProjectTest::SetUp();
        model.setProject(&project);
        addDesign();
        // This is a list of the test's own. Commands change the project's list and not this one,
        // so it also serves as the expected order after an undo.
        shapes = project.getShapes();
    }

    void TearDown() override
    {
        // Commands may act on the project when they go: they go first.
        stack.clear();
        ProjectTest::TearDown();
    }

    // Pushes the command (which runs its redo), then checks that undo gives back the project
    // exactly as it was and redo exactly as the push left it.
    void expectUndoRedoRestores(QUndoCommand* command)
    {
        // The JSON compares content and not addresses. Tests that need the very same objects back
        // compare pointers as well.
        const QByteArray before = projectJson(project);
        // The stack takes ownership of the command here, so callers pass a fresh one and must not
        // delete it.
        stack.push(command);
        const QByteArray after = projectJson(project);
        // A command that changes nothing would pass the undo and redo checks below without proving
        // anything.
        EXPECT_NE(after, before);
        stack.undo();
        EXPECT_EQ(projectJson(project), before);
        // Redo comes last, so the command is done when the helper returns and the caller's checks
        // see its effect.
        stack.redo();
        EXPECT_EQ(projectJson(project), after);
    }

    // Members are destroyed in reverse order, so the stack would outlive the model that some
    // commands point to. Clearing it in TearDown ends the commands while model and project still
    // exist.
    QUndoStack stack;
    VgLayerModel model;
    QList<VgShape*> shapes;  // rectangle on layer 0, rectangle on 1, pen line on 2, nested group
};

// Gives the layer names in row order, so that a whole reordering can be compared in one go.
QStringList namesOf(const QList<VgLayer*>& layers)
{
    QStringList names;
    for (const VgLayer* layer : layers)
        names << layer->getName();
    return names;
}

}  // namespace undotest

using undotest::UndoTest;
using undotest::namesOf;

TEST_F(UndoTest, addShapesAddsTheSameObjectsAndForgetsThemWhenDropped)
{
    Custom* a = rectangle(first, 60, 0, 5, 5);
    Custom* b = rectangle(second, 70, 0, 5, 5);
    expectUndoRedoRestores(new VgAddShapesCommand(&project, {a, b}));
    // The helper has run redo twice by now, once through the push. The shape must still be listed
    // only once.
    EXPECT_EQ(project.getShapes().count(a), 1);
    // The design fills indices 0 to 3, so index 4 is where added shapes begin.
    EXPECT_EQ(project.getShapes().mid(4), (QList<VgShape*>{a, b}));

    // Dropping a done add takes its shapes out of the project; an undone one changes nothing.
    stack.clear();
    // The check compares addresses only. The same object is pushed again below, so the dropped
    // command must have left it alive.
    EXPECT_FALSE(project.getShapes().contains(a));
    EXPECT_EQ(project.getShapes(), shapes);
    stack.push(new VgAddShapesCommand(&project, {a}));
    // The command is undone before it is dropped, which is the second case: its shapes are already
    // out and the design must stay as it is.
    stack.undo();
    stack.clear();
    EXPECT_EQ(project.getShapes(), shapes);
}

TEST_F(UndoTest, deleteShapesLeavesTheRestOfTheSelection)
{
    // Two shapes are selected and only one is deleted, which tells removing one shape from the
    // selection apart from clearing the selection.
    project.setSelectedShapes({shapes[2], shapes[3]});
    expectUndoRedoRestores(new VgDeleteShapesCommand(&project, {shapes[3]}));
    EXPECT_EQ(project.getSelectedShapes(), QList<VgShape*>{shapes[2]});
    EXPECT_FALSE(project.getShapes().contains(shapes[3]));
}

TEST_F(UndoTest, replaceShapesAppendsTheNewOnes)
{
    Custom* d = rectangle(first, 1, 1, 2, 2);
    QObject holder;
    // This shape starts with a QObject parent, unlike the one above.
    Custom* e = rectangle(first, 3, 3, 2, 2, &holder);
    expectUndoRedoRestores(new VgAddAndDelShapesCommand(&project, {d, e}, {shapes[3]}));
    EXPECT_EQ(project.getShapes(), (QList<VgShape*>{shapes[0], shapes[1], shapes[2], d, e}));
    // A shape that kept its parent would be deleted with the local holder at the end of the test,
    // while the project still listed it.
    EXPECT_EQ(e->parent(), nullptr);
}

TEST_F(UndoTest, transformMovesEveryShapeAndUndoAppliesTheInverse)
{
    const QRectF box = shapes[0]->boundingRect();
    // One transform is given for three shapes. Qt applies the scale before the translation here,
    // so the 10 x 10 box at the origin becomes 20 x 20 and its corner then moves to (5, 7).
    expectUndoRedoRestores(new VgTransformShapeCommand(shapes.mid(0, 3), {QTransform::fromTranslate(5, 7).scale(2, 2)}));
    EXPECT_EQ(shapes[0]->boundingRect(), QRectF(5, 7, 20, 20));
    stack.undo();
    EXPECT_EQ(shapes[0]->boundingRect(), box);

    // A member of a group: the outermost group follows.
    auto* outer = static_cast<VgGroup*>(shapes[3]);
    // This shape sits two levels down, inside the group that is the second member of the outer
    // one.
    VgShape* nested = static_cast<VgGroup*>(outer->originShapes()[1])->originShapes()[0];
    stack.push(new VgTransformShapeCommand({nested}, {QTransform::fromTranslate(100, 0)}));
    // Only the nested shape was named in the command, yet the outer group's right edge moves by
    // the full 100, from 55 to 155.
    EXPECT_EQ(outer->boundingRect().right(), 155);
}

TEST_F(UndoTest, radiusCommandsRecordEachShapesOwnRadius)
{
    // The two shapes start with different radii, 0 and 3, so an undo that put one shared old value
    // back would show.
    shapes[1]->setRadius(3);
    expectUndoRedoRestores(new VgRadiuseShapeCommand({shapes[0], shapes[1]}, 5));
    EXPECT_EQ(shapes[0]->getRadius(), 5);
    stack.undo();
    EXPECT_EQ(shapes[0]->getRadius(), 0);
    EXPECT_EQ(shapes[1]->getRadius(), 3);

    auto* rect = static_cast<Custom*>(shapes[0]);
    // The four radii go clockwise from the left-up corner: 1 left-up, 2 right-up, 3 right-down, 4
    // left-down. The checks below follow that order and not the order of the getters.
    stack.push(new VgRadiuseShapeCommand({rect}, 1, 2, 3, 4));
    EXPECT_EQ(rect->getLeftupRadius(), 1);
    EXPECT_EQ(rect->getLeftdownRadius(), 4);
    EXPECT_EQ(rect->getRightupRadius(), 2);
    EXPECT_EQ(rect->getRightdownRadius(), 3);
    EXPECT_EQ(rect->getRadius(), 4);
    stack.undo();
    EXPECT_EQ(rect->getLeftdownRadius(), 0);
    // The overall radius read 4 after the push, so undo has to put it back along with the corners.
    EXPECT_EQ(rect->getRadius(), 0);
}

// Shapes that come back go to the end of the list, so these cases work on the last shapes.
TEST_F(UndoTest, groupAndUngroupReturnShapesToTheirParents)
{
    auto* group = new VgGroup;
    group->setLayer(project.getGroupLayer());
    // The command receives a group that already lists its members. Taking them out of the
    // project's list and parenting them to the group is checked after the push.
    group->originShapes() << shapes[2] << shapes[3];
    group->updateGroupPath();
    expectUndoRedoRestores(new VgGroupShapeCommand(&project, {shapes[2], shapes[3]}, group));
    EXPECT_EQ(project.getShapes(), (QList<VgShape*>{shapes[0], shapes[1], group}));
    EXPECT_EQ(shapes[3]->parent(), group);
    EXPECT_EQ(project.getSelectedShapes(), QList<VgShape*>{group});
    stack.undo();
    EXPECT_EQ(shapes[3]->parent(), nullptr);
    // The pointers are compared here, so the shapes must be the original objects and stand in
    // their original order.
    EXPECT_EQ(project.getShapes(), shapes);

    // A member of a nested group goes back into that group.
    auto* outer = static_cast<VgGroup*>(shapes[3]);
    auto* inner = static_cast<VgGroup*>(outer->originShapes()[1]);
    VgShape* nested = inner->originShapes()[0];
    auto* regroup = new VgGroup;
    regroup->originShapes() << nested;
    stack.push(new VgGroupShapeCommand(&project, {nested}, regroup));
    // The shape was taken from the inner group and not from the project's top-level list, so it is
    // the inner group that runs empty.
    EXPECT_TRUE(inner->originShapes().isEmpty());
    stack.undo();
    // Parent and member list are two separate links. Undo has to restore both, or the group would
    // list a shape that belongs elsewhere.
    EXPECT_EQ(nested->parent(), inner);
    EXPECT_EQ(inner->originShapes(), QList<VgShape*>{nested});

    // The member list is copied first, because the checks below need it after the command has
    // taken the group apart.
    const QList<VgShape*> members = outer->originShapes();
    expectUndoRedoRestores(new VgUnGroupShapeCommand(&project, members, outer));
    // The outer group stood at index 3, the last place, so its members begin there once it is
    // dissolved.
    EXPECT_EQ(project.getShapes().mid(3), members);
    EXPECT_EQ(members[0]->parent(), nullptr);
    stack.undo();
    EXPECT_EQ(outer->originShapes(), members);
    EXPECT_EQ(members[0]->parent(), outer);
    EXPECT_EQ(project.getSelectedShapes(), QList<VgShape*>{outer});
}

TEST_F(UndoTest, joinUndoLeavesTheNewlyDrawnShapeSelected)
{
    // The existing line ends at (50, 40), where the drawn one starts. The joined line runs from
    // the first start to the second end.
    VgVector* existing = penLine(third, {40, 35}, {50, 40});
    VgVector* drawn = penLine(third, {50, 40}, {60, 40});
    project.addShape(existing);
    project.addShape(drawn);
    VgVector* joined = penLine(third, {40, 35}, {60, 40});
    expectUndoRedoRestores(new VgConnectVecorsCommand(&project, existing, drawn, joined));
    EXPECT_EQ(project.getSelectedShapes(), QList<VgShape*>{joined});
    // Both source lines are gone and the joined one stands alone behind the four design shapes.
    EXPECT_EQ(project.getShapes().mid(4), QList<VgShape*>{joined});
    stack.undo();
    // Only the drawn line is selected after undo, not the pair that had been joined.
    EXPECT_EQ(project.getSelectedShapes(), QList<VgShape*>{drawn});
}

TEST_F(UndoTest, booleanResultReplacesItsOperands)
{
    Custom* result = rectangle(first, 0, 0, 30, 10);
    expectUndoRedoRestores(new VgBoolGroupShapeCommand(&project, {shapes[2], shapes[3]}, result));
    EXPECT_EQ(project.getSelectedShapes(), QList<VgShape*>{result});
    stack.undo();
    project.setSelectedShapes({shapes[3]});
    // A null result stands for an operation that leaves nothing: the operand goes, no shape
    // replaces it, and the selection ends up empty.
    expectUndoRedoRestores(new VgBoolGroupShapeCommand(&project, {shapes[3]}, nullptr));
    EXPECT_TRUE(project.getSelectedShapes().isEmpty());
}

TEST_F(UndoTest, textWeldTogglesAgainstTheFlagReadAtConstruction)
{
    auto* text = new VgText;
    text->setLayer(first);
    text->setText("AB");
    text->genPath();
    project.addShape(text);
    expectUndoRedoRestores(new VgTextWeldShapeCommand(&project, text, nullptr));
    EXPECT_TRUE(text->getWeld());
    // The flag is changed behind the command's back. Undo must write the value recorded at
    // construction, false; merely flipping the current flag would turn it to true.
    text->setWeld(false);
    stack.undo();
    EXPECT_FALSE(text->getWeld());
    stack.redo();
    EXPECT_TRUE(text->getWeld());

    // The weld command stays done underneath, so the helper's undo takes back the curve angle
    // alone.
    expectUndoRedoRestores(new VgTextCurveAngleShapeCommand(text, 0, 90, 0, 0));
    EXPECT_EQ(text->getCurveAngle(), 90);
}

TEST_F(UndoTest, svgGroupIsAddedAndSelected)
{
    Custom* a = rectangle(first, 80, 0, 5, 5);
    Custom* b = rectangle(second, 90, 0, 5, 5);
    // Neither shape is added to the project beforehand. They enter it through the group, which is
    // also their parent.
    VgGroup* group = groupOf({a, b}, project.getGroupLayer());
    expectUndoRedoRestores(new VgAddSVGShapesCommand(&project, {a, b}, group));
    EXPECT_EQ(project.getSelectedShapes(), QList<VgShape*>{group});
    EXPECT_EQ(a->parent(), group);
    stack.undo();
    EXPECT_TRUE(project.getSelectedShapes().isEmpty());
}

TEST_F(UndoTest, layerListCommandsGoThroughTheModel)
{
    // The new layer is not in the project's list yet. The command puts it there and takes it out
    // again on undo.
    VgLayer* added = project.newLayer();
    // Row 2 lies before the last layer, so this inserts in the middle and does not just append.
    expectUndoRedoRestores(new VgAddLayerCommand(2, added, &model));
    EXPECT_EQ(project.layerList().at(2), added);
    stack.undo();
    EXPECT_FALSE(project.layerList().contains(added));
    stack.redo();
    EXPECT_EQ(project.layerList().at(2), added);

    // Rows 0 1 2 3 = 00 01 03 02 now; move row 3 up and down again.
    expectUndoRedoRestores(new VgUpLayerCommand(3, &model));
    EXPECT_EQ(namesOf(project.layerList()), (QStringList{"00", "01", "02", "03"}));
    stack.undo();
    EXPECT_EQ(namesOf(project.layerList()), (QStringList{"00", "01", "03", "02"}));
    // Redo restores 00 01 02 03 as the start for the next command. Without it the push would also
    // discard the undone move.
    stack.redo();
    // Moving row 0 down swaps it with row 1, so 00 01 becomes 01 00 and the rest keeps its place.
    expectUndoRedoRestores(new VgDownLayerCommand(0, &model));
    EXPECT_EQ(namesOf(project.layerList()), (QStringList{"01", "00", "02", "03"}));
}

TEST_F(UndoTest, switchLayerGivesEachShapeItsOwnLayerBack)
{
    // The shapes come from two different layers, so one remembered layer for both would fail the
    // undo checks.
    expectUndoRedoRestores(new VgSwitchLayerCommand({shapes[0], shapes[1]}, third));
    EXPECT_EQ(shapes[0]->getLayer(), third);
    EXPECT_EQ(shapes[1]->getLayer(), third);
    stack.undo();
    EXPECT_EQ(shapes[0]->getLayer(), first);
    EXPECT_EQ(shapes[1]->getLayer(), second);
}

TEST_F(UndoTest, layerChangeRestoresEveryRecord)
{
    const QJsonValue before = second->toJson();
    second->setMode(VgLayer::Cut);
    second->setSpeed(77);
    second->setWorkNum(3);
    second->setAir(true);
    const QJsonValue after = second->toJson();
    // The edits above only served to record the new state. The layer goes back to the old one so
    // that the command itself makes the change; otherwise the helper would find no difference.
    second->fromJson(before);
    expectUndoRedoRestores(new VgLayerChangeCommand(second, before, after));
    EXPECT_EQ(second->toJson(), after);
    stack.undo();
    EXPECT_EQ(second->toJson(), before);
}

TEST_F(UndoTest, materialTestArrayAddsItsLayerAndShapes)
{
    VgLayer* array = project.newLayer();
    array->setIsMixed(true);
    // The cell already refers to the new layer, although that layer joins the project only when
    // the command is pushed.
    Custom* cell = rectangle(array, 0, 100, 5, 5);
    expectUndoRedoRestores(new VgMaterialTestArrayCommand(&project, {cell}, {}, 3, array, &model));
    EXPECT_EQ(project.layerList().last(), array);
    EXPECT_EQ(project.getShapes().last(), cell);
    stack.undo();
    // The design has three layers, so the added one is gone again.
    EXPECT_EQ(project.layerList().size(), 3);
}

TEST_F(UndoTest, deleteLayerCopiesOnlyGroupsHoldingItAndUndoRestoresTheOrder)
{
    // Design: r0 (00), r1 (01), pen (02), G{r (01), H{r (02)}}, plus a group wholly on 02 and
    // one without 02 at all.
    VgGroup* allThird = groupOf({rectangle(third, 0, 60, 5, 5)}, project.getGroupLayer());
    VgGroup* noThird = groupOf({rectangle(first, 0, 70, 5, 5)}, project.getGroupLayer());
    project.addShape(allThird);
    project.addShape(noThird);
    const QList<VgShape*> before = project.getShapes();
    // The selection mixes a shape on the doomed layer with two that survive, out of list order.
    project.setSelectedShapes({shapes[2], shapes[0], noThird});

    expectUndoRedoRestores(new VgDeleteLayerCommand(2, &model));
    const QList<VgShape*> after = project.getShapes();
    // Of the six shapes the pen line and the group wholly on the layer go, which leaves four. The
    // assertion stops the test before the indexing below.
    ASSERT_EQ(after.size(), 4);
    EXPECT_EQ(after[0], shapes[0]);
    EXPECT_EQ(after[1], shapes[1]);
    // The nested group is a reduced copy at its place; the group wholly on the layer is gone;
    // the group without the layer is the same object.
    auto* copy = qobject_cast<VgGroup*>(after[2]);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, shapes[3]);
    ASSERT_EQ(copy->originShapes().size(), 2);
    // Inside the copy, the inner group has lost its only member but stays as an empty group, which
    // is why the outer one still counts two members.
    EXPECT_TRUE(qobject_cast<VgGroup*>(copy->originShapes()[1])->originShapes().isEmpty());
    EXPECT_EQ(after[3], noThird);
    // The pen line has left the selection, while the two survivors keep their order.
    EXPECT_EQ(project.getSelectedShapes(), (QList<VgShape*>{shapes[0], noThird}));
    EXPECT_EQ(project.layerList().size(), 2);

    stack.undo();
    // Comparing pointers shows that the original objects are back in their places, the untouched
    // nested group instead of its copy.
    EXPECT_EQ(project.getShapes(), before);
    EXPECT_EQ(project.layerList().at(2), third);
    EXPECT_EQ(static_cast<VgGroup*>(shapes[3])->originShapes().size(), 2);
}

TEST_F(UndoTest, imageSettingsAndPictureEdits)
{
    QImage picture(40, 20, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    // 11811 dots per metre is about 300 dots per inch.
    picture.setDotsPerMeterX(11811);
    picture.setDotsPerMeterY(11811);
    auto* image = new VgImage;
    image->setLayer(first);
    image->loadImage(picture);
    project.addShape(image);

    expectUndoRedoRestores(new CurrImageCommand(image, image->getShow(), 1, 40, 60, 1.5, 2, true, 2.0));
    EXPECT_EQ(image->getContrastRatio(), 40);
    EXPECT_TRUE(image->getIsInvert());
    stack.undo();
    EXPECT_FALSE(image->getIsInvert());
    // The settings command stays done at the bottom of the stack, so the undo calls below deal
    // with picture edits only.
    stack.redo();

    // Strokes that join end to start are one step; a gap makes a new one.
    stack.push(new WkEraseImageCommand(image, VgImageEditOp::eraseStroke({0, 0}, {5, 5}, 2, {})));
    stack.push(new WkEraseImageCommand(image, VgImageEditOp::eraseStroke({5, 5}, {9, 9}, 2, {})));
    stack.push(new WkEraseImageCommand(image, VgImageEditOp::eraseStroke({20, 0}, {25, 5}, 2, {})));
    // Merging affects undo steps and not the edit list: three strokes give three entries but two
    // steps. The first undo removes the separate stroke, the second removes the joined pair at
    // once.
    EXPECT_EQ(image->getEditOps().size(), 3);
    stack.undo();
    EXPECT_EQ(image->getEditOps().size(), 2);
    stack.undo();
    EXPECT_TRUE(image->getEditOps().isEmpty());

    const QRectF rect = image->getRect2();
    // The crop is given together with the image's current rectangle. Pushing it also discards the
    // undone strokes, so the list holds one entry.
    stack.push(new WkCroppingImageCommand(image, VgImageEditOp::crop({0, 0, 10, 10}, rect)));
    EXPECT_EQ(image->getRect2(), QRectF(0, 0, 10, 10));
    EXPECT_EQ(image->getEditOps().size(), 1);
    stack.undo();
    EXPECT_EQ(image->getRect2(), rect);
    EXPECT_TRUE(image->getEditOps().isEmpty());

    stack.push(new WkEraseImageCommand(image, VgImageEditOp::eraseStroke({0, 0}, {5, 5}, 2, {})));
    // The wand does not merge with the stroke before it, so a single undo removes the wand and
    // keeps the stroke.
    stack.push(new WkMagicWandImageCommand(image, {1, 1}, 10));
    ASSERT_EQ(image->getEditOps().size(), 2);
    EXPECT_EQ(image->getEditOps().last()->kind, VgImageEditOp::MagicWand);
    stack.undo();
    ASSERT_EQ(image->getEditOps().size(), 1);
    EXPECT_EQ(image->getEditOps().first()->kind, VgImageEditOp::EraseStroke);
}

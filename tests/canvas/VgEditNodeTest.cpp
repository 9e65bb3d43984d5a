/*
 * Drives the node editor with mouse, keyboard and undo stack and checks what happens to the shape.
 * editShape() starts editing, px() turns a position on the shape into view pixels, two per unit,
 * and the results are read from the path, the selection and the number of undo steps. Entering is
 * the first step; selecting adds none, while inserting a node, dragging it or nudging it by key
 * adds one each. Order matters in several tests: a hover comes before the press that inserts a
 * node, and a node is clicked before its handle is dragged.
 */
#include "NodeEditFixture.h"

#include "canvas/NodePathGeometry.h"
#include "canvas/VgSelect.h"

#include <QAction>
#include <QSignalSpy>

#include <cmath>

class NodeEditor : public NodeEditFixture
{
protected:
    // The first point is repeated to close the outline, so the corner at (10,10) is both element 0
    // and element 4, and edits there must treat the two as one.
    static QPainterPath square() { return polyline({{10, 10}, {60, 10}, {60, 60}, {10, 60}, {10, 10}}); }
};

TEST_F(NodeEditor, EnteringAndLeavingFollowTheUndoStack)
{
    VgShape* shape = editShape(square());
    EXPECT_EQ(canvas->state(), "Edit Node");
    EXPECT_EQ(editor->getGraphic(), shape);
    EXPECT_EQ(editor->acceptedMouseButtons(), Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(editor->getNodeIndexes(), QList<int>({0, 1, 2, 3, 4}));
    // Entering is itself a command, which is why undo and redo below leave and re-enter the
    // editor.
    EXPECT_EQ(undoStack()->count(), 1);

    undoStack()->undo();
    EXPECT_EQ(canvas->state(), "Select");
    EXPECT_EQ(editor->getGraphic(), nullptr);
    // An item that accepts no mouse button gets no presses from Qt Quick, so the idle editor does
    // not take them from what lies below it.
    EXPECT_EQ(editor->acceptedMouseButtons(), Qt::NoButton);
    EXPECT_TRUE(canvas->hasActiveFocus());
    undoStack()->redo();
    EXPECT_EQ(editor->getGraphic(), shape);
    EXPECT_TRUE(editor->hasActiveFocus());

    // Another tool ends node editing with one exit command and keeps the tool chosen.
    canvas->setState("Rectangle");
    EXPECT_EQ(canvas->state(), "Rectangle");
    EXPECT_EQ(editor->getGraphic(), nullptr);
    EXPECT_EQ(undoStack()->count(), 2);
    undoStack()->undo();
    EXPECT_EQ(editor->getGraphic(), shape);
    EXPECT_EQ(canvas->state(), "Edit Node");
}

TEST_F(NodeEditor, SpacePanKeepsEditingTheShape)
{
    VgShape* shape = editShape(square());
    const QPainterPath before = shape->getPath();
    // Holding Space switches to panning for a while without ending the edit, so the shape must
    // stay set.
    QTest::keyPress(window.get(), Qt::Key_Space);
    EXPECT_EQ(canvas->state(), "Drag");
    EXPECT_EQ(editor->getGraphic(), shape);

    // The drag pans the view; it neither moves a node nor leaves node editing.
    const QTransform view = canvas->getTransformWork();
    press(px(10, 10));
    moveTo(px(30, 20), Qt::LeftButton);
    release(px(30, 20));
    // The pointer travels 20 by 10 units, which is 40 by 20 pixels at two pixels per unit. The
    // shift is applied after the existing view transform, hence in pixels.
    EXPECT_EQ(canvas->getTransformWork(), view * QTransform::fromTranslate(40, 20));
    EXPECT_EQ(shape->getPath(), before);

    QTest::keyRelease(window.get(), Qt::Key_Space);
    EXPECT_EQ(canvas->state(), "Edit Node");
    EXPECT_EQ(editor->getGraphic(), shape);
    EXPECT_EQ(editor->acceptedMouseButtons(), Qt::LeftButton | Qt::RightButton);
    // Neither the pan nor the return from it may leave an undo step.
    EXPECT_EQ(undoStack()->count(), 1);
}

TEST_F(NodeEditor, DoubleClickOnASelectedShapeStartsEditingIt)
{
    VgShape* shape = addShape(square());
    shape->setLayer(project()->newLayer());
    project()->setSelectedShapes({shape});
    canvas->getSelect()->updateSelected();
    // The point is the middle of the square, 25 units from each edge, so the double click has to
    // work on the area of the shape and not just on its outline.
    QTest::mouseDClick(window.get(), Qt::LeftButton, {}, px(35, 35));
    EXPECT_EQ(editor->getGraphic(), shape);
    EXPECT_EQ(canvas->state(), "Edit Node");
}

TEST_F(NodeEditor, ClickSelectsBothEndsOfAClosedCornerWithoutAnUndoStep)
{
    editShape(square());
    QSignalSpy modes(editor, &VgEditNode::sig_SelectNodeChange);
    // One unit beside the corner is still a hit.
    click(px(11, 10));
    EXPECT_EQ(editor->getSelectIndexes(), QList<int>({0, 4}));
    EXPECT_EQ(undoStack()->count(), 1);
    ASSERT_FALSE(modes.isEmpty());
    EXPECT_EQ(modes.last().at(0).toInt(), Sharpen);
    EXPECT_EQ(canvas->slot_GetcurrentNodeMod(), Sharpen);
    // Outside the 3.5 mm Manhattan tolerance nothing is hit.
    click(px(12, 12));
    // The distance from (12,12) to the corner is 2 + 2 = 4, just over the tolerance, and a click
    // that misses clears the selection.
    EXPECT_TRUE(editor->getSelectIndexes().isEmpty());
}

TEST_F(NodeEditor, DraggingACornerMovesStartAndClosingElementsInOneUndoStep)
{
    VgShape* shape = editShape(square());
    drag(px(10, 10), px(20, 15));
    // Elements 0 and 4 move together; if only one did, the outline would open at that corner.
    EXPECT_EQ(describe(shape->getPath()), "M(20,15) L(60,10) L(60,60) L(10,60) L(20,15)");
    EXPECT_EQ(undoStack()->count(), 2);
    undoStack()->undo();
    EXPECT_EQ(describe(shape->getPath()), describe(square()));
    undoStack()->redo();
    EXPECT_EQ(describe(shape->getPath()), "M(20,15) L(60,10) L(60,60) L(10,60) L(20,15)");
}

TEST_F(NodeEditor, HoverOffersANodeOnASegmentThatThePressInsertsAndDrags)
{
    VgShape* shape = editShape(square());
    // Two units off the top edge are 4 pixels, near enough for an offer. The candidate lies on the
    // edge itself, at (35,10), not under the pointer.
    hover(px(35, 12));
    EXPECT_TRUE(editor->checkShowNewNode());
    EXPECT_NEAR(editor->getNewNodePoint().x(), 35, 1e-3);
    EXPECT_NEAR(editor->getNewNodePoint().y(), 10, 1e-3);
    // Within 14 pixels of a node no new node is offered.
    hover(px(15, 10));
    // (15,10) is on the outline but only 5 units, or 10 pixels, from the corner.
    EXPECT_FALSE(editor->checkShowNewNode());
    // Farther than 14 pixels from the outline neither.
    hover(px(35, 20));
    // 10 units below the edge are 20 pixels.
    EXPECT_FALSE(editor->checkShowNewNode());

    hover(px(35, 12));
    press(px(35, 12));
    // The node is inserted on the press already, before any movement or release.
    EXPECT_EQ(describe(shape->getPath()), "M(10,10) L(35,10) L(60,10) L(60,60) L(10,60) L(10,10)");
    EXPECT_EQ(editor->getSelectIndexes(), QList<int>{1});
    moveTo(px(35, 30), Qt::LeftButton);
    release(px(35, 30));
    // The node follows the pointer's movement, not its position: from (35,12) to (35,30) is 18
    // down, which takes the node from 10 to 28.
    EXPECT_EQ(describe(shape->getPath()), "M(10,10) L(35,28) L(60,10) L(60,60) L(10,60) L(10,10)");
    // Entering, inserting and dragging are three separate steps, so two undos bring back the
    // square.
    EXPECT_EQ(undoStack()->count(), 3);
    undoStack()->undo();
    undoStack()->undo();
    EXPECT_EQ(describe(shape->getPath()), describe(square()));
}

TEST_F(NodeEditor, AddingOnACubicSplitsItAtTheCandidate)
{
    QPainterPath arch;
    arch.moveTo(0, 50);
    // The middle of this curve is at x = (3 * 100 + 100) / 8 = 50 and y = (50 + 50) / 8 = 12.5,
    // which is where the joint is expected below.
    arch.cubicTo(0, 0, 100, 0, 100, 50);
    VgShape* shape = editShape(arch);
    hover(px(50, 15));
    ASSERT_TRUE(editor->checkShowNewNode());
    click(px(50, 15));
    const QPainterPath split = shape->getPath();
    // Splitting turns one cubic into two: 4 elements grow to 7 and the joint is element 3.
    ASSERT_EQ(split.elementCount(), 7);
    EXPECT_TRUE(split.elementAt(4).isCurveTo());
    const QPointF joint = split.elementAt(3);
    EXPECT_NEAR(joint.x(), 50, 1.5);
    EXPECT_NEAR(joint.y(), 12.5, 0.5);
    // Both halves lie on the old curve.
    EXPECT_LT(QLineF(split.pointAtPercent(0.25), arch.pointAtPercent(0.25)).length(), 1);
    // After the whole click no node stays selected, unlike the state seen right after a press on a
    // line segment.
    EXPECT_TRUE(editor->getSelectIndexes().isEmpty());
    undoStack()->undo();
    EXPECT_EQ(describe(shape->getPath()), describe(arch));
}

TEST_F(NodeEditor, DraggingAHandleMovesTheOppositeOneByTheNodeKind)
{
    struct Case {
        int kind;
        QPointF opposite;
    };
    // Handle 2 goes from (20, 40) to (20, 30); the node is (30, 50) and handle 4 (40, 60)
    // has length sqrt(200).
    const double angular = std::sqrt(200.0) / std::sqrt(500.0);
    const QList<Case> cases{{Symmetry, {40, 70}},
                            {AngularSymmetry, {30 + 10 * angular, 50 + 20 * angular}},
                            {Asymmetry, {40, 60}},
                            {Sharpen, {40, 60}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        VgShape* shape = editShape(twoCubics());
        QList<int> kinds = VgEditNode::classifyNodeKinds(shape->getPath());
        // Only the entry of the node decides how the opposite handle reacts; the entries of its
        // handles keep their defaults.
        kinds[3] = c.kind;
        shape->setNodeKinds(kinds);
        // The node is selected first so that its handles are on offer to the drag; the assertion
        // ends the test if handle 2 is not.
        click(px(30, 50));
        ASSERT_TRUE(editor->getHandleIndexes().contains(2));
        drag(px(20, 40), px(20, 30));
        const QPainterPath path = shape->getPath();
        EXPECT_EQ(QPointF(path.elementAt(2)), QPointF(20, 30));
        EXPECT_NEAR(path.elementAt(4).x, c.opposite.x(), 1e-9);
        EXPECT_NEAR(path.elementAt(4).y, c.opposite.y(), 1e-9);
        undoStack()->undo();
        EXPECT_EQ(describe(shape->getPath()), describe(twoCubics()));
        restart();
    }
}

TEST_F(NodeEditor, TheHandleAtTheStartOfAnOpenPathMovesAlone)
{
    VgShape* shape = editShape(twoCubics());
    // Symmetry everywhere is the strictest setting: if the start had an opposite handle, it would
    // have to move too. Comparing the whole outline shows that nothing else does.
    shape->setNodeKinds(QVector<int>(7, Symmetry).toList());
    click(px(0, 50));
    ASSERT_TRUE(editor->getHandleIndexes().contains(1));
    drag(px(10, 30), px(10, 20));
    QPainterPath expected = twoCubics();
    expected.setElementPositionAt(1, 10, 20);
    EXPECT_EQ(describe(shape->getPath()), describe(expected));
}

TEST_F(NodeEditor, PullingAHandleOntoItsNodeWithItsTwinThereStraightensTheSegments)
{
    QPainterPath path;
    path.moveTo(0, 50);
    path.cubicTo(0, 50, 30, 50, 30, 50);
    path.cubicTo(40, 40, 60, 50, 60, 50);
    VgShape* shape = editShape(path);
    click(px(30, 50));
    // Handle 2 lies on the node itself and is not offered, which leaves handle 4 alone.
    ASSERT_EQ(editor->getHandleIndexes(), QList<int>{4});
    // The drop at (31,51), one unit off in each direction, still counts as on the node.
    drag(px(40, 40), px(31, 51));
    // Both cubics now have their handles on their end points and become lines. The 7 elements
    // shrink to 3, so the node goes from index 3 to 1.
    EXPECT_EQ(describe(shape->getPath()), "M(0,50) L(30,50) L(60,50)");
    EXPECT_EQ(shape->getNodeKinds().value(1), Sharpen);
    EXPECT_EQ(editor->getSelectIndexes(), QList<int>{1});
    // The sharpening and the drag are two steps.
    undoStack()->undo();
    undoStack()->undo();
    EXPECT_EQ(describe(shape->getPath()), describe(path));
}

TEST_F(NodeEditor, RubberBandAndShiftClickBuildTheSelection)
{
    editShape(square());
    drag(px(5, 5), px(65, 30));
    // The band covers (10,10) and (60,10); the first of these counts twice, as start and as
    // closing element.
    EXPECT_EQ(editor->getSelectIndexes(), QList<int>({0, 1, 4}));
    EXPECT_TRUE(editor->getRubberBand().isNull());
    EXPECT_EQ(undoStack()->count(), 1);
    press(px(60, 60), Qt::LeftButton, Qt::ShiftModifier);
    release(px(60, 60), Qt::LeftButton, Qt::ShiftModifier);
    // Shift adds to the selection at its end, so the list is in order of picking and not sorted.
    EXPECT_EQ(editor->getSelectIndexes(), QList<int>({0, 1, 4, 2}));
    click(px(35, 35));
    EXPECT_TRUE(editor->getSelectIndexes().isEmpty());
}

TEST_F(NodeEditor, ArrowKeysNudgeTheSelectedNodesAsOneStep)
{
    // The steps come from QML as properties.
    ASSERT_TRUE(canvas->setProperty("arrow", 1.0));
    ASSERT_TRUE(canvas->setProperty("shiftArrow", 10.0));
    VgShape* shape = editShape(square());
    QTest::keyClick(window.get(), Qt::Key_Right);
    // With no node selected the arrow key must not push a step.
    EXPECT_EQ(undoStack()->count(), 1);
    click(px(60, 10));
    QTest::keyClick(window.get(), Qt::Key_Right);
    QTest::keyClick(window.get(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(window.get(), Qt::Key_A);
    EXPECT_EQ(describe(shape->getPath()), "M(10,10) L(61,20) L(60,60) L(10,60) L(10,10)");
    // Each nudge is a step of its own, so together with entering there are three; the A key adds
    // nothing. The undo below takes back only the Shift step of 10.
    EXPECT_EQ(undoStack()->count(), 3);
    undoStack()->undo();
    EXPECT_EQ(describe(shape->getPath()), "M(10,10) L(61,10) L(60,60) L(10,60) L(10,10)");
}

TEST_F(NodeEditor, DoubleClickLeavesOnlyOnEmptySpace)
{
    editShape(square());
    QTest::mouseDClick(window.get(), Qt::LeftButton, {}, px(60, 60));
    EXPECT_EQ(canvas->state(), "Edit Node");
    // The inside of the shape counts as empty space, since no node is near.
    QTest::mouseDClick(window.get(), Qt::LeftButton, {}, px(35, 35));
    EXPECT_EQ(canvas->state(), "Select");
    EXPECT_EQ(editor->getGraphic(), nullptr);
}

TEST_F(NodeEditor, RightReleaseOpensTheNodeMenuWithTheUsableActions)
{
    editShape(square());
    QSignalSpy menu(canvas, &VgCanvas::mouseRightPressOnNode);
    // The actions are checked by position, so this test relies on the order of nodeActions().
    const QList<QAction*> actions = editor->nodeActions();
    click(px(35, 35), Qt::RightButton);
    ASSERT_EQ(menu.count(), 1);
    EXPECT_EQ(menu.first().at(0).toPointF(), QPointF(px(35, 35)));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(actions[i]->isEnabled()) << i;
    // The right click also selects the node under it, which is what makes the actions available.
    click(px(60, 10), Qt::RightButton);
    EXPECT_FALSE(actions[0]->isEnabled());
    EXPECT_TRUE(actions[1]->isEnabled());
    EXPECT_TRUE(actions[2]->isEnabled());
    EXPECT_TRUE(actions[3]->isEnabled());
}

TEST_F(NodeEditor, MenuQueriesFollowTheSelection)
{
    editShape(polyline({{10, 10}, {30, 10}}));
    EXPECT_FALSE(editor->graphicPathElementCountIsAvailable());
    restart();
    editShape(polyline({{10, 10}, {30, 10}, {50, 30}}));
    // An end node alone does not qualify, even with three nodes; the inner node does.
    editor->setSelectIndexes({0});
    EXPECT_FALSE(editor->graphicPathElementCountIsAvailable());
    editor->setSelectIndexes({1});
    EXPECT_TRUE(editor->graphicPathElementCountIsAvailable());
    EXPECT_TRUE(editor->checkgraphicPathElementCountNotOne());
    EXPECT_FALSE(editor->checkSelectedIndexesIsEmpty());
}

TEST_F(NodeEditor, PaintShowsNodeRingsHandleSquaresAndTheSelection)
{
    editShape(twoCubics());
    click(px(30, 50));
    // The image has the size of the canvas, so px() positions can be used as pixel positions in
    // it.
    QImage image(canvas->width(), canvas->height(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The block ends the painter before the pixels are read.
        QPainter painter(&image);
        editor->paint(&painter);
    }
    auto colourAt = [&](const QPoint& p) { return image.pixelColor(p).name(); };
    // An unselected node: a black ring around a white centre.
    EXPECT_EQ(colourAt(px(60, 50)), "#ffffff");
    EXPECT_EQ(colourAt(px(60, 50) + QPoint(4, 0)), "#000000");
    // A handle: a white square in a black one, black still 4 pixels out at the corner.
    EXPECT_EQ(colourAt(px(40, 60)), "#ffffff");
    // The offset (4,4) is about 5.7 pixels from the centre; black there belongs to a square
    // corner, which a ring with an edge 4 pixels out would not reach.
    EXPECT_EQ(colourAt(px(40, 60) + QPoint(4, 4)), "#000000");
    // The selected node is a filled disc.
    EXPECT_EQ(colourAt(px(30, 50)), "#000000");
    // The handle line between node and handle.
    const QColor onLine = image.pixelColor((px(30, 50) + px(40, 60)) / 2);
    // The midpoint is 10 pixels from both markers in each direction, so it shows only the line,
    // which is red.
    EXPECT_GT(onLine.red(), 0xB0);
    EXPECT_EQ(onLine.green(), 0);
    EXPECT_EQ(onLine.blue(), 0);
}

TEST_F(NodeEditor, ZoomChangesMoveTheMarkersWithTheView)
{
    editShape(square());
    canvas->setTransformWork(QTransform::fromScale(4, 4));
    // Marker positions are in view pixels: node 1 at (60,10) times 4 is (240,40). They must be up
    // to date without any mouse event.
    EXPECT_EQ(editor->getNodePoints().value(1), QPointF(240, 40));
}

TEST_F(NodeEditor, ClearingTheDesignUnderTheEditorLeavesItIdle)
{
    editShape(square());
    undoStack()->clear();
    project()->clear();
    EXPECT_EQ(editor->getGraphic(), nullptr);
    hover(px(35, 12));
    click(px(10, 10));
    QTest::keyClick(window.get(), Qt::Key_Right);
    // With no shape under edit, the hover, click and key above must all pass without pushing a
    // command.
    EXPECT_EQ(undoStack()->count(), 0);
}

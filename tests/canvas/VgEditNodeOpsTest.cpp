/*
 * Checks the node menu actions and the outline rules beneath them: deleting, sharpening, curving
 * and the kind kept for each node. A typical test puts a path under edit, sets the selected
 * element indexes directly, calls one editor action and compares outline, selection and kinds,
 * then undoes it and compares again. Indexes count QPainterPath elements, so a cubic takes three,
 * and later nodes shift whenever a segment changes between line and curve. Entering the editor is
 * an undo step of its own, which the step counts here include.
 */
#include "NodeEditFixture.h"

#include "canvas/NodePathGeometry.h"
#include "canvas/VgEditNodeCommand.h"
#include "document/VgGroup.h"

#include <cmath>

// Setting the selection by index keeps these tests independent of mouse hit testing; only the
// inserted node in the kinds test goes through the pointer.
class NodeEditOps : public NodeEditFixture
{
protected:
    // Runs a menu action on a selection of a freshly edited shape.
    VgShape* editWithSelection(const QPainterPath& path, const QList<int>& selection)
    {
        // Entering pushes one undo step and setting the selection pushes none, so the first action
        // a test runs is step two.
        VgShape* shape = editShape(path);
        editor->setSelectIndexes(selection);
        return shape;
    }
};

TEST_F(NodeEditOps, ModelQueriesNameNodesHandlesAndKinds)
{
    // The path has 7 elements: a move, then twice two handles and an end node. A handle belongs to
    // the node next to it in element order: 1 to node 0, 2 and 4 to node 3.
    const QPainterPath cubics = twoCubics();
    EXPECT_EQ(VgEditNode::nodeElementIndexes(cubics), QList<int>({0, 3, 6}));
    EXPECT_EQ(VgEditNode::getCorrelationPoint(cubics, 1), 0);
    EXPECT_EQ(VgEditNode::getCorrelationPoint(cubics, 2), 3);
    EXPECT_EQ(VgEditNode::getCorrelationPoint(cubics, 4), 3);
    EXPECT_EQ(VgEditNode::getOppositeHandle(cubics, 2), 4);
    EXPECT_EQ(VgEditNode::getOppositeHandle(cubics, 4), 2);
    // -1 means there is no opposite handle: element 0 is a node, and 7 is one past the last
    // element.
    EXPECT_EQ(VgEditNode::getOppositeHandle(cubics, 0), -1);
    EXPECT_EQ(VgEditNode::getOppositeHandle(cubics, 7), -1);
    // Handles 2 and 4 mirror each other through node 3.
    EXPECT_EQ(VgEditNode::classifyNodeKinds(cubics), QList<int>({2, 2, 2, 1, 1, 1, 2}));

    const QPainterPath square = polyline({{10, 10}, {60, 10}, {60, 60}, {10, 60}, {10, 10}});
    EXPECT_EQ(VgEditNode::classifyNodeKinds(square), QList<int>({0, 0, 0, 0, 0}));
    // A closed outline whose last segment is a curve starts with an asymmetric node.
    QPainterPath drop;
    drop.moveTo(0, 0);
    drop.lineTo(20, 0);
    drop.lineTo(20, 20);
    drop.cubicTo(10, 30, 0, 10, 0, 0);
    const QList<int> kinds = VgEditNode::classifyNodeKinds(drop);
    // Elements 0 and 5 are the same point (0,0), so both must report one kind, although only the
    // closing side has a handle, at (0,10).
    EXPECT_EQ(kinds.first(), Asymmetry);
    EXPECT_EQ(kinds.last(), kinds.first());
}

TEST_F(NodeEditOps, DeletingNodesRebuildsTheOutline)
{
    QPainterPath startsWithCubic;
    startsWithCubic.moveTo(0, 50);
    startsWithCubic.cubicTo(10, 30, 20, 40, 30, 50);
    startsWithCubic.lineTo(60, 50);
    startsWithCubic.lineTo(60, 80);
    QPainterPath lineIntoCubic = polyline({{0, 0}, {10, 0}});
    lineIntoCubic.cubicTo(20, 10, 30, 10, 40, 0);
    QPainterPath cubicIntoLine;
    cubicIntoLine.moveTo(0, 50);
    cubicIntoLine.cubicTo(10, 30, 20, 40, 30, 50);
    cubicIntoLine.lineTo(60, 50);
    // Results use the notation of describe(): M for a move, L for a line, C for a cubic's first
    // handle, D for its second handle and its end point. Both selections hold element indexes, the
    // second one into the rebuilt path.
    struct Case {
        const char* name;
        QPainterPath path;
        QList<int> selection;
        QString result;
        QList<int> selectionAfter;
    };
    // Where a line meets a cubic, the type of the outgoing segment survives: line then cubic
    // leaves a cubic with handles (20,10) and (30,10), cubic then line leaves a line to (60,50).
    // Two cubics join into one that keeps the outer handles (10,30) and (50,70). Removing the
    // start of the closed polygon moves the start onto (10,60), the last node left, so the outline
    // stays closed and elements 0 and 3 are both selected.
    const QList<Case> cases{
        {"middle of a polyline", polyline({{0, 0}, {10, 0}, {20, 0}, {30, 10}}), {1},
         "M(0,0) L(20,0) L(30,10)", {0}},
        {"node between two cubics", twoCubics(), {3}, "M(0,50) C(10,30) D(50,70) D(60,50)", {0}},
        {"start of a closed polygon", polyline({{10, 10}, {60, 10}, {60, 60}, {10, 60}, {10, 10}}), {0},
         "M(10,60) L(60,10) L(60,60) L(10,60)", {0, 3}},
        {"start of an open path opening with a cubic", startsWithCubic, {0}, "M(30,50) L(60,50) L(60,80)", {0}},
        {"line in, cubic out", lineIntoCubic, {1}, "M(0,0) C(20,10) D(30,10) D(40,0)", {0}},
        {"cubic in, line out", cubicIntoLine, {3}, "M(0,50) L(60,50)", {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VgShape* shape = editWithSelection(c.path, c.selection);
        editor->deleteNodeAction();
        EXPECT_EQ(describe(shape->getPath()), c.result);
        EXPECT_EQ(editor->getSelectIndexes(), c.selectionAfter);
        EXPECT_EQ(undoStack()->count(), 2);
        undoStack()->undo();
        EXPECT_EQ(describe(shape->getPath()), describe(c.path));
        EXPECT_EQ(editor->getSelectIndexes(), c.selection);
        // Each case expects exactly two undo steps, so it has to begin with a fresh stack.
        restart();
    }
}

TEST_F(NodeEditOps, DeletingDownToOnePointRemovesTheShapeUntilUndone)
{
    // The first selection leaves no node at all, the second a single point; neither can stand as
    // an outline.
    const QList<QList<int>> selections{{0, 1, 2}, {0, 1}};
    for (const QList<int>& selection : selections) {
        const QPainterPath path = polyline({{0, 0}, {10, 0}, {20, 0}});
        VgShape* shape = editWithSelection(path, selection);
        // A later neighbour gives the order check its meaning: a shape merely appended again on
        // undo would come out as {next, shape}.
        VgShape* next = addShape(polyline({{0, 30}, {10, 30}}));
        editor->deleteNodeAction();
        EXPECT_LE(shape->getPath().elementCount(), 1);
        EXPECT_FALSE(project()->getShapes().contains(shape));
        EXPECT_EQ(canvas->state(), "Select");
        // Two undos are needed: after the first the shape is under edit again, after the second it
        // has its old outline.
        undoStack()->undo();
        EXPECT_EQ(editor->getGraphic(), shape);
        EXPECT_EQ(canvas->state(), "Edit Node");
        undoStack()->undo();
        EXPECT_EQ(describe(shape->getPath()), describe(path));
        // Back in its place in the drawing order, in front of the shape added after it.
        EXPECT_EQ(project()->getShapes(), QList<VgShape*>({shape, next}));
        restart();
    }
}

TEST_F(NodeEditOps, SharpeningMovesHandlesOntoTheNodeOrStraightensTheSegment)
{
    // Handles 2 and 4 belong to node 3 and land on it at (30,50). Handles 1 and 5 belong to the
    // end nodes and stay, so both segments remain cubics.
    VgShape* shape = editWithSelection(twoCubics(), {3});
    editor->sharpenNodeAction();
    EXPECT_EQ(describe(shape->getPath()),
              "M(0,50) C(10,30) D(30,50) D(30,50) C(30,50) D(50,70) D(60,50)");
    EXPECT_EQ(editor->getSelectIndexes(), QList<int>{3});
    EXPECT_EQ(shape->getNodeKinds().value(3), Sharpen);
    EXPECT_EQ(editor->getPendingNodeMode(), -1);
    restart();

    // The incoming cubic's far handle already sits on its start: it becomes a line, and the
    // selection moves down with the two elements it lost.
    QPainterPath path;
    path.moveTo(0, 0);
    path.cubicTo(0, 0, 20, -10, 30, 0);
    path.lineTo(60, 0);
    shape = editWithSelection(path, {3});
    // Handle 2 moves from (20,-10) onto the node at (30,0). With handle 1 on the start point,
    // nothing bends the segment any more.
    editor->sharpenNodeAction();
    EXPECT_EQ(describe(shape->getPath()), "M(0,0) L(30,0) L(60,0)");
    EXPECT_EQ(editor->getSelectIndexes(), QList<int>{1});
    undoStack()->undo();
    EXPECT_EQ(describe(shape->getPath()), describe(path));
}

TEST_F(NodeEditOps, CurvingACornerGivesCollinearHandlesThroughTheNode)
{
    const QPainterPath corner = polyline({{0, 0}, {10, 0}, {10, 10}});
    VgShape* shape = editWithSelection(corner, {1});
    editor->curveNodeAction();
    const QPainterPath path = shape->getPath();
    // Both lines at the node become cubics: 1 move plus 2 times 3 elements makes 7, and the node
    // goes from index 1 to 3.
    ASSERT_EQ(path.elementCount(), 7);
    EXPECT_EQ(editor->getSelectIndexes(), QList<int>{3});
    const QPointF node = path.elementAt(3);
    const QPointF in = QPointF(path.elementAt(2)) - node;
    const QPointF out = QPointF(path.elementAt(4)) - node;
    EXPECT_EQ(node, QPointF(10, 0));
    // A zero cross product alone would also accept two handles folded onto the same side; the
    // negative dot product requires them to point opposite ways.
    EXPECT_NEAR(in.x() * out.y() - in.y() * out.x(), 0, 1e-9);
    EXPECT_LT(QPointF::dotProduct(in, out), 0);
    // The handle is a third as long as its segment, which runs 10 units from (0,0) to (10,0).
    EXPECT_NEAR(std::hypot(in.x(), in.y()), 10.0 / 3, 1e-9);
    // The unselected ends keep their own positions as handles.
    EXPECT_EQ(QPointF(path.elementAt(1)), QPointF(0, 0));
    EXPECT_EQ(QPointF(path.elementAt(5)), QPointF(10, 10));
    undoStack()->undo();
    EXPECT_EQ(describe(shape->getPath()), describe(corner));

    // An end node alone is refused, and so is an empty selection.
    editor->setSelectIndexes({0});
    editor->curveNodeAction();
    editor->setSelectIndexes({});
    editor->symmetryNodeAction();
    // The index is what proves the refusal. After the undo a step is still waiting for redo, and a
    // new push would replace it, leaving the count at 2 but raising the index to 2.
    EXPECT_EQ(undoStack()->index(), 1);
    EXPECT_EQ(undoStack()->count(), 2);
    EXPECT_EQ(editor->getPendingNodeMode(), -1);
}

TEST_F(NodeEditOps, AKindActionRecordsItsKindForTheSelectedNodesOnly)
{
    QPainterPath path = twoCubics();
    path.cubicTo(70, 30, 80, 30, 90, 50);
    // The list has one entry per element, handles included. It is taken before the action so that
    // it describes the untouched outline.
    const QList<int> defaults = VgEditNode::classifyNodeKinds(path);
    VgShape* shape = editWithSelection(path, {3, 6});
    editor->angularSymmetryNodeAction();
    QList<int> expected = shape->getNodeKinds();
    ASSERT_EQ(expected.size(), defaults.size());
    for (int i = 0; i < defaults.size(); ++i) {
        if (i != 3 && i != 6)
            EXPECT_EQ(expected[i], defaults[i]) << i;
    }
    EXPECT_EQ(expected[3], AngularSymmetry);
    EXPECT_EQ(expected[6], AngularSymmetry);
    EXPECT_EQ(editor->getPendingNodeMode(), -1);
    // Undo brings back the list the shape had, here none; redo records the same kinds again.
    undoStack()->undo();
    EXPECT_TRUE(shape->getNodeKinds().isEmpty());
    undoStack()->redo();
    EXPECT_EQ(shape->getNodeKinds(), expected);
}

TEST_F(NodeEditOps, KindsFollowTheElementsWhenEditsAddOrRemoveThem)
{
    // Lines turned into curves: each node keeps its kind, the selected one takes the new one.
    VgShape* shape = editWithSelection(polyline({{0, 0}, {10, 0}, {10, 10}, {20, 20}}), {1});
    shape->setNodeKinds({0, 3, 2, 2});
    editor->symmetryNodeAction();
    QList<int> kinds = shape->getNodeKinds();
    // The two segments at the selected node are now cubics and the last is still a line: 1 + 3 + 3
    // + 1 = 8. Old nodes 0, 1, 2 and 3 are found at elements 0, 3, 6 and 7.
    ASSERT_EQ(kinds.size(), 8);
    EXPECT_EQ(kinds[0], 0);
    EXPECT_EQ(kinds[3], Symmetry);
    EXPECT_EQ(kinds[6], 2);
    EXPECT_EQ(kinds[7], 2);
    restart();

    // A deleted node takes its kind along; the others keep theirs.
    shape = editWithSelection(polyline({{0, 0}, {10, 0}, {20, 0}, {30, 10}}), {1});
    shape->setNodeKinds({0, 2, 3, 2});
    editor->deleteNodeAction();
    EXPECT_EQ(shape->getNodeKinds(), QList<int>({0, 3, 2}));
    restart();

    // An inserted node is a corner and the elements behind it keep their own kinds.
    shape = editShape(polyline({{10, 10}, {60, 10}, {60, 60}, {10, 60}, {10, 10}}));
    shape->setNodeKinds({3, 3, 2, 3, 3});
    // The press inserts the node that hovering has offered, so the hover must come first. The
    // point falls between elements 1 and 2 and becomes the new element 2.
    hover(px(62, 35));
    press(px(62, 35));
    release(px(62, 35));
    ASSERT_EQ(shape->getPath().elementCount(), 6);
    EXPECT_EQ(shape->getNodeKinds(), QList<int>({3, 3, 0, 2, 3, 3}));
}

TEST_F(NodeEditOps, EditingAGroupMemberRebuildsTheGroupOutline)
{
    canvas->setArrow(5);
    auto* group = new VgGroup;
    group->setLayer(project()->getCurrLayer());
    auto* member = new Custom(group);
    member->setPath(polyline({{0, 0}, {10, 0}, {10, 10}}));
    member->setLayer(project()->getCurrLayer());
    group->originShapes().append(member);
    project()->addShape(group);
    // The baseline box is read after this call, so that it covers the member's outline.
    group->updateGroupPath();
    const QRectF before = group->getPath().boundingRect();

    canvas->onEnterEditNode(member);
    editor->setSelectIndexes({1});
    QTest::keyClick(window.get(), Qt::Key_Right);
    // The arrow step of 5 takes node 1 from (10,0) to (15,0), which moves only the right edge of
    // the box, from 10 to 15.
    EXPECT_EQ(group->getPath().boundingRect(), before.adjusted(0, 0, 5, 0));
    // A move changes no element count: the kinds are only the defaults of the old outline.
    EXPECT_EQ(member->getNodeKinds(), VgEditNode::classifyNodeKinds(polyline({{0, 0}, {10, 0}, {10, 10}})));
    undoStack()->undo();
    EXPECT_EQ(group->getPath().boundingRect(), before);
}

TEST_F(NodeEditOps, ElementComparisonIsExactAtZeroAndRelativeElsewhere)
{
    const QPainterPath a = polyline({{0, 0}, {10, 0}, {20, 0}});
    // Equal outlines give the last index, here 2, the same answer as a difference in the last
    // element.
    EXPECT_EQ(VgEditNodeCommand::firstDifferentElement(a, polyline({{0, 0}, {10, 0}, {20, 0}})), 2);
    EXPECT_EQ(VgEditNodeCommand::firstDifferentElement(a, polyline({{0, 0}, {15, 0}, {10, 0}, {20, 0}})), 1);
    EXPECT_EQ(VgEditNodeCommand::firstDifferentElement(a, polyline({{0, 1e-300}, {10, 0}})), 0);
    // At 10, a deviation of 1e-12 counts as equal, so the first difference is (20,1) at index 2.
    // Against zero even 1e-300 differs.
    EXPECT_EQ(VgEditNodeCommand::firstDifferentElement(a, polyline({{0, 0}, {10 + 1e-12, 0}, {20, 1}})), 2);
}

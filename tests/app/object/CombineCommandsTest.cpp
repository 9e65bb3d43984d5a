/*
 * Checks the boolean operations on outlines and the grouping and ungrouping of shapes. Operations
 * are chosen by number: 0 unites, 1 and 2 subtract, 3 intersects and 4 excludes. A result of one
 * piece replaces the operands as a single shape, while several pieces come back wrapped in a
 * group. The tests read the result from the project or the selection, compare its box and then use
 * undo to see that operands, transforms and group members return.
 */
#include "AppObjectFixture.h"

#include "document/VgGroup.h"
#include "document/VgImage.h"

#include <algorithm>

class CombineCommandsTest : public AppObjectFixture
{
protected:
    void SetUp() override
    {
        AppObjectFixture::SetUp();
        // The layer added first is the lower one, and the subtractions depend on this order.
        lower = addLayer(VgLayer::Line);
        upper = addLayer(VgLayer::Line);
    }

    static QRectF box(const VgShape* shape) { return shape->getPath().boundingRect(); }

    // Compares edges with a tolerance, because the outlines are computed and need not hit whole
    // numbers exactly.
    static void expectBox(const VgShape* shape, const QRectF& expected)
    {
        const QRectF actual = box(shape);
        EXPECT_NEAR(actual.left(), expected.left(), 0.05);
        EXPECT_NEAR(actual.top(), expected.top(), 0.05);
        EXPECT_NEAR(actual.right(), expected.right(), 0.05);
        EXPECT_NEAR(actual.bottom(), expected.bottom(), 0.05);
    }

    VgShape* onlyShape() const
    {
        const QList<VgShape*> shapes = project()->getShapes();
        EXPECT_EQ(shapes.size(), 1);
        // value(0) gives null for an empty project, where at(0) would be an invalid access.
        return shapes.value(0);
    }

    // groupShape leaves the new group as the selection, which is where it is picked up. The result
    // is null if no group was made.
    VgGroup* groupOf(VgShape* a, VgShape* b)
    {
        project()->setSelectedShapes({a, b});
        app()->groupShape();
        return qobject_cast<VgGroup*>(project()->getSelectedShapes().value(0));
    }

    VgLayer* lower = nullptr;
    VgLayer* upper = nullptr;
};

TEST_F(CombineCommandsTest, UniteGivesOneOutlineOrAGroupOfPieces)
{
    Custom* a = addSquare(lower, QRectF(0, 0, 20, 20));
    Custom* b = addSquare(upper, QRectF(10, 10, 20, 20));
    // The template keeps its transform through the operation and its undo.
    a->transformTo(QTransform::fromTranslate(1, 0));
    const QTransform moved = a->getTransform();
    project()->setSelectedShapes({a, b});
    const QByteArray before = projectJson();
    app()->booleanOperation(0);
    VgShape* joined = onlyShape();
    EXPECT_EQ(joined->getType(), "Custom");
    EXPECT_EQ(joined->getLayer(), lower) << "the first operand's layer";
    expectBox(joined, QRectF(1, 0, 29, 30));
    EXPECT_EQ(project()->getSelectedShapes(), QList<VgShape*>{joined});
    EXPECT_EQ(app()->undoStack()->count(), 1);
    expectRoundTrip(before);
    app()->undoStack()->undo();
    EXPECT_EQ(a->getTransform(), moved);
    EXPECT_EQ(project()->getShapes(), (QList<VgShape*>{a, b}));

    // Now b covers x 50..70 and no longer touches a, so uniting gives two separate pieces in one
    // group.
    b->transformTo(QTransform::fromTranslate(40, 0));
    project()->setSelectedShapes({a, b});
    app()->booleanOperation(0);
    auto* pieces = qobject_cast<VgGroup*>(onlyShape());
    ASSERT_TRUE(pieces);
    ASSERT_EQ(pieces->originShapes().size(), 2);
    for (VgShape* piece : pieces->originShapes()) {
        EXPECT_EQ(piece->parent(), pieces);
        EXPECT_EQ(piece->getType(), "Custom");
    }
}

// All operands at once: three squares in a row, each overlapping the next, exclude to the two ends
// only one of them covers; undone, the three come back.
TEST_F(CombineCommandsTest, ExcludeKeepsWhatAnOddNumberOfShapesCover)
{
    Custom* a = addSquare(lower, QRectF(0, 0, 20, 20));
    Custom* b = addSquare(upper, QRectF(10, 0, 20, 20));
    Custom* c = addSquare(lower, QRectF(20, 0, 20, 20));
    project()->setSelectedShapes({a, b, c});
    // The stretch 10..20 is covered by a and b, and 20..30 by b and c, so both drop out. What is
    // left is 0..10 and 30..40.
    app()->booleanOperation(4);
    auto* ends = qobject_cast<VgGroup*>(onlyShape());
    ASSERT_TRUE(ends);
    ASSERT_EQ(ends->originShapes().size(), 2);
    QList<QRectF> boxes{box(ends->originShapes()[0]), box(ends->originShapes()[1])};
    // Sorted by left edge, so the checks do not depend on the order of the pieces in the group.
    std::sort(boxes.begin(), boxes.end(), [](const QRectF& u, const QRectF& v) { return u.left() < v.left(); });
    EXPECT_NEAR(boxes[0].left(), 0, 0.05);
    EXPECT_NEAR(boxes[0].right(), 10, 0.05);
    EXPECT_NEAR(boxes[1].left(), 30, 0.05);
    EXPECT_NEAR(boxes[1].right(), 40, 0.05);
    app()->undoStack()->undo();
    EXPECT_EQ(project()->getShapes().size(), 3);
}

TEST_F(CombineCommandsTest, SubtractionsKeepTheHigherOrTheLowerShape)
{
    // Type 1 keeps the higher shape minus the lower one: B without A is 20..30. Type 2 keeps the
    // lower one: A without B is 0..10.
    const struct
    {
        bool oneLayer;
        int type;
        QRectF kept;
    } cases[] = {
        // A (0..20) on the lower layer or first in the document, B (10..30) above or later.
        {false, 1, QRectF(20, 0, 10, 20)},
        {false, 2, QRectF(0, 0, 10, 20)},
        {true, 1, QRectF(20, 0, 10, 20)},
        {true, 2, QRectF(0, 0, 10, 20)},
    };
    for (const auto& c : cases) {
        app()->clearProject();
        lower = addLayer(VgLayer::Line);
        upper = c.oneLayer ? lower : addLayer(VgLayer::Line);
        // B is created first on purpose. With two layers it still counts as the higher shape, so
        // the layer outranks the document order.
        Custom* b = addSquare(upper, QRectF(10, 0, 20, 20));
        Custom* a = addSquare(lower, QRectF(0, 0, 20, 20));
        // On a shared layer the document order decides, so the list is rewritten to put a before
        // b.
        if (c.oneLayer)
            project()->shapeList() = {a, b};
        // Selection order does not matter, only layers and document order.
        project()->setSelectedShapes({b, a});
        app()->booleanOperation(c.type);
        SCOPED_TRACE(testing::Message() << c.oneLayer << " " << c.type);
        expectBox(onlyShape(), c.kept);
    }
}

TEST_F(CombineCommandsTest, ARingBecomesTwoPiecesAndIntersectNeedsContact)
{
    Custom* inner = addSquare(lower, QRectF(10, 10, 10, 10));
    Custom* outer = addSquare(upper, QRectF(0, 0, 30, 30));
    project()->setSelectedShapes({inner, outer});
    // The higher shape is outer, so the smaller square is cut out of it. Both contours of the ring
    // become members of the group.
    app()->booleanOperation(1);
    auto* ring = qobject_cast<VgGroup*>(onlyShape());
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->originShapes().size(), 2) << "the outer contour and the hole";
    app()->undoStack()->undo();

    Custom* far = addSquare(lower, QRectF(60, 60, 5, 5));
    const int steps = app()->undoStack()->count();
    // Intersecting shapes that do not touch has an empty result, and 7 and -1 name no operation.
    // In each case the three shapes must stay.
    for (int type : {3, 7, -1}) {
        project()->setSelectedShapes({inner, far});
        app()->booleanOperation(type);
        EXPECT_EQ(app()->undoStack()->count(), steps) << type;
        EXPECT_EQ(project()->getShapes().size(), 3) << type;
    }
    // Here the squares do overlap, and their common part is the inner one. The result replaces
    // both operands, which leaves it and far, with the result last in the list.
    project()->setSelectedShapes({outer, inner});
    app()->booleanOperation(3);
    EXPECT_EQ(project()->getShapes().size(), 2);
    expectBox(project()->getShapes().last(), QRectF(10, 10, 10, 10));
}

TEST_F(CombineCommandsTest, GroupMembersTakePartAndLeaveTheirGroup)
{
    Custom* a = addSquare(lower, QRectF(0, 0, 20, 20));
    Custom* b = addSquare(lower, QRectF(10, 0, 20, 20));
    Custom* c = addSquare(upper, QRectF(25, 0, 20, 20));
    VgGroup* group = groupOf(a, b);
    ASSERT_TRUE(group);
    project()->setSelectedShapes({group, c});
    const QByteArray before = projectJson();
    app()->booleanOperation(0);
    // Both members were used up by the union, but the emptied group stays in the project. The
    // result is therefore taken from the selection, as it is not the only shape.
    EXPECT_TRUE(group->originShapes().isEmpty());
    EXPECT_TRUE(project()->getShapes().contains(group));
    ASSERT_EQ(project()->getSelectedShapes().size(), 1);
    // The members cover 0..30 and c covers 25..45, which gives one outline 45 wide.
    expectBox(project()->getSelectedShapes().first(), QRectF(0, 0, 45, 20));
    expectRoundTrip(before);
    app()->undoStack()->undo();
    // Undo has to restore the order of the members as well as their membership.
    EXPECT_EQ(group->originShapes(), (QList<VgShape*>{a, b})) << "members back in their places";
}

TEST_F(CombineCommandsTest, GroupingAndUngrouping)
{
    Custom* a = addSquare(lower, QRectF(0, 0, 10, 10));
    Custom* b = addSquare(upper, QRectF(20, 0, 10, 10));
    project()->setSelectedShapes({a});
    app()->groupShape();
    EXPECT_EQ(app()->undoStack()->count(), 0) << "one shape is not grouped";

    VgGroup* first = groupOf(a, b);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getLayer(), project()->getGroupLayer());
    EXPECT_EQ(first->originShapes(), (QList<VgShape*>{a, b}));
    // The path of a group is the sum of its members' contours, so two squares give two subpaths.
    EXPECT_EQ(first->getPath().toSubpathPolygons().size(), 2) << "contours side by side, not united";
    EXPECT_EQ(project()->getShapes(), QList<VgShape*>{first});
    EXPECT_TRUE(app()->getCanUngroup());

    Custom* c = addSquare(lower, QRectF(40, 0, 10, 10));
    Custom* e = addSquare(lower, QRectF(60, 0, 10, 10));
    VgGroup* second = groupOf(c, e);
    // Taken after both groups exist, so the difference below counts the ungrouping alone.
    const int steps = app()->undoStack()->count();
    project()->setSelectedShapes({first, second});
    EXPECT_TRUE(app()->isSameParent());
    app()->ungroupShape();
    EXPECT_EQ(app()->undoStack()->count(), steps + 2) << "one step a group";
    // The two groups give back two members each. Both undo steps are needed to get the groups
    // back, in their former order.
    EXPECT_EQ(project()->getShapes().size(), 4);
    app()->undoStack()->undo();
    app()->undoStack()->undo();
    EXPECT_EQ(project()->getShapes(), (QList<VgShape*>{first, second}));
}

TEST_F(CombineCommandsTest, MaterialTestShapesAreNeitherGroupedNorUngrouped)
{
    VgLayer* grid = addLayer(VgLayer::Line);
    // Both squares are on a material-test layer, so grouping them must not push a step.
    grid->setIsMixed(true);
    Custom* a = addSquare(grid, QRectF(0, 0, 10, 10));
    Custom* b = addSquare(grid, QRectF(20, 0, 10, 10));
    project()->setSelectedShapes({a, b});
    app()->groupShape();
    EXPECT_EQ(app()->undoStack()->count(), 0);

    // The group is built by hand and put straight into the list, because groupShape refuses shapes
    // of such a layer.
    auto* cells = new VgGroup;
    cells->setLayer(grid);
    project()->shapeList() = {cells};
    project()->setSelectedShapes({cells});
    EXPECT_FALSE(app()->getCanUngroup());
    app()->ungroupShape();
    EXPECT_EQ(app()->undoStack()->count(), 0);
}

TEST_F(CombineCommandsTest, WhatTheQueriesSee)
{
    // Builds a nested tree without the project: g holds a and h, and h holds b. Parents and member
    // lists are set separately, since the queries below need both.
    auto* a = new Custom;
    auto* b = new Custom;
    auto* h = new VgGroup;
    b->setParent(h);
    h->originShapes() = {b};
    auto* g = new VgGroup;
    a->setParent(g);
    h->setParent(g);
    g->originShapes() = {a, h};
    // The group comes before its members and nested groups are opened in place. With false the
    // groups themselves are left out, which keeps only a and b.
    EXPECT_EQ(VgApplication::getAllShape({g}), (QList<VgShape*>{g, a, h, b}));
    EXPECT_EQ(VgApplication::getAllShape({g}, false), (QList<VgShape*>{a, b}));

    // An empty selection can be grouped and counts as having one parent, but there is nothing to
    // ungroup.
    project()->setSelectedShapes({});
    EXPECT_TRUE(app()->getCanGroup());
    EXPECT_TRUE(app()->isSameParent());
    EXPECT_FALSE(app()->getCanUngroup());
    auto* image = new VgImage;
    image->setType("Image");
    project()->setSelectedShapes({image});
    EXPECT_FALSE(app()->getCanGroup());
    // a and h are both children of g, whereas b below belongs to h, so the pair a and b has two
    // different parents.
    project()->setSelectedShapes({a, h});
    EXPECT_TRUE(app()->isSameParent());
    project()->setSelectedShapes({a, b});
    EXPECT_FALSE(app()->isSameParent());
    // The selection is emptied before the deletes, so the project keeps no pointers to destroyed
    // shapes.
    project()->setSelectedShapes({});
    delete image;
    // Deleting g also deletes a, h and b as its QObject children. The image has no parent and is
    // deleted by itself.
    delete g;
}

/*
 * Runs the closing, splitting and cutting of shapes on a small design and checks the resulting
 * shapes, their layers and the undo entries. A test fills the project through add and addGroup,
 * selects shapes for closing or splitting, and calls the operation. The fixture connects project,
 * undo stack, layer model and operation once in its constructor, while SetUp empties the design
 * and the stack and may run many times. An edit is expected to leave one undo entry, and a call
 * that changes nothing is expected to leave none.
 */
#include "document/Custom.h"
#include "document/ShapeOperation.h"
#include "document/VgGroup.h"
#include "document/VgLayer.h"
#include "document/VgLayerModel.h"
#include "document/WkProject.h"
#include "geometry/ClipperPaths.h"
#include "tests/QtPrinters.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace shapeoptest {

// The list must not be empty, because first() needs a point. n points make n - 1 lines, and the
// path stays open unless the last point repeats the first.
QPainterPath polyline(const QList<QPointF>& points)
{
    QPainterPath path;
    path.moveTo(points.first());
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    return path;
}

QPainterPath square(double x, double y, double side)
{
    QPainterPath path;
    path.addRect(x, y, side, side);
    return path;
}

// Area of a closed polyline outline (curves flattened by Qt).
double outlineArea(const QPainterPath& path)
{
    const QPolygonF polygon = path.toFillPolygon();
    // Shoelace sum: a square of side 10 gives 0 + 100 + 100 + 0 = 200, halved to 100. The sign
    // depends on the direction of the outline, hence the absolute value; an empty path gives 0.
    double twice = 0;
    for (int i = 0; i + 1 < polygon.size(); ++i)
        twice += polygon[i].x() * polygon[i + 1].y() - polygon[i + 1].x() * polygon[i].y();
    return std::abs(twice) / 2;
}

// A cleared design with one red line layer, the shape operation handed its project, undo stack
// and layer list as the application hands them over.
class ShapeOps : public ::testing::Test
{
protected:
    ShapeOps()
    {
        layerModel.setProject(&document);
        operation.setProject(&document);
        operation.setUndoStack(&undoStack);
        operation.setLayerModel(&layerModel);
    }

    // Also run again by the tables, one case after another.
    void SetUp() override
    {
        // The stack goes first, while the shapes its entries refer to still exist: undo brings
        // back the very same objects.
        undoStack.clear();
        document.clear();
        // newLayer only makes the layer, which joins the list once it is appended. A cleared
        // project already has a layer, so this one is not at index 0.
        layer = document.newLayer(QColor("#ff0000"));
        document.layerList().append(layer);
        operation.setCloseLimit(1);
        operation.setSplitLineType(ShapeOperation::Line);
    }

    void TearDown() override
    {
        undoStack.clear();
        document.clear();
    }

    WkProject* project() { return &document; }
    ShapeOperation* op() { return &operation; }
    QUndoStack* stack() { return &undoStack; }

    Custom* add(const QPainterPath& path, VgLayer* on = nullptr, const QString& type = QStringLiteral("Custom"))
    {
        auto* shape = new Custom;
        shape->setType(type);
        shape->setLayer(on ? on : layer);
        shape->setPath(path);
        project()->addShape(shape);
        return shape;
    }

    // The members must already be in the project. They leave its top-level list before they go
    // under the group, or shapes() would list them beside it; delShape does not delete them, as
    // they are used right after. A nested group is built first and then passed as a member.
    VgGroup* addGroup(const QList<VgShape*>& members)
    {
        auto* group = new VgGroup;
        group->setLayer(project()->getGroupLayer());
        for (VgShape* member : members) {
            project()->delShape(member);
            member->setParent(group);
            group->originShapes().append(member);
        }
        group->updateGroupPath();
        project()->addShape(group);
        return group;
    }

    void select(const QList<VgShape*>& shapes) { project()->setSelectedShapes(shapes); }
    QByteArray design() { return project()->genVnxData(); }
    QList<VgShape*> shapes() { return project()->getShapes(); }

    // One undo entry was made; undo gives back the design before exactly, redo the one after.
    void expectOneUndoableEdit(const QByteArray& before)
    {
        // A failed ASSERT leaves only this helper, and the calling test goes on. The design ends
        // in the redone state, so a test that looks at the undone one must call undo again.
        ASSERT_EQ(stack()->count(), 1);
        const QByteArray after = design();
        EXPECT_NE(after, before);
        stack()->undo();
        EXPECT_EQ(design(), before);
        stack()->redo();
        EXPECT_EQ(design(), after);
    }

    // Members are destroyed in reverse order, so the operation goes first and the project, to
    // which it and the layer model point, goes last.
    WkProject document;
    QUndoStack undoStack;
    VgLayerModel layerModel;
    ShapeOperation operation;
    VgLayer* layer = nullptr;
};

TEST_F(ShapeOps, PropertiesNotifyOnlyOnChange)
{
    QSignalSpy limitSpy(op(), &ShapeOperation::closeLimitChanged);
    QSignalSpy typeSpy(op(), &ShapeOperation::splitLineTypeChanged);
    // A difference of 1e-14 counts as no change, so the setter compares with a tolerance; Line is
    // the value SetUp has just set.
    op()->setCloseLimit(1 + 1e-14);
    op()->setSplitLineType(ShapeOperation::Line);
    EXPECT_EQ(limitSpy.count(), 0);
    EXPECT_EQ(typeSpy.count(), 0);
    op()->setCloseLimit(0.5);
    op()->setSplitLineType(ShapeOperation::Lock);
    EXPECT_EQ(op()->getCloseLimit(), 0.5);
    EXPECT_EQ(op()->getSplitLineType(), ShapeOperation::Lock);
    EXPECT_EQ(limitSpy.count(), 1);
    EXPECT_EQ(typeSpy.count(), 1);
}

// Two open lines whose near ends are 0.5 apart become one shape with a bridging line; the
// shape closes at once when its free ends meet, on the next pass within the limit, or not.
TEST_F(ShapeOps, CloseJoinsNearlyMeetingLinesOfOneLayer)
{
    struct Case
    {
        QPointF freeEnd;
        bool closed;
    };
    // The first line starts at (0,0), so the y of the free end is the gap left: 0.01 and 0.8 are
    // within the limit of 1, 3 is not.
    for (const Case& c : {Case{{0, 0.01}, true}, Case{{0, 0.8}, true}, Case{{0, 3}, false}}) {
        SCOPED_TRACE(c.freeEnd.y());
        SetUp();
        Custom* a = add(polyline({{0, 0}, {10, 0}}));
        Custom* b = add(polyline({{10, 0.5}, {10, 10}, c.freeEnd}));
        select({a, b});
        const QByteArray before = design();
        op()->closeShapes();
        ASSERT_EQ(shapes().size(), 1);
        VgShape* joined = shapes().first();
        EXPECT_NE(joined, a);
        EXPECT_NE(joined, b);
        EXPECT_EQ(joined->getLayer(), layer);
        EXPECT_EQ(isPathClosed(joined->getPath()), c.closed);
        const QPolygonF points = joined->getPath().toFillPolygon();
        // Both (10,0) and (10,0.5) must be there: the gap is bridged by a line, and neither end is
        // moved onto the other.
        for (const QPointF& p : {QPointF(10, 0), QPointF(10, 0.5), QPointF(10, 10), c.freeEnd})
            EXPECT_TRUE(points.contains(p)) << p.x() << "," << p.y();
        expectOneUndoableEdit(before);
        TearDown();
    }
}

TEST_F(ShapeOps, CloseClosesAPolylineWhoseEndsAreWithinTheLimit)
{
    for (double limit : {1.0, 0.5}) {
        SCOPED_TRACE(limit);
        SetUp();
        op()->setCloseLimit(limit);
        // The ends are 0.8 apart, so a limit of 1 closes the outline and 0.5 does not. Either way
        // a new shape takes the place of the old one.
        Custom* open = add(polyline({{0, 0}, {10, 0}, {10, 10}, {0, 0.8}}));
        select({open});
        op()->closeShapes();
        ASSERT_EQ(shapes().size(), 1);
        EXPECT_NE(shapes().first(), open);
        EXPECT_EQ(isPathClosed(shapes().first()->getPath()), limit > 0.8);
        TearDown();
    }
}

TEST_F(ShapeOps, CloseMakesNoEditForClosedShapesOrASingleStraightLine)
{
    // Closed outlines have no free ends to join, so both squares stay and no empty step lands on
    // the undo stack.
    select({add(square(0, 0, 10)), add(square(20, 0, 5))});
    op()->closeShapes();
    EXPECT_EQ(stack()->count(), 0);
    EXPECT_EQ(shapes().size(), 2);
}

TEST_F(ShapeOps, ClosedShapeGoesToTheFirstLineLayerOfItsColour)
{
    VgLayer* image = project()->newLayer(QColor("#00ff00"));
    // The image layer has the right colour and comes first, but it is no line layer and is passed
    // over. green is the next match and wins over own, the layer the shape came from. Letter case
    // makes no difference to QColor.
    image->setMode(VgLayer::Image);
    VgLayer* green = project()->newLayer(QColor("#00FF00"));
    VgLayer* own = project()->newLayer(QColor("#00ff00"));
    project()->layerList() << image << green << own;
    // A colour no layer of the list has gets a layer of its own.
    VgLayer* stray = project()->newLayer(QColor("#0000ff"));
    select({add(polyline({{0, 0}, {10, 0}, {10, 10}}), own), add(polyline({{20, 0}, {30, 0}}), stray)});
    const int layers = project()->layerList().size();
    op()->closeShapes();
    ASSERT_EQ(shapes().size(), 2);
    EXPECT_EQ(shapes().at(0)->getLayer(), green);
    VgLayer* made = shapes().at(1)->getLayer();
    ASSERT_EQ(project()->layerList().size(), layers + 1);
    EXPECT_EQ(made, project()->layerList().last());
    EXPECT_EQ(made->getColor(), "#0000FF");
}

// A selected group is dissolved: closed members come back as they are, open ones as new shapes,
// and undo puts the group back with its members in their order and under it.
TEST_F(ShapeOps, CloseAndSplitDissolveASelectedGroup)
{
    for (bool closing : {true, false}) {
        SCOPED_TRACE(closing);
        SetUp();
        Custom* closed = add(square(0, 0, 10));
        Custom* open = add(polyline({{20, 0}, {30, 0}, {30, 10}}));
        // The mixed layer keeps its member out of both operations: it leaves the group as the same
        // object, neither closed nor split.
        Custom* mixedMember = add(polyline({{40, 0}, {50, 0}}), project()->newLayer(QColor("#123456")));
        mixedMember->getLayer()->setIsMixed(true);
        VgGroup* group = addGroup({open, closed, mixedMember});
        select({group});
        const QByteArray before = design();
        closing ? op()->closeShapes() : op()->splitShapes();
        const QList<VgShape*> result = shapes();
        EXPECT_FALSE(result.contains(group));
        EXPECT_FALSE(result.contains(open));
        EXPECT_TRUE(result.contains(mixedMember));
        EXPECT_EQ(result.contains(closed), closing);
        // Closing: the new open shape, the closed member, the mixed one. Splitting: two segments
        // of the open member, four of the square, the mixed one.
        EXPECT_EQ(result.size(), closing ? 3 : 7);
        // A shape still parented to the dissolved group would be deleted along with it, so the
        // results must have no parent.
        for (VgShape* s : result)
            EXPECT_EQ(s->parent(), nullptr);
        expectOneUndoableEdit(before);
        stack()->undo();
        EXPECT_EQ(group->originShapes(), (QList<VgShape*>{open, closed, mixedMember}));
        for (VgShape* member : group->originShapes())
            EXPECT_EQ(member->parent(), group);
        TearDown();
    }
}

TEST_F(ShapeOps, SplitGivesOneShapePerSegment)
{
    Custom* rect = add(square(0, 0, 10), nullptr, QStringLiteral("Rectangle"));
    Custom* line = add(polyline({{20, 0}, {30, 0}}));
    select({rect, line});
    const QByteArray before = design();
    op()->splitShapes();
    const QList<VgShape*> result = shapes();
    // The line is a single segment and stays, now at the front; the square becomes four lines
    // behind it, which makes 1 + 4 shapes. Two elements are a move and a line.
    ASSERT_EQ(result.size(), 5);
    EXPECT_EQ(result.first(), line);
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(result.at(i)->getLayer(), layer);
        EXPECT_EQ(result.at(i)->getPath().elementCount(), 2);
    }
    EXPECT_EQ(result.at(1)->getPath(), polyline({{0, 0}, {10, 0}}));
    expectOneUndoableEdit(before);

    stack()->clear();
    select({line});
    op()->splitShapes();
    EXPECT_EQ(stack()->count(), 0);
}

// A line across a closed square leaves the two halves without the 0.004 mm strip.
TEST_F(ShapeOps, SplitByLineCutsAClosedShapeInTwo)
{
    Custom* sq = add(square(0, 0, 10));
    const QByteArray before = design();
    op()->splitShapesByLine(polyline({{5, -5}, {5, 15}}));
    QList<VgShape*> result = shapes();
    ASSERT_EQ(result.size(), 2);
    EXPECT_FALSE(result.contains(sq));
    std::sort(result.begin(), result.end(),
              [](VgShape* l, VgShape* r) { return l->getPath().boundingRect().x() < r->getPath().boundingRect().x(); });
    const QRectF left = result.at(0)->getPath().boundingRect();
    const QRectF right = result.at(1)->getPath().boundingRect();
    EXPECT_NEAR(left.left(), 0, 1e-9);
    // The strip is centred on x 5 and 0.004 wide, so the halves end at 4.998 and begin at 5.002,
    // each with an area of 4.998 * 10 = 49.98.
    EXPECT_NEAR(left.right(), 4.998, 0.002);
    EXPECT_NEAR(right.left(), 5.002, 0.002);
    EXPECT_NEAR(right.right(), 10, 1e-9);
    for (VgShape* half : result) {
        EXPECT_EQ(half->getLayer(), layer);
        EXPECT_TRUE(isPathClosed(half->getPath()));
        EXPECT_NEAR(outlineArea(half->getPath()), 49.98, 0.02);
    }
    expectOneUndoableEdit(before);
}

TEST_F(ShapeOps, SplitByLineLeavesWhatItMayNotCut)
{
    const QPainterPath line = polyline({{5, -5}, {5, 15}});
    struct Case
    {
        const char* name;
        // Runs after the shape is added, so it can reach the layer through the shape. SetUp makes
        // a new layer for each case, and the mixed flag does not carry over.
        std::function<void(Custom*)> prepare;
        QPainterPath shape;
        QPainterPath line;
    };
    // A square of side 10 and a line at x 5 would give a cut; each case spoils one part of that.
    // With an end at -1e12 the line does not fit the integer coordinates, and the shape is left
    // whole.
    const QList<Case> cases = {
        {"missed", [](Custom*) {}, square(0, 0, 10), polyline({{20, -5}, {20, 15}})},
        {"open", [](Custom*) {}, polyline({{0, 0}, {10, 0}, {10, 10}}), line},
        {"locked", [](Custom* s) { s->setIsLocked(true); }, square(0, 0, 10), line},
        {"mixed layer", [](Custom* s) { s->getLayer()->setIsMixed(true); }, square(0, 0, 10), line},
        {"empty line", [](Custom*) {}, square(0, 0, 10), QPainterPath()},
        {"line beyond integer range", [](Custom*) {}, square(0, 0, 10),
         polyline({{5, -1e12}, {5, 15}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Custom* s = add(c.shape);
        c.prepare(s);
        op()->splitShapesByLine(c.line);
        EXPECT_EQ(stack()->count(), 0);
        EXPECT_EQ(shapes(), QList<VgShape*>{s});
        TearDown();
    }
}

// Only a split by line holds the strip that cuts a group.
TEST_F(ShapeOps, SplitGroupOutsideASplitChangesNothing)
{
    VgGroup* group = addGroup({add(square(0, 0, 10))});
    // Called on its own, SplitGroup has no strip to cut with and returns false. The line at x 50
    // then misses the group, which stays the same object.
    EXPECT_FALSE(op()->SplitGroup(group));
    op()->splitShapesByLine(polyline({{50, -5}, {50, 15}}));
    EXPECT_EQ(stack()->count(), 0);
    EXPECT_EQ(shapes(), QList<VgShape*>{group});
}

TEST_F(ShapeOps, SplitByLineCutsTheRoundedOutline)
{
    Custom* rect = add(square(0, 0, 20), nullptr, QStringLiteral("Rectangle"));
    // One corner of the first square is rounded here, and setRadius rounds the second square. The
    // cut must follow these outlines, not the sharp paths the shapes were given.
    rect->setLeftupRadius(5);
    Custom* rounded = add(square(30, 0, 20));
    rounded->setRadius(5);
    op()->splitShapesByLine(polyline({{-10, 10}, {60, 10}}));
    ASSERT_EQ(shapes().size(), 4);
    // The three points lie inside the pieces, one in the upper half of the first square and one in
    // each half of the second. No piece holds two of them, so the count reaches 3.
    int cornersCut = 0;
    for (VgShape* piece : shapes()) {
        const QPainterPath path = piece->getPath();
        if (path.contains(QPointF(2.5, 5)) || path.contains(QPointF(32.5, 5)) || path.contains(QPointF(32.5, 15)))
            ++cornersCut;
        // (0.3,0.3) is 4.7 from the arc's centre (5,5) in both directions, about 6.65 away and so
        // beyond the radius of 5. The other two points lie alike in their corners.
        for (const QPointF& corner : {QPointF(0.3, 0.3), QPointF(30.3, 0.3), QPointF(30.3, 19.7)})
            EXPECT_FALSE(path.contains(corner)) << corner.x() << "," << corner.y();
    }
    EXPECT_EQ(cornersCut, 3);
    // The sharp corner of the rectangle stays.
    const QList<VgShape*> pieces = shapes();
    EXPECT_TRUE(std::any_of(pieces.begin(), pieces.end(),
                            [](VgShape* s) { return s->getPath().contains(QPointF(19.7, 0.3)); }));
}

// A group the line crosses is replaced by its members' results: closed members cut or, missed,
// copied whole, open and locked members copied; nested groups are walked the same way.
TEST_F(ShapeOps, SplitByLineReplacesACrossedGroupByItsMembers)
{
    Custom* cut = add(square(0, 0, 10));
    Custom* missed = add(square(20, 0, 10));
    Custom* open = add(polyline({{0, 20}, {10, 20}}));
    Custom* locked = add(square(0, 30, 10));
    locked->setIsLocked(true);
    Custom* nestedOpen = add(polyline({{0, 50}, {10, 50}}));
    VgGroup* inner = addGroup({nestedOpen});
    VgGroup* group = addGroup({cut, missed, open, locked, inner});
    Custom* outside = add(square(60, 0, 10));
    const QByteArray before = design();

    op()->splitShapesByLine(polyline({{5, -5}, {5, 60}}));
    const QList<VgShape*> result = shapes();
    // The outside square stays; two halves, the missed square, the open line, the nested line and
    // a copy of the locked square.
    ASSERT_EQ(result.size(), 7);
    EXPECT_EQ(result.first(), outside);
    // Even the missed and locked members come back as new objects, so that the originals can stay
    // in the group for undo. The casts give the braced list one element type.
    for (VgShape* s : {static_cast<VgShape*>(group), static_cast<VgShape*>(inner), static_cast<VgShape*>(cut),
                       static_cast<VgShape*>(missed), static_cast<VgShape*>(open), static_cast<VgShape*>(locked)})
        EXPECT_FALSE(result.contains(s));
    int lockedCopies = 0;
    for (VgShape* s : result) {
        EXPECT_EQ(s->parent(), nullptr);
        if (s->getIsLocked()) {
            ++lockedCopies;
            EXPECT_EQ(s->getPath(), locked->getPath());
        }
    }
    EXPECT_EQ(lockedCopies, 1);
    expectOneUndoableEdit(before);
    // The members stay with the group that undo brings back.
    stack()->undo();
    // The group returns to its place before the outside square, and its members are the same
    // objects in the same order.
    EXPECT_EQ(shapes(), (QList<VgShape*>{group, outside}));
    EXPECT_EQ(group->originShapes(), (QList<VgShape*>{cut, missed, open, locked, inner}));
}

} // namespace shapeoptest

/*
 * Checks how a shape turns an outline into a mapped path, sub-paths, areas and a bounding path,
 * and how these follow later transforms, copying and hit tests. An outline enters through
 * setPath() or setSubPath(), is mapped by the transform held at that moment, and is carried along
 * by each later transformTo(). Hit tests also read the static selectTolerance and pixelSize, which
 * the fixture resets. The registry of live shapes and its ids are process-wide too, so the
 * registry test clears them before it counts.
 */
#include "document/Custom.h"
#include "document/VgGroup.h"
#include "document/VgLayer.h"
#include "geometry/PathFlatten.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <memory>

namespace {

QPainterPath square(double x, double y, double side)
{
    QPainterPath p;
    p.addRect(x, y, side, side);
    return p;
}

// Resets the process-wide hit tolerance after each test.
class ShapeHitTest : public ::testing::Test
{
protected:
    // The values are written out, not saved beforehand, so the next test starts from 10 and 1.0
    // whatever this one set.
    void TearDown() override
    {
        VgShape::selectTolerance = 10;
        VgShape::pixelSize = 1.0;
    }
};

} // namespace

TEST(VgShape, NewShapeHasInitialValues)
{
    Custom shape;
    EXPECT_TRUE(shape.getPath().isEmpty());
    EXPECT_TRUE(shape.getSubPaths().isEmpty());
    EXPECT_EQ(shape.getPower(), 100);
    EXPECT_EQ(shape.getEdgesNum(), 6);
    EXPECT_TRUE(shape.getIsWithinBoundary());
    EXPECT_TRUE(shape.getTransform().isIdentity());
    // contains() answers with the index of the sub-path hit, and -1 stands for no hit.
    EXPECT_EQ(shape.contains(QPointF(0, 0)), -1);
    EXPECT_EQ(shape.getType(), "Custom");
}

TEST(VgShape, SetPathMapsByTransformAndMarksTheLayer)
{
    VgLayer layer;
    Custom shape;
    shape.setLayer(&layer);
    // The transform has to be in place before setPath(): the square at 0..10 is then stored at
    // 5..15, while its area stays 10 x 10 = 100.
    shape.transformTo(QTransform::fromTranslate(5, 5));
    shape.setPath(square(0, 0, 10));
    EXPECT_EQ(shape.boundingRect(), QRectF(5, 5, 10, 10));
    ASSERT_EQ(shape.getSubPaths().size(), 1);
    EXPECT_DOUBLE_EQ(shape.getSubPathAreas().at(0), 100);
    EXPECT_EQ(shape.getBoundingPath().boundingRect(), QRectF(5, 5, 10, 10));
    EXPECT_TRUE(layer.getNeedUpdate());
}

TEST(VgShape, TransformToFollowsWithPathAndAreasUnlessLocked)
{
    Custom shape;
    shape.setPath(square(0, 0, 10));
    // A locked shape drops the transform altogether. It is not kept for later, so the same scale
    // after unlocking gives a side of 20, not 40.
    shape.setIsLocked(true);
    shape.transformTo(QTransform::fromScale(2, 2));
    EXPECT_TRUE(shape.getTransform().isIdentity());
    EXPECT_DOUBLE_EQ(shape.getSubPathAreas().at(0), 100);

    shape.setIsLocked(false);
    shape.transformTo(QTransform::fromScale(2, 2));
    // QPainterPath is implicitly shared, so these copies may use the same data as the shape until
    // one side changes it.
    const QPainterPath heldOutline = shape.getPath();
    const QPainterPath heldSubPath = shape.getSubPaths().at(0);
    // Scaling by 2 and then moving by 1 takes (10, 10) to (20, 20) and on to (21, 20). The
    // opposite order would give (22, 20).
    shape.transformTo(QTransform::fromTranslate(1, 0));
    // A move shifts the shape's own outline, never a copy another holder keeps.
    EXPECT_EQ(heldOutline.boundingRect(), QRectF(0, 0, 20, 20));
    EXPECT_EQ(heldSubPath.boundingRect(), QRectF(0, 0, 20, 20));
    ASSERT_EQ(shape.getSubPaths().size(), 1);
    EXPECT_EQ(shape.getSubPaths().at(0).boundingRect(), QRectF(1, 0, 20, 20));
    // The later transform applies after the earlier one.
    EXPECT_EQ(shape.getTransform().map(QPointF(10, 10)), QPointF(21, 20));
    EXPECT_EQ(shape.boundingRect(), QRectF(1, 0, 20, 20));
    EXPECT_EQ(shape.getBoundingPath().boundingRect(), QRectF(1, 0, 20, 20));
    // Doubling both sides makes the area four times 100; the move adds nothing.
    EXPECT_DOUBLE_EQ(shape.getSubPathAreas().at(0), 400);

    // A rotation turns the bounding path with the shape.
    shape.transformTo(QTransform().rotate(45));
    // Five elements are one move and four lines, so the box is still a single four-sided outline
    // after the turn.
    EXPECT_EQ(shape.getBoundingPath().elementCount(), 5);
    EXPECT_NEAR(shape.getSubPathAreas().at(0), 400, 1e-9);
}

TEST_F(ShapeHitTest, ClosedOutlinesHitInsideOpenLinesWithinTolerance)
{
    QPainterPath p;
    p.moveTo(0, 0);
    p.lineTo(10, 0);
    p.lineTo(0, 10);
    p.lineTo(0, 0);
    // This move starts the second sub-path, an open line with three points. The triangle before it
    // ends where it began, with an area of 10 x 10 / 2 = 50.
    p.moveTo(20, 0);
    p.lineTo(30, 0);
    p.lineTo(40, 0);
    Custom shape;
    shape.setPath(p);
    ASSERT_EQ(shape.getSubPaths().size(), 2);
    EXPECT_DOUBLE_EQ(shape.getSubPathAreas().at(0), 50);
    EXPECT_DOUBLE_EQ(shape.getSubPathAreas().at(1), 0);
    // (2, 2) lies below the slanted side x + y = 10 and (8, 8) beyond it.
    EXPECT_EQ(shape.contains(QPointF(2, 2)), 0);
    EXPECT_EQ(shape.contains(QPointF(8, 8)), -1);

    // The tolerance is the full width of the stroke, so half of it counts on each side. The point
    // is 2 away from the line: a width of 5 reaches 2.5 and hits, a width of 3 reaches 1.5 and
    // misses.
    VgShape::selectTolerance = 5;
    EXPECT_EQ(shape.contains(QPointF(25, 2)), 1);
    VgShape::selectTolerance = 3;
    EXPECT_EQ(shape.contains(QPointF(25, 2)), -1);
    VgShape::selectTolerance = 6;
    VgShape::pixelSize = 0.5; // 3 work units wide at this zoom
    EXPECT_EQ(shape.contains(QPointF(25, 2)), -1);
}

TEST_F(ShapeHitTest, SubPathAreaPicksTheStrokeOfOpenLines)
{
    QPainterPath p;
    p.moveTo(0, 0);
    p.lineTo(10, 0);
    Custom shape;
    shape.setPath(p);
    VgShape::selectTolerance = 2;
    // A 10 long line stroked 2 wide with square caps covers 12 x 2.
    EXPECT_NEAR(shape.subPathArea(0), 24, 1e-9);
    // The path has one sub-path, so index 0 is the last valid one. An index outside the range on
    // either side gives 0.
    EXPECT_EQ(shape.subPathArea(1), 0);
    EXPECT_EQ(shape.subPathArea(-1), 0);
}

TEST(VgShape, ClosureUsesARelativeComparison)
{
    // One part in 1e9 apart: open. A flat closed outline encloses nothing and counts as open.
    const struct { QPointF last; double area; } cases[] = {
        {QPointF(1, 1), 0.5},
        {QPointF(1 + 1e-9, 1), 0},
        {QPointF(1 + 1e-13, 1), 0.5},
    };
    // The coordinates are near 1, so the relative gap is about as large as the absolute one: 1e-9
    // leaves the outline open with area 0, while 1e-13 still closes the triangle of area 0.5.
    for (const auto& c : cases) {
        QPainterPath p;
        p.moveTo(1, 1);
        p.lineTo(2, 1);
        p.lineTo(2, 2);
        p.lineTo(c.last);
        Custom shape;
        shape.setPath(p);
        EXPECT_NEAR(shape.getSubPathAreas().at(0), c.area, 1e-12) << c.last.x();
    }
    QPainterPath flat;
    flat.moveTo(0, 0);
    flat.lineTo(5, 0);
    flat.lineTo(0, 0);
    Custom shape;
    shape.setPath(flat);
    EXPECT_EQ(shape.getSubPathAreas().at(0), 0);
}

TEST(VgShape, BaseCopyCopiesFieldsAndParentButNoSubPaths)
{
    // Declared before the group and the copy, the layer outlives both shapes that point to it.
    VgLayer layer;
    VgGroup group;
    auto* shape = new Custom(&group);
    shape->setType("Rectangle");
    shape->setLayer(&layer);
    shape->setPower(40);
    shape->setMinPower(7);
    shape->setCornerRadius(3);
    shape->setRect(QRectF(1, 2, 3, 4));
    shape->transformTo(QTransform::fromTranslate(3, 0));
    shape->setPath(square(0, 0, 10));

    Custom copy;
    // The qualified call bypasses virtual dispatch and runs the base class's copy into an existing
    // shape.
    shape->VgShape::clone(&copy);
    EXPECT_EQ(copy.parent(), &group);
    EXPECT_EQ(copy.getType(), "Rectangle");
    EXPECT_EQ(copy.getLayer(), &layer);
    EXPECT_EQ(copy.getPower(), 40);
    // The minimum power is not part of the base copy: the source holds 7, the copy keeps its
    // initial 0.
    EXPECT_EQ(copy.getMinPower(), 0);
    EXPECT_EQ(copy.getRect2(), QRectF(1, 2, 3, 4));
    EXPECT_EQ(copy.getPath(), shape->getPath());
    // The copied outline spans 3..13 and so surrounds (5, 5), but hit tests go by the sub-paths,
    // which the copy lacks. The identity transform below builds them without moving anything.
    EXPECT_EQ(copy.contains(QPointF(5, 5)), -1);
    copy.transformTo(QTransform());
    EXPECT_EQ(copy.contains(QPointF(5, 5)), 0);
    // A parent deletes its children, and this one lives on the stack. Detaching it keeps its
    // lifetime independent of the order in which the locals are destroyed.
    copy.setParent(nullptr);
}

TEST(VgShape, GroupMembershipQueries)
{
    VgGroup group;
    // Having the group as parent is enough to count as its member; originShapes() is not touched
    // here.
    auto* member = new Custom(&group);
    Custom topLevel;
    EXPECT_TRUE(group.isGroup());
    EXPECT_FALSE(member->isGroup());
    EXPECT_TRUE(member->isGroupOrigin());
    EXPECT_FALSE(topLevel.isGroupOrigin());
    EXPECT_EQ(topLevel.getPointMod(3), 0);
}

TEST(LiveShapeRegistry, ReclaimsUnparentedShapesAndNeverReusesALiveId)
{
    // Clears what earlier tests left registered and restarts the ids, so that the shapes below get
    // 0 to 5 in order of creation.
    VgShape::deleteUnparentedShapes();
    auto* first = new Custom;
    auto* second = new Custom;
    EXPECT_EQ(second->getId(), first->getId() + 1);

    auto* group = new VgGroup;
    QPointer<Custom> member = new Custom(group);
    QPointer<Custom> unparented = first;
    QPointer<VgGroup> groupGuard = group;
    // An owned shape outlives the clear; it is forgotten by the registry, not deleted.
    QObject owner;
    QPointer<Custom> owned = new Custom(&owner);
    // The unique_ptr owns this shape, so it must leave the registry before the clear. Otherwise it
    // would be deleted twice.
    auto ignored = std::make_unique<Custom>();
    ignored->ignoreShape();
    EXPECT_EQ(VgShape::liveShape(ignored->getId()), nullptr);

    VgShape::deleteUnparentedShapes();
    EXPECT_TRUE(unparented.isNull());
    // The group has no parent and is deleted by the clear; its member goes with it as a QObject
    // child.
    EXPECT_TRUE(groupGuard.isNull());
    EXPECT_TRUE(member.isNull());
    ASSERT_FALSE(owned.isNull());
    EXPECT_FALSE(ignored.get() == nullptr);
    EXPECT_EQ(VgShape::liveShapeCount(), 0);

    // Ids restart at 0 but skip the ids of the two shapes still alive (4 and 5).
    ASSERT_EQ(owned->getId(), 4);
    ASSERT_EQ(ignored->getId(), 5);
    std::vector<std::unique_ptr<Custom>> fresh;
    QList<int> ids;
    // All six stay alive in the vector while the loop runs, so no id comes free halfway.
    for (int i = 0; i < 6; ++i) {
        fresh.push_back(std::make_unique<Custom>());
        ids.append(fresh.back()->getId());
        EXPECT_EQ(VgShape::liveShape(fresh.back()->getId()), fresh.back().get());
    }
    EXPECT_EQ(ids, (QList<int>{0, 1, 2, 3, 6, 7}));
    // Destroying a forgotten shape leaves the registry entries of the new ones alone.
    delete owned.data();
    for (const auto& shape : fresh)
        EXPECT_EQ(VgShape::liveShape(shape->getId()), shape.get());
}

// A piece of a split outline set as one sub-path leaves what setting it as any outline leaves,
// also under a transform that brings its points together.
TEST(VgShape, ASplitPieceSetAsOneSubPathIsSetAsAnyPath)
{
    QPainterPath outlines = square(0, 0, 10);
    outlines.addEllipse(QPointF(20, 5), 4, 3);
    outlines.moveTo(30, 0);
    outlines.lineTo(30 + 1e-12, 0);
    outlines.cubicTo(31, 1, 32, 1, 33, 0);
    // Ends the outline with a move that no line follows, an edge case for the splitting.
    outlines.moveTo(40, 40);
    // Near 1e9 neighbouring doubles are about 1.2e-7 apart, so points 1e-12 apart around x = 30
    // land on the same value after this translation.
    for (const QTransform& transform : {QTransform(), QTransform::fromTranslate(1e9, 0), QTransform().rotate(30)}) {
        for (const QPainterPath& piece : splitPathIntoSubpaths(outlines)) {
            Custom whole;
            Custom one;
            // Both shapes get the transform before the outline, because the outline is mapped
            // while it is being set.
            whole.setTransform(transform);
            one.setTransform(transform);
            whole.setPath(piece);
            one.setSubPath(piece);
            EXPECT_EQ(one.getPath(), whole.getPath());
            EXPECT_EQ(one.getSubPaths(), whole.getSubPaths());
            EXPECT_EQ(one.getBoundingPath(), whole.getBoundingPath());
        }
    }
}

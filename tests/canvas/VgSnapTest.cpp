#include "canvas/VgSnap.h"

#include "document/Custom.h"
#include "document/VgGroup.h"
#include "document/VgLayer.h"

#include <gtest/gtest.h>

namespace {

Custom* rectShape(QObject* owner, const QRectF& r)
{
    auto* shape = new Custom(owner);
    QPainterPath p;
    p.addRect(r);
    shape->setPath(p);
    return shape;
}

const QRectF kArea(0, 0, 400, 300);

} // namespace

TEST(CheckSnap, PullsTheNearestEdgeWithinTheToleranceAndDescribesThePair)
{
    QObject owner;
    Custom* target = rectShape(&owner, QRectF(100, 100, 50, 50));
    Custom* moved = rectShape(&owner, QRectF(97, 180, 20, 20));
    const QList<VgShape*> all{target, moved};

    // Left edge 3 units left of the target's left edge, tolerance 4.
    const SnapResult r = checkSnap(kArea, QRectF(97, 180, 20, 20), all, {moved}, 4);
    EXPECT_TRUE(r.snapped);
    EXPECT_EQ(r.offset, QPointF(3, 0));
    EXPECT_EQ(r.xLine.targetRect, QRectF(100, 100, 50, 50));
    EXPECT_EQ(r.xLine.targetEdge, SnapLeft);
    EXPECT_EQ(r.xLine.movingEdge, SnapLeft);
    EXPECT_EQ(r.xLine.axis, 2);
    EXPECT_TRUE(r.xLine.isValid());
    EXPECT_FALSE(r.yLine.isValid()); // only the x axis matched

    // At exactly the tolerance nothing snaps.
    EXPECT_FALSE(checkSnap(kArea, QRectF(96, 180, 20, 20), all, {moved}, 4).snapped);
}

TEST(CheckSnap, CentresWorkAreaAndTargetRules)
{
    QObject owner;
    VgLayer hidden;
    hidden.setOutput(false);
    Custom* offLayer = rectShape(&owner, QRectF(10, 10, 30, 30));
    offLayer->setLayer(&hidden);
    Custom* point = rectShape(&owner, QRectF(61, 61, 0, 0));
    auto* group = new VgGroup(&owner);
    Custom* member = rectShape(&owner, QRectF(300, 50, 40, 40));
    group->originShapes() << member;
    const QList<VgShape*> all{offLayer, point, group};

    // Centre against centre of the off-layer shape would be 1 away: ignored, no match at all.
    EXPECT_FALSE(checkSnap(kArea, QRectF(11, 11, 30, 30), all, {}, 2).snapped);
    // A single-point candidate is ignored.
    EXPECT_FALSE(checkSnap(kArea, QRectF(60, 120, 20, 20), all, {}, 2).snapped);
    // Members of other groups are targets; centre-to-centre sets bothCentres.
    const SnapResult r = checkSnap(kArea, QRectF(301, 160, 40, 40), all, {}, 2);
    EXPECT_EQ(r.offset, QPointF(-1, 0));
    EXPECT_EQ(r.xLine.bothCentres, 0); // left-left is tried before centre-centre
    const SnapResult c = checkSnap(kArea, QRectF(311, 165, 20, 20), all, {}, 2);
    EXPECT_EQ(c.xLine.bothCentres, 1);
    // A moved group is no target of itself.
    EXPECT_FALSE(checkSnap(kArea, QRectF(301, 160, 40, 40), all, {group}, 2).snapped);
    // The work area's centre line.
    const SnapResult a = checkSnap(kArea, QRectF(100, 139, 20, 20), {}, {}, 2);
    EXPECT_EQ(a.offset, QPointF(0, 1));
    EXPECT_EQ(a.yLine.targetEdge, SnapCentre);
    EXPECT_EQ(a.yLine.targetRect, kArea);
}

TEST(AlignTransform, AlignsWithinTwoUnitsWholeGroupsAndHiddenLayersIncluded)
{
    QObject owner;
    VgLayer hidden;
    hidden.setOutput(false);
    Custom* offLayer = rectShape(&owner, QRectF(100, 100, 50, 50));
    offLayer->setLayer(&hidden);
    const QList<VgShape*> all{offLayer};

    const QTransform t = alignTransform(QRectF(98.5, 200, 20, 20), kArea, all, {});
    EXPECT_EQ(t.map(QPointF(0, 0)), QPointF(1.5, 0));
    EXPECT_TRUE(alignTransform(QRectF(95, 200, 20, 17), kArea, all, {}).isIdentity());
    // Selected shapes are no targets.
    EXPECT_TRUE(alignTransform(QRectF(98.5, 200, 20, 17), kArea, all, {offLayer}).isIdentity());
}

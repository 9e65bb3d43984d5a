/*
 * Checks Custom, VgVector and VgGroup as single objects, with no project around them: how they
 * build a path, write and read JSON, clone and move. A shape is given a path, points or members,
 * changed through its transform, then read back through its path, sub-paths and bounds. Members
 * are put in a group's list by hand, so a group needs a rebuild such as updateGroupPath before its
 * own path shows them. Where a group's path matters bit by bit, the expected one is built
 * separately and compared element by element.
 */
#include "document/Custom.h"
#include "document/VgGroup.h"
#include "document/VgLayer.h"
#include "document/VgShapeFactory.h"
#include "document/VgVector.h"
#include "geometry/PathFlatten.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

QPainterPath rectOutline(double x, double y, double w, double h)
{
    QPainterPath p;
    p.addRect(x, y, w, h);
    return p;
}

std::unique_ptr<Custom> rectangle(double x, double y, double w, double h)
{
    auto shape = std::make_unique<Custom>();
    shape->setType("Rectangle");
    shape->setPath(rectOutline(x, y, w, h));
    return shape;
}

// QJsonObject keeps its keys sorted, so equal objects give equal bytes and can be compared as
// text. A value that is no object gives {}.
QByteArray compact(const QJsonValue& value)
{
    return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

} // namespace

TEST(Custom, RectangleJsonMatchesTheDocumentedForm)
{
    Custom shape;
    shape.setType("Rectangle");
    // setPath takes the outline in the shape's own coordinates and applies the transform already
    // set: (0,0,20,10) moved by (5,5) has bounds (5,5,20,10), while the JSON holds the unmoved
    // points and a dx and dy of 5.
    shape.transformTo(QTransform::fromTranslate(5, 5));
    shape.setPath(rectOutline(0, 0, 20, 10));
    shape.setLayerIndex(0);
    EXPECT_EQ(shape.boundingRect(), QRectF(5, 5, 20, 10));
    // In the path array t is the QPainterPath element type, 0 for a move and 1 for a line. The
    // rect entry stays zero because setting a path does not fill it.
    const QByteArray expected =
        R"({"leftdownRadius":0,"leftupRadius":0,"rightdownRadius":0,"rightupRadius":0,"shape":{"cornerRadius":0,)"
        R"("cutOrder":0,"edgesNum":6,"isLocked":false,"layerIndex":0,"path":[{"p":{"x":0,"y":0},"t":0},)"
        R"({"p":{"x":20,"y":0},"t":1},{"p":{"x":20,"y":10},"t":1},{"p":{"x":0,"y":10},"t":1},{"p":{"x":0,"y":0},"t":1}],)"
        R"("power":100,"radius":0,"rect":{"h":0,"w":0,"x":0,"y":0},"transform":{"dx":5,"dy":5,"m11":1,"m12":0,)"
        R"("m21":0,"m22":1},"type":"Rectangle"}})";
    EXPECT_EQ(compact(shape.toJson()), expected);

    std::unique_ptr<VgShape> back(VgShapeFactory::createFromJson(QJsonDocument::fromJson(expected).object(), nullptr));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getType(), "Rectangle");
    EXPECT_EQ(back->getPath(), shape.getPath());
    EXPECT_EQ(compact(back->toJson()), expected);
}

TEST(Custom, CornerRadiiAreWrittenAndReadTruncated)
{
    Custom shape;
    shape.setLeftupRadius(3);
    shape.setRightupRadius(5);
    QJsonObject o = shape.toJson().toObject();
    EXPECT_EQ(o.value("leftupRadius").toInt(), 3);
    EXPECT_EQ(o.value("rightupRadius").toInt(), 5);
    EXPECT_EQ(o.value("leftdownRadius").toInt(), 0);
    // 2.7 reads as 2, so the fraction is cut off and not rounded, and the string "4" reads as 0,
    // since it is not converted to a number. The clone below must carry the values as read.
    o.insert("leftdownRadius", 2.7);
    o.insert("rightdownRadius", "4");
    Custom back;
    back.fromJson(o);
    EXPECT_EQ(back.getLeftupRadius(), 3);
    EXPECT_EQ(back.getRightupRadius(), 5);
    EXPECT_EQ(back.getLeftdownRadius(), 2);
    EXPECT_EQ(back.getRightdownRadius(), 0);

    std::unique_ptr<VgShape> copy(back.clone());
    auto* customCopy = qobject_cast<Custom*>(copy.get());
    ASSERT_TRUE(customCopy);
    EXPECT_EQ(customCopy->getLeftdownRadius(), 2);
    EXPECT_EQ(customCopy->getRightupRadius(), 5);
}

// A missing transform has to fall back to identity, so that the saved points are taken as they
// stand; a matrix of zeros would collapse the outline to one point.
TEST(Custom, ShapeJsonWithoutTransformReadsAsIdentity)
{
    auto shape = rectangle(0, 0, 20, 10);
    QJsonObject o = shape->toJson().toObject();
    QJsonObject base = o.value("shape").toObject();
    base.remove("transform");
    o.insert("shape", base);
    Custom back;
    back.fromJson(o);
    EXPECT_TRUE(back.getTransform().isIdentity());
    EXPECT_EQ(back.boundingRect(), QRectF(0, 0, 20, 10));
}

// A path is otherwise written in the shape's own coordinates, which takes the inverse of the
// transform. A scale of 0 in x has none, so the points are written as they lie after the
// transform: corner (20,10) goes to (23,14) with the move and to (0,14) with the scale.
TEST(Custom, SingularTransformWritesThePathInWorkCoordinates)
{
    auto shape = rectangle(0, 0, 20, 10);
    shape->transformTo(QTransform::fromTranslate(3, 4));
    shape->transformTo(QTransform::fromScale(0, 1));
    const QJsonArray path = shape->toJson().toObject().value("shape").toObject().value("path").toArray();
    ASSERT_EQ(path.size(), 5);
    EXPECT_EQ(path.at(2).toObject().value("p").toObject(), (QJsonObject{{"x", 0}, {"y", 14}}));
}

// Handles that lie on their end points give a line instead of a curve. Points past the last
// complete curve add nothing, so six give the same elements as four; eight give two curves, and
// three are too few and leave the path empty.
TEST(VgVector, GenPathBuildsCubicsAndStraightensFlatOnes)
{
    const struct {
        QList<QPointF> points;
        QList<QPainterPath::ElementType> types;
    } cases[] = {
        {{{0, 0}, {0, 0}, {10, 0}, {10, 0}}, {QPainterPath::MoveToElement, QPainterPath::LineToElement}},
        {{{0, 0}, {0, 5}, {10, 5}, {10, 0}},
         {QPainterPath::MoveToElement, QPainterPath::CurveToElement, QPainterPath::CurveToDataElement,
          QPainterPath::CurveToDataElement}},
        {{{0, 0}, {0, 5}, {10, 5}, {10, 0}, {12, 0}, {14, 0}},
         {QPainterPath::MoveToElement, QPainterPath::CurveToElement, QPainterPath::CurveToDataElement,
          QPainterPath::CurveToDataElement}},
        {{{0, 0}, {5, 5}, {10, 5}, {10, 0}, {15, -5}, {20, -5}, {20, 0}, {30, 0}},
         {QPainterPath::MoveToElement, QPainterPath::CurveToElement, QPainterPath::CurveToDataElement,
          QPainterPath::CurveToDataElement, QPainterPath::CurveToElement, QPainterPath::CurveToDataElement,
          QPainterPath::CurveToDataElement}},
        {{{0, 0}, {0, 5}, {10, 5}}, {}},
    };
    for (const auto& c : cases) {
        VgLayer layer;
        VgVector vector;
        vector.setLayer(&layer);
        vector.transformTo(QTransform::fromTranslate(100, 0));
        vector.setPoints(c.points);
        vector.genPath();
        const QPainterPath path = vector.getPath();
        ASSERT_EQ(path.elementCount(), c.types.size()) << c.points.size();
        for (int i = 0; i < c.types.size(); ++i)
            EXPECT_EQ(path.elementAt(i).type, c.types.at(i));
        // The path is in work coordinates, so the first point, x 0, lies at 100. The area is 0
        // even for the arch, whose sub-path is open. The layer is marked only when a path was
        // built; three points leave its flag clear.
        if (!c.types.isEmpty()) {
            EXPECT_EQ(path.elementAt(0).x, 100);
            EXPECT_EQ(vector.getSubPaths().size(), 1);
            EXPECT_EQ(vector.getSubPathAreas().at(0), 0);
            EXPECT_TRUE(layer.getNeedUpdate());
        } else {
            EXPECT_FALSE(layer.getNeedUpdate());
        }
    }
}

TEST(VgVector, JsonKeepsTheSavedPathAndCloneIsFinished)
{
    VgVector vector;
    vector.setPoints({{0, 0}, {0, 5}, {10, 5}, {10, 0}});
    vector.genPath();
    QJsonObject o = vector.toJson().toObject();
    EXPECT_EQ(o.value("points").toArray().size(), 4);
    EXPECT_FALSE(o.value("isFinished").toBool());

    // With the points gone the path cannot be generated again, so an equal path shows that
    // fromJson takes the saved one.
    o.insert("points", QJsonArray());
    VgVector back;
    back.fromJson(o);
    EXPECT_TRUE(back.getPoints().isEmpty());
    EXPECT_EQ(back.getPath(), vector.getPath());
    EXPECT_EQ(back.getType(), "Vector");

    // The source is unfinished, yet the clone is finished: this flag is not copied.
    std::unique_ptr<VgShape> copy(vector.clone());
    auto* vectorCopy = qobject_cast<VgVector*>(copy.get());
    ASSERT_TRUE(vectorCopy);
    EXPECT_TRUE(vectorCopy->getIsFinished());
    EXPECT_EQ(vectorCopy->getPoints(), vector.getPoints());
}

// Members are laid side by side, not merged, so the overlapping squares stay two sub-paths of area
// 100. contains gives the index of a sub-path holding the point: 0 for (7,7), which is inside
// both, and 1 for (14,14), which is only in the second.
TEST(VgGroup, PathIsTheMembersSideBySide)
{
    VgGroup group;
    auto* a = new Custom(&group);
    a->setPath(rectOutline(0, 0, 10, 10));
    auto* b = new Custom(&group);
    b->setPath(rectOutline(5, 5, 10, 10));
    // originShapes gives the live list by reference. Appending to it neither rebuilds the path nor
    // sets a parent, so the caller does both.
    group.originShapes() << a << b;
    group.updateGroupPath();
    ASSERT_EQ(group.getSubPaths().size(), 2);
    EXPECT_EQ(group.getSubPathAreas(), (QList<double>{100, 100}));
    EXPECT_EQ(group.contains(QPointF(7, 7)), 0);
    EXPECT_EQ(group.contains(QPointF(14, 14)), 1);
    EXPECT_EQ(group.getBoundingPath().boundingRect(), QRectF(0, 0, 15, 15));

    // Members without a layer counted until here. A layer without output takes its members out,
    // and with none left the path must become empty, not keep its former state.
    VgLayer hidden;
    hidden.setOutput(false);
    a->setLayer(&hidden);
    b->setLayer(&hidden);
    group.updateGroupPath();
    EXPECT_TRUE(group.getPath().isEmpty());
    EXPECT_TRUE(group.getSubPaths().isEmpty());
}

// Members of several sub-paths, with curves, with a point repeated, of a lone move, with a
// non-zero fill, one on hidden (a layer without output, at index 3), a copy that never split its
// outline, and a piece set whole and moved.
namespace {

// The order matters: six outlines, the copy at index 6 and the piece at 7, with the member on
// hidden at 3, where the comparison with the united path skips it. owner deletes the shapes; the
// returned list only points to them.
QList<VgShape*> awkwardMembers(VgLayer* hidden, QObject* owner)
{
    QPainterPath twoRings = rectOutline(0, 0, 4, 4);
    twoRings.addEllipse(QRectF(10, 0, 4, 3));
    QPainterPath repeated;
    repeated.moveTo(0, 20);
    repeated.lineTo(5, 20);
    repeated.lineTo(5, 20);
    repeated.cubicTo(6, 21, 7, 22, 5, 25);
    QPainterPath loneMove;
    loneMove.moveTo(3, 3);
    QPainterPath winding = rectOutline(20, 20, 2, 2);
    winding.setFillRule(Qt::WindingFill);
    QPainterPath openThenMove;
    openThenMove.moveTo(30, 0);
    openThenMove.lineTo(31, 1);
    openThenMove.moveTo(40, 40);
    QList<VgShape*> members;
    const QList<QPainterPath> outlines{twoRings, loneMove, repeated, winding, openThenMove, rectOutline(50, 50, 1, 1)};
    for (int i = 0; i < outlines.size(); ++i) {
        auto* member = new Custom(owner);
        member->setPath(outlines[i]);
        if (i == 3)
            member->setLayer(hidden);
        members << member;
    }
    Custom twoRingsShape;
    twoRingsShape.setPath(twoRings);
    VgShape* copy = twoRingsShape.clone();
    copy->setParent(owner);
    auto* piece = new Custom(owner);
    piece->setSubPath(rectOutline(60, 60, 1, 1));
    piece->transformTo(QTransform::fromTranslate(1, 1));
    return members << copy << piece;
}

// Element for element, to the bit: QPainterPath's own comparison allows a small difference.
bool sameElements(const QPainterPath& a, const QPainterPath& b)
{
    if (a.elementCount() != b.elementCount() || a.fillRule() != b.fillRule())
        return false;
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element x = a.elementAt(i);
        const QPainterPath::Element y = b.elementAt(i);
        if (x.type != y.type || std::memcmp(&x.x, &y.x, sizeof x.x) != 0 || std::memcmp(&x.y, &y.y, sizeof x.y) != 0)
            return false;
    }
    return true;
}

} // namespace

// The group takes its members' sub-paths instead of splitting its united path again: they must be
// exactly what splitting the united path gives, and behind members left out.
TEST(VgGroup, SubPathsAreThoseOfTheUnitedPath)
{
    VgLayer hidden;
    hidden.setOutput(false);
    VgGroup group;
    group.originShapes() = awkwardMembers(&hidden, &group);
    group.updateGroupPath();
    QPainterPath united;
    for (int i = 0; i < group.originShapes().size(); ++i) {
        if (i != 3)
            united.addPath(group.originShapes()[i]->getPath());
    }
    EXPECT_EQ(group.getPath(), united);
    EXPECT_EQ(group.getPath().elementCount(), united.elementCount());
    EXPECT_EQ(group.getSubPaths(), splitPathIntoSubpaths(united));
    // Eight are the two rings, the line with the repeated point, the open line, the last square,
    // the two rings of the copy and the moved piece. The lone move, the hidden square and the
    // trailing move give none.
    EXPECT_EQ(group.getSubPaths().size(), 8);
    EXPECT_EQ(group.getBoundingPath().boundingRect(), united.boundingRect());
}

// Taking members in while moving them is one pass over them; it must leave the group and every
// member exactly as moving them first and then rebuilding the group does, nested groups included.
TEST(VgGroup, AdoptingMovedMembersEqualsMovingThenRebuilding)
{
    VgLayer hidden;
    hidden.setOutput(false);
    // Neither offset is exact in binary, so moving rounds. A pass that did the arithmetic in
    // another way would show up in the bit comparison.
    const QTransform move = QTransform::fromTranslate(0.1, -1234.567);
    QObject owners;
    // Moving changes the members, so the two groups need separate but equal sets. A set has nine
    // members, the eight awkward ones and a group of eight more, owned by owners directly or
    // through the nested group.
    auto groupOf = [&] {
        QList<VgShape*> members = awkwardMembers(&hidden, &owners);
        auto* nested = new VgGroup(&owners);
        nested->originShapes() = awkwardMembers(&hidden, nested);
        nested->updateGroupPath();
        return members << nested;
    };
    VgGroup moved;
    const QList<VgShape*> first = groupOf();
    for (VgShape* member : first)
        member->transformTo(move);
    moved.originShapes() = first;
    moved.updateGroupPath();
    VgGroup adopted;
    adopted.adoptMoved(groupOf(), move);

    ASSERT_EQ(adopted.originShapes().size(), moved.originShapes().size());
    // With groups included each list has 18 entries: the group, its eight plain members, the
    // nested group and its eight. The order is the same in both, so index i names matching shapes.
    const QList<VgShape*> all = VgGroup::expanded({&moved}, true);
    const QList<VgShape*> allAdopted = VgGroup::expanded({&adopted}, true);
    ASSERT_EQ(allAdopted.size(), all.size());
    for (int i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(sameElements(allAdopted[i]->getPath(), all[i]->getPath()));
        EXPECT_TRUE(sameElements(allAdopted[i]->getBoundingPath(), all[i]->getBoundingPath()));
        EXPECT_EQ(allAdopted[i]->getTransform(), all[i]->getTransform());
        const QList<QPainterPath> pieces = all[i]->getSubPaths();
        const QList<QPainterPath> adoptedPieces = allAdopted[i]->getSubPaths();
        ASSERT_EQ(adoptedPieces.size(), pieces.size());
        for (int j = 0; j < pieces.size(); ++j)
            EXPECT_TRUE(sameElements(adoptedPieces[j], pieces[j]));
    }
}

// A large group's path is sized from its first members, and grows beside the members' pass: it
// must still be every member's path side by side, whether the members after them are larger or
// smaller than those.
TEST(VgGroup, ALargeGroupsPathIsItsMembersSideBySide)
{
    for (const bool growing : {true, false}) {
        SCOPED_TRACE(growing);
        VgGroup group;
        QPainterPath united;
        for (int i = 0; i < 5000; ++i) {
            QPainterPath outline(QPointF(i, 0));
            // With growing true the first 1024 outlines have 2 points and the rest 40, which makes
            // 161088 elements; with false it is the reverse, 48912. A size judged by the first
            // members is thus far too low once and far too high once.
            const int points = (i < 1024) == growing ? 2 : 40;
            for (int k = 1; k < points; ++k)
                outline.lineTo(i + 0.5, k * 0.25);
            auto* member = new Custom(&group);
            member->setPath(outline);
            group.originShapes() << member;
            united.addPath(member->getPath());
        }
        group.updateGroupPath();
        EXPECT_TRUE(sameElements(group.getPath(), united));
        EXPECT_EQ(group.getSubPaths().size(), 5000);
    }
}

TEST(VgGroup, TransformMovesMembersAndMarksTheirLayers)
{
    VgLayer layer;
    VgGroup group;
    auto* a = new Custom(&group);
    a->setPath(rectOutline(0, 0, 10, 10));
    a->setLayer(&layer);
    auto* locked = new Custom(&group);
    locked->setPath(rectOutline(20, 0, 10, 10));
    locked->setIsLocked(true);
    group.originShapes() << a << locked;
    group.updateGroupPath();
    // Setting up may have marked the layer, so the flag is cleared to show that the move itself
    // sets it.
    layer.setNeedUpdate(false);

    group.transformTo(QTransform::fromTranslate(10, 0));
    EXPECT_EQ(a->boundingRect(), QRectF(10, 0, 10, 10));
    EXPECT_EQ(locked->boundingRect(), QRectF(20, 0, 10, 10));
    // The bounds run from x 10 to 40: the group's own path, 0 to 30 before, is moved whole and not
    // rebuilt from the members, of which the locked one still ends at 30.
    EXPECT_EQ(group.boundingRect(), QRectF(10, 0, 30, 10));
    EXPECT_TRUE(layer.getNeedUpdate());
}

// Only the leaf is passed, so the groups are found through its QObject parents; holder is no group
// and ends the climb. The inner group has to be rebuilt before the outer one, whose path is made
// from it.
TEST(VgGroup, UpdateTopGroupPathRebuildsTheOutermostGroup)
{
    QObject holder;
    auto* outer = new VgGroup(&holder);
    auto* inner = new VgGroup(outer);
    auto* leaf = new Custom(inner);
    leaf->setPath(rectOutline(0, 0, 10, 10));
    inner->originShapes() << leaf;
    outer->originShapes() << inner;
    VgGroup::updateTopGroupPath(leaf);
    EXPECT_EQ(outer->boundingRect(), QRectF(0, 0, 10, 10));

    leaf->transformTo(QTransform::fromTranslate(0, 5));
    VgGroup::updateTopGroupPath(leaf);
    EXPECT_EQ(inner->boundingRect(), QRectF(0, 5, 10, 10));
    EXPECT_EQ(outer->boundingRect(), QRectF(0, 5, 10, 10));
    VgGroup::updateTopGroupPath(nullptr);
}

TEST(VgGroup, JsonRoundTripWithNestedMembers)
{
    VgGroup group;
    auto* rect = new Custom(&group);
    rect->setType("Ellipse");
    rect->setPath(rectOutline(0, 0, 10, 10));
    auto* inner = new VgGroup(&group);
    auto* vector = new VgVector(inner);
    vector->setPoints({{0, 0}, {0, 5}, {10, 5}, {10, 0}});
    vector->genPath();
    auto* line = new Custom(inner);
    line->setType("Line");
    QPainterPath linePath;
    linePath.moveTo(20, 0);
    linePath.lineTo(30, 0);
    line->setPath(linePath);
    inner->originShapes() << vector << line;
    inner->updateGroupPath();
    group.originShapes() << rect << inner;
    group.updateGroupPath();
    // The move reaches the nested members as well as the group's own transform, so equal bounds
    // after reading show that it is not applied a second time.
    group.transformTo(QTransform::fromTranslate(2, 3));

    QJsonObject written = group.toJson().toObject();
    QJsonArray members = written.value("originShapes").toArray();
    ASSERT_EQ(members.size(), 2);
    EXPECT_EQ(members.at(1).toObject().value("originShapes").toArray().size(), 2);
    // An unknown type is skipped; the other members are read.
    members.insert(1, QJsonObject{{"shape", QJsonObject{{"type", "Semicircle"}}}});
    written.insert("originShapes", members);

    VgGroup back;
    back.fromJson(written);
    ASSERT_EQ(back.originShapes().size(), 2);
    EXPECT_EQ(back.originShapes().at(0)->getType(), "Ellipse");
    EXPECT_EQ(back.originShapes().at(0)->parent(), &back);
    auto* innerBack = qobject_cast<VgGroup*>(back.originShapes().at(1));
    ASSERT_TRUE(innerBack);
    ASSERT_EQ(innerBack->originShapes().size(), 2);
    EXPECT_EQ(innerBack->originShapes().at(0)->getType(), "Vector");
    EXPECT_EQ(innerBack->originShapes().at(1)->getType(), "Line");
    EXPECT_EQ(back.getTransform(), group.getTransform());
    EXPECT_EQ(back.boundingRect(), group.boundingRect());
    EXPECT_EQ(back.getSubPaths().size(), 3);

    // Reading again, the written members come out the same.
    written.remove("originShapes");
    // Without the originShapes key the group reads as empty, path included, because its path comes
    // from its members.
    VgGroup empty;
    empty.fromJson(written);
    EXPECT_TRUE(empty.originShapes().isEmpty());
    EXPECT_TRUE(empty.getPath().isEmpty());
}

TEST(VgGroup, CloneCopiesMembersUnderTheNewGroup)
{
    VgGroup group;
    auto* a = new Custom(&group);
    a->setPath(rectOutline(0, 0, 10, 10));
    group.originShapes() << a;
    group.updateGroupPath();
    std::unique_ptr<VgShape> copy(group.clone());
    auto* groupCopy = qobject_cast<VgGroup*>(copy.get());
    ASSERT_TRUE(groupCopy);
    ASSERT_EQ(groupCopy->originShapes().size(), 1);
    EXPECT_NE(groupCopy->originShapes().at(0), a);
    EXPECT_EQ(groupCopy->originShapes().at(0)->parent(), groupCopy);
    EXPECT_EQ(groupCopy->getPath(), group.getPath());
    // -1 means that no sub-path holds the point. (5,5) does lie inside the copied path, but the
    // clone has not split that path into sub-paths.
    EXPECT_EQ(groupCopy->contains(QPointF(5, 5)), -1);
    // QPointer turns null when its object is destroyed, so after the reset it shows that the
    // members die with the copied group.
    QPointer<VgShape> member = groupCopy->originShapes().at(0);
    copy.reset();
    EXPECT_TRUE(member.isNull());
}

// A group is replaced in place by its members, through nested groups too, so the list order is
// kept. With the second argument true a group is listed as well, directly before its members.
TEST(VgGroup, AllShapesFlattensNestedGroups)
{
    Custom first;
    VgGroup outer;
    auto* inner = new VgGroup(&outer);
    auto* a = new Custom(inner);
    auto* b = new Custom(&outer);
    inner->originShapes() << a;
    outer.originShapes() << inner << b;
    Custom last;
    const QList<VgShape*> shapes{&first, &outer, &last};
    EXPECT_EQ(VgGroup::expanded(shapes), (QList<VgShape*>{&first, a, b, &last}));
    EXPECT_EQ(VgGroup::expanded(shapes, true), (QList<VgShape*>{&first, &outer, inner, a, b, &last}));
}

/*
 * Checks how shapes become an ordered job list, how over-cuts are added, and how the finished
 * program reaches a script. The ordering calls leave their result in the project's job list, from
 * which the tests read item bounds or paths. Items are built by hand where single steps are
 * tested, and layers and shapes where the whole path is. Generation runs as one task at a time,
 * and the last test follows its busy state through the callback.
 */
#include "AppObjectFixture.h"

#include "gcode/VgJobOrdering.h"
#include "document/VgJobItem.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QSignalSpy>

namespace {

// Reduces items to their bounding boxes, so that a whole job order can be compared with one
// expected list.
QList<QRectF> itemBounds(const QList<VgJobItem>& items)
{
    QList<QRectF> bounds;
    for (const VgJobItem& item : items)
        bounds.append(item.path.boundingRect());
    return bounds;
}

} // namespace

class JobOrderingTest : public AppObjectFixture
{
protected:
    // Calls the ordering for one mode directly, without the over-cut that orderShapes adds, so the
    // bounds are those of the shapes as drawn. The default branch stands for mode 3.
    QList<QRectF> order(int mode)
    {
        const QList<VgShape*> shapes = project()->getShapes();
        switch (mode) {
        case 0:
            app()->orderAutomatic(shapes, QTransform());
            break;
        case 1:
            app()->orderFromNearToFar(shapes, QTransform());
            break;
        case 2:
            app()->orderFromInsideToOut(shapes, QTransform());
            break;
        default:
            app()->orderByLayer(shapes, QTransform());
        }
        return itemBounds(project()->jobList());
    }
};

TEST_F(JobOrderingTest, EachPlanningModeOrdersItsOwnWay)
{
    const QRectF outer(0, 0, 60, 60), middle(10, 10, 40, 40), inner(20, 20, 10, 10);
    {
        SCOPED_TRACE("automatic: cutting last, inner contours first");
        VgLayer* cut = addLayer(VgLayer::Cut);
        VgLayer* line = addLayer(VgLayer::Line);
        // Added as outer, line, inner but expected as line, inner, outer, so neither insertion nor
        // layer order can pass.
        addSquare(cut, outer);
        addSquare(line, QRectF(80, 80, 5, 5));
        addSquare(cut, inner);
        EXPECT_EQ(order(0), QList<QRectF>({QRectF(80, 80, 5, 5), inner, outer}));
    }
    app()->clearProject();
    {
        SCOPED_TRACE("near to far: by distance across layers");
        VgLayer* first = addLayer(VgLayer::Line);
        VgLayer* second = addLayer(VgLayer::Line);
        // The squares start at 50, 10 and 30 along the diagonal. Grouping by layer would give 30,
        // 50, 10 instead of the expected 10, 30, 50.
        addSquare(first, QRectF(50, 50, 5, 5));
        addSquare(second, QRectF(10, 10, 5, 5));
        addSquare(first, QRectF(30, 30, 5, 5));
        EXPECT_EQ(order(1), QList<QRectF>({QRectF(10, 10, 5, 5), QRectF(30, 30, 5, 5), QRectF(50, 50, 5, 5)}));
    }
    app()->clearProject();
    {
        SCOPED_TRACE("inside to out");
        VgLayer* line = addLayer(VgLayer::Line);
        addSquare(line, outer);
        addSquare(line, middle);
        addSquare(line, inner);
        EXPECT_EQ(order(2), QList<QRectF>({inner, middle, outer}));
    }
    app()->clearProject();
    {
        SCOPED_TRACE("by layer, in the project's layer order");
        VgLayer* earlier = addLayer(VgLayer::Cut);
        VgLayer* later = addLayer(VgLayer::Line);
        // Added first and nearest to the origin, yet expected last, because its layer was created
        // second.
        addSquare(later, QRectF(1, 1, 5, 5));
        addSquare(earlier, QRectF(50, 50, 5, 5));
        EXPECT_EQ(order(3), QList<QRectF>({QRectF(50, 50, 5, 5), QRectF(1, 1, 5, 5)}));
    }
}

TEST_F(JobOrderingTest, PlainFillShapesOfALayerShareOneHatch)
{
    VgLayer* fill = addLayer(VgLayer::Fill);
    fill->setFillInterval(1);
    for (int i = 0; i < 3; ++i)
        addSquare(fill, QRectF(10 + 20 * i, 10, 10, 10));
    // The size staying at 1 over four runs also shows that each ordering replaces the job list
    // instead of adding to it.
    for (int mode = 0; mode <= 3; ++mode) {
        order(mode);
        EXPECT_EQ(project()->jobList().size(), 1) << "mode " << mode;
    }
}

TEST_F(JobOrderingTest, NearestSearchPrefersEarlierItemsAndReversesOpenPathsReachedByTheirEnd)
{
    VgJobItem open;
    open.path.moveTo(50, 0);
    open.path.lineTo(3, 4); // its end is 5 from the start point
    // It starts at (4, 3), which is also 5 from the origin, since 16 + 9 = 25; its other end is
    // far off.
    VgJobItem tie;
    tie.path.moveTo(4, 3);
    tie.path.lineTo(90, 90);
    QList<VgJobItem> items{open, tie};
    QPointF point(0, 0);
    // The point is both input and output: it goes in as the current position and comes back as the
    // end at which the chosen path is reached.
    EXPECT_EQ(VgJobOrdering::findNearest(items, point), 0) << "equal distances: the earlier item";
    EXPECT_EQ(point, QPointF(3, 4));

    VgJobOrdering::orderByNearest(items);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(QPointF(items.at(0).path.elementAt(0)), QPointF(3, 4)) << "reversed to start at the near end";
    // Not reversed: after the first path ends at (50, 0), this start is about 46 away and the
    // other end at (90, 90) about 98.
    EXPECT_EQ(QPointF(items.at(1).path.elementAt(0)), QPointF(4, 3));

    QList<VgJobItem> none;
    point = QPointF(7, 7);
    // An empty list also gives index 0 and resets the point to the origin, so a caller must check
    // for emptiness before using the index.
    EXPECT_EQ(VgJobOrdering::findNearest(none, point), 0);
    EXPECT_EQ(point, QPointF(0, 0));
}

TEST_F(JobOrderingTest, OverCutRunsOverTheStartOfClosedLineAndCutPathsOnly)
{
    VgLayer* cut = addLayer(VgLayer::Cut);
    cut->setOverCut(2, 0);
    VgLayer* fill = addLayer(VgLayer::Fill);
    fill->setOverCut(2, 0);
    VgJobItem open;
    open.layer = cut;
    open.path.moveTo(0, 0);
    open.path.lineTo(10, 0);
    VgJobItem square;
    square.layer = cut;
    square.path.moveTo(0, 0);
    // The last corner repeats the first, which is what makes the path closed.
    for (const QPointF& corner : {QPointF(10, 0), QPointF(10, 10), QPointF(0, 10), QPointF(0, 0)})
        square.path.lineTo(corner);
    // Same closed outline and same over-cut setting, so only the Fill layer can be the reason it
    // stays unchanged.
    VgJobItem hatch = square;
    hatch.layer = fill;
    QList<VgJobItem> items{open, square, hatch};

    VgJobOrdering::addOverCut(items, 0);
    EXPECT_EQ(items.at(0).path, open.path) << "an open path is left alone, the next still gets its over-cut";
    // The over-cut is a subpath of its own after the square: it starts again at (0, 0) and follows
    // the first edge for 2, to (2, 0).
    const QList<QPolygonF> pieces = items.at(1).path.toSubpathPolygons();
    ASSERT_EQ(pieces.size(), 2);
    EXPECT_EQ(pieces.at(1), QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(2, 0)}));
    EXPECT_EQ(items.at(2).path, hatch.path);
}

TEST_F(JobOrderingTest, OrderShapesAddsOverCutsAndRefusesUnknownModes)
{
    VgLayer* cut = addLayer(VgLayer::Cut);
    cut->setOverCut(2, 0);
    addSquare(cut, QRectF(10, 10, 10, 10));
    app()->orderShapes(QPointF(), 0);
    const QList<VgJobItem> ordered = project()->jobList();
    ASSERT_EQ(ordered.size(), 1);
    // The outline measures 4 * 10 = 40, and the over-cut adds 2.
    EXPECT_NEAR(ordered.first().path.length(), 42, 1e-9);

    // Mode 7 must be refused before anything touches the job list; running the over-cut step on
    // the old list would lengthen the path again.
    app()->orderShapes(QPointF(), 7);
    EXPECT_EQ(project()->jobList().first().path, ordered.first().path) << "no second over-cut";

    QSignalSpy changed(app(), &VgApplication::pathPlanningChanged);
    const int before = app()->getPathPlanning();
    // Accepted modes are 0 to 3. Values outside them and the mode already set must neither change
    // the setting nor emit the signal.
    app()->setPathPlanning(4);
    app()->setPathPlanning(-1);
    app()->setPathPlanning(before);
    EXPECT_EQ(app()->getPathPlanning(), before);
    EXPECT_EQ(changed.count(), 0);
    // The remainder keeps this within 0 to 3 and always different from the current mode.
    app()->setPathPlanning((before + 1) % 4);
    EXPECT_EQ(changed.count(), 1);
    app()->setPathPlanning(before);
}

TEST_F(JobOrderingTest, RegroupingByLayerGivesOneListPerInnerListAndLayer)
{
    VgLayer* a = addLayer(VgLayer::Line);
    VgLayer* b = addLayer(VgLayer::Cut);
    VgShape* onA = addSquare(a, QRectF(0, 0, 1, 1));
    VgShape* onB = addSquare(b, QRectF(0, 0, 1, 1));
    // The project may hold layers from before, so the count is read here; the two added above are
    // taken as the last ones.
    const int layers = project()->layerList().size();
    const QList<QList<VgShape*>> grouped = app()->orderByLayer(QList<QList<VgShape*>>{{onA, onB}, {onB}});
    // Layers without shapes in an inner list still get an empty list. The position is therefore
    // the inner list's index times the layer count, plus the layer's index: with two layers, onA
    // is at 0 and the second onB at 3.
    ASSERT_EQ(grouped.size(), 2 * layers);
    EXPECT_EQ(grouped.at(layers - 2), QList<VgShape*>{onA});
    EXPECT_EQ(grouped.at(2 * layers - 1), QList<VgShape*>{onB});
}

TEST(DisplayUnitTest, ConvertsBetweenMillimetresAndInches)
{
    // The value comes first here, but getUnit2Mm takes the unit first. Unit 1 is inches and unit 0
    // leaves millimetres as they are; the unknown unit 2 converts to 0 and gets an identity
    // transform.
    EXPECT_DOUBLE_EQ(VgApplication::getMm2Unit(25.4, 1), 1);
    EXPECT_DOUBLE_EQ(VgApplication::getUnit2Mm(1, 2), 50.8);
    EXPECT_DOUBLE_EQ(VgApplication::getMm2Unit(10, 2), 0);
    EXPECT_DOUBLE_EQ(VgApplication::getUnit2Mm(2, 10), 0);
    EXPECT_DOUBLE_EQ(VgApplication::getUnit2Mm(0, 10), 10);
    EXPECT_EQ(VgApplication::getUnitTransform(2), QTransform());
}

using GCodeTaskTest = AppObjectFixture;

TEST_F(GCodeTaskTest, OneTaskAtATimeUntilTheScriptHasItsProgram)
{
    addSquare(addLayer(VgLayer::Line), QRectF(10, 10, 20, 20));
    QJSEngine engine;
    engine.globalObject().setProperty("app", engine.newQObject(app()));
    // A script engine may take ownership of an object without a parent that is handed to it, and
    // would then delete the application object with its garbage.
    QQmlEngine::setObjectOwnership(app(), QQmlEngine::CppOwnership);
    // The callback records the total, the line count, the busy state and the result of trying to
    // start another task from inside itself.
    const QJSValue callback = engine.evaluate(
        "var got = null; (function (program, total) { got = [total, program.lineCount, app.isGCodeTaskBusy(), "
        "app.execGenGCodeTask(function () {})]; })");
    ASSERT_TRUE(app()->execGenGCodeTask(callback));
    EXPECT_FALSE(app()->execGenGCodeTask(QJSValue())) << "a second task while the first runs";
    ASSERT_TRUE(waitFor([&] { return !engine.globalObject().property("got").isNull(); }));
    const QJSValue got = engine.globalObject().property("got");
    EXPECT_GT(got.property(0).toInt(), got.property(1).toInt()) << "more characters than lines";
    EXPECT_GT(got.property(1).toInt(), 4) << "the square's program";
    EXPECT_TRUE(got.property(2).toBool()) << "still busy while the callback runs";
    EXPECT_FALSE(got.property(3).toBool());
    // The task is released only after the callback has returned, so the test waits for that before
    // it ends.
    EXPECT_TRUE(waitFor([] { return !app()->isGCodeTaskBusy(); }));
    // A single string becomes a list with one entry.
    EXPECT_EQ(app()->toStringList(QVariant(QStringLiteral("G0"))), QStringList{"G0"});
}

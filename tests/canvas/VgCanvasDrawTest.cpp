/*
 * Drives the canvas with mouse and key events and checks what each tool leaves in the project, on
 * the undo stack and in the canvas state. For the shape tools, setState picks the tool, a press
 * creates the shape, moves reshape it and the release finishes it. Pen strokes instead grow over
 * several presses until the right button ends them. Finishing returns the canvas to Select unless
 * continuous drawing is on. Some tests call the snapping and joining functions directly with
 * shapes built by hand.
 */
#include "CanvasFixture.h"

#include "canvas/MeasureTool.h"
#include "canvas/VgEditText.h"
#include "cloud/AnalyticsReporter.h"
#include "canvas/VgSelect.h"
#include "document/Custom.h"
#include "document/VgText.h"
#include "document/VgVector.h"
#include "tests/QtPrinters.h"

#include <QSignalSpy>

#include <cmath>

// Drawing with a work transform of 2 pixels per millimetre, 20 pixels in from the item's corner,
// so that view pixels land on exact work coordinates.
class CanvasDraw : public CanvasFixture
{
protected:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        canvas->setTransformWork(QTransform::fromScale(2, 2) * QTransform::fromTranslate(20, 20));
        // Snapping follows the last paint, which the window schedules on its own; the tests
        // that snap paint first and switch it on.
        canvas->setEnableAadsorption(false);
    }

    // The inverse of the view set above: (10, 10) mm becomes pixel (40, 40). Rounding to whole
    // pixels keeps half millimetres exact, but finer positions shift, so tests using those must
    // compare with work(px(...)).
    static QPoint px(double x, double y) { return QPoint(qRound(2 * x) + 20, qRound(2 * y) + 20); }

    // The project appends new shapes, so the last one is the newest. Null stands for an empty
    // project; check it before use where a tool may have added nothing.
    VgShape* last() const { return project()->getShapes().isEmpty() ? nullptr : project()->getShapes().last(); }
};

// A press that creates a shape reports its kind to the usage reporter the canvas is handed.
TEST_F(CanvasDraw, NewShapesAreReportedByKind)
{
    AnalyticsReporter reporter;
    canvas->setAnalyticsReporter(&reporter);
    canvas->setState("Rectangle");
    drag(px(10, 10), px(40, 20));
    EXPECT_TRUE(reporter.wasReported(AnalyticsReporter::NewShapeEvent));
    EXPECT_FALSE(reporter.wasReported(AnalyticsReporter::NewVectorEvent));
    canvas->setState("Vector");
    click(px(60, 60));
    // The right click drops this one-press stroke again, yet its event stays reported.
    click(px(80, 60), Qt::RightButton);
    EXPECT_TRUE(reporter.wasReported(AnalyticsReporter::NewVectorEvent));
    EXPECT_FALSE(reporter.wasReported(AnalyticsReporter::NewTextEvent));
    // The reporter lives on this test's stack, so the canvas must let go of it before it is
    // destroyed.
    canvas->setAnalyticsReporter(nullptr);
}

TEST_F(CanvasDraw, RectangleDragAddsOneUndoableShape)
{
    canvas->setState("Rectangle");
    drag(px(10, 10), px(40, 20));
    ASSERT_EQ(project()->getShapes().size(), 1);
    VgShape* rect = last();
    EXPECT_EQ(rect->getType(), "Rectangle");
    // The tool outline is local to the press point and the transform carries the offset to (10,
    // 10); getPath gives the outline already placed in work coordinates.
    EXPECT_EQ(rect->getPath().boundingRect(), QRectF(10, 10, 30, 10));
    EXPECT_EQ(rect->getTransform(), QTransform::fromTranslate(10, 10));
    EXPECT_EQ(rect->getLayer(), project()->getCurrLayer());
    EXPECT_EQ(undoStack()->count(), 1);
    EXPECT_EQ(canvas->state(), "Select");
    undoStack()->undo();
    EXPECT_TRUE(project()->getShapes().isEmpty());
    undoStack()->redo();
    // Redo brings back the same object, not a copy, so pointers to the shape stay valid across
    // undo and redo.
    EXPECT_EQ(project()->getShapes(), QList<VgShape*>{rect});
}

TEST_F(CanvasDraw, ShiftSquaresAndCtrlCentresTheBox)
{
    canvas->setState("Rectangle");
    drag(px(10, 10), px(40, 20), Qt::ShiftModifier);
    // Shift takes the longer side for both: a drag of 30 by 10 becomes 30 by 30.
    EXPECT_EQ(last()->getPath().boundingRect(), QRectF(10, 10, 30, 30));
    canvas->setState("Ellipse");
    drag(px(100, 100), px(130, 110), Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(last()->getType(), "Ellipse");
    // With Ctrl as well, the press point is the centre: the squared side of 30 extends both ways,
    // from 100 - 30 = 70 to 130.
    EXPECT_EQ(last()->getPath().boundingRect(), QRectF(70, 70, 60, 60));
    // Dragged up and left the box grows the other way.
    canvas->setState("Polygon");
    canvas->setPolygonEdgeNumber(3);
    drag(px(200, 200), px(180, 170));
    EXPECT_EQ(last()->getType(), "Polygon");
    // Three vertices and the closing point.
    EXPECT_EQ(last()->getPath().elementCount(), 4);
    const QRectF triangle = last()->getPath().boundingRect();
    EXPECT_NEAR(triangle.top(), 170, 1e-9);
    // The box runs from 200 up to 170, which turns the triangle over: its first vertex is at the
    // top, 170, and the other two lie a quarter of the height short of the press point, at 192.5.
    EXPECT_NEAR(triangle.bottom(), 200 - 30 * 0.25, 1e-9);
    EXPECT_EQ(undoStack()->count(), 3);
}

TEST_F(CanvasDraw, AClickWithoutADragLeavesNoShapeAndNoUndoEntry)
{
    canvas->setState("Rectangle");
    press(px(50, 50));
    // The shape is in the project from the press on; the release finds it without size and takes
    // it out together with its undo entry.
    EXPECT_EQ(project()->getShapes().size(), 1);
    release(px(50, 50));
    EXPECT_TRUE(project()->getShapes().isEmpty());
    EXPECT_EQ(undoStack()->count(), 0);
    EXPECT_EQ(canvas->state(), "Select");

    // Earlier edits stay undoable; redo brings nothing back.
    canvas->setContinuousDrawing(true);
    canvas->setState("Ellipse");
    drag(px(10, 10), px(20, 20));
    press(px(60, 60));
    release(px(60, 60));
    // Continuous drawing keeps the tool selected even when the click drew nothing.
    EXPECT_EQ(canvas->state(), "Ellipse");
    EXPECT_EQ(project()->getShapes().size(), 1);
    EXPECT_EQ(undoStack()->count(), 1);
    // Merely undoing the empty shape's command would leave it waiting on the redo side.
    EXPECT_FALSE(undoStack()->canRedo());
}

TEST_F(CanvasDraw, LineKeepsItsPlaceWithItsDirectionInTheTransform)
{
    canvas->setState("Line");
    drag(px(0, 0), px(10, 10));
    VgShape* line = last();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->getType(), "Line");
    const QPainterPath path = line->getPath();
    ASSERT_EQ(path.elementCount(), 2);
    EXPECT_NEAR(QLineF(path.elementAt(0), QPointF(0, 0)).length(), 0, 1e-9);
    EXPECT_NEAR(QLineF(path.elementAt(1), QPointF(10, 10)).length(), 0, 1e-9);
    // The press point contributes no offset here; the rest turns by 45 degrees about the line's
    // middle (5, 5). Taking the transform off (0, 0) and (10, 10) gives (-2.07, 5) and (12.07, 5),
    // so the untransformed line is horizontal.
    const QTransform expected = QTransform::fromTranslate(0, 0) * QTransform::fromTranslate(-5, -5)
                                * QTransform().rotate(45) * QTransform::fromTranslate(5, 5);
    const QTransform t = line->getTransform();
    EXPECT_NEAR(t.m11(), expected.m11(), 1e-12);
    EXPECT_NEAR(t.m12(), expected.m12(), 1e-12);
    EXPECT_NEAR(t.dx(), expected.dx(), 1e-9);
    EXPECT_NEAR(t.dy(), expected.dy(), 1e-9);
    EXPECT_EQ(undoStack()->count(), 1);
}

TEST_F(CanvasDraw, ShiftHoldsLinesToFortyFiveDegreeSteps)
{
    struct Case
    {
        QPointF to;
        QPointF expected;
    };
    // 30 degrees becomes 45; 80 becomes vertical; 10 becomes horizontal.
    const QList<Case> cases{{{100 + 40 * std::cos(M_PI / 6), 100 + 40 * std::sin(M_PI / 6)},
                             {100 + 40 * std::cos(M_PI / 6), 100 + 40 * std::cos(M_PI / 6)}},
                            {{105, 140}, {100, 140}},
                            {{140, 105}, {140, 100}}};
    for (const Case& c : cases) {
        canvas->setState("Line");
        press(px(100, 100));
        moveTo(px(c.to.x(), c.to.y()), Qt::LeftButton, Qt::ShiftModifier);
        // Targets are rounded to whole pixels, so the end is compared with the position really
        // reached: 134.64 mm lands on pixel 289, which is 134.5 mm.
        const QPointF reached = work(px(c.to.x(), c.to.y()));
        const QPointF end = last()->getPath().elementAt(1);
        // The expected point mainly selects the check: a vertical line keeps x at 100 and follows
        // the pointer's y, a horizontal one the reverse, and a diagonal needs equal offsets on
        // both axes.
        if (c.expected.x() == 100)
            EXPECT_EQ(end, QPointF(100, reached.y()));
        else if (c.expected.y() == 100)
            EXPECT_EQ(end, QPointF(reached.x(), 100));
        else
            EXPECT_NEAR(end.y() - 100, end.x() - 100, 1e-9);
        release(px(c.to.x(), c.to.y()));
    }
    // Exactly 22.5 degrees is left alone.
    const double t = std::tan(22.5 * M_PI / 180);
    canvas->setState("Line");
    press(px(0, 0));
    moveTo(QPoint(220, 20 + qRound(200 * t)), Qt::LeftButton, Qt::ShiftModifier);
    const QPointF end = last()->getPath().elementAt(1);
    EXPECT_NE(end.y(), 0);
    release(QPoint(220, 20 + qRound(200 * t)));
}

TEST_F(CanvasDraw, PressingShiftDuringADragConstrainsAtOnce)
{
    canvas->setState("Line");
    press(px(0, 0));
    // The synthetic move of the Shift key reads the pointer's screen position.
    QCursor::setPos(window->mapToGlobal(px(40, 10)));
    QCoreApplication::processEvents();
    moveTo(px(40, 10), Qt::LeftButton);
    EXPECT_EQ(QPointF(last()->getPath().elementAt(1)), QPointF(40, 10));
    QTest::keyPress(window.get(), Qt::Key_Shift);
    // From (0, 0) to (40, 10) is 14 degrees, so Shift flattens the line without another mouse
    // move.
    EXPECT_EQ(QPointF(last()->getPath().elementAt(1)), QPointF(40, 0));
    QTest::keyRelease(window.get(), Qt::Key_Shift);
    // A line is updated again only at the next move.
    EXPECT_EQ(QPointF(last()->getPath().elementAt(1)), QPointF(40, 0));
    release(px(40, 10));
}

// With no new shape to work on, the drag must not reshape the newest existing one either, so a
// shape is put there first and its bounds are checked afterwards.
TEST_F(CanvasDraw, SemicircleDrawsNothing)
{
    auto* kept = new Custom;
    QPainterPath p;
    p.addRect(0, 0, 5, 5);
    kept->setPath(p);
    addShapes({kept});
    canvas->setState("Semicircle");
    drag(px(10, 10), px(30, 30));
    EXPECT_EQ(project()->getShapes(), QList<VgShape*>{kept});
    EXPECT_EQ(kept->getPath().boundingRect(), QRectF(0, 0, 5, 5));
}

TEST_F(CanvasDraw, PenStrokesGrowByPressesAndEndWithTheRightButton)
{
    canvas->setState("Vector");
    press(px(10, 10));
    release(px(10, 10));
    VgVector* stroke = qobject_cast<VgVector*>(last());
    ASSERT_TRUE(stroke);
    // One press already gives a whole cubic: the anchor, two handles and the loose end that
    // follows the pointer.
    EXPECT_EQ(stroke->getPoints().size(), 4);
    EXPECT_EQ(undoStack()->count(), 1);
    // The second anchor is dragged: its handles are pulled out symmetrically.
    moveTo(px(50, 10), Qt::NoButton);
    press(px(50, 10));
    moveTo(px(60, 20), Qt::LeftButton);
    release(px(60, 20));
    QList<QPointF> points = stroke->getPoints();
    ASSERT_EQ(points.size(), 7);
    // The pointer is (10, 10) past the anchor at (50, 10), so the incoming handle is its mirror
    // image: (50 - 10, 10 - 10) = (40, 0).
    EXPECT_EQ(points.at(2), QPointF(40, 0));
    EXPECT_EQ(points.at(3), QPointF(50, 10));
    EXPECT_EQ(points.at(6), QPointF(60, 20));
    // Hovering moves the rubber band's end.
    moveTo(px(90, 40), Qt::NoButton);
    EXPECT_EQ(stroke->getPoints().last(), QPointF(90, 40));
    press(px(90, 40));
    release(px(90, 40));
    // Each further press adds one cubic, three points: 4, 7, then 10.
    EXPECT_EQ(stroke->getPoints().size(), 10);
    press(px(90, 40), Qt::RightButton);
    release(px(90, 40), Qt::RightButton);
    points = stroke->getPoints();
    // The right button drops the three points of the loose cubic, which leaves two cubics through
    // the three pressed anchors.
    EXPECT_EQ(points.size(), 7);
    EXPECT_TRUE(stroke->getIsFinished());
    EXPECT_EQ(canvas->state(), "Select");
    // The entry from the first press covers the whole stroke; later presses push nothing.
    EXPECT_EQ(undoStack()->count(), 1);
    EXPECT_EQ(stroke->getPath().elementCount(), 7);
}

TEST_F(CanvasDraw, ARightClickOnAOnePressStrokeRemovesItAndItsUndoEntry)
{
    canvas->setState("Vector");
    press(px(10, 10));
    release(px(10, 10));
    ASSERT_EQ(project()->getShapes().size(), 1);
    // A single anchor has no segment to keep. The removal happens on the right button's press, so
    // no release is needed.
    press(px(30, 30), Qt::RightButton);
    EXPECT_TRUE(project()->getShapes().isEmpty());
    EXPECT_EQ(undoStack()->count(), 0);
}

TEST_F(CanvasDraw, APenStrokeStartingOnAnOpenLineJoinsIt)
{
    canvas->setState("Line");
    drag(px(0, 0), px(20, 0));
    VgShape* line = last();
    render();
    canvas->setEnableAadsorption(true);
    canvas->setState("Vector");
    // Pressed 3 pixels off the line's end: the press snaps onto it.
    press(px(21.5, 0));
    release(px(21.5, 0));
    moveTo(px(40, 20), Qt::NoButton);
    press(px(40, 20));
    release(px(40, 20));
    // Ending the stroke is what triggers the join, after which one new shape stands in place of
    // the line and the stroke.
    press(px(40, 20), Qt::RightButton);
    ASSERT_EQ(project()->getShapes().size(), 1);
    auto* joined = qobject_cast<VgVector*>(last());
    ASSERT_TRUE(joined);
    EXPECT_NE(joined, line);
    EXPECT_TRUE(joined->getIsFinished());
    const QPainterPath path = joined->getPath();
    EXPECT_EQ(QPointF(path.elementAt(0)), QPointF(0, 0));
    EXPECT_EQ(QPointF(path.elementAt(path.elementCount() - 1)), QPointF(40, 20));
    EXPECT_EQ(joined->getPoints().first(), QPointF(0, 0));
    EXPECT_EQ(project()->getSelectedShapes(), QList<VgShape*>{joined});
    // Line, stroke, join: one undo step takes the join back.
    EXPECT_EQ(undoStack()->count(), 3);
    undoStack()->undo();
    EXPECT_EQ(project()->getShapes().size(), 2);
    // The original line object returns, so the join must keep the shapes it replaced alive for
    // undo.
    EXPECT_TRUE(project()->getShapes().contains(line));
}

// The stroke from (10, 0) to (30, 0) touches the end of one line and the start of the other, so
// both qualify and the order in the project decides. One call joins one shape.
TEST_F(CanvasDraw, JoiningPicksTheNewestOpenShapeOnTheSameLayer)
{
    const auto openLine = [](QPointF a, QPointF b) {
        auto* line = new Custom;
        line->setType("Line");
        QPainterPath path;
        path.moveTo(a);
        path.lineTo(b);
        line->setPath(path);
        return line;
    };
    Custom* older = openLine({0, 0}, {10, 0});
    Custom* newer = openLine({30, 0}, {40, 0});
    older->setLayer(project()->getCurrLayer());
    newer->setLayer(project()->getCurrLayer());
    auto* stroke = new VgVector;
    stroke->setType("Vector");
    stroke->setLayer(project()->getCurrLayer());
    // Handles placed on the anchors make the cubic a straight line.
    stroke->setPoints({{10, 0}, {10, 0}, {30, 0}, {30, 0}});
    stroke->genPath();
    stroke->setIsFinished(true);
    addShapes({older, newer, stroke});
    VgVector* v = stroke;
    ASSERT_TRUE(canvas->concatenationVector(v));
    auto* joined = qobject_cast<VgVector*>(last());
    ASSERT_TRUE(joined);
    EXPECT_TRUE(project()->getShapes().contains(older));
    EXPECT_FALSE(project()->getShapes().contains(newer));
    // The stroke ends where the newer line starts: stroke first, then the line.
    EXPECT_EQ(QPointF(joined->getPath().elementAt(0)), QPointF(10, 0));
    EXPECT_EQ(QPointF(joined->getPath().elementAt(joined->getPath().elementCount() - 1)), QPointF(40, 0));

    // Another layer: no join.
    Custom* other = openLine({50, 0}, {60, 0});
    other->setLayer(project()->newLayer());
    auto* far = new VgVector;
    far->setType("Vector");
    far->setLayer(project()->getCurrLayer());
    // This stroke starts exactly where the other line ends, so the layer is what prevents the
    // join.
    far->setPoints({{60, 0}, {60, 0}, {70, 5}, {70, 5}});
    far->genPath();
    addShapes({other, far});
    VgVector* f = far;
    EXPECT_FALSE(canvas->concatenationVector(f));
}

// The reach is ten pixels divided by the scale passed last: at scale 2 it is 5 mm, so 4.9 is
// within reach and 5.1 is not.
TEST_F(CanvasDraw, SnapSearchesTakeTheFirstNearestWithinTenPixels)
{
    const auto poly = [](std::initializer_list<QPointF> points) { return QPolygonF(QVector<QPointF>(points)); };
    const QList<QPolygonF> polygons{poly({{0, 0}, {4.9, 0}}), poly({{-4.9, 0}, {5.1, 5}})};
    QPointF p(0, 0.01);
    EXPECT_TRUE(VgCanvas::getAadsorptionPoint(p, polygons, 2));
    EXPECT_EQ(p, QPointF(0, 0));
    QPointF between(0, 0);
    const QList<QPolygonF> twins{poly({{4.9, 0}}), poly({{-4.9, 0}})};
    EXPECT_TRUE(VgCanvas::getAadsorptionPoint(between, twins, 2));
    // Both candidates are 4.9 away; on a tie the one found first stays.
    EXPECT_EQ(between, QPointF(4.9, 0));
    QPointF far(0, 0);
    EXPECT_FALSE(VgCanvas::getAadsorptionPoint(far, {poly({{5.1, 0}})}, 2));
    // A miss leaves the caller's point untouched.
    EXPECT_EQ(far, QPointF(0, 0));
    QPointF end(0, 0);
    EXPECT_TRUE(VgCanvas::getVectorAadsorptionPoint(end, {{6, 6}, {3, 3}}, 1));
    // At scale 1 both ends are in reach, at 8.49 and 4.24; the nearer wins although it comes
    // later.
    EXPECT_EQ(end, QPointF(3, 3));
}

TEST_F(CanvasDraw, OpenPenEndsAreTheirSnapTargets)
{
    auto* open = new VgVector;
    open->setType("Vector");
    open->setPoints({{0, 0}, {0, 0}, {10, 10}, {10, 10}});
    open->genPath();
    open->setIsFinished(true);
    auto* closed = new VgVector;
    closed->setType("Vector");
    // The first and last points coincide, so this stroke is closed and offers no ends to snap to.
    closed->setPoints({{20, 20}, {30, 20}, {30, 30}, {20, 20}});
    closed->genPath();
    closed->setIsFinished(true);
    addShapes({open, closed});
    canvas->updateVectorPoint();
    EXPECT_EQ(canvas->getVectorPoints(), (QList<QPointF>{{0, 0}, {10, 10}}));

    // While a stroke is drawn its moving end is left out.
    canvas->setState("Vector");
    press(px(50, 50));
    release(px(50, 50));
    moveTo(px(60, 50), Qt::NoButton);
    canvas->updateVectorPoint();
    // The new stroke contributes its fixed start (50, 50), but not (60, 50); otherwise the pointer
    // would snap to itself.
    EXPECT_EQ(canvas->getVectorPoints(), (QList<QPointF>{{0, 0}, {10, 10}, {50, 50}}));
    // Hovering near an open end marks it.
    moveTo(px(10.5, 10), Qt::NoButton);
    // The pointer is one pixel from the end. The mark appears although SetUp switched snapping
    // off.
    EXPECT_EQ(canvas->getVectorSnapMarks(), QList<QPointF>{QPointF(10, 10)});
    canvas->clearVectorPoint();
    EXPECT_TRUE(canvas->getVectorSnapMarks().isEmpty());
}

// The split line is held by the canvas as its drawing shape and does not enter the project, so
// there is nothing to undo afterwards.
TEST_F(CanvasDraw, SplitLineLivesOnlyBetweenPressAndRelease)
{
    canvas->setState("Split");
    press(px(10, 10));
    ASSERT_TRUE(canvas->getDrawingShape());
    moveTo(px(50, 10), Qt::LeftButton);
    EXPECT_EQ(canvas->getDrawingShape()->getPath().boundingRect(), QRectF(10, 10, 40, 0));
    release(px(50, 10));
    EXPECT_FALSE(canvas->getDrawingShape());
    EXPECT_EQ(canvas->state(), "Select");
    EXPECT_TRUE(project()->getShapes().isEmpty());
    EXPECT_EQ(undoStack()->count(), 0);
}

TEST_F(CanvasDraw, TextToolPlacesATextAndStartsEditing)
{
    canvas->setState("Text");
    press(px(30, 40));
    release(px(30, 40));
    auto* text = qobject_cast<VgText*>(last());
    ASSERT_TRUE(text);
    // The placed text is a separate object from the project's current text, so editing one must
    // not be taken as editing the other.
    EXPECT_NE(text, project()->getCurrText());
    EXPECT_EQ(text->getType(), "Text");
    EXPECT_EQ(text->getTransform(), QTransform::fromTranslate(30, 40));
    EXPECT_TRUE(text->getisEditing());
    EXPECT_TRUE(text->getFocus());
    EXPECT_EQ(canvas->state(), "Edit Text");
    EXPECT_EQ(project()->getSelectedShapes(), QList<VgShape*>{text});
    EXPECT_TRUE(canvas->getEditText()->isVisible());
    EXPECT_EQ(canvas->getEditText()->getTextShape(), text);
    EXPECT_EQ(undoStack()->count(), 1);
    // Changing the state is enough to end text editing: it hides the editor and takes the focus
    // from the text.
    canvas->setState("Select");
    EXPECT_FALSE(canvas->getEditText()->isVisible());
    EXPECT_FALSE(text->getFocus());
}

TEST_F(CanvasDraw, MeasureClicksAlternateAndSnapToTheDrawing)
{
    canvas->setState("Rectangle");
    drag(px(0, 0), px(10, 10));
    render();
    // Measuring snaps on its own, whatever this switch says.
    canvas->setEnableAadsorption(false);
    canvas->setState("Measure");
    click(px(4.5, 0.5));
    // The snap goes to the middle of the top edge, (5, 0); the nearest point on that edge would
    // have been (4.5, 0).
    EXPECT_EQ(canvas->getMeasureA().point, QPointF(5, 0));
    EXPECT_FALSE(canvas->getMeasureB().isSet());
    click(px(5.5, 10.5));
    EXPECT_EQ(canvas->getMeasureB().point, QPointF(5, 10));
    click(px(30, 30));
    // With both ends set, a third click starts a new measurement: it replaces the first end and
    // clears the second. Nothing is near (30, 30), so the point is taken as clicked.
    EXPECT_EQ(canvas->getMeasureA().point, QPointF(30, 30));
    EXPECT_FALSE(canvas->getMeasureB().isSet());
    QSignalSpy menu(canvas, &VgCanvas::mouseRightPress);
    click(px(30, 30), Qt::RightButton);
    EXPECT_FALSE(canvas->getMeasureA().isSet());
    // The right click is used up by clearing the measurement, so it does not ask for the context
    // menu.
    EXPECT_EQ(menu.count(), 0);
}

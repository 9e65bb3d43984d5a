/*
 * Drives the canvas through mouse, wheel and key events and state names, then reads back its
 * transform, cursor, selection and undo stack. The fixture's work area is 400 x 400 mm with y
 * running down, while machine coordinates run from the laser origin corner, bottom left at the
 * start. Entering or leaving a state has effects of its own, such as finishing a pen stroke,
 * selecting the last shape or clearing the laser target, so the order of the setState calls
 * matters. Flash ticks are called directly and do not wait for the timer.
 */
#include "CanvasFixture.h"

#include "canvas/MeasureTool.h"
#include "canvas/VgSelect.h"
#include "document/Custom.h"
#include "document/VgBackgroundGrid.h"
#include "document/VgLayerModel.h"
#include "document/VgVector.h"
#include "tests/QtPrinters.h"

#include <QNativeGestureEvent>
#include <QSignalSpy>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace {

// Makes an unfinished zigzag stroke: x grows by 5 and y swings between 10 and 11, so three points
// are (10, 10), (15, 11) and (20, 10). The path is generated after the points are set, since it is
// built from them.
VgVector* openStroke(int points)
{
    auto* stroke = new VgVector;
    stroke->setType(QStringLiteral("Vector"));
    QList<QPointF> list;
    for (int i = 0; i < points; ++i)
        list << QPointF(10 + 5 * i, 10 + (i % 2));
    stroke->setPoints(list);
    stroke->genPath();
    return stroke;
}

} // namespace

using CanvasState = CanvasFixture;

TEST_F(CanvasState, ConstructionLeavesTheOriginBottomLeft)
{
    EXPECT_EQ(canvas->getOriginCanvasIndex(), 2);
    VgBackgroundGrid* grid = canvas->getBackgroundGrid();
    EXPECT_EQ(grid->parent(), canvas);
    // The grid is a child of the canvas but is not found among the live shapes under its own id.
    EXPECT_NE(VgShape::liveShape(grid->getId()), grid);
    // The rectangle's far edge counts in the flip: 400 - 0 - 10 = 390.
    EXPECT_EQ(canvas->getOriginRect(QRectF(0, 0, 10, 10)).toRectF(), QRectF(0, 390, 10, 10));
    EXPECT_EQ(canvas->getTransformRect(QRectF(0, 390, 10, 10)).toRectF(), QRectF(0, 0, 10, 10));
    EXPECT_EQ(canvas->getTransformPoint(0, 0).toPointF(), QPointF(0, 400));
    EXPECT_EQ(canvas->getEraserSize(), 20);
    EXPECT_EQ(canvas->getJobOrigin(), 2);
    EXPECT_TRUE(canvas->getEnableAadsorption());
    // NaN stands for no target chosen.
    EXPECT_TRUE(std::isnan(canvas->getLaserMoveTarget().x()));

    // A taller work area keeps machine coordinates measured from its new bottom edge.
    canvas->setBackgroundRect(QRectF(0, 0, 400, 500));
    EXPECT_EQ(canvas->getOriginRect(QRectF(0, 0, 10, 10)).toRectF(), QRectF(0, 490, 10, 10));
}

TEST_F(CanvasState, OriginCornersMirrorTheGrid)
{
    QSignalSpy indexChanged(canvas, &VgCanvas::originCanvasIndexChanged);
    canvas->setLaserOrigin(3);
    EXPECT_EQ(canvas->getOriginCanvasIndex(), 3);
    // setLaserOrigin moves the corner without emitting the index signal.
    EXPECT_EQ(indexChanged.count(), 0);
    // Bottom-right: x is measured from the right edge as well.
    EXPECT_EQ(canvas->getOriginRect(QRectF(0, 0, 10, 10)).toRectF(), QRectF(390, 390, 10, 10));
    canvas->setLaserOrigin(0);
    EXPECT_EQ(canvas->getOriginRect(QRectF(0, 0, 10, 10)).toRectF(), QRectF(0, 0, 10, 10));

    canvas->setOriginCanvasIndex(3);
    EXPECT_EQ(indexChanged.count(), 1);
    // Setting the index alone emits the signal but leaves the mapping at the laser origin set
    // before, here corner 0.
    EXPECT_EQ(canvas->getOriginRect(QRectF(0, 0, 10, 10)).toRectF(), QRectF(0, 0, 10, 10));
}

TEST_F(CanvasState, FitsTheWorkAreaAndSignalsTransformChanges)
{
    // 1000 x 800 pixels less the margins: min(950 / 400, 725 / 400).
    EXPECT_DOUBLE_EQ(canvas->getTransformScale(), 1.8125);
    EXPECT_DOUBLE_EQ(canvas->getZoomFactor(), 1.0);
    const QRectF shown = canvas->getWorkTransformRect(QRectF(0, 0, 400, 400)).toRectF();
    EXPECT_DOUBLE_EQ(shown.center().x(), 25 + 950 / 2.0);
    EXPECT_DOUBLE_EQ(shown.center().y(), 50 + 725 / 2.0);
    // pixelSize is the width of one screen pixel in millimetres and is shared by all shapes.
    EXPECT_DOUBLE_EQ(VgShape::pixelSize, 1 / 1.8125);

    QList<QString> order;
    for (auto signal : {&VgCanvas::transformScaleChanged, &VgCanvas::originCanvasChanged,
                        &VgCanvas::transformWorkChanged}) {
        const char* name = signal == &VgCanvas::transformScaleChanged ? "scale"
                           : signal == &VgCanvas::originCanvasChanged ? "origin"
                                                                      : "work";
        QObject::connect(canvas, signal, canvas, [&order, name] { order << QString::fromLatin1(name); });
    }
    const QTransform moved = canvas->getTransformWork() * QTransform::fromTranslate(10, 0);
    canvas->setTransformWork(moved);
    // A plain shift still emits all three, the scale signal included, in this fixed order.
    EXPECT_EQ(order, (QList<QString>{"scale", "origin", "work"}));
    EXPECT_EQ(canvas->getOriginCanvas(), moved.map(QPointF(0, 400)));
    canvas->setTransformWork(moved);
    EXPECT_EQ(order.size(), 3);

    canvas->fitToTarget(QRectF(0, 0, 450, 250));
    // At 0.5 the 400 mm height takes 200 of the 250 pixels, so the height decides: the width alone
    // would allow a larger scale.
    EXPECT_DOUBLE_EQ(canvas->getTransformScale(), 0.5);
}

TEST_F(CanvasState, WheelZoomsAboutThePointerWithinItsLimits)
{
    const QPoint at(400, 300);
    const QPointF under = work(at);
    const auto wheel = [this, at](int dy, int dx = 0) {
        QWheelEvent event(at, window->mapToGlobal(at), QPoint(), QPoint(dx, dy), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window.get(), &event);
    };
    for (int i = 0; i < 3; ++i)
        wheel(120);
    EXPECT_NEAR(canvas->getZoomFactor(), 1.331, 1e-12);
    EXPECT_NEAR(canvas->getTransformScale(), 1.8125 * 1.331, 1e-9);
    // The work point that was under the pointer must still be there after zooming.
    EXPECT_NEAR(QLineF(canvas->getTransformWork().map(under), QPointF(at)).length(), 0, 1e-9);

    for (int i = 0; i < 60; ++i)
        wheel(120);
    // A step that would pass the limit is refused, not clamped: 1.1^39 is about 41.1, and one more
    // would be 45.3, above 45.
    EXPECT_NEAR(canvas->getZoomFactor(), std::pow(1.1, 39), 1e-9);
    EXPECT_LE(canvas->getZoomFactor(), 45);

    canvas->fitToScreen();
    EXPECT_DOUBLE_EQ(canvas->getZoomFactor(), 1.0);
    for (int i = 0; i < 60; ++i)
        wheel(-120);
    // The lower limit works alike: 0.9^23 is about 0.089, and the next step would be 0.0798, below
    // 0.08.
    EXPECT_NEAR(canvas->getZoomFactor(), std::pow(0.9, 23), 1e-9);
    EXPECT_GE(canvas->getZoomFactor(), 0.08);

    // A purely horizontal wheel zooms in.
    canvas->fitToScreen();
    wheel(0, 120);
    EXPECT_NEAR(canvas->getZoomFactor(), 1.1, 1e-12);
}

TEST_F(CanvasState, PinchZoomsWithoutLimits)
{
    const QPointF at(200, 200);
    const QPointF under = work(at.toPoint());
    const double scale = canvas->getTransformScale();
    QNativeGestureEvent pinch(Qt::ZoomNativeGesture, nullptr, at, at, at, 0.1, 0, 0);
    QCoreApplication::sendEvent(canvas, &pinch);
    EXPECT_NEAR(canvas->getTransformScale(), scale * 1.1, 1e-9);
    EXPECT_NEAR(QLineF(canvas->getTransformWork().map(under), at).length(), 0, 1e-9);
    // The zoom factor stays at 1, so a pinch changes the scale without using up the wheel's range.
    EXPECT_DOUBLE_EQ(canvas->getZoomFactor(), 1.0);
}

TEST_F(CanvasState, EachStateShowsItsCursor)
{
    const QList<QPair<QString, Qt::CursorShape>> cases{
        {"Drag", Qt::OpenHandCursor},      {"Line", Qt::CrossCursor},   {"Rectangle", Qt::CrossCursor},
        {"Ellipse", Qt::CrossCursor},      {"Polygon", Qt::CrossCursor}, {"Split", Qt::CrossCursor},
        {"Semicircle", Qt::CrossCursor},   {"Text", Qt::IBeamCursor},    {"Eraser", Qt::BlankCursor},
        {"MagicWand", Qt::BlankCursor},    {"Cropping", Qt::BlankCursor}, {"Measure", Qt::ArrowCursor},
        {"Vector", Qt::BitmapCursor},      {"Edit Node", Qt::BitmapCursor}, {"LaserMove", Qt::BitmapCursor},
        {"Select", Qt::ArrowCursor}};
    for (const auto& [state, shape] : cases) {
        canvas->setState(state);
        EXPECT_EQ(canvas->cursor().shape(), shape) << qPrintable(state);
    }
    canvas->setState("Vector");
    const QCursor pen = canvas->cursor();
    // The hot spot is given as a fraction of the picture, so it stays on the same spot when the
    // pixmap has another size.
    EXPECT_EQ(pen.hotSpot(), QPoint(pen.pixmap().width() * 15 / 77, pen.pixmap().height() * 67 / 75));
    canvas->setState("LaserMove");
    const QCursor location = canvas->cursor();
    EXPECT_EQ(location.hotSpot(), QPoint(location.pixmap().width() / 2, location.pixmap().height() - 1));
}

TEST_F(CanvasState, SelectFinishesOrDropsTheOpenPenStroke)
{
    // Six points are too few and the stroke goes; the seven-point stroke below loses three and is
    // kept with four.
    VgVector* shortStroke = openStroke(6);
    addShapes({shortStroke});
    canvas->setState("Vector");
    canvas->setState("Select");
    EXPECT_FALSE(project()->getShapes().contains(shortStroke));
    // Dropped through an undoable delete.
    EXPECT_EQ(undoStack()->count(), 2);
    undoStack()->undo();
    EXPECT_TRUE(project()->getShapes().contains(shortStroke));
    // Marks the restored stroke as finished so that the next switch to Select deals only with the
    // new one.
    shortStroke->setIsFinished(true);

    VgVector* stroke = openStroke(7);
    addShapes({stroke});
    canvas->setState("Vector");
    canvas->setState("Select");
    EXPECT_EQ(stroke->getPoints().size(), 4);
    EXPECT_TRUE(stroke->getIsFinished());
    // Entering Select selects the last shape.
    EXPECT_EQ(project()->getSelectedShapes(), QList<VgShape*>{stroke});
    EXPECT_TRUE(canvas->getSelect()->isVisible());
    canvas->setState("Line");
    EXPECT_FALSE(canvas->getSelect()->isVisible());
    EXPECT_TRUE(project()->getSelectedShapes().isEmpty());
}

TEST_F(CanvasState, SpaceHoldsAPanAndRestoresTheTool)
{
    canvas->setState("Vector");
    QTest::keyPress(window.get(), Qt::Key_Space);
    EXPECT_EQ(canvas->state(), "Drag");
    EXPECT_EQ(canvas->getSavedState(), "Vector");
    // Holding a key sends repeats. If one were taken as a new press, the saved state would become
    // Drag and releasing Space could not return to Vector.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QString(" "), true);
    QCoreApplication::sendEvent(window.get(), &repeat);
    EXPECT_EQ(canvas->getSavedState(), "Vector");

    const QTransform before = canvas->getTransformWork();
    press({100, 100});
    moveTo({130, 120}, Qt::LeftButton);
    release({130, 120});
    // The shift is multiplied on the right, so it acts in screen pixels: 130 - 100 and 120 - 100.
    EXPECT_EQ(canvas->getTransformWork(), before * QTransform::fromTranslate(30, 20));
    EXPECT_EQ(canvas->cursor().shape(), Qt::OpenHandCursor);

    QTest::keyRelease(window.get(), Qt::Key_Space);
    EXPECT_EQ(canvas->state(), "Vector");
    EXPECT_FALSE(canvas->isSpaceDragActive());
}

TEST_F(CanvasState, MiddleButtonPansInAnyToolAndRestoresTheCursor)
{
    canvas->setState("Rectangle");
    const QTransform before = canvas->getTransformWork();
    press({200, 200}, Qt::MiddleButton);
    EXPECT_EQ(canvas->cursor().shape(), Qt::ClosedHandCursor);
    moveTo({180, 260}, Qt::MiddleButton);
    release({180, 260}, Qt::MiddleButton);
    EXPECT_EQ(canvas->getTransformWork(), before * QTransform::fromTranslate(-20, 60));
    EXPECT_EQ(canvas->cursor().shape(), Qt::CrossCursor);
    // The middle button must not start the active drawing tool.
    EXPECT_TRUE(project()->getShapes().isEmpty());
}

TEST_F(CanvasState, ArrowKeysNudgeTheSelectionInOneUndoStep)
{
    auto* square = new Custom;
    QPainterPath path;
    path.addRect(0, 0, 10, 10);
    square->setPath(path);
    addShapes({square});
    canvas->setArrow(1);
    canvas->setCtrlArrow(0.1);
    canvas->setShiftArrow(10);
    // QML re-runs the Select entry this way; it selects the last shape.
    canvas->stateChanged("Select");
    const int commands = undoStack()->count();
    QTest::keyClick(window.get(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(square->boundingRect(), QRectF(10, 0, 10, 10));
    EXPECT_EQ(undoStack()->count(), commands + 1);
    QTest::keyClick(window.get(), Qt::Key_Up);
    EXPECT_EQ(square->boundingRect(), QRectF(10, -1, 10, 10));
    QTest::keyClick(window.get(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_NEAR(square->boundingRect().top(), -0.9, 1e-12);
    QTest::keyClick(window.get(), Qt::Key_Left);
    EXPECT_NEAR(square->boundingRect().left(), 9, 1e-12);
    // Each press is a step of its own, so this takes back only the last one.
    undoStack()->undo();
    EXPECT_NEAR(square->boundingRect().left(), 10, 1e-12);

    project()->setSelectedShapes({});
    const int before = undoStack()->count();
    QTest::keyClick(window.get(), Qt::Key_Right);
    EXPECT_EQ(undoStack()->count(), before);
}

TEST_F(CanvasState, LaserMovePicksATargetInMachineCoordinates)
{
    canvas->setTransformWork(QTransform::fromScale(2, 2));
    canvas->setState("LaserMove");
    QSignalSpy moved(canvas, &VgCanvas::laserMoved);
    press({100, 60});
    ASSERT_EQ(moved.count(), 1);
    // At scale 2 the pixel is (50, 30) in work coordinates, and 400 - 30 = 370 on the machine.
    EXPECT_EQ(moved.at(0).at(0).toPointF(), QPointF(50, 370));
    EXPECT_FALSE(moved.at(0).at(1).toBool());
    release({100, 60});
    // Right presses do nothing here.
    QSignalSpy menu(canvas, &VgCanvas::mouseRightPress);
    press({100, 60}, Qt::RightButton);
    EXPECT_EQ(menu.count(), 0);
    canvas->setState("Select");
    EXPECT_TRUE(std::isnan(canvas->getLaserMoveTarget().x()));
}

TEST_F(CanvasState, FlashingHidesTheLayerFourTimes)
{
    canvas->flashingCurrLayerShapes(0);
    EXPECT_EQ(canvas->getFlashLayer(), 0);
    QList<int> counts;
    // The first tick hides the layer and the next shows it, so eight ticks give four flashes. The
    // ninth ends the run, sets the layer to -1 and puts the count back to 9.
    for (int tick = 0; tick < 9; ++tick) {
        canvas->onFlashingTimer();
        counts << canvas->getFlashCount();
    }
    EXPECT_EQ(counts, (QList<int>{8, 7, 6, 5, 4, 3, 2, 1, 9}));
    EXPECT_EQ(canvas->getFlashLayer(), -1);

    // A second start restarts the count for the new layer.
    canvas->flashingCurrLayerShapes(0);
    canvas->onFlashingTimer();
    canvas->flashingCurrLayerShapes(1);
    // The count is 9 again, not the 8 that the first flash had reached.
    EXPECT_EQ(canvas->getFlashCount(), 9);
    EXPECT_EQ(canvas->getFlashLayer(), 1);
}

TEST_F(CanvasState, SwitchingALayerOffEndsItsFlash)
{
    project()->layerList().append(project()->newLayer());
    // The layer was appended to the list directly, so the model is reset before row 1 is used.
    peers->layerModel.itemReset();
    canvas->flashingCurrLayerShapes(1);
    canvas->onFlashingTimer();
    ASSERT_EQ(canvas->getFlashCount(), 8);

    VgLayerModel* model = &peers->layerModel;
    ASSERT_TRUE(model->setData(model->index(1), false, VgLayerModel::Output));
    EXPECT_EQ(canvas->getFlashLayer(), -1);
    // Cut short, a flash leaves the count at 0, whereas one that runs out leaves 9.
    EXPECT_EQ(canvas->getFlashCount(), 0);
    for (QTimer* timer : canvas->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_FALSE(timer->isActive());
    canvas->flashingCurrLayerShapes(0);
    EXPECT_EQ(canvas->getFlashCount(), 9);
}

TEST_F(CanvasState, EraserBrushAndShapeFactory)
{
    canvas->setEraserType(0);
    canvas->setEraserSize(30);
    EXPECT_EQ(canvas->getEraserShape()->getPath().boundingRect(), QRectF(0, 0, 30, 30));
    // Type 0 is a rectangle, a move and four lines; type 1 is an ellipse, a move and four curves
    // of three elements each, 13 in all.
    EXPECT_EQ(canvas->getEraserShape()->getPath().elementCount(), 5);
    canvas->setEraserType(1);
    EXPECT_EQ(canvas->getEraserShape()->getPath().boundingRect(), QRectF(0, 0, 30, 30));
    EXPECT_EQ(canvas->getEraserShape()->getPath().elementCount(), 13);
    canvas->setEraserType(2);
    EXPECT_TRUE(canvas->getEraserShape()->getPath().isEmpty());

    for (const char* name : {"Line", "Rectangle", "Ellipse", "Polygon"}) {
        VgShape* shape = canvas->creatShape(name);
        ASSERT_TRUE(qobject_cast<Custom*>(shape)) << name;
        // The shape keeps the type Custom whatever name it was asked for.
        EXPECT_EQ(shape->getType(), "Custom");
        delete shape;
    }
    EXPECT_TRUE(qobject_cast<VgVector*>(canvas->creatShape("Vector")));
    // Semicircle is a valid state name, yet there is no shape for it, so callers must be ready for
    // a null pointer.
    EXPECT_EQ(canvas->creatShape("Semicircle"), nullptr);
}

/*
 * Runs the drawing canvas: it creates the editing overlays, wires their signals to repaints, undo
 * commands and tool changes, and switches tools through the item's state string. Each change of
 * state reaches stateChanged, which first ends what other tools had open and then sets up the new
 * one. The view transform lives in the current project and is shared with the overlays;
 * setTransformWork changes it and brings the overlays, the origin point and the hit tolerance into
 * step. setPeers supplies the project, undo stack and settings, and without a project the view
 * transform reads as identity.
 */
#include "canvas/VgCanvas.h"

#include "app/shell/DisplayUnit.h"
#include "app/shell/SystemConfigCtl.h"
#include "app/shell/WorkerThread.h"
#include "autofill/AutoFill.h"
#include "cloud/AnalyticsReporter.h"
#include "canvas/VgCanvasPrivate.h"
#include "canvas/VgEditNode.h"
#include "canvas/VgEditText.h"
#include "canvas/VgPreviewArray.h"
#include "canvas/VgPreviewOffset.h"
#include "canvas/VgSelect.h"
#include "document/Custom.h"
#include "document/ShapeOperation.h"
#include "document/VgBackgroundGrid.h"
#include "document/VgLayerModel.h"
#include "document/VgVector.h"
#include "document/WkProject.h"
#include "document/commands/VgDeleteShapesCommand.h"
#include "document/commands/VgTransformShapeCommand.h"
#include "geometry/TransformAbout.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QNativeGestureEvent>
#include <QPixmap>
#include <QTimer>
#include <QUndoStack>

#include <cmath>

namespace vgcanvas_core_detail {


// A cursor from a picture with its hot spot chosen from the picture's size.
QCursor pictureCursor(const QString& file, int hotX(int), int hotY(int))
{
    const QPixmap pixmap(file);
    return QCursor(pixmap, hotX(pixmap.width()), hotY(pixmap.height()));
}

QPointF cornerOf(const QRectF& r, int corner)
{
    switch (corner) {
    case 1:
        return r.topRight();
    case 2:
        return r.bottomLeft();
    case 3:
        return r.bottomRight();
    default:
        return r.topLeft();
    }
}

// Corners are 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right: bit 0 is the side, bit 1
// the edge.
QTransform mirrorBetween(int from, int to, double w, double h)
{
    // The differing bits name the axes to flip: from 2 to 3 gives 1, a flip in x only, and from 0
    // to 3 gives 3, both axes. Equal corners leave the identity.
    const int diff = from ^ to;
    // QTransform applies the call made last to a point first, so x is moved by -w and then
    // negated, giving w - x. With w = 400, 100 goes to 300, and the rectangle lands on itself.
    QTransform t;
    if (diff == 1)
        t.scale(-1, 1).translate(-w, 0);
    else if (diff == 2)
        t.scale(1, -1).translate(0, -h);
    else if (diff == 3)
        t.scale(-1, -1).translate(-w, -h);
    return t;
}

} // namespace vgcanvas_core_detail

VgCanvasPrivate::VgCanvasPrivate(VgCanvas* canvas)
    : q(canvas)
{
}

VgCanvasPrivate::~VgCanvasPrivate() = default;

// Takes ownership of the command in either case. The undo stack runs the command's redo as it is
// pushed; with no stack the command is deleted without that run, so callers must not use the
// pointer afterwards.
void VgCanvasPrivate::push(QUndoCommand* command)
{
    if (undoStack)
        undoStack->push(command);
    else
        delete command;
}

double VgCanvasPrivate::inDisplayUnit(double mm) const
{
    // Without settings the value stays in millimetres.
    return systemConfig ? millimetresInUnit(mm, systemConfig->unit()) : mm;
}

QPointF VgCanvasPrivate::toWork(const QPointF& view) const
{
    // Qt's inverted() gives the identity for a transform that has no inverse, so the view point
    // then comes back unmapped.
    return q->getTransformWork().inverted().map(view);
}

QString VgCanvasPrivate::state() const
{
    return q->state();
}

QList<VgShape*> VgCanvasPrivate::shapes() const
{
    return currProject ? currProject->getShapes() : QList<VgShape*>();
}

VgShape* VgCanvasPrivate::lastShape() const
{
    return currProject && !currProject->shapeList().isEmpty() ? currProject->shapeList().last() : nullptr;
}

// Only the last shape of the project is looked at, so a stroke counts as open just while nothing
// has been added after it. The cast also turns a missing last shape into null.
VgVector* VgCanvasPrivate::openStroke() const
{
    auto* vector = qobject_cast<VgVector*>(lastShape());
    return vector && !vector->getIsFinished() ? vector : nullptr;
}

VgCanvas::VgCanvas(QQuickItem* parent)
    : QQuickPaintedItem(parent), d(std::make_unique<VgCanvasPrivate>(this))
{
    using namespace vgcanvas_core_detail;
    d->worker = std::make_unique<WorkerThread>();
    // Created without a parent, so the destructor has to delete it.
    d->autoFill = new AutoFill;
    setAntialiasing(true);

    // The grid must exist before setLaserOrigin below, which reads its rectangle and mirrors it.
    d->backgroundGrid = new VgBackgroundGrid(this);
    d->backgroundGrid->genPath();
    d->backgroundGrid->ignoreShape();

    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(true);
    d->eraserShape = new Custom(this);
    d->eraserShape->ignoreShape();
    // setLaserOrigin mirrors relative to the corner in force, so a starting corner is needed
    // first. From 0 to 2 is one vertical flip, which puts the origin at the bottom left.
    d->originCanvasIndex = 0;
    setLaserOrigin(2);

    d->flashTimer = new QTimer(this);
    connect(d->flashTimer, &QTimer::timeout, this, &VgCanvas::onFlashingTimer);
    // The slot shares its name with the signal of QQuickItem, which is therefore named through its
    // own class.
    connect(this, &QQuickItem::stateChanged, this, &VgCanvas::stateChanged);

    d->editNode = new VgEditNode(this);
    connect(d->editNode, &VgEditNode::updateGraphic, this, [this] { update(); });
    connect(d->editNode, &VgEditNode::editNodeEnter, this, &VgCanvas::editNodeEnter);
    // Leaving node editing returns to Select, unless another tool was chosen and ended it.
    connect(d->editNode, &VgEditNode::editNodeExit, this, [this] {
        if (state() == QLatin1String("Edit Node"))
            editNodeExit();
    });
    connect(d->editNode, &VgEditNode::sig_SelectNodeChange, this, &VgCanvas::slot_SelectNodeChange);
    d->editText = new VgEditText(this);
    d->editText->setVisible(false);
    connect(d->editText, &VgEditText::updateGraphic, this, [this] { update(); });
    // A text left empty goes, with the rest of the selection.
    connect(d->editText, &VgEditText::isEmptyText, this, [this] {
        if (d->currProject && !d->currProject->getSelectedShapes().isEmpty())
            d->push(new VgDeleteShapesCommand(d->currProject, d->currProject->getSelectedShapes()));
        // Puts the state to Select, which serves for leaving text editing as well as node editing.
        editNodeExit();
    });
    d->previewArray = new VgPreviewArray(this);
    d->previewArray->setBackgroundGrid(d->backgroundGrid);
    // A material test edited in the preview shows its layer again, with the output flag it had,
    // once the edit ends, whether the dialog was confirmed or cancelled.
    connect(d->previewArray, &VgPreviewArray::editLayerIdxChanged, this, [this] {
        // An index of -1 marks the end of the edit. The layer pointer is cleared after the flag is
        // restored, so a later change to -1 does not write the flag again.
        if (d->previewArray->getEditLayerIdx() != -1 || !d->editedLayer)
            return;
        d->editedLayer->setOutput(d->editedLayerOutput);
        d->editedLayer = nullptr;
    });
    d->previewOffset = new VgPreviewOffset(this);
    d->select = new VgSelect(this);
    // Every geometric edit of the selection is one undoable transform, shown at once: the fields
    // of the property bar move the shapes without a pointer event that would repaint.
    connect(d->select, &VgSelect::transformTo, this,
            [this](const QList<VgShape*>& shapes, const QList<QTransform>& transforms) {
                d->push(new VgTransformShapeCommand(shapes, transforms));
                update();
            });
    connect(d->select, &VgSelect::selectedChanged, this, &VgCanvas::selectedChanged);
    connect(d->select, &VgSelect::onEditText, this, &VgCanvas::onEnterEditText);
    connect(d->select, &VgSelect::onEditNode, this, &VgCanvas::onEnterEditNode);
    d->jobOrigin = 2;
    setAcceptTouchEvents(true);
}

VgCanvas::~VgCanvas()
{
    // The worker is stopped first, before the objects below are taken apart.
    d->worker->stop();
    // Shapes made here belong to the design once drawn: the project and its undo commands,
    // which outlive the canvas, keep them (unparented shapes are reclaimed when the project is
    // cleared).
    for (VgShape* shape : findChildren<VgShape*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The grid, the eraser shape and a shape still being drawn stay children and are deleted
        // with the canvas. findChildren returned its own list, so clearing parents does not
        // disturb the loop.
        if (shape != d->backgroundGrid && shape != d->eraserShape && shape != d->drawingShape)
            shape->setParent(nullptr);
    }
    delete d->flashTimer;
    delete d->autoFill;
}

QRectF VgCanvas::getBackgroundRect() const
{
    return d->backgroundGrid->getRect2();
}

void VgCanvas::setBackgroundRect(const QRectF& rect)
{
    // At the bottom left origin y is mirrored to h - y, and a new height h' needs h' - y, so the
    // grid shifts by the difference: from 300 to 400 by 100. This has to come before setRect,
    // while the old height can still be read.
    if (d->originCanvasIndex == 2)
        d->backgroundGrid->transformTo(QTransform::fromTranslate(0, rect.height() - getBackgroundRect().height()));
    d->backgroundGrid->setRect(rect);
    d->backgroundGrid->genPath();
    update();
}

VgBackgroundGrid* VgCanvas::getBackgroundGrid() const
{
    return d->backgroundGrid;
}

void VgCanvas::setBackgroundGrid(VgBackgroundGrid* grid)
{
    // Must not be null: the rectangle and origin functions use the grid without a check. The
    // former grid is not deleted here.
    d->backgroundGrid = grid;
}

AutoFill* VgCanvas::getAutoFill() const
{
    return d->autoFill;
}

QVariant VgCanvas::getAllBoundingRect() const
{
    return QVariant(d->allBoundingRect);
}

int VgCanvas::getStartFrom() const
{
    return d->startFrom;
}

void VgCanvas::setStartFrom(int value)
{
    d->startFrom = value;
    // Sent even when the value stays the same, unlike the setters that compare first.
    emit onStartFromChanged(value);
}

int VgCanvas::getJobOrigin() const
{
    return d->jobOrigin;
}

void VgCanvas::setJobOrigin(int value)
{
    d->jobOrigin = value;
}

int VgCanvas::getEraserType() const
{
    return d->eraserType;
}

int VgCanvas::getEraserSize() const
{
    return d->eraserSize;
}

int VgCanvas::getColorTolerance() const
{
    return d->colorTolerance;
}

void VgCanvas::setColorTolerance(int value)
{
    d->colorTolerance = value;
}

void VgCanvas::setCtrlArrow(double value)
{
    d->ctrlArrow = value;
}

void VgCanvas::setArrow(double value)
{
    d->arrow = value;
}

void VgCanvas::setShiftArrow(double value)
{
    d->shiftArrow = value;
}

double VgCanvas::getArrow() const
{
    return d->arrow;
}

double VgCanvas::getCtrlArrow() const
{
    return d->ctrlArrow;
}

double VgCanvas::getShiftArrow() const
{
    return d->shiftArrow;
}

bool VgCanvas::getIsSelectedOrigin() const
{
    return d->isSelectedOrigin;
}

void VgCanvas::setIsSelectedOrigin(bool value)
{
    d->isSelectedOrigin = value;
}

bool VgCanvas::getEnableAadsorption() const
{
    return d->enableAadsorption;
}

void VgCanvas::setEnableAadsorption(bool value)
{
    d->enableAadsorption = value;
}

bool VgCanvas::getContinuousDrawing() const
{
    return d->continuousDrawing;
}

void VgCanvas::setContinuousDrawing(bool value)
{
    if (d->continuousDrawing == value)
        return;
    d->continuousDrawing = value;
    emit continuousDrawingChanged();
}

VgPreviewArray* VgCanvas::getPreviewArray() const
{
    return d->previewArray;
}

void VgCanvas::setPreviewArray(VgPreviewArray* value)
{
    if (d->previewArray == value)
        return;
    d->previewArray = value;
    emit previewArrayChanged();
}

VgPreviewOffset* VgCanvas::previewOffset() const
{
    return d->previewOffset;
}

void VgCanvas::setPreviewOffset(VgPreviewOffset* value)
{
    if (d->previewOffset == value)
        return;
    d->previewOffset = value;
    emit previewOffsetChanged();
}

VgSelect* VgCanvas::getSelect() const
{
    return d->select;
}

void VgCanvas::setSelect(VgSelect* value)
{
    if (d->select == value)
        return;
    d->select = value;
    emit selectChanged();
}

VgEditNode* VgCanvas::getEditNode() const
{
    return d->editNode;
}

void VgCanvas::setEditNode(VgEditNode* value)
{
    if (d->editNode == value)
        return;
    d->editNode = value;
    emit editNodeChanged();
}

VgEditText* VgCanvas::getEditText() const
{
    return d->editText;
}

double VgCanvas::getTransformScale() const
{
    // The x scale stands for both axes, as rectFitToRect scales them alike.
    return getTransformWork().m11();
}

int VgCanvas::getOriginCanvasIndex() const
{
    return d->originCanvasIndex;
}

void VgCanvas::setOriginCanvasIndex(int value)
{
    if (d->originCanvasIndex == value)
        return;
    // Changes the index alone; the grid is mirrored only by setLaserOrigin.
    d->originCanvasIndex = value;
    emit originCanvasIndexChanged();
}

QPointF VgCanvas::getOriginCanvas() const
{
    return d->originCanvas;
}

void VgCanvas::setOriginCanvas(const QPointF& value)
{
    if (d->originCanvas == value)
        return;
    d->originCanvas = value;
    emit originCanvasChanged();
}

QTransform VgCanvas::getTransformWork() const
{
    return d->currProject ? d->currProject->getTransformWork() : QTransform();
}

void VgCanvas::setTransformWork(const QTransform& t)
{
    // Without a project there is nowhere to store the transform, and an equal one is dropped
    // before any repaint or signal.
    if (!d->currProject || d->currProject->getTransformWork() == t)
        return;
    // Writes into the project's own transform, which the overlays share since setCurrProject. It
    // has to precede the updates below, so that they work with the new view.
    d->currProject->getTransformWork() = t;
    update();
    d->editText->update();
    d->editNode->updateNodes();
    d->editNode->update();
    d->previewArray->update();
    d->previewOffset->update();
    d->select->updateSelected();
    emit transformScaleChanged();
    // The origin corner in view pixels. For corner 2 of a 400 x 300 rectangle at (0,0), a scale of
    // 2 and an offset of (25,50), (0,300) becomes (25,650).
    d->originCanvas = t.map(vgcanvas_core_detail::cornerOf(getBackgroundRect(), d->originCanvasIndex));
    emit originCanvasChanged();
    // One view pixel in work units, for the shapes' hit tolerance; a degenerate transform
    // keeps the last usable size.
    if (t.m11() != 0)
        VgShape::pixelSize = 1 / t.m11();
    // Sent last, when the origin point and the pixel size already match the new transform;
    // transformScaleChanged goes out before both are renewed.
    emit transformWorkChanged();
}

double VgCanvas::getZoomFactor() const
{
    return d->zoomFactor;
}

QPointF VgCanvas::getJobOriginPoint() const
{
    return d->jobOriginPoint;
}

QPointF VgCanvas::getLaserMoveTarget() const
{
    return d->laserMoveTarget;
}

const MeasureRecord& VgCanvas::getMeasureA() const
{
    return d->measureA;
}

const MeasureRecord& VgCanvas::getMeasureB() const
{
    return d->measureB;
}

// Like the other getters that return references, this gives a view into the canvas's own data: it
// changes with the canvas and must not be kept beyond its life.
const QList<QPolygonF>& VgCanvas::getSnapPolygons() const
{
    return d->snapPolygons;
}

const QMap<VgLayer*, QList<QPainterPath>>& VgCanvas::getLayerSnapPaths() const
{
    return d->layerSnapPaths;
}

const QList<QPointF>& VgCanvas::getVectorPoints() const
{
    return d->vectorPoints;
}

const QList<QPointF>& VgCanvas::getVectorSnapMarks() const
{
    return d->vectorSnapMarks;
}

Custom* VgCanvas::getEraserShape() const
{
    return d->eraserShape;
}

Custom* VgCanvas::getDrawingShape() const
{
    return d->drawingShape;
}

int VgCanvas::getFlashLayer() const
{
    return d->flashLayer;
}

int VgCanvas::getFlashCount() const
{
    return d->flashCount;
}

QString VgCanvas::getSavedState() const
{
    return d->savedState;
}

bool VgCanvas::isSpaceDragActive() const
{
    return d->spaceDragActive;
}

WkProject* VgCanvas::getCurrProject() const
{
    return d->currProject;
}

void VgCanvas::setCurrProject(WkProject* project)
{
    // A null project is accepted and hands the overlays a null transform. Otherwise their pointer
    // leads into the project, so another project, or null, has to be set before this one is
    // destroyed.
    d->currProject = project;
    // The project's work transform is shared by reference with the overlays.
    QTransform* work = project ? &project->getTransformWork() : nullptr;
    d->editNode->setTransform(work);
    d->previewArray->setWorkTransform(work);
    d->previewOffset->setWorkTransform(work);
}

void VgCanvas::setPeers(const Peers& peers)
{
    setCurrProject(peers.project);
    d->undoStack = peers.undoStack;
    d->systemConfig = peers.settings;
    d->shapeOperation = peers.shapeOperation;
    d->editNode->setDocument(peers.project, peers.undoStack);
    d->select->setCursors(peers.cursor);
    if (d->systemConfig) {
        // A new interval shows only once the grid's path is built again.
        d->backgroundGrid->setInterval(d->systemConfig->interval());
        d->backgroundGrid->genPath();
    }
    // The connection is made only for a different model. Repeating it on every call would stack up
    // connections, and one switch of the output would run the handler several times.
    if (d->layerModel != peers.layerModel) {
        if (d->layerModel)
            disconnect(d->layerModel, nullptr, this, nullptr);
        d->layerModel = peers.layerModel;
        // What is engraved changed: no flashing layer and no selection stay behind.
        if (d->layerModel) {
            connect(d->layerModel, &VgLayerModel::outputSwitched, this, [this] {
                stopFlashing();
                d->select->clear();
                update();
            });
        }
    }
}

void VgCanvas::setAnalyticsReporter(AnalyticsReporter* reporter)
{
    d->analyticsReporter = reporter;
}

void VgCanvas::reset()
{
    d->editText->setTextShape(nullptr);
    d->previewArray->setShapes({});
    d->select->clear();
}

QVariant VgCanvas::getCanvasRect() const
{
    return QVariant(d->backgroundGrid->getPath().boundingRect());
}

QVariant VgCanvas::getOriginRect(const QVariant& rect) const
{
    // The inverse of getTransformRect: it takes a rectangle out of the grid's mirrored
    // coordinates. When the grid maps y to 300 - y, a rectangle from y = 270 to 290 comes back as
    // 10 to 30.
    return QVariant(d->backgroundGrid->getTransform().inverted().mapRect(rect.toRectF()));
}

QVariant VgCanvas::getTransformRect(const QVariant& rect) const
{
    return QVariant(d->backgroundGrid->getTransform().mapRect(rect.toRectF()));
}

QVariant VgCanvas::getTransformPoint(double x, double y) const
{
    return QVariant(d->backgroundGrid->getTransform().map(QPointF(x, y)));
}

QVariant VgCanvas::getWorkTransformRect(const QVariant& rect) const
{
    // Uses the view transform, whereas getTransformRect uses the grid's.
    return QVariant(getTransformWork().mapRect(rect.toRectF()));
}

QTransform VgCanvas::rectFitToRect(const QRectF& srect, const QRectF& drect)
{
    // The smaller ratio keeps the whole source inside the target without distortion. A 400 x 300
    // source in a target of 750 x 525 at (25,50) gets min(1.875, 1.75) = 1.75 and an offset of
    // (50,50). The source must have a width and a height, as both divide.
    const double s = std::min(drect.width() / srect.width(), drect.height() / srect.height());
    const QPointF offset(drect.x() + drect.width() / 2 - s * srect.width() / 2,
                         drect.y() + drect.height() / 2 - s * srect.height() / 2);
    // Qt applies the left factor first: the source's corner goes to the origin, then the scale,
    // then the centring offset.
    return QTransform::fromTranslate(-srect.x(), -srect.y()) * QTransform::fromScale(s, s)
           * QTransform::fromTranslate(offset.x(), offset.y());
}

void VgCanvas::fitToScreen()
{
    // The fitted view counts as zoom 1, whatever its actual scale is.
    d->zoomFactor = 1;
    // Leaves 25 pixels free at the left, right and bottom and 50 at the top: an item of 800 x 600
    // gives the target (25, 50, 750, 525).
    setTransformWork(rectFitToRect(getBackgroundRect(), QRectF(25, 50, width() - 50, height() - 75)));
}

void VgCanvas::fitToTarget(const QRectF& rect)
{
    d->zoomFactor = 1;
    setTransformWork(rectFitToRect(getBackgroundRect(), rect.adjusted(25, 25, -25, -25)));
}

void VgCanvas::setLaserOrigin(int corner)
{
    qDebug() << "setLaserOrigin";
    const QRectF r = getBackgroundRect();
    // The mirroring is relative, from the present corner to the new one, so the index may change
    // only after this call. Choosing the present corner again gives the identity.
    d->backgroundGrid->transformTo(
        vgcanvas_core_detail::mirrorBetween(d->originCanvasIndex, corner, r.width(), r.height()));
    d->backgroundGrid->genPath();
    // Set directly, so originCanvasIndexChanged is not sent from here.
    d->originCanvasIndex = corner;
}

void VgCanvas::onOpenReszieWarDlg()
{
    emit openReszieWarDlg();
}

int VgCanvas::slot_GetcurrentNodeMod() const
{
    return d->currentNodeMod;
}

void VgCanvas::slot_SelectNodeChange(int mod)
{
    d->currentNodeMod = mod;
    emit sig_currentNodeModChanged();
}

void VgCanvas::setPolygonEdgeNumber(int value)
{
    d->polygonEdgeNumber = value;
}

void VgCanvas::setLaserPos(const QPointF& pos)
{
    if (d->laserPos == pos)
        return;
    d->laserPos = pos;
    // In other states the position is only stored; entering LaserMove repaints by itself and so
    // shows the latest one.
    if (state() == QLatin1String("LaserMove"))
        update();
}

void VgCanvas::editNodeEnter()
{
    // The change of state runs stateChanged through the connection made in the constructor, and
    // that does the actual switching.
    setState(QStringLiteral("Edit Node"));
}

void VgCanvas::editNodeExit()
{
    setState(QStringLiteral("Select"));
}

void VgCanvas::stateChanged(const QString& s)
{
    using namespace vgcanvas_core_detail;
    if (s != QLatin1String("Text"))
        d->editText->endEdit();
    if (s != QLatin1String("Select"))
        d->select->deactivate();
    // Holding space to pan out of node editing is only a pause, so the edit must survive the Drag
    // state. spaceDragActive and savedState have to be set before the state changes, because they
    // are read here.
    const bool nodeEditPaused = s == QLatin1String("Drag") && d->spaceDragActive &&
                                d->savedState == QLatin1String("Edit Node");
    if (s != QLatin1String("Edit Node") && !nodeEditPaused)
        d->editNode->editNodeExitAction();
    // Built once and shared by later calls. A state that no branch below handles keeps the cursor
    // it found.
    static const QStringList crossStates{QStringLiteral("Line"),      QStringLiteral("Rectangle"),
                                         QStringLiteral("Ellipse"),   QStringLiteral("Semicircle"),
                                         QStringLiteral("Polygon"),   QStringLiteral("Split")};
    static const QStringList blankStates{QStringLiteral("Eraser"), QStringLiteral("Cropping"),
                                         QStringLiteral("MagicWand")};
    if (s == QLatin1String("Select")) {
        setCursor(Qt::ArrowCursor);
        if (VgVector* stroke = d->openStroke()) {
            // Finishing a stroke drops its last three points: 10 become 7. With 6 or fewer, at
            // most three would remain, so the whole stroke is deleted instead, as an undoable
            // step.
            if (stroke->getPoints().size() <= 6) {
                d->push(new VgDeleteShapesCommand(d->currProject, {stroke}));
            } else {
                QList<QPointF> points = stroke->getPoints();
                points.erase(points.end() - 3, points.end());
                // The path is rebuilt from the shortened list, and once the stroke is marked
                // finished openStroke no longer returns it.
                stroke->setPoints(points);
                stroke->genPath();
                stroke->setIsFinished(true);
            }
        }
        if (d->editText->isVisible())
            d->editText->endEdit();
        // Selection starts last, after the open stroke is finished or deleted and the text edit
        // has ended.
        d->select->activate(d->currProject);
    } else if (s == QLatin1String("Drag")) {
        setCursor(Qt::OpenHandCursor);
    } else if (crossStates.contains(s)) {
        setCursor(Qt::CrossCursor);
    } else if (s == QLatin1String("Text")) {
        setCursor(Qt::IBeamCursor);
    } else if (blankStates.contains(s)) {
        setCursor(Qt::BlankCursor);
    } else if (s == QLatin1String("Vector")) {
        // The hot spot is a fraction of the picture's size: 77 x 75 pixels put it at (15,67).
        // Multiplying before dividing matters, since 15 / 77 in integers is 0.
        setCursor(pictureCursor(
            QStringLiteral("://image/toolbutton/left/pen.svg"), [](int w) { return w * 15 / 77; },
            [](int h) { return h * 67 / 75; }));
    } else if (s == QLatin1String("Edit Node")) {
        setCursor(pictureCursor(
            QStringLiteral(":/image/cursor/editNodeNormal.svg"), [](int w) { return w / 4; },
            [](int h) { return h / 4; }));
    } else if (s == QLatin1String("Measure")) {
        // Measuring starts with both points unset each time the tool is entered.
        d->measureA.reset();
        d->measureB.reset();
        setCursor(Qt::ArrowCursor);
    }
    if (s == QLatin1String("LaserMove")) {
        // The hot spot is the middle of the picture's bottom row; h - 1 is the last row inside it.
        setCursor(pictureCursor(
            QStringLiteral(":/image/toolbutton/property_image/location.svg"), [](int w) { return w / 2; },
            [](int h) { return h - 1; }));
        update();
    } else {
        // NaN marks the target as unset in every state but LaserMove. NaN never equals itself, so
        // readers have to test with isnan and not by comparison.
        d->laserMoveTarget = QPointF(std::nan(""), std::nan(""));
    }
}

bool VgCanvas::event(QEvent* event)
{
    if (event->type() != QEvent::NativeGesture)
        return QQuickPaintedItem::event(event);
    qDebug() << "_________QEvent::NativeGesture";
    auto* gesture = static_cast<QNativeGestureEvent*>(event);
    if (gesture->gestureType() == Qt::ZoomNativeGesture) {
        // The gesture reports the change of scale since its last event: 0.1 enlarges by a factor
        // of 1.1.
        const double factor = 1 + gesture->value();
        const QPointF at = gesture->pos();
        const QTransform step = zoomAbout(factor, at);
        // The step is multiplied on the right, so it acts after the work transform, in the item's
        // pixels, where the gesture's position is given.
        setTransformWork(getTransformWork() * step);
        // The press position is a view point too and takes the same step, so it stays over the
        // same spot of the work while the view scales.
        d->pressPos = step.map(d->pressPos);
    }
    // Native gestures other than zoom are also reported as handled, though nothing is done with
    // them.
    return true;
}

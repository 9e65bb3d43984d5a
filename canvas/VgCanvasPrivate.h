#pragma once
// The canvas's fields (one canvas exists), shared by the sources of VgCanvas.
#include "canvas/MeasureTool.h"
#include "canvas/VgCanvas.h"

#include <QCursor>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <limits>
#include <memory>

class AnalyticsReporter;
class AutoFill;
class Custom;
class QPainter;
class QTimer;
class QUndoCommand;
class QUndoStack;
class ShapeOperation;
class SystemConfigCtl;
class VgBackgroundGrid;
class VgEditNode;
class VgEditText;
class VgLayer;
class VgLayerModel;
class VgPreviewArray;
class VgPreviewOffset;
class VgSelect;
class VgShape;
class WkProject;
class WorkerThread;

class VgCanvasPrivate
{
public:
    explicit VgCanvasPrivate(VgCanvas* canvas);
    ~VgCanvasPrivate();

    // Pushes one edit onto the undo stack, which runs it; without a stack nothing happens.
    void push(QUndoCommand* command);
    // A length in millimetres in the display unit of the settings.
    double inDisplayUnit(double mm) const;
    // The work point of a view point.
    QPointF toWork(const QPointF& view) const;
    // Snaps a work point to the drawn outlines' vertices when snapping is on.
    QPointF snapped(const QPointF& work) const;
    QString state() const;
    QList<VgShape*> shapes() const;
    VgShape* lastShape() const;
    // The last shape when it is a pen stroke still being drawn.
    VgVector* openStroke() const;
    // Pushes one add command for the shape; remembers it as the command of the shape drawn.
    void addShape(VgShape* shape);
    // Takes a shape that was only clicked back out, with its add command.
    void dropClickedShape();
    // The right button on the stroke being drawn: finished, or dropped when it is only its
    // rubber band; then joined with an open shape it meets.
    void finishStroke(VgVector* vector);
    void placeText(const QPointF& p);
    void pressPen(const QPointF& p);
    void dragPen(const QPointF& eventPos, Qt::KeyboardModifiers modifiers);
    void pressMeasure(const QPointF& p);
    void paintLaserMove(QPainter* painter);
    void paintMeasure(QPainter* painter);
    void updateToolShape(const QPointF& eventPos, Qt::KeyboardModifiers modifiers);
    void normaliseLine(VgShape* line);
    void panBy(const QPointF& eventPos);
    void synthesizeMove(Qt::KeyboardModifiers modifiers);

    VgCanvas* q;
    WkProject* currProject = nullptr;
    SystemConfigCtl* systemConfig = nullptr;
    QPointer<QUndoStack> undoStack;
    QPointer<VgLayerModel> layerModel;
    QPointer<ShapeOperation> shapeOperation;
    QPointer<AnalyticsReporter> analyticsReporter;
    VgBackgroundGrid* backgroundGrid = nullptr;
    AutoFill* autoFill = nullptr;
    QRectF allBoundingRect;
    QPointF lastMousePos;
    int startFrom = 0;
    int jobOrigin = 2;
    bool isSelectedOrigin = true;
    QPointF jobOriginPoint;
    int originCanvasIndex = 0;
    QPointF originCanvas;
    QCursor savedCursor;
    int eraserType = 1;
    int eraserSize = 20;
    Custom* eraserShape = nullptr;
    int colorTolerance = 60;
    QPointF pressPos;
    QPointF movePos;
    QPointF releasePos;
    double ctrlArrow = 0;
    double arrow = 0;
    double shiftArrow = 0;
    QList<QPolygonF> snapPolygons;
    bool enableAadsorption = true;
    QTimer* flashTimer = nullptr;
    int flashCount = 9;
    int flashLayer = -1;
    bool continuousDrawing = false;
    VgEditText* editText = nullptr;
    VgEditNode* editNode = nullptr;
    VgPreviewArray* previewArray = nullptr;
    // The layer of the material test being edited and its output flag before the edit.
    QPointer<VgLayer> editedLayer;
    bool editedLayerOutput = true;
    VgPreviewOffset* previewOffset = nullptr;
    VgSelect* select = nullptr;
    QString savedState = QStringLiteral("Select");
    bool spaceDragActive = false;
    bool mousePressed = false;
    int polygonEdgeNumber = 6;
    Custom* drawingShape = nullptr;
    QList<QPointF> vectorPoints;
    QList<QPointF> vectorSnapMarks;
    double zoomFactor = 1.0;
    int currentNodeMod = -1;
    QPointF laserPos;
    QPointF laserMoveTarget{std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
    MeasureRecord measureA;
    MeasureRecord measureB;
    QMap<VgLayer*, QList<QPainterPath>> layerSnapPaths;
    std::unique_ptr<WorkerThread> worker;
    // The primitive or pen stroke being drawn and its add command, so that a mere click can
    // take both back.
    VgShape* drawnShape = nullptr;
    const QUndoCommand* drawingCommand = nullptr;

    static constexpr double zoomMin = 0.08;
    static constexpr double zoomMax = 45.0;
};

#pragma once
// The design canvas: the painted item that shows the current project on the engraver's work
// area at any zoom, and on which the user draws lines, rectangles, ellipses, polygons, pen
// paths and split lines, places texts, measures, pans and zooms. The tool state is the item's
// QML state string. Work coordinates are millimetres from the work area's top-left, y down;
// view coordinates are item pixels; machine coordinates run from the engraver's origin corner.
#include <QJSValue>
#include <QLineF>
#include <QList>
#include <QMap>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QVariant>
#include <memory>

class AnalyticsReporter;
class AutoFill;
class Custom;
class QUndoStack;
class ShapeOperation;
class SystemConfigCtl;
class VgBackgroundGrid;
class VgCanvasPrivate;
class VgContours;
class VgCursor;
class VgEditNode;
class VgEditText;
class VgLayer;
class VgLayerModel;
class VgPreviewArray;
class VgPreviewOffset;
class VgSelect;
class VgShape;
class VgVector;
class WkProject;
struct MeasureRecord;

class VgCanvas : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QRectF backgroundRect READ getBackgroundRect WRITE setBackgroundRect NOTIFY onBackgroundRectChanged)
    Q_PROPERTY(VgBackgroundGrid* backgroundGrid READ getBackgroundGrid WRITE setBackgroundGrid NOTIFY
                   onBackgroundGridChanged)
    Q_PROPERTY(AutoFill* autoFill READ getAutoFill CONSTANT)
    Q_PROPERTY(QVariant allBoundingRect READ getAllBoundingRect NOTIFY onAllBoundingRectChanged)
    Q_PROPERTY(int startFrom READ getStartFrom WRITE setStartFrom NOTIFY onStartFromChanged)
    Q_PROPERTY(int jobOrigin READ getJobOrigin WRITE setJobOrigin NOTIFY onJobOriginChanged)
    Q_PROPERTY(int eraserType READ getEraserType WRITE setEraserType NOTIFY onEraserTypeChanged)
    Q_PROPERTY(int eraserSize READ getEraserSize WRITE setEraserSize NOTIFY onEraserSizeChanged)
    Q_PROPERTY(int colorTolerance READ getColorTolerance WRITE setColorTolerance NOTIFY onColorToleranceChanged)
    Q_PROPERTY(double ctrlArrow READ getCtrlArrow WRITE setCtrlArrow)
    Q_PROPERTY(double arrow READ getArrow WRITE setArrow)
    Q_PROPERTY(double shiftArrow READ getShiftArrow WRITE setShiftArrow)
    Q_PROPERTY(bool isSelectedOrigin READ getIsSelectedOrigin WRITE setIsSelectedOrigin NOTIFY
                   onIsSelectedOriginChanged)
    Q_PROPERTY(bool enableAadsorption READ getEnableAadsorption WRITE setEnableAadsorption NOTIFY
                   onEnableAadsorptionChanged)
    Q_PROPERTY(bool continuousDrawing READ getContinuousDrawing WRITE setContinuousDrawing NOTIFY
                   continuousDrawingChanged)
    Q_PROPERTY(VgPreviewArray* previewArray READ getPreviewArray WRITE setPreviewArray NOTIFY previewArrayChanged)
    Q_PROPERTY(VgPreviewOffset* previewOffset READ previewOffset WRITE setPreviewOffset NOTIFY previewOffsetChanged)
    Q_PROPERTY(VgSelect* select READ getSelect WRITE setSelect NOTIFY selectChanged)
    Q_PROPERTY(VgEditNode* editNode READ getEditNode WRITE setEditNode NOTIFY editNodeChanged)
    Q_PROPERTY(int currentNodeMod READ slot_GetcurrentNodeMod NOTIFY sig_currentNodeModChanged)
    Q_PROPERTY(double transformScale READ getTransformScale NOTIFY transformScaleChanged)
    Q_PROPERTY(int originCanvasIndex READ getOriginCanvasIndex WRITE setOriginCanvasIndex NOTIFY
                   originCanvasIndexChanged)
    Q_PROPERTY(QPointF originCanvas READ getOriginCanvas WRITE setOriginCanvas NOTIFY originCanvasChanged)
    Q_PROPERTY(QTransform transformWork READ getTransformWork WRITE setTransformWork NOTIFY transformWorkChanged)
public:
    explicit VgCanvas(QQuickItem* parent = nullptr);
    ~VgCanvas() override;

    void paint(QPainter* painter) override;

    // Data model (plain getters and setters).
    QRectF getBackgroundRect() const;
    // With the origin at the bottom-left corner the mirror keeps measuring from the bottom edge.
    void setBackgroundRect(const QRectF& rect);
    VgBackgroundGrid* getBackgroundGrid() const;
    void setBackgroundGrid(VgBackgroundGrid* grid);
    AutoFill* getAutoFill() const;
    QVariant getAllBoundingRect() const;
    int getStartFrom() const;
    void setStartFrom(int value);
    int getJobOrigin() const;
    void setJobOrigin(int value);
    int getEraserType() const;
    int getEraserSize() const;
    int getColorTolerance() const;
    void setCtrlArrow(double value);
    void setArrow(double value);
    void setShiftArrow(double value);
    double getArrow() const;
    double getCtrlArrow() const;
    double getShiftArrow() const;
    bool getIsSelectedOrigin() const;
    void setIsSelectedOrigin(bool value);
    bool getEnableAadsorption() const;
    void setEnableAadsorption(bool value);
    bool getContinuousDrawing() const;
    void setContinuousDrawing(bool value);
    VgPreviewArray* getPreviewArray() const;
    void setPreviewArray(VgPreviewArray* value);
    VgPreviewOffset* previewOffset() const;
    void setPreviewOffset(VgPreviewOffset* value);
    VgSelect* getSelect() const;
    void setSelect(VgSelect* value);
    VgEditNode* getEditNode() const;
    void setEditNode(VgEditNode* value);
    VgEditText* getEditText() const;
    double getTransformScale() const;
    int getOriginCanvasIndex() const;
    // Changes the index alone, without mirroring the grid.
    void setOriginCanvasIndex(int value);
    QPointF getOriginCanvas() const;
    void setOriginCanvas(const QPointF& value);
    QTransform getTransformWork() const;
    // Stores the project's work transform and refreshes everything that follows it.
    void setTransformWork(const QTransform& t);

    // Read-only views of the gesture and tool fields.
    double getZoomFactor() const;
    QPointF getJobOriginPoint() const;
    QPointF getLaserMoveTarget() const;
    const MeasureRecord& getMeasureA() const;
    const MeasureRecord& getMeasureB() const;
    const QList<QPolygonF>& getSnapPolygons() const;
    const QMap<VgLayer*, QList<QPainterPath>>& getLayerSnapPaths() const;
    const QList<QPointF>& getVectorPoints() const;
    const QList<QPointF>& getVectorSnapMarks() const;
    Custom* getEraserShape() const;
    Custom* getDrawingShape() const;
    int getFlashLayer() const;
    int getFlashCount() const;
    QString getSavedState() const;
    bool isSpaceDragActive() const;

    // Corner-radius outlines: every corner of a closed outline rounded with one radius (0
    // returns the path unchanged), or a rectangle with a radius per corner.
    Q_INVOKABLE static QPainterPath getShapePathWithRadius(const QPainterPath& path, int radius);
    Q_INVOKABLE static QPainterPath getShapePathWithRadius(Custom* rectangle);
    Q_INVOKABLE static bool checkSamePoint(const QPainterPath::Element& elem1, const QPainterPath::Element& elem2);

    // Pen joining and snapping.
    Q_INVOKABLE VgLayer* getVectorLayer();
    // Snap point to the nearest polygon vertex within 10 view pixels (scale: pixels per mm).
    static bool getAadsorptionPoint(QPointF& point, const QList<QPolygonF>& polygons, double scale);
    static bool getVectorAadsorptionPoint(QPointF& point, const QList<QPointF>& points, double scale);
    Q_INVOKABLE void changeVectorPoint(const QPointF& point, bool flag);
    Q_INVOKABLE void updateVectorPoint();
    Q_INVOKABLE void clearVectorPoint();
    // Joins a finished pen stroke with the open shape it starts or ends on; true when joined.
    bool concatenationVector(VgVector*& vector);

    // Editing operations.
    Q_INVOKABLE VgShape* creatShape(const QString& shapename);
    // Adds traced contours of an image as one group of outlines, in one undo step.
    Q_INVOKABLE void extractingContours(VgContours* contours);
    Q_INVOKABLE void setEraserType(int value);
    Q_INVOKABLE void setEraserSize(int value);
    Q_INVOKABLE void setColorTolerance(int value);
    Q_INVOKABLE void templateSelect();
    Q_INVOKABLE void contoursShowRect();
    Q_INVOKABLE void setPreviewShapes(const QString& type, int layerIdx = 0);

    // Intelligent fill run, layer selection and flashing.
    Q_INVOKABLE void autoFillAll(bool cloudMode, const QRectF& rect, const QJSValue& callback);
    Q_INVOKABLE void selectCurrLayerShapes(int layer);
    Q_INVOKABLE void flashingCurrLayerShapes(int flashlayer);
    // Ends a flash at once: no layer flashes and the timer stops.
    void stopFlashing();
    // Gives every pixel that is not exactly transparent the alpha.
    Q_INVOKABLE static void setImageAlpha(QImage& image, int alpha);

    // The objects of the design the canvas works with, handed in by its owner: the project, the
    // undo stack its edits go on, the settings (display unit, grid), the overlay cursors, the
    // layer list, and the shape operations of its "Split" state.
    struct Peers
    {
        WkProject* project = nullptr;
        QUndoStack* undoStack = nullptr;
        SystemConfigCtl* settings = nullptr;
        VgCursor* cursor = nullptr;
        VgLayerModel* layerModel = nullptr;
        ShapeOperation* shapeOperation = nullptr;
    };
    void setPeers(const Peers& peers);
    // The usage reporter told of new shapes; none until QML makes one.
    void setAnalyticsReporter(AnalyticsReporter* reporter);

    // State, views and coordinates.
    Q_INVOKABLE WkProject* getCurrProject() const;
    Q_INVOKABLE void setCurrProject(WkProject* project);
    Q_INVOKABLE void reset();
    Q_INVOKABLE QVariant getCanvasRect() const;
    Q_INVOKABLE QVariant getOriginRect(const QVariant& rect) const;
    Q_INVOKABLE QVariant getTransformRect(const QVariant& rect) const;
    Q_INVOKABLE QVariant getTransformPoint(double x, double y) const;
    Q_INVOKABLE QVariant getWorkTransformRect(const QVariant& rect) const;
    Q_INVOKABLE static QTransform rectFitToRect(const QRectF& srect, const QRectF& drect);
    Q_INVOKABLE void fitToScreen();
    // Zooms about the middle of the view, within the same limits as the wheel.
    Q_INVOKABLE void zoomBy(double factor);
    Q_INVOKABLE void fitToTarget(const QRectF& rect);
    Q_INVOKABLE void setLaserOrigin(int corner);
    Q_INVOKABLE void onOpenReszieWarDlg();
    Q_INVOKABLE int slot_GetcurrentNodeMod() const;
    Q_INVOKABLE void setPolygonEdgeNumber(int value);
    Q_INVOKABLE void setLaserPos(const QPointF& pos);

    void updateAllBoundingRect();
    void updateJobOriginPoint();

public slots:
    void stateChanged(const QString& state);
    void slot_SelectNodeChange(int mod);
    void onFlashingTimer();
    void onEnterEditText(VgShape* shape, const QPointF& point);
    void onEnterEditNode(VgShape* shape);
    void editNodeEnter();
    void editNodeExit();

signals:
    void onBackgroundRectChanged();
    void onBackgroundGridChanged();
    void onAllBoundingRectChanged();
    void onStartFromChanged(int startFrom);
    void onJobOriginChanged();
    void onEraserTypeChanged();
    void onEraserSizeChanged();
    void onColorToleranceChanged();
    void onIsSelectedOriginChanged();
    void onEnableAadsorptionChanged();
    void continuousDrawingChanged();
    void previewArrayChanged();
    void previewOffsetChanged();
    void selectChanged();
    void editNodeChanged();
    void sig_currentNodeModChanged();
    void transformScaleChanged();
    void originCanvasIndexChanged();
    void originCanvasChanged();
    void transformWorkChanged();

    void selectedChanged();
    void mouseRightPress(const QPointF& pointF);
    void mouseRightPressOnNode(const QPointF& pointF);
    void mouseLeftPress(const QPointF& pointF);
    void openReszieWarDlg();
    void laserMoved(const QPointF& pointF, bool needResetting);
    // A text was placed or entered for editing: the current text changed.
    void currTextChanged();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void focusOutEvent(QFocusEvent* event) override;
    void componentComplete() override;

private:
    friend class VgCanvasPrivate;
    void zoomAt(const QPointF& at, double factor);
    std::unique_ptr<VgCanvasPrivate> d;
};

#pragma once
// Base of every design item. Geometry is held in work coordinates (millimetres of the work
// area): `transform` maps the shape's object space into work space and `path` is stored
// already mapped. Every constructed shape is entered in a process-wide registry of live
// shapes, through which shapes nobody owns are reclaimed when the project is cleared.
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QVariant>

class VgLayer;
class VgSubLayer;

// Absolute shoelace area of the polygon; 0 for an empty one.
double polygonArea(const QPolygonF& polygon);

class VgShape : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int minPower READ getMinPower WRITE setMinPower NOTIFY onMinPowerChanged)
    Q_PROPERTY(int power READ getPower WRITE setPower NOTIFY onPowerChanged)
    Q_PROPERTY(QVariant boundingRect READ getBoundingRect NOTIFY onBoundingRectChanged)
    Q_PROPERTY(QString type READ getType)
    Q_PROPERTY(int radius READ getRadius)
public:
    explicit VgShape(QObject* parent = nullptr);
    ~VgShape() override;

    // The base object of the shape JSON.
    virtual QJsonValue toJson() const;
    virtual void fromJson(const QJsonValue& value);
    // Applies t after the existing mapping; a locked shape ignores it.
    virtual void transformTo(const QTransform& t);

    // Replaces the outline; p is in object coordinates.
    void setPath(const QPainterPath& p);
    // The same for p that is one piece as splitPathIntoSubpaths gives it, which splitting again
    // would give back whole.
    void setSubPath(const QPainterPath& p);
    // The same again with frame, boundingFrame(p) made beforehand (on another thread, say).
    void setSubPath(const QPainterPath& p, const QPainterPath& frame);
    // The path of p's bounding rectangle that a shape keeps beside its outline p.
    static QPainterPath boundingFrame(const QPainterPath& p) { return rectPath(p.boundingRect()); }
    const QPainterPath& getPath() const { return path; }
    QPainterPath getBoundingPath() const { return boundingPath; }
    QTransform getTransform() const { return transform; }
    // Stores the object-to-work mapping alone; the path keeps its work coordinates.
    void setTransform(const QTransform& value) { transform = value; }
    // One node kind per element of the path, kept for the node editor only; empty until it is
    // first needed, never saved.
    const QList<int>& getNodeKinds() const { return nodeKinds; }
    void setNodeKinds(const QList<int>& value) { nodeKinds = value; }
    const QList<QPainterPath>& getSubPaths() const { return subPaths; }
    // The enclosed area of every closed sub-path (0 for an open one), measured when first asked
    // for after the sub-paths changed: an import or a move of many shapes needs none of them.
    // Asked for on the shape's own thread.
    const QList<double>& getSubPathAreas() const;
    double subPathArea(int index) const;
    // The sub-paths changed: their areas are measured again when next asked for.
    void updateSubPathAreas();
    int getId() const { return id; }
    int getLayerIndex() const { return layerIndex; }
    void setLayerIndex(int value) { layerIndex = value; }
    VgSubLayer* getSubLayer() const { return subLayer; }
    void setSubLayer(VgSubLayer* value) { subLayer = value; }
    void setType(const QString& value) { type = value; }
    void setRadius(int value) { radius = value; }

    // Takes the shape out of the live-shape registry (items that live as long as their owner).
    void ignoreShape();
    // Deletes every registered shape without a QObject parent and empties the registry.
    static void deleteUnparentedShapes();
    // The registered shape with this id, or none.
    static VgShape* liveShape(int id);
    static int liveShapeCount();
    // Makes room in the registry for count more shapes, so that an import of tens of thousands
    // does not grow it step by step.
    static void expectShapes(int count);

    // Hit tolerance in view pixels and the size of one view pixel in work units.
    static int selectTolerance;
    static double pixelSize;

public slots:
    QRectF* getRect() { return &rect; }
    QRectF getRect2() const { return rect; }
    void setRect(const QRectF& value) { rect = value; }
    virtual QRectF boundingRect();
    QVariant getBoundingRect() { return QVariant(boundingRect()); }
    QString getType() const { return type; }
    // Index of the hit sub-path, or -1; point in work coordinates.
    virtual int contains(const QPointF& point);
    int getCutOrder() const { return cutOrder; }
    void setCutOrder(int value) { cutOrder = value; }
    int getPower() const { return power; }
    void setPower(int value) { power = value; }
    int getMinPower() const { return minPower; }
    void setMinPower(int value) { minPower = value; }
    bool getIsLocked() const { return isLocked; }
    void setIsLocked(bool value) { isLocked = value; }
    int getCornerRadius() const { return cornerRadius; }
    void setCornerRadius(int value) { cornerRadius = value; }
    int getEdgesNum() const { return edgesNum; }
    void setEdgesNum(int value) { edgesNum = value; }
    // Copies this shape's base fields into shape and gives it this shape's parent.
    void clone(VgShape* shape);
    virtual VgShape* clone() = 0;
    // The copy a job is made from, on another thread: clone() unless a shape can leave behind
    // what only the canvas shows.
    virtual VgShape* jobCopy() { return clone(); }
    bool getIsWithinBoundary() const { return isWithinBoundary; }
    void setIsWithinBoundary(bool value) { isWithinBoundary = value; }
    VgLayer* getLayer() const { return layer; }
    void setLayer(VgLayer* newLayer) { layer = newLayer; }
    int getRadius() const { return radius; }
    bool isGroup() const;
    bool isGroupOrigin() const;
    void setPointMod(int index, int mod);
    int getPointMod(int index) const;

signals:
    void onMinPowerChanged();
    void onPowerChanged();
    void onBoundingRectChanged();

protected:
    // What setting the outline p leaves besides the path and its sub-paths; frame is
    // boundingFrame(p).
    void finishSetPath(const QPainterPath& frame);
    // Outline of one sub-path widened to the hit tolerance.
    static QPainterPath toleranceOutline(const QPainterPath& subPath);
    static QPainterPath rectPath(const QRectF& r);

    bool isLocked = false;
    int id = 0;
    QString type;
    QRectF rect;
    QTransform transform;
    QPainterPath path;
    int radius = 0;
    QPainterPath boundingPath;
    QList<QPainterPath> subPaths;
    mutable QList<double> subPathAreas;
    mutable bool subPathAreasStale = false;
    QList<int> nodeKinds;
    VgLayer* layer = nullptr;
    VgSubLayer* subLayer = nullptr;
    // -1 until the project gives the position of the layer before it writes the shape.
    int layerIndex = -1;
    int cutOrder = 0;
    int power = 100;
    int minPower = 0;
    int cornerRadius = 0;
    int edgesNum = 6;
    bool isWithinBoundary = true;
};

#pragma once
// DXF import: dxflib reads the file and calls back here; every entity becomes a painter path
// in drawing coordinates. Closed paths are kept at once, open ones wait under their colour to
// be joined with the pieces that meet their ends, and paths inside a block definition go to
// that block's record until the inserts place them. The outlines then become Custom shapes on
// processing layers of their colours, scaled to millimetres and turned upside down.
#include "import/WkDxfDrawingPath.h"
#include "import/WkDxfOutline.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QVector>
#include <dl_creationadapter.h>
#include <functional>
#include <memory>

class QObject;
class VgLayer;
class VgShape;
class WkProject;
struct WkDxfPathItem;
struct WkDxfHelperPrivate;

class WkDxfHelper : public DL_CreationAdapter
{
public:
    // Results of read (and of the import): the drawing was read, the file cannot be opened,
    // the file was refused as malformed or unsafe (errorString says why; nothing is made), or
    // the reading was stopped by its watcher (nothing is kept).
    enum Result
    {
        Read = 0,
        CannotOpen = 1,
        Refused = 2,
        Cancelled = 3
    };

    WkDxfHelper();
    ~WkDxfHelper() override;
    WkDxfHelper(const WkDxfHelper&) = delete;
    WkDxfHelper& operator=(const WkDxfHelper&) = delete;

    // Reads the file and makes one Custom shape per sub-path of every outline, children of
    // owner, on the processing layer of the outline's colour (new layers are appended to the
    // project's list), in millimetres and with y down: the path in work coordinates, the
    // transform the identity. Read (0) when done, CannotOpen (1) or Refused (2) with no shape
    // made and no layer added.
    int load(const QString& fileName, WkProject* project, QObject* owner = nullptr);
    // The second half of load, after a read that gave Read: on the project's thread, as the read
    // may run on any.
    void makeShapes(WkProject* project, QObject* owner = nullptr);
    // The shapes of the last load, in creation order; the caller owns them.
    const QList<VgShape*>& getShapes() const;
    // The bounds of their outlines united one after another in that order.
    QRectF shapesBounds() const;
    // What a drawing of the project holds: its layers' names and the outlines of its shapes.
    struct Drawing
    {
        QStringList layers;
        QList<WkDxfOutline> outlines;
    };
    // Taken on the project's thread; the drawing itself may be written on any.
    static Drawing drawingOf(WkProject* project);
    // Writes the project's layers and the outlines of its shapes; false (with a logged reason
    // and nothing at the path) when the file cannot be written.
    static bool save(const QString& fileName, WkProject* project);
    static bool save(const QString& fileName, const Drawing& drawing);

    // Reads the file into outlines: those of closed entities in file order, then the placed
    // block contents, the joined closed chains and the pieces that stayed open. A load hands
    // them over as shapes and keeps none.
    // progress, when given, hears now and then how much of the file is read, in percent, and
    // stops the reading with Cancelled by answering false; it is called on the reading thread.
    int read(const QString& fileName, const std::function<bool(int percent)>& progress = {});
    const QVector<WkDxfDrawingPath>& drawingPaths() const;
    // From drawing units to millimetres, by $INSUNITS.
    QTransform unitTransform() const;
    // Mirrors the scaled drawing's y about the middle of its extent.
    QTransform flipTransform() const;
    QString errorString() const;
    int units() const;

    // Sinks of the entity callbacks.
    QColor currentColor();
    // currentColor, or for BYLAYER and BYBLOCK the colour of the entity's DXF layer.
    QColor resolvedColor();
    void addClosedPath(const QPainterPath& path);
    void addOpenPath(WkDxfPathItem* item);
    void addPaths(const QPainterPath& path, const QColor& colour);
    int findBlock(const QString& name) const;

    void addLayer(const DL_LayerData& data) override;
    void addLinetype(const DL_LinetypeData& data) override;
    void addBlock(const DL_BlockData& data) override;
    void endBlock() override;
    void addLine(const DL_LineData& data) override;
    void addArc(const DL_ArcData& data) override;
    void addCircle(const DL_CircleData& data) override;
    void addEllipse(const DL_EllipseData& data) override;
    void addPolyline(const DL_PolylineData& data) override;
    void addVertex(const DL_VertexData& data) override;
    void addSpline(const DL_SplineData& data) override;
    void addControlPoint(const DL_ControlPointData& data) override;
    void addFitPoint(const DL_FitPointData& data) override;
    void addKnot(const DL_KnotData& data) override;
    void addInsert(const DL_InsertData& data) override;
    void addMText(const DL_MTextData& data) override;
    void addText(const DL_TextData& data) override;
    void endEntity() override;
    void setVariableInt(const std::string& key, int value, int code) override;

private:
    // Routes a finished entity path: to its block record inside a block definition, else to
    // the closed or open sink.
    void deliver(const QPainterPath& path, bool open);
    // Whether the extrusion points straight down.
    bool seenFromBelow();
    // The other entities and inserts lie in their object coordinate system.
    QTransform objectTransform();
    void appendSpline(QPainterPath& path, QPointF& start, bool& failed);

    void appendPolyline(QPainterPath& path, QPointF& start);
    void clearCollections();
    bool refuse(const QString& reason);
    bool expandInserts();
    bool finishDrawing();
    // The project's outline layer of the colour, looked up once a colour in layers.
    VgLayer* layerOf(const QColor& colour, WkProject* project, QHash<QRgb, VgLayer*>& layers);

    std::unique_ptr<WkDxfHelperPrivate> d;
};

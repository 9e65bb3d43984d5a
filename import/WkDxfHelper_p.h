#pragma once
// State of one DXF read.
#include "geometry/WkDxfPathItem.h"
#include "import/WkDxfBlockItem.h"
#include "import/WkDxfDrawingPath.h"
#include "import/WkDxfInsertItem.h"
#include "import/WkNurbsCurve.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QVector>
#include <dl_attributes.h>
#include <memory>
#include <vector>

class VgShape;

struct WkDxfVertex
{
    double x = 0;
    double y = 0;
    double z = 0;
    double bulge = 0;
};

struct WkDxfHelperPrivate
{
    // Largest number of outlines and of path elements a drawing may make, block copies included.
    static constexpr int kMaxPaths = 1000000;
    static constexpr qint64 kMaxElements = 10000000;
    // Largest extent of the drawing in millimetres after unit scaling.
    static constexpr double kMaxExtentMm = 1.0e6;

    // Side by side, not one block each: making the shapes goes over them in order.
    QVector<WkDxfDrawingPath> drawing;
    // The outlines' control point bounds united as each was added, and whether one of them is not
    // finite or reaches beyond kMaxExtentMm.
    QRectF extent;
    bool extentBeyond = false;
    QList<VgShape*> shapes;
    // The shapes' outlines' bounds united in creation order, measured as each shape is made.
    QRectF shapesBounds;
    qint64 elementCount = 0;
    double bulgeThreshold = 0.01;
    bool polylineClosed = false;
    // The POLYLINE's own attributes and extrusion: its VERTEX entities have their own, and the
    // last one's are current when the polyline ends.
    DL_Attributes polylineAttributes;
    double polylineExtrusion[3] = {0, 0, 1};
    QVector<WkDxfVertex> vertices;
    QVector<QPointF> controlPoints;
    QVector<double> weights;
    QVector<double> knots;
    QVector<QPointF> fitPoints;
    QPointF splineStartTangent;
    QPointF splineEndTangent;
    QString currentBlock;
    int splineDegree = 0;
    bool splinePeriodic = false;
    WkNurbsCurve curve;
    // The open pieces, in blocks that keep them side by side: the joiner and the outlines made of
    // them go over all of them twice more, and tens of thousands of single blocks, freed at once,
    // leave the heap in small pieces for the shapes that come next.
    std::vector<std::unique_ptr<WkDxfPathItem[]>> openPieceBlocks;
    int openPiecesInLastBlock = 0;
    QMap<QString, QList<WkDxfPathItem*>> openPaths;
    // The join list of each colour in openPaths, found without making the colour's name.
    QHash<QRgb, QList<WkDxfPathItem*>*> openPathLists;
    QMap<QString, QColor> layerColours;
    int units = 0;
    QList<WkDxfBlockItem> blocks;
    QList<WkDxfInsertItem> inserts;
    QTransform unitTransform;
    QTransform flipTransform;
    QString error;

    void clearOpenPaths()
    {
        openPaths.clear();
        openPathLists.clear();
        openPieceBlocks.clear();
        openPiecesInLastBlock = 0;
    }

    WkDxfPathItem* newOpenPiece(const QPainterPath& path, const QColor& colour)
    {
        constexpr int kBlock = 1024;
        if (openPieceBlocks.empty() || openPiecesInLastBlock == kBlock) {
            openPieceBlocks.emplace_back(new WkDxfPathItem[kBlock]);
            openPiecesInLastBlock = 0;
        }
        WkDxfPathItem* piece = &openPieceBlocks.back()[openPiecesInLastBlock++];
        *piece = {path.elementAt(0), path.currentPosition(), path, colour};
        // Measured while at hand, as the closed outlines are: the drawing's extent reads it later.
        path.controlPointRect();
        return piece;
    }

    // The join list of the colour, kept under the colour's name.
    QList<WkDxfPathItem*>& openPathsOf(const QColor& colour)
    {
        QList<WkDxfPathItem*>*& list = openPathLists[colour.rgb()];
        if (!list)
            list = &openPaths[colour.name()];
        return *list;
    }
};

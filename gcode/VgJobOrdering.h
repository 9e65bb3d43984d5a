#pragma once
// The job list of a set of shapes in one of the four path-planning orders: every item already in
// job coordinates (relative to the start point, in the display unit), in the order the laser
// works through them.
#include "document/VgJobItem.h"

#include <QList>
#include <QPointF>
#include <QTransform>

class VgLayer;
class VgShape;

class VgJobOrdering
{
public:
    enum Mode { Automatic = 0, NearToFar = 1, InsideToOut = 2, ByLayer = 3 };
    static bool isMode(int mode) { return mode >= Automatic && mode <= ByLayer; }

    // layers: the project's layers in their order; toJob: design coordinates to job coordinates.
    VgJobOrdering(const QList<VgLayer*>& layers, const QTransform& toJob);

    QList<VgJobItem> order(const QList<VgShape*>& shapes, int mode) const;
    // The shapes' items in their own order, the Fill hatches of each plain Fill layer last.
    QList<VgJobItem> inShapeOrder(const QList<VgShape*>& shapes) const;
    QList<VgJobItem> automatic(const QList<VgShape*>& shapes) const;
    QList<VgJobItem> nearToFar(const QList<VgShape*>& shapes) const;
    QList<VgJobItem> insideToOut(const QList<VgShape*>& shapes) const;
    QList<VgJobItem> byLayer(const QList<VgShape*>& shapes) const;
    // The outline items of one shape, whatever its layer's mode.
    QList<VgJobItem> outlineItems(VgShape* shape) const;

    // Index of the item with the vertex nearest to point (closed paths: any vertex; open paths:
    // their ends); point moves to that vertex, or to (0, 0) when no item has one.
    static int findNearest(const QList<VgJobItem>& items, QPointF& point);
    // Nearest neighbour from (0, 0), each path restarted at the vertex it was reached by.
    static void orderByNearest(QList<VgJobItem>& items);
    // The same order by a full scan at each step: quadratic, for short lists.
    static void orderByNearestScan(QList<VgJobItem>& items);
    // Every item before each item whose path contains it, from index start on.
    static void orderByContainment(QList<VgJobItem>& items, int start = 0);
    // Closed Line and Cut paths run over their own start again for the layer's over-cut length
    // (in the unit of the job).
    static void addOverCut(QList<VgJobItem>& items, int unit);
    // A shape's outline with its rounded corners as the laser cuts it: flattened sub-paths in
    // design coordinates.
    static QList<QPainterPath> cutOutline(const VgShape* shape);

private:
    QList<VgLayer*> layersOf(const QList<VgShape*>& shapes) const;
    void appendItems(QList<VgJobItem>& items, VgShape* shape) const;
    VgJobItem hatchItem(const QList<VgShape*>& shapes) const;

    QList<VgLayer*> m_layers;
    QTransform m_toJob;
};

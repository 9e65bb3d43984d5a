#pragma once
// Snapping of a moved selection: the first pass pulls the moving box onto the edges and centres
// of other shapes and of the work area within a few view pixels and describes the matched pair
// for the red guides; the second pass aligns within a fixed distance in work units, unseen.
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QTransform>

class QPainter;
class VgShape;

// Edge codes of a rectangle: 0 top, 1 left, 2 centre of the axis concerned, 3 right, 4 bottom.
enum SnapEdge { SnapTop = 0, SnapLeft = 1, SnapCentre = 2, SnapRight = 3, SnapBottom = 4 };

struct SnapLine
{
    QRectF targetRect;
    int targetEdge = SnapTop;
    QRectF movingRect;
    int movingEdge = SnapTop;
    // 2: x values matched (vertical guide); 1: y values matched (horizontal guide).
    int axis = 0;
    int bothCentres = 0;

    // Drawable when both rectangles have some extent.
    bool isValid() const;
};

struct SnapResult
{
    bool snapped = false;
    QRectF snappedRect;
    QPointF offset;
    SnapLine yLine;
    SnapLine xLine;
};

// The best pair per axis within `tolerance` (work units) against every other shape on an output
// layer (members of groups one by one) and the work area last.
SnapResult checkSnap(const QRectF& area, const QRectF& moving, const QList<VgShape*>& all,
                     const QList<VgShape*>& selected, double tolerance);
// A translation onto the nearest edge or centre within 2 work units per axis, or identity.
QTransform alignTransform(const QRectF& moving, const QRectF& area, const QList<VgShape*>& all,
                          const QList<VgShape*>& selected);
// Updates the best x and y differences from `moving` to `target`.
void alignOffsets(const QRectF& moving, const QRectF& target, double& bestX, double& bestY);
// The red guides of a snap, drawn in work coordinates on a painter already mapped to them: per
// matched axis one line spanning both edges and a cross on each edge's ends.
void paintSnapGuides(QPainter* painter, const SnapResult& snap);

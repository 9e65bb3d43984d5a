/*
 * Picks the layer for pen strokes, pulls points onto nearby vertices and joins a finished stroke
 * to an earlier open one. updateVectorPoint() rebuilds the stroke ends on offer for snapping, and
 * both snap searches share one nearest-point routine. concatenationVector() compares path ends and
 * hands the joined shape to the undo stack. Points are compared with QPointF's approximate
 * equality, so touching ends need not agree to the last bit.
 */
#include "canvas/VgCanvas.h"

#include "canvas/VgCanvasPrivate.h"
#include "canvas/VgSelect.h"
#include "document/VgLayer.h"
#include "document/VgLayerModel.h"
#include "document/VgVector.h"
#include "document/WkProject.h"
#include "document/commands/VgConnectVecorsCommand.h"
#include "geometry/PathUtils.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLineF>

namespace vgcanvas_pen_detail {

QPointF firstPoint(const QPainterPath& path)
{
    return path.elementAt(0);
}

QPointF lastPoint(const QPainterPath& path)
{
    return path.elementAt(path.elementCount() - 1);
}

// Shared by both snap searches: the nearest candidate, the first of equally near ones.
template <typename Visit>
bool snapToNearest(QPointF& point, double scale, Visit visitCandidates)
{
    double best = 9999;
    QPointF nearest;
    visitCandidates([&](const QPointF& candidate) {
        const double d = QLineF(point, candidate).length();
        if (d < best) {
            best = d;
            nearest = candidate;
        }
    });
    // The reach shrinks as the scale grows: 10 / scale is 5 at scale 2 and 125 at scale 0.08. A
    // candidate exactly at the limit still snaps. On failure the caller's point is left unchanged.
    if (best > 10 / scale)
        return false;
    point = nearest;
    return true;
}

} // namespace vgcanvas_pen_detail

VgLayer* VgCanvas::getVectorLayer()
{
    WkProject* project = d->currProject;
    if (!project)
        return nullptr;
    // An image layer or a mixed one cannot take the stroke, so a new layer is appended and made
    // current. The caller may therefore find another current layer afterwards. Null comes back
    // only without a project.
    VgLayer* current = project->getCurrLayer();
    if (current && current->getMode() != VgLayer::Image && !current->getIsMixed())
        return current;
    VgLayer* layer = project->newLayer();
    project->layerList().append(layer);
    layer->setNeedUpdate(true);
    project->setCurrLayer(layer);
    if (d->layerModel)
        d->layerModel->itemReset();
    return layer;
}

bool VgCanvas::getAadsorptionPoint(QPointF& point, const QList<QPolygonF>& polygons, double scale)
{
    return vgcanvas_pen_detail::snapToNearest(point, scale, [&polygons](const auto& visit) {
        for (const QPolygonF& polygon : polygons) {
            for (const QPointF& vertex : polygon)
                visit(vertex);
        }
    });
}

bool VgCanvas::getVectorAadsorptionPoint(QPointF& point, const QList<QPointF>& points, double scale)
{
    return vgcanvas_pen_detail::snapToNearest(point, scale, [&points](const auto& visit) {
        for (const QPointF& candidate : points)
            visit(candidate);
    });
}

void VgCanvas::changeVectorPoint(const QPointF& point, bool flag)
{
    // A false flag adds the point unless it is already listed; true takes out one match, and an
    // absent point changes nothing.
    if (!flag) {
        if (!d->vectorPoints.contains(point))
            d->vectorPoints.append(point);
    } else {
        d->vectorPoints.removeOne(point);
    }
}

void VgCanvas::updateVectorPoint()
{
    using namespace vgcanvas_pen_detail;
    d->vectorPoints.clear();
    bool lastIsOpen = true;
    for (VgShape* shape : d->shapes()) {
        if (shape->getType() != QLatin1String("Vector"))
            continue;
        const QPainterPath path = shape->getPath();
        if (path.elementCount() == 0)
            continue;
        const QPointF p0 = firstPoint(path);
        const QPointF pn = lastPoint(path);
        // Set before the skip below, so that a closed, finished last stroke is seen as well and
        // the removal after the loop then leaves the list alone.
        lastIsOpen = p0 != pn;
        auto* vector = qobject_cast<VgVector*>(shape);
        if (vector && vector->getIsFinished() && p0 == pn)
            continue;
        changeVectorPoint(p0, false);
        changeVectorPoint(pn, false);
    }
    // The stroke being drawn never offers its own moving end.
    if (d->openStroke() && lastIsOpen && !d->vectorPoints.isEmpty())
        d->vectorPoints.removeLast();
}

void VgCanvas::clearVectorPoint()
{
    // Empties the snap marks only; the ends gathered by updateVectorPoint() stay.
    d->vectorSnapMarks.clear();
}

bool VgCanvas::concatenationVector(VgVector*& vector)
{
    using namespace vgcanvas_pen_detail;
    WkProject* project = d->currProject;
    if (!project || !vector || project->shapeList().size() < 2)
        return false;
    const QPainterPath v = vector->getPath();
    if (v.elementCount() == 0)
        return false;
    const QPointF vs = firstPoint(v);
    const QPointF ve = lastPoint(v);
    const QList<VgShape*> shapes = project->getShapes();
    VgShape* partner = nullptr;
    // The stroke to join is taken to be the last shape, so the search starts one before it and
    // runs from newest to oldest. Closed shapes have no free end and are passed over.
    for (int i = shapes.size() - 2; i >= 0 && !partner; --i) {
        const QPainterPath s = shapes.at(i)->getPath();
        if (s.elementCount() == 0)
            return false;
        const QPointF ss = firstPoint(s);
        const QPointF se = lastPoint(s);
        if (ss == se)
            continue;
        if (ss == vs || se == vs || ss == ve || se == ve) {
            partner = shapes.at(i);
            qDebug() << "oldVector::" << s;
        }
    }
    if (!partner || partner->getLayer() != vector->getLayer())
        return false;
    const QPainterPath s = partner->getPath();
    const QPointF ss = firstPoint(s);
    const QPointF se = lastPoint(s);
    QPainterPath joined;
    // One path is reversed where needed so that the shared point lies at the seam. For s from
    // (0,0) to (10,0) and v from (10,0) to (10,5), se equals vs and s is followed by v. When
    // several ends meet, the last matching case decides.
    if (ss == vs) {
        joined = concatenatePaths(s.toReversed(), v);
        qDebug() << "concatenationPath1 ::" << s.toReversed() << v;
        qDebug() << "concatenationPath2 ::" << joined;
    }
    if (se == vs)
        joined = concatenatePaths(s, v);
    if (ss == ve)
        joined = concatenatePaths(v, s);
    if (se == ve)
        joined = concatenatePaths(v, s.toReversed());

    auto* result = new VgVector(this);
    result->setType(QStringLiteral("Vector"));
    result->setLayer(project->getCurrLayer());
    result->setPath(joined);
    result->setIsFinished(true);
    QList<QPointF> points;
    if (auto* partnerVector = qobject_cast<VgVector*>(partner))
        points = partnerVector->getPoints();
    else
        points << ss << se;
    result->setPoints(points + vector->getPoints());
    // The command gets both old shapes and the joined one, so a join is a single undo step.
    d->push(new VgConnectVecorsCommand(d->currProject, partner, vector, result));
    d->select->updateSelected();
    return true;
}

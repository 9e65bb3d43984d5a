/*
 * Draws the canvas and, in the same pass, refreshes the caches that input depends on. Each paint
 * files the project's shapes by visible layer, draws each layer from a cached outline that is
 * rebuilt when flagged, and collects snapPolygons and layerSnapPaths for snapping and measuring.
 * The design's bounding box follows, and the job origin is derived from it before markers and tool
 * overlays go on top. Geometry stays in work coordinates until the view transform maps it for
 * drawing, so marker sizes and text offsets count in screen pixels.
 */
#include "canvas/VgCanvas.h"

#include "app/shell/SystemConfigCtl.h"
#include "canvas/VgCanvasPrivate.h"
#include "canvas/VgSelect.h"
#include "document/Custom.h"
#include "document/DesignEnums.h"
#include "document/ShapeOutline.h"
#include "document/VgBackgroundGrid.h"
#include "document/VgGroup.h"
#include "document/VgImage.h"
#include "document/VgLayer.h"
#include "document/WkProject.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>

#include <cmath>

namespace vgcanvas_paint_detail {

// A NaN in either coordinate marks a laser position as not set.
bool isNan(const QPointF& p)
{
    return std::isnan(p.x()) || std::isnan(p.y());
}

// Callers pass a point already mapped to the screen, so the square stays 10 pixels wide at any
// zoom.
QRectF markerRect(const QPointF& centre)
{
    return QRectF(centre.x() - 5, centre.y() - 5, 10, 10);
}

// Each coordinate is converted to the display unit first, then written with two decimals: a
// converted 12.5 reads 12.50.
QString coordinateText(const QPointF& p, const VgCanvasPrivate& canvas)
{
    return QStringLiteral("[x:%1, y:%2]")
        .arg(canvas.inDisplayUnit(p.x()), 0, 'f', 2, QLatin1Char(' '))
        .arg(canvas.inDisplayUnit(p.y()), 0, 'f', 2, QLatin1Char(' '));
}

QPainterPath rectPath(const QRectF& r)
{
    QPainterPath path;
    path.addRect(r);
    return path;
}

// The shapes of one paint, filed by layer in the order of the project's layer list.
struct DrawLists
{
    // Maps a layer to its place in lists. Hidden and flashed-off layers are missing here but still
    // appear in allLayers.
    QHash<VgLayer*, int> index;
    QSet<VgLayer*> allLayers;
    QList<QList<VgShape*>> lists;
    // The selection, with the members of selected groups.
    QSet<VgShape*> selected;
};

// Files shapes under their layers and walks groups recursively. A group itself is not filed, only
// its members, and parentSelected carries its selection down so that they follow the drag. A shape
// whose layer has no index is passed over; for a group that leaves out its members too.
void collectLayerShapes(DrawLists& draw, const QList<VgShape*>& shapes, const QSet<VgShape*>& selection,
                        bool inGroup, bool parentSelected)
{
    for (VgShape* shape : shapes) {
        VgLayer* layer = shape->getLayer();
        if (!layer || !draw.index.contains(layer))
            continue;
        // Both the class and the type name must say group; otherwise the shape is filed as a
        // single one.
        if (auto* group = qobject_cast<VgGroup*>(shape); group && shape->getType() == QLatin1String("VgGroup")) {
            const QList<VgShape*> members = group->originShapes();
            collectLayerShapes(draw, members, selection, true, parentSelected || selection.contains(shape));
            continue;
        }
        // A member whose layer is gone is not drawn; painting never changes the design.
        if (inGroup && !draw.allLayers.contains(layer))
            continue;
        if (parentSelected || selection.contains(shape)) {
            // The cached outline holds selected shapes with the drag already applied. A layer with
            // such a shape is therefore rebuilt at each paint, or the shape would stay where an
            // earlier step of the drag left it.
            layer->setNeedUpdate(true);
            draw.selected.insert(shape);
        }
        draw.lists[draw.index.value(layer)].append(shape);
    }
}


} // namespace vgcanvas_paint_detail

namespace vgcanvas_paint_detail {

// Draws the layers of a single paint one at a time. It holds a reference to the DrawLists, which
// has to outlive it.
class LayerPainter
{
public:
    LayerPainter(QPainter* painter, VgCanvasPrivate* d, const DrawLists& draw, const QTransform& work,
                 const QTransform& drag)
        : painter(painter), d(d), lists(draw), work(work), drag(drag)
    {
    }

    // An image layer shows its pictures and stops there unless it is mixed, in which case its
    // outlines are drawn over them.
    void draw(VgLayer* layer, const QList<VgShape*>& shapes)
    {
        if (layer->getMode() == VgLayer::Image) {
            drawImages(layer, shapes);
            if (!layer->getIsMixed())
                return;
        }
        // The rebuild has to come first, because the drawing and the snap polygons below read the
        // layer's cache. Without a rebuild, a layer that no longer offers snaps still loses its
        // old entry.
        if (layer->getNeedUpdate())
            rebuildCaches(layer, shapes);
        else if (!offersSnaps(layer))
            d->layerSnapPaths.remove(layer);
        painter->setPen(*layer->getPen());
        painter->setBrush(*layer->getBrush());
        painter->drawPath(work.map(layer->outlinePath()));
        if (layer->getOutput())
            d->snapPolygons += layer->outlinePolygons();
    }

private:
    static bool offersSnaps(const VgLayer* layer) { return !layer->getIsMixed() && layer->getOutput(); }

    void drawImages(VgLayer* layer, const QList<VgShape*>& shapes)
    {
        // A material-test layer, or one left out of the job, offers the Measure tool nothing.
        const bool snaps = offersSnaps(layer);
        if (!snaps)
            d->layerSnapPaths.remove(layer);
        else
            d->layerSnapPaths[layer].clear();
        for (VgShape* shape : shapes) {
            auto* image = qobject_cast<VgImage*>(shape);
            if (!image)
                continue;
            const QRectF bounds = image->getPath().boundingRect();
            QTransform t = image->getTransform();
            QRectF target;
            if (lists.selected.contains(shape)) {
                // The transform and the box on screen both follow the drag, so that rotation and
                // size agree.
                t = t * drag;
                target = work.mapRect(drag.mapRect(bounds));
            } else {
                target = work.mapRect(bounds);
            }
            if (snaps)
                d->layerSnapPaths[layer].append(rectPath(bounds));
            // Rotation and mirroring of the shape, then stretched to its box on screen.
            const double sx = std::sqrt(t.m11() * t.m11() + t.m21() * t.m21());
            const double sy = std::sqrt(t.m12() * t.m12() + t.m22() * t.m22());
            // A zero length means the image is flattened to nothing, and the division below would
            // fail.
            if (sx == 0 || sy == 0)
                continue;
            // Dividing each column by its length removes the scale and leaves rotation and
            // mirroring. A transform that scales by -2 and 3 gives sx = 2 and sy = 3, and a
            // diagonal of -1 and 1 remains.
            QTransform q(t.m11() / sx, t.m12() / sy, t.m21() / sx, t.m22() / sy, t.dx(), t.dy());
            const QImage picture = image->getShowImage();
            const QRectF b = q.mapRect(QRectF(0, 0, picture.width(), picture.height()));
            if (b.width() <= 0 || b.height() <= 0)
                continue;
            // An unrotated picture of 100 by 50 and a target of 200 by 150 give factors 2 and 3,
            // so the transformed picture is as large as its box. The translation in q has no
            // effect, since QImage::transformed() compensates for it.
            q = q * QTransform::fromScale(target.width() / b.width(), target.height() / b.height());
            // Like its outlines' pen, a picture left out of the job shows half transparent.
            painter->setOpacity(layer->getOutput() ? 1.0 : 0.5);
            painter->drawImage(target, picture.transformed(q, Qt::FastTransformation));
            // Reset here, or whatever is painted next would be half transparent too.
            painter->setOpacity(1.0);
        }
    }

    // Refills the layer's outline, its polygons and the Measure tool's snap paths from the given
    // shapes, then clears the flag so that later paints can reuse them. Images are skipped because
    // drawImages deals with them.
    void rebuildCaches(VgLayer* layer, const QList<VgShape*>& shapes)
    {
        const bool offers = offersSnaps(layer);
        if (!offers)
            d->layerSnapPaths.remove(layer);
        QList<QPainterPath>* snaps = offers ? &d->layerSnapPaths[layer] : nullptr;
        if (snaps)
            snaps->clear();
        QPainterPath& outline = layer->outlinePath();
        outline = QPainterPath();
        for (VgShape* shape : shapes) {
            const QString type = shape->getType();
            if (type == QLatin1String("Image"))
                continue;
            const QPainterPath p = roundedOutline(shape);
            if (snaps) {
                // A rectangle offers its rounded outline, an ellipse only the centre of its box,
                // and other shapes their plain path. The drag is not applied to these snap paths.
                if (type == QLatin1String("Rectangle")) {
                    snaps->append(p);
                } else if (type == QLatin1String("Ellipse")) {
                    QPainterPath centre;
                    centre.moveTo(shape->getPath().boundingRect().center());
                    snaps->append(centre);
                } else {
                    snaps->append(shape->getPath());
                }
            }
            // A locked shape stays put while the rest of the selection follows the drag.
            const bool moved = lists.selected.contains(shape) && !shape->getIsLocked();
            outline.addPath(moved ? drag.map(p) : p);
        }
        layer->setNeedUpdate(false);
        QList<QPolygonF>& polygons = layer->outlinePolygons();
        polygons = outline.toSubpathPolygons();
        // A primitive being drawn offers no snap targets of its own.
        const VgShape* last = d->lastShape();
        static const QStringList drawnTypes{QStringLiteral("Ellipse"), QStringLiteral("Rectangle"),
                                            QStringLiteral("Polygon")};
        if (last && drawnTypes.contains(last->getType())) {
            // Polygons are matched by comparing their points, and removeOne takes out a single
            // copy, so an identical shape elsewhere in the layer keeps its own.
            for (const QPolygonF& own : last->getPath().toSubpathPolygons())
                polygons.removeOne(own);
        }
    }

    QPainter* painter;
    VgCanvasPrivate* d;
    const DrawLists& lists;
    QTransform work;
    QTransform drag;
};

} // namespace vgcanvas_paint_detail

void VgCanvas::paint(QPainter* painter)
{
    using namespace vgcanvas_paint_detail;
    const QString s = state();
    if (s == QLatin1String("Eraser") || s == QLatin1String("Cropping") || s == QLatin1String("MagicWand"))
        return;
    const QTransform w = getTransformWork();
    WkProject* project = d->currProject;
    const QTransform drag = d->select->getDragTransform();

    painter->setPen(QPen(QColor(QStringLiteral("#F5F5F5")), 1));
    painter->setBrush(QColor(QStringLiteral("#F5F5F5")));
    painter->drawRect(QRect(0, 0, static_cast<int>(width()), static_cast<int>(height())));
    painter->save();
    d->backgroundGrid->paint(painter, w);
    // The layers drawn below refill this, and input snaps to the result until the next paint.
    d->snapPolygons.clear();

    if (project) {
        DrawLists draw;
        VgLayer* groupLayer = project->getGroupLayer();
        // Slot 0 belongs to the group layer, so shapes on it pass the index test in
        // collectLayerShapes. The first visible layer gets slot 1.
        draw.index.insert(groupLayer, 0);
        draw.allLayers.insert(groupLayer);
        draw.lists.append(QList<VgShape*>());
        // Starts with the layers that have snap paths and loses those still in the layer list; the
        // rest are dropped below. The visibility test comes later, so a hidden or flashed-off
        // layer keeps its entry.
        QSet<VgLayer*> stale(d->layerSnapPaths.keyBegin(), d->layerSnapPaths.keyEnd());
        const QList<VgLayer*>& layers = project->layerList();
        for (int i = 0; i < layers.size(); ++i) {
            VgLayer* layer = layers.at(i);
            draw.allLayers.insert(layer);
            stale.remove(layer);
            // The flashed layer is dark on even counts: at 4 it is skipped, at 3 it is drawn.
            const bool dark = i == d->flashLayer && d->flashCount % 2 == 0;
            // A hidden layer is not drawn; one left out of the job is, half transparent.
            if (dark || !layer->getShow())
                continue;
            draw.index.insert(layer, draw.lists.size());
            draw.lists.append(QList<VgShape*>());
        }
        for (VgLayer* layer : stale)
            d->layerSnapPaths.remove(layer);
        const QList<VgShape*> selection = project->getSelectedShapes();
        collectLayerShapes(draw, project->getShapes(), QSet<VgShape*>(selection.begin(), selection.end()), false,
                           false);
        LayerPainter layerPainter(painter, d.get(), draw, w, drag);
        for (const QList<VgShape*>& list : qAsConst(draw.lists)) {
            if (list.isEmpty())
                continue;
            VgLayer* layer = list.first()->getLayer();
            if (!layer)
                continue;
            layerPainter.draw(layer, list);
        }
    }

    if (d->drawingShape) {
        // A pen of width 0 is cosmetic and stays one pixel wide.
        painter->setPen(QPen(QColor(255, 0, 0, 255), 0));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(w.map(d->drawingShape->getPath()));
    }
    painter->restore();
    // The order matters: the job origin reads the bounding box, and the marker below reads the
    // origin.
    updateAllBoundingRect();
    updateJobOriginPoint();

    painter->setBrush(QColor(QStringLiteral("#807CD676")));
    painter->setPen(QPen(QColor(QStringLiteral("#417241")), 1));
    painter->drawRect(markerRect(w.map(d->jobOriginPoint)));

    if (project) {
        // A flag still set here belongs to a layer whose outline was not rebuilt above, such as a
        // hidden or empty one. Its outline is emptied, so code that shows the layer again has to
        // flag it.
        for (VgLayer* layer : project->layerList()) {
            if (layer->getNeedUpdate()) {
                layer->outlinePath() = QPainterPath();
                layer->setNeedUpdate(false);
            }
        }
    }

    painter->setBrush(QColor(QStringLiteral("#8000ffd9")));
    painter->setPen(QPen(QColor(QStringLiteral("#417241")), 1));
    for (const QPointF& mark : qAsConst(d->vectorSnapMarks))
        painter->drawRect(markerRect(w.map(mark)));

    if (s == QLatin1String("LaserMove"))
        d->paintLaserMove(painter);
    else if (s == QLatin1String("Measure"))
        d->paintMeasure(painter);
}

void VgCanvasPrivate::paintLaserMove(QPainter* painter)
{
    using namespace vgcanvas_paint_detail;
    const QTransform w = q->getTransformWork();
    const QTransform grid = backgroundGrid->getTransform();
    const QFont savedFont = painter->font();
    QFont font = savedFont;
    font.setPointSize(16);
    painter->setFont(font);
    if (!isNan(laserPos)) {
        // Loaded once and kept for the rest of the process.
        static QSvgRenderer* head = new QSvgRenderer(QStringLiteral(":/image/toolbutton/property_image/coordinates.svg"));
        // Half of the 32 pixel icon is subtracted so that its centre sits on the laser position.
        const QPointF at = w.map(grid.map(laserPos)) - QPointF(16, 16);
        head->render(painter, QRectF(static_cast<int>(at.x()), static_cast<int>(at.y()), 32, 32));
    }
    if (!isNan(laserMoveTarget)) {
        // The press stored the target through the grid's transform, so the inverse leads back to
        // work coordinates. The label shows the stored values.
        const QPointF a = w.map(grid.inverted().map(laserMoveTarget));
        painter->setPen(Qt::red);
        painter->drawEllipse(a, 3, 3);
        painter->setPen(Qt::black);
        painter->drawText(a + QPointF(10, -10), coordinateText(laserMoveTarget, *this));
    }
    // The pointer is read at paint time, which is why the hover handler only needs to request a
    // repaint.
    const QPointF c = q->mapFromGlobal(QCursor::pos());
    const QPointF m = grid.map(w.inverted().map(c));
    painter->setPen(Qt::black);
    painter->drawText(c + QPointF(10, -10), coordinateText(m, *this));
    painter->setFont(savedFont);
}

void VgCanvasPrivate::paintMeasure(QPainter* painter)
{
    const QTransform w = q->getTransformWork();
    const double s = q->getTransformScale();
    // Until the second press, the live end is worked out from the pointer with the same two calls
    // that press makes, so the preview shows the point a click would set.
    MeasureRecord live = measureB;
    if (!live.isSet()) {
        const QPointF c = toWork(q->mapFromGlobal(QCursor::pos()));
        live = snapMeasurePoint(layerSnapPaths, c, s);
        adjustMeasurePerpendicular(measureA.point, live, c, s);
    }
    const QColor colour(QStringLiteral("#00d3ef"));
    painter->setBrush(colour);
    painter->setPen(QPen(colour, 1));
    painter->drawEllipse(w.map(live.point), 3, 3);
    if (live.segment.length() != 0)
        painter->drawLine(w.map(live.segment));
    if (!measureA.isSet())
        return;
    if (measureA.segment.length() != 0)
        painter->drawLine(w.map(measureA.segment));
    painter->drawLine(w.map(QLineF(measureA.point, live.point)));
    painter->drawEllipse(w.map(measureA.point), 3, 3);
    // The length is taken in work coordinates, so zooming does not change it: from (0,0) to
    // (30,40) it is 50. Unit 0 is used when there is no configuration.
    const QString label = measureLabelText(QLineF(measureA.point, live.point).length(), systemConfig ? systemConfig->unit() : 0);
    const QFontMetrics metrics = painter->fontMetrics();
    const QPointF offset =
        measureLabelOffset(measureA.point, live.point, metrics.horizontalAdvance(label), metrics.height());
    // The offset is added after the midpoint is mapped, so it counts in screen pixels.
    painter->drawText(w.map((measureA.point + live.point) / 2) + offset, label);
}

// Unites the boxes of the shapes, with a pending drag applied to selected ones. The starting
// rectangle is null and united() ignores null rectangles, so the point (0,0) does not stretch the
// result. The signal goes out at each call, changed or not.
void VgCanvas::updateAllBoundingRect()
{
    d->allBoundingRect = QRectF(0, 0, 0, 0);
    if (d->currProject) {
        const QList<VgShape*> selection = d->currProject->getSelectedShapes();
        const QTransform drag = d->select->getDragTransform();
        for (VgShape* shape : d->currProject->getShapes()) {
            QRectF r = shape->boundingRect();
            if (selection.contains(shape))
                r = drag.mapRect(r);
            d->allBoundingRect = d->allBoundingRect.united(r);
        }
    }
    emit onAllBoundingRectChanged();
}

void VgCanvas::updateJobOriginPoint()
{
    const auto nearZero = [](double v) { return std::abs(v) <= 1e-12; };
    const QRectF gridBox = d->backgroundGrid->getPath().boundingRect();
    // Outside the current-position mode the origin is the grid's bottom left corner, and jobOrigin
    // is not consulted.
    if (d->startFrom != vg::design::CurrentPosition) {
        d->jobOriginPoint = gridBox.bottomLeft();
        return;
    }
    const QRectF selectionBox = d->select->getSelectBoundingRect().toRectF();
    const QRectF all = d->allBoundingRect;
    QRectF box;
    // The selection is tried first, then the whole design, then the grid. A selection counts as
    // empty only when both sides are near zero, so a single level line still gives a box.
    if (d->isSelectedOrigin) {
        if (!(nearZero(selectionBox.width()) && nearZero(selectionBox.height())))
            box = selectionBox;
        else if (all.width() > 0 || all.height() > 0)
            box = all;
        else
            box = gridBox;
    } else {
        // Here one side near zero is enough to fall back to the grid, so a design of one level
        // line does not give the box.
        box = nearZero(all.width()) || nearZero(all.height()) ? gridBox : all;
    }
    const auto mid = [](const QPointF& a, const QPointF& b) { return (a + b) / 2; };
    // The values run row by row over nine points of the box, from the top left to the bottom
    // right. For a box from (0,0) to (100,50), 5 gives (100,25) and 7 gives (50,50). Other values
    // keep the previous point.
    switch (d->jobOrigin) {
    case 0:
        d->jobOriginPoint = box.topLeft();
        break;
    case 1:
        d->jobOriginPoint = mid(box.topLeft(), box.topRight());
        break;
    case 2:
        d->jobOriginPoint = box.topRight();
        break;
    case 3:
        d->jobOriginPoint = mid(box.topLeft(), box.bottomLeft());
        break;
    case 4:
        d->jobOriginPoint = mid(box.topLeft(), box.bottomRight());
        break;
    case 5:
        d->jobOriginPoint = mid(box.topRight(), box.bottomRight());
        break;
    case 6:
        d->jobOriginPoint = box.bottomLeft();
        break;
    case 7:
        d->jobOriginPoint = mid(box.bottomLeft(), box.bottomRight());
        break;
    case 8:
        d->jobOriginPoint = box.bottomRight();
        break;
    default:
        break;
    }
}

// Writes one alpha, from 0 to 255, into the image in place. It replaces the old alpha instead of
// scaling it: at 128, an opaque pixel and one with alpha 40 both end at 128.
void VgCanvas::setImageAlpha(QImage& image, int alpha)
{
    // Without an alpha channel the new value would be lost. A premultiplied image is converted so
    // that its colours are stored independently of the alpha.
    if (!image.hasAlphaChannel() || image.format() == QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32);
    const QColor transparent(Qt::transparent);
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            QColor colour = image.pixelColor(x, y);
            // Transparent black is the value of a cleared pixel and stays invisible; giving it an
            // alpha would turn it into a visible black.
            if (colour == transparent)
                continue;
            colour.setAlpha(alpha);
            image.setPixelColor(x, y, colour);
        }
    }
}

/*
 * Turns shapes into job items, each with a path in job coordinates, and sorts them for one of four
 * modes. Shapes go one by one through appendItems(), which makes outline, hatch or picture items,
 * except that plain Fill shapes are gathered per layer and hatched as a single item. The finished
 * lists are then sorted by nearest start vertex, by containment, or both in turn for different
 * parts of the job. The sorting helpers are static and rewrite the list in place; the
 * nearest-vertex ones also change where a path starts.
 */
#include "gcode/VgJobOrdering.h"

#include "document/DesignEnums.h"
#include "document/ShapeOutline.h"
#include "document/VgImage.h"
#include "document/VgLayer.h"
#include "document/VgShape.h"
#include "geometry/ClipperPaths.h"
#include "geometry/NearestVertexGrid.h"
#include "geometry/PathFlatten.h"
#include "geometry/PathUtils.h"
#include "imageedit/ImageConversion.h"

#include <QLineF>
#include <QMap>
#include <QVector>
#include <QtGlobal>

#include <cmath>
#include <vector>

namespace vgJobOrdering {

// The mode a shape is processed in: its layer's, or for a label of a material-test grid (a mixed
// layer's shape without its own parameters) the text mode the grid was made with.
int effectiveMode(const VgShape* shape)
{
    // The layer is used unchecked, so shapes without one must be skipped earlier, as the ordering
    // methods do.
    const VgLayer* layer = shape->getLayer();
    if (!layer->getIsMixed() || shape->getSubLayer())
        return layer->getMode();
    return layer->textMode();
}

// A mixed layer's Fill shape does not count: appendItems() hatches it alone, so that its item
// carries the shape's own sub-layer.
bool isPlainFill(const VgShape* shape)
{
    return effectiveMode(shape) == VgLayer::Fill && !shape->getLayer()->getIsMixed();
}

QList<QPainterPath> flatPieces(const QPainterPath& outline)
{
    QList<QPainterPath> pieces;
    // Flattening leaves only moves and lines, which overCutPiece() relies on: it copies no curve
    // elements.
    for (const QPainterPath& piece : splitPathIntoSubpaths(outline))
        pieces.append(flattenPath(piece));
    return pieces;
}

// The engraving picture: grey-scale pictures as processed (white burns at the shape's minimum
// power); the others in grey levels over white, burnt black and white.
VgJobItem bitmapItem(VgImage* image, const QTransform& toJob)
{
    VgJobItem item;
    if (!image)
        return item;
    item.layer = image->getLayer();
    item.subLayer = image->getSubLayer();
    QPainterPath area;
    // The path is only the picture's bounding rectangle, so the orderings treat a picture as a
    // closed box, whatever its pixels show.
    area.addRect(image->getPath().boundingRect());
    item.path = toJob.map(area);
    // Over the job picture's own pixels: a grey-scale job engraves them as they are.
    const QImage picture = matPixelsToQImage(image->processScaledImage());
    if (image->getMode() == vg::design::Grayscale) {
        item.image = picture;
        item.minPower = image->getMinPower();
        return item;
    }
    QImage grey(picture.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < picture.height(); ++y) {
        uchar* row = grey.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            const int alpha = qAlpha(pixel);
            // Alpha 255 keeps the channel and alpha 0 gives white; black at alpha 128 gives 255 *
            // 127 / 255 = 127.
            const auto overWhite = [alpha](int channel) { return (channel * alpha + 255 * (255 - alpha)) / 255; };
            // The weights add up to 32, so white stays 255 and the result fits a byte; opaque pure
            // red gives 11 * 255 / 32 = 87.
            row[x] = static_cast<uchar>(
                (11 * overWhite(qRed(pixel)) + 16 * overWhite(qGreen(pixel)) + 5 * overWhite(qBlue(pixel))) / 32);
        }
    }
    item.image = grey;
    item.minPower = 100;
    return item;
}

// A vertex farther than this from the reference is never nearest.
constexpr double kNearestLimit = 999999;
// From this many items on, the nearest search goes through a grid.
constexpr int kNearestGridFrom = 64;

// The vertices a path may be started from: any of a closed path (curve data points aside), the
// ends of an open one.
template<typename Visit>
void forEachStartVertex(const QPainterPath& path, Visit visit)
{
    const int count = path.elementCount();
    if (count == 0)
        return;
    const QPainterPath::Element first = path.elementAt(0);
    const QPainterPath::Element last = path.elementAt(count - 1);
    if (qFuzzyCompare(first.x, last.x) && qFuzzyCompare(first.y, last.y)) {
        // The last element of a closed path repeats the first, so that vertex is visited twice,
        // which cannot change the nearest choice. A path of one element counts as closed and is
        // visited once.
        for (int e = 0; e < count; ++e) {
            if (path.elementAt(e).type != QPainterPath::CurveToDataElement)
                visit(QPointF(path.elementAt(e)));
        }
    } else {
        visit(QPointF(first));
        visit(QPointF(last));
    }
}

// The start of a closed path again, up to length along it.
QPainterPath overCutPiece(const QPainterPath& path, double length)
{
    QPainterPath piece;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo())
            piece.moveTo(element.x, element.y);
        else if (element.isLineTo())
            piece.lineTo(element.x, element.y);
        else
            continue;
        // The line that reaches the length is shortened to end exactly there. On a square (0,0),
        // (10,0), (10,10), ... with length 15, the second line brings reached to 20, and 15 / 20 =
        // 0.75 puts the end at (10,5). A length beyond the whole path repeats it once; a negative
        // one stops at the first move and adds no stroke.
        const double reached = piece.length();
        if (reached >= length) {
            const int last = piece.elementCount() - 1;
            if (piece.elementAt(last).isLineTo()) {
                const QPointF end = piece.pointAtPercent(length / reached);
                piece.setElementPositionAt(last, end.x(), end.y());
            }
            break;
        }
    }
    return piece;
}

} // namespace vgJobOrdering

VgJobOrdering::VgJobOrdering(const QList<VgLayer*>& layers, const QTransform& toJob)
    : m_layers(layers), m_toJob(toJob)
{
}

// A mode outside the four gives an empty list, not a default order; isMode() tells beforehand.
QList<VgJobItem> VgJobOrdering::order(const QList<VgShape*>& shapes, int mode) const
{
    switch (mode) {
    case Automatic:
        return automatic(shapes);
    case NearToFar:
        return nearToFar(shapes);
    case InsideToOut:
        return insideToOut(shapes);
    case ByLayer:
        return byLayer(shapes);
    default:
        return {};
    }
}

QList<VgJobItem> VgJobOrdering::outlineItems(VgShape* shape) const
{
    QList<VgJobItem> items;
    if (!shape || !shape->getLayer())
        return items;
    const double cutOffset = shape->getLayer()->getCutOffset();
    // Each sub-path becomes an item of its own, so the hole and the rim of one shape can be sorted
    // apart and the hole cut first. The offset is applied before the mapping, hence in design
    // units.
    for (QPainterPath piece : cutOutline(shape)) {
        if (cutOffset != 0.0)
            piece = offsetPath(piece, cutOffset, 1);
        VgJobItem item;
        item.outline = true;
        item.path = m_toJob.map(piece);
        item.layer = shape->getLayer();
        item.subLayer = shape->getSubLayer();
        items.append(item);
    }
    return items;
}

void VgJobOrdering::appendItems(QList<VgJobItem>& items, VgShape* shape) const
{
    VgLayer* layer = shape->getLayer();
    auto* image = qobject_cast<VgImage*>(shape);
    switch (vgJobOrdering::effectiveMode(shape)) {
    case VgLayer::Line:
    case VgLayer::Cut:
        items.append(outlineItems(shape));
        break;
    case VgLayer::Fill:
        // Plain Fill shapes are hatched together by their callers.
        if (layer->getIsMixed())
            items.append(hatchItem({shape}));
        break;
    // A shape that is not a picture gives its outline in a mixed layer and nothing in a plain
    // Image layer.
    case VgLayer::Image:
        if (image)
            items.append(vgJobOrdering::bitmapItem(image, m_toJob));
        else if (layer->getIsMixed())
            items.append(outlineItems(shape));
        break;
    default:
        break;
    }
}

// The hatch of the outlines, with the interval, speed and over-scan of the first shape's layer.
VgJobItem VgJobOrdering::hatchItem(const QList<VgShape*>& shapes) const
{
    // The list must hold at least one shape, since first() is used unchecked below.
    QPainterPath outlines;
    for (VgShape* shape : shapes)
        outlines.addPath(roundedOutline(shape));
    VgLayer* layer = shapes.first()->getLayer();
    // The turn grows with the speed: speed 6000 and over-scan 5 give 6000 / 60 * 5 / 100 = 5.
    const double turn = layer->getSpeed() / 60.0 * layer->getOverScan() / 100.0;
    VgJobItem item;
    // Hatched before the mapping, so interval and turn count in design units.
    item.path = m_toJob.map(genFillPath(vgJobOrdering::flatPieces(outlines), layer->getFillInterval(), turn));
    item.layer = layer;
    item.subLayer = shapes.first()->getSubLayer();
    return item;
}

QList<VgJobItem> VgJobOrdering::inShapeOrder(const QList<VgShape*>& shapes) const
{
    QList<VgJobItem> items;
    // The map is sorted by its key, so the hatches come out in the order of the layers' strings,
    // not in that of the shapes.
    QMap<QString, QList<VgShape*>> fills;
    for (VgShape* shape : shapes) {
        if (!shape->getLayer())
            continue;
        if (vgJobOrdering::isPlainFill(shape))
            fills[shape->getLayer()->getLayer()].append(shape);
        else
            appendItems(items, shape);
    }
    for (const QList<VgShape*>& collected : qAsConst(fills))
        items.append(hatchItem(collected));
    return items;
}

QList<VgJobItem> VgJobOrdering::nearToFar(const QList<VgShape*>& shapes) const
{
    QList<VgJobItem> items = inShapeOrder(shapes);
    orderByNearest(items);
    return items;
}

QList<VgJobItem> VgJobOrdering::insideToOut(const QList<VgShape*>& shapes) const
{
    QList<VgJobItem> items = inShapeOrder(shapes);
    orderByContainment(items);
    return items;
}

QList<VgLayer*> VgJobOrdering::layersOf(const QList<VgShape*>& shapes) const
{
    // Layers the project does not list (yet) follow its own, in the order the shapes name them.
    QList<VgLayer*> layers = m_layers;
    for (VgShape* shape : shapes) {
        if (shape->getLayer() && !layers.contains(shape->getLayer()))
            layers.append(shape->getLayer());
    }
    return layers;
}

QList<VgJobItem> VgJobOrdering::automatic(const QList<VgShape*>& shapes) const
{
    const QList<VgLayer*> layers = layersOf(shapes);
    QVector<QList<VgJobItem>> perLayer(layers.size());
    QList<VgJobItem> cuts;
    QMap<QString, QList<VgShape*>> fills;
    for (VgShape* shape : shapes) {
        VgLayer* layer = shape->getLayer();
        const int index = layers.indexOf(layer);
        // layersOf() holds every layer the shapes name, so only a shape without a layer is dropped
        // here.
        if (index < 0)
            continue;
        if (vgJobOrdering::isPlainFill(shape))
            fills[layer->getLayer()].append(shape);
        else if (vgJobOrdering::effectiveMode(shape) == VgLayer::Cut)
            appendItems(cuts, shape);
        else
            appendItems(perLayer[index], shape);
    }
    for (const QList<VgShape*>& collected : qAsConst(fills))
        perLayer[layers.indexOf(collected.first()->getLayer())].append(hatchItem(collected));
    QList<VgJobItem> items;
    for (QList<VgJobItem>& layerItems : perLayer) {
        // The search starts again from (0, 0) for each layer, not from where the previous layer
        // ended.
        orderByNearest(layerItems);
        items.append(layerItems);
    }
    // All cutting comes last, inner contours before the parts they free.
    orderByContainment(cuts);
    items.append(cuts);
    return items;
}

QList<VgJobItem> VgJobOrdering::byLayer(const QList<VgShape*>& shapes) const
{
    QList<VgJobItem> items;
    // Unlike in automatic(), cuts stay among their own layer's items and are sorted by nearness,
    // not containment.
    for (VgLayer* layer : layersOf(shapes)) {
        QList<VgJobItem> layerItems;
        QList<VgShape*> fills;
        for (VgShape* shape : shapes) {
            if (shape->getLayer() != layer)
                continue;
            if (vgJobOrdering::isPlainFill(shape))
                fills.append(shape);
            else
                appendItems(layerItems, shape);
        }
        if (!fills.isEmpty())
            layerItems.append(hatchItem(fills));
        orderByNearest(layerItems);
        items.append(layerItems);
    }
    return items;
}

int VgJobOrdering::findNearest(const QList<VgJobItem>& items, QPointF& point)
{
    // The comparison below is strict, so on a tie the earlier item and vertex win: from (0, 0), a
    // vertex (3,4) of item 0 keeps its place against (0,5) of item 1, both at distance 5. When
    // nothing is within the limit the result is 0, which is no valid index for an empty list.
    double best = vgJobOrdering::kNearestLimit;
    int chosen = 0;
    QPointF bestVertex;
    for (int i = 0; i < items.size(); ++i) {
        vgJobOrdering::forEachStartVertex(items.at(i).path, [&](const QPointF& vertex) {
            const double distance = QLineF(point, vertex).length();
            if (distance < best) {
                best = distance;
                chosen = i;
                bestVertex = vertex;
            }
        });
    }
    point = bestVertex;
    return chosen;
}

void VgJobOrdering::orderByNearestScan(QList<VgJobItem>& items)
{
    QList<VgJobItem> ordered;
    ordered.reserve(items.size());
    QPointF reference(0, 0);
    while (!items.isEmpty()) {
        // This moves reference to the chosen vertex, which is where the path is then restarted.
        const int index = findNearest(items, reference);
        VgJobItem item = items.takeAt(index);
        restartPathAt(item.path, reference);
        ordered.append(item);
    }
    items = ordered;
}

void VgJobOrdering::orderByNearest(QList<VgJobItem>& items)
{
    // A short list is scanned; a longer one goes through a grid of its vertices, which picks the
    // same vertex the scan would.
    if (items.size() < vgJobOrdering::kNearestGridFrom) {
        orderByNearestScan(items);
        return;
    }
    QList<VgJobItem> ordered;
    ordered.reserve(items.size());
    QPointF reference(0, 0);
    NearestVertexGrid grid;
    // Vertices are filed under their item's index, so items must keep its size and order until the
    // loop below ends; chosen items are marked as taken instead of being removed.
    for (int i = 0; i < items.size(); ++i)
        vgJobOrdering::forEachStartVertex(items.at(i).path, [&](const QPointF& vertex) { grid.add(i, vertex); });
    std::vector<bool> taken(size_t(items.size()), false);
    int firstLeft = 0;
    for (int n = 0; n < items.size(); ++n) {
        const NearestVertexGrid::Hit hit = grid.nearest(reference, vgJobOrdering::kNearestLimit);
        int index = hit.owner;
        reference = hit.point;
        // Nothing within reach: the first item left, from (0, 0), as the scan does.
        if (index < 0) {
            // At step n only n items are taken, so a free one exists and the index stays within
            // the list. Marks are never cleared, so firstLeft need not go back.
            while (taken[size_t(firstLeft)])
                ++firstLeft;
            index = firstLeft;
        }
        taken[size_t(index)] = true;
        grid.take(index);
        VgJobItem item = items.at(index);
        restartPathAt(item.path, reference);
        ordered.append(item);
    }
    items = ordered;
}

// For each place d, one pass follows the containment inwards and swaps the innermost item found
// into d. With A around B around C, the list A, B, C moves inner from A to B to C, and the swap
// gives C, B, A. One pass is enough because containment carries over: whatever lies in the final
// pick also lies in the picks before it. The swap puts the outer item in the inner one's old
// place, so unrelated items may change their order. Items before start are neither moved nor
// compared.
void VgJobOrdering::orderByContainment(QList<VgJobItem>& items, int start)
{
    for (int d = qMax(0, start); d < items.size(); ++d) {
        int inner = d;
        for (int i = d + 1; i < items.size(); ++i) {
            if (items.at(inner).path.contains(items.at(i).path))
                inner = i;
        }
        items.swapItemsAt(d, inner);
    }
}

// Belongs after the ordering: the added piece repeats the path's present start, and with it the
// path no longer ends where it began, so a later restart would not find a closed path.
void VgJobOrdering::addOverCut(QList<VgJobItem>& items, int unit)
{
    for (VgJobItem& item : items) {
        VgLayer* layer = item.layer;
        if (!layer || (layer->getMode() != VgLayer::Line && layer->getMode() != VgLayer::Cut))
            continue;
        const double length = layer->getOverCut(unit);
        // The length is measured along the item's path, which is in job coordinates, so unit must
        // be the one the items were mapped to.
        if (std::abs(length) <= 1e-12 || !isPathClosed(item.path))
            continue;
        item.path.addPath(vgJobOrdering::overCutPiece(item.path, length));
    }
}

QList<QPainterPath> VgJobOrdering::cutOutline(const VgShape* shape)
{
    return vgJobOrdering::flatPieces(roundedOutline(shape));
}

// Inner and outer contours of the selection: the outline the offset preview painted becomes
// new shapes beside the selected ones, in one undo step.
#include "app/shell/LogPrefix.h"
#include "app/VgApplication.h"
#include "app/VgApplicationPrivate.h"
#include "canvas/VgCanvas.h"
#include "canvas/VgPreviewOffset.h"
#include "document/Custom.h"
#include "document/VgGroup.h"
#include "document/VgLayer.h"
#include "document/VgLayerModel.h"
#include "document/WkProject.h"
#include "document/commands/VgAddLayerCommand.h"
#include "geometry/PathFlatten.h"
#include "geometry/PathVectorConversion.h"
#include "geometry/boolean/Path.h"
#include "geometry/boolean/Shape.h"
#include "geometry/boolean/ShapeOffsetCodes.h"

#include <QtDebug>

namespace vgapp_offset_detail {

// The layer of the first selected outline, groups searched through; images do not count.
VgLayer* outlineLayer(const QList<VgShape*>& shapes)
{
    for (const VgShape* shape : shapes) {
        if (const auto* group = qobject_cast<const VgGroup*>(shape)) {
            // A group holding nothing but images gives null, and the search goes on with the next
            // shape. For an image followed by a group of an image and a curve, the curve's layer
            // is returned.
            if (VgLayer* layer = outlineLayer(group->originShapes()))
                return layer;
        } else if (shape->getType() != QLatin1String("Image")) {
            return shape->getLayer();
        }
    }
    return nullptr;
}

// Image layers are passed over in both modes; skipMixed also rules out layers marked as mixed.
// Null means that no layer fits.
VgLayer* firstLayerWhere(const QList<VgLayer*>& layers, bool skipMixed)
{
    for (VgLayer* layer : layers) {
        if (layer->getMode() != VgLayer::Image && !(skipMixed && layer->getIsMixed()))
            return layer;
    }
    return nullptr;
}

const char* kindOf(const VgShape* shape)
{
    const QString type = shape->getType();
    if (type == QLatin1String("Ellipse"))
        return "enter Ellipse";
    if (type == QLatin1String("Custom"))
        return "enter Custom";
    if (type == QLatin1String("VgGroup"))
        return "enter group";
    if (type == QLatin1String("Vector"))
        return "enter Vector";
    return "enter else";
}

// The previewed outline merged into clean contours under the positive fill rule and, with a
// selection, smoothed; it is not offset again.
std::vector<QPainterPath> mergedContours(const QPainterPath& outline, VgPreviewOffset::OffsetType type, bool smooth)
{
    // The outline is flattened first because the fill works on straight segments.
    Path path;
    path.LoadPathVector(painterPathToPathVector(outline));
    path.ConvertToPolylineWithBackData(0.03, false);
    Shape filled;
    Shape clean;
    path.FillShape(&filled, 0, false, true, false);
    // This even-odd result matters for ROUND and SQUARE alone, where it is the source for
    // rebuilding filled. For other types filled stays as FillShape left it, and clean is
    // overwritten below.
    clean.ConvertToShape(&filled, static_cast<int>(FillRule::evenOdd), false);
    if (type == VgPreviewOffset::ROUND || type == VgPreviewOffset::SQUARE) {
        const int join = type == VgPreviewOffset::ROUND ? OffsetJoin::round : OffsetJoin::bevel;
        // The distance is 0, so this pass leaves the size alone and just rebuilds the outline with
        // the chosen join.
        filled.MakeOffsetOf(&clean, 0, join, 10, false, 0, 0, 0, nullptr);
    }
    clean.ConvertToShape(&filled, static_cast<int>(FillRule::positive), false);
    path.Reset();
    clean.ToPath(path);
    if (smooth) {
        path.ConvertToPolyline(0.1);
        path.Simplify(0.1);
    }
    return pathVectorToPainterPaths(path.ToPathVector());
}

} // namespace vgapp_offset_detail

// Tries the layer of the selected outline, then the first layer that is neither an image layer nor
// mixed, and as a last resort adds one, so the caller gets a layer in all three cases.
VgLayer* VgApplication::offsetTargetLayer()
{
    using namespace vgapp_offset_detail;
    if (VgLayer* layer = outlineLayer(d->project->getSelectedShapes()))
        return layer;
    if (VgLayer* layer = firstLayerWhere(d->project->layerList(), true))
        return layer;
    // Every layer takes pictures or a material test: a new one follows the selected layer, as an
    // undo step of its own.
    VgLayer* layer = d->project->newLayer();
    // With layer 2 selected the new one goes in at index 3. Undoing the added contours leaves this
    // layer in place; it takes a second undo to remove it.
    addNewCommand(new VgAddLayerCommand(d->project->getSelectedLayerIndex() + 1, layer, d->layerModel));
    d->layerModel->itemReset();
    return layer;
}

// Adds the previewed outline as separate shapes after merging it into clean contours, whereas
// genOffset splits the outline as painted and groups the pieces.
void VgApplication::genOffset_Test()
{
    VgPreviewOffset* preview = d->canvas ? d->canvas->previewOffset() : nullptr;
    if (!preview || preview->getOffset() == 0 || preview->getOffsetPath().isEmpty())
        return;
    const QList<VgShape*> selection = d->project->getSelectedShapes();
    if (!selection.isEmpty())
        qDebug() << vgapp_offset_detail::kindOf(selection.first());
    const std::vector<QPainterPath> contours =
        vgapp_offset_detail::mergedContours(preview->getOffsetPath(), preview->getOffsetType(), !selection.isEmpty());
    VgLayer* layer = offsetTargetLayer();
    QList<VgShape*> shapes;
    for (const QPainterPath& contour : contours) {
        auto* shape = new Custom;
        shape->setLayer(layer);
        shape->setPath(contour);
        // The objects are of class Custom but are given the type "Ellipse", so code that goes by
        // the type text, as kindOf does, treats them as ellipses.
        shape->setType(QStringLiteral("Ellipse"));
        shapes.append(shape);
    }
    // All contours go in with a single call, after each has its layer, path and type.
    addShapesAction(shapes);
    refreshSelectionView();
}

// Adds the previewed outline without merging: one subpath becomes a shape of its own, several
// become the members of one new group. Without an outline, or with offset 0, nothing is added.
void VgApplication::genOffset()
{
    VgPreviewOffset* preview = d->canvas ? d->canvas->previewOffset() : nullptr;
    if (!preview || preview->getOffset() == 0 || preview->getOffsetPath().isEmpty())
        return;
    const QList<QPainterPath> outlines = splitPathIntoSubpaths(preview->getOffsetPath());
    if (outlines.isEmpty())
        return;
    const QList<VgShape*> selection = d->project->getSelectedShapes();
    VgLayer* layer = vgapp_offset_detail::outlineLayer(selection);
    // Unlike offsetTargetLayer, this accepts mixed layers and creates no new one.
    if (!layer)
        layer = vgapp_offset_detail::firstLayerWhere(d->project->layerList(), false);
    const auto pieceOf = [layer](const QPainterPath& outline) {
        auto* piece = new Custom;
        piece->setLayer(layer);
        piece->setPath(outline);
        return piece;
    };
    VgShape* added = nullptr;
    if (outlines.size() == 1) {
        added = pieceOf(outlines.first());
    } else {
        // The group takes the parent of the first selected shape, so it lands at the same level as
        // that shape.
        auto* group = new VgGroup(selection.isEmpty() ? nullptr : selection.first()->parent());
        // The group carries the current layer while its pieces carry the layer found above, and
        // the two can differ. outlineLayer looks at the pieces, not at the group's own layer.
        group->setLayer(d->project->getCurrLayer());
        for (const QPainterPath& outline : outlines) {
            Custom* piece = pieceOf(outline);
            piece->setParent(group);
            group->originShapes().append(piece);
        }
        // The paths are updated after the loop, once all pieces are in the group: first its own,
        // then through updateTopGroupPath, since it may itself sit inside another group.
        group->updateGroupPath();
        VgGroup::updateTopGroupPath(group);
        added = group;
    }
    addShapesAction({added});
    refreshSelectionView();
}

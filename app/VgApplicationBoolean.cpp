// Boolean operations on the selection's outlines, and grouping: each command is one undo step.
#include "app/shell/LogPrefix.h"
#include "app/VgApplication.h"
#include "app/VgApplicationPrivate.h"
#include "canvas/VgCanvas.h"
#include "canvas/VgSelect.h"
#include "document/Custom.h"
#include "document/ShapeOutline.h"
#include "document/VgGroup.h"
#include "document/VgImage.h"
#include "document/VgLayer.h"
#include "document/WkProject.h"
#include "document/commands/VgBoolGroupShapeCommand.h"
#include "document/commands/VgGroupShapeCommand.h"
#include "document/commands/VgUnGroupShapeCommand.h"
#include "geometry/PathFlatten.h"
#include "geometry/PathVectorConversion.h"
#include "geometry/boolean/PathBoolOp.h"

#include <QtDebug>
#include <algorithm>

namespace vgapp_boolean_detail {

// The values are the type numbers that booleanOperation takes. Its range check relies on Unite
// being the lowest and Exclude the highest.
enum Operation { Unite = 0, SubtractFromTop = 1, SubtractFromBottom = 2, Intersect = 3, Exclude = 4 };
// The engine numbers its operations differently, so a type is never passed straight through:
// Intersect is 3 above but goes to pathBoolOp as 1.
enum EngineOperation : unsigned { EngineUnion = 0, EngineIntersection = 1, EngineDifference = 2, EngineExclusion = 3 };

Geom::PathVector outlineOf(const VgShape* shape)
{
    return painterPathToPathVector(roundedOutline(shape));
}

Geom::PathVector combined(const Geom::PathVector& accumulated, const VgShape* shape, unsigned operation)
{
    return pathBoolOp(accumulated, outlineOf(shape), operation, 0, 0);
}

// Every operand folded into the first with one engine operation.
Geom::PathVector folded(const QList<VgShape*>& operands, unsigned operation)
{
    // The list must not be empty, because first() is taken unchecked. A single operand comes back
    // as its own outline, with no engine call.
    Geom::PathVector accumulated = outlineOf(operands.first());
    // For operands A, B and C the engine sees (A, B) and then (that result, C). The running result
    // is always the first argument, which matters for a difference, where swapping the arguments
    // changes the outcome.
    for (int i = 1; i < operands.size(); ++i)
        accumulated = combined(accumulated, operands.at(i), operation);
    return accumulated;
}

// A union or an exclusion of every operand at once: the same as folding them in one by one, in
// one pass over all of them instead of one over the growing result for each operand.
Geom::PathVector combinedAtOnce(const QList<VgShape*>& operands, unsigned operation)
{
    std::vector<QPainterPath> outlines;
    outlines.reserve(static_cast<size_t>(operands.size()));
    for (const VgShape* operand : operands)
        outlines.push_back(roundedOutline(operand));
    return pathCombineAll(outlines, operation, 0);
}

// By layer, then by place in the document (groups entered); from the bottom the whole order is
// turned round, which keeps the ordering a strict weak one.
void sortForSubtraction(QList<VgShape*>& operands, WkProject* project, bool fromBottom)
{
    // The comparison below reads the layer index stored in each shape, so it is refreshed from the
    // current layer list first.
    for (VgShape* shape : qAsConst(operands))
        project->updateShapeLayerIndex(shape, project->layerList());
    const QList<VgShape*> document = VgGroup::expanded(project->getShapes(), true);
    // Operands with layer index and place (1, 4), (0, 7) and (1, 2) come out as (0, 7), (1, 2),
    // (1, 4): the layer decides first, the place only within one layer. From the bottom the list
    // becomes (1, 4), (1, 2), (0, 7).
    std::stable_sort(operands.begin(), operands.end(), [&document](const VgShape* a, const VgShape* b) {
        if (a->getLayerIndex() != b->getLayerIndex())
            return a->getLayerIndex() < b->getLayerIndex();
        const int placeA = document.indexOf(const_cast<VgShape*>(a));
        const int placeB = document.indexOf(const_cast<VgShape*>(b));
        // indexOf gives -1 for a shape it does not find, so such an operand sorts ahead of the
        // found ones on its layer. Two of them compare as equal and keep their order; only that
        // case is logged.
        if (placeA < 0 && placeB < 0)
            qCritical().noquote() << VG_LOG_PREFIX << "subtraction: an operand is not in the document";
        return placeA < placeB;
    });
    if (fromBottom)
        std::reverse(operands.begin(), operands.end());
}

// A plain outline shape carrying the template's settings, in work coordinates.
Custom* pieceOf(VgShape* templateShape, const QPainterPath& outline, VgLayer* layer)
{
    // The piece starts without a parent and without the template's lock; booleanOperation sets the
    // parent, and the lock where it applies.
    auto* piece = new Custom;
    piece->setCutOrder(templateShape->getCutOrder());
    piece->setPower(templateShape->getPower());
    piece->setCornerRadius(templateShape->getCornerRadius());
    piece->setEdgesNum(templateShape->getEdgesNum());
    piece->setRect(templateShape->getRect2());
    piece->setLayer(layer);
    piece->setPath(outline);
    return piece;
}

} // namespace vgapp_boolean_detail

void VgApplication::booleanOperation(int type)
{
    using namespace vgapp_boolean_detail;
    const QList<VgShape*> selection = d->project->getSelectedShapes();
    if (selection.isEmpty() || type < Unite || type > Exclude)
        return;
    // The first selected shape gives the result its settings, except in a subtraction, where the
    // first operand after sorting takes over.
    VgShape* templateShape = selection.first();
    QList<VgShape*> operands = getAllShape(selection, false);
    if (operands.isEmpty())
        return;

    Geom::PathVector result;
    switch (type) {
    case Unite:
        result = combinedAtOnce(operands, EngineUnion);
        break;
    case Exclude:
        result = combinedAtOnce(operands, EngineExclusion);
        break;
    case SubtractFromTop:
    case SubtractFromBottom:
        // Sorting has to come before the fold and before the template is chosen, since both start
        // from the first operand. The order in which the user selected the shapes therefore has no
        // influence here.
        sortForSubtraction(operands, d->project, type == SubtractFromBottom);
        templateShape = operands.first();
        // The engine keeps the part of its second argument outside the first.
        result = folded(operands, EngineDifference);
        break;
    case Intersect: {
        // A selected group takes part with its own outline.
        result = outlineOf(templateShape);
        for (int i = 1; i < operands.size(); ++i) {
            // An operand that does not touch what is left so far ends the command: no undo step is
            // added and the shapes stay as they were. The test is repeated against the shrinking
            // result, so touching the first outline alone is not enough.
            if (!pathsTouch(pathVectorToPainterPath(result), roundedOutline(operands.at(i))))
                return;
            result = combined(result, operands.at(i), EngineIntersection);
        }
        break;
    }
    }

    // The current layer is only the fallback. The first operand that has a layer decides, which
    // after a subtraction's sorting means the first in sorted order.
    VgLayer* layer = d->project->getCurrLayer();
    for (const VgShape* operand : qAsConst(operands)) {
        if (operand->getLayer()) {
            layer = operand->getLayer();
            break;
        }
    }
    // The result is made in work coordinates beside the template, which itself stays untouched,
    // so that undo gives it back exactly.
    const QList<QPainterPath> pieces = splitPathIntoSubpaths(pathVectorToPainterPath(result));
    // Stays null when the operation leaves no outline; the command below is then still added, with
    // the operands and no result shape.
    VgShape* resultShape = nullptr;
    // One piece becomes a plain shape in the template's place under its parent. Several are
    // gathered in a new group under that parent, all on the same layer and with the template's
    // settings.
    if (pieces.size() == 1) {
        Custom* piece = pieceOf(templateShape, pieces.first(), layer);
        piece->setIsLocked(templateShape->getIsLocked());
        piece->setParent(templateShape->parent());
        resultShape = piece;
    } else if (pieces.size() > 1) {
        auto* group = new VgGroup(templateShape->parent());
        group->setLayer(layer);
        for (const QPainterPath& outline : pieces) {
            qDebug() << "path$$$" << outline;
            Custom* piece = pieceOf(templateShape, outline, layer);
            piece->setParent(group);
            group->originShapes().append(piece);
        }
        // Called after the loop, once all pieces are listed in originShapes, so that the group's
        // path covers the full set.
        group->updateGroupPath();
        VgGroup::updateTopGroupPath(group);
        resultShape = group;
    }
    // The command is given the operands and not the selection, as getAllShape may return a
    // different list.
    addNewCommand(new VgBoolGroupShapeCommand(d->project, operands, resultShape));
    refreshSelectionView();
}

void VgApplication::groupShape()
{
    const QList<VgShape*> selection = d->project->getSelectedShapes();
    // Checked here as well as in the getters, because getCanGroup looks neither at the number of
    // shapes nor at their layers.
    if (selection.size() < 2 || selectionOnMixedLayer())
        return;
    auto* group = new VgGroup;
    QPainterPath outline;
    // The outlines are only strung together, not united: two overlapping squares stay two closed
    // subpaths in the group's path.
    for (const VgShape* shape : selection)
        outline.addPath(shape->getPath());
    group->originShapes() = selection;
    group->setLayer(d->project->getGroupLayer());
    group->setPath(outline);
    groupShapesAction(selection, group);
    refreshSelectionView();
}

void VgApplication::ungroupShape()
{
    const QList<VgShape*> selection = d->project->getSelectedShapes();
    // The loop runs over its own copy of the selection, so a command that changes the selection
    // does not disturb it. Each group gets a separate command; shapes that are not groups are
    // passed over.
    for (VgShape* shape : selection) {
        auto* group = qobject_cast<VgGroup*>(shape);
        // Material-test grids stay whole.
        if (group && !(group->getLayer() && group->getLayer()->getIsMixed()))
            ungroupShapesAction(group->originShapes(), group);
    }
    refreshSelectionView();
}

bool VgApplication::getCanGroup() const
{
    const QList<VgShape*> selection = d->project->getSelectedShapes();
    // Only pictures selected directly are found, not those inside a group. An empty selection
    // gives true, and groupShape itself turns it away.
    return std::none_of(selection.cbegin(), selection.cend(),
                        [](const VgShape* shape) { return qobject_cast<const VgImage*>(shape) != nullptr; });
}

bool VgApplication::getCanUngroup() const
{
    const QList<VgShape*> selection = d->project->getSelectedShapes();
    // The test for an empty selection is needed because all_of is true for an empty list.
    return !selection.isEmpty() && !selectionOnMixedLayer() &&
           std::all_of(selection.cbegin(), selection.cend(),
                       [](const VgShape* shape) { return shape->getType() == QLatin1String("VgGroup"); });
}

bool VgApplication::isSameParent() const
{
    const QList<VgShape*> selection = d->project->getSelectedShapes();
    // With nothing selected the lambda never runs, so first() is not called on an empty list and
    // the answer is true.
    return std::all_of(selection.cbegin(), selection.cend(),
                       [&selection](const VgShape* shape) { return shape->parent() == selection.first()->parent(); });
}

void VgApplication::groupShapesAction(const QList<VgShape*>& shapes, VgShape* group)
{
    addNewCommand(new VgGroupShapeCommand(d->project, shapes, group));
}

void VgApplication::ungroupShapesAction(const QList<VgShape*>& shapes, VgShape* group)
{
    addNewCommand(new VgUnGroupShapeCommand(d->project, shapes, group));
}

bool VgApplication::selectionOnMixedLayer() const
{
    const QList<VgShape*> selection = d->project->getSelectedShapes();
    // A shape without a layer counts as not mixed, and a group is judged by its own layer, without
    // entering its members.
    return std::any_of(selection.cbegin(), selection.cend(), [](const VgShape* shape) {
        return shape->getLayer() && shape->getLayer()->getIsMixed();
    });
}

void VgApplication::refreshSelectionView()
{
    if (!d->canvas)
        return;
    // The selection frame is brought up to date before the repaint is requested, so the canvas
    // draws it around the new shapes.
    if (VgSelect* select = d->canvas->getSelect())
        select->updateSelected();
    d->canvas->update();
}

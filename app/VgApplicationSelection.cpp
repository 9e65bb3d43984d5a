// What the property panels show of the selection (count, colours, kinds, the one selected
// shape's cut order, power and lock) and the move of the selection to the layer of a colour.
#include "app/shell/LogPrefix.h"
#include "app/VgApplication.h"
#include "app/VgApplicationPrivate.h"
#include "canvas/VgCanvas.h"
#include "document/VgGroup.h"
#include "document/VgLayer.h"
#include "document/VgLayerModel.h"
#include "document/WkProject.h"
#include "document/commands/VgAddLayerCommand.h"
#include "document/commands/VgSwitchLayerCommand.h"

#include <QColor>
#include <QSet>
#include <QtDebug>

namespace vgapp_selection_detail {

// The one selected top-level shape; none for an empty or a larger selection.
VgShape* singleSelected(const WkProject* project)
{
    const QList<VgShape*> selection = project->getSelectedShapes();
    return selection.size() == 1 ? selection.first() : nullptr;
}

// Adds the layer colours of the shapes, groups looked through; false as soon as a shape lies on
// a material-test layer, whose cells carry colours of their own.
bool collectColours(const QList<VgShape*>& shapes, QStringList& colours)
{
    for (const VgShape* shape : shapes) {
        const VgLayer* layer = shape->getLayer();
        if (!layer)
            continue;
        if (layer->getIsMixed())
            return false;
        if (const auto* group = qobject_cast<const VgGroup*>(shape)) {
            if (!collectColours(group->originShapes(), colours))
                return false;
        } else if (!colours.contains(layer->getColor())) {
            colours.append(layer->getColor());
        }
    }
    return true;
}

// True once both a picture and another shape were met, groups looked through.
bool mixesKinds(const QList<VgShape*>& shapes, bool& picture, bool& other)
{
    for (const VgShape* shape : shapes) {
        if (!shape->getLayer())
            continue;
        if (const auto* group = qobject_cast<const VgGroup*>(shape)) {
            if (mixesKinds(group->originShapes(), picture, other))
                return true;
            continue;
        }
        (shape->getType() == QLatin1String("Image") ? picture : other) = true;
        if (picture && other)
            return true;
    }
    return false;
}

// The shapes with a layer, each group replaced by its members, once each, in order. Cells of a
// material-test grid are left where they are.
void collectLeaves(const QList<VgShape*>& shapes, QList<VgShape*>& leaves, QSet<VgShape*>& seen)
{
    for (VgShape* shape : shapes) {
        const VgLayer* layer = shape->getLayer();
        if (!layer || layer->getIsMixed())
            continue;
        if (auto* group = qobject_cast<VgGroup*>(shape))
            collectLeaves(group->originShapes(), leaves, seen);
        else if (!seen.contains(shape)) {
            seen.insert(shape);
            leaves.append(shape);
        }
    }
}

} // namespace vgapp_selection_detail

int VgApplication::getSelectedCount() const
{
    return d->project->getSelectedShapes().size();
}

int VgApplication::getSelectedColorCount() const
{
    return getSelectedColor().size();
}

QStringList VgApplication::getSelectedColor() const
{
    QStringList colours;
    if (!vgapp_selection_detail::collectColours(d->project->getSelectedShapes(), colours))
        return {};
    return colours;
}

QString VgApplication::getSelectedType() const
{
    return d->project->getSelectedType();
}

bool VgApplication::multipleTypeSelected() const
{
    bool picture = false;
    bool other = false;
    return vgapp_selection_detail::mixesKinds(d->project->getSelectedShapes(), picture, other);
}

void VgApplication::updateSelectedShapeColor(const QString& color)
{
    const QList<VgShape*> selection = d->project->getSelectedShapes();
    if (selection.isEmpty() || multipleTypeSelected())
        return;
    const QColor colour(color);
    if (!colour.isValid()) {
        qWarning().noquote() << VG_LOG_PREFIX << "updateSelectedShapeColor: not a colour:" << color;
        return;
    }
    QList<VgShape*> leaves;
    QSet<VgShape*> seen;
    vgapp_selection_detail::collectLeaves(selection, leaves, seen);
    if (leaves.isEmpty())
        return;
    // The leaves are all pictures or all outlines here.
    const bool pictures = leaves.first()->getType() == QLatin1String("Image");
    const QString name = colour.name().toUpper();
    VgLayer* target = nullptr;
    for (VgLayer* layer : d->project->layerList()) {
        // A material-test layer takes no other shapes.
        if (layer->getColor() == name && !layer->getIsMixed() && (layer->getMode() == VgLayer::Image) == pictures) {
            target = layer;
            break;
        }
    }
    if (target) {
        addNewCommand(new VgSwitchLayerCommand(leaves, target));
    } else {
        target = d->project->newLayer(colour);
        target->setMode(leaves.first()->getLayer()->getMode());
        d->undoStack->beginMacro(QStringLiteral("update color"));
        d->undoStack->push(new VgAddLayerCommand(d->layerModel->rowCount(), target, d->layerModel));
        d->undoStack->push(new VgSwitchLayerCommand(leaves, target));
        d->undoStack->endMacro();
        refreshUndoEnable();
    }
    target->setNeedUpdate(true);
    if (d->canvas)
        d->canvas->update();
}

int VgApplication::getCutOrder() const
{
    const VgShape* shape = vgapp_selection_detail::singleSelected(d->project);
    return shape ? shape->getCutOrder() : 0;
}

void VgApplication::setCutOrder(int value)
{
    VgShape* shape = vgapp_selection_detail::singleSelected(d->project);
    if (!shape || shape->getCutOrder() == value)
        return;
    shape->setCutOrder(value);
    markChangedOutsideHistory();
    emit onCutOrderChanged();
}

int VgApplication::getPower() const
{
    const VgShape* shape = vgapp_selection_detail::singleSelected(d->project);
    return shape ? shape->getPower() : 0;
}

void VgApplication::setPower(int value)
{
    VgShape* shape = vgapp_selection_detail::singleSelected(d->project);
    if (!shape || shape->getPower() == value)
        return;
    shape->setPower(value);
    markChangedOutsideHistory();
    emit shape->onPowerChanged();
    emit onPowerChanged();
}

int VgApplication::getLocked() const
{
    const VgShape* shape = vgapp_selection_detail::singleSelected(d->project);
    return shape && shape->getIsLocked() ? 1 : 0;
}

void VgApplication::setLocked(int /*ignored*/)
{
    const QList<VgShape*> selection = d->project->getSelectedShapes();
    if (selection.isEmpty())
        return;
    // One shape flips; several are all locked, so that a mixed selection ends up alike.
    for (VgShape* shape : selection)
        shape->setIsLocked(selection.size() == 1 ? !shape->getIsLocked() : true);
    markChangedOutsideHistory();
    d->project->setSelectedShapes({});
    refreshSelectionView();
}

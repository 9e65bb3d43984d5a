// The layer panel's edits of the layer list: add, move, make current and move the selection to
// a layer. Each list change is one undo step through the layer model, so the panel follows.
#include "app/VgApplication.h"
#include "app/VgApplicationPrivate.h"
#include "canvas/VgCanvas.h"
#include "document/VgGroup.h"
#include "document/VgLayer.h"
#include "document/VgLayerModel.h"
#include "document/WkProject.h"
#include "document/commands/VgAddLayerCommand.h"
#include "document/commands/VgDownLayerCommand.h"
#include "document/commands/VgSwitchLayerCommand.h"
#include "document/commands/VgUpLayerCommand.h"

// An index equal to the count is valid and adds at the end: with 3 layers, 0 to 3 are accepted.
// The check comes before newLayer(), so a refused index creates no layer.
void VgApplication::insertLayerAction(int index)
{
    const int count = d->project->layerList().size();
    if (index < 0 || index > count)
        return;
    addNewCommand(new VgAddLayerCommand(index, d->project->newLayer(), d->layerModel));
}

// The first layer has nothing above it, so with 3 layers only 1 and 2 can move up.
void VgApplication::upLayerAction(int index)
{
    if (index < 1 || index >= d->project->layerList().size())
        return;
    addNewCommand(new VgUpLayerCommand(index, d->layerModel));
    if (d->canvas)
        d->canvas->update();
}

// The last layer has nothing below it, so with 3 layers only 0 and 1 can move down.
void VgApplication::downLayerAction(int index)
{
    if (index < 0 || index + 1 >= d->project->layerList().size())
        return;
    addNewCommand(new VgDownLayerCommand(index, d->layerModel));
    if (d->canvas)
        d->canvas->update();
}

// Choosing the current layer is not an undo step; it is set on the project directly. Picking the
// layer that is already current returns early, without a repaint or signals.
void VgApplication::setCurrLayer(int index)
{
    const QList<VgLayer*>& layers = d->project->layerList();
    if (index < 0 || index >= layers.size() || layers.at(index) == d->project->getCurrLayer())
        return;
    d->project->setCurrLayer(layers.at(index));
    if (d->canvas)
        d->canvas->update();
    emit materialStringChanged();
    emit materialThumbnailChanged();
}

void VgApplication::switchLayer(int index)
{
    const QList<VgLayer*>& layers = d->project->layerList();
    const QList<VgShape*> selection = d->project->getSelectedShapes();
    // A mixed layer is refused as a target, since its shapes belong to a material test with
    // settings for each cell.
    if (index < 0 || index >= layers.size() || selection.isEmpty() || layers.at(index)->getIsMixed())
        return;
    VgLayer* target = layers.at(index);
    const bool toImages = target->getMode() == VgLayer::Image;
    QList<VgShape*> moving;
    // Groups are expanded, so members are tested one by one and part of a group may move while the
    // rest stays.
    for (VgShape* shape : VgGroup::expanded(selection)) {
        VgLayer* layer = shape->getLayer();
        // Pictures stay on picture layers and outlines on the others.
        if (layer && layer != target && !layer->getIsMixed() && (layer->getMode() == VgLayer::Image) == toImages)
            moving.append(shape);
    }
    // Without this check, a selection that is already in place would leave an undo step that
    // changes nothing.
    if (moving.isEmpty())
        return;
    addNewCommand(new VgSwitchLayerCommand(moving, target));
    if (d->canvas)
        d->canvas->update();
}

/*
 * Couples the base command's shape exchange with a row in the layer list, running the base step
 * first in both directions.
 */
#include "document/commands/VgMaterialTestArrayCommand.h"

#include "document/VgLayerModel.h"

VgMaterialTestArrayCommand::VgMaterialTestArrayCommand(WkProject* project, const QList<VgShape*>& toAdd,
                                                       const QList<VgShape*>& toRemove, int index, VgLayer* layer,
                                                       VgLayerModel* model)
    : VgAddAndDelShapesCommand(project, toAdd, toRemove), index(index), layer(layer), model(model)
{
}

void VgMaterialTestArrayCommand::redo()
{
    VgAddAndDelShapesCommand::redo();
    model->insertItem(index, layer);
}

void VgMaterialTestArrayCommand::undo()
{
    VgAddAndDelShapesCommand::undo();
    // Removes by row number, so the list must be ordered as redo left it.
    model->deleteItem(index);
}

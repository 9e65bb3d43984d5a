/*
 * Inserts the layer at a fixed row and removes that same row on undo. This relies on the undo
 * stack's order: later row changes are undone first, so the row holds this layer again.
 */
#include "document/commands/VgAddLayerCommand.h"

#include "app/shell/LogPrefix.h"
#include "document/VgLayerModel.h"

#include <QDebug>

VgAddLayerCommand::VgAddLayerCommand(int index, VgLayer* layer, VgLayerModel* model)
    : index(index), layer(layer), model(model)
{
    qInfo().noquote() << VG_LOG_PREFIX << "AddLayer:" << index;
}

void VgAddLayerCommand::redo()
{
    model->insertItem(index, layer);
}

void VgAddLayerCommand::undo()
{
    model->deleteItem(index);
}

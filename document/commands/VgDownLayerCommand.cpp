/*
 * Moves a layer one row down and back up again on undo.
 */
#include "document/commands/VgDownLayerCommand.h"

#include "app/shell/LogPrefix.h"
#include "document/VgLayerModel.h"

#include <QDebug>

VgDownLayerCommand::VgDownLayerCommand(int index, VgLayerModel* model)
    : index(index), model(model)
{
    qInfo().noquote() << VG_LOG_PREFIX << "downLayer:" << index;
}

void VgDownLayerCommand::redo()
{
    model->downItem(index);
}

void VgDownLayerCommand::undo()
{
    // The layer now stands one row lower: moved from row 2, it is at row 3.
    model->upItem(index + 1);
}

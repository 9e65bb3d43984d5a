/*
 * Stores only a row number, so each step relies on the order the other left.
 */
#include "document/commands/VgUpLayerCommand.h"

#include "app/shell/LogPrefix.h"
#include "document/VgLayerModel.h"

#include <QDebug>

VgUpLayerCommand::VgUpLayerCommand(int index, VgLayerModel* model)
    : index(index), model(model)
{
    qInfo().noquote() << VG_LOG_PREFIX << "UpLayer:" << index;
}

void VgUpLayerCommand::redo()
{
    model->upItem(index);
}

void VgUpLayerCommand::undo()
{
    // From row 3 the layer went to row 2.
    model->downItem(index - 1);
}

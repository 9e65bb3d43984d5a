/*
 * Redo and undo differ only in which stored JSON they load; the layer is flagged for update after
 * the load.
 */
#include "document/commands/VgLayerChangeCommand.h"

#include "document/VgLayer.h"

VgLayerChangeCommand::VgLayerChangeCommand(VgLayer* layer, const QJsonValue& previous, const QJsonValue& next)
    : layer(layer), previous(previous), next(next)
{
}

void VgLayerChangeCommand::redo()
{
    layer->fromJson(next);
    layer->setNeedUpdate(true);
}

void VgLayerChangeCommand::undo()
{
    layer->fromJson(previous);
    layer->setNeedUpdate(true);
}

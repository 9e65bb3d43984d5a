/*
 * Moves shapes to one layer and remembers their former layers by list position, taken afresh at
 * each redo. Both the layer left and the layer entered are flagged for update.
 */
#include "document/commands/VgSwitchLayerCommand.h"

#include "app/shell/LogPrefix.h"
#include "document/VgLayer.h"
#include "document/WkProject.h"

#include <QDebug>

VgSwitchLayerCommand::VgSwitchLayerCommand(const QList<VgShape*>& shapes, VgLayer* layer)
    : shapes(shapes), layer(layer)
{
    qInfo().noquote() << VG_LOG_PREFIX << "SwitchLayer";
}

void VgSwitchLayerCommand::redo()
{
    previousLayers.clear();
    for (VgShape* shape : qAsConst(shapes)) {
        previousLayers.append(shape->getLayer());
        // Must precede setLayer, since the shape still belongs to the layer it is leaving.
        WkProject::setShapeLayerNeedUpdate(shape);
        shape->setLayer(layer);
    }
    layer->setNeedUpdate(true);
}

void VgSwitchLayerCommand::undo()
{
    layer->setNeedUpdate(true);
    for (int i = 0; i < shapes.size(); ++i) {
        shapes.at(i)->setLayer(previousLayers.value(i));
        WkProject::setShapeLayerNeedUpdate(shapes.at(i));
    }
    previousLayers.clear();
}

#pragma once
// A new material-test array: its shapes replace the given ones and its layer joins the list.
#include "document/commands/VgAddAndDelShapesCommand.h"

class VgLayer;
class VgLayerModel;

class VgMaterialTestArrayCommand : public VgAddAndDelShapesCommand
{
public:
    VgMaterialTestArrayCommand(WkProject* project, const QList<VgShape*>& toAdd, const QList<VgShape*>& toRemove,
                               int index, VgLayer* layer, VgLayerModel* model);
    void undo() override;
    void redo() override;

private:
    int index;
    VgLayer* layer;
    VgLayerModel* model;
};

#pragma once
// Inserts a layer at a row of the layer list; undo takes it out again, alive.
#include <QUndoCommand>

class VgLayer;
class VgLayerModel;

class VgAddLayerCommand : public QUndoCommand
{
public:
    VgAddLayerCommand(int index, VgLayer* layer, VgLayerModel* model);
    void undo() override;
    void redo() override;

private:
    int index;
    VgLayer* layer;
    VgLayerModel* model;
};

#pragma once
// Moves the layer at a row one row down.
#include <QUndoCommand>

class VgLayerModel;

class VgDownLayerCommand : public QUndoCommand
{
public:
    VgDownLayerCommand(int index, VgLayerModel* model);
    void undo() override;
    void redo() override;

private:
    int index;
    VgLayerModel* model;
};

#pragma once
// Moves the layer at a row one row up.
#include <QUndoCommand>

class VgLayerModel;

class VgUpLayerCommand : public QUndoCommand
{
public:
    VgUpLayerCommand(int index, VgLayerModel* model);
    void undo() override;
    void redo() override;

private:
    int index;
    VgLayerModel* model;
};

#pragma once
// Puts shapes on another layer; undo gives each its own former layer back.
#include <QList>
#include <QUndoCommand>

class VgLayer;
class VgShape;

class VgSwitchLayerCommand : public QUndoCommand
{
public:
    VgSwitchLayerCommand(const QList<VgShape*>& shapes, VgLayer* layer);
    void undo() override;
    void redo() override;

private:
    QList<VgShape*> shapes;
    QList<VgLayer*> previousLayers;
    VgLayer* layer;
};

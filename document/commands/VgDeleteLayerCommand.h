#pragma once
// Deletes a layer with its shapes. Groups holding members of the layer are replaced by copies
// without them; undo puts back the very shapes and groups it took out, each at its old place.
#include <QList>
#include <QUndoCommand>

class VgLayer;
class VgLayerModel;
class VgShape;

class VgDeleteLayerCommand : public QUndoCommand
{
public:
    VgDeleteLayerCommand(int index, VgLayerModel* model);
    void undo() override;
    void redo() override;

private:
    struct TakenOut
    {
        VgShape* shape;
        int position;  // index in the top-level list before the delete
    };

    int index;
    VgLayer* layer;
    VgLayerModel* model;
    QList<TakenOut> takenOut;
    // The reduced group copies redo put into the list; undo takes them out again.
    QList<VgShape*> copies;
};

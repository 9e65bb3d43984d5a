#pragma once
// Sets every value of a layer from its JSON before or after an edit.
#include <QJsonValue>
#include <QUndoCommand>

class VgLayer;

class VgLayerChangeCommand : public QUndoCommand
{
public:
    VgLayerChangeCommand(VgLayer* layer, const QJsonValue& previous, const QJsonValue& next);
    void undo() override;
    void redo() override;

private:
    VgLayer* layer;
    QJsonValue previous;
    QJsonValue next;
};

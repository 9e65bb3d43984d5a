#pragma once
// Takes shapes out of the project; they stay alive in the command.
#include <QList>
#include <QUndoCommand>

class VgShape;
class WkProject;

class VgDeleteShapesCommand : public QUndoCommand
{
public:
    VgDeleteShapesCommand(WkProject* project, const QList<VgShape*>& shapes);
    void undo() override;
    void redo() override;

private:
    WkProject* project;
    QList<VgShape*> shapes;
};

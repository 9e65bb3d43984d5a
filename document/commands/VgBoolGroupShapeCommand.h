#pragma once
// The result of a boolean operation replaces its operands; without a result they just go.
#include <QList>
#include <QUndoCommand>

class VgShape;
class WkProject;

class VgBoolGroupShapeCommand : public QUndoCommand
{
public:
    VgBoolGroupShapeCommand(WkProject* project, const QList<VgShape*>& shapes, VgShape* result);
    void undo() override;
    void redo() override;

private:
    WkProject* project;
    QList<VgShape*> shapes;
    VgShape* result;
    // Where each operand stood (in its group or the top-level list) when redo took it out.
    QList<int> removedAt;
};

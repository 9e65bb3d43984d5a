#pragma once
// Dissolves a group: its members take its place; the group keeps its member list for undo.
#include <QList>
#include <QUndoCommand>

class VgShape;
class WkProject;

class VgUnGroupShapeCommand : public QUndoCommand
{
public:
    VgUnGroupShapeCommand(WkProject* project, const QList<VgShape*>& shapes, VgShape* group);
    void undo() override;
    void redo() override;

private:
    WkProject* project;
    QList<VgShape*> shapes;
    VgShape* group;
    // Where the group stood when redo took it out.
    int groupAt = -1;
};

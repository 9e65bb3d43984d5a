#pragma once
// Replaces shapes by others (closing, splitting, material-test arrays): the new shapes go to the
// end of the top-level list.
#include <QList>
#include <QUndoCommand>

class VgShape;
class WkProject;

class VgAddAndDelShapesCommand : public QUndoCommand
{
public:
    VgAddAndDelShapesCommand(WkProject* project, const QList<VgShape*>& toAdd, const QList<VgShape*>& toRemove);
    void undo() override;
    void redo() override;

protected:
    WkProject* project;
    QList<VgShape*> toAdd;
    QList<VgShape*> toRemove;
};

#pragma once
// Replaces shapes by others (closing, splitting, material-test arrays): the new shapes go to the
// end of the top-level list.
#include <QList>
#include <QPointer>
#include <QUndoCommand>

class VgGroup;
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

private:
    // The group each added shape belonged to as a member, or none: undo gives members that
    // were lifted out of a group back to it.
    QList<QPointer<VgGroup>> memberOf;
    // Where each removed shape stood in the top-level list at redo (-1: not there), so that undo
    // puts it back in its place.
    QList<int> removedAt;
};

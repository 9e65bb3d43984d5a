#pragma once
// Groups shapes into a group the caller built with the shapes already in its member list.
#include <QList>
#include <QUndoCommand>

class QObject;
class VgShape;
class WkProject;

class VgGroupShapeCommand : public QUndoCommand
{
public:
    VgGroupShapeCommand(WkProject* project, const QList<VgShape*>& shapes, VgShape* group);
    void undo() override;
    void redo() override;

private:
    WkProject* project;
    QList<VgShape*> shapes;
    VgShape* group;
    QList<QObject*> previousParents;
    // Where each member stood when redo took it out.
    QList<int> previousPlaces;
};

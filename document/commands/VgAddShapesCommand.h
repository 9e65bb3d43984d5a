#pragma once
// Adds shapes to the project; the caller built them without adding them.
#include <QList>
#include <QUndoCommand>

class VgShape;
class WkProject;

class VgAddShapesCommand : public QUndoCommand
{
public:
    VgAddShapesCommand(WkProject* project, const QList<VgShape*>& shapes);
    // Takes the shapes of a done add out of the project, so that clearing the stack before the
    // project leaves no shape of a forgotten edit behind.
    ~VgAddShapesCommand() override;
    void undo() override;
    void redo() override;

private:
    WkProject* project;
    QList<VgShape*> shapes;
};

#pragma once
// Adds the group of an imported SVG drawing, whose shapes are already its members.
#include <QList>
#include <QUndoCommand>

class VgShape;
class WkProject;

class VgAddSVGShapesCommand : public QUndoCommand
{
public:
    VgAddSVGShapesCommand(WkProject* project, const QList<VgShape*>& shapes, VgShape* group);
    void undo() override;
    void redo() override;

private:
    WkProject* project;
    QList<VgShape*> shapes;
    VgShape* group;
};

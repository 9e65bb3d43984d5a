/*
 * Adds a list of shapes on redo and removes them on undo or on destruction, so the project must
 * outlive the command.
 */
#include "document/commands/VgAddShapesCommand.h"

#include "document/WkProject.h"

VgAddShapesCommand::VgAddShapesCommand(WkProject* project, const QList<VgShape*>& shapes)
    : project(project), shapes(shapes)
{
}

VgAddShapesCommand::~VgAddShapesCommand()
{
    for (VgShape* shape : qAsConst(shapes)) {
        // After an undo the shapes are already out, and this check skips them.
        if (project->getShapes().contains(shape))
            project->delShape(shape);
    }
    shapes.clear();
}

void VgAddShapesCommand::undo()
{
    for (VgShape* shape : qAsConst(shapes))
        project->delShape(shape);
}

void VgAddShapesCommand::redo()
{
    for (VgShape* shape : qAsConst(shapes))
        project->addShape(shape);
}

#include "document/commands/VgDeleteShapesCommand.h"

#include "document/WkProject.h"

VgDeleteShapesCommand::VgDeleteShapesCommand(WkProject* project, const QList<VgShape*>& shapes)
    : project(project), shapes(shapes)
{
}

void VgDeleteShapesCommand::undo()
{
    for (VgShape* shape : qAsConst(shapes))
        project->addShape(shape);
}

void VgDeleteShapesCommand::redo()
{
    // The rest of the selection survives; the deleted shapes leave it with the design.
    QList<VgShape*> selection = project->getSelectedShapes();
    for (VgShape* shape : qAsConst(shapes)) {
        project->delShape(shape);
        selection.removeAll(shape);
    }
    project->setSelectedShapes(selection);
}

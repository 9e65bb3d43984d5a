/*
 * Puts the group into the project and moves the shapes from their old places to it. Redo records
 * each shape's parent and place; undo removes the group and restores both.
 */
#include "document/commands/VgGroupShapeCommand.h"

#include "app/shell/LogPrefix.h"
#include "document/WkProject.h"

#include <QDebug>

VgGroupShapeCommand::VgGroupShapeCommand(WkProject* project, const QList<VgShape*>& shapes, VgShape* group)
    : project(project), shapes(shapes), group(group)
{
    qInfo().noquote() << VG_LOG_PREFIX << "group shapes";
}

void VgGroupShapeCommand::redo()
{
    project->addShape(group);
    previousParents.clear();
    previousPlaces.clear();
    for (VgShape* shape : qAsConst(shapes)) {
        // Parent and place are read before delShape and setParent change them.
        previousParents.append(shape->parent());
        previousPlaces.append(project->shapeIndex(shape));
        project->delShape(shape);
        shape->setParent(group);
    }
    project->setSelectedShapes({group});
}

void VgGroupShapeCommand::undo()
{
    project->delShape(group);
    // Back in their places, the last taken out first.
    for (int i = shapes.size() - 1; i >= 0; --i) {
        shapes.at(i)->setParent(previousParents.value(i));
        // Places were recorded with the earlier shapes already out, so they fit only in reverse
        // order.
        project->insertShape(shapes.at(i), previousPlaces.value(i, -1));
    }
}

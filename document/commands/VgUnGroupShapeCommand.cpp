#include "document/commands/VgUnGroupShapeCommand.h"

#include "app/shell/LogPrefix.h"
#include "document/WkProject.h"

#include <QDebug>

VgUnGroupShapeCommand::VgUnGroupShapeCommand(WkProject* project, const QList<VgShape*>& shapes, VgShape* group)
    : project(project), shapes(shapes), group(group)
{
    qInfo().noquote() << VG_LOG_PREFIX << "ungroup shapes";
}

void VgUnGroupShapeCommand::redo()
{
    groupAt = project->shapeIndex(group);
    project->delShape(group);
    for (VgShape* shape : qAsConst(shapes)) {
        shape->setParent(group->parent());
        project->addShape(shape);
    }
}

void VgUnGroupShapeCommand::undo()
{
    project->insertShape(group, groupAt);
    for (VgShape* shape : qAsConst(shapes)) {
        // Taken out from where redo put it before it returns to the group, whose list still holds it.
        project->delShape(shape);
        shape->setParent(group);
    }
    project->setSelectedShapes({group});
}

#include "document/commands/VgGroupShapeCommand.h"

#include "app/LogPrefix.h"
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
    for (VgShape* shape : qAsConst(shapes)) {
        previousParents.append(shape->parent());
        project->delShape(shape);
        shape->setParent(group);
    }
    project->setSelectedShapes({group});
}

void VgGroupShapeCommand::undo()
{
    project->delShape(group);
    for (int i = 0; i < shapes.size(); ++i) {
        shapes.at(i)->setParent(previousParents.value(i));
        project->addShape(shapes.at(i));
    }
}

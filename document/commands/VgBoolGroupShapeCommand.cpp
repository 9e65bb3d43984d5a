#include "document/commands/VgBoolGroupShapeCommand.h"

#include "app/LogPrefix.h"
#include "document/WkProject.h"

#include <QDebug>

VgBoolGroupShapeCommand::VgBoolGroupShapeCommand(WkProject* project, const QList<VgShape*>& shapes, VgShape* result)
    : project(project), shapes(shapes), result(result)
{
    qInfo().noquote() << VG_LOG_PREFIX << "BoolGroupShape";
}

void VgBoolGroupShapeCommand::redo()
{
    if (result)
        project->addShape(result);
    for (VgShape* shape : qAsConst(shapes))
        project->delShape(shape);
    project->setSelectedShapes(result ? QList<VgShape*>{result} : QList<VgShape*>{});
}

void VgBoolGroupShapeCommand::undo()
{
    if (result)
        project->delShape(result);
    for (VgShape* shape : qAsConst(shapes))
        project->addShape(shape);
}

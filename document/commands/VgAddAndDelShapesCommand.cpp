#include "document/commands/VgAddAndDelShapesCommand.h"

#include "app/Utils.h"
#include "document/WkProject.h"

#include <QDebug>

VgAddAndDelShapesCommand::VgAddAndDelShapesCommand(WkProject* project, const QList<VgShape*>& toAdd,
                                                   const QList<VgShape*>& toRemove)
    : project(project), toAdd(toAdd), toRemove(toRemove)
{
    qInfo().noquote() << VG_LOG_PREFIX << "AddAndDelShapes";
}

void VgAddAndDelShapesCommand::undo()
{
    for (VgShape* shape : qAsConst(toAdd))
        project->delShape(shape);
    for (VgShape* shape : qAsConst(toRemove))
        project->addShape(shape);
}

void VgAddAndDelShapesCommand::redo()
{
    for (VgShape* shape : qAsConst(toRemove))
        project->delShape(shape);
    for (VgShape* shape : qAsConst(toAdd)) {
        shape->setParent(nullptr);
        project->shapeList().append(shape);
    }
}

/*
 * Adds the imported group to the project as one shape and selects it. Undo removes the group alone
 * and does not touch its member shapes.
 */
#include "document/commands/VgAddSVGShapesCommand.h"

#include "app/shell/LogPrefix.h"
#include "document/WkProject.h"

#include <QDebug>

VgAddSVGShapesCommand::VgAddSVGShapesCommand(WkProject* project, const QList<VgShape*>& shapes, VgShape* group)
    : project(project), shapes(shapes), group(group)
{
    qInfo().noquote() << VG_LOG_PREFIX << "AddSVGShapes";
}

void VgAddSVGShapesCommand::redo()
{
    qDebug().noquote() << VG_LOG_PREFIX << "redo2::";
    project->addShape(group);
    // Makes the group the QObject parent too, so that it owns the shapes.
    for (VgShape* shape : qAsConst(shapes))
        shape->setParent(group);
    project->setSelectedShapes({group});
}

void VgAddSVGShapesCommand::undo()
{
    qDebug().noquote() << VG_LOG_PREFIX << "undo2::";
    project->delShape(group);
    // Clears the selection, which may still name the removed group.
    project->setSelectedShapes({});
}

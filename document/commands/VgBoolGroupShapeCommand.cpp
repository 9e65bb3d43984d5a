/*
 * Exchanges the operands for the result and selects it; undo removes the result first, then
 * restores the operands.
 */
#include "document/commands/VgBoolGroupShapeCommand.h"

#include "app/shell/LogPrefix.h"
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
    // Each index is read after the earlier removals: neighbours at 2 and 3 are both recorded as 2.
    // Inserting in reverse order puts the second at 2, then the first before it.
    removedAt.clear();
    for (VgShape* shape : qAsConst(shapes)) {
        removedAt.append(project->shapeIndex(shape));
        project->delShape(shape);
    }
    project->setSelectedShapes(result ? QList<VgShape*>{result} : QList<VgShape*>{});
}

void VgBoolGroupShapeCommand::undo()
{
    if (result)
        project->delShape(result);
    // Back in their places, the last taken out first.
    for (int i = shapes.size() - 1; i >= 0; --i)
        project->insertShape(shapes.at(i), removedAt.value(i, -1));
}

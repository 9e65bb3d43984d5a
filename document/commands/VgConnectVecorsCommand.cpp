/*
 * Swaps two shapes for their joined vector by editing the project's list in place, and swaps them
 * back on undo. Layers are marked for update by hand beside these edits.
 */
#include "document/commands/VgConnectVecorsCommand.h"

#include "app/shell/LogPrefix.h"
#include "document/WkProject.h"

#include <QDebug>

VgConnectVecorsCommand::VgConnectVecorsCommand(WkProject* project, VgShape* first, VgShape* second, VgShape* joined)
    : project(project), first(first), second(second), joined(joined)
{
    qInfo().noquote() << VG_LOG_PREFIX << "ConnectVecors";
}

void VgConnectVecorsCommand::redo()
{
    // Must stay a reference: a copy would leave the project unchanged.
    QList<VgShape*>& shapes = project->shapeList();
    shapes.append(joined);
    WkProject::setShapeLayerNeedUpdate(joined);
    shapes.removeOne(first);
    shapes.removeOne(second);
    WkProject::setShapeLayerNeedUpdate(first);
    project->setSelectedShapes({joined});
}

void VgConnectVecorsCommand::undo()
{
    QList<VgShape*>& shapes = project->shapeList();
    shapes.removeOne(joined);
    WkProject::setShapeLayerNeedUpdate(joined);
    // Drops the joined shape from the selection, as it has just left the list.
    project->setSelectedShapes({});
    shapes.append(first);
    shapes.append(second);
    WkProject::setShapeLayerNeedUpdate(first);
    project->setSelectedShapes({second});
}

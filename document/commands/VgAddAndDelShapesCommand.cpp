#include "document/commands/VgAddAndDelShapesCommand.h"

#include "app/shell/LogPrefix.h"
#include "document/VgGroup.h"
#include "document/WkProject.h"

#include <QDebug>

VgAddAndDelShapesCommand::VgAddAndDelShapesCommand(WkProject* project, const QList<VgShape*>& toAdd,
                                                   const QList<VgShape*>& toRemove)
    : project(project), toAdd(toAdd), toRemove(toRemove)
{
    qInfo().noquote() << VG_LOG_PREFIX << "AddAndDelShapes";
    for (VgShape* shape : toAdd) {
        auto* group = qobject_cast<VgGroup*>(shape->parent());
        memberOf.append(group && group->originShapes().contains(shape) ? group : nullptr);
    }
}

void VgAddAndDelShapesCommand::undo()
{
    for (int i = 0; i < toAdd.size(); ++i) {
        project->delShape(toAdd.at(i));
        // Back under its group, whose member list still holds it.
        if (memberOf.at(i))
            toAdd.at(i)->setParent(memberOf.at(i));
    }
    // Back where each stood, the last removed first; one not in the list goes to the end.
    for (int i = toRemove.size() - 1; i >= 0; --i)
        project->insertShape(toRemove.at(i), removedAt.value(i, -1));
}

void VgAddAndDelShapesCommand::redo()
{
    removedAt.clear();
    for (VgShape* shape : qAsConst(toRemove)) {
        removedAt.append(project->shapeList().indexOf(shape));
        project->delShape(shape);
    }
    for (VgShape* shape : qAsConst(toAdd)) {
        shape->setParent(nullptr);
        project->shapeList().append(shape);
    }
}

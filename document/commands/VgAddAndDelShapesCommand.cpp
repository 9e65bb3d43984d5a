#include "document/commands/VgAddAndDelShapesCommand.h"

#include "app/Utils.h"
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
    for (int i = toRemove.size() - 1; i >= 0; --i) {
        VgShape* shape = toRemove.at(i);
        QList<VgShape*>& list = project->shapeList();
        const int at = removedAt.value(i, -1);
        if (at < 0 || at > list.size()) {
            project->addShape(shape);
            continue;
        }
        list.insert(at, shape);
        WkProject::setShapeLayerNeedUpdate(shape);
    }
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

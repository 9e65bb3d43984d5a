/*
 * Undo and redo share one loop; undo applies the inverted transforms on top of the shapes' present
 * state instead of restoring a saved one.
 */
#include "document/commands/VgTransformShapeCommand.h"

#include "app/shell/LogPrefix.h"
#include "document/VgGroup.h"
#include "document/WkProject.h"

#include <QDebug>

VgTransformShapeCommand::VgTransformShapeCommand(const QList<VgShape*>& shapes, const QList<QTransform>& transforms)
    : shapes(shapes), transforms(transforms)
{
    qInfo().noquote() << VG_LOG_PREFIX << "trans shapes";
}

void VgTransformShapeCommand::undo()
{
    apply(true);
}

void VgTransformShapeCommand::redo()
{
    apply(false);
}

void VgTransformShapeCommand::apply(bool inverse)
{
    for (int j = 0; j < shapes.size(); ++j) {
        VgShape* shape = shapes.at(j);
        // A single transform serves every shape. Otherwise they pair by position, and a shape past
        // the end gets the identity: with three shapes and two transforms the third stays put.
        QTransform t = transforms.size() == 1 ? transforms.first() : transforms.value(j);
        if (inverse)
            t = t.inverted();  // the identity for a transform without inverse
        shape->transformTo(t);
        WkProject::setShapeLayerNeedUpdate(shape);
        if (qobject_cast<VgGroup*>(shape->parent()))
            VgGroup::updateTopGroupPath(shape);
    }
}

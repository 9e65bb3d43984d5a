/*
 * Deletes a layer row together with the shapes on it, rebuilding the top-level list in one pass.
 * Plain shapes on the layer are taken out; a group with a member on it is taken out whole, and a
 * stripped clone takes its place if members remain. Redo records originals and clones, and undo
 * uses both records to restore the list.
 */
#include "document/commands/VgDeleteLayerCommand.h"

#include "app/shell/LogPrefix.h"
#include "document/VgGroup.h"
#include "document/VgLayer.h"
#include "document/VgLayerModel.h"
#include "document/WkProject.h"

#include <QDebug>

namespace vgdeletelayer {

// A nested group is judged by its members, not by its own layer, so a group without members never
// matches.
bool holdsLayer(const VgGroup* group, const VgLayer* layer)
{
    for (const VgShape* member : group->originShapes()) {
        const auto* inner = qobject_cast<const VgGroup*>(member);
        if (inner ? holdsLayer(inner, layer) : member->getLayer() == layer)
            return true;
    }
    return false;
}

// Removes the members of the layer from the group and the groups inside it.
void stripLayer(VgGroup* group, const VgLayer* layer)
{
    QList<VgShape*>& members = group->originShapes();
    // Runs backwards so that removeAt does not shift members still to be visited.
    for (int i = members.size() - 1; i >= 0; --i) {
        if (auto* inner = qobject_cast<VgGroup*>(members.at(i)))
            stripLayer(inner, layer);
        else if (members.at(i)->getLayer() == layer)
            members.removeAt(i);
    }
    // Inner groups have finished their own update by now, so the outer path is built from their
    // reduced shapes.
    group->updateGroupPath();
}

}  // namespace vgdeletelayer

// Looks the layer up now, while the index still points to it; redo removes the row and undo needs
// the pointer to put it back.
VgDeleteLayerCommand::VgDeleteLayerCommand(int index, VgLayerModel* model)
    : index(index), layer(model->getProject()->layerList().value(index)), model(model)
{
    qInfo().noquote() << VG_LOG_PREFIX << "deleteLayer:" << index;
}

void VgDeleteLayerCommand::redo()
{
    WkProject* project = model->getProject();
    model->deleteItem(index);
    takenOut.clear();
    copies.clear();
    QList<VgShape*> selection = project->getSelectedShapes();
    QList<VgShape*>& shapes = project->shapeList();
    // Keeps the old order while the live list is refilled; the recorded positions are indexes into
    // this copy. With A, B, C and only B staying, A is recorded at 0 and C at 2; undo inserts A at
    // 0, then C at 2, and gets A, B, C.
    const QList<VgShape*> before = shapes;
    shapes.clear();
    for (int position = 0; position < before.size(); ++position) {
        VgShape* shape = before.at(position);
        auto* group = qobject_cast<VgGroup*>(shape);
        const bool onLayer = group ? vgdeletelayer::holdsLayer(group, layer) : shape->getLayer() == layer;
        if (!onLayer) {
            shapes.append(shape);
            continue;
        }
        takenOut.append({shape, position});
        selection.removeAll(shape);
        if (!group)
            continue;
        // The rest of the group stays in the design, in a copy at the group's place.
        auto* copy = static_cast<VgGroup*>(group->clone());
        // Only the clone is stripped; the original keeps its members so that undo can put it back
        // unchanged.
        vgdeletelayer::stripLayer(copy, layer);
        // An emptied clone is dropped, and the group then leaves the design entirely.
        if (copy->originShapes().isEmpty()) {
            copy->deleteLater();
            continue;
        }
        shapes.append(copy);
        copies.append(copy);
    }
    // Catches selected shapes that are not in the top-level list, such as group members, which the
    // loop above did not see.
    for (int i = selection.size() - 1; i >= 0; --i) {
        if (selection.at(i)->getLayer() == layer)
            selection.removeAt(i);
    }
    project->setSelectedShapes(selection);
    layer->setNeedUpdate(true);
    qDebug().noquote() << VG_LOG_PREFIX << "redo" << takenOut.size();
}

void VgDeleteLayerCommand::undo()
{
    WkProject* project = model->getProject();
    model->insertItem(index, layer);
    QList<VgShape*>& shapes = project->shapeList();
    for (VgShape* copy : qAsConst(copies))
        shapes.removeOne(copy);
    // The clones had to leave the list before the inserts below, because the recorded positions do
    // not count them.
    copies.clear();
    // Ascending positions: each insert lands where the shape stood before the delete.
    for (const TakenOut& entry : qAsConst(takenOut))
        shapes.insert(qMin(entry.position, int(shapes.size())), entry.shape);
    takenOut.clear();
    layer->setNeedUpdate(true);
    qDebug().noquote() << VG_LOG_PREFIX << "undo" << takenOut.size();
}

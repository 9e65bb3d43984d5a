/*
 * Runs the intelligent fill in the background and handles selecting and flashing the shapes of one
 * layer. A fill clones the framed shapes on the calling thread, computes on the worker, then
 * returns to the canvas's thread to place the copies and answer the QML callback. Flashing is a
 * countdown kept in flashLayer and flashCount and driven by a timer.
 */
#include "canvas/VgCanvas.h"

#include "app/shell/QmlUtils.h"
#include "app/shell/WorkerThread.h"
#include "autofill/AutoFill.h"
#include "canvas/VgCanvasPrivate.h"
#include "canvas/VgFillRun.h"
#include "canvas/VgSelect.h"
#include "document/VgGroup.h"
#include "document/VgLayer.h"
#include "document/WkProject.h"
#include "document/commands/VgAddShapesCommand.h"

#include <QTimer>

#include <memory>

namespace vgcanvas_fill_detail {

// The framed shapes as copies that belong to the run alone, so that the worker never reads
// the live design; they are deleted on the GUI thread when the run has ended.
struct FillSnapshot
{
    QList<VgShape*> shapes;

    // The last reference may be dropped on the worker, so deleteLater() leaves the deletion to the
    // thread each shape lives in.
    ~FillSnapshot()
    {
        for (VgShape* shape : qAsConst(shapes))
            shape->deleteLater();
    }
};

// Descends into groups at any depth and tests only their members; a group's own layer is ignored
// and the group itself is never added.
void collectLayerMembers(const QList<VgShape*>& shapes, const VgLayer* layer, QList<VgShape*>& out)
{
    for (VgShape* shape : shapes) {
        if (shape->getType() == QLatin1String("VgGroup")) {
            if (auto* group = qobject_cast<VgGroup*>(shape))
                collectLayerMembers(group->originShapes(), layer, out);
        } else if (shape->getLayer() == layer) {
            out << shape;
        }
    }
}

} // namespace vgcanvas_fill_detail

void VgCanvas::autoFillAll(bool cloudMode, const QRectF& rect, const QJSValue& callback)
{
    using vgcanvas_fill_detail::FillSnapshot;
    // Only this number travels through the worker; the QJSValue must stay on the thread of its
    // script engine.
    const int id = QmlUtils::registerCallback(callback);
    auto snapshot = std::make_shared<FillSnapshot>();
    if (d->currProject) {
        for (VgShape* shape : d->currProject->getShapesInRect(VgFillRun::normalisedFrame(rect))) {
            VgShape* copy = shape->clone();
            // Without a parent, the copy is left for the snapshot alone to delete.
            copy->setParent(nullptr);
            snapshot->shapes << copy;
        }
    }
    AutoFill* engine = d->autoFill;
    d->worker->post([this, engine, rect, cloudMode, id, snapshot] {
        const VgFillRun::Result result = VgFillRun::execute(*engine, rect, snapshot->shapes, cloudMode);
        // Takes the copies out of the engine while the snapshot still keeps them alive.
        engine->setShapes({});
        // The placement runs on the GUI thread before the callback, which is queued behind it.
        QMetaObject::invokeMethod(
            this,
            [this, result, id, snapshot] {
                // Every workpiece's copies together: one undo takes the whole fill back.
                QList<VgShape*> placed;
                for (const QList<VgShape*>& copies : VgFillRun::copies(result, snapshot->shapes))
                    placed += copies;
                // An empty result adds no undo step, but the callback still receives the code.
                if (!placed.isEmpty()) {
                    d->push(new VgAddShapesCommand(d->currProject, placed));
                    update();
                }
                QmlUtils::invokeMethod(this, id, {result.code}, true, false);
            },
            Qt::QueuedConnection);
    });
}

void VgCanvas::selectCurrLayerShapes(int layer)
{
    WkProject* project = d->currProject;
    if (!project || layer < 0 || layer >= project->layerList().size())
        return;
    VgLayer* target = project->layerList().at(layer);
    // A layer with output off leaves the selection as it was, whereas an output layer without
    // shapes clears it.
    if (!target->getOutput())
        return;
    QList<VgShape*> members;
    vgcanvas_fill_detail::collectLayerMembers(project->getShapes(), target, members);
    project->setSelectedShapes(members);
    d->select->updateSelected();
}

// Nine ticks of 200 ms make a flash last about 1.8 seconds; calling again restarts the count for
// the new layer.
void VgCanvas::flashingCurrLayerShapes(int flashlayer)
{
    d->flashLayer = flashlayer;
    d->flashCount = 9;
    d->flashTimer->start(200);
}

void VgCanvas::stopFlashing()
{
    d->flashTimer->stop();
    d->flashLayer = -1;
    d->flashCount = 0;
}

void VgCanvas::onFlashingTimer()
{
    const int count = d->flashCount;
    d->flashCount = count - 1;
    // The count is read before it is lowered, so the ninth tick sees 1 and ends the flash. The
    // update below then repaints with no layer flashing.
    if (count == 1) {
        d->flashLayer = -1;
        d->flashTimer->stop();
        d->flashCount = 9;
    }
    update();
}

// The application's G-code jobs: the job list built from the project's shapes, and the generation
// task that orders the shapes and writes the program on the thread pool.
#include "app/VgApplication.h"

#include "app/shell/QmlUtils.h"
#include "app/shell/SystemConfigCtl.h"
#include "app/VgApplicationPrivate.h"
#include "canvas/VgCanvas.h"
#include "device/Device.h"
#include "device/DeviceCtl.h"
#include "device/DeviceManager.h"
#include "device/MachineReading.h"
#include "device/SupCutJob.h"
#include "document/DesignEnums.h"
#include "document/ShapeOutline.h"
#include "document/VgBackgroundGrid.h"
#include "document/VgGroup.h"
#include "document/VgJobItem.h"
#include "document/VgLayer.h"
#include "document/VgShape.h"
#include "document/WkProject.h"
#include "gcode/GcodeJobService.h"
#include "gcode/JobSnapshot.h"
#include "gcode/MachineSetup.h"
#include "gcode/VgJobOrdering.h"
#include "gcode/WkGCode.h"

#include <QDebug>
#include <QJSValue>
#include <QThreadPool>
#include <QVariant>
#include <QtConcurrent/QtConcurrentRun>

// The paths come from the shapes on Cut layers, while power, speed and air come from the first Cut
// layer in list order. With the layers Image, Cut A and Cut B, the settings are those of A. If no
// layer is in Cut mode, the three fields keep the defaults of SupCutJob.
SupCutJob VgApplication::supCutJob() const
{
    SupCutJob job;
    job.paths = getRawPath();
    for (const VgLayer* layer : project()->layerList()) {
        if (layer->getMode() == VgLayer::Cut) {
            job.powerPercent = layer->getPower();
            job.speed = layer->getSpeed();
            job.air = layer->getAir();
            break;
        }
    }
    return job;
}

void VgApplication::orderShapes(QPointF startpoint, int pathplanning)
{
    orderShapes(project(), getCanvas(), startpoint, pathplanning);
}

// Builds the map from job coordinates to the canvas, so callers invert it to go from shapes to the
// job. The canvas and its grid must exist; callers check that first. QTransform::translate acts
// before what is already there: with an identity grid and start (10, 20), job point (0, 0) lands
// on (10, 20). A laser offset of (3, 0) makes that (7, 20), so after inversion the canvas point
// (10, 20) becomes job point (3, 0).
QTransform VgApplication::jobTransform(VgCanvas* canvas, QPointF startpoint, bool withLaserOffset) const
{
    QTransform job = canvas->getBackgroundGrid()->getTransform();
    job.translate(startpoint.x(), startpoint.y());
    if (withLaserOffset) {
        // Read once: this runs on the pool while the user may edit the machine.
        const DeviceCtlSnapshot machine = deviceCtl()->snapshot();
        if (machine.laserOffsetEnabled)
            job.translate(-machine.laserOffset.x(), -machine.laserOffset.y());
    }
    return job;
}

// The selection counts only if cutting the selection is switched on and something is selected;
// otherwise the whole project is used. Groups are expanded before the filters, so a member is
// judged by its own layer and position. A null canvas is accepted and simply turns the boundary
// test off.
QList<VgShape*> VgApplication::jobShapes(WkProject* project, VgCanvas* canvas) const
{
    const QList<VgShape*> selection = project->getSelectedShapes();
    const bool absolute = canvas && canvas->getStartFrom() == vg::design::AbsoluteCoordinates;
    QList<VgShape*> shapes;
    for (VgShape* shape :
         VgGroup::expanded(getIsCutSelected() && !selection.isEmpty() ? selection : project->getShapes())) {
        // Shapes without a layer are dropped here, which lets getRawPath use getLayer() on the
        // result without a null check.
        if (!shape->getLayer() || !shape->getLayer()->getOutput()) {
            qDebug() << "continue1";
            continue;
        }
        // Position matters only with absolute coordinates; for the other start modes a shape
        // outside the boundary stays in the job.
        if (absolute && !shape->getIsWithinBoundary()) {
            qDebug() << "continue2";
            continue;
        }
        shapes.append(shape);
    }
    return shapes;
}

QList<QPainterPath> VgApplication::getRawPath() const
{
    VgCanvas* canvas = getCanvas();
    if (!canvas || !canvas->getBackgroundGrid())
        return {};
    const QPointF start = getStartPoint(canvas->getStartFrom(), canvas->getJobOrigin(), QRectF());
    // A QTransform product applies its left factor first: the outline goes from canvas to job
    // coordinates, then into the configured unit. The laser offset is left out here, unlike in
    // orderShapes and takeJob.
    const QTransform toJob = jobTransform(canvas, start, false).inverted() * getUnitTransform(systemConfig()->unit());
    QList<QPainterPath> paths;
    for (VgShape* shape : jobShapes(project(), canvas)) {
        if (shape->getLayer()->getMode() == VgLayer::Cut)
            paths.append(toJob.map(roundedOutline(shape)));
    }
    return paths;
}

// Replaces the project's job list. The early exits differ: without a project nothing happens, an
// unknown mode keeps the old list, and a missing canvas or grid empties it, as there is no origin
// to place the shapes against.
void VgApplication::orderShapes(WkProject* project, VgCanvas* canvas, QPointF startpoint, int pathplanning)
{
    if (!project)
        return;
    // An unknown mode would leave the last list in place, and a second over-cut would lengthen it.
    if (!VgJobOrdering::isMode(pathplanning)) {
        qWarning() << "unknown path-planning mode" << pathplanning << "- the job list is left as it was";
        return;
    }
    if (!canvas || !canvas->getBackgroundGrid()) {
        project->setJobList({});
        return;
    }
    // The unit is read once, so the transform and the over-cut length below work with the same
    // one.
    const int unit = systemConfig()->unit();
    const QTransform toJob = jobTransform(canvas, startpoint, true).inverted() * getUnitTransform(unit);
    QList<VgJobItem> jobs = VgJobOrdering(project->layerList(), toJob).order(jobShapes(project, canvas), pathplanning);
    VgJobOrdering::addOverCut(jobs, unit);
    project->setJobList(jobs);
}

// Here the caller supplies the job-to-canvas transform, and it must be invertible to give a useful
// result. Unlike orderShapes, this path adds no over-cut to the list.
void VgApplication::orderInto(const QList<VgShape*>& lgraphics, const QTransform& transform, int mode)
{
    const QTransform toJob = transform.inverted() * getUnitTransform(systemConfig()->unit());
    project()->setJobList(VgJobOrdering(project()->layerList(), toJob).order(lgraphics, mode));
}

void VgApplication::updateOrderGraphics(const QList<VgShape*>& lgraphics, const QTransform& transform)
{
    const QTransform toJob = transform.inverted() * getUnitTransform(systemConfig()->unit());
    project()->setJobList(VgJobOrdering(project()->layerList(), toJob).inShapeOrder(lgraphics));
}

void VgApplication::orderAutomatic(const QList<VgShape*>& lgraphics, const QTransform& transform)
{
    orderInto(lgraphics, transform, VgJobOrdering::Automatic);
}

void VgApplication::orderFromNearToFar(const QList<VgShape*>& lgraphics, const QTransform& transform)
{
    orderInto(lgraphics, transform, VgJobOrdering::NearToFar);
}

void VgApplication::orderFromInsideToOut(const QList<VgShape*>& lgraphics, const QTransform& transform)
{
    orderInto(lgraphics, transform, VgJobOrdering::InsideToOut);
}

void VgApplication::orderByLayer(const QList<VgShape*>& lgraphics, const QTransform& transform)
{
    orderInto(lgraphics, transform, VgJobOrdering::ByLayer);
}

// Returns one list for each pair of input list and layer, empty ones included, so positions can be
// computed: 2 input lists and 3 layers give 6 entries, and list 1 with layer 2 is at 1 * 3 + 2 =
// 5. Shapes keep their order within an entry, and a shape whose layer is not in the project's list
// is left out.
QList<QList<VgShape*>> VgApplication::orderByLayer(const QList<QList<VgShape*>>& llshapes) const
{
    QList<QList<VgShape*>> grouped;
    for (const QList<VgShape*>& shapes : llshapes) {
        for (VgLayer* layer : project()->layerList()) {
            QList<VgShape*> onLayer;
            for (VgShape* shape : shapes) {
                if (shape->getLayer() == layer)
                    onLayer.append(shape);
            }
            grouped.append(onLayer);
        }
    }
    return grouped;
}

QList<VgJobItem> VgApplication::getShapeOrderedGraphs(VgShape* shape, const QTransform& transform) const
{
    const QTransform toJob = transform.inverted() * getUnitTransform(systemConfig()->unit());
    return VgJobOrdering(project()->layerList(), toJob).outlineItems(shape);
}

int VgApplication::getPathPlanning() const
{
    return d->pathPlanning;
}

// Unknown modes are stopped here, before they are stored and later handed to takeJob. Setting the
// present value again emits no signal.
void VgApplication::setPathPlanning(int newPathPlanning)
{
    if (!VgJobOrdering::isMode(newPathPlanning)) {
        qWarning() << "unknown path-planning mode refused:" << newPathPlanning;
        return;
    }
    if (newPathPlanning == d->pathPlanning)
        return;
    d->pathPlanning = newPathPlanning;
    emit pathPlanningChanged();
}

QStringList VgApplication::toStringList(const QVariant& data) const
{
    return data.toStringList();
}

// Collects the design and machine values in one object by reading the private members directly.
// Without a canvas or grid, hasWorkArea is not set here and the work area and origin keep their
// defaults, so readers should look at that flag first.
JobDesign VgApplication::jobDesign() const
{
    JobDesign design;
    design.project = d->project;
    if (d->canvas && d->canvas->getBackgroundGrid()) {
        design.hasWorkArea = true;
        design.workArea = d->canvas->getBackgroundGrid()->getTransform();
        design.jobOrigin = d->canvas->getJobOriginPoint();
    }
    // Follows the same rule as jobShapes: an empty selection means the whole project, even with
    // cutting the selection switched on.
    design.selectionOnly = d->isCutSelected && !d->project->getSelectedShapes().isEmpty();
    // One snapshot serves both the laser offset and the device, so the two belong to the same
    // moment.
    const DeviceCtlSnapshot machine = d->deviceCtl->snapshot();
    if (machine.laserOffsetEnabled)
        design.laserOffset = machine.laserOffset;
    design.machineArea = d->deviceCtl->size();
    design.firePower = d->systemConfig->laserFirePower() * 10;
    design.unit = d->systemConfig->unit();
    if (machine.currDevice)
        design.motion = machine.currDevice->motionSettings();
    return design;
}

// Copies what a generation needs into a snapshot that can travel to another thread. It returns
// null without a project, canvas or grid, and startJobTask hands that on unchecked, so the work it
// runs has to accept a null job.
std::shared_ptr<JobSnapshot> VgApplication::takeJob(WkProject* project, VgCanvas* canvas, int pathplanning) const
{
    if (!project || !canvas || !canvas->getBackgroundGrid())
        return nullptr;
    const QPointF start = getStartPoint(canvas->getStartFrom(), canvas->getJobOrigin(), QRectF());
    JobPlacement placement;
    placement.unit = systemConfig()->unit();
    // Uses the unit stored in the placement, so the coordinates and the unit recorded beside them
    // agree.
    placement.toJob = jobTransform(canvas, start, true).inverted() * getUnitTransform(placement.unit);
    placement.planning = pathplanning;
    placement.metric = project->getUnit() == 0;
    placement.startFrom = canvas->getStartFrom();
    placement.machine = machineSetup();
    return std::make_shared<JobSnapshot>(jobShapes(project, canvas), project->layerList(), placement);
}

MachineSetup VgApplication::machineSetup() const
{
    // The connection the profile controller works with, whose state it tracks.
    return vg::device::machineFor(d->deviceCtl->currDevice(), d->deviceManager->currentDevice(),
                                  currentEngraveKit, d->gcode->rotateD());
}

// The callback runs on a pool thread, not on the caller's, and before the busy mark is released.
// An empty callback is allowed. On false the task was not started and the callback is not called.
bool VgApplication::execGenGCodeTask(std::function<void(const GcodeProgram&)> callback)
{
    WkGCode* writer = gcode();
    return execJobTask([writer, callback](const std::shared_ptr<JobSnapshot>& job, WkProject* live) {
        const GcodeProgram program = JobSnapshot::generate(job, *writer, live);
        if (callback)
            callback(program);
    });
}

// For work that is finished when it returns: the mark is released right after it. Work that
// finishes later, such as an answer to a script, goes through startJobTask and releases the mark
// itself.
bool VgApplication::execJobTask(std::function<void(const std::shared_ptr<JobSnapshot>&, WkProject*)> work)
{
    return startJobTask([this, work](const std::shared_ptr<JobSnapshot>& job, WkProject* live) {
        work(job, live);
        endGCodeTask();
    });
}

// Takes the busy mark and starts the work on the pool. On true, the work has to see to it that
// endGCodeTask is called; on false, the work is never run and the caller must not release a mark
// it did not get.
bool VgApplication::startJobTask(std::function<void(const std::shared_ptr<JobSnapshot>&, WkProject*)> work)
{
    if (!tryBeginGCodeTask())
        return false;
    // The snapshot is taken on the calling thread, before the pool task exists, so the shapes are
    // not collected while the user edits them.
    const std::shared_ptr<JobSnapshot> job = takeJob(project(), getCanvas(), getPathPlanning());
    WkProject* live = project();
    // The lambda holds its own shared pointer, which keeps the snapshot alive until the work is
    // done; the live project is passed as a plain pointer and is not kept alive by it.
    QtConcurrent::run(QThreadPool::globalInstance(), [job, live, work] { work(job, live); });
    return true;
}

bool VgApplication::execGenGCodeTask(const QJSValue& callback)
{
    // A QJSValue belongs to the thread of its engine, so the pool task carries only this number
    // and the function itself stays in the registry.
    const int id = QmlUtils::registerCallback(callback);
    WkGCode* writer = gcode();
    const bool started = startJobTask([this, id, writer](const std::shared_ptr<JobSnapshot>& job, WkProject* live) {
        const GcodeProgram program = JobSnapshot::generate(job, *writer, live);
        // The mark is kept until the caller holds its program, so no second job slips in between.
        answerScript(id, {QVariant::fromValue(program), QVariant(program.textSize())}, [this] { endGCodeTask(); });
    });
    // No task will answer in this case, so the registered callback is taken out again instead of
    // being left behind.
    if (!started)
        QmlUtils::takeCallback(id);
    return started;
}

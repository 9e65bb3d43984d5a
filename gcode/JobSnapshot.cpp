/*
 * Copies a job's shapes, layers and cells under one root QObject, then orders the copies and has a
 * program written from them. The constructor reads the live objects; generate() and save() later
 * take the order, write from it and queue the job list for the project. m_originals leads from
 * each layer or cell copy back to its live object, which is how toLive() swaps the pointers.
 */
#include "gcode/JobSnapshot.h"

#include "document/VgLayer.h"
#include "document/VgShape.h"
#include "document/VgSubLayer.h"
#include "document/WkProject.h"
#include "gcode/VgJobOrdering.h"
#include "gcode/WkGCode.h"

#include <QObject>

JobSnapshot::JobSnapshot(const QList<VgShape*>& shapes, const QList<VgLayer*>& layers, const JobPlacement& placement)
    : m_root(std::make_unique<QObject>()), m_placement(placement)
{
    QHash<const VgLayer*, VgLayer*> layerCopies;
    // Shapes on one layer share one copy, made when first asked for; a shape's layer that is
    // missing from layers is copied too but does not enter m_layers.
    const auto copyOf = [this, &layerCopies](VgLayer* layer) {
        VgLayer*& copy = layerCopies[layer];
        if (!copy) {
            copy = new VgLayer(m_root.get());
            copy->copySettingsFrom(*layer);
            m_originals.insert(copy, layer);
        }
        return copy;
    };
    for (VgLayer* layer : layers)
        m_layers.append(copyOf(layer));
    QHash<const VgSubLayer*, VgSubLayer*> cells;
    for (VgShape* shape : shapes) {
        if (!shape)
            continue;
        VgShape* copy = shape->jobCopy();
        copy->setParent(m_root.get());
        VgLayer* layer = shape->getLayer() ? copyOf(shape->getLayer()) : nullptr;
        copy->setLayer(layer);
        if (VgSubLayer* cell = shape->getSubLayer()) {
            VgSubLayer*& cellCopy = cells[cell];
            // The cell copy belongs to the layer copy of the first shape that has both; a shape
            // without a layer that comes before it gets a null cell.
            if (!cellCopy && layer) {
                cellCopy = new VgSubLayer(layer);
                cellCopy->setSpeed(cell->getSpeed());
                cellCopy->setPower(cell->getPower());
                m_originals.insert(cellCopy, cell);
            }
            copy->setSubLayer(cellCopy);
        }
        m_shapes.append(copy);
    }
    // Comes last: the children move along with the root, and Qt lets only the thread an object
    // lives in push it away.
    m_root->moveToThread(nullptr);
}

JobSnapshot::~JobSnapshot() = default;

const JobPlacement& JobSnapshot::placement() const
{
    return m_placement;
}

const QList<VgLayer*>& JobSnapshot::layers() const
{
    return m_layers;
}

QList<VgJobItem> JobSnapshot::order() const
{
    if (!VgJobOrdering::isMode(m_placement.planning))
        return {};
    QList<VgJobItem> jobs = VgJobOrdering(m_layers, m_placement.toJob).order(m_shapes, m_placement.planning);
    VgJobOrdering::addOverCut(jobs, m_placement.unit);
    return jobs;
}

QList<VgJobItem> JobSnapshot::toLive(QList<VgJobItem> items) const
{
    for (VgJobItem& item : items) {
        item.layer = qobject_cast<VgLayer*>(m_originals.value(item.layer).data());
        item.subLayer = qobject_cast<VgSubLayer*>(m_originals.value(item.subLayer).data());
    }
    return items;
}

QList<VgJobItem> JobSnapshot::takeOrder()
{
    const QList<VgJobItem> jobs = order();
    // Deleting a child also takes it out of m_root, so nothing is deleted twice; order() called
    // after this finds no shapes.
    qDeleteAll(m_shapes);
    m_shapes.clear();
    return jobs;
}

void JobSnapshot::handOver(const std::shared_ptr<JobSnapshot>& job, const QList<VgJobItem>& jobs, WkProject* project)
{
    if (project) {
        // The lambda shares job, so the copies that jobs points to stay alive until toLive() has
        // run; Qt drops the call if project is destroyed first.
        QMetaObject::invokeMethod(
            project, [project, job, jobs] { project->setJobList(job->toLive(jobs)); }, Qt::QueuedConnection);
    }
}

GcodeProgram JobSnapshot::generate(const std::shared_ptr<JobSnapshot>& job, WkGCode& writer, WkProject* project)
{
    if (!job)
        return {};
    const QList<VgJobItem> jobs = job->takeOrder();
    const JobPlacement& placement = job->placement();
    GcodeProgram program(writer.genProgram(jobs, placement.machine, placement.metric, placement.startFrom));
    handOver(job, jobs, project);
    return program;
}

bool JobSnapshot::save(const std::shared_ptr<JobSnapshot>& job, WkGCode& writer, WkProject* project,
                       const QString& fileurl)
{
    if (!job)
        return writer.saveProgram(fileurl, GcodeProgram());
    const QList<VgJobItem> jobs = job->takeOrder();
    const JobPlacement& placement = job->placement();
    const bool saved = writer.saveProgram(fileurl, jobs, placement.machine, placement.metric, placement.startFrom);
    handOver(job, jobs, project);
    return saved;
}

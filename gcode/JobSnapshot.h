#pragma once
// A job copied on the GUI thread for the thread pool: the job's shapes, the layers and
// material-test cells they refer to, and where the job lies on the machine. The copy is the
// task's own, so the user may edit, delete or clear the design while the program is written.
#include "document/VgJobItem.h"
#include "gcode/GcodeProgram.h"
#include "gcode/MachineSetup.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTransform>
#include <memory>

class VgLayer;
class VgShape;
class WkGCode;
class WkProject;

struct JobPlacement
{
    QTransform toJob; // design coordinates to job coordinates (start point, laser offset, unit)
    int planning = 0; // path-planning mode
    int unit = 0;     // 0 millimetres, 1 inches
    bool metric = true; // the program's unit
    int startFrom = 0; // the program's coordinate mode (1: absolute)
    MachineSetup machine;
};

class JobSnapshot
{
public:
    // shapes: the job's shapes, groups opened; layers: the project's layers in their order.
    JobSnapshot(const QList<VgShape*>& shapes, const QList<VgLayer*>& layers, const JobPlacement& placement);
    ~JobSnapshot();
    JobSnapshot(const JobSnapshot&) = delete;
    JobSnapshot& operator=(const JobSnapshot&) = delete;

    const JobPlacement& placement() const;
    // The copies of the project's layers, in their order.
    const QList<VgLayer*>& layers() const;
    // Any thread: the job list in the planning order with its over-cuts; its items refer to
    // this snapshot's layers. Empty for an unknown planning mode.
    QList<VgJobItem> order() const;
    // GUI thread: the same items referring to the live layers and cells the copies were taken
    // from, null where one has been deleted since.
    QList<VgJobItem> toLive(QList<VgJobItem> items) const;
    // Any thread: orders the copy and writes its program with writer. The shapes' copies are let go
    // once ordered (the job list holds what the program is written from, pictures among it), so
    // they take no memory beside the program. The project, which lives on the GUI thread, gets the
    // job list (on its live layers) by a call queued before this returns.
    static GcodeProgram generate(const std::shared_ptr<JobSnapshot>& job, WkGCode& writer, WkProject* project);
    // Any thread: the same, the program saved to fileurl as it is written instead of held whole;
    // true when it was saved.
    static bool save(const std::shared_ptr<JobSnapshot>& job, WkGCode& writer, WkProject* project,
                     const QString& fileurl);

private:
    // The ordered job list; the shapes' copies are let go.
    QList<VgJobItem> takeOrder();
    // The project gets the job list on its live layers, by a queued call.
    static void handOver(const std::shared_ptr<JobSnapshot>& job, const QList<VgJobItem>& jobs, WkProject* project);

    // Owns the copies; belongs to no thread, so the last holder may delete it on any.
    std::unique_ptr<QObject> m_root;
    QList<VgShape*> m_shapes;
    QList<VgLayer*> m_layers;
    QHash<const QObject*, QPointer<QObject>> m_originals;
    JobPlacement m_placement;
};

/*
 * Claims the job service's generation mark and copies the job on the calling thread, then
 * generates in a pool task that hands the program to the callback. The destructor waits for that
 * task, which uses the writer and the busy flag held here.
 */
#include "gcode/VgGCodeGenerator.h"

#include "gcode/GcodeJobService.h"
#include "gcode/JobSnapshot.h"
#include "gcode/WkGCode.h"

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>

class VgGCodeGeneratorPrivate
{
public:
    QPointer<GcodeJobService> jobService;
    WkGCode* gcode = nullptr;
    std::atomic<bool> busy{false};
    QFuture<void> task;
};

VgGCodeGenerator::VgGCodeGenerator(GcodeJobService* jobService, QObject* parent)
    : QObject(parent), d(std::make_unique<VgGCodeGeneratorPrivate>())
{
    d->jobService = jobService;
    d->gcode = new WkGCode(this);
}

VgGCodeGenerator::~VgGCodeGenerator()
{
    d->task.waitForFinished();
}

bool VgGCodeGenerator::isBusy() const
{
    return d->busy.load();
}

bool VgGCodeGenerator::generateGCodeAsync(WkProject* project, VgCanvas* canvas, int pathPlanning,
                                          std::function<void(const GcodeProgram&)> callback)
{
    GcodeJobService* service = d->jobService;
    if (!service || !project || !canvas || !callback)
        return false;
    // Claimed after the argument checks, because the end of the task is what releases the mark.
    if (!service->tryBeginGeneration())
        return false;
    // Without a work area there is no job: the callback gets an empty program.
    const std::shared_ptr<JobSnapshot> job = service->takeJob(project, canvas, pathPlanning);
    d->busy.store(true);
    WkGCode* gcode = d->gcode;
    std::atomic<bool>* busy = &d->busy;
    // The service belongs to the application, which outlives every generator and its task.
    d->task = QtConcurrent::run(QThreadPool::globalInstance(), [job, project, callback, gcode, busy, service] {
        callback(JobSnapshot::generate(job, *gcode, project));
        // Cleared before the mark is released: in the other order, a new request could set the
        // flag and this task would then wipe it.
        busy->store(false);
        service->endGeneration();
    });
    return true;
}

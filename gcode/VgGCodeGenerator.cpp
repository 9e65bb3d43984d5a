#include "gcode/VgGCodeGenerator.h"

#include "app/VgApplication.h"
#include "gcode/WkGCode.h"

#include <QCoreApplication>
#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>

class VgGCodeGeneratorPrivate
{
public:
    WkGCode* gcode = nullptr;
    std::atomic<bool> busy{false};
    WkProject* project = nullptr;
    QFuture<void> task;
};

VgGCodeGenerator::VgGCodeGenerator(QObject* parent)
    : QObject(parent), d(std::make_unique<VgGCodeGeneratorPrivate>())
{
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
                                          std::function<void(const QStringList&)> callback)
{
    auto* app = qobject_cast<VgApplication*>(QCoreApplication::instance());
    if (!app || !project || !canvas || !callback)
        return false;
    if (!app->tryBeginGCodeTask())
        return false;
    d->busy.store(true);
    d->project = project;
    WkGCode* gcode = d->gcode;
    std::atomic<bool>* busy = &d->busy;
    d->task = QtConcurrent::run(QThreadPool::globalInstance(), [app, project, canvas, pathPlanning, callback, gcode, busy] {
        callback(app->genJobGCodes(project, canvas, gcode, pathPlanning));
        busy->store(false);
        app->endGCodeTask();
    });
    return true;
}

// Saving a job as a G-code file, plain or as a container with previews of the job's shapes and
// its layers' materials: the program of the G-code task, written on the task's thread.
#include "app/VgApplication.h"

#include "app/shell/QmlUtils.h"
#include "app/VgApplicationPrivate.h"
#include "canvas/VgCanvas.h"
#include "document/VgShape.h"
#include "document/WkProject.h"
#include "gcode/GcodeProgram.h"
#include "gcode/GcodeJobService.h"
#include "gcode/JobSnapshot.h"
#include "gcode/MotionEstimator.h"
#include "gcode/WkGCode.h"
#include "gcode/WkGCodeContainer.h"

#include <QDebug>
#include <QFile>
#include <QFutureWatcher>
#include <QJSValue>
#include <QThreadPool>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

QByteArray VgApplication::containerHead() const
{
    const QList<VgShape*> shapes = jobShapes(d->project, d->canvas);
    QRectF scene;
    for (VgShape* shape : shapes)
        scene = scene.united(shape->boundingRect());
    const QImage master = WkGCodeContainer::masterPreview(shapes, scene);
    WkProject* project = d->project;
    const QJsonObject layers =
        WkGCodeContainer::layerInfo(project->layerList(), [project](int code) { return project->getMapName(code); });
    const QByteArray small = WkGCodeContainer::png(WkGCodeContainer::preview(master, WkGCodeContainer::kSmallPreview));
    const QByteArray large = WkGCodeContainer::png(WkGCodeContainer::preview(master, WkGCodeContainer::kLargePreview));
    return WkGCodeContainer::encodeHead(small, large, layers);
}

void VgApplication::saveCGcode(const QString& fileurl, const QJSValue& callback)
{
    qDebug() << "VgApplication::saveCGcode url:" << fileurl;
    const int id = QmlUtils::registerCallback(callback);
    const QString path = QUrl(fileurl, QUrl::TolerantMode).toLocalFile();
    if (!WkGCodeContainer::hasContainerSuffix(path)) {
        qWarning() << "VgApplication::saveCGcode: not a container file name:" << fileurl;
        answerScript(id, {false});
        return;
    }
    // The previews and layers are read here, from the design the job is copied from; the pool
    // task only adds the program.
    const QByteArray head = containerHead();
    const bool started = execGenGCodeTask([this, path, id, head](const GcodeProgram& program) {
        QString error;
        const bool written = WkGCodeContainer::write(path, head, program, &error);
        if (!written)
            qWarning() << "VgApplication::saveCGcode: not written:" << path << error;
        answerScript(id, {written});
    });
    if (!started) {
        qWarning() << "VgApplication::saveCGcode busy";
        answerScript(id, {false});
    }
}

namespace vgAppContainerDetail {

// The run time of the program in a saved file, whole seconds; -1 when it cannot be read back.
int estimatedFileSeconds(const QString& fileurl, const MotionSettings& settings)
{
    const QUrl url(fileurl);
    QFile file(url.isLocalFile() ? url.toLocalFile() : fileurl);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = file.readAll();
    const MotionEstimate estimate =
        MotionEstimator::estimateText(std::string_view(text.constData(), size_t(text.size())), settings);
    return int(std::lround(estimate.totalSeconds));
}

} // namespace vgAppContainerDetail

bool VgApplication::saveGCodeFile(const QString& fileurl, const QJSValue& callback, const QJSValue& estimated)
{
    const int id = QmlUtils::registerCallback(callback);
    const int estimateId = QmlUtils::registerCallback(estimated);
    WkGCode* writer = gcode();
    const MotionSettings motion = jobDesign().motion;
    const auto save = [this, writer, fileurl, id, estimateId, motion](const std::shared_ptr<JobSnapshot>& job,
                                                                     WkProject* live) {
        // On the pool thread: a large program goes into the file as it is written, without the GUI
        // waiting and without being held whole. The user hears of the file as soon as it is in
        // place; its time, read back from the file, takes a raster job seconds more and follows.
        const bool saved = JobSnapshot::save(job, *writer, live, fileurl);
        answerScript(id, {saved}, [this, saved, fileurl, estimateId, motion] {
            if (estimateId < 0)
                return;
            if (!saved) {
                answerScript(estimateId, {-1});
                return;
            }
            auto* watcher = new QFutureWatcher<int>(d->taskContext);
            connect(watcher, &QFutureWatcherBase::finished, d->taskContext, [this, watcher, estimateId] {
                answerScript(estimateId, {watcher->result()});
                watcher->deleteLater();
            });
            watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [fileurl, motion] {
                return vgAppContainerDetail::estimatedFileSeconds(fileurl, motion);
            }));
        });
    };
    const bool started = execJobTask(save);
    if (!started) {
        QmlUtils::takeCallback(id);
        QmlUtils::takeCallback(estimateId);
        qWarning() << "VgApplication::saveGCodeFile busy";
    }
    return started;
}

void VgApplication::answerScript(int id, const QVariantList& arguments, const std::function<void()>& after)
{
    // Through a child of the application, on its thread: the canvas may be gone by then.
    QMetaObject::invokeMethod(
        d->taskContext,
        [this, id, arguments, after] {
            const QJSValue callback = QmlUtils::takeCallback(id);
            if (callback.isCallable())
                QmlUtils::invokeMethod(d->canvas ? static_cast<QObject*>(d->canvas) : d->taskContext, callback, arguments);
            if (after)
                after();
        },
        Qt::QueuedConnection);
}

void VgApplication::estimateJobTime(const QJSValue& callback)
{
    const int id = QmlUtils::registerCallback(callback);
    const std::shared_ptr<JobSnapshot> job = takeJob(project(), getCanvas(), getPathPlanning());
    const MotionSettings motion = jobDesign().motion;
    // A writer of its own and no job list handed back: a job started meanwhile is not held up.
    QtConcurrent::run(QThreadPool::globalInstance(), [this, id, job, motion] {
        WkGCode writer;
        const GcodeProgram program = JobSnapshot::generate(job, writer, nullptr);
        const int seconds =
            program.isEmpty() ? -1 : int(std::lround(MotionEstimator::estimate(program.lines(), motion).totalSeconds));
        qInfo() << "VgApplication::estimateJobTime:" << seconds << "s";
        answerScript(id, {seconds});
    });
}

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
#include <QJSValue>
#include <QUrl>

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

bool VgApplication::saveGCodeFile(const QString& fileurl, const QJSValue& callback)
{
    const int id = QmlUtils::registerCallback(callback);
    WkGCode* writer = gcode();
    const MotionSettings motion = jobDesign().motion;
    const auto save = [this, writer, fileurl, id, motion](const std::shared_ptr<JobSnapshot>& job, WkProject* live) {
        // On the pool thread: a large program goes into the file as it is written, without the GUI
        // waiting and without being held whole; its time is read back from the file.
        const bool saved = JobSnapshot::save(job, *writer, live, fileurl);
        answerScript(id, {saved, saved ? vgAppContainerDetail::estimatedFileSeconds(fileurl, motion) : -1});
    };
    const bool started = execJobTask(save);
    if (!started) {
        QmlUtils::takeCallback(id);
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

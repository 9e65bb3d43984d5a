/*
 * Runs an upload as a list of asynchronous steps over one shared private state. A public method
 * builds the list and its parameters and calls runSteps; executeNextStep starts a step, and the
 * step's callback leads to onStepFinished, which moves on or ends the flow. Steps hand results to
 * later ones through the shared state, not through their callbacks, so their order matters. The
 * busy flag guards that state: a second flow is refused, while registrations given to runDirect
 * wait for the end.
 */
#include "cloud/VgCloudUploader.h"

#include "app/shell/PrivateFiles.h"
#include "cloud/CloudProjectSource.h"
#include "cloud/VgCloudUploaderPrivate.h"
#include "cloud/VgUser.h"
#include "cloud/WebCommon.h"
#include "document/WkProject.h"
#include "net/HttpManager.h"
#include "net/HttpManagerReplyWrapper.h"

#include <QDebug>
#include <QFileInfo>
#include <cmath>

// Gives 0 for anything that is not a whole number: 12.0 becomes 12, while 12.5, text or a missing
// value becomes 0. Beyond 2^53 neighbouring whole numbers share one double, so such an id could
// point to another record.
qint64 cloudRecordId(const QJsonValue& value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // Whole numbers a double holds exactly.
    if (number != std::floor(number) || std::fabs(number) > 9007199254740992.0)
        return 0;
    return static_cast<qint64>(number);
}

VgCloudUploaderPrivate::VgCloudUploaderPrivate(VgCloudUploader* owner)
    : q(owner), gate(owner)
{
}

QString VgCloudUploaderPrivate::sessionId() const
{
    // Empty without a cloud client or without a user; the project file and G-code steps take that
    // as not logged in.
    return webCommon && webCommon->user() ? webCommon->user()->sessionId() : QString();
}

WkProject* VgCloudUploaderPrivate::project() const
{
    return source ? source->currentProject() : nullptr;
}

bool VgCloudUploaderPrivate::isCloudProject() const
{
    WkProject* current = project();
    return current && current->isCloudProject();
}

CloudFileInfo VgCloudUploaderPrivate::cloudInfo() const
{
    WkProject* current = project();
    return current ? current->getCloudFileInfo() : CloudFileInfo();
}

VgCloudUploader::VgCloudUploader(QObject* parent)
    : QObject(parent), d(std::make_unique<VgCloudUploaderPrivate>(this))
{
    d->transport = new HttpManager(this);
    d->transport->start();
    d->tempFolder = vg::util::privateTempFolder();
}

VgCloudUploader::~VgCloudUploader()
{
    // No handler and no generation result may reach the uploader from here on; a running flow
    // ends without its final callback.
    d->gate.close();
    // The gate has to be closed before this loop: a handler run by an abort would remove its entry
    // from pending while the loop walks it.
    for (const VgCloudUploaderPrivate::Wrapper& wrapper : qAsConst(d->pending))
        wrapper->abort();
    d->pending.clear();
    delete d->generator.data();
}

void VgCloudUploader::setWebCommon(WebCommon* webCommon)
{
    d->webCommon = webCommon;
}

void VgCloudUploader::setProjectSource(CloudProjectSource* source)
{
    d->source = source;
}

void VgCloudUploader::setTempFolder(const QString& folder)
{
    d->tempFolder = folder;
}

void VgCloudUploader::setRequestIdleTimeoutMs(int milliseconds)
{
    d->idleTimeoutMs = milliseconds;
}

qint64 VgCloudUploader::fileId() const
{
    return d->fileId;
}

qint64 VgCloudUploader::targetId() const
{
    return d->targetId;
}

bool VgCloudUploader::isBusy() const
{
    return d->busy;
}

QString VgCloudUploader::projectFileUrl() const
{
    return d->projectFileUrl;
}

QString VgCloudUploader::thumbnailUrl() const
{
    return d->thumbnailUrl;
}

QString VgCloudUploader::gcodeUrl() const
{
    return d->gcodeUrl;
}

void VgCloudUploader::runSteps(const QList<UploadStep>& steps, const QVariantMap& params, UploadCallback finalCallback,
                               bool announce)
{
    // A refusal answers only the new caller: the running flow's steps, parameters and callback
    // stay untouched, and no uploadFinished is emitted for it.
    if (d->busy) {
        if (finalCallback)
            finalCallback(false, QStringLiteral("Another upload flow is already in progress"));
        return;
    }
    if (steps.isEmpty()) {
        if (finalCallback)
            finalCallback(false, QStringLiteral("No steps to execute"));
        return;
    }
    d->steps = steps;
    d->params = params;
    d->finalCallback = std::move(finalCallback);
    d->currentStepIndex = 0;
    // Set before uploadStarted goes out, so that a directly connected slot asking for another flow
    // is refused instead of overwriting this one.
    d->busy = true;
    if (announce)
        emit uploadStarted(tr("Uploading cloud file..."));
    // If every step finishes at once, the whole flow ends inside this call and busy is already
    // false when runSteps returns.
    d->executeNextStep();
}

void VgCloudUploaderPrivate::executeNextStep()
{
    if (currentStepIndex >= steps.size()) {
        onStepFinished(true, QString());
        return;
    }
    qInfo() << "m_currentStepIndex:" << currentStepIndex;
    // Copies: the step may end the flow, and with it the list and the map, before it returns.
    const VgCloudUploader::StepOperation operation = steps.at(currentStepIndex).operation;
    const QVariantMap stepParams = params;
    // A step has to call back exactly once: a second success would raise the index again and pass
    // over a step that has not finished.
    operation(stepParams, [this](bool success, const QString& message) { onStepFinished(success, message); });
}

void VgCloudUploaderPrivate::onStepFinished(bool success, const QString& message)
{
    // The index moves only on success. With five steps, success at index 4 makes it 5, which is no
    // longer below the size, so the flow ends; a failure ends it at whatever index it stands.
    if (success && ++currentStepIndex < steps.size()) {
        executeNextStep();
        return;
    }
    // The callback is taken out and the state reset before it is called, so that it can start a
    // new flow. Resetting afterwards would wipe that flow's steps and its busy flag.
    const UploadCallback callback = std::move(finalCallback);
    resetFlow();
    if (callback)
        callback(success, success ? QString() : message);
    emit q->uploadFinished();
    // Registrations asked for while the flow ran go now, reading what the flow left.
    const QList<std::function<void()>> waiting = std::move(waitingDirect);
    waitingDirect.clear();
    // Each entry goes through runDirect again, because the callback, a slot or an earlier entry
    // may have started a new flow; it then returns to waitingDirect, which is why that list was
    // emptied first.
    for (const std::function<void()>& send : waiting)
        runDirect(send);
}

void VgCloudUploaderPrivate::resetFlow()
{
    steps.clear();
    params.clear();
    finalCallback = nullptr;
    currentStepIndex = 0;
    busy = false;
    // The sizes must not outlive the flow: 30 MB of old G-code would count against the next
    // project file and make one of 25 MB fail the limit. The addresses, the file name and the ids
    // stay.
    projectFileSize = 0;
    gcodeFileSize = 0;
}

void VgCloudUploaderPrivate::runDirect(std::function<void()> send)
{
    // Sends at once when idle. Otherwise the call is queued, and onStepFinished sends the queue in
    // the order of asking, whether the flow succeeded or failed.
    if (busy) {
        qInfo() << "VgCloudUploader: the registration waits for the running upload";
        waitingDirect.append(std::move(send));
        return;
    }
    send();
}

VgCloudUploader::UploadCallback VgCloudUploaderPrivate::flowCallback(const QString& label) const
{
    // Captures the label alone, so the callback does not depend on the uploader. Only failures are
    // logged.
    return [label](bool success, const QString& message) {
        if (!success)
            qInfo().noquote() << label << success << "errorMessage" << message;
    };
}

bool VgCloudUploader::checkUploadSize(QString* message) const
{
    // The project step calls this while the G-code size is still 0, the G-code step once both are
    // known. 30 MiB of project and 25 MiB of G-code thus pass the first check and fail the second.
    // Exactly 52428800 bytes (50 x 1048576) still pass.
    const qint64 total = d->projectFileSize + d->gcodeFileSize;
    if (total <= qint64(52428800))
        return true;
    if (message)
        *message = tr("The total size of the project file and G-code exceeds the limit (50 MB). Current total: %1, "
                      "project: %2, G-code: %3.")
                       .arg(formatMegabytes(total), formatMegabytes(d->projectFileSize),
                            formatMegabytes(d->gcodeFileSize));
    return false;
}

qint64 VgCloudUploader::fileSizeOf(const QString& path)
{
    const QFileInfo info(path);
    // A missing file and an empty one both give 0, and the file steps treat them alike.
    return info.exists() ? info.size() : 0;
}

QString VgCloudUploader::formatMegabytes(qint64 bytes)
{
    // Counts in units of 1048576 bytes: 1572864 bytes give "1.50 MB".
    return QString::number(bytes / 1048576.0, 'f', 2) + QStringLiteral(" MB");
}

QList<VgCloudUploader::UploadStep> VgCloudUploaderPrivate::projectSteps()
{
    using Step = VgCloudUploader::UploadStep;
    QList<Step> list{
        {QStringLiteral("ProjectFile"), [this](const QVariantMap& p, UploadCallback done) { executeProjectFileStep(p, done); }},
        {QStringLiteral("Thumbnail"), [this](const QVariantMap& p, UploadCallback done) { executeThumbnailStep(p, done); }},
        {QStringLiteral("GCode"), [this](const QVariantMap& p, UploadCallback done) { executeGCodeStep(p, done); }},
    };
    // The kind of project is looked at once, while the list is built; the steps chosen here stay
    // even if another project is opened during the flow.
    if (isCloudProject()) {
        list.append({QStringLiteral("CloudSpace"), [this](const QVariantMap& p, UploadCallback done) {
                         executeCloudSpaceStepForCloudProject(p, done);
                     }});
        list.append({QStringLiteral("RecentFiles"), [this](const QVariantMap& p, UploadCallback done) {
                         executeRecentFilesStepForCloudProject(p, done);
                     }});
    } else {
        list.append({QStringLiteral("CloudSpace"),
                     [this](const QVariantMap& p, UploadCallback done) { executeCloudSpaceStep(p, done); }});
        list.append({QStringLiteral("RecentFiles"),
                     [this](const QVariantMap& p, UploadCallback done) { executeRecentFilesStep(p, done); }});
    }
    return list;
}

namespace uploaderFlowDetail {

const QString uploadLabel = QStringLiteral("VgCloudUploader::uploadProjectFile(const QString& filePath, const QString& fileName)");

// The local path of a "file:///" address (the scheme and host part go, the path's own "/" stays);
// anything else stays as it is.
QString withoutFileScheme(const QString& path)
{
    return path.startsWith(QLatin1String("file:///")) ? path.mid(7) : path;
}

} // namespace uploaderFlowDetail

void VgCloudUploader::uploadProjectFile(const QString& filePath, const QString& fileName)
{
    runSteps(d->projectSteps(), {{QStringLiteral("filePath"), filePath}, {QStringLiteral("fileName"), fileName}},
             d->flowCallback(uploaderFlowDetail::uploadLabel), true);
}

void VgCloudUploader::uploadProjectFile(const QString& filePath)
{
    QString name;
    if (d->isCloudProject()) {
        // The name in the cloud wins over the local one. "box" becomes "box.vnx", "box.vnx" stays,
        // and an empty name ends up as "untitled.vnx".
        name = d->cloudInfo().fileName;
        if (name.isEmpty()) {
            qWarning() << "cloud file name empty";
            name = QStringLiteral("untitled");
        }
        if (!name.endsWith(QLatin1String(".vnx")))
            name += QStringLiteral(".vnx");
    } else {
        qDebug() << "edit saved";
        // executeProjectFileStep stores the name it was given here, so saving again reuses it;
        // after resetFileName it is empty.
        name = d->fileName;
    }
    uploadProjectFile(filePath, name);
}

void VgCloudUploader::uploadToRecentFiles(qint64 fileID)
{
    Q_UNUSED(fileID)
    runSteps({{QStringLiteral("RecentFiles"),
               [this](const QVariantMap& p, UploadCallback done) { d->executeRecentFilesStep(p, done); }}},
             {}, d->flowCallback(QStringLiteral("void VgCloudUploader::uploadToRecentFiles(qint64 fileID)")), false);
}

void VgCloudUploader::uploadProjectFileAndSaveID(const QString& filePath, const QString& projectTitle)
{
    // Runs without the uploadStarted announcement, but uploadFinished is still emitted at the end.
    runSteps({{QStringLiteral("ProjectFile"),
               [this](const QVariantMap& p, UploadCallback done) { d->executeProjectFileStep(p, done); }},
              {QStringLiteral("Thumbnail"),
               [this](const QVariantMap& p, UploadCallback done) { d->executeThumbnailStep(p, done); }},
              {QStringLiteral("RecentFiles"),
               [this](const QVariantMap& p, UploadCallback done) { d->executeRecentFilesStepForLocalFile(p, done); }}},
             {{QStringLiteral("filePath"), uploaderFlowDetail::withoutFileScheme(filePath)},
              {QStringLiteral("fileName"), projectTitle}},
             d->flowCallback(uploaderFlowDetail::uploadLabel), false);
}

void VgCloudUploader::uploadLocalFileToRecentFiles(const QString& filePath, const QString& projectTitle)
{
    // A refused flow changes nothing, not even the address.
    if (d->busy) {
        // runSteps makes the same check, but only after projectFileUrl has been written below,
        // which would replace the address the running flow is using.
        d->flowCallback(uploaderFlowDetail::uploadLabel)(false, QStringLiteral("Another upload flow is already in progress"));
        return;
    }
    // No project file is uploaded in this flow, so the path as given takes the place of the
    // server's address. The suppressNetworkErrorPopup parameter keeps the thumbnail step from
    // emitting uploadError on a network failure; the flow fails all the same.
    d->projectFileUrl = filePath;
    runSteps({{QStringLiteral("Thumbnail"),
               [this](const QVariantMap& p, UploadCallback done) { d->executeThumbnailStep(p, done); }},
              {QStringLiteral("RecentFiles"),
               [this](const QVariantMap& p, UploadCallback done) { d->executeRecentFilesStepForLocalFile(p, done); }}},
             {{QStringLiteral("filePath"), uploaderFlowDetail::withoutFileScheme(filePath)},
              {QStringLiteral("fileName"), projectTitle},
              {QStringLiteral("suppressNetworkErrorPopup"), true}},
             d->flowCallback(uploaderFlowDetail::uploadLabel), true);
}

void VgCloudUploader::resetFileId()
{
    d->fileId = 0;
    // Emitted even if the id was 0 before. The target id below is no property and has no such
    // signal.
    emit fileIdChanged();
    qDebug() << "VgCloudUploader: file id reset to 0";
}

void VgCloudUploader::resetTargetId()
{
    d->targetId = 0;
    qDebug() << "VgCloudUploader: target id reset to 0";
}

void VgCloudUploader::resetFileName()
{
    d->fileName.clear();
}

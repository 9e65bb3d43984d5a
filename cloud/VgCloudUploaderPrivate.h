#pragma once
// What the parts of the cloud uploader share: the flow's state, the results that outlive a flow,
// the peers and the request conventions.
#include "cloud/CloudEnvelope.h"
#include "cloud/CloudReplyGate.h"
#include "cloud/VgCloudUploader.h"
#include "document/CloudFileInfo.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTemporaryFile>
#include <functional>
#include <memory>
#include <string_view>

class CloudProjectSource;
class GcodeProgram;
class HttpManager;
class HttpManagerReplyWrapper;
class QHttpMultiPart;
class WebCommon;
class WkProject;

class VgCloudUploaderPrivate
{
public:
    using UploadCallback = VgCloudUploader::UploadCallback;
    using Wrapper = std::shared_ptr<HttpManagerReplyWrapper>;

    explicit VgCloudUploaderPrivate(VgCloudUploader* owner);

    QString sessionId() const;
    WkProject* project() const;
    // The open project came from the cloud; its record then names the cloud file.
    bool isCloudProject() const;
    CloudFileInfo cloudInfo() const;

    // Runner.
    void executeNextStep();
    void onStepFinished(bool success, const QString& message);
    void resetFlow();
    UploadCallback flowCallback(const QString& label) const;
    // A direct registration runs now, or once the running flow has ended.
    void runDirect(std::function<void()> send);

    // Requests: the file service's multipart upload and the application service's records.
    void sendFile(QHttpMultiPart* multipart, CloudReplyGate::Handler handler);
    void sendRecord(const QJsonObject& body, const char* label, bool warnWithoutSession, CloudReplyGate::Handler handler);
    void track(const Wrapper& wrapper, CloudReplyGate::Handler handler);
    // The running project's cloud entry: scene, source, the three addresses, and for a cloud
    // project name, id and draft id.
    QJsonObject cloudEntryBody(const char* scene, const QString& name) const;
    // A temporary file for the running step, kept until the step ends.
    bool createStepFile(const QString& nameTemplate, std::string_view bytes);
    void endStep(const UploadCallback& done, bool success, const QString& message);
    void releaseGenerator();

    // Steps.
    void executeProjectFileStep(const QVariantMap& params, const UploadCallback& done);
    void executeThumbnailStep(const QVariantMap& params, const UploadCallback& done);
    void executeGCodeStep(const QVariantMap& params, const UploadCallback& done);
    void uploadGCode(const GcodeProgram& program, const UploadCallback& done);
    void executeCloudSpaceStep(const QVariantMap& params, const UploadCallback& done);
    void executeCloudSpaceStepForCloudProject(const QVariantMap& params, const UploadCallback& done);
    void executeRecentFilesStep(const QVariantMap& params, const UploadCallback& done);
    void executeRecentFilesStepForCloudProject(const QVariantMap& params, const UploadCallback& done);
    void executeRecentFilesStepForLocalFile(const QVariantMap& params, const UploadCallback& done);
    void answerCloudSpace(const CloudReply& reply, bool cloudVariant, const UploadCallback& done);
    void answerRecentFiles(const CloudReply& reply, bool clearGCode, bool suppressPopup, const UploadCallback& done);
    QList<VgCloudUploader::UploadStep> projectSteps();

    VgCloudUploader* q;
    HttpManager* transport = nullptr;
    CloudReplyGate gate;
    QList<Wrapper> pending;
    int idleTimeoutMs = 20000;
    QPointer<WebCommon> webCommon;
    CloudProjectSource* source = nullptr;
    QString tempFolder;

    // The running flow.
    QList<VgCloudUploader::UploadStep> steps;
    int currentStepIndex = 0;
    QVariantMap params;
    UploadCallback finalCallback;
    bool busy = false;
    qint64 projectFileSize = 0;
    qint64 gcodeFileSize = 0;
    std::unique_ptr<QTemporaryFile> stepFile;
    QPointer<QObject> generator;
    QList<std::function<void()>> waitingDirect;

    // What outlives a flow.
    QString projectFileUrl;
    QString thumbnailUrl;
    QString gcodeUrl;
    QString fileName;
    qint64 fileId = 0;
    qint64 targetId = 0;
};

// A record id as the service sends it: a whole JSON number, else 0.
qint64 cloudRecordId(const QJsonValue& value);

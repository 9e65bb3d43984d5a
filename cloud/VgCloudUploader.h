#pragma once
// Saves the open project to the user's cloud space: uploads the project file, a thumbnail and
// the program, then records them in the cloud space and in the recently opened files. Each
// operation is a flow of named steps run one after the other; one flow runs at a time and the
// first failure ends it. Requests travel on a transport thread of the uploader's own; every
// outcome is handled on the uploader's thread.
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>

class CloudProjectSource;
class VgCloudUploaderPrivate;
class WebCommon;

class VgCloudUploader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 fileId READ fileId NOTIFY fileIdChanged)
public:
    using UploadCallback = std::function<void(bool success, const QString& message)>;
    // Starts a step's work; calls its callback exactly once, at once or later.
    using StepOperation = std::function<void(const QVariantMap& params, UploadCallback done)>;
    struct UploadStep
    {
        QString name;
        StepOperation operation;
    };

    explicit VgCloudUploader(QObject* parent = nullptr);
    ~VgCloudUploader() override;

    // Peers: the cloud client (API base and the account's session) and the open project.
    void setWebCommon(WebCommon* webCommon);
    void setProjectSource(CloudProjectSource* source);
    // Where the thumbnail and the program wait for their upload (default: this user's private
    // temporary folder).
    void setTempFolder(const QString& folder);
    // A request that sees no progress for this long ends as a network failure (default 20 s).
    void setRequestIdleTimeoutMs(int milliseconds);

    qint64 fileId() const;
    qint64 targetId() const;
    bool isBusy() const;
    // The addresses the file steps stored for the record steps.
    QString projectFileUrl() const;
    QString thumbnailUrl() const;
    QString gcodeUrl() const;

    // The flow runner: refuses a flow while one runs and an empty list; announce emits
    // uploadStarted.
    void runSteps(const QList<UploadStep>& steps, const QVariantMap& params, UploadCallback finalCallback,
                  bool announce);
    // Whether project and program together stay within the 50 MiB limit; else the text.
    bool checkUploadSize(QString* message = nullptr) const;
    static qint64 fileSizeOf(const QString& path);
    static QString formatMegabytes(qint64 bytes);

signals:
    void fileIdChanged();
    void uploadError(const QString& errorStr);
    void uploadSuccess(const QString& errorStr);
    void uploadStarted(const QString& message);
    void uploadFinished();

public slots:
    void cloudSpaceUploadToCloudSpace();
    void cloudSpaceUploadToRecent();

public:
    Q_INVOKABLE void uploadProjectFile(const QString& filePath, const QString& fileName);
    Q_INVOKABLE void uploadProjectFile(const QString& filePath);
    Q_INVOKABLE void uploadCloudRecentFiles();
    Q_INVOKABLE void uploadToRecentFiles(qint64 fileID);
    Q_INVOKABLE void uploadProjectFileAndSaveID(const QString& filePath, const QString& projectTitle);
    Q_INVOKABLE void uploadLocalFileToRecentFiles(const QString& filePath, const QString& projectTitle);
    Q_INVOKABLE void resetFileId();
    Q_INVOKABLE void resetTargetId();
    Q_INVOKABLE void resetFileName();

private:
    friend class VgCloudUploaderPrivate;
    std::unique_ptr<VgCloudUploaderPrivate> d;
};

#pragma once
// Usage events of the user interface and the application, queued by type (one pending entry per
// type, a later report of the same type replacing its reason and parameter) and posted to the
// analytics service 1000 ms after the last one arrived, one request per type. It also measures
// how long the main window is active. Nothing goes out before appDir is set.
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class AnalyticsReporterPrivate;

class AnalyticsReporter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString appDir READ appDir WRITE setAppDir NOTIFY appDirChanged)
    Q_PROPERTY(QString sessionId READ sessionId WRITE setSessionId NOTIFY sessionIdChanged)
    Q_PROPERTY(bool windowActive READ windowActive WRITE setWindowActive NOTIFY windowActiveChanged)
public:
    enum EventType {
        TriggerLoginEvent,
        LoginSuccessEvent,
        ShowCanvasEvent,
        ProcessingEvent,
        ContourTracingEvent,
        SmartFillEvent,
        MaterialArrayEvent,
        ShowHomeEvent,
        AiMattingEvent,
        ShowImagesEvent,
        ImportEvent,
        NewTextEvent,
        NewVectorEvent,
        NewShapeEvent,
        DeviceConnectEvent,
        ProcessingSizeEvent,
        SoftwareStartEvent,
        UserStayTimeEvent,
        MaterialLinkEvent,
        SaveCloudEvent,
    };
    Q_ENUM(EventType)

    enum TriggerReason {
        ReasonNone,
        TriggerLoginReasonLogin,
        TriggerLoginReasonLike,
        TriggerLoginReasonComment,
        TriggerLoginReasonDownload,
        TriggerLoginReasonMake,
        TriggerLoginReasonUpload,
        TriggerLoginReasonImages,
        TriggerLoginReasonAutoFill,
        TriggerLoginReason3DTo2D,
        TriggerLoginReasonAddMaterial,
        TriggerLoginReasonAiLens,
        TriggerLoginReasonShare,
        TriggerLoginReasonAiMatting,
        TriggerLoginReasonSaveCloud,
        ShowCanvasReasonWebNewProject,
        ShowCanvasReasonMakeIt,
        ShowCanvasReasonClick,
        ProcessingReasonProject,
        ProcessingReasonNewProject,
        ProcessingReasonLocalProject,
        MaterialLinkReasonProjectDetail,
        MaterialLinkReasonWorkSpaceMaterial,
    };
    Q_ENUM(TriggerReason)

    // What a processing report carries about the job: the engrave kit, the modes of the
    // project's layers and, by material name code, the material of the last layer using it.
    struct ProcessingFacts
    {
        int engraveKit = 0;
        QList<int> layerModes;
        QMap<int, QJsonObject> materials;
    };
    using ProcessingFactsSource = std::function<ProcessingFacts()>;

    explicit AnalyticsReporter(QObject* parent = nullptr);
    ~AnalyticsReporter() override;

    QString appDir() const;
    // A new non-empty folder loads the client id from its "reporter.ini".
    void setAppDir(const QString& appDir);
    QString sessionId() const;
    void setSessionId(const QString& sessionId);
    bool windowActive() const;
    void setWindowActive(bool active);

    // Handed in by the owner of the project and the device; none gives kit 0 and no layers.
    void setProcessingFacts(ProcessingFactsSource source);
    // The analytics service, without a trailing "/"; the build's by default.
    void setBaseUrl(const QString& baseUrl);
    // How long the queue waits after the last event; 1000 ms by default.
    void setBatchDelayMs(int milliseconds);
    QString clientId() const;

    // Every type queued since the reporter was made.
    bool wasReported(EventType e) const;

public slots:
    void reportCommonEvent(AnalyticsReporter::EventType e, AnalyticsReporter::TriggerReason reason = ReasonNone,
                           const QVariant& params = QVariant());
    // Queues the whole seconds the window has been active since the last report.
    void reportDuration();

signals:
    void appDirChanged();
    void sessionIdChanged();
    void windowActiveChanged();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    std::unique_ptr<AnalyticsReporterPrivate> d;
};

#pragma once
// Usage events of the user interface and the application, queued by type: one pending entry
// per type, a later report of the same type replacing its reason and parameter.
#include <QObject>
#include <QVariant>

#include <memory>

class AnalyticsReporterPrivate;

class AnalyticsReporter : public QObject
{
    Q_OBJECT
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

    explicit AnalyticsReporter(QObject* parent = nullptr);
    ~AnalyticsReporter() override;

    // The reason and parameter waiting for a type; ReasonNone and an invalid value when none.
    TriggerReason pendingReason(EventType e) const;
    QVariant pendingParams(EventType e) const;
    // Every type queued since the reporter was made.
    bool wasReported(EventType e) const;

public slots:
    void reportCommonEvent(AnalyticsReporter::EventType e, AnalyticsReporter::TriggerReason reason = ReasonNone,
                           const QVariant& params = QVariant());

private:
    std::unique_ptr<AnalyticsReporterPrivate> d;
};

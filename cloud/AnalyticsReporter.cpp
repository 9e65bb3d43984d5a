/*
 * Collects usage events, holds them until reports pause, then posts each one as JSON with the
 * client and session ids in the headers. reportCommonEvent files an event under its type and
 * restarts the batch timer; timerEvent later takes the pending events and has items build each
 * body. The same timerEvent serves a one-second tick that watches how long the window has been
 * active. Nothing is sent while the application directory is empty, since the client id is loaded
 * from there; events reported earlier stay pending.
 */
#include "cloud/AnalyticsReporter.h"

#include "cloud/CloudAddresses.h"
#include "net/HttpManager.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QSettings>
#include <QTimerEvent>
#include <QUuid>
#include <QVersionNumber>

namespace {

// A long stay is reported in slices of about a minute, so an abrupt end loses only the last slice.
constexpr int stayReportMs = 60000;

// The position in the list is the event type's number, so a new name has to go where its enum
// value points; inserting one elsewhere shifts all the names after it. A number outside the list
// gives an empty string.
QString eventName(int type)
{
    static const QStringList names{
        QStringLiteral("triggerUserLogin"),
        QStringLiteral("userLoginSuccess"),
        QStringLiteral("pageShowCanvas"),
        QStringLiteral("buttonClickProcessing"),
        QStringLiteral("buttonClickTrace"),
        QStringLiteral("buttonClickSmartFill"),
        QStringLiteral("buttonClickMaterialTestArray"),
        QStringLiteral("pageShowHome"),
        QStringLiteral("buttonClickAiImageCutout"),
        QStringLiteral("buttonClickCanvasImage"),
        QStringLiteral("buttonClickCanvasImportFile"),
        QStringLiteral("buttonClickCanvasWriteWord"),
        QStringLiteral("buttonClickCanvasPen"),
        QStringLiteral("buttonClickCanvasShape"),
        QStringLiteral("deviceConnect"),
        QStringLiteral("buttonClickCarryProcessingFileSize"),
        QStringLiteral("softwareStart"),
        QStringLiteral("userStayTime"),
        QStringLiteral("buttonClickMaterialLink"),
        QStringLiteral("buttonClickSaveCloudFile"),
    };
    return names.value(type);
}

// Looked up by position like eventName; the empty first entry makes the real names start at 1.
QString reasonName(int reason)
{
    static const QStringList names{
        QString(),
        QStringLiteral("triggerUserLoginByClickLogin"),
        QStringLiteral("triggerUserLoginByClickLike"),
        QStringLiteral("triggerUserLoginByClickComment"),
        QStringLiteral("triggerUserLoginByClickDownload"),
        QStringLiteral("triggerUserLoginByClickMake"),
        QStringLiteral("triggerUserLoginByClickUpload"),
        QStringLiteral("triggerUserLoginByClickImages"),
        QStringLiteral("triggerUserLoginByClickAutoFill"),
        QStringLiteral("triggerUserLoginByClick3DTo2D"),
        QStringLiteral("triggerUserLoginByClickAddMaterial"),
        QStringLiteral("triggerUserLoginByClickAiLens"),
        QStringLiteral("triggerUserLoginByClickShare"),
        QStringLiteral("triggerUserLoginByClickAIImageCutout"),
        QStringLiteral("triggerUserLoginByClickSaveCloudFile"),
        QStringLiteral("pageShowCanvasByClickNewProject"),
        QStringLiteral("pageShowCanvasByClickProjectDetailMakeIt"),
        QStringLiteral("pageShowCanvasByClickWorkSpace"),
        QStringLiteral("buttonClickProcessingByProject"),
        QStringLiteral("buttonClickProcessingByNewProject"),
        QStringLiteral("buttonClickProcessingByLocalProject"),
        QStringLiteral("buttonClickMaterialLinkByProjectDetail"),
        QStringLiteral("buttonClickMaterialLinkByWorkSpaceMaterial"),
    };
    return names.value(reason);
}

// The empty string returned for other types is what items tests to leave them out.
QString carryName(int type)
{
    static const QMap<int, QString> names{
        {AnalyticsReporter::ContourTracingEvent, QStringLiteral("buttonClickCarryTrace")},
        {AnalyticsReporter::SmartFillEvent, QStringLiteral("buttonClickCarrySmartFill")},
        {AnalyticsReporter::MaterialArrayEvent, QStringLiteral("buttonClickCarryMaterialTestArray")},
        {AnalyticsReporter::AiMattingEvent, QStringLiteral("buttonClickCarryAiImageCutout")},
    };
    return names.value(type);
}

// The kit number is the list position, 0 to 3; other numbers give an empty name.
QString engraveKitName(int kit)
{
    static const QStringList names{
        QStringLiteral("buttonClickCarryPlaneProcessingStandardPlate"),
        QStringLiteral("buttonClickCarryPlaneProcessingHoneycombPlate"),
        QStringLiteral("buttonClickCarryRotaryProcessingRollerKit"),
        QStringLiteral("buttonClickCarryRotaryProcessingChuckKit"),
    };
    return names.value(kit);
}

QString processingTypeName(int mode)
{
    static const QStringList names{
        QStringLiteral("buttonClickCarryProcessingTypeLineEngraving"),
        QStringLiteral("buttonClickCarryProcessingTypeFillEngraving"),
        QStringLiteral("buttonClickCarryProcessingTypeLineCutting"),
        QStringLiteral("buttonClickCarryProcessingTypeImageEngraving"),
    };
    return names.value(mode);
}

// Packs the version into one number that grows with it: 1.2.3 becomes 65536 + 512 + 3 = 66051.
// This holds while the minor and micro parts stay below 256. A missing part counts as 0.
QByteArray versionCode(const QString& version)
{
    const QVersionNumber number = QVersionNumber::fromString(version);
    return QByteArray::number((number.majorVersion() << 16) | (number.minorVersion() << 8) | number.microVersion());
}

} // namespace

class AnalyticsReporterPrivate
{
public:
    void loadSettings();
    QJsonArray items(int type, int reason, const QVariant& parameter) const;

    bool windowActive = false;
    std::shared_ptr<HttpManager> transport;
    QString appDir;
    QString clientId;
    QString sessionId;
    // Invalid while the window is inactive after a deactivation, which stops the counting of stay
    // time.
    QElapsedTimer stayTimer;
    // 0 means that no batch is waiting.
    int batchTimerId = 0;
    // Both pending maps are keyed by event type and are filled and cleared together.
    QMap<int, int> pendingReasons;
    QMap<int, QVariant> pendingParams;
    // Not cleared when a batch goes out: a processing report lists the features used since the
    // reporter was created.
    QSet<int> reportedEvents;
    QString baseUrl;
    int batchDelayMs = 1000;
    AnalyticsReporter::ProcessingFactsSource processingFacts;
};

void AnalyticsReporterPrivate::loadSettings()
{
    const QString path = appDir + QStringLiteral("/reporter.ini");
    QSettings settings(path, QSettings::IniFormat);
    // A stored id is kept, so the installation goes by the same id from run to run; only a file
    // without one gets a new id.
    clientId = settings.value(QStringLiteral("clientId")).toString();
    if (!clientId.isEmpty())
        return;
    clientId = QUuid::createUuid().toString();
    settings.setValue(QStringLiteral("clientId"), clientId);
    // Writes the file now, so that it exists when its permissions are narrowed.
    settings.sync();
    // The installation's identity is the user's own.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Builds the item list for one event. The event itself comes first; only a processing event is
// followed by further items that describe the job.
QJsonArray AnalyticsReporterPrivate::items(int type, int reason, const QVariant& parameter) const
{
    QJsonObject event{{QStringLiteral("eventId"), eventName(type)}};
    if (reason != AnalyticsReporter::ReasonNone)
        event.insert(QStringLiteral("eventOrigin"), reasonName(reason));
    switch (type) {
    case AnalyticsReporter::ImportEvent:
        event.insert(QStringLiteral("eventContent"), parameter.toString());
        break;
    // The parameter is read as a bool, so an event reported without one counts as a failure.
    case AnalyticsReporter::DeviceConnectEvent:
        event.insert(QStringLiteral("eventContent"),
                     parameter.toBool() ? QStringLiteral("success") : QStringLiteral("fail"));
        break;
    // For example, 1999999 bytes are 1.907 megabytes, which becomes 190 and then 1.9.
    case AnalyticsReporter::ProcessingSizeEvent:
        // Megabytes with two decimals, cut off rather than rounded.
        event.insert(QStringLiteral("eventValue"),
                     double(qint64(parameter.toDouble() / 1024.0 / 1024.0 * 100.0)) / 100.0);
        break;
    case AnalyticsReporter::UserStayTimeEvent:
        event.insert(QStringLiteral("eventValue"), parameter.toInt());
        break;
    // The parameter is a map with the keys url and materialId; a missing key is sent as an empty
    // string.
    case AnalyticsReporter::MaterialLinkEvent: {
        const QVariantMap link = parameter.toMap();
        event.insert(QStringLiteral("eventContent"), link.value(QStringLiteral("url")).toString());
        event.insert(QStringLiteral("bizType"), QStringLiteral("material"));
        event.insert(QStringLiteral("bizId"), link.value(QStringLiteral("materialId")).toString());
        break;
    }
    default:
        break;
    }
    QJsonArray result{event};
    if (type != AnalyticsReporter::ProcessingEvent)
        return result;

    // The facts are fetched while the batch is being sent, not when the event was reported, so
    // they describe the job as it stands then.
    const AnalyticsReporter::ProcessingFacts facts =
        processingFacts ? processingFacts() : AnalyticsReporter::ProcessingFacts();
    result.append(QJsonObject{{QStringLiteral("eventId"), engraveKitName(facts.engraveKit)}});
    // Several layers may share a mode, but each mode is listed once, in order of first appearance:
    // modes 1, 0, 1 give fill engraving, then line engraving.
    QSet<int> modes;
    for (int mode : facts.layerModes) {
        if (modes.contains(mode))
            continue;
        modes.insert(mode);
        result.append(QJsonObject{{QStringLiteral("eventId"), processingTypeName(mode)}});
    }
    // Each entry gives an item of its own, and one without an id is still listed, just without
    // bizId.
    for (auto it = facts.materials.constBegin(); it != facts.materials.constEnd(); ++it) {
        QJsonObject item{{QStringLiteral("eventId"), QStringLiteral("buttonClickCarryProcessingMaterial")},
                         {QStringLiteral("bizType"), QStringLiteral("material")}};
        if (it.value().contains(QStringLiteral("id")))
            item.insert(QStringLiteral("bizId"), it.value().value(QStringLiteral("id")));
        result.append(item);
    }
    for (int reported : reportedEvents)
        if (!carryName(reported).isEmpty())
            result.append(QJsonObject{{QStringLiteral("eventId"), carryName(reported)}});
    return result;
}

AnalyticsReporter::AnalyticsReporter(QObject* parent)
    : QObject(parent), d(std::make_unique<AnalyticsReporterPrivate>())
{
    d->transport = std::make_shared<HttpManager>();
    d->transport->start();
    d->baseUrl = CloudAddresses::fromBuild().analyticsBase;
    d->stayTimer.start();
    // This tick runs for the reporter's whole life and needs no stored id: timerEvent treats any
    // timer other than the batch timer as the tick.
    startTimer(1000, Qt::CoarseTimer);
    // Only queued here; it leaves with the first batch after the application directory is set.
    reportCommonEvent(SoftwareStartEvent);
}

AnalyticsReporter::~AnalyticsReporter()
{
    d->transport->stop();
}

QString AnalyticsReporter::appDir() const
{
    return d->appDir;
}

void AnalyticsReporter::setAppDir(const QString& appDir)
{
    if (appDir == d->appDir)
        return;
    d->appDir = appDir;
    // Emitted before the settings are loaded, so a directly connected handler that reads clientId
    // still gets the previous value.
    emit appDirChanged();
    if (!appDir.isEmpty())
        d->loadSettings();
}

QString AnalyticsReporter::sessionId() const
{
    return d->sessionId;
}

void AnalyticsReporter::setSessionId(const QString& sessionId)
{
    if (sessionId == d->sessionId)
        return;
    d->sessionId = sessionId;
    emit sessionIdChanged();
}

bool AnalyticsReporter::windowActive() const
{
    return d->windowActive;
}

void AnalyticsReporter::setWindowActive(bool active)
{
    if (active == d->windowActive)
        return;
    d->windowActive = active;
    emit windowActiveChanged();
    // Activation starts a fresh count. On deactivation the report has to come before invalidate,
    // because reportDuration does nothing with an invalid timer.
    if (active) {
        d->stayTimer.restart();
    } else {
        reportDuration();
        d->stayTimer.invalidate();
    }
}

void AnalyticsReporter::setProcessingFacts(ProcessingFactsSource source)
{
    // The source is called later from timerEvent, so whatever it captures must stay valid as long
    // as it is set here.
    d->processingFacts = std::move(source);
}

void AnalyticsReporter::setBaseUrl(const QString& baseUrl)
{
    // Read when a batch is posted, so it also applies to events already waiting. The request path
    // is appended with its own leading slash.
    d->baseUrl = baseUrl;
}

void AnalyticsReporter::setBatchDelayMs(int milliseconds)
{
    // Takes effect with the next reported event; a batch timer already running keeps its delay.
    d->batchDelayMs = milliseconds;
}

QString AnalyticsReporter::clientId() const
{
    return d->clientId;
}

void AnalyticsReporter::reportCommonEvent(AnalyticsReporter::EventType e, AnalyticsReporter::TriggerReason reason,
                                          const QVariant& params)
{
    // One slot per type: reporting a type again before the batch leaves replaces its reason and
    // parameter.
    d->pendingReasons.insert(e, reason);
    d->pendingParams.insert(e, params);
    d->reportedEvents.insert(e);
    // Each report restarts the wait, so a batch leaves only after a full delay without new events.
    if (d->batchTimerId != 0)
        killTimer(d->batchTimerId);
    d->batchTimerId = startTimer(d->batchDelayMs, Qt::CoarseTimer);
}

void AnalyticsReporter::reportDuration()
{
    if (!d->stayTimer.isValid())
        return;
    // Whole seconds only: 61.4 seconds are reported as 61. Below one second nothing is reported
    // and the timer runs on.
    const int seconds = int(d->stayTimer.elapsed() / 1000);
    if (seconds <= 0)
        return;
    reportCommonEvent(UserStayTimeEvent, ReasonNone, seconds);
    d->stayTimer.restart();
}

void AnalyticsReporter::timerEvent(QTimerEvent* event)
{
    // Qt timers repeat, so a batch timer that fires too early is left running and tries again
    // until the directory is set.
    if (d->appDir.isEmpty())
        return;
    // Done before the timer id is checked, so that the one-second tick gets here too.
    if (d->stayTimer.isValid() && d->stayTimer.elapsed() > stayReportMs)
        reportDuration();
    if (event->timerId() != d->batchTimerId)
        return;
    killTimer(d->batchTimerId);
    d->batchTimerId = 0;

    // The batch works on copies and the maps are emptied first, so an event reported while the
    // bodies are being built goes into the next batch instead of disturbing this loop.
    const QMap<int, int> reasons = d->pendingReasons;
    const QMap<int, QVariant> params = d->pendingParams;
    d->pendingReasons.clear();
    d->pendingParams.clear();

    const QString version = QStringLiteral(SCORVANE_VERSION);
    HttpHeaders headers;
    headers.insert("reqEndPoint", "windowsClient");
    headers.insert("version", version.toUtf8());
    headers.insert("versionCode", versionCode(version));
    headers.insert("clientId", d->clientId.toUtf8());
    // The session id is the one current at sending, even for events reported before it changed.
    headers.insert("sessionId", d->sessionId.toUtf8());
    // One request per event type, in order of the type's number rather than of reporting.
    for (auto it = reasons.constBegin(); it != reasons.constEnd(); ++it) {
        const QJsonObject body{{QStringLiteral("items"), d->items(it.key(), it.value(), params.value(it.key()))}};
        d->transport->post(d->baseUrl + QStringLiteral("/stat-api/event/report"),
                           QJsonDocument(body).toJson(QJsonDocument::Indented), headers,
                           HttpManager::LogRequest | HttpManager::LogResponse);
    }
}

// True as soon as the event is queued, whether or not it has been sent.
bool AnalyticsReporter::wasReported(EventType e) const
{
    return d->reportedEvents.contains(e);
}

/*
 * Answers an engraver's HTTP control interface and WebSocket status channel out of one in-memory
 * state. A request goes through the core's answer(), which looks for a scripted reply first and
 * otherwise runs the path's table row; the row reads or changes the state and its result is
 * wrapped as JSON or sent as raw bytes. The constructor fills the table, so start() only has to
 * open the two servers. Tests reach the same state from their own thread, and one mutex guards it
 * together with the table, the scripts, the delays and the pong switch.
 */
#include "tests/fakes/netengraver/FakeNetEngraver.h"

#include "app/shell/ThreadHandOver.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QUrlQuery>

#include <algorithm>

namespace fakes {

namespace {

using Endpoint = FakeNetEngraver::Endpoint;

QJsonObject requestJson(const HttpRequest& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// Calling it without an argument sends a payload of result 0; a row that wants an empty payload
// has to pass an empty QJsonObject itself.
NetEngraverAnswer accepted(const QJsonObject& payload = {{QStringLiteral("result"), 0}})
{
    return {0, payload, std::nullopt};
}

// The errorcode and null payload are placeholders here: answer() sends only the bytes once raw is
// set.
NetEngraverAnswer rawBody(const QByteArray& bytes)
{
    return {0, QJsonValue(), bytes};
}

// Fixed notation with three decimals, so x = 1.5 and zeros elsewhere gives
// "<1.500,0.000,0.000,0.000>".
QString machinePosition(const NetEngraverState& s)
{
    return QStringLiteral("<%1,%2,%3,%4>")
        .arg(s.x, 0, 'f', 3)
        .arg(s.y, 0, 'f', 3)
        .arg(s.z, 0, 'f', 3)
        .arg(s.a, 0, 'f', 3);
}

// A relative jog moves the head at once.
NetEngraverAnswer jog(const HttpRequest& request, NetEngraverState& s)
{
    const QJsonObject body = requestJson(request);
    const double distance = body.value(QStringLiteral("distance")).toDouble();
    double* const axes[] = {&s.x, &s.y, &s.z};
    // A missing or non-numeric axis becomes -1 and is refused below; a default of 0 would silently
    // move X instead.
    const int axis = body.value(QStringLiteral("axis")).toInt(-1);
    // Axis indexes the pointer array above, so this check must come before the move. A refused jog
    // leaves the position unchanged.
    if (axis < 0 || axis > 2)
        return {1, QJsonObject{{QStringLiteral("result"), 1}}, std::nullopt};
    *axes[axis] += distance;
    return accepted();
}

// GET homes every axis; a POST homes X and Y (axis 6) or Z (axis 2).
NetEngraverAnswer home(const HttpRequest& request, NetEngraverState& s)
{
    // A GET is mapped to -1 without looking at its body. A POST that names no axis reads as 0,
    // which matches neither branch: it is accepted and moves nothing.
    const int axis = request.method == "GET" ? -1 : requestJson(request).value(QStringLiteral("axis")).toInt();
    if (axis == -1 || axis == 6)
        s.x = s.y = 0.0;
    if (axis == -1 || axis == 2)
        s.z = 0.0;
    return accepted();
}

NetEngraverAnswer download(const HttpRequest& request, NetEngraverState& s)
{
    // The wanted name travels in the request's own header, and the whole header value is compared
    // with the stored name.
    const QString name = QString::fromUtf8(request.header("content-disposition"));
    for (const auto& file : qAsConst(s.files))
        if (file.first == name)
            return rawBody(file.second);
    // This 404 is the errorcode inside the JSON body; answer() does not turn it into an HTTP
    // status.
    return {404, QJsonObject{{QStringLiteral("result"), 1}}, std::nullopt};
}

// Status 0 idle, 1 writing, 2 done, as the engraver's status channel says it.
NetEngraverAnswer otaProgress(const HttpRequest&, NetEngraverState& s)
{
    if (s.otaProgress < 0)
        return accepted({{"status", 0}, {"progress", 0}});
    // Progress advances per poll, not with time. From 0 with a step of 25 the replies are 25, 50,
    // 75 and then done; with a step of 30 the fourth poll would reach 120 and is capped at 100.
    s.otaProgress = std::min(100, s.otaProgress + s.otaStep);
    if (s.otaProgress < 100)
        return accepted({{"status", 1}, {"progress", s.otaProgress}});
    // Back to "no update", so status 2 is reported once and the next poll says idle. The new
    // version appears in the same step, so a client that has seen status 2 reads it from then on.
    s.otaProgress = -1;
    if (!s.otaVersion.isEmpty())
        s.version = s.otaVersion;
    return accepted({{"status", 2}, {"progress", 100}});
}

// Replaces the content when the name exists, which keeps one entry per name; download() returns
// the first match, so an appended duplicate would never be handed out.
void storeFile(NetEngraverState& s, const QString& name, const QByteArray& content)
{
    for (auto& file : s.files) {
        if (file.first == name) {
            file.second = content;
            return;
        }
    }
    s.files.append({name, content});
}

// Every endpoint of the control interface with the engraver's answer; the unread settings
// simply accept.
QList<QPair<QByteArray, Endpoint>> defaultEndpoints()
{
    const auto acceptAll = [](const HttpRequest&, NetEngraverState&) { return accepted(); };
    QList<QPair<QByteArray, Endpoint>> rows{
        {"/work/start", [](const HttpRequest&, NetEngraverState& s) { return accepted({{"result", s.startResult}}); }},
        {"/work/preview", [](const HttpRequest&, NetEngraverState& s) { return accepted({{"result", s.previewResult}}); }},
        {"/work/state",
         [](const HttpRequest&, NetEngraverState& s) {
             // The empty object is passed explicitly because accepted() alone would put a result
             // of 0 in the payload.
             return s.workState ? accepted({{"state", *s.workState}}) : accepted(QJsonObject());
         }},
        {"/work/progress",
         [](const HttpRequest&, NetEngraverState& s) { return accepted({{"progress", QString::number(s.progress)}}); }},
        {"/work/mpos", [](const HttpRequest&, NetEngraverState& s) { return accepted({{"mpos", machinePosition(s)}}); }},
        {"/work/Jog", jog},
        {"/work/home", home},
        {"/work/getLayerType",
         [](const HttpRequest&, NetEngraverState& s) {
             return accepted({{"laserType", s.laserType}, {"laserClass", s.laserClass}});
         }},
        {"/work/upload",
         [](const HttpRequest& request, NetEngraverState& s) {
             // Kept for any action, so the latest upload of whatever kind replaces the previous
             // one here, while the uploads list keeps them all.
             s.lastUpload = request.body;
             const QString action = QUrlQuery(QString::fromUtf8(request.query)).queryItemValue(QStringLiteral("action"));
             s.uploads.append({action, request.body});
             // The camera configuration is kept as the file the program downloads again.
             if (action == QLatin1String("camera"))
                 storeFile(s, QStringLiteral("cameraConfig.txt"), request.body);
             return accepted();
         }},
        {"/work/probe",
         [](const HttpRequest&, NetEngraverState& s) {
             // Counts calls whatever their method or result, so a calibration POST raises it too.
             ++s.probeRuns;
             return accepted({{"result", s.probeResult}});
         }},
        {"/device/setLight",
         [](const HttpRequest& request, NetEngraverState& s) {
             // A request without a duty cycle stores -1, which looks the same as a light that was
             // never set.
             s.lightDuty = requestJson(request).value(QStringLiteral("dutyCycle")).toInt(-1);
             return accepted();
         }},
        {"/media/setExposure",
         [](const HttpRequest& request, NetEngraverState& s) {
             s.exposure = requestJson(request).value(QStringLiteral("exposureValue")).toInt();
             return accepted();
         }},
        {"/work/download", download},
        {"/upgrade/startOTA",
         [](const HttpRequest&, NetEngraverState& s) {
             // Zero marks an update as begun; the first progress poll then adds a step. Starting
             // again during an update takes it back to 0.
             s.otaProgress = 0;
             return accepted();
         }},
        {"/upgrade/getOtaProgress", otaProgress},
        {"/upgrade/queryOTA", [](const HttpRequest&, NetEngraverState& s) { return accepted({{"isAllow", s.otaAllowed}}); }},
        {"/system/getSN",
         [](const HttpRequest&, NetEngraverState& s) { return accepted({{"SN", s.serialNumber}, {"DN", s.deviceNumber}}); }},
        {"/system/basicInfo",
         [](const HttpRequest&, NetEngraverState& s) {
             return accepted({{"sn", s.serialNumber},
                              {"dn", s.deviceNumber},
                              {"mac", s.mac},
                              {"model", s.model},
                              {"firmwareVersion", s.version}});
         }},
        {"/system/setSN",
         [](const HttpRequest& request, NetEngraverState& s) {
             s.serialNumber = requestJson(request).value(QStringLiteral("sn")).toString();
             return accepted();
         }},
        {"/system/getCurVersion", [](const HttpRequest&, NetEngraverState& s) { return accepted({{"curversion", s.version}}); }},
        {"/system/log", [](const HttpRequest&, NetEngraverState& s) { return rawBody(s.log); }},
        {"/device/getFanDelay", [](const HttpRequest&, NetEngraverState& s) { return accepted({{"fanDelay", s.fanDelay}}); }},
        {"/device/setFanDelay",
         [](const HttpRequest& request, NetEngraverState& s) {
             s.fanDelay = requestJson(request).value(QStringLiteral("fanDelay")).toInt();
             return accepted();
         }},
        {"/media/getFireDetect", [](const HttpRequest&, NetEngraverState& s) { return accepted({{"switch", s.fireDetect}}); }},
        {"/media/setFireDetect",
         [](const HttpRequest& request, NetEngraverState& s) {
             s.fireDetect = requestJson(request).value(QStringLiteral("switch")).toString();
             return accepted();
         }},
        {"/media/getCapturePhoto", [](const HttpRequest&, NetEngraverState& s) { return rawBody(s.photo); }},
        {"/media/getExposure", [](const HttpRequest&, NetEngraverState& s) { return accepted({{"exposureValue", s.exposure}}); }},
        {"/media/getFramsizes",
         [](const HttpRequest&, NetEngraverState& s) {
             return accepted({{"framSizesList", QJsonArray::fromStringList(s.frameSizes)}});
         }},
        {"/media/cameraVersion",
         [](const HttpRequest&, NetEngraverState& s) { return accepted({{"firmware_version", s.cameraVersion}}); }},
    };
    // These paths reply with result 0 and leave the state alone. One that needs real behaviour can
    // be given a row through setEndpoint, which replaces the entry made here.
    for (const char* path :
         {"/work/pause", "/work/restart", "/work/stop", "/work/reset", "/work/fire", "/work/unfire", "/work/unlock%20",
          "/work/setFocus", "/work/getWorkArea", "/work/estimatedTime", "/work/elapsedTime",
          "/work/RemainingTime", "/system/getDeviceModel",
          "/system/getAirAssist", "/system/setAirAssist", "/system/getCurrTimeZone", "/system/setCurrTimeZone",
          "/system/getFanConfig", "/system/setFanConfig", "/system/getFileAuth", "/system/getOpenCoverStop",
          "/system/setOpenCoverStop", "/system/getScreenLightVal", "/system/setScreenLightVal", "/system/getScreenOff",
          "/system/setScreenOff", "/system/getStorSpace", "/system/getworkSub", "/system/setDevRestore",
          "/device/setBeeper", "/device/assistLight"})
        rows.append({path, acceptAll});
    return rows;
}

} // namespace

// Holds the servers and all that their callbacks share. The servers are declared first and
// therefore destroyed last, after the mutex and tables the callbacks use, so they have to be
// stopped before this object goes away.
class FakeNetEngraverCore
{
public:
    FakeHttpServer http;
    FakeWebSocketPeer channel;
    QHostAddress address;
    mutable QMutex mutex;
    NetEngraverState state;
    QHash<QByteArray, Endpoint> endpoints;
    QHash<QByteArray, HttpReply> scripts;
    QHash<QByteArray, int> delays;
    bool answersPings = true;

    void route(const QByteArray& path)
    {
        // The handler captures only the path and looks up its script, row and delay per request,
        // so later changes to them apply without routing again.
        http.route(path, [this, path](const HttpRequest& request) { return answer(path, request); });
    }

    HttpReply answer(const QByteArray& path, const HttpRequest& request)
    {
        // Held while the row runs. The mutex is not recursive, so a row must work on the state it
        // is given; calling state() or updateState() on the same fake from inside it would
        // deadlock.
        vg::VisibleMutexLocker lock(&mutex);
        const int delay = delays.value(path);
        if (scripts.contains(path)) {
            HttpReply reply = scripts.value(path);
            // The longer delay wins, they are not added: a script of 500 ms on a path delayed by
            // 200 ms waits 500 ms.
            reply.delayMs = qMax(reply.delayMs, delay);
            return reply;
        }
        const NetEngraverAnswer result = endpoints.value(path)(request, state);
        HttpReply reply;
        reply.delayMs = delay;
        // Raw bytes take precedence, and an errorcode set beside them is not sent.
        if (result.raw) {
            reply.body = *result.raw;
            reply.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/octet-stream")));
        } else {
            QJsonObject object{{QStringLiteral("errorcode"), result.errorcode}};
            // Undefined leaves the key out, whereas a default-built QJsonValue is null and is sent
            // as "payload":null.
            if (!result.payload.isUndefined())
                object.insert(QStringLiteral("payload"), result.payload);
            reply.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
            reply.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        }
        return reply;
    }
};

FakeNetEngraver::FakeNetEngraver()
    : core(std::make_unique<FakeNetEngraverCore>())
{
    for (const auto& row : defaultEndpoints())
        setEndpoint(row.first, row.second);
    // The rule asks for the switch each time it is called, so setAnswersPings also affects
    // connections that are already open. The raw pointer stays valid because the core owns the
    // channel.
    core->channel.setPongRule([c = core.get()](int) {
        vg::VisibleMutexLocker lock(&c->mutex);
        return c->answersPings;
    });
}

FakeNetEngraver::~FakeNetEngraver()
{
    // Must run while the core is whole, since the server callbacks use its mutex and tables.
    stop();
}

bool FakeNetEngraver::start(const QHostAddress& address, quint16 httpPort, quint16 webSocketPort)
{
    core->address = address;
    // The channel is not tried when the HTTP port fails. If only the channel fails, the HTTP
    // server is already listening, and stop() or the destructor closes it.
    return core->http.start(address, httpPort) && core->channel.start(address, webSocketPort);
}

void FakeNetEngraver::stop()
{
    // State, rows, scripts and delays survive, so a later start() continues with them.
    core->http.stop();
    core->channel.stop();
}

QHostAddress FakeNetEngraver::address() const
{
    return core->address;
}

quint16 FakeNetEngraver::httpPort() const
{
    return core->http.port();
}

quint16 FakeNetEngraver::webSocketPort() const
{
    return core->channel.port();
}

void FakeNetEngraver::setEndpoint(const QByteArray& path, Endpoint endpoint)
{
    {
        // The row is stored before the path is routed, so a first request finds it. The inner
        // scope releases the mutex before calling into the server.
        vg::VisibleMutexLocker lock(&core->mutex);
        core->endpoints.insert(path, std::move(endpoint));
    }
    core->route(path);
}

void FakeNetEngraver::script(const QByteArray& path, const HttpReply& reply)
{
    {
        vg::VisibleMutexLocker lock(&core->mutex);
        core->scripts.insert(path, reply);
    }
    // Routing is needed for a path that has no row yet; without it the script would be stored but
    // not reached.
    core->route(path);
}

void FakeNetEngraver::scriptAnswer(const QByteArray& path, int errorcode, const QJsonValue& payload)
{
    QJsonObject object{{QStringLiteral("errorcode"), errorcode}};
    if (!payload.isUndefined())
        object.insert(QStringLiteral("payload"), payload);
    // Builds the same errorcode and payload envelope as answer(), so a client sees no difference
    // from a row's reply.
    script(path, HttpReply{200, QJsonDocument(object).toJson(QJsonDocument::Compact)});
}

void FakeNetEngraver::clearScript(const QByteArray& path)
{
    vg::VisibleMutexLocker lock(&core->mutex);
    // A scripted request never ran the row, so the row resumes from the state as it stood, apart
    // from what other calls changed.
    core->scripts.remove(path);
}

void FakeNetEngraver::setDelay(const QByteArray& path, int milliseconds)
{
    vg::VisibleMutexLocker lock(&core->mutex);
    // Applies to scripted replies and rows alike; a delay of 0 removes the wait.
    core->delays.insert(path, milliseconds);
}

NetEngraverState FakeNetEngraver::state() const
{
    vg::VisibleMutexLocker lock(&core->mutex);
    // Returns a copy taken under the lock, so the values belong together but do not follow later
    // requests.
    return core->state;
}

void FakeNetEngraver::updateState(const std::function<void(NetEngraverState&)>& change)
{
    vg::VisibleMutexLocker lock(&core->mutex);
    // The change runs under the lock and is seen by requests as one step. It must not call back
    // into locking methods of this fake, such as state() or script(), or it deadlocks.
    change(core->state);
}

QList<HttpRequest> FakeNetEngraver::requests() const
{
    return core->http.requests();
}

QList<QByteArray> FakeNetEngraver::requestPaths() const
{
    QList<QByteArray> paths;
    // Built from the request log, so it is empty after clearRequests() and misses requests made
    // while keeping is off.
    for (const HttpRequest& request : core->http.requests())
        paths.append(request.path);
    return paths;
}

void FakeNetEngraver::clearRequests()
{
    core->http.clearRequests();
}

void FakeNetEngraver::setKeepingRequests(bool keep)
{
    core->http.setKeepingRequests(keep);
}

int FakeNetEngraver::requestCount() const
{
    return core->http.requestCount();
}

void FakeNetEngraver::push(const QByteArray& json)
{
    // Sends the text as given and does not touch the state: a test that pushes a new work state
    // and also expects it from "/work/state" has to call updateState as well.
    core->channel.sendText(json);
}

void FakeNetEngraver::setAnswersPings(bool answer)
{
    vg::VisibleMutexLocker lock(&core->mutex);
    core->answersPings = answer;
}

QList<WebSocketEvent> FakeNetEngraver::channelEvents() const
{
    return core->channel.events();
}

int FakeNetEngraver::channelConnections() const
{
    return core->channel.openConnections();
}

} // namespace fakes

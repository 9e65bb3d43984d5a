/*
 * Turns engraver operations into HTTP requests and hands each reply to the caller's callback. An
 * endpoint method picks the path, the fields and the log flags; a request helper of the private
 * object builds the URL from the current host and gets a reply wrapper; commonProcess then
 * attaches the handler that logs the body, parses it and runs the callback. The host and the idle
 * limits are shared between threads under one mutex and read when a request is made, so setHost
 * has to come before the first request. Nothing about a single request is stored in the driver:
 * its state travels in the wrapper and the handler.
 */
#include "device/http/HttpDeviceDriver.h"

#include "device/http/HttpDeviceDriverPrivate.h"
#include "net/HeaderText.h"
#include "net/HttpManagerReplyWrapper.h"
#include "net/ReplyLimits.h"
#include "net/SharedHttpManager.h"

#include <QDebug>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QMutexLocker>
#include <QUrl>
#include <QUrlQuery>

namespace vgd {

namespace {

// Reply bodies beyond this are logged by their size only (photos and logs are megabytes).
constexpr int loggedReplyLimit = 4096;

// Stands in for a null wrapper: commonProcess and setIdleTimeout are called on the result without
// a test, and the caller learns of the missing manager through the same callback as of a network
// error.
ReplyWrapper noManager()
{
    return HttpManagerReplyWrapper::failed(QNetworkReply::OperationCanceledError,
                                           QStringLiteral("HTTP manager is gone"));
}

// Gives the enumerator's own name, so error 0 reads "NoError" in the log. valueToKey returns null
// for a number outside the enum, which becomes an empty string here.
QString networkErrorName(QNetworkReply::NetworkError error)
{
    return QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error));
}

// Runs for every reply, failed ones included, before the callback, so the log shows what arrived
// even when the callback goes wrong.
void logReply(QNetworkReply* reply, const QByteArray& body)
{
    // Up to the first zero byte, as binary bodies would otherwise flood the log.
    const QByteArray text(body.constData());
    // The limit is tested on the text before the first zero byte, but the size shown is that of
    // the whole body. A text of 5000 bytes is logged as "(5000 bytes)", one of exactly 4096 in
    // full, and a photo whose fifth byte is zero as its first four bytes.
    const QString shown = text.size() > loggedReplyLimit ? QStringLiteral("(%1 bytes)").arg(body.size())
                                                         : QString::fromUtf8(text);
    const QNetworkReply::NetworkError error = reply ? reply->error() : QNetworkReply::UnknownNetworkError;
    // All three values go into one arg() call, which replaces the markers in a single pass. With
    // chained calls a "%2" inside the reply body would be taken for a marker.
    qDebug().noquote() << QStringLiteral("[vgd::HttpDeviceDriverPrivate::commonProcess] - res_data: %1 %2 %3")
                              .arg(shown, networkErrorName(error),
                                   vg::util::replyErrorText(reply));
}

// Never fails: an empty, malformed or non-object body ends as an empty map, hence errorcode 0 and
// an invalid payload. Photos and logs come this way too, which is why succeeded() can hold for
// them though they are not JSON; their content is in the raw body.
HttpResponse responseOf(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!body.isEmpty() && !document.isObject())
        qWarning() << "[vgd::HttpDeviceDriverPrivate::commonProcess] - reply is not a JSON object:" << body.size()
                   << "bytes";
    return HttpDeviceDriver::parseResponse(document.object().toVariantMap());
}

// Covers the transfer only. Qt reports HTTP statuses such as 404 as errors, so these count as
// failed too, while an engraver that answers properly but refuses shows up in errorcode alone.
bool replyFailed(QNetworkReply* reply)
{
    return !reply || reply->error() != QNetworkReply::NoError;
}

} // namespace

// The host starts empty and the idle limits at their defaults. The manager is not owned; the
// QPointer becomes null when it is destroyed, and later requests then fail through noManager().
HttpDeviceDriverPrivate::HttpDeviceDriverPrivate(HttpManager* manager)
    : manager(manager)
{
}

// Keeps a query that the path brings: "/work/upload?action=upload" ends in
// "?action=upload&from=..." and "/work/start" in "?from=...".
QString HttpDeviceDriverPrivate::buildUrl(const QString& path) const
{
    QString current;
    {
        // The lock covers just the copy of the string, so a setHost on another thread waits for no
        // URL parsing and this request uses either the old or the new host, whole.
        QMutexLocker lock(&mutex);
        current = host;
    }
    QUrl url(QStringLiteral("http://%1%2").arg(current, path), QUrl::TolerantMode);
    // Starts from the items already in the URL because setQuery replaces the entire query; from an
    // empty QUrlQuery the "action" item of the uploads would be lost.
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("from"), QStringLiteral("vektan"));
    url.setQuery(query);
    return url.toString();
}

ReplyWrapper HttpDeviceDriverPrivate::get(const QString& path, int flags, const HttpHeaders& headers,
                                         const vg::util::ReplyLimits& limits) const
{
    // Read once into a plain pointer, so that the test and the call see the same value. The other
    // request helpers do likewise.
    HttpManager* m = manager;
    return m ? m->get(buildUrl(path), headers, flags, limits) : noManager();
}

// The type of each value decides its JSON form: an int goes out as a number, a bool as true or
// false, a QString in quotes. Endpoints that expect "50" or "on" therefore have to pass a string.
ReplyWrapper HttpDeviceDriverPrivate::postJson(const QString& path, const QVariantMap& fields, int flags,
                                              const vg::util::ReplyLimits& limits) const
{
    HttpManager* m = manager;
    // The manager adds "content-type: application/json" to a body without one.
    return m ? m->post(buildUrl(path), QJsonDocument(QJsonObject::fromVariantMap(fields)).toJson(), {}, flags, limits)
             : noManager();
}

// The content type must be given here, or the manager would label the bytes as JSON.
ReplyWrapper HttpDeviceDriverPrivate::postRaw(const QString& path, const QByteArray& bytes, int flags) const
{
    HttpManager* m = manager;
    return m ? m->post(buildUrl(path), bytes, {{"content-type", "application/octet-stream"}}, flags) : noManager();
}

ReplyWrapper HttpDeviceDriverPrivate::postFile(const QString& path, const QByteArray& bytes, const QString& fileName,
                                               int flags) const
{
    HttpManager* m = manager;
    // Tested before the multipart is allocated, so the early return leaves nothing to free.
    if (!m)
        return noManager();
    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    // A name with a quote or a line break would end the parameter or the header early.
    const QString name = vg::util::quotedParameterSafe(QFileInfo(fileName).fileName());
    part.setRawHeader("Content-Disposition", QStringLiteral("form-data; name=\"file\"; filename=\"%1\"").arg(name).toUtf8());
    part.setRawHeader("Content-Type", "application/octet-stream");
    part.setBody(bytes);
    // The part is copied on append, so its headers and body have to be complete by now.
    multipart->append(part);
    // No content type is passed: it has to name the boundary, which belongs to the multipart.
    return m->post(buildUrl(path), multipart, {}, flags);
}

// Static, and the handler captures nothing of the driver or its private object, so a reply that
// ends after the driver is gone can still be delivered. A failed reply is parsed as well; an
// errorcode in the body of an HTTP error reaches the callback beside failed = true.
void HttpDeviceDriverPrivate::commonProcess(HttpFinishedFunc callback, const ReplyWrapper& wrapper)
{
    // The handler holds the wrapper, so that its body is there when the handler runs.
    wrapper->onFinished([callback = std::move(callback), wrapper](QNetworkReply* reply) {
        const QByteArray body = wrapper->data();
        logReply(reply, body);
        // Many operations default to an empty callback, and calling an empty std::function throws.
        if (callback)
            callback(replyFailed(reply), responseOf(body));
    });
}

// As above, for callbacks that also want the body. They get it by value and may keep it after the
// reply is gone.
void HttpDeviceDriverPrivate::commonProcess(HttpFinishedFunc2 callback, const ReplyWrapper& wrapper)
{
    wrapper->onFinished([callback = std::move(callback), wrapper](QNetworkReply* reply) {
        const QByteArray body = wrapper->data();
        logReply(reply, body);
        if (callback)
            callback(replyFailed(reply), responseOf(body), body);
    });
}

HttpDeviceDriver::HttpDeviceDriver(QObject* parent)
    : HttpDeviceDriver(sharedHttpManager(nullptr), parent)
{
}

// The manager has to be kept alive by its owner; a null one is accepted and makes each request
// fail.
HttpDeviceDriver::HttpDeviceDriver(HttpManager* manager, QObject* parent)
    : QObject(parent), d(std::make_shared<HttpDeviceDriverPrivate>(manager))
{
}

HttpDeviceDriver::~HttpDeviceDriver()
{
    // Requests in flight keep only their callbacks, which run all the same.
    d->manager = nullptr;
}

void HttpDeviceDriver::setHost(const QString& host)
{
    QMutexLocker lock(&d->mutex);
    d->host = host;
}

QString HttpDeviceDriver::host() const
{
    QMutexLocker lock(&d->mutex);
    return d->host;
}

// Both values change together under the lock. A request takes its limits when it is issued, so
// those already running keep theirs.
void HttpDeviceDriver::setIdleLimits(const DriverIdleLimits& limits)
{
    QMutexLocker lock(&d->mutex);
    d->idleLimits = limits;
}

DriverIdleLimits HttpDeviceDriver::idleLimits() const
{
    QMutexLocker lock(&d->mutex);
    return d->idleLimits;
}

QString HttpDeviceDriver::buildUrl(const QString& path) const
{
    return d->buildUrl(path);
}

// Without a manager the answer is false on every thread.
bool HttpDeviceDriver::onNetworkThread() const
{
    QMutexLocker lock(&d->mutex);
    return d->manager && d->manager->isNetworkThread();
}

// toInt() gives 0 for a missing errorcode and for text that is no number, and 0 means success; the
// string "3" still becomes 3. The payload is passed on with whatever type the engraver sent.
HttpResponse HttpDeviceDriver::parseResponse(const QVariantMap& reply)
{
    return {reply.value(QStringLiteral("errorcode")).toInt(), reply.value(QStringLiteral("payload"))};
}

// The simple endpoints follow this pattern: the request is issued, its wrapper goes to
// commonProcess, and the outcome is reported through the callback alone.
void HttpDeviceDriver::workStart(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/work/start"), LogRequestLine));
}

void HttpDeviceDriver::workPause(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/work/pause"), LogRequestLine));
}

void HttpDeviceDriver::workRestart(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/work/restart"), LogRequestLine));
}

void HttpDeviceDriver::workStop(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/work/stop"), LogRequestLine));
}

void HttpDeviceDriver::workReset(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/work/reset"), LogRequestLine));
}

void HttpDeviceDriver::workState(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/work/state"), LogRequestLine));
}

void HttpDeviceDriver::workProgress(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/work/progress"), LogRequestLine));
}

void HttpDeviceDriver::workPreview(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/work/preview"), LogRequestLine));
}

// The power goes out as given, so its range is the caller's to keep. Request and response are both
// logged, as for workUnfire.
void HttpDeviceDriver::workFire(int power, HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->postJson(QStringLiteral("/work/fire"), {{"power", power}}, LogBoth));
}

void HttpDeviceDriver::workUnfire(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/work/unfire"), LogBoth));
}

void HttpDeviceDriver::workUnlock(HttpFinishedFunc callback)
{
    // The engraver's path ends in a blank.
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/work/unlock "), LogRequestLine));
}

// Shares its path with the overload below; the method tells them apart, a POST with {"axis": 6}
// here and a plain GET there.
void HttpDeviceDriver::workHome(int axis, HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->postJson(QStringLiteral("/work/home"), {{"axis", axis}}, LogRequestLine));
}

void HttpDeviceDriver::workHome(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/work/home"), LogRequestLine));
}

void HttpDeviceDriver::workSetJog(int axis, float distance, int speed, HttpFinishedFunc callback)
{
    // The cast lets one comparison check both ends: -1 becomes 4294967295 and is refused like 3,
    // while 0, 1 and 2 pass.
    if (static_cast<unsigned>(axis) > 2) {
        qWarning().noquote() << QStringLiteral("[vgd::HttpDeviceDriver::workSetJog] - invalid location value: %1").arg(axis);
        return;
    }
    d->commonProcess(std::move(callback),
                     d->postJson(QStringLiteral("/work/Jog"), {{"axis", axis}, {"distance", distance}, {"speed", speed}},
                                 LogRequestLine));
}

void HttpDeviceDriver::workSetFocus(int focus, float distance, HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->postJson(QStringLiteral("/work/setFocus"),
                                                      {{"focus", focus}, {"distance", distance}}, LogRequestLine));
}

void HttpDeviceDriver::workProbe(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/work/probe"), LogRequestLine));
}

// "/work/probe" serves four operations. A GET is workProbe; a POST is told apart by its fields,
// updateFocus here and focusType 1 or 2 in the two calibrations below.
void HttpDeviceDriver::workProbeCalibration(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback),
                     d->postJson(QStringLiteral("/work/probe"), {{"updateFocus", 1}}, LogRequestLine));
}

// The time limit has to exceed the idle limit, or it would end the reply before the permitted
// silence is over. With the default it is 180000 ms plus the usual time of a JSON answer; the size
// limit stays that of JSON.
vg::util::ReplyLimits HttpDeviceDriverPrivate::calibrationLimits(const DriverIdleLimits& idle)
{
    return {vg::util::ReplyLimits::jsonBytes, idle.calibrationMs + vg::util::ReplyLimits::jsonMs};
}

void HttpDeviceDriver::QM44FucusCalib(HttpFinishedFunc callback)
{
    const ReplyWrapper wrapper = d->postJson(QStringLiteral("/work/probe"), {{"focusType", 1}}, LogRequestLine,
                                             d->calibrationLimits(idleLimits()));
    // Set apart from the limits above, and before the handler is attached: the request may last
    // long, and it may also be silent for all that time.
    wrapper->setIdleTimeout(idleLimits().calibrationMs);
    d->commonProcess(std::move(callback), wrapper);
}

// Differs from QM44FucusCalib in focusType and the added step. An int holds every quint16, so
// 65535 goes out as 65535.
void HttpDeviceDriver::laserHeadCalib(quint16 step, HttpFinishedFunc callback)
{
    const ReplyWrapper wrapper = d->postJson(QStringLiteral("/work/probe"), {{"focusType", 2}, {"step", int(step)}},
                                             LogRequestLine, d->calibrationLimits(idleLimits()));
    wrapper->setIdleTimeout(idleLimits().calibrationMs);
    d->commonProcess(std::move(callback), wrapper);
}

// The switch affects the manager's request line only; commonProcess still logs the reply.
void HttpDeviceDriver::workMpos(bool logRequest, HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/work/mpos"), logRequest ? LogRequestLine : 0));
}

void HttpDeviceDriver::workGetLayerType(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/work/getLayerType"), LogResponseLine));
}

void HttpDeviceDriver::workGetWorkArea(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/work/getWorkArea"), LogRequestLine));
}

void HttpDeviceDriver::workEstimatedTime(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/work/estimatedTime"), LogRequestLine));
}

void HttpDeviceDriver::workElapsedTime(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/work/elapsedTime"), LogRequestLine));
}

// The path has a capital R, unlike its neighbours, as "/work/Jog" has a capital J. URL paths are
// case-sensitive, so the spelling has to stay.
void HttpDeviceDriver::workRemainingTime(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/work/RemainingTime"), LogRequestLine));
}

// The bytes are the whole request body; what they are for is told by the "action" item in the
// query.
void HttpDeviceDriver::workUpload(const QByteArray& data, HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->postRaw(QStringLiteral("/work/upload?action=upload"), data, LogRequestLine));
}

// The kind selects the action, so CameraConfigurationFile (1) posts to "action=camera". Empty data
// is sent too, unlike in otaFileUpload.
void HttpDeviceDriver::workUploadFile(const QByteArray& data, FileType kind, HttpFinishedFunc callback)
{
    QString path;
    if (kind == FocusCalibrationFile)
        path = QStringLiteral("/work/upload?action=focus");
    else if (kind == CameraConfigurationFile)
        path = QStringLiteral("/work/upload?action=camera");
    else
        return;
    d->commonProcess(std::move(callback), d->postRaw(path, data, LogRequestLine));
}

// Uses the path of the other uploads without an action, and form data in place of a raw body. When
// the name or the image is empty the callback does not run, so a caller must not wait for it.
void HttpDeviceDriver::otaFileUpload(const QByteArray& image, const QString& fileName, HttpFinishedFunc callback)
{
    if (fileName.isEmpty() || image.isEmpty())
        return;
    d->commonProcess(std::move(callback), d->postFile(QStringLiteral("/work/upload"), image, fileName, LogRequestLine));
}

// The name travels in a request header, as UTF-8, and not in the URL. An empty one sends nothing
// and leaves the callback uncalled.
void HttpDeviceDriver::workDownload(QByteArray&, int, const QString& fileName, HttpFinishedFunc2 callback)
{
    if (fileName.isEmpty())
        return;
    qDebug() << "file name: " << fileName;
    // The header carries the name as it is; a line break in it would start a header of its own.
    const HttpHeaders headers{{"Content-Disposition", vg::util::headerValueSafe(fileName.toUtf8())}};
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/work/download"), LogRequestLine, headers));
}

// The result is 0 whatever happens; whether the engraver accepted the request is known only in the
// callback.
int HttpDeviceDriver::upgradeStartOTA(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback),
                     d->postJson(QStringLiteral("/upgrade/startOTA"), {{"type", 1}}, LogRequestLine));
    return 0;
}

void HttpDeviceDriver::getOtaProgress(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/upgrade/getOtaProgress"), LogRequestLine));
}

void HttpDeviceDriver::queryOTA(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/upgrade/queryOTA"), LogResponseLine));
}

} // namespace vgd

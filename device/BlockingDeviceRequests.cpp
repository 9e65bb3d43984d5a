/*
 * Turns the driver's asynchronous requests into calls that return the answer. Each public request
 * passes two functions to one of two waiting helpers: one that sends the request and one that
 * reads the value from the payload. waitOnPromise() blocks the thread, waitInLoop() keeps its
 * events running, and both return no value after a failure or when the limit passes. The state
 * shared with the reply callback is held by shared_ptr, since a reply may arrive after the caller
 * has gone on.
 */
#include "device/BlockingDeviceRequests.h"

#include <QEventLoop>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <future>

namespace vg::device::detail {

namespace {

using Send = std::function<void(vgd::HttpFinishedFunc)>;
// The value of a successful reply (not failed, errorcode 0).
template <typename T>
using Read = std::function<T(const QVariantMap& payload)>;

// Blocks the calling thread until the reply or the limit. A late reply finds the promise still
// alive (the callback shares it) and is dropped.
template <typename T>
std::optional<T> waitOnPromise(const Send& send, Read<T> read, int limitMs)
{
    auto promise = std::make_shared<std::promise<std::optional<T>>>();
    std::future<std::optional<T>> future = promise->get_future();
    // promise and read are captured by value, because the callback can run after this function has
    // returned.
    send([promise, read](bool failed, const vgd::HttpResponse& response) {
        promise->set_value(vgd::succeeded(failed, response) ? std::optional<T>(read(response.payload.toMap()))
                                                       : std::nullopt);
    });
    // A timeout and a failed reply look the same to the caller: both give no value.
    if (future.wait_for(std::chrono::milliseconds(limitMs)) != std::future_status::ready)
        return std::nullopt;
    return future.get();
}

// What a local event loop waits for; the callback may come after the wait gave up.
template <typename T>
struct LoopWait
{
    // Guards the other members, which the callback may write on another thread while the waiting
    // thread reads them.
    QMutex mutex;
    std::optional<T> value;
    // Set for failed replies too, so that a failure ends the wait early instead of running to the
    // limit.
    bool answered = false;
    QPointer<QEventLoop> loop;
};

// Runs a local event loop until the reply or the limit; a reply that came before the loop ran
// still ends the wait.
template <typename T>
std::optional<T> waitInLoop(const Send& send, Read<T> read, int limitMs)
{
    auto wait = std::make_shared<LoopWait<T>>();
    QEventLoop loop;
    {
        QMutexLocker lock(&wait->mutex);
        // Set before the request is sent, so that even an immediate reply finds the loop it has to
        // end.
        wait->loop = &loop;
    }
    send([wait, read](bool failed, const vgd::HttpResponse& response) {
        QMutexLocker lock(&wait->mutex);
        if (vgd::succeeded(failed, response))
            wait->value = read(response.payload.toMap());
        wait->answered = true;
        // The loop belongs to the waiting thread, so quit is posted to it rather than called. The
        // mutex is held meanwhile, and the waiting side clears the pointer under the same mutex
        // before its loop is destroyed.
        if (wait->loop)
            QMetaObject::invokeMethod(wait->loop, "quit", Qt::QueuedConnection);
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    {
        // A reply that came during send() is returned here without entering the loop.
        QMutexLocker lock(&wait->mutex);
        if (wait->answered)
            return wait->value;
    }
    limit.start(limitMs);
    loop.exec();
    // A reply that slips in between the end of the loop and this lock is still returned.
    QMutexLocker lock(&wait->mutex);
    wait->loop = nullptr;
    return wait->value;
}

// Payload "result" 0, or none, is an accepted command.
bool resultAccepted(const QVariantMap& payload)
{
    // A missing key gives an invalid QVariant, which toInt() turns into 0.
    return payload.value(QStringLiteral("result")).toInt() == 0;
}

QString textOf(const QVariantMap& payload, const char* key)
{
    return payload.value(QString::fromLatin1(key)).toString();
}

} // namespace

// The driver must be set, as it is used without a test. The lambda may capture by reference
// because the helper calls it before it returns.
bool SetLightSync(DriverPointer driver, int dutyCycle, int limitMs)
{
    return waitInLoop<bool>([&](vgd::HttpFinishedFunc done) { driver->setLight(dutyCycle, std::move(done)); },
                            resultAccepted, limitMs)
        .value_or(false);
}

bool StopBorderSync(DriverPointer driver, int limitMs)
{
    return waitInLoop<bool>([&](vgd::HttpFinishedFunc done) { driver->workStop(std::move(done)); }, resultAccepted,
                            limitMs)
        .value_or(false);
}

std::optional<QString> GetSNSync(DriverPointer driver, int limitMs)
{
    if (!driver)
        return std::nullopt;
    return waitOnPromise<QString>([&](vgd::HttpFinishedFunc done) { driver->systemGetSN(std::move(done)); },
                                  [](const QVariantMap& payload) { return textOf(payload, "SN"); }, limitMs);
}

// Sends the same request as GetSNSync() and reads another key of the answer, so asking for both
// costs two requests.
std::optional<QString> GetDNSync(DriverPointer driver, int limitMs)
{
    if (!driver)
        return std::nullopt;
    return waitOnPromise<QString>([&](vgd::HttpFinishedFunc done) { driver->systemGetSN(std::move(done)); },
                                  [](const QVariantMap& payload) { return textOf(payload, "DN"); }, limitMs);
}

std::optional<QPair<QString, QString>> GetLayerTypeSync(DriverPointer driver, int limitMs)
{
    if (!driver)
        return std::nullopt;
    return waitOnPromise<QPair<QString, QString>>(
        [&](vgd::HttpFinishedFunc done) { driver->workGetLayerType(std::move(done)); },
        [](const QVariantMap& payload) {
            return qMakePair(textOf(payload, "laserType"), textOf(payload, "laserClass"));
        },
        limitMs);
}

// A failed request and an engraver that lists no sizes both give an empty list.
QList<QSize> GetUsedCamSize(DriverPointer driver, int limitMs)
{
    return waitInLoop<QList<QSize>>(
               [&](vgd::HttpFinishedFunc done) { driver->mediaGetFramsizes(std::move(done)); },
               [](const QVariantMap& payload) {
                   return parseFrameSizes(payload.value(QStringLiteral("framSizesList")).toList());
               },
               limitMs)
        .value_or(QList<QSize>());
}

// A successful reply without "exposureValue" reads as 0; only a failure or timeout gives none.
std::optional<int> GetExposureSync(DriverPointer driver, int limitMs)
{
    return waitInLoop<int>([&](vgd::HttpFinishedFunc done) { driver->mediaGetExposure(std::move(done)); },
                           [](const QVariantMap& payload) { return payload.value(QStringLiteral("exposureValue")).toInt(); },
                           limitMs);
}

std::optional<int> GetWorkStatusSync(DriverPointer driver, int limitMs)
{
    if (!driver)
        return std::nullopt;
    return waitOnPromise<int>([&](vgd::HttpFinishedFunc done) { driver->workState(std::move(done)); },
                              [](const QVariantMap& payload) { return payload.value(QStringLiteral("state")).toInt(); },
                              limitMs);
}

std::optional<bool> IsOtaAllowedSync(DriverPointer driver, int limitMs)
{
    if (!driver)
        return std::nullopt;
    return waitOnPromise<bool>([&](vgd::HttpFinishedFunc done) { driver->queryOTA(std::move(done)); },
                               [](const QVariantMap& payload) { return payload.value(QStringLiteral("isAllow")).toBool(); },
                               limitMs);
}

QList<QSize> parseFrameSizes(const QVariantList& entries)
{
    QList<QSize> sizes;
    for (const QVariant& entry : entries) {
        // "1920x1080" gives QSize(1920, 1080). "1920x1080x2" has three parts and is skipped, and
        // so is "1920X1080", since the split is case-sensitive.
        const QStringList parts = entry.toString().split(QLatin1Char('x'));
        if (parts.size() == 2)
            sizes.append(QSize(parts.at(0).toInt(nullptr, 10), parts.at(1).toInt(nullptr, 10)));
    }
    return sizes;
}

} // namespace vg::device::detail

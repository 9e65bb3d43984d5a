#include "camera/EngraverCameraRequests.h"

#include "device/EngraverQuery.h"

#include <QDebug>
#include <QEventLoop>

namespace vg::camera::detail {

namespace {

template <typename T>
std::optional<T> waitForAnswer(const DriverPointer& driver, const vg::device::detail::QuerySend& send,
                               std::function<T(const QVariantMap&)> read, int limitMs)
{
    if (!driver)
        return std::nullopt;
    if (driver->onNetworkThread()) {
        qWarning() << "blocking engraver camera request refused on the network thread";
        return std::nullopt;
    }
    // Made first: the answer is handed to this thread's event dispatcher.
    QEventLoop loop;
    QObject context;
    std::optional<T> answer;
    bool answered = false;
    vg::device::detail::askEngraver<T>(driver, send, std::move(read), &context, limitMs,
                                       [&](std::optional<T> value) {
                                           answer = std::move(value);
                                           answered = true;
                                           loop.quit();
                                       });
    if (!answered)
        loop.exec();
    return answer;
}

vg::device::detail::QuerySend exposureSet(int exposureValue)
{
    return [exposureValue](vgd::HttpDeviceDriver& d, vgd::HttpFinishedFunc reply) {
        d.setExposure(exposureValue, std::move(reply));
    };
}

bool exposureAccepted(const QVariantMap& payload)
{
    return payload.value(QStringLiteral("result")).toInt() == 0;
}

} // namespace

void setExposureLater(DriverPointer driver, int exposureValue, QObject* context, std::function<void(bool accepted)> done,
                      int limitMs)
{
    vg::device::detail::askEngraver<bool>(driver, exposureSet(exposureValue), exposureAccepted, context, limitMs,
                                          [done = std::move(done)](std::optional<bool> accepted) {
                                              done(accepted.value_or(false));
                                          });
}

bool SetExposureSync(DriverPointer driver, int exposureValue, int limitMs)
{
    return waitForAnswer<bool>(driver, exposureSet(exposureValue), exposureAccepted, limitMs).value_or(false);
}

QList<QSize> GetUsedCamSize(DriverPointer driver, int limitMs)
{
    return waitForAnswer<QList<QSize>>(
               driver, [](vgd::HttpDeviceDriver& d, vgd::HttpFinishedFunc reply) { d.mediaGetFramsizes(std::move(reply)); },
               [](const QVariantMap& payload) {
                   return vg::device::detail::parseFrameSizes(payload.value(QStringLiteral("framSizesList")).toList());
               },
               limitMs)
        .value_or(QList<QSize>());
}

std::optional<int> GetExposureSync(DriverPointer driver, int limitMs)
{
    return waitForAnswer<int>(
        driver, [](vgd::HttpDeviceDriver& d, vgd::HttpFinishedFunc reply) { d.mediaGetExposure(std::move(reply)); },
        [](const QVariantMap& payload) { return payload.value(QStringLiteral("exposureValue")).toInt(); }, limitMs);
}

std::optional<QString> GetVersionSync(DriverPointer driver, int limitMs)
{
    return waitForAnswer<QString>(
        driver, [](vgd::HttpDeviceDriver& d, vgd::HttpFinishedFunc reply) { d.mediaGetVersion(std::move(reply)); },
        [](const QVariantMap& payload) {
            return payload.value(QStringLiteral("firmware_version")).toString().left(versionTextLimit);
        },
        limitMs);
}

} // namespace vg::camera::detail

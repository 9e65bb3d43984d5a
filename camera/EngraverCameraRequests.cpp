/*
 * Wraps the driver's exposure call as a query for askEngraver, which gets the sending function,
 * the test of the reply and the time limit, and reports back through one callback.
 */
#include "camera/EngraverCameraRequests.h"

#include "device/http/EngraverQuery.h"

namespace vg::camera::detail {

namespace {

vg::device::detail::QuerySend exposureSet(int exposureValue)
{
    // The value is captured by copy because the function may run after exposureSet has returned.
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
                                              // An absent answer becomes false, so the caller
                                              // cannot tell a refusal from silence.
                                              done(accepted.value_or(false));
                                          });
}

} // namespace vg::camera::detail

#pragma once
// The engraver camera's requests. Setting the exposure answers later, on a context's thread, so
// the interface never waits for the engraver.
#include "device/http/HttpDeviceDriver.h"

#include <QObject>
#include <functional>
#include <memory>

namespace vg::camera::detail {

using DriverPointer = std::shared_ptr<vgd::HttpDeviceDriver>;

constexpr int defaultWaitMs = 20000;
// A camera version text is cut to this length.
constexpr int versionTextLimit = 128;

// Sends the device exposure value; done runs later on context's thread, once and only while context
// exists: true when the engraver accepted the value, false on a refusal, a failed reply, no driver
// or no answer within the limit.
void setExposureLater(DriverPointer driver, int exposureValue, QObject* context, std::function<void(bool accepted)> done,
                      int limitMs = defaultWaitMs);

} // namespace vg::camera::detail

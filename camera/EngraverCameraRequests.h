#pragma once
// The engraver camera's queries for callers that need the answer before they go on. Each runs a
// local event loop on the calling thread (whose events keep running, re-entrantly) until the
// answer or its limit, the HTTP transport's own by default. Without a driver, or on the HTTP
// manager's thread (where the reply could only come after the wait), each fails at once.
#include "device/HttpDeviceDriver.h"

#include <QList>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>

namespace vg::camera::detail {

using DriverPointer = std::shared_ptr<vgd::HttpDeviceDriver>;

constexpr int defaultWaitMs = 20000;
// A camera version text is cut to this length.
constexpr int versionTextLimit = 128;

// True when the engraver accepted the device exposure value.
bool SetExposureSync(DriverPointer driver, int exposureValue, int limitMs = defaultWaitMs);
// The camera's frame sizes; empty on failure.
QList<QSize> GetUsedCamSize(DriverPointer driver, int limitMs = defaultWaitMs);
// The device exposure value.
std::optional<int> GetExposureSync(DriverPointer driver, int limitMs = defaultWaitMs);
// The camera's version text.
std::optional<QString> GetVersionSync(DriverPointer driver, int limitMs = defaultWaitMs);

} // namespace vg::camera::detail

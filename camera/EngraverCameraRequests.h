#pragma once
// The engraver camera's requests. Setting the exposure answers later, on a context's thread, so
// the interface never waits for the engraver. The Sync queries are for callers that need the answer
// before they go on and may wait: each runs a local event loop on the calling thread (whose events
// keep running, re-entrantly) until the answer or its limit, the HTTP transport's own by default.
// Without a driver, or on the HTTP manager's thread (where the reply could only come after the
// wait), each fails at once. The running program calls none of them on the GUI thread.
#include "device/HttpDeviceDriver.h"

#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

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
// True when the engraver accepted the device exposure value.
bool SetExposureSync(DriverPointer driver, int exposureValue, int limitMs = defaultWaitMs);
// The camera's frame sizes; empty on failure.
QList<QSize> GetUsedCamSize(DriverPointer driver, int limitMs = defaultWaitMs);
// The device exposure value.
std::optional<int> GetExposureSync(DriverPointer driver, int limitMs = defaultWaitMs);
// The camera's version text.
std::optional<QString> GetVersionSync(DriverPointer driver, int limitMs = defaultWaitMs);

} // namespace vg::camera::detail

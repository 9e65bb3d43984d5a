#pragma once
// One request of a networked engraver turned into a call that returns the answer. Each waits at
// most its limit: on a promise (the thread handles no events meanwhile) or in a local event loop
// (the thread's events keep running, re-entrantly). They must not be called on the HTTP
// manager's thread, whose replies they wait for.
#include "device/HttpDeviceDriver.h"

#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QVariantList>
#include <memory>
#include <optional>

namespace vg::device::detail {

using DriverPointer = std::shared_ptr<vgd::HttpDeviceDriver>;

// As long as the HTTP manager lets a request run.
constexpr int defaultWaitMs = 20000;

// True when the engraver accepted (payload result 0 or missing); false on any failure. Event loop.
bool SetLightSync(DriverPointer driver, int dutyCycle, int limitMs = defaultWaitMs);
bool StopBorderSync(DriverPointer driver, int limitMs = defaultWaitMs);
// "SN" and "DN" of "/system/getSN"; none on failure or without a driver. Promise.
std::optional<QString> GetSNSync(DriverPointer driver, int limitMs = defaultWaitMs);
std::optional<QString> GetDNSync(DriverPointer driver, int limitMs = defaultWaitMs);
// ("laserType", "laserClass") of "/work/getLayerType". Promise.
std::optional<QPair<QString, QString>> GetLayerTypeSync(DriverPointer driver, int limitMs = defaultWaitMs);
// The camera's frame sizes; empty on failure. Event loop.
QList<QSize> GetUsedCamSize(DriverPointer driver, int limitMs = defaultWaitMs);
// "exposureValue" of "/media/getExposure". Event loop.
std::optional<int> GetExposureSync(DriverPointer driver, int limitMs = defaultWaitMs);
// "state" of "/work/state"; none on failure or without a driver. Promise.
std::optional<int> GetWorkStatusSync(DriverPointer driver, int limitMs = defaultWaitMs);

// "isAllow" of "/upgrade/queryOTA"; none on failure or without a driver. Promise.
std::optional<bool> IsOtaAllowedSync(DriverPointer driver, int limitMs = defaultWaitMs);

// Entries "WIDTHxHEIGHT" in order; an entry that does not split into two parts at "x" is skipped,
// a part that is not a number reads as 0.
QList<QSize> parseFrameSizes(const QVariantList& entries);

} // namespace vg::device::detail

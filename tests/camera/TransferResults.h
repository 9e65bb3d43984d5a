/*
 * Turns the asynchronous transfers of VgCamera into calls that return an int, so tests can compare
 * results directly. Each named wrapper picks a signal or callback and hands the start to one of
 * two helpers, which keep the Qt event loop running for up to ten seconds.
 */
#pragma once
// The record transfers of VgCamera report by signal or callback; these start one and wait for its
// result (INT_MIN when none came).
#include "camera/FirmwareStrategy.h"
#include "camera/VgCamera.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <limits>
#include <optional>

namespace transfer {

constexpr int waitMs = 10000;
constexpr int none = std::numeric_limits<int>::min();

// The spy is attached before the start, so a result emitted within the call is kept. Waiting is
// skipped then, because wait only notices a further emission.
template <typename Signal>
int bySignal(VgCamera& camera, Signal finished, const std::function<void()>& start)
{
    QSignalSpy spy(&camera, finished);
    start();
    if (spy.isEmpty())
        spy.wait(waitMs);
    return spy.isEmpty() ? none : spy.first().first().toInt();
}

// The result is shared with the callback, so one arriving after the timeout still writes to live
// memory.
inline int byCallback(const std::function<void(std::function<void(int)>)>& start)
{
    auto result = std::make_shared<std::optional<int>>();
    start([result](int value) { *result = value; });
    QTest::qWaitFor([&] { return result->has_value(); }, waitMs);
    return result->value_or(none);
}

inline int setFirmware(VgCamera& camera)
{
    return bySignal(camera, &VgCamera::setFirmwareFinished, [&] { camera.setFirmware(); });
}

inline int setFirmwareAll(VgCamera& camera)
{
    return bySignal(camera, &VgCamera::setFirmwareAllFinished, [&] { camera.setFirmwareAll(); });
}

inline int getFirmwareAll(VgCamera& camera, const QString& machine, const QString& cameraName)
{
    return bySignal(camera, &VgCamera::getFirmwareAllFinished, [&] { camera.getFirmwareAll(machine, cameraName); });
}

inline int initGetFirmwareAll(VgCamera& camera, const QString& machine, const QString& cameraName)
{
    return bySignal(camera, &VgCamera::initGetFirmwareAllFinished,
                    [&] { camera.initGetFirmwareAll(machine, cameraName); });
}

inline int readAll(VgCamera& camera, const QString& machine, const QString& cameraName)
{
    return byCallback([&](std::function<void(int)> done) { camera.readAllConfigsFromDevice(machine, cameraName, done); });
}

} // namespace transfer

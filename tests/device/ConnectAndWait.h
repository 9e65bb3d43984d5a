#pragma once
// Connecting is asynchronous: starts an attempt and runs the event loop until its outcome.
#include "device/IDeviceBase.h"

#include <QObject>
#include <QTest>
#include <optional>

// True when connected within waitMs.
inline bool connectAndWait(vg::device::IDeviceBase& connection, int waitMs = 10000)
{
    std::optional<bool> outcome;
    QObject context;
    connection.connectThen(&context, [&outcome](bool connected) { outcome = connected; });
    return QTest::qWaitFor([&outcome] { return outcome.has_value(); }, waitMs) && *outcome;
}

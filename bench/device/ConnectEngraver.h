#pragma once
// Connecting returns before the outcome: starts an attempt and runs the event loop until it ends.
#include "device/IDeviceBase.h"

#include <QEventLoop>
#include <QTimer>
#include <optional>

// True when connected within limitMs.
inline bool connectEngraver(vg::device::IDeviceBase& connection, int limitMs = 10000)
{
    std::optional<bool> outcome;
    QEventLoop loop;
    connection.connectThen(&loop, [&](bool connected) {
        outcome = connected;
        loop.quit();
    });
    if (!outcome) {
        QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return outcome.value_or(false);
}

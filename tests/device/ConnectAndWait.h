#pragma once
// Connecting is asynchronous: these start an attempt and run the event loop until its outcome.
// Shared by the device tests and the engraver benchmarks.
#include "device/Device.h"
#include "device/IDeviceBase.h"

#include <QObject>
#include <QSignalSpy>
#include <QString>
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

// Starts a serial engraver's greeting (connect, or connectQM11) and waits for its outcome: true
// when greeted within waitMs.
inline bool greet(Device& device, const QString& port, bool qm11 = false, int waitMs = 10000)
{
    QSignalSpy finished(&device, &Device::connectFinished);
    if (qm11)
        device.connectQM11(port);
    else
        device.connect(port);
    return finished.wait(waitMs) && finished.count() == 1 && finished.first().first().toBool();
}

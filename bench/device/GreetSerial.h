#pragma once
// Starts a serial engraver's greeting and runs the event loop until its outcome: true when the
// controller answered within the limit.
#include "device/Device.h"

#include <QEventLoop>
#include <QString>
#include <QTimer>

inline bool greetSerial(Device& device, const QString& port, int limitMs = 10000)
{
    bool greeted = false;
    QEventLoop loop;
    QObject::connect(&device, &Device::connectFinished, &loop, [&](bool ok) {
        greeted = ok;
        loop.quit();
    });
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    device.connect(port);
    loop.exec();
    return greeted;
}

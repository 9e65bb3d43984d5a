/*
 * Follows the status of one device at a time and switches the application's sleep block to match.
 * A change of current device drops the old status connection, makes a new one and applies the
 * state at once.
 */
#include "app/VgApplicationAwake.h"

#include "app/VgApplication.h"
#include "device/Device.h"
#include "device/DeviceCtl.h"

#include <QPointer>
#include <memory>

void keepAwakeWhileConnected(VgApplication* application, DeviceCtl* deviceCtl)
{
    // The status of the device that is current now; the one before is no longer followed.
    auto followed = std::make_shared<QMetaObject::Connection>();
    const auto follow = [application, deviceCtl, followed] {
        QObject::disconnect(*followed);
        const QPointer<Device> device = deviceCtl->currDevice();
        const auto apply = [application, device] {
            if (device && device->status() != Device::DISCONNECT)
                application->disableSleep();
            else
                application->enableSleep();
        };
        if (device)
            *followed = QObject::connect(device.data(), &Device::onStatusChanged, application, apply);
        apply();
    };
    QObject::connect(deviceCtl, &DeviceCtl::currDeviceChanged, application, follow);
    // Run once by hand, since a device may already be current before the first currDeviceChanged
    // arrives.
    follow();
}

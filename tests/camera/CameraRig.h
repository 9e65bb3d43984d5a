#pragma once
// The engraver side of the camera objects in tests: a device manager whose current connection is
// of a chosen link kind and model, the device controller following its state object, an
// application data folder, and a capture factory that makes scripted captures.
#include "camera/VGCaptureController.h"
#include "device/Device.h"
#include "device/DeviceCtl.h"
#include "device/DeviceManager.h"
#include "device/HttpDevice.h"
#include "device/SerialPortDevice.h"
#include "tests/camera/ScriptedCapture.h"

#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <memory>
#include <vector>

// A connection that reports the link kind it is told (2 serial, 4 network) without being an
// HTTP engraver.
class KindConnection : public vg::device::SerialPortDevice
{
public:
    KindConnection(int kind, int deviceType)
        : SerialPortDevice(nullptr, deviceType, vg::device::DeviceInfo()), kind_(kind)
    {
    }
    vg::device::ConnectionKind connectionKind() const override { return static_cast<vg::device::ConnectionKind>(kind_); }

private:
    int kind_;
};

class CameraRig
{
public:
    CameraRig() { QDir().mkpath(imageDir()); }

    // Makes a connection current; its state object becomes the device controller's.
    Device* useConnection(int kind, int deviceType)
    {
        return adopt(std::make_unique<KindConnection>(kind, deviceType));
    }
    Device* useHttpEngraver(int deviceType)
    {
        return adopt(std::make_unique<vg::device::HttpDevice>(nullptr, deviceType, vg::device::DeviceInfo()));
    }

    void wire(VGCaptureController& controller)
    {
        controller.setDeviceManager(&devices);
        controller.setDeviceCtl(&deviceCtl);
        controller.setAppDir(appDir.path());
        controller.setCaptureFactory(factory());
    }

    VGCaptureController::CaptureFactory factory()
    {
        return [this](int type, QObject* parent) -> VGImageCaptureBase* {
            if (type != 0 && type != 1)
                return nullptr;
            auto* capture = new ScriptedCapture(type == 1, parent);
            made.push_back(capture);
            return capture;
        };
    }

    ScriptedCapture* latest() const { return made.empty() ? nullptr : made.back().data(); }
    QString imageDir() const { return appDir.path() + QStringLiteral("/image"); }

    QTemporaryDir appDir;
    std::vector<QPointer<ScriptedCapture>> made;
    // Declared before the manager, which goes first and may still speak to its current connection.
    std::vector<std::unique_ptr<vg::device::IDeviceBase>> connections;
    vg::device::DeviceManager devices;
    DeviceCtl deviceCtl;

private:
    Device* adopt(std::unique_ptr<vg::device::IDeviceBase> connection)
    {
        vg::device::IDeviceBase* current = connection.get();
        connections.push_back(std::move(connection));
        deviceCtl.setCurrDevice(current->device());
        devices.setCurrentDevice(current);
        return current->device();
    }
};

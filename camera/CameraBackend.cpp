/*
 * Shares one stream per device name among all who open it, and holds the process-wide backend. The
 * table keeps weak pointers, so a stream lives only as long as its holders; the backend itself is
 * created on first request.
 */
#include "camera/CameraBackend.h"

#include "camera/ModuleCameraBackend.h"

namespace vg::camera {

namespace {

std::shared_ptr<CameraBackend>& installed()
{
    static std::shared_ptr<CameraBackend> backend;
    return backend;
}

} // namespace

CameraBackend::CameraBackend() = default;

CameraBackend::~CameraBackend() = default;

std::shared_ptr<CameraStream> CameraBackend::open(const CameraDevice& device)
{
    // lock() is null both for an unknown device and for one whose holders have all let go. Either
    // way a new stream is made, and its entry replaces the expired one.
    if (std::shared_ptr<CameraStream> held = streams.value(device.deviceName).lock())
        return held;
    std::unique_ptr<CameraStream> made = makeStream(device);
    if (!made)
        return nullptr;
    // A holder may let go from inside one of the stream's own signals.
    std::shared_ptr<CameraStream> stream(made.release(), [](CameraStream* s) { s->deleteLater(); });
    streams.insert(device.deviceName, stream);
    return stream;
}

bool CameraBackend::isOpen(const QString& deviceName) const
{
    return !streams.value(deviceName).expired();
}

std::shared_ptr<CameraBackend> cameraBackend()
{
    if (!installed())
        installed() = std::make_shared<ModuleCameraBackend>();
    return installed();
}

void installCameraBackend(std::shared_ptr<CameraBackend> backend)
{
    installed() = std::move(backend);
}

} // namespace vg::camera

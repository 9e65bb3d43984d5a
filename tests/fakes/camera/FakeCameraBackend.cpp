/*
 * Keeps a list of scripted cameras and builds in-memory streams from it. What a test sets is
 * stored on the list entry and read when makeStream builds a stream, so a load failure reaches
 * later streams only, while a scene is also passed to the stream already open. The caller owns the
 * stream; the backend keeps a guarded pointer and a count for the test to look up.
 */
#include "tests/fakes/camera/FakeCameraBackend.h"

namespace fakes {

void FakeCameraBackend::plug(const QString& deviceName, const QString& description, const QList<QSize>& resolutions)
{
    plugged.append(Plugged{vg::camera::CameraDevice{deviceName, description}, resolutions, false});
}

void FakeCameraBackend::unplug(const QString& deviceName)
{
    // Removes the first match and stops there, as the indexes shift after a removal. A stream
    // already made is left as it is.
    for (int i = 0; i < plugged.size(); ++i) {
        if (plugged.at(i).device.deviceName == deviceName) {
            plugged.removeAt(i);
            return;
        }
    }
}

void FakeCameraBackend::setLoadFails(const QString& deviceName, bool fails)
{
    for (Plugged& camera : plugged) {
        if (camera.device.deviceName == deviceName)
            camera.loadFails = fails;
    }
}

void FakeCameraBackend::setScene(const QString& deviceName, const QImage& scene)
{
    for (Plugged& camera : plugged) {
        if (camera.device.deviceName == deviceName)
            camera.scene = scene;
    }
    if (FakeCameraStream* open = stream(deviceName))
        open->setScene(scene);
}

QList<vg::camera::CameraDevice> FakeCameraBackend::cameras() const
{
    QList<vg::camera::CameraDevice> list;
    for (const Plugged& camera : plugged)
        list.append(camera.device);
    return list;
}

FakeCameraStream* FakeCameraBackend::stream(const QString& deviceName) const
{
    return isOpen(deviceName) ? streams.value(deviceName).data() : nullptr;
}

int FakeCameraBackend::streamsMade(const QString& deviceName) const
{
    return made.value(deviceName);
}

std::unique_ptr<vg::camera::CameraStream> FakeCameraBackend::makeStream(const vg::camera::CameraDevice& device)
{
    for (const Plugged& camera : plugged) {
        if (camera.device.deviceName != device.deviceName)
            continue;
        auto stream = std::make_unique<FakeCameraStream>(camera.device, camera.resolutions, camera.loadFails);
        stream->setScene(camera.scene);
        // Does not own the stream: the QPointer reads as null once the stream is destroyed. A
        // later stream of the same device replaces the entry, while the count goes on.
        streams.insert(device.deviceName, stream.get());
        made[device.deviceName] += 1;
        return stream;
    }
    return nullptr;
}

} // namespace fakes

/*
 * Forwards camera listing and opening to a backend made by a separately loaded module, and answers
 * with an empty list or a null stream when there is none.
 */
#include "camera/ModuleCameraBackend.h"

#include "source/tools/ModuleEntry.h"
#include "camera/CameraModuleEntry.h"

#include <QDebug>

namespace vg::camera {

ModuleCameraBackend::ModuleCameraBackend() = default;

ModuleCameraBackend::~ModuleCameraBackend() = default;

CameraBackend* ModuleCameraBackend::loaded() const
{
    if (!tried) {
        // Set before loading, so a failure is not retried or logged again by this object.
        tried = true;
        static const auto make = reinterpret_cast<MakeCameraBackend>(
            codecs::moduleEntry(SCORVANE_CAMERA_MODULE, SCORVANE_CAMERA_MODULE_NAME, makeCameraBackendSymbol, "the cameras"));
        if (make)
            module.reset(make(cameraModuleVersion));
        // The entry was found but returned no backend for the version passed to it.
        if (make && !module)
            qWarning("the camera module belongs to another build");
    }
    return module.get();
}

QList<CameraDevice> ModuleCameraBackend::cameras() const
{
    CameraBackend* backend = loaded();
    return backend ? backend->cameras() : QList<CameraDevice>();
}

std::unique_ptr<CameraStream> ModuleCameraBackend::makeStream(const CameraDevice& device)
{
    CameraBackend* backend = loaded();
    return backend ? backend->makeStream(device) : nullptr;
}

} // namespace vg::camera

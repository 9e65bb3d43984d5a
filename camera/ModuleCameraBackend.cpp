#include "camera/ModuleCameraBackend.h"

#include "camera/CameraModuleEntry.h"

#include <QDebug>
#include <QLibrary>

namespace vg::camera {

namespace {

// Never unloaded: the streams and the registered type run its code.
MakeCameraBackend loadModule()
{
    QLibrary library(QStringLiteral(SCORVANE_CAMERA_MODULE));
    if (!library.load()) {
        const QString builtError = library.errorString();
        // A build tree moved elsewhere, or an installation: the library search path.
        library.setFileName(QStringLiteral(SCORVANE_CAMERA_MODULE_NAME));
        if (!library.load()) {
            qWarning().noquote() << "the cameras cannot be loaded:" << builtError << ";" << library.errorString();
            return nullptr;
        }
    }
    return reinterpret_cast<MakeCameraBackend>(library.resolve(makeCameraBackendSymbol));
}

} // namespace

ModuleCameraBackend::ModuleCameraBackend() = default;

ModuleCameraBackend::~ModuleCameraBackend() = default;

CameraBackend* ModuleCameraBackend::loaded() const
{
    if (!tried) {
        tried = true;
        static const MakeCameraBackend make = loadModule();
        if (make)
            module.reset(make(cameraModuleVersion));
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

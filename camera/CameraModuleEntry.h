#pragma once
// The one call the camera module (CameraModuleEntry.cpp) offers its loader (ModuleCameraBackend.cpp).
// Both are built from this header; the version turns away a module left over from another build.

namespace vg::camera {

class CameraBackend;

// Qt Multimedia's cameras, owned by the caller, once the module has registered its QML type
// ("org.Vg.qml" 1.0: ImageCapture); null when the loader's version is not the module's. Called on
// the GUI thread.
using MakeCameraBackend = CameraBackend* (*)(int version);

constexpr int cameraModuleVersion = 1;
// The module's one exported function, extern "C", of the type above.
constexpr const char* makeCameraBackendSymbol = "scorvaneMakeCameraBackend";

} // namespace vg::camera

/*
 * Hands a loader the Qt camera backend, after checking the version and registering the QML type.
 */
#include "camera/CameraModuleEntry.h"

#include "camera/ImageCapture.h"
#include "camera/QtCameraBackend.h"

#include <QtQml>

extern "C" __attribute__((visibility("default"))) vg::camera::CameraBackend* scorvaneMakeCameraBackend(int version)
{
    if (version != vg::camera::cameraModuleVersion)
        return nullptr;
    // A function static, so repeated calls register the type once.
    static const int imageCapture = qmlRegisterType<ImageCapture>("org.Vg.qml", 1, 0, "ImageCapture");
    Q_UNUSED(imageCapture)
    return new vg::camera::QtCameraBackend;
}

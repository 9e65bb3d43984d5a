/*
 * Puts a QCamera and its still capture behind the CameraStream calls. Pictures and errors come
 * back as the stream's own signals, connected once in the constructor. Callers load before asking
 * for resolutions and start before capturing, since Qt lists resolutions for a loaded camera and
 * takes stills from a running one.
 */
#include "camera/QtCameraStream.h"

#include <QCameraImageCapture>
#include <QCameraViewfinderSettings>

namespace vg::camera {

QtCameraStream::QtCameraStream(const QCameraInfo& cameraInfo, QObject* parent)
    : CameraStream(parent), info(cameraInfo), camera(std::make_unique<QCamera>(cameraInfo))
{
    camera->setCaptureMode(QCamera::CaptureStillImage);
    stills = std::make_unique<QCameraImageCapture>(camera.get());
    connect(stills.get(), &QCameraImageCapture::imageCaptured, this, &CameraStream::imageCaptured);
    connect(stills.get(), &QCameraImageCapture::imageSaved, this, &CameraStream::imageSaved);
    // QCamera::error is both a getter and a signal, hence the explicit overload. The cast carries
    // the number over unchanged, so CameraStream::Error has to number its errors as QCamera does.
    connect(camera.get(), QOverload<QCamera::Error>::of(&QCamera::error), this,
            [this](QCamera::Error error) { emit errorOccurred(static_cast<CameraStream::Error>(error)); });
}

QtCameraStream::~QtCameraStream()
{
    // The still capture refers to the camera.
    stills.reset();
    if (camera->state() != QCamera::UnloadedState)
        camera->unload();
}

CameraDevice QtCameraStream::device() const
{
    return CameraDevice{info.deviceName(), info.description()};
}

bool QtCameraStream::load()
{
    // Loading a loaded or running camera would take it back to merely loaded.
    if (camera->state() == QCamera::UnloadedState)
        camera->load();
    // Qt may finish loading later; an error after this check arrives through errorOccurred.
    return camera->error() == QCamera::NoError;
}

QList<QSize> QtCameraStream::resolutions() const
{
    // Default settings restrict nothing, so the full list comes back.
    return camera->supportedViewfinderResolutions(QCameraViewfinderSettings());
}

void QtCameraStream::setResolution(const QSize& size)
{
    QCameraViewfinderSettings settings;
    settings.setResolution(size);
    camera->setViewfinderSettings(settings);
}

void QtCameraStream::start()
{
    camera->start();
}

void QtCameraStream::stop()
{
    camera->stop();
}

bool QtCameraStream::isStarted() const
{
    return camera->state() == QCamera::ActiveState;
}

int QtCameraStream::capture(const QString& path)
{
    return stills->capture(path);
}

} // namespace vg::camera

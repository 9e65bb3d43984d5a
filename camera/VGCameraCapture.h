#pragma once
// The capture source for a camera attached to the computer. It lists the attached cameras once a
// second and, whenever the list changes, opens by itself a camera of the engravers' family (or
// keeps the one the user chose while it stays attached). Still pictures are saved by the camera;
// a request whose own picture is never reported saved gets a copy of the next one saved.
#include "camera/CameraBackend.h"
#include "camera/VGImageCaptureBase.h"

#include <QMap>
#include <QTimer>
#include <memory>

class VGCameraCapture : public VGImageCaptureBase
{
    Q_OBJECT
public:
    // Without a backend, the installed one.
    explicit VGCameraCapture(QObject* parent = nullptr,
                             std::shared_ptr<vg::camera::CameraBackend> backend = {});
    ~VGCameraCapture() override;

    void setCaptureSize(const QSize& size) override;
    bool initialize() override;
    bool start(const CaptureConfig& config) override;
    void stop() override;
    void close() override;
    int captureImage(const QString& path) override;
    QString cameraName() const override;
    bool isDeviceCamera() const override;
    bool setExposure(int exposure) override;

    // "None" followed by the descriptions of the attached cameras.
    QStringList availableCameraList() const;
    // The first listed camera of the engravers' family, or empty.
    QString preferredCameraName() const;

signals:
    void cameraStarted();
    void cameraStopped();
    void sign_cameraLoadError(const QString& error);

public slots:
    void solt_captureImagePath(int id, const QString& path);
    void solt_captureImage(int id, const QImage& image);
    void solt_cameraError(vg::camera::CameraStream::Error error);
    void solt_timeoutEvent();

private:
    void release();

    std::shared_ptr<vg::camera::CameraBackend> backend;
    std::shared_ptr<vg::camera::CameraStream> stream;
    QTimer poll;
    QMap<int, QString> pending;
};

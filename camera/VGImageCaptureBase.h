#pragma once
// A source of pictures of the work bed: a camera attached to the computer or the engraver's own
// camera. It keeps the selected camera, the camera list, the status, the photo size and its
// settings; a picture request is named by an int id that comes back with the saved file and the
// image. Lives on the GUI thread and emits there.
#include "camera/CaptureConfig.h"
#include "camera/CaptureStatus.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

class VGImageCaptureBase : public QObject
{
    Q_OBJECT
public:
    explicit VGImageCaptureBase(QObject* parent = nullptr);
    ~VGImageCaptureBase() override;

    virtual void setConfig(const CaptureConfig& config);
    virtual CaptureConfig config() const;
    virtual void setCaptureSize(const QSize& size);
    virtual bool initialize() = 0;
    virtual bool start(const CaptureConfig& config) = 0;
    virtual void stop() = 0;
    virtual void close() = 0;
    // The request id, or -1 when no picture can be taken.
    virtual int captureImage(const QString& path) = 0;
    virtual QString cameraName() const = 0;
    virtual bool isDeviceCamera() const = 0;
    // Exposure on the 1 to 100 scale; false when the source has none or cannot send it. A device
    // camera answers later: sign_exposure tells the value it took.
    virtual bool setExposure(int exposure) = 0;
    virtual std::optional<QString> cameraVersion() const;
    // -1 when the source has no exposure.
    virtual int exposure() const;

    void setCameraName(const QString& name);
    QString selectedCameraName() const;
    void setStatus(CaptureStatus status);
    CaptureStatus status() const;
    void setCameraDescriptions(const QStringList& descriptions);
    QStringList cameraDescriptions() const;
    QSize captureSize() const;

signals:
    void sign_captureCameraDescriptionsChange(const QStringList& list);
    void sign_captureStatusChange(CaptureStatus status);
    void sign_captureImageSaved(int id, const QString& path);
    void sign_captureImage(int id, const QImage& image);
    void sign_captureImageError(const QString& error);
    void sign_exposure(int exposure);

private:
    QString selectedName;
    QStringList descriptions;
    CaptureStatus currentStatus = CaptureStatus::Stopped;
    QSize size;
    CaptureConfig stored;
};

#pragma once
// Stands between the camera panel's objects and the capture source: owns the one capture, replaces
// it when the current engraver changes, relays its pictures, status, camera list, errors and
// exposure, sorts saved pictures into photos, live-view frames and material-code scans, reads a
// barcode on the bed once a second while the engraver's lid is open, and starts and stops the
// engraver's camera as the engraver reports it. GUI thread; peers are handed in by the owner.
#include "camera/CaptureConfig.h"
#include "camera/CaptureStatus.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class DeviceCtl;
class VGImageCaptureBase;
class VGCaptureControllerPrivate;

namespace vg::device {
class DeviceManager;
}

class VGCaptureController : public QObject
{
    Q_OBJECT
public:
    using CaptureFactory = std::function<VGImageCaptureBase*(int type, QObject* parent)>;

    explicit VGCaptureController(QObject* parent = nullptr);
    ~VGCaptureController() override;

    // Peers. The factory makes the capture of a kind (default: the program's own sources).
    void setDeviceManager(vg::device::DeviceManager* devices);
    void setDeviceCtl(DeviceCtl* deviceCtl);
    // The application data folder; material-code scans are written under its "/image/".
    void setAppDir(const QString& dir);
    // The factory-tools mode: the lid opening starts no scan with the engraver's camera.
    void setFactoryCheck(bool factoryCheck);
    void setCaptureFactory(CaptureFactory factory);

    // Chooses or replaces the capture for the current engraver; starts nothing.
    void updateCurDevice(const CaptureConfig& config);
    bool start(const CaptureConfig& config);
    void stop();
    // The request id, -1 when refused or without a capture.
    int captureImage(const QString& path);
    CaptureStatus status() const;
    QString selectedCameraName() const;
    QString cameraName() const;
    QStringList cameraDescriptions() const;
    QSize captureSize() const;
    bool setExposure(int exposure);
    std::optional<bool> isDeviceCamera() const;
    // Puts the engraver camera's exposure back to 17 after a calibration.
    void exitCalibrationModifyExposure();
    // Whether the material-code scan runs (the lid is open).
    bool isScanning() const;
    VGImageCaptureBase* capture() const;

signals:
    void sign_onCaptureImageSavedClicked(int id, const QString& path);
    void sign_onCaptureVideoSavedClicked(int id, const QString& path);
    void sign_onCaptureImageClicked(int id, const QImage& image);
    void sign_onCaptureQR_CodeSavedClicked(int id, const QString& image);
    void sign_onCaptureStatusChange(CaptureStatus status);
    void sign_onCaptureCamerasChange(const QStringList& list);
    void imageCaptureError(const QString& error);
    void sign_exposure(int exposure);
    // A material code read from a barcode on the bed while the lid is open (for the application's
    // material request); only printable text of at most 256 characters.
    void materialCodeRead(const QString& code);

private slots:
    void solt_handleImageSaved(int id, const QString& path);
    void solt_handleCaptureImage(int id, const QImage& image);
    void solt_onCaptureStatusChange(CaptureStatus status);
    void slot_onCaptureCamerasChange(const QStringList& list);
    void slot_ConnectDeviceEvent();
    void slotCameraStatusChange();

private:
    friend class VGCaptureControllerPrivate;
    std::unique_ptr<VGCaptureControllerPrivate> d;
};

#pragma once
// The camera panel's object: the camera list and the camera in use, the connect and photo
// buttons, the engraver camera's exposure, the fine adjustment of the photo on the canvas and the
// calibration photos. It owns the capture controller and turns every new current engraver into
// the capture's settings. GUI thread; peers are handed in by the application.
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "camera/CaptureConfig.h"
#include "camera/CaptureStatus.h"

class DeviceCtl;
class VgBackgroundGrid;
class VgCamera;
class VGCaptureController;
class VgCameraPositionPrivate;

namespace vg::device {
class DeviceManager;
}

class VgCameraPosition : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int cameraStatus READ getCameraStatus NOTIFY onCameraStatus)
    Q_PROPERTY(int ImageCaptured READ getImageCaptured WRITE setImageCaptured NOTIFY onImageCaptured)
    Q_PROPERTY(QString deviceName READ getDeviceName WRITE setDeviceName NOTIFY onDeviceName)
    Q_PROPERTY(QObject* cameraListModel READ getCameraListModel WRITE setCameraListModel NOTIFY onCameraListModel)
    Q_PROPERTY(QStringList camerasModel READ getCamerasModel WRITE setCamerasModel NOTIFY onCamerasModel)
    Q_PROPERTY(int selectCameraIndex READ getSelectCameraIndex WRITE setSelectCameraIndex NOTIFY onSelectCameraIndex)
    Q_PROPERTY(bool enableConnect READ enableConnect WRITE setEnableConnect NOTIFY enableConnectChanged)
    Q_PROPERTY(int exposure READ exposure WRITE setExposureValue NOTIFY exposureChanged)
public:
    explicit VgCameraPosition(QObject* parent = nullptr);
    ~VgCameraPosition() override;

    // Peers. The device manager's changes of the current engraver choose the capture.
    void setDeviceManager(vg::device::DeviceManager* devices);
    void setDeviceCtl(DeviceCtl* deviceCtl);
    void setCamera(VgCamera* camera);
    // The canvas's grid that shows the photo under the design; null without a canvas.
    void setBackgroundGridSource(std::function<VgBackgroundGrid*()> source);
    // The application data folder; photos are written under its "/image/".
    void setAppDir(const QString& dir);
    void setFactoryCheck(bool factoryCheck);

    VGCaptureController* captureController() const;
    bool enableConnect() const;
    void setEnableConnect(bool enable);
    int exposure() const;
    void setExposureValue(int exposure);
    // The folder of the camera's photos, without a trailing separator.
    QString imageDir() const;
    bool isFactoryCheck() const;

public slots:
    int getCameraStatus() const;
    bool getCameraWorkStatus() const;
    void onCamerasComboBoxClicked(const QString& value);
    bool onCameraConnectClicked();
    void onCameraTakeClicked();
    void setCameraX(double x);
    void setCameraY(double y);
    QImage getImage(const QString& path) const;
    bool cameraCalibration() const;
    bool startCameraCapture(const QString& cameraDescription);
    int captureImage(const QString& savePath);
    int captureImage();
    bool setExposure(int exposure);
    void updateImage(const QImage& image);
    void onImageSaved(int id, const QString& path);
    void onQR_CodeImageSaved(int id, const QString& path);
    int getImageCaptured() const;
    void setImageCaptured(int index);
    QStringList getAvailableCameraDescriptions() const;
    QString getDeviceName() const;
    void setDeviceName(const QString& name);
    // The camera list is not published to the panel: always null.
    QObject* getCameraListModel() const;
    void setCameraListModel(QObject* model);
    QStringList getCamerasModel() const;
    void setCamerasModel(const QStringList& list);
    int getSelectCameraIndex() const;
    void setSelectCameraIndex(int index);
    void slot_cameraStatusChange(CaptureStatus status);
    void slot_camerasChange(const QStringList& list);
    void settMaxResolution();
    void updateCurDevice();
    void onImageCaptureError(const QString& error);
    void onExposure(int val);
    void exitCalibrationModifyExposure();

signals:
    void enableConnectChanged(bool enable);
    void exposureChanged(int exposure);
    void onCameraStatus();
    void onImageCaptured();
    void signal_ImageCaptured(int ImageCaptured);
    void onDeviceName();
    void onCameraListModel();
    void onSelectCameraIndex();
    void onCamerasModel();
    void signalCameraError(const QString& message);
    // For the application: the canvas is to be repainted; the photo now shown under the design.
    void canvasRepaintRequested();
    void photoShown(const QImage& image);

private:
    void shiftPhoto(const std::function<void(VgBackgroundGrid&)>& shift);
    friend class VgCameraPositionPrivate;
    std::unique_ptr<VgCameraPositionPrivate> d;
};

// The capture settings of a networked engraver's own camera.
CaptureConfig engraverCameraConfig(int deviceType, const QString& host);

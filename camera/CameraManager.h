#pragma once
// The camera panel's summary of the camera state: whether a camera is connected, whether the
// camera in use is calibrated, which camera of the list is selected; and the loading of the
// calibration records for the current engraver and camera. Keeps the photo on the canvas placed
// by the record in use. GUI thread; peers are handed in by the application.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class VgBackgroundGrid;
class VgCamera;
class VgCameraConfigModel;
class VgCameraPosition;
class CameraManagerPrivate;

namespace vg::device {
class DeviceManager;
}

class CameraManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(CameraStatus cameraStatus READ cameraStatus WRITE setCameraStatus NOTIFY cameraStatusChanged)
    Q_PROPERTY(CalibrationStatus calibrationStatus READ calibrationStatus WRITE setCalibrationStatus NOTIFY
                   calibrationStatusChanged)
    Q_PROPERTY(int cameraIndex READ cameraIndex WRITE setCameraIndex NOTIFY cameraIndexChanged)
    Q_PROPERTY(QString cameraName READ cameraName WRITE setCameraName NOTIFY cameraNameChanged)
public:
    enum CameraStatus { Disconnected = 0, Connected = 1 };
    Q_ENUM(CameraStatus)
    enum CalibrationStatus { Uncalibrated = 0, Calibrated = 1 };
    Q_ENUM(CalibrationStatus)

    explicit CameraManager(QObject* parent = nullptr);
    ~CameraManager() override;

    // Peers; any may be missing, and every operation checks for those it needs.
    void setCamera(VgCamera* camera);
    void setConfigModel(VgCameraConfigModel* model);
    void setDeviceManager(vg::device::DeviceManager* devices);
    void setBackgroundGridSource(std::function<VgBackgroundGrid*()> source);
    // Follows the camera position object, the calibration object and the device manager; once,
    // after the peers are set and before the panel is loaded.
    void bindCameraPosition(VgCameraPosition* position);

    CameraStatus cameraStatus() const;
    void setCameraStatus(CameraStatus status);
    CalibrationStatus calibrationStatus() const;
    void setCalibrationStatus(CalibrationStatus status);
    int cameraIndex() const;
    void setCameraIndex(int index);
    QString cameraName() const;
    void setCameraName(const QString& name);

    Q_INVOKABLE bool calibrationWorldStatus() const;
    Q_INVOKABLE void initConfigs();
    Q_INVOKABLE void initFirmware();
    Q_INVOKABLE void changeConfigs();

signals:
    void cameraStatusChanged(CameraManager::CameraStatus status);
    void calibrationStatusChanged(CameraManager::CalibrationStatus status);
    void cameraIndexChanged(int index);
    void cameraNameChanged(const QString& name);
    void signCloseCameraUserArgument();
    void signUpdateImageShow();
    // For the application: the canvas is to be repainted.
    void canvasRepaintRequested();

private slots:
    void onCameraIndexChanged();
    void onCameraStatusChanged();
    void onCurConfigChanged();
    void onCurDeviceChanged();
    void onReadStatusChanged();

private:
    void updateBackgroundGrid();
    friend class CameraManagerPrivate;
    std::unique_ptr<CameraManagerPrivate> d;
};

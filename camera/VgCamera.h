#pragma once
// The camera calibration controller: the record tree per machine, camera and plate with the
// current record, the lens and position calibration in progress, the local calibration file and
// the copy kept on the engraver. One object, owned by the application object and handed to QML
// as "vgCamera"; it lives on the GUI thread. Peers are handed in by the owner.
#include "camera/CameraConfigTree.h"
#include "camera/VgCameraConfig.h"

#include <QImage>
#include <QJSValue>
#include <QJsonDocument>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <opencv2/core/mat.hpp>
#include <opencv2/core/types.hpp>
#include <optional>
#include <utility>
#include <vector>

class DeviceCtl;
class VgCameraConfigModel;
class VgCameraPrivate;

namespace vg::device {
class DeviceManager;
}

class VgCamera : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int resolutionWidth READ getResolutionWidth WRITE setResolutionWidth NOTIFY onResolutionWidthChanged)
    Q_PROPERTY(int resolutionHeight READ getResolutionHeight WRITE setResolutionHeight NOTIFY onResolutionHeightChanged)
    Q_PROPERTY(int readStatus READ getReadStatus WRITE setReadStatus NOTIFY onReadStatusChanged)
    Q_PROPERTY(VgCameraConfig crrConfig READ getCrrConfig WRITE setCrrConfig NOTIFY onCrrConfigChanged)
    Q_PROPERTY(QVariantMap calibMarks READ calibMarks NOTIFY sigCalibMarksChanged)
public:
    explicit VgCamera(QObject* parent = nullptr);
    ~VgCamera() override;

    // Peers. The device manager's changes of the current engraver replace the transfer strategy.
    void setDeviceManager(vg::device::DeviceManager* devices);
    void setDeviceCtl(DeviceCtl* deviceCtl);
    void setConfigModel(VgCameraConfigModel* model);
    // The application data folder, without a trailing separator.
    void setAppDir(const QString& dir);
    void setMaterialThicknessSource(std::function<double()> source);
    void setCameraCheck(bool factoryCheck);
    // The object on whose thread the QML callbacks run.
    void setCallbackContext(QObject* context);
    // The name of the camera the capture uses (empty without a capture).
    void setCameraNameSource(std::function<QString()> source);
    // Replaces the serial engraver's command exchange for the record store (tools and tests): it
    // sends a command and calls back once with the reply, empty when nothing answered. An empty
    // function goes back to the current engraver.
    void setRecordLink(std::function<void(const QString& command, std::function<void(const QString&)> done)> link);
    // The machine id of a build-information reply: the text after "ID:" in its first line that
    // holds one, up to a "<br>".
    static QString machineIdFromBuildInfo(const QString& reply);

    QVariantMap calibMarks() const;
    // Slot flags of the lens calibration photos.
    void clearCalibImageFlags();
    // Clears one slot's flag (its photo was deleted); other indexes change nothing.
    void clearCalibImageFlag(int index);
    bool calibImageFlag(int index) const;
    // The grid of the calibration card: 44 points, row by row, in millimetres.
    const std::vector<cv::Point3f>& cardGridPoints() const;
    int recordCount() const;
    QPointF pixelPoint(int index) const;
    QImage worldPicture() const;

    // Tree access for the list model, the strategies and the tests.
    const DeviceConfigMap& configTree() const;
    const PlateOrderMap& plateOrder() const;
    void setConfigTree(const DeviceConfigMap& tree, const PlateOrderMap& order = {});
    CameraConfigList findConfigs(const QString& machineId, const QString& camera, const QString& plate) const;
    int crrConfigIndex() const;
    // The current project's material thickness (mm), 0 without a source.
    double materialThickness() const;
    QString localConfigPath() const;

    // The calibration document on the engraver and the local file around it.
    QJsonDocument toDeviceConfigJson() const;
    // Both end by calling done once, with 1 when written, 0 otherwise; with 0 when records were read,
    // 1 otherwise. Nothing waits for the engraver.
    void writeAllConfigsToDevice(const QString& machineId, const QString& camera, std::function<void(int)> done);
    void readAllConfigsFromDevice(const QString& machineId, const QString& camera, std::function<void(int)> done);
    void applyDeviceConfigJson(const QJsonDocument& document);
    void saveLocalConfigs(const QString& camera = QString());
    void loadLocalConfigs();
    bool hasCalibrationData(const QString& machineId) const;

    // A photo point through the current record's world matrix, divided by the third row.
    cv::Point2f position_trans(const cv::Point3f& p, const QString& deviceId = QString()) const;
    void correct(const VgCameraConfig& deviceConfig, const cv::Mat& img_in, cv::Mat& img_out,
                 const QString& deviceId = QString()) const;
    std::pair<VgCameraConfig, QString> selectOptimalConfig(const PlateConfigMap& plateConfigMap) const;

public slots:
    bool getCalibration() const;
    bool getWorldStatus() const;
    int getTransState() const;
    QString getDefaultDeviceName() const;
    int getResolutionWidth() const;
    void setResolutionWidth(int value);
    int getResolutionHeight() const;
    void setResolutionHeight(int value);
    double getCameraOffsetX() const;
    void setCameraOffsetX(double offset);
    double getCameraOffsetY() const;
    void setCameraOffsetY(double offset);
    void saveDefaultConfig();
    int getReadStatus() const;
    void setReadStatus(int val);

    // Records on the engraver. Nothing waits for the engraver: each reports its result by the
    // signal of its name (runGetFirmwareAll by readStatus).
    void initGetFirmwareAll(const QString& machineName, const QString& deviceID);
    void runGetFirmwareAll(const QString& machineName, const QString& deviceID);
    void setFirmware(int num, int flag);
    void setFirmwareAll();
    void setFirmware();
    void getFirmwareAll(const QString& machineName, const QString& deviceID);
    QString getStringData(const QString& deviceID, int index) const;

    // Lens calibration.
    bool getChessboardCorners(int index, const QVariant& image);
    bool calibrateImage(int index, const QVariant& image);
    void genCamerMatirx(const QJSValue& callback);
    // The pool solve, reporting on the GUI thread to done (true when it produced a lens model).
    void genCamerMatirx(std::function<void(bool)> done);
    void calibrationClear(const QString& deviceId);
    void calibMarksClear();

    // Position calibration and correction.
    void setPielPos(int index, const QVariant& point);
    void deletePielPos(int index);
    bool genWorldMatirx(double width, double height, double calibrationHeight);
    int checkPoints() const;
    QVariant transNowPicToWorld(const QImage& image, const QString& deviceId, double width, double height,
                                double materialThickness);
    QVariant corectImage(const QImage& image, const QString& deviceId);
    QVariant corectImagePath(const QString& path, const QString& deviceId);

    // Card and file exchange.
    void exportDotPng(const QString& filePath);
    void saveTest(const QString& deviceID, const QString& url);
    int readTest(const QString& machineName, const QString& cameraId, const QString& plateName, const QString& url);

    // Tree and selection.
    void genInitConfig();
    void changeConfigs(const QString& machineName, const QString& cameraId, const QString& plateName = QString());
    void changeConfigs();
    void initConfigs(const QString& machineName, const QString& cameraId);
    void initConfigs();
    void clearSelect(const QString& machineName, const QString& cameraId);
    void updateChangeToConfigs();
    void updateConfigs();
    void updateConfigs(const QString& machineName, const QString& cameraId, const QString& plateName = QString());
    void editConfigs();
    void updatePlates();
    void updatePlates(const QString& machineName, const QString& cameraId);
    void checkConfigs(const QString& machineName, const QString& cameraId);
    QString getCrrPlateName() const;
    QString getCrrDeviceName() const;
    QString getCrrMachineId() const;
    void setCrrPlateName(const QString& platename);
    void setCrrDeviceName(const QString& devicename);
    void setCrrMachineId(const QString& machinename);
    void updateMachineId(const QString& machinename);
    void setCrrConfig(const VgCameraConfig& config);
    void reSetCrrConfig();
    VgCameraConfig getCrrConfig() const;
    VgCameraConfig getCalibrationConfig() const;
    void setCalibrationConfig(const VgCameraConfig& config);
    bool isCalibrationConfigParams1Valid() const;
    bool isCalibrationConfigParams2Valid() const;

    // The local file.
    CameraConfigList readCameraConfigList(const QString& path);
    void saveCameraConfigList(const QString& path);
    bool saveCameraConfigList(const DeviceConfigMap& deviceConfigMap, const QString& path);

    // Loading from the engraver.
    void readDeviceCameraConfig();
    void createFirmwareStrategy();
    std::optional<QPointF> hasLaserOffset() const;

signals:
    void onResolutionWidthChanged();
    void onResolutionHeightChanged();
    void onArgsChanged();
    void onReadStatusChanged();
    void onCrrConfigChanged();
    void sigCardReprojection(int index, int marks);
    void sigCalibMarksChanged();
    void oldVersionWarning();
    void sigMachineIDIsEmpty();
    // The results of the record transfers, as their calls once returned them.
    void setFirmwareFinished(int result);
    void setFirmwareAllFinished(int result);
    void getFirmwareAllFinished(int result);
    void initGetFirmwareAllFinished(int result);
    // A new top view of the work area: at full resolution and at one pixel per millimetre, with
    // the work area's size in millimetres (for intelligent fill).
    void worldPictureReady(const QImage& worldImage, const QImage& image, int width, int height);

private:
    friend class VgCameraPrivate;
    std::unique_ptr<VgCameraPrivate> d;
};

#pragma once
// State of the camera calibration controller, shared by its source files.
#include "camera/CameraConfigTree.h"
#include "camera/DeviceRecordStore.h"
#include "camera/FirmwareStrategy.h"
#include "camera/VgCamera.h"
#include "camera/VgCameraConfig.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QPointF>
#include <QString>
#include <QVariantMap>
#include <array>
#include <functional>
#include <memory>
#include <opencv2/core/types.hpp>
#include <vector>

class Device;
class DeviceCtl;
class VgCameraConfigModel;

namespace vg::device {
class DeviceManager;
class IDeviceBase;
}

class VgCameraPrivate
{
public:
    explicit VgCameraPrivate(VgCamera* owner);

    // The current engraver connection and its type (-1 without one).
    vg::device::IDeviceBase* currentDevice() const;
    int currentDeviceType() const;
    // The serial engraver's state object, null without one.
    Device* serialDevice() const;
    DeviceRecordStore recordStore() const;
    double materialThickness() const;
    // Fills LaserModule and Power of a record from the profile's current power.
    void stampLaser(VgCameraConfig& record) const;
    // Writes the document into the record store; 0 success, 1 failure.
    int writeConfigRecords(const QJsonDocument& document);
    QString readRecordHeader();
    int readConfigRecords();
    int readLegacyConfigs(const QString& machineId, const QString& camera);
    int writeSlot(const VgCameraConfig& record, QString& key);
    CameraConfigList& plateList(const QString& machineId, const QString& camera, const QString& plate);
    // The plates the tree holds for a machine and camera; null, with nothing created, when it has none.
    PlateConfigMap* cameraPlates(const QString& machineId, const QString& camera);
    // The record replaces the plate's record of the same thickness range, or joins the plate;
    // the other ranges stay.
    static void fileByRange(CameraConfigList& records, const VgCameraConfig& record);

    VgCamera* q;
    QPointer<vg::device::DeviceManager> devices;
    QPointer<DeviceCtl> deviceCtl;
    QPointer<VgCameraConfigModel> model;
    QPointer<QObject> callbackContext;
    QString appDir;
    std::function<double()> thicknessSource;
    std::function<QString()> cameraNameSource;
    std::function<QString(const QString&)> recordLink;
    bool factoryCheck = false;

    std::array<bool, 9> calibImageFlags{};
    QImage worldImage;
    int readStatus = -1;
    int resolutionWidth = 0;
    int resolutionHeight = 0;
    bool transState = false;
    const int crrConfigIndex = 0;
    std::vector<cv::Point3f> gridPoints;
    VgCameraConfig crrConfig;
    VgCameraConfig calibrationConfig;
    DeviceConfigMap configTree;
    PlateOrderMap plateOrder;
    CameraConfigList crrConfigs;
    QList<QPointF> pixelPoints;
    QString crrMachineId;
    QString crrDeviceName;
    QString crrPlateName;
    QMap<int, std::vector<cv::Point2f>> calibImagePoints;
    QVariantMap calibMarks;
    std::unique_ptr<FirmwareStrategy> strategy;
    int recordCount = 97;
};

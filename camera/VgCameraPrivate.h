#pragma once
// State of the camera calibration controller, shared by its source files.
#include "camera/CameraConfigTree.h"
#include "camera/DeviceRecordStore.h"
#include "camera/FirmwareStrategy.h"
#include "camera/RecordReplay.h"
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

// How long one record exchange may take: the engraver answers within milliseconds.
constexpr int recordExchangeMs = 500;

class VgCameraPrivate
{
public:
    explicit VgCameraPrivate(VgCamera* owner);

    // The current engraver connection and its type (-1 without one).
    vg::device::IDeviceBase* currentDevice() const;
    int currentDeviceType() const;
    // The serial engraver's state object, null without one.
    Device* serialDevice() const;
    // One record command to the serial engraver (or the link set in its place); done gets the
    // reply, empty when nothing answered, and never runs once the controller is gone.
    void exchangeRecord(const QString& command, RecordReplay::Reply done);
    // A record algorithm run against the engraver without waiting (RecordReplay).
    void runRecords(RecordReplay::Algorithm algorithm, std::function<void(int)> done);
    double materialThickness() const;
    // Fills LaserModule and Power of a record from the profile's current power.
    void stampLaser(VgCameraConfig& record) const;
    // The machine id a machine name stands for; the serial engraver may be asked for it.
    void resolveMachineId(const QString& machineName, std::function<void(const QString&)> done);
    // The record algorithms, each written as if every exchange answered at once.
    // Writes the encoded document (empty: it could not be encoded) into the record store; 0
    // success, 1 failure.
    static int writeConfigRecords(DeviceRecordStore& store, const QString& stored);
    // The version of the document's header, "0" when there is none; keeps its piece count.
    QString readRecordHeader(DeviceRecordStore& store);
    int readConfigRecords(DeviceRecordStore& store);
    int readLegacyConfigs(DeviceRecordStore& store, const QString& machineId, const QString& camera);
    static int writeSlot(DeviceRecordStore& store, const VgCameraConfig& record, QString& key);
    // setFirmwareAll's layout of the model's rows: the slots written, -1 none saved, -2 no rows,
    // 0 when a write failed.
    static int writeFactorySlots(DeviceRecordStore& store, const CameraConfigList& rows);
    // getFirmwareAll: 0 when the records came back, 1 when not.
    void readFirmwareAll(const QString& machineName, const QString& deviceID, std::function<void(int)> done);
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
    RecordReplay::Link recordLink;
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

#pragma once
// The calibration document on a networked engraver: uploaded as its camera configuration file,
// downloaded back as "cameraConfig.txt". The engraver is looked up at every call, so a strategy
// left over from an earlier engraver sends nothing. The waits keep the calling thread's events
// running.
#include "camera/FirmwareStrategy.h"

#include <QByteArray>
#include <QJsonArray>

namespace vg::device {
class DeviceManager;
}

class HttpFirmwareUploadStrategy : public FirmwareStrategy
{
public:
    explicit HttpFirmwareUploadStrategy(vg::device::DeviceManager* devices);

    int uploadFirmware(const QString& machineId, const QString& cameraName, QJsonDocument document) override;
    // Hands the document to onConfig only when it passed validateCameraConfig, a null one otherwise.
    int downloadFirmware(QString machineId, QString displayName, QString cameraName, ConfigHandler onConfig) override;

    // A downloaded document holds at least one plate of the camera with a record whose four
    // matrices each carry a non-zero value.
    static bool validateCameraConfig(const QByteArray& bytes);
    static bool validatePlateConfigs(const QJsonArray& records, const QString& deviceKey, const QString& plateName);

private:
    vg::device::DeviceManager* devices;
};

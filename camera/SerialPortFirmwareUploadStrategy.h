#pragma once
// The calibration document in the record store of a serial-link engraver: the camera controller
// itself writes and reads the records.
#include "camera/FirmwareStrategy.h"

class VgCamera;

class SerialPortFirmwareUploadStrategy : public FirmwareStrategy
{
public:
    explicit SerialPortFirmwareUploadStrategy(VgCamera* camera);

    // Writes the controller's current records; the document handed in is not used.
    int uploadFirmware(const QString& machineId, const QString& cameraName, QJsonDocument document) override;
    // The records go straight into the controller's tree; onConfig is not called.
    int downloadFirmware(QString machineId, QString displayName, QString cameraName, ConfigHandler onConfig) override;

private:
    VgCamera* camera;
};

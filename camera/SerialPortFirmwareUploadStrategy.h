#pragma once
// The calibration document in the record store of a serial-link engraver: the camera controller
// itself writes and reads the records.
#include "camera/FirmwareStrategy.h"

#include <QPointer>

class VgCamera;

class SerialPortFirmwareUploadStrategy : public FirmwareStrategy
{
public:
    explicit SerialPortFirmwareUploadStrategy(VgCamera* camera);

    // Writes the controller's current records; the document handed in is not used.
    void uploadFirmware(const QString& machineId, const QString& cameraName, QJsonDocument document,
                        Completion done) override;
    // The records go straight into the controller's tree; onConfig is not called.
    void downloadFirmware(QString machineId, QString displayName, QString cameraName, ConfigHandler onConfig,
                          Completion done) override;

private:
    QPointer<VgCamera> camera;
};

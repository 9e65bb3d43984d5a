/*
 * Hands both directions to the VgCamera and turns the count it reports into 1 or 0 for the
 * completion.
 */
#include "camera/SerialPortFirmwareUploadStrategy.h"

#include "camera/VgCamera.h"

#include <utility>

SerialPortFirmwareUploadStrategy::SerialPortFirmwareUploadStrategy(VgCamera* camera)
    : camera(camera)
{
}

void SerialPortFirmwareUploadStrategy::uploadFirmware(const QString& machineId, const QString& cameraName,
                                                      QJsonDocument, Completion done)
{
    if (!camera)
        return;
    // Only a count of exactly 1 becomes success; any other number gives 0.
    camera->writeAllConfigsToDevice(machineId, cameraName,
                                    [done = std::move(done)](int written) { done(written == 1 ? 1 : 0); });
}

void SerialPortFirmwareUploadStrategy::downloadFirmware(QString machineId, QString, QString cameraName, ConfigHandler,
                                                        Completion done)
{
    if (!camera)
        return;
    // This count is of failures, so 0 becomes 1, the opposite sense to the upload.
    camera->readAllConfigsFromDevice(machineId, cameraName,
                                     [done = std::move(done)](int failed) { done(failed == 0 ? 1 : 0); });
}

#include "camera/SerialPortFirmwareUploadStrategy.h"

#include "camera/VgCamera.h"

SerialPortFirmwareUploadStrategy::SerialPortFirmwareUploadStrategy(VgCamera* camera)
    : camera(camera)
{
}

int SerialPortFirmwareUploadStrategy::uploadFirmware(const QString& machineId, const QString& cameraName, QJsonDocument)
{
    return camera->writeAllConfigsToDevice(machineId, cameraName) == 1 ? 1 : 0;
}

int SerialPortFirmwareUploadStrategy::downloadFirmware(QString machineId, QString, QString cameraName, ConfigHandler)
{
    return camera->readAllConfigsFromDevice(machineId, cameraName) == 0 ? 1 : 0;
}

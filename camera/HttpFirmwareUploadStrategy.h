#pragma once
// The calibration document on a networked engraver: uploaded as its camera configuration file,
// downloaded back as "cameraConfig.txt". The engraver is looked up at every call, so a strategy
// left over from an earlier engraver sends nothing. Replies come on the HTTP manager's thread and
// are handed to the context's thread before anything else sees them.
#include "camera/FirmwareStrategy.h"

#include <QByteArray>
#include <QJsonArray>
#include <QPointer>

class QObject;

namespace vg::device {
class DeviceManager;
}

class HttpFirmwareUploadStrategy : public FirmwareStrategy
{
public:
    // context: the object, living on the thread that starts the transfers, whose thread the results
    // go to; none arrive once it is gone.
    HttpFirmwareUploadStrategy(vg::device::DeviceManager* devices, QObject* context);

    void uploadFirmware(const QString& machineId, const QString& cameraName, QJsonDocument document,
                        Completion done) override;
    // Hands the document to onConfig only when it passed validateCameraConfig, a null one otherwise,
    // then completes.
    void downloadFirmware(QString machineId, QString displayName, QString cameraName, ConfigHandler onConfig,
                          Completion done) override;

    // A downloaded document holds at least one plate of the camera with a record whose four
    // matrices each carry a non-zero value.
    static bool validateCameraConfig(const QByteArray& bytes);
    static bool validatePlateConfigs(const QJsonArray& records, const QString& deviceKey, const QString& plateName);

private:
    QPointer<vg::device::DeviceManager> devices;
    QObject* context;
};

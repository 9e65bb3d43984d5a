#pragma once
// How the camera calibration document reaches the connected engraver and comes back from it: as
// an uploaded file on a networked engraver, in the record store of a serial one.
#include <QJsonDocument>
#include <QString>
#include <functional>

class FirmwareStrategy
{
public:
    using ConfigHandler = std::function<void(QJsonDocument)>;

    virtual ~FirmwareStrategy() = default;
    // 1 when the engraver stored the document, 0 when not.
    virtual int uploadFirmware(const QString& machineId, const QString& cameraName, QJsonDocument document) = 0;
    // 1 when the records came back, 0 when not, -1 when the strategy has no engraver to ask.
    virtual int downloadFirmware(QString machineId, QString displayName, QString cameraName, ConfigHandler onConfig) = 0;
};

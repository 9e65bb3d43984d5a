#pragma once
// How the camera calibration document reaches the connected engraver and comes back from it: as
// an uploaded file on a networked engraver, in the record store of a serial one. Nothing waits:
// each transfer ends by calling its completion once, on the thread that started it, and only while
// the object the strategy reports to exists; it may do so before the call returns.
#include <QJsonDocument>
#include <QString>
#include <functional>

class FirmwareStrategy
{
public:
    using ConfigHandler = std::function<void(QJsonDocument)>;
    using Completion = std::function<void(int result)>;

    virtual ~FirmwareStrategy() = default;
    // Completes with 1 when the engraver stored the document, 0 when not.
    virtual void uploadFirmware(const QString& machineId, const QString& cameraName, QJsonDocument document,
                                Completion done) = 0;
    // Completes with 1 when the records came back, 0 when not, -1 when the strategy has no engraver
    // to ask.
    virtual void downloadFirmware(QString machineId, QString displayName, QString cameraName, ConfigHandler onConfig,
                                  Completion done) = 0;
};

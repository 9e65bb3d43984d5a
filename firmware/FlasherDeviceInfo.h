#pragma once
// What the factory station knows of the engraver on its bench: identity read from the engraver,
// which calibration data the engraver and the cloud hold, and the timing label of the last
// transfer of each item. The user interface sees 21 of the fields through toVariantMap.
#include <QString>
#include <QVariantMap>

struct FlasherDeviceInfo
{
    QString serialNumber;
    QString deviceNumber;
    QString mac;
    QString deviceName;
    QString deviceModel;
    QString firmwareVersion;
    QString shippingLocation;
    bool cameraConfigFlashed = false;
    bool focusConfigFlashed = false;
    bool qm44FocusConfigFlashed = false;
    bool ioTConfigUploaded = false;
    bool serverConfigUploaded = false;
    QString snUploadDuration;
    QString snDownloadDuration;
    QString cameraConfigUploadDuration;
    QString cameraConfigDownloadDuration;
    QString focusConfigUploadDuration;
    QString focusConfigDownloadDuration;
    QString qm44FocusConfigUploadDuration;
    QString qm44FocusConfigDownloadDuration;
    QString ioTUploadDuration;
    QString ioTDownloadDuration;
    QString serverUploadDuration;
    QString serverDownloadDuration;

    // The QM44 focus fields stay out; the calibration items show them.
    QVariantMap toVariantMap() const;
};

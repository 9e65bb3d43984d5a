/*
 * Copies the engraver's record into a map of named values for the user interface.
 */
#include "firmware/FlasherDeviceInfo.h"

// The map is a snapshot: a later change to the record does not show in it, so it has to be built
// again after each change.
QVariantMap FlasherDeviceInfo::toVariantMap() const
{
    // The keys are plain texts that readers look up by name, so the compiler notices neither a
    // renamed key nor a field left out; a new field has to be added here by hand to be seen. The
    // flags go in as booleans, the durations as the label texts they are stored as.
    return {
        {QStringLiteral("serialNumber"), serialNumber},
        {QStringLiteral("deviceNumber"), deviceNumber},
        {QStringLiteral("mac"), mac},
        {QStringLiteral("deviceName"), deviceName},
        {QStringLiteral("deviceModel"), deviceModel},
        {QStringLiteral("firmwareVersion"), firmwareVersion},
        {QStringLiteral("shippingLocation"), shippingLocation},
        {QStringLiteral("cameraConfigFlashed"), cameraConfigFlashed},
        {QStringLiteral("focusConfigFlashed"), focusConfigFlashed},
        {QStringLiteral("ioTConfigUploaded"), ioTConfigUploaded},
        {QStringLiteral("serverConfigUploaded"), serverConfigUploaded},
        {QStringLiteral("snUploadDuration"), snUploadDuration},
        {QStringLiteral("snDownloadDuration"), snDownloadDuration},
        {QStringLiteral("cameraConfigUploadDuration"), cameraConfigUploadDuration},
        {QStringLiteral("cameraConfigDownloadDuration"), cameraConfigDownloadDuration},
        {QStringLiteral("focusConfigUploadDuration"), focusConfigUploadDuration},
        {QStringLiteral("focusConfigDownloadDuration"), focusConfigDownloadDuration},
        {QStringLiteral("ioTUploadDuration"), ioTUploadDuration},
        {QStringLiteral("ioTDownloadDuration"), ioTDownloadDuration},
        {QStringLiteral("serverUploadDuration"), serverUploadDuration},
        {QStringLiteral("serverDownloadDuration"), serverDownloadDuration},
    };
}

/*
 * Builds the calibration rows for a device type from the flashed flags and duration labels of a
 * device record. The state is first gathered into one small bundle per configuration, then each
 * model's case lists its tasks in display order and pairs each with a bundle. The rows are plain
 * maps holding copies, so they have to be built again when the record changes.
 */
#include "firmware/CalibrationItems.h"

#include "device/models/EDeviceType.h"
#include "firmware/FirmwareFlasher.h"
#include "firmware/FlasherDeviceInfo.h"

#include <QCoreApplication>

namespace {

// Filled by position: flag, download label, upload label. The two labels share a type, so swapping
// them would compile unnoticed.
struct CalibrationItemState
{
    bool calibrated;
    QString downloadDuration;
    QString uploadDuration;
};

// Takes both captions untranslated and looks them up at the time of the call, so a row keeps the
// language it was built in. The lookup context has to equal the one in the QT_TRANSLATE_NOOP marks
// below, or the translation is not found.
QVariantMap calibrationItem(const char* buttonName, const char* name, const QString& action, FirmwareFlasher::CalibrationType type,
                 const CalibrationItemState& state, bool withFlags)
{
    QVariantMap map{
        {QStringLiteral("buttonName"), QCoreApplication::translate("FirmwareFlasher", buttonName)},
        {QStringLiteral("name"), QCoreApplication::translate("FirmwareFlasher", name)},
        {QStringLiteral("isCalibrated"), state.calibrated},
        {QStringLiteral("downloadDuration"), state.downloadDuration},
        {QStringLiteral("uploadDuration"), state.uploadDuration},
        {QStringLiteral("action"), action},
        {QStringLiteral("calibrationType"), int(type)},
    };
    // Without the flags the two keys are absent from the map, not false or empty, so a reader has
    // to cope with undefined values.
    if (withFlags) {
        map.insert(QStringLiteral("dependsOn"), QVariantList());
        map.insert(QStringLiteral("enabled"), true);
    }
    return map;
}

} // namespace

QVariantList CalibrationItems::of(int deviceType, const FlasherDeviceInfo& record)
{
    using F = FirmwareFlasher;
    const CalibrationItemState camera{record.cameraConfigFlashed, record.cameraConfigDownloadDuration,
                           record.cameraConfigUploadDuration};
    const CalibrationItemState focus{record.focusConfigFlashed, record.focusConfigDownloadDuration,
                          record.focusConfigUploadDuration};
    const CalibrationItemState qm44Focus{record.qm44FocusConfigFlashed, record.qm44FocusConfigDownloadDuration,
                              record.qm44FocusConfigUploadDuration};
    switch (deviceType) {
    case vg::device::VektanQ7:
        // The action text is spelled camera here and for VektanQ7Pro but Camera for VektanR5; an
        // exact comparison has to know both.
        return {calibrationItem(QT_TRANSLATE_NOOP("FirmwareFlasher", "Camera calibration"), QT_TRANSLATE_NOOP("FirmwareFlasher", "Camera parameters"), QStringLiteral("camera"), F::Camera, camera, false)};
    case vg::device::VektanQ7Pro:
        // The focus row reads the general focus fields, while VektanR5 below reads the separate
        // qm44 ones.
        return {calibrationItem(QT_TRANSLATE_NOOP("FirmwareFlasher", "Camera calibration"), QT_TRANSLATE_NOOP("FirmwareFlasher", "Camera parameters"), QStringLiteral("camera"), F::Camera, camera, true),
                calibrationItem(QT_TRANSLATE_NOOP("FirmwareFlasher", "Focus calibration"), QT_TRANSLATE_NOOP("FirmwareFlasher", "Focus parameters"), QStringLiteral("QM22PROFocus"), F::QM22PROFocus, focus, true)};
    // Rows without state of their own are given the camera bundle, so their flag and labels follow
    // the camera configuration.
    case vg::device::VektanR5:
        // The laser-head, field-lens, alignment and surface tasks keep no state of their own.
        return {calibrationItem(QT_TRANSLATE_NOOP("FirmwareFlasher", "Laser head calibration"), QT_TRANSLATE_NOOP("FirmwareFlasher", "Laser head calibration"), QStringLiteral("LaserHead"), F::LaserHead, camera, true),
                calibrationItem(QT_TRANSLATE_NOOP("FirmwareFlasher", "Focus calibration"), QT_TRANSLATE_NOOP("FirmwareFlasher", "Focus calibration"), QStringLiteral("QM44Focus"), F::QM44Focus, qm44Focus, true),
                calibrationItem(QT_TRANSLATE_NOOP("FirmwareFlasher", "Camera calibration"), QT_TRANSLATE_NOOP("FirmwareFlasher", "Camera parameters"), QStringLiteral("Camera"), F::Camera, camera, true),
                calibrationItem(QT_TRANSLATE_NOOP("FirmwareFlasher", "Field lens calibration"), QT_TRANSLATE_NOOP("FirmwareFlasher", "Field lens calibration"), QStringLiteral("Fieldlens"), F::Fieldlens, camera, true),
                calibrationItem(QT_TRANSLATE_NOOP("FirmwareFlasher", "Camera alignment"), QT_TRANSLATE_NOOP("FirmwareFlasher", "Camera alignment"), QStringLiteral("Cameraalignment"), F::Cameraalignment, camera, true),
                calibrationItem(QT_TRANSLATE_NOOP("FirmwareFlasher", "Surface calibration"), QT_TRANSLATE_NOOP("FirmwareFlasher", "Surface calibration"), QStringLiteral("Surfacecalibration"), F::Surfacecalibration, camera, true)};
    default:
        return {};
    }
}

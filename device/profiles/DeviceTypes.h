#pragma once
// The type record of each supported model and the constant lookup tables shared by discovery,
// the connections, the machine profiles, the camera and the G-code writer.
#include "device/models/EDeviceType.h"
#include "gcode/MotionSettings.h"

#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QString>

namespace vg::device {

// Per-model record that every connection carries; a default one has empty texts and no powers.
struct DeviceTypeProfile
{
    QString displayName;
    QString imageUrl;
    QString firmwarePattern;
    QList<float> supportPowers;
    qint32 defaultPower = 0;
    bool supportCamera = false;
    bool supportAutoFocus = false;
    bool supportRedBlueLaser = false;
    float canvasWidth = 0.0f;
    float canvasHeight = 0.0f;
    // The controller's motion settings as the model leaves the factory, for the job-time estimate.
    MotionSettings motion;
};

// The serial device knows models 0 to 7, the networked device 0 to 5 and 7.
enum class TypeProfileRows { Serial, Http };

// The row of a model; a type without a row logs "Unknown device type:" and gives an empty record.
DeviceTypeProfile deviceTypeProfile(int type, TypeProfileRows rows);

// Display name <-> model, both directions.
struct DeviceModelNames
{
    QMap<QString, EDeviceType> byName;
    QMap<EDeviceType, QString> byType;
};
const DeviceModelNames& deviceModelNames();
// The model of a profile display name, or fallback when the name is not a model's.
int deviceModelByDisplayName(const QString& name, int fallback = 0);

// Flame-detection level texts "off", "low", "high" <-> 0, 1, 2.
struct FireDetectLevelNames
{
    QMap<QString, int> byName;
    QMap<int, QString> byLevel;
};
const FireDetectLevelNames& fireDetectLevelNames();

// Vision configuration names announced in broadcast discovery replies.
const QMap<QString, EDeviceType>& visionConfigDeviceTypes();

// Laser source text <-> laser type number; "" and "UNKONW" both read as 0, and 0 writes "".
struct LaserTypeNames
{
    QMap<QString, int> byName;
    QMap<int, QString> byType;
};
const LaserTypeNames& laserTypeNames();

// Firmware-name pattern -> model, tried in ascending key order.
const QMap<QString, EDeviceType>& firmwareNamePatterns();
// The model whose pattern is found (case-insensitively) anywhere in the firmware name; -1 when none.
int deviceTypeForFirmwareName(const QString& firmwareName);

// The address a networked engraver takes on its USB network link (a build setting).
QString defaultDeviceAddress();
// Version written into camera calibration records.
QString dataVersion();

} // namespace vg::device

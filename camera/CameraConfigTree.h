#pragma once
// The calibration record tree: machine id -> camera name -> plate name -> records. Keys are the
// UTF-8 bytes of the names, so every level iterates in byte order ("Honeycomb Plate" before
// "Standard Plate"); the plates' display order is kept apart in a PlateOrderMap.
#include "camera/VgCameraConfig.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

using CameraConfigList = QList<VgCameraConfig>;
using PlateConfigMap = QMap<QByteArray, CameraConfigList>;
using CameraConfigMap = QMap<QByteArray, PlateConfigMap>;
using DeviceConfigMap = QMap<QByteArray, CameraConfigMap>;
using PlateOrderMap = QMap<QByteArray, QMap<QByteArray, QStringList>>;

namespace camera {

inline QByteArray treeKey(const QString& name)
{
    return name.toUtf8();
}

inline QString standardPlate()
{
    return QStringLiteral("Standard Plate");
}

inline QString honeycombPlate()
{
    return QStringLiteral("Honeycomb Plate");
}

// Format version of the calibration documents (the local file and the engraver's copy).
inline QString cameraConfigVersion()
{
    return QStringLiteral("1.7.9");
}

} // namespace camera

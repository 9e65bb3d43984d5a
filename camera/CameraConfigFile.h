#pragma once
// The local calibration file ("/conf/camera/cameraConfig.txt" under the application data folder):
// every calibrated record of the tree as compact JSON, machines, cameras and plates in key order.
// Reading merges the file into a tree: each machine it names replaces that machine's entry.
#include "camera/CameraConfigTree.h"

#include <QJsonDocument>
#include <QString>

class CameraConfigFile
{
public:
    // Largest file that is read.
    static constexpr qint64 maxFileBytes = 8 << 20;

    struct ReadResult
    {
        // The file held a "CameraConfig" array.
        bool parsed = false;
        // Machines it named.
        int machines = 0;
        // The records of the last plate, in document order, that held any.
        CameraConfigList lastRecords;
    };

    static QJsonDocument toDocument(const DeviceConfigMap& tree);
    // Replaces the file through a temporary one, so that a failed write keeps the former file.
    static bool write(const DeviceConfigMap& tree, const QString& path);
    // Merges the document into the tree and rebuilds the plate order from it; a document without
    // a "CameraConfig" array changes neither.
    static ReadResult merge(const QJsonDocument& document, DeviceConfigMap& tree, PlateOrderMap& order);
    static ReadResult read(const QString& path, DeviceConfigMap& tree, PlateOrderMap& order);
};

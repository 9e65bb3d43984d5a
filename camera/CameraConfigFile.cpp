/*
 * Turns the calibration tree into nested JSON and back. Writing builds the document, then saves it
 * through a temporary file; reading limits the size, parses the bytes and passes the result to the
 * merge. The merge changes the caller's tree and plate order in place and tells whether the
 * document had the expected array. Only calibrated records are written, so a round trip can lose
 * records, while the two fixed plates are put back for each camera read.
 */
#include "camera/CameraConfigFile.h"

#include "app/shell/PrivateFiles.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>

namespace {

// Each name becomes the only key of its own object, as in {"Standard Plate": [records]}, and those
// objects are collected in an array at every level.
QJsonObject singleMember(const QByteArray& key, const QJsonValue& value)
{
    QJsonObject object;
    object.insert(QString::fromUtf8(key), value);
    return object;
}

} // namespace

QJsonDocument CameraConfigFile::toDocument(const DeviceConfigMap& tree)
{
    QJsonArray machines;
    for (auto machine = tree.begin(); machine != tree.end(); ++machine) {
        QJsonArray cameras;
        for (auto cam = machine->begin(); cam != machine->end(); ++cam) {
            QJsonArray plates;
            for (auto plate = cam->begin(); plate != cam->end(); ++plate) {
                QJsonArray records;
                for (const VgCameraConfig& record : plate.value())
                    if (record.getCalibration())
                        records.append(record.recordToJson());
                // A level without content is left out, here and for cameras and machines below. A
                // tree with no calibrated record thus gives an empty "CameraConfig" array, which
                // still reads back as parsed.
                if (!records.isEmpty())
                    plates.append(singleMember(plate.key(), records));
            }
            if (!plates.isEmpty())
                cameras.append(singleMember(cam.key(), plates));
        }
        if (!cameras.isEmpty())
            machines.append(singleMember(machine.key(), cameras));
    }
    QJsonObject top;
    top.insert(QStringLiteral("CameraConfig"), machines);
    top.insert(QStringLiteral("version"), camera::cameraConfigVersion());
    return QJsonDocument(top);
}

bool CameraConfigFile::write(const DeviceConfigMap& tree, const QString& path)
{
    const QByteArray text = toDocument(tree).toJson(QJsonDocument::Compact);
    vg::util::makePrivateFolder(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // The order matters: the file is made private before any byte goes in, and commit replaces the
    // former file only after the full length was written. If a step fails, the rest is skipped and
    // QSaveFile discards the temporary file.
    const bool written = file.open(QIODevice::WriteOnly) && vg::util::makeFilePrivate(file)
        && file.write(text) == text.size() && file.commit();
    if (!written) {
        qCritical() << "camera config file write falid" << path;
        return false;
    }
    qDebug() << "camera config file write success";
    return true;
}

CameraConfigFile::ReadResult CameraConfigFile::merge(const QJsonDocument& document, DeviceConfigMap& tree,
                                                     PlateOrderMap& order)
{
    ReadResult result;
    // A null document is how read() passes on a parse error.
    if (document.isNull()) {
        qDebug() << "Failed to parse JSON";
        return result;
    }
    if (!document.isObject()) {
        qDebug() << "JSON is not an object";
        return result;
    }
    const QJsonValue list = document.object().value(QStringLiteral("CameraConfig"));
    if (!list.isArray())
        return result;
    result.parsed = true;
    // Cleared only once the array is known to exist. The order then covers just this document's
    // machines, whereas the tree keeps machines the document does not name.
    order.clear();
    for (const QJsonValue& machineElement : list.toArray()) {
        const QJsonObject machineObject = machineElement.toObject();
        for (auto machine = machineObject.begin(); machine != machineObject.end(); ++machine) {
            const QByteArray machineKey = camera::treeKey(machine.key());
            auto& machineOrder = order[machineKey];
            CameraConfigMap cameras;
            for (const QJsonValue& cameraElement : machine.value().toArray()) {
                const QJsonObject cameraObject = cameraElement.toObject();
                for (auto cam = cameraObject.begin(); cam != cameraObject.end(); ++cam) {
                    const QByteArray cameraKey = camera::treeKey(cam.key());
                    QStringList& plateOrder = machineOrder[cameraKey];
                    PlateConfigMap plates;
                    for (const QJsonValue& plateElement : cam.value().toArray()) {
                        const QJsonObject plateObject = plateElement.toObject();
                        for (auto plate = plateObject.begin(); plate != plateObject.end(); ++plate) {
                            // A plate named twice under one camera keeps its first place in the
                            // order, but its later records replace the earlier ones.
                            if (!plateOrder.contains(plate.key()))
                                plateOrder.append(plate.key());
                            CameraConfigList records;
                            for (const QJsonValue& record : plate.value().toArray())
                                records.append(VgCameraConfig::recordFromJson(record.toObject()));
                            // Plates without records do not overwrite this, so it ends up with the
                            // last list that had any.
                            if (!records.isEmpty())
                                result.lastRecords = records;
                            plates[camera::treeKey(plate.key())] = records;
                        }
                    }
                    // Every camera gets both fixed plates, with an empty list where the document
                    // has none. They are not added to the plate order, which holds only names
                    // found in the document.
                    for (const QString& fixed : {camera::standardPlate(), camera::honeycombPlate()})
                        if (!plates.contains(camera::treeKey(fixed)))
                            plates[camera::treeKey(fixed)] = {};
                    cameras[cameraKey] = plates;
                }
            }
            // Replaces the machine's whole entry: cameras it had before and that the document
            // lacks are gone.
            tree[machineKey] = cameras;
            ++result.machines;
        }
    }
    return result;
}

CameraConfigFile::ReadResult CameraConfigFile::read(const QString& path, DeviceConfigMap& tree, PlateOrderMap& order)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "Failed to parse JSON" << path;
        return {};
    }
    // Checked before readAll, so an oversized file is never loaded into memory. A file of exactly
    // 8,388,608 bytes is still read.
    if (file.size() > maxFileBytes) {
        qWarning() << "camera config file too large:" << file.size() << "bytes";
        return {};
    }
    QByteArray bytes = file.readAll();
    // Only the text before the first zero byte is parsed, so padding after the JSON does not make
    // it fail.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // On a parse error the null document makes merge return early, with tree and order untouched.
    return merge(error.error == QJsonParseError::NoError ? document : QJsonDocument(), tree, order);
}

/*
 * Turns the calibration records of one machine and camera into a JSON document and into text for
 * the engraver's record store, and reads both back. On the way out, build makes the document,
 * encode makes the text, and pieceCount of that text gives the number for header. On the way in,
 * parseHeader tells how many pieces to expect, decode restores the document and apply puts it into
 * the tree. All methods are static and share no state, so the caller keeps this order.
 */
#include "camera/EngraverConfigDocument.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonParseError>
#include <QtEndian>

namespace {

QJsonArray engraverRecords(const CameraConfigList& records)
{
    QJsonArray array;
    // Records that are uncalibrated or not marked as saved are left out; a plate without others
    // still appears in the document, with an empty array.
    for (const VgCameraConfig& record : records)
        if (record.getCalibration() && record.IsSave)
            array.append(record.recordToJson());
    return array;
}

// Each name gets an object of its own inside an array, because a QJsonObject sorts its keys and
// would lose the display order of the plates.
QJsonObject oneMember(const QString& key, const QJsonValue& value)
{
    QJsonObject object;
    object.insert(key, value);
    return object;
}

// Machine entries of "CameraConfig" by id, each camera name with its plates of records.
QMap<QByteArray, CameraConfigMap> readMachines(const QJsonObject& top)
{
    QMap<QByteArray, CameraConfigMap> machines;
    const QJsonValue list = top.value(QStringLiteral("CameraConfig"));
    if (!list.isArray())
        return machines;
    // An element of the wrong type converts to an empty object or array at each level, so its loop
    // simply does not run and the rest is still read.
    for (const QJsonValue& machineElement : list.toArray()) {
        const QJsonObject machineObject = machineElement.toObject();
        for (auto machine = machineObject.begin(); machine != machineObject.end(); ++machine) {
            // Indexing creates the entry, so a machine without cameras still counts as named, and
            // entries that share a key are merged, their records appended in document order.
            CameraConfigMap& cameras = machines[camera::treeKey(machine.key())];
            for (const QJsonValue& cameraElement : machine.value().toArray()) {
                const QJsonObject cameraObject = cameraElement.toObject();
                for (auto cam = cameraObject.begin(); cam != cameraObject.end(); ++cam) {
                    PlateConfigMap& plates = cameras[camera::treeKey(cam.key())];
                    for (const QJsonValue& plateElement : cam.value().toArray()) {
                        const QJsonObject plateObject = plateElement.toObject();
                        for (auto plate = plateObject.begin(); plate != plateObject.end(); ++plate) {
                            CameraConfigList& records = plates[camera::treeKey(plate.key())];
                            for (const QJsonValue& record : plate.value().toArray())
                                records.append(VgCameraConfig::recordFromJson(record.toObject()));
                        }
                    }
                }
            }
        }
    }
    return machines;
}

QJsonDocument parseContainer(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || (!document.isObject() && !document.isArray()))
        return {};
    return document;
}

} // namespace

QJsonDocument EngraverConfigDocument::build(const DeviceConfigMap& tree, const PlateOrderMap& order,
                                            const QString& machineId, const QString& camera)
{
    QJsonArray machines;
    const QByteArray machineKey = camera::treeKey(machineId);
    const QByteArray cameraKey = camera::treeKey(camera);
    // An unknown machine leaves "CameraConfig" empty, which apply later refuses; a known machine
    // without this camera is written with an empty camera list.
    if (tree.contains(machineKey)) {
        QJsonArray cameras;
        const CameraConfigMap& cameraMap = tree[machineKey];
        if (cameraMap.contains(cameraKey)) {
            QJsonArray plates;
            const PlateConfigMap& plateMap = cameraMap[cameraKey];
            // The order map decides which plates are written: one missing from it is left out even
            // if it has records, and one without records gets an empty array.
            const QStringList plateNames = order.value(machineKey).value(cameraKey);
            for (const QString& plate : plateNames)
                plates.append(oneMember(plate, engraverRecords(plateMap.value(camera::treeKey(plate)))));
            cameras.append(oneMember(camera, plates));
        }
        machines.append(oneMember(machineId, cameras));
    }
    QJsonObject top;
    top.insert(QStringLiteral("CameraConfig"), machines);
    top.insert(QStringLiteral("version"), camera::cameraConfigVersion());
    return QJsonDocument(top);
}

QString EngraverConfigDocument::encode(const QJsonDocument& document)
{
    if (document.isNull() || !document.isObject()) {
        qCritical() << "invalid calibration document";
        return {};
    }
    const QByteArray json = document.toJson(QJsonDocument::Compact);
    // qCompress puts the uncompressed length in four big-endian bytes before the data; decode
    // checks that length before it uncompresses.
    const QByteArray compressed = qCompress(json, 9);
    qDebug() << "calibration document" << json.size() << "bytes, compressed" << compressed.size();
    return storedText(compressed.toBase64());
}

QString EngraverConfigDocument::storedText(const QByteArray& base64)
{
    if (base64.size() > maxBase64) {
        qCritical() << "calibration document too large for the engraver:" << base64.size() << "Base64 characters";
        return {};
    }
    // The record store fills the last piece with "0", which is also a Base64 character, so the
    // mark is needed to show where the text ends.
    return QString::fromLatin1(base64) + QLatin1Char('#');
}

int EngraverConfigDocument::pieceCount(const QString& stored)
{
    // Division rounded up: 96 characters make 3 pieces, 97 make (97 + 31) / 32 = 4.
    return (stored.size() + pieceWidth - 1) / pieceWidth;
}

QString EngraverConfigDocument::header(int pieces)
{
    return QStringLiteral("#%1#%2#").arg(camera::cameraConfigVersion()).arg(pieces);
}

bool EngraverConfigDocument::parseHeader(const QString& text, QString& version, int& pieces)
{
    // A failed search passes -1 on to the next one, so testing the third position covers all
    // three. Whatever follows the third "#", such as the store's padding zeros, is ignored.
    const int first = text.indexOf(QLatin1Char('#'));
    const int second = first < 0 ? -1 : text.indexOf(QLatin1Char('#'), first + 1);
    const int third = second < 0 ? -1 : text.indexOf(QLatin1Char('#'), second + 1);
    if (third < 0) {
        qWarning() << "calibration header without its three '#':" << text;
        return false;
    }
    bool ok = false;
    const int number = text.mid(second + 1, third - second - 1).trimmed().toInt(&ok);
    if (!ok || number < 1 || number > maxPieces) {
        qDebug() << "calibration header with an invalid piece count:" << text;
        return false;
    }
    // The results are set only after every check has passed, so a refused header leaves the
    // caller's variables as they were.
    version = text.mid(first + 1, second - first - 1);
    pieces = number;
    return true;
}

QJsonDocument EngraverConfigDocument::decode(const QString& base64)
{
    // The length is tested on the text itself, before Base64 decoding allocates anything for it.
    if (base64.size() > maxDocumentBytes)
        return {};
    const QByteArray bytes = QByteArray::fromBase64(base64.toUtf8());
    // qUncompress allocates what the first four bytes announce; a forged length must not get that far.
    if (bytes.size() > 4) {
        const quint32 announced = qFromBigEndian<quint32>(bytes.constData());
        // Plain JSON normally fails this test: a leading "{" is byte 0x7B, which as the top byte
        // announces over two billion, far above the limit of 1048576. It then goes to the plain
        // reading below.
        if (announced > 0 && announced <= static_cast<quint32>(maxDocumentBytes)) {
            const QByteArray json = qUncompress(bytes);
            // Once the bytes uncompress, this result is final, even a null document; the plain
            // reading serves only bytes that did not uncompress.
            if (!json.isEmpty())
                return parseContainer(json);
        }
    }
    qDebug() << "calibration text does not uncompress; reading it as plain JSON";
    return parseContainer(bytes);
}

bool EngraverConfigDocument::apply(const QJsonDocument& document, DeviceConfigMap& tree, const QString& machineId)
{
    if (document.isNull())
        qDebug() << "Failed to parse JSON";
    else if (!document.isObject())
        qDebug() << "JSON is not an object";
    // The checks above only log. A null document or an array gives an empty object here, so no
    // machine is found and the tree stays untouched.
    const QMap<QByteArray, CameraConfigMap> machines = readMachines(document.object());
    if (machines.isEmpty())
        return false;
    // The document's own machine id is not used: its cameras replace everything held under the
    // caller's id, including cameras the document does not name.
    tree[camera::treeKey(machineId)] = machines.first();
    return true;
}

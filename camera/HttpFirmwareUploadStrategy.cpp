/*
 * Moves a calibration document to and from a networked engraver and judges whether a downloaded
 * one may be used. Both transfers look up the current driver first and complete at once, on the
 * calling thread, when there is none. Otherwise the driver's reply is reduced to a small result
 * code and passed through a HandOver to the context's thread. A download is also size-checked,
 * validated and parsed on the reply's thread, so the receiver gets either a document that passed
 * or a null one.
 */
#include "camera/HttpFirmwareUploadStrategy.h"

#include "camera/EngraverConfigDocument.h"
#include "device/DeviceManager.h"
#include "device/serial/HandOver.h"
#include "device/HttpDevice.h"
#include "device/http/HttpDeviceDriver.h"

#include <QDebug>
#include <QJsonObject>
#include <QJsonParseError>
#include <cmath>
#include <utility>

namespace {

const QString cameraFileName = QStringLiteral("cameraConfig.txt");
const QString validatedCamera = QStringLiteral("Brimlode Vektan Camera");

// The cast gives null for no current device as well as for one that is not an HttpDevice, so
// callers test a single null for every case of having no networked engraver. The returned shared
// pointer keeps the driver alive while the caller uses it.
std::shared_ptr<vgd::HttpDeviceDriver> currentDriver(vg::device::DeviceManager* devices)
{
    if (!devices)
        return nullptr;
    auto* device = qobject_cast<vg::device::HttpDevice*>(devices->currentDevice());
    return device ? device->driver() : nullptr;
}

// Looks only at numbers held directly in the object: strings and nested arrays or objects don't
// count. Magnitudes up to 1e-12 are taken as zero, so 0 and 1e-13 give false while 0 and -0.5 give
// true.
bool hasNonZeroNumber(const QJsonObject& matrix)
{
    for (auto it = matrix.begin(); it != matrix.end(); ++it)
        if (it.value().isDouble() && std::abs(it.value().toDouble()) > 1e-12)
            return true;
    return false;
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

HttpFirmwareUploadStrategy::HttpFirmwareUploadStrategy(vg::device::DeviceManager* devices, QObject* context)
    : devices(devices), context(context)
{
}

// The machine and camera names play no part here; the document goes to whichever engraver is
// current.
void HttpFirmwareUploadStrategy::uploadFirmware(const QString&, const QString&, QJsonDocument document, Completion done)
{
    const auto driver = currentDriver(devices);
    if (!driver) {
        done(0);
        return;
    }
    const vg::device::HandOver<QObject> toCaller(context);
    const QByteArray bytes = QString::fromUtf8(document.toJson(QJsonDocument::Indented)).toUtf8();
    driver->workUploadFile(bytes, vgd::CameraConfigurationFile,
                           [toCaller, done = std::move(done)](bool failed, const vgd::HttpResponse& response) {
                               // 1 needs both a completed request and an error code of 0 in the
                               // response; a reply that arrives with any other code counts as 0,
                               // like a failed request.
                               const int result = !failed && response.errorcode == 0 ? 1 : 0;
                               toCaller([done, result](QObject*) { done(result); });
                           });
}

void HttpFirmwareUploadStrategy::downloadFirmware(QString, QString, QString, ConfigHandler onConfig, Completion done)
{
    const auto driver = currentDriver(devices);
    if (!driver) {
        // -1 tells the caller that no transfer was started, apart from 0 for one that failed or
        // brought an unusable document. onConfig is not called on this path.
        done(-1);
        return;
    }
    qDebug() << "File Name:" << quoted(cameraFileName);
    const vg::device::HandOver<QObject> toCaller(context);
    QByteArray unused;
    driver->workDownload(
        unused, 0, cameraFileName,
        [toCaller, onConfig = std::move(onConfig), done = std::move(done)](bool failed, const vgd::HttpResponse& response,
                                                                           QByteArray body) {
            // Emptying an oversized body makes the validation below fail on it, so it ends like
            // any bad document: null for onConfig and 0 for done. A body of exactly the maximum
            // size is still accepted.
            if (body.size() > EngraverConfigDocument::maxDocumentBytes) {
                qWarning() << "camera config download too large:" << body.size() << "bytes";
                body.clear();
            }
            const bool transferred = !failed && response.errorcode == 0;
            // Checked here, off the caller's thread; only a document that passed may replace records.
            const bool valid = transferred && validateCameraConfig(body);
            // Parsed a second time because validateCameraConfig returns only its verdict. The
            // document stays null if the transfer failed, in which case the body was never
            // validated.
            const QJsonDocument document = valid ? QJsonDocument::fromJson(body) : QJsonDocument();
            toCaller([onConfig, done, document, valid](QObject*) {
                // The handler is optional. It runs before done, so the document has been delivered
                // by the time the caller learns the result.
                if (onConfig)
                    onConfig(document);
                done(valid ? 1 : 0);
            });
        });
}

// Walks down CameraConfig array, machine key, array of cameras, camera name, array of plate
// objects, plate name, array of records. Elements of the wrong type on the way are skipped rather
// than refusing the document, because one good plate anywhere is enough.
bool HttpFirmwareUploadStrategy::validateCameraConfig(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // A parse error, empty input included, leaves the document null; isObject then refuses valid
    // JSON whose top level is an array.
    if (document.isNull() || !document.isObject()) {
        qDebug() << "Invalid JSON format in camera config";
        return false;
    }
    const QJsonObject top = document.object();
    if (!top.contains(QStringLiteral("CameraConfig"))) {
        qDebug() << "Missing required field: CameraConfig";
        return false;
    }
    if (!top.contains(QStringLiteral("version"))) {
        qDebug() << "Missing required field: version";
        return false;
    }
    const QJsonValue version = top.value(QStringLiteral("version"));
    // Only null and the empty string count as empty, so a numeric version passes, even 0.
    if (version.isNull() || (version.isString() && version.toString().isEmpty())) {
        qDebug() << "Version field is empty";
        return false;
    }
    const QJsonValue list = top.value(QStringLiteral("CameraConfig"));
    if (!list.isArray()) {
        qDebug() << "CameraConfig is not an array";
        return false;
    }
    if (list.toArray().isEmpty()) {
        qDebug() << "CameraConfig array is empty";
        return false;
    }
    // Set by the first valid plate and never cleared. The walk goes on after that, so the log
    // still reports on the remaining plates.
    bool found = false;
    for (const QJsonValue& machineElement : list.toArray()) {
        if (!machineElement.isObject())
            continue;
        const QJsonObject machines = machineElement.toObject();
        for (auto machine = machines.begin(); machine != machines.end(); ++machine) {
            const QString deviceKey = machine.key();
            // toArray and toObject return empty containers for a value of another type, so a
            // malformed level just yields no iterations here and below.
            for (const QJsonValue& cameraElement : machine.value().toArray()) {
                const QJsonObject cameras = cameraElement.toObject();
                if (!cameras.contains(validatedCamera))
                    continue;
                for (const QJsonValue& plateElement : cameras.value(validatedCamera).toArray()) {
                    const QJsonObject plates = plateElement.toObject();
                    bool plateFound = false;
                    for (const QString& plate : {QStringLiteral("Standard Plate"), QStringLiteral("Honeycomb Plate")}) {
                        if (!plates.contains(plate))
                            continue;
                        const QJsonArray records = plates.value(plate).toArray();
                        // An empty record array is passed over here and ends in the "Neither"
                        // message below, unless the other plate is valid.
                        if (!records.isEmpty() && validatePlateConfigs(records, deviceKey, plate))
                            plateFound = true;
                    }
                    if (!plates.contains(QStringLiteral("Standard Plate"))
                        && !plates.contains(QStringLiteral("Honeycomb Plate")))
                        qDebug().noquote() << "Missing both Standard Plate and Honeycomb Plate in device:" << quoted(deviceKey);
                    else if (!plateFound)
                        qDebug().noquote() << "Neither Standard Plate nor Honeycomb Plate has valid configuration in device:"
                                           << quoted(deviceKey);
                    found = found || plateFound;
                }
            }
        }
    }
    if (!found) {
        qDebug() << "No valid camera configuration found";
        return false;
    }
    qDebug() << "Camera config validation passed";
    return true;
}

// One complete record is enough: faulty ones before it are logged and skipped, and those after it
// are not looked at.
bool HttpFirmwareUploadStrategy::validatePlateConfigs(const QJsonArray& records, const QString& deviceKey,
                                                      const QString& plateName)
{
    if (records.isEmpty()) {
        qDebug().noquote() << "Plate array is empty for device:" << quoted(deviceKey) << "plate:" << quoted(plateName);
        return false;
    }
    for (const QJsonValue& value : records) {
        if (!value.isObject())
            continue;
        const QJsonObject record = value.toObject();
        bool passed = true;
        for (const QString& field : {QStringLiteral("CameraMatrix"), QStringLiteral("DistCoeffs"),
                                     QStringLiteral("NewCameraMatrix"), QStringLiteral("WorldMatrix")}) {
            // The tests go from absent, to not an object or empty, to all zeros, and the first
            // that applies names the fault. A matrix written as a JSON array is therefore reported
            // as empty, and DistCoeffs holding only zeros as having no valid data.
            const char* fault = nullptr;
            if (!record.contains(field))
                fault = "Missing matrix field:";
            else if (!record.value(field).isObject() || record.value(field).toObject().isEmpty())
                fault = "Matrix field is empty:";
            else if (!hasNonZeroNumber(record.value(field).toObject()))
                fault = "Matrix field contains no valid data:";
            if (fault) {
                qDebug().noquote() << fault << quoted(field) << "in device:" << quoted(deviceKey) << "plate:"
                                   << quoted(plateName);
                passed = false;
                // One bad matrix rules the record out, so only its first fault is logged.
                break;
            }
        }
        if (passed) {
            qDebug().noquote() << "Found valid configuration in device:" << quoted(deviceKey) << "plate:"
                               << quoted(plateName);
            return true;
        }
    }
    qDebug().noquote() << "No valid configuration found in device:" << quoted(deviceKey) << "plate:" << quoted(plateName);
    return false;
}

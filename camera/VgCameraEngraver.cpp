// The calibration records on the engraver (the compressed document, the older per-value layouts),
// the local calibration file and the exchange with files the user picks.
#include "camera/CalibrationCard.h"
#include "camera/CameraConfigFile.h"
#include "camera/DeviceRecordStore.h"
#include "camera/EngraverConfigDocument.h"
#include "camera/VgCamera.h"
#include "camera/VgCameraConfigModel.h"
#include "camera/VgCameraPrivate.h"
#include "device/Device.h"
#include "device/profiles/DeviceConfig.h"
#include "device/IDeviceBase.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <cmath>
#include <iostream>

namespace {

// Written to key "01" by writeFactorySlots(), ahead of the record slots.
const QString legacyMachineId = QStringLiteral("^000000000000^");

// Accepts both a file URL and a plain path. Text that does not parse as a local file URL, such as
// a path with a drive letter, is returned unchanged.
QString localPath(const QString& url)
{
    const QUrl parsed(url);
    return parsed.isLocalFile() ? parsed.toLocalFile() : url;
}

} // namespace

QJsonDocument VgCamera::toDeviceConfigJson() const
{
    return EngraverConfigDocument::build(d->configTree, d->plateOrder, d->crrMachineId, d->crrDeviceName);
}

// Cuts the text into pieces of pieceWidth characters and stores them under successive keys from
// "01". The last piece may be shorter. Empty text is refused before the first write, so it cannot
// disturb what the engraver holds. Returns 0 when done and 1 on failure.
int VgCameraPrivate::writeConfigRecords(DeviceRecordStore& store, const QString& stored)
{
    if (stored.isEmpty())
        return 1;
    const int pieces = EngraverConfigDocument::pieceCount(stored);
    QString key = QStringLiteral("01");
    for (int i = 0; i < pieces; ++i) {
        const QString piece = stored.mid(i * EngraverConfigDocument::pieceWidth, EngraverConfigDocument::pieceWidth);
        if (store.writeDeviceValue(piece, key) != 0)
            return 1;
        key = DeviceRecordStore::nextDeviceKey(key);
    }
    // The header goes last: an interrupted write leaves the former header, never one that
    // announces pieces that are not there.
    return store.writeDeviceValue(EngraverConfigDocument::header(pieces), QStringLiteral("99"));
}

// Returns the version from the header at key "99", or "0" when it cannot be read or parsed. On
// success it also sets recordCount, which readConfigRecords() depends on; on failure the earlier
// count stays.
QString VgCameraPrivate::readRecordHeader(DeviceRecordStore& store)
{
    QString key = QStringLiteral("99");
    QString text;
    if (store.readDeviceValue(key, text) != 0)
        return QStringLiteral("0");
    QString version;
    int pieces = 0;
    if (!EngraverConfigDocument::parseHeader(text, version, pieces))
        return QStringLiteral("0");
    recordCount = pieces;
    return version;
}

// Must follow a readRecordHeader() that found a header, since recordCount sets the number of
// pieces. The read itself moves key on, so the loop has no step for it. The tree is touched only
// after the whole text has arrived and decoded.
int VgCameraPrivate::readConfigRecords(DeviceRecordStore& store)
{
    QByteArray stored;
    QString key = QStringLiteral("01");
    for (int i = 0; i < recordCount; ++i) {
        QString value;
        if (store.readDeviceValue(key, value) != 0)
            return 1;
        // Every piece but the last is full: a "0" at its end is Base64, not padding.
        stored += (i + 1 < recordCount ? DeviceRecordStore::padDeviceValue(value) : value).toUtf8();
    }
    // The '#' marks the end of the text. If it is missing, the text is incomplete and is refused
    // before decoding; a count of 0 ends here too, as nothing was read.
    if (!stored.endsWith('#'))
        return 1;
    stored.chop(1);
    const QJsonDocument document = EngraverConfigDocument::decode(QString::fromUtf8(stored));
    if (document.isNull()) {
        qCritical() << "calibration text from the engraver does not decode";
        return 1;
    }
    q->applyDeviceConfigJson(document);
    return 0;
}

// The document covers the current machine and camera, whatever the two unused arguments say. The
// record run reports 0 for success, but done receives 1 for success and 0 for failure, the reverse
// of readAllConfigsFromDevice().
void VgCamera::writeAllConfigsToDevice(const QString&, const QString&, std::function<void(int)> done)
{
    // Encoded once: the algorithm runs again for every reply.
    const QString stored = EngraverConfigDocument::encode(toDeviceConfigJson());
    d->runRecords([stored](DeviceRecordStore& store) { return VgCameraPrivate::writeConfigRecords(store, stored); },
                  [done = std::move(done)](int failed) { done(failed == 0 ? 1 : 0); });
}

void VgCamera::readAllConfigsFromDevice(const QString& machineId, const QString& camera, std::function<void(int)> done)
{
    d->runRecords(
        [this, machineId, camera](DeviceRecordStore& store) {
            // The header decides the layout: with one, the compressed document is read; without
            // one, the older record-by-record layout is tried.
            if (d->readRecordHeader(store) != QLatin1String("0"))
                return d->readConfigRecords(store);
            return d->readLegacyConfigs(store, machineId, camera);
        },
        std::move(done));
}

// Files the records under the current machine, so the machine id must be set before a document
// arrives.
void VgCamera::applyDeviceConfigJson(const QJsonDocument& document)
{
    EngraverConfigDocument::apply(document, d->configTree, d->crrMachineId);
}

void VgCamera::setFirmware()
{
    if (!d->strategy)
        createFirmwareStrategy();
    d->strategy->uploadFirmware(d->crrMachineId, d->crrDeviceName, toDeviceConfigJson(), [this](int result) {
        qDebug() << "setFirmware " << result;
        emit setFirmwareFinished(result);
    });
}

void VgCamera::getFirmwareAll(const QString& machineName, const QString& deviceID)
{
    d->readFirmwareAll(machineName, deviceID, [this](int result) { emit getFirmwareAllFinished(result); });
}

// Resolves the machine id, downloads the document through the strategy and applies it to the tree.
// The strategy reports success with a positive number, which becomes 0 for done; zero or less
// becomes 1.
void VgCameraPrivate::readFirmwareAll(const QString& machineName, const QString& deviceID, std::function<void(int)> done)
{
    resolveMachineId(machineName, [this, deviceID, done = std::move(done)](const QString& id) {
        // Set before the download because applyDeviceConfigJson() files the document under the
        // current machine id.
        q->setCrrMachineId(id);
        if (!strategy)
            q->createFirmwareStrategy();
        // Stays empty when there is no current device or it has no configuration.
        QString displayName;
        if (vg::device::IDeviceBase* device = currentDevice())
            if (device->device() && device->device()->getConfig())
                displayName = device->device()->getConfig()->displayName();
        strategy->downloadFirmware(
            id, displayName, deviceID, [this](QJsonDocument document) { q->applyDeviceConfigJson(document); },
            [this, id, deviceID, done](int result) {
                if (result <= 0) {
                    done(1);
                    return;
                }
                // The save comes before the load because loadLocalConfigs() reads the local file;
                // in the other order it would read a file without the new records.
                q->checkConfigs(id, deviceID);
                q->saveDefaultConfig();
                q->loadLocalConfigs();
                done(0);
            });
    });
}

// Checks first whether the engraver answers with a known layout, then decides whether to download.
// The read status becomes 1 when refused, 2 when local records already exist, and otherwise -1
// until the download sets 0 or 1. The finished signal reports the check alone and does not wait
// for the download.
void VgCamera::initGetFirmwareAll(const QString& machineName, const QString& deviceID)
{
    d->resolveMachineId(machineName, [this, deviceID](const QString& id) {
        setCrrMachineId(id);
        // The header at key "99" tells whether the engraver holds the document; engravers of the
        // older layout announce their record count at key "02" instead.
        d->runRecords(
            [this](DeviceRecordStore& store) {
                if (d->readRecordHeader(store) != QLatin1String("0"))
                    return 0;
                QString key = QStringLiteral("02");
                double number = -1;
                // Zero is accepted, which is the value writeFactorySlots() stores at this key.
                if (store.readDeviceNumber(key, number) != 0 || number < 0 || number > 6) {
                    qDebug() << "initGetFirmwareAll return" << number;
                    return 1;
                }
                return 0;
            },
            [this, id, deviceID](int refused) {
                if (refused != 0) {
                    setReadStatus(1);
                    emit initGetFirmwareAllFinished(1);
                    return;
                }
                setReadStatus(-1);
                // Records already held for either built-in plate of this camera stop the download,
                // so the engraver's data does not replace them.
                if (!findConfigs(id, deviceID, camera::standardPlate()).isEmpty()
                    || !findConfigs(id, deviceID, camera::honeycombPlate()).isEmpty())
                    setReadStatus(2);
                else
                    runGetFirmwareAll(id, deviceID);
                emit initGetFirmwareAllFinished(0);
            });
    });
}

void VgCamera::runGetFirmwareAll(const QString& machineName, const QString& deviceID)
{
    d->readFirmwareAll(machineName, deviceID, [this](int result) { setReadStatus(result == 0 ? 0 : 1); });
}

// Lists one part of the current record as text, one number per line under a "data:" heading. Index
// 0 to 3 picks a matrix and 4 to 7 a single value; another index gives the heading alone.
QString VgCamera::getStringData(const QString&, int index) const
{
    std::cout << "----------------- start getStringData" << index << std::endl;
    QString text = QStringLiteral("data:\n");
    const auto appendValues = [&text](const cv::Mat& matrix, int count) {
        cv::Mat values;
        matrix.convertTo(values, CV_64F);
        // Walks the matrix row by row: with three columns, i = 5 is row 1, column 2. The second
        // test stops at the last element when the matrix has fewer than count.
        for (int i = 0; i < count && i < static_cast<int>(values.total()); ++i) {
            QString number = DeviceRecordStore::formatDeviceNumber(values.at<double>(i / values.cols, i % values.cols));
            if (number.endsWith(QLatin1Char('.')))
                number.chop(1);
            text += number + QLatin1Char('\n');
        }
    };
    const VgCameraConfig& record = d->crrConfig;
    switch (index) {
    case 0:
        appendValues(record.CameraMatrix, 9);
        break;
    case 1:
        appendValues(record.DistCoeffs, 5);
        break;
    case 2:
        appendValues(record.NewCameraMatrix, 9);
        break;
    case 3:
        // Six values are the first two rows of the world matrix, the same part that writeSlot()
        // stores.
        appendValues(record.WorldMatrix, 6);
        break;
    case 4:
        // A single value is wrapped in a 1 by 1 matrix so that it gets the same number format as
        // the matrices.
        appendValues(cv::Mat(1, 1, CV_64F, cv::Scalar(record.OffsetX)), 1);
        break;
    case 5:
        appendValues(cv::Mat(1, 1, CV_64F, cv::Scalar(record.OffsetY)), 1);
        break;
    case 6:
        appendValues(cv::Mat(1, 1, CV_64F, cv::Scalar(record.From)), 1);
        break;
    case 7:
        appendValues(cv::Mat(1, 1, CV_64F, cv::Scalar(record.To)), 1);
        break;
    default:
        break;
    }
    return text;
}

// Reads the older layout value by value, each read moving key on. Records gather in local lists
// and the tree changes only after the last read succeeds, so a failure or a repeated run leaves no
// partial result behind.
int VgCameraPrivate::readLegacyConfigs(DeviceRecordStore& store, const QString& machineId, const QString& camera)
{
    QString key = QStringLiteral("01");
    QString text;
    // The text at key "01" is not used; this read checks that it can be had and brings key to the
    // record count.
    if (store.readDeviceValue(key, text) != 0)
        return 1;
    double count = 0;
    if (store.readDeviceNumber(key, count) != 0 || count < 1 || count > 5)
        return 1;
    CameraConfigList standard;
    CameraConfigList honeycomb;
    for (int n = 0; n < static_cast<int>(count); ++n) {
        VgCameraConfig record;
        // The order of these pointers is the order of the values on the engraver: nine of the
        // camera matrix, nine of the new camera matrix, six of the world matrix and four
        // distortion coefficients, 28 values in 14 pairs. Pair 4 spans two matrices, ending the
        // first and starting the second. The pointers need a default record whose matrices are
        // already allocated as doubles.
        double* targets[] = {
            &record.CameraMatrix.at<double>(0, 0), &record.CameraMatrix.at<double>(0, 1),
            &record.CameraMatrix.at<double>(0, 2), &record.CameraMatrix.at<double>(1, 0),
            &record.CameraMatrix.at<double>(1, 1), &record.CameraMatrix.at<double>(1, 2),
            &record.CameraMatrix.at<double>(2, 0), &record.CameraMatrix.at<double>(2, 1),
            &record.CameraMatrix.at<double>(2, 2), &record.NewCameraMatrix.at<double>(0, 0),
            &record.NewCameraMatrix.at<double>(0, 1), &record.NewCameraMatrix.at<double>(0, 2),
            &record.NewCameraMatrix.at<double>(1, 0), &record.NewCameraMatrix.at<double>(1, 1),
            &record.NewCameraMatrix.at<double>(1, 2), &record.NewCameraMatrix.at<double>(2, 0),
            &record.NewCameraMatrix.at<double>(2, 1), &record.NewCameraMatrix.at<double>(2, 2),
            &record.WorldMatrix.at<double>(0, 0), &record.WorldMatrix.at<double>(0, 1),
            &record.WorldMatrix.at<double>(0, 2), &record.WorldMatrix.at<double>(1, 0),
            &record.WorldMatrix.at<double>(1, 1), &record.WorldMatrix.at<double>(1, 2),
            &record.DistCoeffs.at<double>(0, 0), &record.DistCoeffs.at<double>(0, 1),
            &record.DistCoeffs.at<double>(0, 2), &record.DistCoeffs.at<double>(0, 3)};
        for (int pair = 0; pair < 14; ++pair) {
            if (store.readDevicePair(key, *targets[2 * pair], *targets[2 * pair + 1]) != 0) {
                qCritical() << (pair < 4 ? "read cameraMatirx failed!"
                                         : pair < 9 ? "read newCameraMatrix failed!"
                                                    : pair < 12 ? "read worldMatrix failed!" : "read distCoeffs failed!");
                return 1;
            }
        }
        // Holds the fifth distortion coefficient, then From, To, OffsetX and OffsetY. The time
        // record that follows also names the plate: 0 is the standard one, any other number the
        // honeycomb.
        double offset[5] = {};
        QString time;
        double plate = 0;
        if (store.readDeviceOffsetRecord(key, offset) != 0 || store.readDeviceTimeRecord(key, time, plate) != 0) {
            qCritical() << "read distCoeffs failed!";
            return 1;
        }
        record.DistCoeffs.at<double>(0, 4) = offset[0];
        record.From = offset[1];
        record.To = offset[2];
        record.OffsetX = offset[3];
        record.OffsetY = offset[4];
        record.IsCalibration = true;
        record.IsSave = true;
        record.SaveTime = time;
        (plate == 0 ? standard : honeycomb).append(record);
    }
    const QByteArray m = camera::treeKey(machineId);
    const QByteArray c = camera::treeKey(camera);
    // Looked up before the next line, because operator[] creates a missing entry and the camera
    // would then count as known.
    const bool known = cameraPlates(machineId, camera) != nullptr;
    PlateConfigMap& plates = configTree[m][c];
    const QByteArray standardKey = camera::treeKey(camera::standardPlate());
    const QByteArray honeycombKey = camera::treeKey(camera::honeycombPlate());
    // For a known camera an empty list from the engraver leaves the plate's present records alone.
    // A new camera gets both plates, even if one is empty.
    if (!known || !standard.isEmpty())
        plates[standardKey] = standard;
    if (!known || !honeycomb.isEmpty())
        plates[honeycombKey] = honeycomb;
    // The first record of the standard plate becomes the current one, or the first honeycomb
    // record when the standard plate has none.
    const CameraConfigList& first = standard.isEmpty() ? honeycomb : standard;
    if (!first.isEmpty()) {
        VgCameraConfig current = first.first();
        current.IsCalibration = true;
        q->setCrrConfig(current);
    }
    return 0;
}

// Each write moves the caller's key on, so the order of the calls is the layout of the slot. The
// matrices take 9 + 5 + 9 + 6 = 29 keys and the two pairs one each, 31 in all.
int VgCameraPrivate::writeSlot(DeviceRecordStore& store, const VgCameraConfig& record, QString& key)
{
    // Rows 0 and 1 of the world matrix keep a slot at its 31 keys; the third row is the
    // perspective part, which this layout never carried.
    const cv::Mat worldRows = record.WorldMatrix.rowRange(0, 2).clone();
    if (store.writeDeviceMatrix(record.CameraMatrix, key) != 0 || store.writeDeviceMatrix(record.DistCoeffs, key) != 0
        || store.writeDeviceMatrix(record.NewCameraMatrix, key) != 0 || store.writeDeviceMatrix(worldRows, key) != 0
        || store.writeDevicePair(record.OffsetX, record.OffsetY, key) != 0
        || store.writeDevicePair(record.From, record.To, key) != 0)
        return 1;
    return 0;
}

namespace {

QString slotKey(int slot)
{
    // Slots start at "03", behind the two leading keys, and lie 31 apart: "03", "34" and "65". The
    // third ends at 95, below the header key "99"; a fourth would not fit into two digits.
    return QStringLiteral("%1").arg(3 + 31 * slot, 2, 10, QLatin1Char('0'));
}

// From is 100 while To keeps its default of 2, so the range is empty and no thickness falls into
// it.
VgCameraConfig slotFiller()
{
    VgCameraConfig filler;
    filler.From = 100;
    return filler;
}

} // namespace

// Flag 0 writes row num into the slot of the same number; any other flag overwrites that slot with
// the filler, for which the row need not exist. Slots run from 0 to 2.
void VgCamera::setFirmware(int num, int flag)
{
    std::cout << "setFirmware " << num << std::endl;
    // The rows are copied now, so that each repeat of the algorithm works on the same records even
    // if the model changes meanwhile.
    const CameraConfigList rows = d->model ? d->model->getConfigs() : CameraConfigList();
    d->runRecords(
        [num, flag, rows](DeviceRecordStore& store) {
            if (num < 0 || num > 2)
                return 1;
            VgCameraConfig record = slotFiller();
            if (flag == 0) {
                if (num >= rows.size())
                    return 1;
                record = rows.at(num);
            }
            QString key = slotKey(num);
            return VgCameraPrivate::writeSlot(store, record, key);
        },
        [this](int result) { emit setFirmwareFinished(result); });
}

void VgCamera::setFirmwareAll()
{
    const CameraConfigList rows = d->model ? d->model->getConfigs() : CameraConfigList();
    d->runRecords([rows](DeviceRecordStore& store) { return VgCameraPrivate::writeFactorySlots(store, rows); },
                  [this](int result) { emit setFirmwareAllFinished(result); });
}

// Returns the number of rows written, 1 to 3, or 0 when a write fails, -1 when no row is saved and
// -2 when there are no rows. The two leading keys are written before the rows are looked at.
int VgCameraPrivate::writeFactorySlots(DeviceRecordStore& store, const CameraConfigList& rows)
{
    if (store.writeDeviceValue(legacyMachineId, QStringLiteral("01")) != 0
        || store.writeDeviceValue(QStringLiteral("0"), QStringLiteral("02")) != 0)
        return 0;
    if (rows.isEmpty())
        return -2;
    int written = 0;
    for (const VgCameraConfig& record : rows) {
        if (written >= 3)
            break;
        if (!record.IsSave)
            continue;
        // Slots are filled without gaps: if row 0 is unsaved and rows 1 and 2 are saved, they go
        // to slots 0 and 1.
        QString key = slotKey(written);
        if (writeSlot(store, record, key) != 0)
            return 0;
        ++written;
    }
    if (written == 0)
        return -1;
    // Unused slots get the filler, so that records from an earlier write do not remain in them.
    for (int slot = written; slot < 3; ++slot) {
        QString key = slotKey(slot);
        if (writeSlot(store, slotFiller(), key) != 0)
            return 0;
    }
    return written;
}

// Reading also brings the file's machines into the tree and the plate order; the returned list is
// just the last records read.
CameraConfigList VgCamera::readCameraConfigList(const QString& path)
{
    return CameraConfigFile::read(path, d->configTree, d->plateOrder).lastRecords;
}

void VgCamera::saveCameraConfigList(const QString& path)
{
    const DeviceConfigMap snapshot = d->configTree;
    CameraConfigFile::write(snapshot, path);
}

bool VgCamera::saveCameraConfigList(const DeviceConfigMap& deviceConfigMap, const QString& path)
{
    return CameraConfigFile::write(deviceConfigMap, path);
}

void VgCamera::saveLocalConfigs(const QString&)
{
    saveCameraConfigList(localConfigPath());
}

void VgCamera::loadLocalConfigs()
{
    d->crrConfigs = readCameraConfigList(localConfigPath());
}

// True as soon as one record of the machine, on any camera or plate, has a non-zero matrix or
// offset. Ranges and flags alone do not count.
bool VgCamera::hasCalibrationData(const QString& machineId) const
{
    const QByteArray m = camera::treeKey(machineId);
    // Tested first because operator[] would add an empty entry for an unknown machine.
    if (!d->configTree.contains(m))
        return false;
    for (const PlateConfigMap& plates : d->configTree[m])
        for (const CameraConfigList& records : plates)
            for (const VgCameraConfig& record : records)
                if (!isZeroMatrix(record.CameraMatrix) || !isZeroMatrix(record.DistCoeffs)
                    || !isZeroMatrix(record.NewCameraMatrix) || !isZeroMatrix(record.WorldMatrix)
                    || std::abs(record.OffsetX) > 1e-12 || std::abs(record.OffsetY) > 1e-12)
                    return true;
    return false;
}

// Writes the calibration card as a PDF, whatever ending the path has, and creates the folder if
// needed.
void VgCamera::exportDotPng(const QString& filePath)
{
    if (filePath.isEmpty())
        return;
    const QString path = localPath(filePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A file already at this path is kept and not written again.
    if (QFileInfo::exists(path))
        return;
    if (!CalibrationCard::writePdf(path))
        qWarning() << "calibration card not written to" << path;
}

// Exports the current machine and camera alone. The tree is brought up to date first, so that
// pending changes are included.
void VgCamera::saveTest(const QString&, const QString& url)
{
    updateConfigs();
    if (d->model)
        d->crrConfigs = d->model->getConfigs();
    DeviceConfigMap exported;
    const QByteArray m = camera::treeKey(d->crrMachineId);
    const QByteArray c = camera::treeKey(d->crrDeviceName);
    // Both lookups are guarded so that exporting adds no entry to the tree. For an unknown machine
    // the exported map stays empty.
    if (d->configTree.contains(m)) {
        CameraConfigMap& cameras = exported[m];
        if (d->configTree[m].contains(c))
            cameras[c] = d->configTree[m][c];
    }
    saveCameraConfigList(exported, localPath(url));
}

int VgCamera::readTest(const QString&, const QString&, const QString&, const QString& url)
{
    const CameraConfigFile::ReadResult read = CameraConfigFile::read(localPath(url), d->configTree, d->plateOrder);
    // Only a file that brought machines counts; what the tree held before says nothing of it.
    if (!read.parsed || read.machines == 0)
        return 1;
    // The import has changed the tree only in memory, so it is saved to keep the records for the
    // next start.
    saveDefaultConfig();
    return 0;
}

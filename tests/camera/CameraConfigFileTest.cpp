/*
 * Checks how the tree of machine, camera, plate and calibration records is written to a JSON file
 * and read back, in temporary folders. write goes from the tree to the file; read parses a file
 * and, like merge for a ready document, changes the tree and the plate order in place. Input that
 * cannot be used leaves both as they were, while a usable file replaces the machines it names.
 */
#include "camera/CameraConfigFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

VgCameraConfig fileRecord(double from)
{
    VgCameraConfig record;
    record.CameraMatrix = (cv::Mat_<double>(3, 3) << 900, 0, 600, 0, 900, 400, 0, 0, 1);
    record.DistCoeffs = (cv::Mat_<double>(1, 5) << -0.2, 0.04, 0, 0, 0.01);
    record.NewCameraMatrix = record.CameraMatrix.clone();
    record.From = from;
    record.To = from + 1.5;
    return record;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(CameraConfigFile, EmptyTreeWritesTheBareDocument)
{
    EXPECT_EQ(CameraConfigFile::toDocument({}).toJson(QJsonDocument::Compact), R"({"CameraConfig":[],"version":"1.7.9"})");
}

TEST(CameraConfigFile, RoundTripReplacesNamedMachinesAndDropsUncalibrated)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/conf/camera/cameraConfig.txt";
    DeviceConfigMap written;
    // Being calibrated is judged apart from this flag: the record with matrices is written with
    // its flag off, while the default-made VgCameraConfig() is dropped.
    VgCameraConfig flaggedOff = fileRecord(3.5);
    flaggedOff.IsCalibration = false;
    written["A"]["Cam"]["User"] = {fileRecord(0), VgCameraConfig(), flaggedOff};
    // Plates and cameras left without a usable record are not kept: neither Empty nor Unused comes
    // back below.
    written["A"]["Cam"]["Empty"] = {VgCameraConfig()};
    written["A"]["Unused"]["Standard Plate"] = {VgCameraConfig()};
    // The folders conf/camera do not exist yet, so write has to make them.
    ASSERT_TRUE(CameraConfigFile::write(written, path));
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);

    DeviceConfigMap tree;
    tree["A"]["Old"]["Standard Plate"] = {fileRecord(9)};
    tree["B"]["Cam"]["Standard Plate"] = {fileRecord(1)};
    PlateOrderMap order;
    order["B"]["Cam"] = QStringList{"stale"};
    const CameraConfigFile::ReadResult read = CameraConfigFile::read(path, tree, order);
    ASSERT_TRUE(read.parsed);
    EXPECT_EQ(read.machines, 1);
    EXPECT_EQ(tree.keys(), (QList<QByteArray>{"A", "B"}));
    EXPECT_EQ(tree["A"].keys(), QList<QByteArray>{"Cam"}) << "the file's machine replaces the whole entry";
    // The file names only User; the two standard plates are added to the tree on reading, but not
    // to the order list.
    EXPECT_EQ(tree["A"]["Cam"].keys(), (QList<QByteArray>{"Honeycomb Plate", "Standard Plate", "User"}));
    const CameraConfigList user = tree["A"]["Cam"]["User"];
    ASSERT_EQ(user.size(), 2);
    EXPECT_EQ(user[0].recordToJson(), fileRecord(0).recordToJson());
    EXPECT_FALSE(user[1].IsCalibration) << "a calibrated record keeps its own flag";
    EXPECT_EQ(user[1].From, 3.5);
    EXPECT_EQ(tree["B"]["Cam"]["Standard Plate"].size(), 1) << "machines the file does not name stay";
    // The order is rebuilt from the file, so B loses its entry although its records stay in the
    // tree.
    EXPECT_EQ(order.keys(), QList<QByteArray>{"A"});
    EXPECT_EQ(order["A"]["Cam"], QStringList{"User"});
    EXPECT_EQ(read.lastRecords.size(), 2);

    // A second read changes nothing more.
    const DeviceConfigMap before = tree;
    CameraConfigFile::read(path, tree, order);
    EXPECT_EQ(CameraConfigFile::toDocument(tree), CameraConfigFile::toDocument(before));
    EXPECT_EQ(order["A"]["Cam"], QStringList{"User"});
}

TEST(CameraConfigFile, BadFilesChangeNothing)
{
    QTemporaryDir dir;
    DeviceConfigMap tree;
    tree["A"]["Cam"]["Standard Plate"] = {fileRecord(0)};
    PlateOrderMap order;
    order["A"]["Cam"] = QStringList{"Standard Plate"};
    const QString missing = dir.path() + "/none/cameraConfig.txt";
    // In turn: JSON cut short, an array at the top, no CameraConfig key, and a CameraConfig that
    // is no array.
    const QList<QByteArray> contents = {"{\"CameraConfig\":[{\"A\":", "[1,2]", "{\"version\":\"1.7.9\"}",
                                        "{\"CameraConfig\":{}}"};
    EXPECT_FALSE(CameraConfigFile::read(missing, tree, order).parsed);
    EXPECT_FALSE(QFileInfo::exists(missing)) << "reading creates nothing";
    for (const QByteArray& content : contents) {
        QFile file(dir.path() + "/bad.txt");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        EXPECT_FALSE(CameraConfigFile::read(file.fileName(), tree, order).parsed) << content.toStdString();
        EXPECT_EQ(tree["A"]["Cam"]["Standard Plate"].size(), 1);
        EXPECT_EQ(order["A"]["Cam"], QStringList{"Standard Plate"});
        EXPECT_EQ(readAll(file.fileName()), content) << "the damaged file stays for the user";
    }
}

TEST(CameraConfigFile, WriteThatCannotHappenReportsFailure)
{
    QTemporaryDir dir;
    // A plain file named conf stands where the folder is needed, so creating the path fails; it
    // must not be removed to make room.
    QFile blocker(dir.path() + "/conf");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("a file where the folder belongs");
    blocker.close();
    DeviceConfigMap tree;
    tree["A"]["Cam"]["Standard Plate"] = {fileRecord(0)};
    EXPECT_FALSE(CameraConfigFile::write(tree, dir.path() + "/conf/camera/cameraConfig.txt"));
    EXPECT_EQ(readAll(blocker.fileName()), "a file where the folder belongs");
}

TEST(CameraConfigFile, DocumentMergesRepeatedMachinesAndOddValues)
{
    const QJsonObject record = fileRecord(0).recordToJson();
    const QJsonArray list{
        QJsonObject{{"A", QJsonArray{QJsonObject{{"Cam", QJsonArray{QJsonObject{{"P1", QJsonArray{record}}}}}}}}},
        QJsonObject{{"A", QJsonArray{QJsonObject{{"Cam", QJsonArray{QJsonObject{{"P2", QJsonArray{record, 5}}}}}}}}},
        QJsonObject{{"C", "not an array"}},
        7};
    DeviceConfigMap tree;
    PlateOrderMap order;
    const auto read = CameraConfigFile::merge(QJsonDocument(QJsonObject{{"CameraConfig", list}}), tree, order);
    // The second entry for A replaced the first in the tree, so P1 is gone there, while the order
    // list gathered both plates.
    EXPECT_EQ(tree["A"]["Cam"].keys(), (QList<QByteArray>{"Honeycomb Plate", "P2", "Standard Plate"}));
    EXPECT_EQ(order["A"]["Cam"], (QStringList{"P1", "P2"}));
    // C is known by name only, as its value is no array; the loose 7 is passed over.
    EXPECT_TRUE(tree.contains("C"));
    EXPECT_TRUE(tree["C"].isEmpty());
    // These are the records of the last plate read, P2: its real one and an uncalibrated one made
    // from the 5.
    ASSERT_EQ(read.lastRecords.size(), 2);
    EXPECT_FALSE(read.lastRecords[1].IsCalibration);
}

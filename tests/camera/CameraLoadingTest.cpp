/*
 * Runs the camera controller against a fake networked engraver and against files in temporary
 * folders. The fixture connects them in order: a device made from the fake engraver is set ready
 * and made current, then the camera gets its manager and a scripted camera name.
 * readDeviceCameraConfig takes its records from the local tree or by download, and the read status
 * tells the outcome: -1 under way, 0 downloaded, 1 failed, 2 local records enough. The tests at
 * the end need no device and cover export, import and the PDF card.
 */
#include "TransferResults.h"
#include "camera/EngraverConfigDocument.h"
#include "camera/VgCamera.h"
#include "camera/VgCameraConfigModel.h"
#include "device/DeviceManager.h"
#include "tests/device/NetEngraverFixture.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

const QString loadingCamera = QStringLiteral("Brimlode Vektan Camera");

VgCameraConfig loadingRecord(double from)
{
    VgCameraConfig record;
    record.CameraMatrix = (cv::Mat_<double>(3, 3) << 1000, 0, 640, 0, 1000, 480, 0, 0, 1);
    record.DistCoeffs = (cv::Mat_<double>(1, 5) << -0.1, 0.05, 0, 0, 0);
    record.NewCameraMatrix = record.CameraMatrix.clone();
    record.WorldMatrix = cv::Mat::eye(3, 3, CV_64F);
    record.From = from;
    record.To = from + 2;
    record.IsSave = true;
    record.IsCalibration = true;
    return record;
}

} // namespace

// A controller on a networked engraver of type 3 that reads as ready, its camera named.
class CameraLoading : public NetEngraverFixture
{
protected:
    void SetUp() override
    {
        NetEngraverFixture::SetUp();
        device = makeDevice(engraver);
        device->device()->setStatus(Device::READY);
        devices.setCurrentDevice(device.get());
        camera.setAppDir(dir.path());
        camera.setDeviceManager(&devices);
        camera.setCameraNameSource([] { return loadingCamera; });
    }

    // Uses the production builder to make the file the engraver serves. Honeycomb Plate stands in
    // the order without having records.
    QByteArray documentFor(const QByteArray& machine, const CameraConfigList& records)
    {
        DeviceConfigMap tree;
        tree[machine][loadingCamera.toUtf8()]["Standard Plate"] = records;
        PlateOrderMap order;
        order[machine][loadingCamera.toUtf8()] = QStringList{"Standard Plate", "Honeycomb Plate"};
        return EngraverConfigDocument::build(tree, order, machine, loadingCamera).toJson();
    }

    QTemporaryDir dir;
    vg::device::DeviceManager devices;
    std::unique_ptr<vg::device::HttpDevice> device;
    VgCamera camera;
};

TEST_F(CameraLoading, LocalRecordsSufficeUnderTheModelName)
{
    // No machine id is set here: the controller takes the device's display name as its id, and
    // finds both plates filled under it.
    const QString model = device->displayName();
    DeviceConfigMap tree;
    tree[model.toUtf8()][loadingCamera.toUtf8()]["Standard Plate"] = {loadingRecord(0)};
    tree[model.toUtf8()][loadingCamera.toUtf8()]["Honeycomb Plate"] = {loadingRecord(0)};
    camera.setConfigTree(tree);
    camera.readDeviceCameraConfig();
    EXPECT_EQ(camera.getReadStatus(), 2);
    EXPECT_EQ(camera.getCrrMachineId(), model);
    EXPECT_EQ(camera.getCrrDeviceName(), loadingCamera);
    EXPECT_TRUE(requestsTo("/work/download").isEmpty());
}

TEST_F(CameraLoading, DownloadFillsTheTreeAndTheLocalFile)
{
    engraver.updateState([this](fakes::NetEngraverState& state) {
        // The document says Engraver, yet the records are later found under Current: a download is
        // filed under the machine now in use, whatever name it carries.
        state.files = {{"cameraConfig.txt", documentFor("Engraver", {loadingRecord(0), loadingRecord(3)})}};
    });
    camera.setCrrMachineId("Current");
    camera.readDeviceCameraConfig();
    EXPECT_EQ(camera.getReadStatus(), -1) << "the download is under way";
    // Events are handled during the wait, so it lets the transfer go on while watching for the
    // status to leave -1.
    EXPECT_TRUE(QTest::qWaitFor([&] { return camera.getReadStatus() != -1; }, transfer::waitMs));
    EXPECT_EQ(camera.getReadStatus(), 0);
    EXPECT_EQ(camera.findConfigs("Current", loadingCamera, "Standard Plate").size(), 2);
    EXPECT_TRUE(QFile::exists(camera.localConfigPath()));
}

TEST_F(CameraLoading, FailedDownloadRewritesNothing)
{
    camera.setCrrMachineId("Current");
    camera.readDeviceCameraConfig();
    EXPECT_TRUE(QTest::qWaitFor([&] { return camera.getReadStatus() != -1; }, transfer::waitMs));
    // No file was put on the fake engraver. One request is made and not repeated, and neither the
    // tree nor the local file is touched.
    EXPECT_EQ(requestsTo("/work/download").size(), 1);
    EXPECT_EQ(camera.getReadStatus(), 1);
    EXPECT_FALSE(QFile::exists(camera.localConfigPath()));
    EXPECT_TRUE(camera.configTree().isEmpty());
}

TEST_F(CameraLoading, BusyEngraverIsLeftAlone)
{
    device->device()->setStatus(Device::BUSY);
    // An arbitrary marker: if the call changed the status at all, 5 would be gone.
    camera.setReadStatus(5);
    camera.readDeviceCameraConfig();
    EXPECT_EQ(camera.getReadStatus(), 5);
    EXPECT_TRUE(engraver.requests().isEmpty());
}

TEST_F(CameraLoading, DeviceChangeReplacesTheStrategy)
{
    VgCamera other;
    vg::device::DeviceManager switching;
    other.setDeviceManager(&switching);
    other.createFirmwareStrategy();
    // Answers at once in place of a serial line, with an error, which gives the result 0.
    other.setRecordLink([](const QString&, std::function<void(const QString&)> done) { done("ERROR"); });
    EXPECT_EQ(transfer::setFirmware(other), 0) << "the serial strategy answers while no networked engraver is current";
    EXPECT_TRUE(requestsTo("/work/upload").isEmpty());
    auto networked = makeDevice(engraver);
    // Changing the device is enough: createFirmwareStrategy is not called again, and the same
    // request now goes over the network.
    switching.setCurrentDevice(networked.get());
    EXPECT_EQ(transfer::setFirmware(other), 1);
    EXPECT_EQ(requestsTo("/work/upload").size(), 1);
}

TEST(CameraFileExchange, ExportHoldsTheCurrentCameraAndImportReportsItsOwnRead)
{
    QTemporaryDir dir;
    VgCamera camera;
    camera.setAppDir(dir.path());
    DeviceConfigMap tree;
    tree["M"]["Cam"]["Standard Plate"] = {loadingRecord(0)};
    tree["M"]["Other"]["Standard Plate"] = {loadingRecord(1)};
    tree["N"]["Cam"]["Standard Plate"] = {loadingRecord(2)};
    camera.setConfigTree(tree);
    // Only the pair M and Cam is exported; the other camera and machine N are there to show that
    // they stay out.
    camera.setCrrMachineId("M");
    camera.setCrrDeviceName("Cam");
    const QString exported = dir.path() + "/export/cal.txt";
    camera.saveTest("ignored", QUrl::fromLocalFile(exported).toString());
    VgCamera reader;
    reader.setAppDir(dir.path() + "/reader");
    ASSERT_EQ(reader.readTest("", "", "", QUrl::fromLocalFile(exported).toString()), 0);
    EXPECT_EQ(reader.configTree().keys(), QList<QByteArray>{"M"});
    EXPECT_EQ(reader.configTree()["M"].keys(), QList<QByteArray>{"Cam"});
    EXPECT_TRUE(QFile::exists(reader.localConfigPath()));

    // The return value speaks for the file alone: the reader still holds records, but an import
    // without any gives 1, as does a missing file.
    QFile empty(dir.path() + "/empty.txt");
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.write(R"({"CameraConfig":[],"version":"1.7.9"})");
    empty.close();
    EXPECT_EQ(reader.readTest("", "", "", QUrl::fromLocalFile(empty.fileName()).toString()), 1)
        << "records already held say nothing of the file";
    EXPECT_EQ(reader.readTest("", "", "", QUrl::fromLocalFile(dir.path() + "/none.txt").toString()), 1);
    // An id without records still exports a file, with an empty list.
    camera.setCrrMachineId("Unknown");
    camera.saveTest("", QUrl::fromLocalFile(dir.path() + "/blank.txt").toString());
    QFile blank(dir.path() + "/blank.txt");
    ASSERT_TRUE(blank.open(QIODevice::ReadOnly));
    EXPECT_EQ(blank.readAll(), R"({"CameraConfig":[],"version":"1.7.9"})");
}

TEST(CameraFileExchange, CardIsWrittenOnceAsAPdf)
{
    QTemporaryDir dir;
    VgCamera camera;
    camera.exportDotPng("");
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    const QString card = dir.path() + "/new/folder/card.pdf";
    camera.exportDotPng(QUrl::fromLocalFile(card).toString());
    QFile written(card);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("%PDF"));
    written.close();
    ASSERT_TRUE(written.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Content that no export would write, so a second export that overwrote it would show.
    written.write("mine");
    written.close();
    camera.exportDotPng(QUrl::fromLocalFile(card).toString());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "mine") << "an existing file is left as it was";
}

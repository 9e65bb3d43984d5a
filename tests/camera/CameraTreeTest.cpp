/*
 * Checks the camera controller that keeps calibration records in a tree of machine, camera and
 * plate, each plate holding a list of records told apart by their thickness range. Tests load a
 * tree or let the controller create its default plates, choose a current record, edit it and look
 * the stored lists up again. Machine and camera names must be set before an edit, because they say
 * where in the tree the record goes. Machine ids and the offset between laser modules are covered
 * as well.
 */
#include "camera/VgCamera.h"
#include "camera/VgCameraConfigModel.h"
#include "device/Device.h"
#include "device/DeviceManager.h"
#include "device/HttpDevice.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Makes a calibrated record for the range from..to. The range is what later identifies the record
// within its plate, so tests vary only these two numbers.
VgCameraConfig treeRecord(double from, double to)
{
    VgCameraConfig record;
    record.CameraMatrix = (cv::Mat_<double>(3, 3) << 1000, 0, 640, 0, 1000, 480, 0, 0, 1);
    record.DistCoeffs = (cv::Mat_<double>(1, 5) << -0.1, 0.05, 0, 0, 0);
    record.NewCameraMatrix = record.CameraMatrix.clone();
    record.From = from;
    record.To = to;
    record.IsCalibration = true;
    return record;
}

} // namespace

TEST(CameraController, FreshControllerState)
{
    VgCamera camera;
    EXPECT_EQ(camera.getTransState(), 0);
    EXPECT_FALSE(camera.getCalibration());
    EXPECT_FALSE(camera.getWorldStatus());
    EXPECT_EQ(camera.getCrrPlateName(), "Standard Plate");
    EXPECT_EQ(camera.recordCount(), 97);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(camera.pixelPoint(i), QPointF(0, 0));
    const std::vector<cv::Point3f>& grid = camera.cardGridPoints();
    // The 44 points form 11 rows of 4. Points in a row are 16 apart, rows are 8 apart, and every
    // second row is shifted by 8: index 4 opens row 1 at (8, 8), and index 43 is row 10, column 3,
    // at (3 * 16, 10 * 8) = (48, 80).
    ASSERT_EQ(grid.size(), 44u);
    EXPECT_EQ(grid[0], cv::Point3f(0, 0, 0));
    EXPECT_EQ(grid[1], cv::Point3f(16, 0, 0));
    EXPECT_EQ(grid[3], cv::Point3f(48, 0, 0));
    EXPECT_EQ(grid[4], cv::Point3f(8, 8, 0));
    EXPECT_EQ(grid[43], cv::Point3f(48, 80, 0));
    EXPECT_EQ(camera.getDefaultDeviceName(), "Brimlode Vektan Camera");
}

TEST(CameraController, PropertyWritesAndTheirSignals)
{
    QTemporaryDir dir;
    VgCamera camera;
    camera.setAppDir(dir.path());
    QSignalSpy width(&camera, &VgCamera::onResolutionWidthChanged);
    QSignalSpy status(&camera, &VgCamera::onReadStatusChanged);
    camera.setResolutionWidth(1920);
    EXPECT_EQ(camera.getResolutionWidth(), 1920);
    // The width is stored without its signal, so code that waits for this signal does not hear of
    // the write.
    EXPECT_EQ(width.count(), 0);
    camera.setReadStatus(2);
    camera.setReadStatus(2);
    // Writing the same status again still signals; listeners must cope with repeats.
    EXPECT_EQ(status.count(), 2);

    // Machine and camera name form the path under which the offset edit below is stored; the plate
    // is the controller's initial "Standard Plate".
    camera.setCrrMachineId("M");
    camera.setCrrDeviceName("Cam");
    VgCameraConfig current = treeRecord(0, 2);
    camera.setCrrConfig(current);
    camera.setCameraOffsetX(2.5);
    EXPECT_EQ(camera.getCameraOffsetX(), 2.5);
    const CameraConfigList stored = camera.findConfigs("M", "Cam", "Standard Plate");
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].OffsetX, 2.5);
    EXPECT_TRUE(QFile::exists(camera.localConfigPath())) << "an offset edit writes the local file";
}

TEST(CameraController, CheckConfigsCreatesTheDefaultPlates)
{
    VgCamera camera;
    camera.checkConfigs("Brimlode Vektan2 Pro S", "Cam");
    // For an unknown machine the first call creates only the standard plate, although the order
    // already names both. The honeycomb plate joins the tree with the second call.
    EXPECT_EQ(camera.configTree()["Brimlode Vektan2 Pro S"]["Cam"].keys(), QList<QByteArray>{"Standard Plate"});
    EXPECT_EQ(camera.plateOrder()["Brimlode Vektan2 Pro S"]["Cam"], (QStringList{"Standard Plate", "Honeycomb Plate"}));
    camera.checkConfigs("Brimlode Vektan2 Pro S", "Cam");
    EXPECT_EQ(camera.configTree()["Brimlode Vektan2 Pro S"]["Cam"].size(), 2);

    DeviceConfigMap tree;
    tree["M"]["Cam"]["User"] = {treeRecord(0, 2)};
    PlateOrderMap order;
    // The machine and camera exist here, so a single call adds both default plates next to "User".
    // The empty order receives the two defaults but not the user's plate.
    order["M"]["Cam"] = QStringList();
    camera.setConfigTree(tree, order);
    camera.checkConfigs("M", "Cam");
    EXPECT_EQ(camera.configTree()["M"]["Cam"].size(), 3);
    EXPECT_EQ(camera.configTree()["M"]["Cam"]["User"].size(), 1) << "existing lists are kept";
    EXPECT_EQ(camera.plateOrder()["M"]["Cam"], (QStringList{"Standard Plate", "Honeycomb Plate"}));
}

TEST(CameraController, OptimalConfigAndInitConfigs)
{
    VgCamera camera;
    PlateConfigMap plates;
    // The smallest From is 0 and two records share it; the earlier one, with To 3, wins over the
    // one with To 8.
    plates["Standard Plate"] = {treeRecord(4, 6), treeRecord(0, 3), treeRecord(0, 8)};
    auto [record, plate] = camera.selectOptimalConfig(plates);
    EXPECT_EQ(plate, "Standard Plate");
    EXPECT_EQ(record.To, 3) << "smallest From, the earlier of equals";

    PlateConfigMap honeycombOnly;
    // An empty standard plate is passed over for the honeycomb plate. The user's record is not
    // considered even though its From of 0 is below 1, and with only a user plate the returned
    // name is empty.
    honeycombOnly["Standard Plate"] = {};
    honeycombOnly["Honeycomb Plate"] = {treeRecord(1, 2)};
    honeycombOnly["User"] = {treeRecord(0, 1)};
    EXPECT_EQ(camera.selectOptimalConfig(honeycombOnly).second, "Honeycomb Plate");
    PlateConfigMap userOnly;
    userOnly["User"] = {treeRecord(0, 1)};
    EXPECT_EQ(camera.selectOptimalConfig(userOnly).second, "");

    DeviceConfigMap tree;
    VgCameraConfig uncalibratedFlag = treeRecord(1, 2);
    // The matrices are those of a calibrated record and only the flag is off. The record is still
    // chosen, and its flag is on once it has become the current one.
    uncalibratedFlag.IsCalibration = false;
    tree["M"]["Cam"]["Honeycomb Plate"] = {uncalibratedFlag};
    camera.setConfigTree(tree);
    QSignalSpy changed(&camera, &VgCamera::onCrrConfigChanged);
    camera.initConfigs("M", "Cam");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(camera.getCrrConfig().IsCalibration);
    EXPECT_EQ(camera.getCrrConfig().From, 1);

    camera.initConfigs("New", "Cam");
    // For a new machine there is no record to choose, so the current one stays and no signal
    // follows, yet both default plates are created.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(camera.configTree()["New"]["Cam"].size(), 2);
}

TEST(CameraController, EditsReplaceOnlyTheRecordOfTheirRange)
{
    QTemporaryDir dir;
    VgCamera camera;
    // Edits write the local file, so the controller is given a folder that goes away with the
    // test.
    camera.setAppDir(dir.path());
    DeviceConfigMap tree;
    tree["M"]["Cam"]["Standard Plate"] = {treeRecord(0, 2), treeRecord(3, 5)};
    camera.setConfigTree(tree);
    camera.setCrrMachineId("M");
    camera.setCrrDeviceName("Cam");

    // Ranges are matched, not positions: 3..5 is the second record, and so only stored[1] takes
    // the offset.
    camera.setCrrConfig(treeRecord(3, 5));
    camera.setCameraOffsetX(1.5);
    CameraConfigList stored = camera.findConfigs("M", "Cam", "Standard Plate");
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0].OffsetX, 0.0);
    EXPECT_EQ(stored[1].OffsetX, 1.5);

    // No stored record has the range 6..8, so the edit appends one, which lands at index 2.
    camera.setCrrConfig(treeRecord(6, 8));
    camera.setCameraOffsetY(2);
    stored = camera.findConfigs("M", "Cam", "Standard Plate");
    ASSERT_EQ(stored.size(), 3) << "a range the plate lacks joins it";
    EXPECT_EQ(stored[2].OffsetY, 2.0);

    // The current record is still 6..8. updateConfigs goes by the range of the calibration record
    // instead, so the world matrix lands in the first record, 0..2.
    VgCameraConfig calibrated = treeRecord(0, 2);
    calibrated.WorldMatrix = cv::Mat::eye(3, 3, CV_64F);
    camera.setCalibrationConfig(calibrated);
    camera.updateConfigs();
    stored = camera.findConfigs("M", "Cam", "Standard Plate");
    ASSERT_EQ(stored.size(), 3);
    EXPECT_TRUE(stored[0].getWorldStatus());
    EXPECT_FALSE(stored[1].getWorldStatus());
}

TEST(CameraController, FindConfigsCreatesNothing)
{
    VgCamera camera;
    DeviceConfigMap tree;
    tree["M"]["Cam"]["Standard Plate"] = {treeRecord(0, 2), treeRecord(3, 5)};
    camera.setConfigTree(tree);
    EXPECT_EQ(camera.findConfigs("M", "Cam", "Standard Plate").size(), 2);
    EXPECT_TRUE(camera.findConfigs("M", "Cam", "Other").isEmpty());
    EXPECT_TRUE(camera.findConfigs("X", "Cam", "Standard Plate").isEmpty());
    // A lookup that inserted empty entries for unknown names, as operator[] on a map does, would
    // raise these counts.
    EXPECT_EQ(camera.configTree()["M"]["Cam"].size(), 1);
    EXPECT_EQ(camera.configTree().size(), 1);
}

TEST(CameraController, MachineIdFromBuildInformation)
{
    // The id ends at the separator that follows it, either an HTML break or a line feed, and a
    // text without an id gives an empty string.
    EXPECT_EQ(VgCamera::machineIdFromBuildInfo("[VER:1.1h]<br>ID:1234<br>[OPT:V]<br>ok"), "1234");
    EXPECT_EQ(VgCamera::machineIdFromBuildInfo("QM22\nID:ABCD\nok"), "ABCD");
    EXPECT_EQ(VgCamera::machineIdFromBuildInfo("[VER:1.1h]<br>ok"), "");
}

TEST(CameraController, MachineIdFallsBackToTheDisplayName)
{
    VgCamera camera;
    QSignalSpy empty(&camera, &VgCamera::sigMachineIDIsEmpty);
    // With no device manager set there is no engraver to supply an id, so the display name takes
    // its place and the signal tells listeners so.
    camera.updateMachineId("Brimlode Vektan Q7 Pro");
    EXPECT_EQ(camera.getCrrMachineId(), "Brimlode Vektan Q7 Pro");
    EXPECT_EQ(empty.count(), 1);
    // The fallback name is replaced on a later call, not kept from the first one.
    camera.updateMachineId("Brimlode Vektan Q7");
    EXPECT_EQ(camera.getCrrMachineId(), "Brimlode Vektan Q7");
}

TEST(CameraController, LaserOffsetOfTheTwoModules)
{
    vg::device::DeviceManager devices;
    auto* engraver = new vg::device::HttpDevice(&devices, 3, vg::device::DeviceInfo());
    devices.setCurrentDevice(engraver);
    VgCamera camera;
    camera.setDeviceManager(&devices);
    struct Case
    {
        double recordPower;
        double devicePower;
        bool calibrated;
        std::optional<QPointF> offset;
    };
    // The sign follows the direction of the change: a record made at 2 used at 20 gives -5.46 in
    // y, the reverse gives +5.46. Powers of 10 and 20, or two equal ones, need no offset, and an
    // uncalibrated record gives none even for the pair 2 and 20.
    const Case cases[] = {{2, 20, true, QPointF(0, -5.46)},
                          {20, 2, true, QPointF(0, 5.46)},
                          {10, 20, true, std::nullopt},
                          {20, 20, true, std::nullopt},
                          {2, 20, false, std::nullopt}};
    for (const Case& c : cases) {
        VgCameraConfig record = treeRecord(0, 2);
        record.Power = c.recordPower;
        record.IsCalibration = c.calibrated;
        camera.setCrrConfig(record);
        engraver->device()->setDevicePower(c.devicePower);
        EXPECT_EQ(camera.hasLaserOffset(), c.offset) << c.recordPower << " " << c.devicePower;
    }
    // Without a device manager there is no power to compare with, so the answer is again no
    // offset.
    VgCamera alone;
    EXPECT_EQ(alone.hasLaserOffset(), std::nullopt);
}

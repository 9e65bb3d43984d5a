// The camera list model on fake attached cameras: rows, sorting, the automatic selection of the
// product camera, release on unplugging, and sharing the capture's camera.
#include "../QtPrinters.h"

#include "camera/CameraListModel.h"
#include "camera/VGCameraCapture.h"
#include "tests/fakes/camera/FakeCameraBackend.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Cameras whose names start with this are chosen automatically; the suffixes used below do not
// hinder it.
const QString product = QStringLiteral("Brimlode Vektan Camera");

class CameraListModelTest : public ::testing::Test
{
protected:
    QStringList rows() const
    {
        QStringList list;
        for (int row = 0; row < model.rowCount(); ++row)
            list.append(model.data(model.index(row), CameraListModel::CameraList).toString());
        return list;
    }

    // Built before `model`, which takes the same backend in its initialiser; members are made in
    // the order of declaration, so the two must not change places.
    std::shared_ptr<fakes::FakeCameraBackend> cameras = std::make_shared<fakes::FakeCameraBackend>();
    CameraListModel model{nullptr, cameras};
};

// Row 0 is None even with nothing attached, and it has no device behind it, hence the invalid
// value for its user role.
TEST_F(CameraListModelTest, WithoutCamerasOnlyNone)
{
    model.refresh();
    EXPECT_EQ(rows(), QStringList{QStringLiteral("None")});
    EXPECT_FALSE(model.data(model.index(0), Qt::UserRole).isValid());
    EXPECT_EQ(model.roleNames().value(CameraListModel::CameraList), QByteArray("CameraList"));
    EXPECT_EQ(model.rowCount(model.index(0)), 0);
    EXPECT_TRUE(model.deviceId().isEmpty());
}

// Plugged as 3, 1, 2 but listed by device path, which makes /dev/video2 the first product camera.
// One refresh only lists; the next one selects. Of the two sizes offered the larger is taken.
TEST_F(CameraListModelTest, SortsByDeviceNameAndSelectsTheFirstProductCameraOnTheNextTick)
{
    cameras->plug(QStringLiteral("/dev/video3"), product + QStringLiteral(" B"));
    cameras->plug(QStringLiteral("/dev/video1"), QStringLiteral("Desk Webcam"));
    cameras->plug(QStringLiteral("/dev/video2"), product + QStringLiteral(" A"), {QSize(320, 240), QSize(1600, 1200)});
    model.refresh();
    EXPECT_EQ(rows(), (QStringList{"None", "Desk Webcam", product + " A", product + " B"}));
    EXPECT_EQ(model.getCameraIdList(), (QStringList{"/dev/video1", "/dev/video2", "/dev/video3"}));
    EXPECT_TRUE(model.deviceId().isEmpty());
    model.refresh();
    EXPECT_EQ(model.deviceId(), QStringLiteral("/dev/video2"));
    EXPECT_TRUE(model.currentCamState());
    EXPECT_EQ(model.currentCamResoution(), QSize(1600, 1200));
    EXPECT_EQ(cameras->stream(QStringLiteral("/dev/video2"))->resolution(), QSize(1600, 1200));
}

TEST_F(CameraListModelTest, ChosenCameraStaysAndReselectingItChangesNothing)
{
    cameras->plug(QStringLiteral("/dev/video1"), QStringLiteral("Desk Webcam"));
    model.refresh();
    model.setCurrentCam(1);
    ASSERT_EQ(model.deviceId(), QStringLiteral("/dev/video1"));
    // /dev/video0 sorts ahead of the webcam and moves it from row 1 to row 2. The selection
    // follows the device and not the row, so it stays, and the product camera does not take over.
    cameras->plug(QStringLiteral("/dev/video0"), product);
    model.refresh();
    model.refresh();
    EXPECT_EQ(model.deviceId(), QStringLiteral("/dev/video1"));

    QSignalSpy ids(&model, &CameraListModel::deviceIdChanged);
    QSignalSpy states(&model, &CameraListModel::currentCamStateChanged);
    // Row 2 is the camera already chosen and row 9 does not exist: both leave the signals silent
    // and the stream loaded once.
    model.setCurrentCam(2);
    model.setCurrentCam(9);
    EXPECT_EQ(ids.count() + states.count(), 0);
    EXPECT_EQ(cameras->streamsMade(QStringLiteral("/dev/video1")), 1);
    EXPECT_EQ(cameras->stream(QStringLiteral("/dev/video1"))->loads(), 1);
}

TEST_F(CameraListModelTest, UnpluggedSelectionIsReleasedWithinTwoTicks)
{
    cameras->plug(QStringLiteral("/dev/video0"), product);
    model.refresh();
    model.refresh();
    ASSERT_TRUE(model.currentCamState());
    cameras->unplug(QStringLiteral("/dev/video0"));
    // Counted in refreshes, not in time: after two of them the selection is empty and the camera
    // closed.
    model.refresh();
    model.refresh();
    EXPECT_TRUE(model.deviceId().isEmpty());
    EXPECT_FALSE(model.currentCamState());
    EXPECT_FALSE(cameras->isOpen(QStringLiteral("/dev/video0")));
    EXPECT_EQ(rows(), QStringList{QStringLiteral("None")});
}

TEST_F(CameraListModelTest, CameraThatFailsToLoadIsNotReportedOpen)
{
    cameras->plug(QStringLiteral("/dev/video0"), QStringLiteral("Desk Webcam"));
    cameras->setLoadFails(QStringLiteral("/dev/video0"), true);
    model.refresh();
    model.setCurrentCam(1);
    // The choice stands although loading failed; the open state and the resolution are what tell
    // the failure.
    EXPECT_EQ(model.deviceId(), QStringLiteral("/dev/video0"));
    EXPECT_FALSE(model.currentCamState());
    EXPECT_FALSE(model.currentCamResoution().isValid());
}

TEST_F(CameraListModelTest, SharesTheCameraTheCaptureHolds)
{
    cameras->plug(QStringLiteral("/dev/video0"), product);
    VGCameraCapture capture(nullptr, cameras);
    // Called directly, this brings the capture to Running without waiting, so it holds the camera
    // before the model asks for it.
    capture.solt_timeoutEvent();
    ASSERT_EQ(capture.status(), CaptureStatus::Running);
    model.refresh();
    model.refresh();
    EXPECT_TRUE(model.currentCamState());
    // Still one stream: the model was given the one the capture had opened.
    EXPECT_EQ(cameras->streamsMade(QStringLiteral("/dev/video0")), 1);
    fakes::FakeCameraStream* stream = cameras->stream(QStringLiteral("/dev/video0"));
    EXPECT_TRUE(stream->isStarted());
    EXPECT_EQ(capture.status(), CaptureStatus::Running);
    // Letting go of the selection leaves the capture's camera running.
    model.setCurrentCam(0);
    EXPECT_TRUE(stream->isStarted());
    EXPECT_TRUE(cameras->isOpen(QStringLiteral("/dev/video0")));
}

} // namespace

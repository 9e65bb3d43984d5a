/*
 * Drives a camera manager through the events it listens to and checks its statuses, its camera
 * index and its signals. A shared rig joins the position, camera and manager objects to one device
 * manager, and scripted captures stand in for hardware. A test first makes a connection current,
 * which brings the capture into being, then acts through the position object or the capture and
 * reads the result from the manager.
 */
#include "camera/CameraManager.h"
#include "camera/VgCamera.h"
#include "camera/VgCameraPosition.h"
#include "document/VgBackgroundGrid.h"
#include "tests/camera/CameraRig.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

struct ManagerRig
{
    ManagerRig()
    {
        // The factory is in place before a test makes a connection current, because the capture
        // made at that moment must be the scripted one that rig.latest() hands out.
        position.captureController()->setCaptureFactory(rig.factory());
        position.setDeviceManager(&rig.devices);
        position.setDeviceCtl(&rig.deviceCtl);
        position.setAppDir(rig.appDir.path());
        camera.setDeviceManager(&rig.devices);
        camera.setDeviceCtl(&rig.deviceCtl);
        camera.setAppDir(rig.appDir.path());
        // Counting the reads of the name lets a test see from outside whether the manager went to
        // the engraver's records.
        camera.setCameraNameSource([this] {
            ++cameraNameReads;
            return QStringLiteral("Cam");
        });
        manager.setCamera(&camera);
        manager.setDeviceManager(&rig.devices);
        manager.setBackgroundGridSource([this] { return &grid; });
        manager.bindCameraPosition(&position);
    }
    // Members are destroyed in reverse order, so the rig with its device manager and controller
    // outlives the camera, position and manager that hold pointers to them.
    CameraRig rig;
    VgBackgroundGrid grid;
    VgCamera camera;
    VgCameraPosition position;
    CameraManager manager;
    int cameraNameReads = 0;
};

} // namespace

TEST(CameraManager, LostCameraTurnsUncalibratedBeforeDisconnected)
{
    ManagerRig m;
    m.rig.useConnection(2, 3);
    QStringList order;
    QObject::connect(&m.manager, &CameraManager::calibrationStatusChanged, [&] { order << "calibration"; });
    QObject::connect(&m.manager, &CameraManager::cameraStatusChanged, [&] { order << "camera"; });
    QSignalSpy closed(&m.manager, &CameraManager::signCloseCameraUserArgument);

    ASSERT_TRUE(m.position.startCameraCapture(QStringLiteral("USB Camera")));
    EXPECT_EQ(m.manager.cameraStatus(), CameraManager::Connected);
    m.manager.setCalibrationStatus(CameraManager::Calibrated);
    // Drops the signals from connecting and calibrating, so the list holds only what the stop
    // causes.
    order.clear();

    m.position.captureController()->stop();
    EXPECT_EQ(order, (QStringList{"calibration", "camera"}));
    EXPECT_EQ(m.manager.cameraStatus(), CameraManager::Disconnected);
    EXPECT_EQ(m.manager.calibrationStatus(), CameraManager::Uncalibrated);
    EXPECT_EQ(closed.count(), 1);
}

TEST(CameraManager, EngraverRecordsAreReadOnlyForModelsThatKeepThem)
{
    for (int type = 0; type <= 8; ++type) {
        ManagerRig m;
        m.rig.useConnection(2, type);
        // Making the connection current may have read the name already; only reads by initFirmware
        // are to count.
        m.cameraNameReads = 0;
        m.manager.initFirmware();
        const bool keeps = type == 2 || type == 3 || type == 8;
        EXPECT_EQ(m.cameraNameReads, keeps ? 1 : 0) << type;
    }
}

TEST(CameraManager, CameraIndexFollowsTheListWithinItsBounds)
{
    ManagerRig m;
    m.rig.useConnection(2, 3);
    QSignalSpy indexes(&m.manager, &CameraManager::cameraIndexChanged);
    ScriptedCapture* capture = m.rig.latest();
    capture->setCameraDescriptions({QStringLiteral("None"), QStringLiteral("A"), QStringLiteral("B")});
    capture->setCameraName(QStringLiteral("B"));
    ASSERT_TRUE(m.position.startCameraCapture(QStringLiteral("B")));
    // "B" is the third entry, and "None" takes index 0, hence 2.
    EXPECT_EQ(m.manager.cameraIndex(), 2);
    EXPECT_EQ(m.camera.getCrrDeviceName(), QStringLiteral("B"));

    // Out of range: only a log line.
    for (const int index : {-1, 3}) {
        m.position.setSelectCameraIndex(index);
        emit m.position.onSelectCameraIndex();
        EXPECT_EQ(m.manager.cameraIndex(), 2);
    }
    // A new list starts from its first entry.
    capture->setCameraDescriptions({QStringLiteral("None"), QStringLiteral("A")});
    EXPECT_EQ(m.manager.cameraIndex(), 0);
    // One change went to 2 and one back to 0; the two refused indexes added none.
    EXPECT_EQ(indexes.count(), 2);
}

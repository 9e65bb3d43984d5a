/*
 * Checks the capture controller, which owns the choice between a local and an engraver camera,
 * sorts the pictures that come back, and reads material codes while the lid is open. A connection
 * goes current on the rig, the controller is wired to it, updateCurDevice creates the capture and
 * start runs it. The tests then deliver pictures or emit reports of the device and watch signals
 * and the scripted capture's records. Lid handling, decoding and deletion need the event loop,
 * hence the waits.
 */
#include "camera/VGCaptureController.h"
#include "tests/camera/BarcodePictures.h"
#include "tests/camera/CameraRig.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

CaptureConfig configOfKind(int type)
{
    CaptureConfig config;
    config.type = type;
    return config;
}

// A controller on the rig with a running capture of the given kind over a connection of the
// given link kind.
struct RunningController
{
    // The order matters: the capture has to exist before start, which is refused without one. The
    // rig is only borrowed, and since the controller keeps pointers into it, the rig must be
    // declared before this object and so outlive it.
    RunningController(CameraRig& rig, int captureKind, int linkKind = 2)
    {
        rig.useConnection(linkKind, 3);
        rig.wire(controller);
        controller.updateCurDevice(configOfKind(captureKind));
        controller.start(configOfKind(captureKind));
        // The lid is watched from the next turn of the event loop after the capture runs.
        QTest::qWait(1);
    }
    VGCaptureController controller;
};

const QString kMaterialCode = QStringLiteral("https://materials.example/m?code=PLY-3mm");

} // namespace

TEST(CaptureController, WithoutCaptureEverythingIsRefused)
{
    VGCaptureController controller;
    EXPECT_EQ(controller.status(), CaptureStatus::Stopped);
    // A refused request gives -1, whereas accepted ones return a number above 0.
    EXPECT_EQ(controller.captureImage(QStringLiteral("/tmp/x.jpg")), -1);
    EXPECT_FALSE(controller.start(configOfKind(0)));
    EXPECT_FALSE(controller.setExposure(50));
    EXPECT_EQ(controller.isDeviceCamera(), std::nullopt);
    EXPECT_TRUE(controller.cameraDescriptions().isEmpty());

    CameraRig rig;
    rig.wire(controller);
    // The rig's factory makes captures of kinds 0 and 1 only and returns null for 2, so the
    // controller is left without a capture and still reports stopped.
    controller.updateCurDevice(configOfKind(2));
    EXPECT_EQ(controller.capture(), nullptr);
    EXPECT_EQ(controller.status(), CaptureStatus::Stopped);
}

TEST(CaptureController, LocalCameraStaysAcrossSerialEngraversAndGivesWayToTheEngraverCamera)
{
    CameraRig rig;
    RunningController running(rig, 0);
    VGCaptureController& controller = running.controller;
    ScriptedCapture* local = rig.latest();

    CaptureConfig next = configOfKind(0);
    // The kind is the same and only a value differs, which is not enough to replace or restart a
    // running local camera.
    next.values.insert(QStringLiteral("note"), 1);
    controller.updateCurDevice(next);
    EXPECT_EQ(controller.capture(), local);
    EXPECT_EQ(local->stops, 0);
    EXPECT_EQ(local->starts.size(), 1);

    controller.updateCurDevice(configOfKind(1));
    // Lets the event loop carry out the deletion; the rig's guarded pointer turns null only then.
    QTest::qWait(1);
    EXPECT_EQ(rig.made.front(), nullptr); // stopped and deleted
    ASSERT_NE(controller.capture(), nullptr);
    EXPECT_EQ(controller.isDeviceCamera(), true);
    EXPECT_EQ(controller.status(), CaptureStatus::Stopped); // nothing starts by itself
}

TEST(CaptureController, SavedPicturesAreSortedByTheirFileName)
{
    CameraRig rig;
    RunningController running(rig, 0);
    VGCaptureController& controller = running.controller;
    QSignalSpy photos(&controller, &VGCaptureController::sign_onCaptureImageSavedClicked);
    QSignalSpy frames(&controller, &VGCaptureController::sign_onCaptureVideoSavedClicked);
    QSignalSpy images(&controller, &VGCaptureController::sign_onCaptureImageClicked);
    struct Case
    {
        const char* file;
        int photos;
        int frames;
    };
    const Case cases[] = {
        {"10.jpg", 1, 0},
        {"CaptureVideo_1.jpg", 0, 1},
        {"CaptureVideo_QR_code.jpg", 0, 1}, // a frame first
        {"QR_code.jpg", 0, 0},              // a scan, and the lid is closed
    };
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        photos.clear();
        frames.clear();
        images.clear();
        // A positive number means the request was accepted; the picture is only sorted once
        // deliverLatest answers it.
        ASSERT_GT(controller.captureImage(rig.imageDir() + QLatin1Char('/') + QLatin1String(c.file)), 0);
        rig.latest()->deliverLatest(picture);
        EXPECT_EQ(photos.count(), c.photos);
        EXPECT_EQ(frames.count(), c.frames);
        EXPECT_EQ(images.count(), 1); // every delivered image is passed on
    }
}

TEST(CaptureController, CodeOnTheBedIsReadWhileTheLidIsOpen)
{
    struct Case
    {
        const char* name;
        int captureKind;
        bool factory;
        bool scans;
    };
    // Scanning is off in just one combination, factory mode with the engraver's own camera.
    // Factory mode with a local camera still scans.
    const Case cases[] = {
        {"local camera", 0, false, true},
        {"engraver camera", 1, false, true},
        {"local camera in factory mode", 0, true, true},
        {"engraver camera in factory mode", 1, true, false},
    };
    const QImage bed = barcodePictures::bedWithCode(kMaterialCode, QSize(1280, 960), QRect(400, 300, 320, 320));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraRig rig;
        // The engraver camera gets a network link (4) and the local one a serial link (2), to
        // match the capture kind.
        RunningController running(rig, c.captureKind, c.captureKind == 1 ? 4 : 2);
        VGCaptureController& controller = running.controller;
        controller.setFactoryCheck(c.factory);
        QSignalSpy codes(&controller, &VGCaptureController::materialCodeRead);
        Device* device = rig.devices.currentDevice()->device();

        // A door status of 0 means open and starts the scanning; 1 means closed and ends it.
        emit device->doorStatus(0);
        EXPECT_EQ(controller.isScanning(), c.scans);
        if (!c.scans)
            continue;
        // The test asks for no picture itself: the request for QR_code.jpg must come from the
        // controller's scanning within three seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.latest()->requests.isEmpty(); }, 3000));
        EXPECT_EQ(rig.latest()->requests.constLast(), rig.imageDir() + QStringLiteral("/QR_code.jpg"));
        rig.latest()->deliverLatest(bed);
        // The code is not expected at once after the delivery, so the signal gets up to five
        // seconds.
        ASSERT_TRUE(codes.wait(5000));
        EXPECT_EQ(codes.at(0).at(0).toString(), kMaterialCode);

        // After the lid closed a late scan is not read.
        emit device->doorStatus(1);
        EXPECT_FALSE(controller.isScanning());
        rig.latest()->deliverLatest(bed);
        // Gives a wrongly started reading time to finish, since otherwise the count could be
        // checked before its signal came.
        QTest::qWait(300);
        EXPECT_EQ(codes.count(), 1);
    }
}

TEST(CaptureController, UnprintableOrOverlongCodesAreNotPassedOn)
{
    CameraRig rig;
    RunningController running(rig, 0);
    VGCaptureController& controller = running.controller;
    QSignalSpy codes(&controller, &VGCaptureController::materialCodeRead);
    emit rig.devices.currentDevice()->device()->doorStatus(0);
    // One text is 257 characters long, the other contains the control character 7. Its literal is
    // split because A and B are hex digits and would otherwise become part of the \x07 escape.
    for (const QString& text : {QString(257, QLatin1Char('a')), QStringLiteral("code=\x07" "AB")}) {
        // The request must be accepted first, so that a count of zero comes from the refused text
        // and not from a picture that was never asked for.
        ASSERT_GT(controller.captureImage(rig.imageDir() + QStringLiteral("/QR_code.jpg")), 0);
        rig.latest()->deliverLatest(barcodePictures::bedWithCode(text, QSize(1280, 960), QRect(300, 200, 560, 560)));
        // Only waiting can show that nothing arrives; each picture gets time to be decoded before
        // the next.
        QTest::qWait(800);
    }
    EXPECT_EQ(codes.count(), 0);
}

TEST(CaptureController, EngraverCameraFollowsTheEngraversReportOnce)
{
    CameraRig rig;
    Device* device = rig.useConnection(4, 3);
    VGCaptureController controller;
    rig.wire(controller);
    CaptureConfig engraver = configOfKind(1);
    engraver.values.insert(QStringLiteral("host"), QStringLiteral("127.0.0.1:8080"));
    // Asked twice for the same engraver: its report is still heard once.
    controller.updateCurDevice(engraver);
    controller.updateCurDevice(engraver);
    ScriptedCapture* capture = rig.latest();

    // A report of 2 starts the capture with the config given to updateCurDevice, host included,
    // and a report of 1 stops it. Were the report heard twice, two starts would be recorded.
    device->setCameraStatus(2);
    ASSERT_EQ(capture->starts.size(), 1);
    EXPECT_EQ(capture->starts.front().values.value(QStringLiteral("host")), QStringLiteral("127.0.0.1:8080"));
    device->setCameraStatus(1);
    EXPECT_EQ(capture->stops, 1);
}

TEST(CaptureController, ExposureGoesBackTo17OnlyOnARunningEngraverCamera)
{
    struct Case
    {
        const char* name;
        int captureKind;
        bool running;
        int exposure;
        QList<int> set;
    };
    // A write of 17 needs three things at once: an engraver camera, running, with another
    // exposure. Each of the last three rows takes one of them away.
    const Case cases[] = {
        {"running engraver camera", 1, true, 50, {17}},
        {"already at 17", 1, true, 17, {}},
        {"stopped engraver camera", 1, false, 50, {}},
        {"local camera", 0, true, 50, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraRig rig;
        rig.useConnection(2, 3);
        VGCaptureController controller;
        rig.wire(controller);
        controller.updateCurDevice(configOfKind(c.captureKind));
        if (c.running)
            controller.start(configOfKind(c.captureKind));
        // Set directly on the capture and after the start, so the list of exposures records no
        // write of the test's own.
        rig.latest()->exposure_ = c.exposure;
        controller.exitCalibrationModifyExposure();
        // Compares the writes themselves, not the final value, so a needless second write of 17
        // would fail as well.
        EXPECT_EQ(rig.latest()->exposures, c.set);
    }
}

/*
 * Drives a VGCaptureVideo against a simulated camera and checks which frame files it asks for,
 * when it stops asking and how a picture is scaled. VideoRig wires rig, position and video
 * together. The tests set the start flag, call startCapture and then let the Qt event loop run,
 * because requests come only as time passes.
 */
#include "camera/VGCaptureVideo.h"
#include "camera/VgCameraPosition.h"
#include "tests/camera/CameraRig.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

struct VideoRig
{
    explicit VideoRig(int captureKind = 0)
    {
        position.captureController()->setCaptureFactory(rig.factory());
        position.setDeviceManager(&rig.devices);
        position.setAppDir(rig.appDir.path());
        if (captureKind == 1)
            rig.useHttpEngraver(3);
        else
            rig.useConnection(2, 3);
        position.captureController()->start(CaptureConfig{captureKind, {}});
        video.setWidth(100);
        video.setHeight(100);
    }
    QStringList requests() const { return rig.latest()->requests; }
    // Declaration order matters: video holds the address of position, and position was given the
    // rig's devices and factory, so members are destroyed in the order video, position, rig.
    CameraRig rig;
    VgCameraPosition position;
    VGCaptureVideo video{&position, nullptr};
};

} // namespace

TEST(CaptureVideo, FramesCycleThroughThreeFilesWhileStarted)
{
    VideoRig v;
    v.video.setStart(true);
    v.video.startCapture(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return v.requests().size() >= 4; }, 3000));
    const QString dir = v.rig.imageDir();
    // Numbering begins at 1 and wraps to 0 after 2, so four requests are needed to see a file name
    // come round again.
    EXPECT_EQ(v.requests().mid(0, 4), (QStringList{dir + "/CaptureVideo_1.jpg", dir + "/CaptureVideo_2.jpg",
                                                   dir + "/CaptureVideo_0.jpg", dir + "/CaptureVideo_1.jpg"}));

    // Timer running but start cleared: no requests.
    v.video.setStart(false);
    const int before = v.requests().size();
    QTest::qWait(450);
    EXPECT_EQ(v.requests().size(), before);
    EXPECT_TRUE(v.video.isRequestingFrames());
}

TEST(CaptureVideo, StopCancelsAStartStillWaitingAndFactoryModeRefusesTheEngraverCamera)
{
    VideoRig v;
    v.video.setStart(true);
    v.video.startCapture(true);
    // No events are processed between the two calls, so the start has not taken effect yet when
    // the stop arrives.
    v.video.startCapture(false);
    QTest::qWait(400);
    EXPECT_FALSE(v.video.isRequestingFrames());
    EXPECT_TRUE(v.requests().isEmpty());

    VideoRig engraver(1);
    engraver.position.setFactoryCheck(true);
    engraver.video.setStart(true);
    engraver.video.startCapture(true);
    QTest::qWait(400);
    EXPECT_FALSE(engraver.video.isRequestingFrames());
}

TEST(CaptureVideo, PictureIsFittedIntoTheItem)
{
    VideoRig v;
    QImage wide(200, 100, QImage::Format_RGB32);
    wide.fill(Qt::green);
    v.rig.latest()->requests << v.rig.imageDir() + "/10.jpg";
    v.rig.latest()->deliverLatest(wide);
    // The 200 x 100 picture is halved to fit the width of 100, and the height follows to 50, which
    // keeps the aspect ratio.
    EXPECT_EQ(v.video.frame().size(), QSize(100, 50));
}

/*
 * Checks the position object between the user's camera controls and the capture: which capture the
 * current engraver leads to, how the connect and photo buttons act on it, and how offsets and
 * photos reach the background grid. Switching the connection on the rig makes the capture
 * controller pick or keep a capture, and the scripted capture records the starts, stops and
 * requests it receives. Tests that use a capture therefore make a connection current first.
 */
#include "camera/VgCameraPosition.h"
#include "camera/VGCaptureController.h"
#include "document/VgBackgroundGrid.h"
#include "tests/camera/CameraRig.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct PositionRig
{
    PositionRig()
    {
        position.captureController()->setCaptureFactory(rig.factory());
        position.setDeviceManager(&rig.devices);
        position.setDeviceCtl(&rig.deviceCtl);
        position.setAppDir(rig.appDir.path());
        position.setBackgroundGridSource([this] { return &grid; });
    }
    // Declared first and so destroyed last: the position object keeps pointers to the rig's device
    // manager and controller.
    CameraRig rig;
    VgBackgroundGrid grid;
    VgCameraPosition position;
};

} // namespace

TEST(CameraPosition, EngraverCameraSettings)
{
    const CaptureConfig config = engraverCameraConfig(2, QStringLiteral("127.0.0.1:8080"));
    EXPECT_EQ(config.type, 1);
    EXPECT_EQ(config.values.value(QStringLiteral("host")).toString(), QStringLiteral("127.0.0.1:8080"));
    EXPECT_EQ(config.values.value(QStringLiteral("camera_name")).toString(), QStringLiteral("Brimlode Vektan Camera"));
    EXPECT_EQ(config.values.value(QStringLiteral("exposure_min")).toInt(), 1);
    EXPECT_EQ(config.values.value(QStringLiteral("exposure_max")).toInt(), 2000);
    EXPECT_EQ(config.values.value(QStringLiteral("exposure_default")).toInt(), 1);
    // Model 8 is left out here because it alone among the models tried is turned by 180 degrees; 9
    // shows that the turn does not extend to higher numbers.
    for (const int type : {0, 1, 2, 3, 4, 5, 6, 7, 9})
        EXPECT_EQ(engraverCameraConfig(type, {}).values.value(QStringLiteral("rotation")).toInt(), 0) << type;
    EXPECT_EQ(engraverCameraConfig(8, {}).values.value(QStringLiteral("rotation")).toInt(), 180);
}

TEST(CameraPosition, CurrentEngraverChoosesTheCapture)
{
    PositionRig p;
    QSignalSpy exposures(&p.position, &VgCameraPosition::exposureChanged);

    // A networked engraver of model 8: its own camera, upside down; no local connect button.
    p.rig.useHttpEngraver(8);
    VGImageCaptureBase* capture = p.position.captureController()->capture();
    ASSERT_NE(capture, nullptr);
    EXPECT_TRUE(capture->isDeviceCamera());
    EXPECT_EQ(capture->config().values.value(QStringLiteral("rotation")).toInt(), 180);
    EXPECT_FALSE(p.position.enableConnect());
    // Sets a value other than 0, so that the return to 0 with the local camera below is a visible
    // change.
    p.position.onExposure(40);
    EXPECT_EQ(p.position.exposure(), 40);

    // An engraver on the serial link: a local camera, no exposure slider.
    p.rig.useConnection(2, 3);
    EXPECT_FALSE(p.position.captureController()->capture()->isDeviceCamera());
    EXPECT_TRUE(p.position.enableConnect());
    EXPECT_EQ(p.position.exposure(), 0);
    // The value went to 40 and back to 0, which makes two signals.
    EXPECT_EQ(exposures.count(), 2);

    // A networked connection that is no HTTP engraver leaves the capture alone.
    VGImageCaptureBase* local = p.position.captureController()->capture();
    p.rig.useConnection(4, 3);
    EXPECT_FALSE(p.position.enableConnect());
    EXPECT_EQ(p.position.captureController()->capture(), local);
}

TEST(CameraPosition, SavedPhotoNumberComesBackFromItsFileName)
{
    PositionRig p;
    QSignalSpy captured(&p.position, &VgCameraPosition::signal_ImageCaptured);
    QSignalSpy property(&p.position, &VgCameraPosition::onImageCaptured);
    struct Case
    {
        QString path;
        int number;
    };
    // The number is the file's base name. A name that is no number gives 0, and the last path has
    // a dot in its folder but none in its file name, so cutting at the last dot of the whole path
    // would lose the 9.
    const Case cases[] = {
        {QStringLiteral("/data/image/10.jpg"), 10},
        {QStringLiteral("/data/image/3.jpg"), 3},
        {QStringLiteral("8.jpg"), 8},
        {QStringLiteral("/data/image/photo.jpg"), 0},
        {QStringLiteral("/data/image.d/9"), 9},
    };
    for (const Case& c : cases) {
        p.position.onImageSaved(1, c.path);
        EXPECT_EQ(p.position.getImageCaptured(), c.number) << c.path.toStdString();
        // takeLast removes the signal it reads, so each round sees its own emission and the photo
        // at the end starts with an empty list.
        EXPECT_EQ(captured.takeLast().at(0).toInt(), c.number);
    }
    // One signal per saved file, also for the name that gives 0.
    EXPECT_EQ(property.count(), 5);

    // The photo button's file, through the running capture.
    p.rig.useConnection(2, 3);
    ASSERT_TRUE(p.position.startCameraCapture(QStringLiteral("USB Camera")));
    p.position.onCameraTakeClicked();
    QImage photo(32, 24, QImage::Format_RGB32);
    photo.fill(Qt::white);
    // Answers the request the click has just made; without it no file is reported and no number
    // arrives.
    p.rig.latest()->deliverLatest(photo);
    // The click asked for 10.jpg in the image folder, and the 10 checked next is read back from
    // that name.
    EXPECT_EQ(p.rig.latest()->requests, QStringList{p.rig.imageDir() + QStringLiteral("/10.jpg")});
    EXPECT_EQ(captured.takeLast().at(0).toInt(), 10);
}

TEST(CameraPosition, ConnectButtonStartsAndStopsTheSelectedCamera)
{
    PositionRig p;
    p.rig.useConnection(2, 3);
    ScriptedCapture* capture = p.rig.latest();

    // "None" is the list entry for no camera, so the click reports false and must not reach the
    // capture.
    capture->setCameraName(QStringLiteral("None"));
    EXPECT_FALSE(p.position.onCameraConnectClicked());
    EXPECT_TRUE(capture->starts.isEmpty());

    capture->setCameraName(QStringLiteral("USB Camera"));
    capture->setCameraDescriptions({QStringLiteral("None"), QStringLiteral("USB Camera")});
    EXPECT_TRUE(p.position.onCameraConnectClicked());
    ASSERT_EQ(capture->starts.size(), 1);
    EXPECT_EQ(capture->starts.front().values.value(QStringLiteral("cameraName")).toString(), QStringLiteral("USB Camera"));
    EXPECT_EQ(p.position.getCameraStatus(), 1);
    // Index 1, since "None" comes first in the list.
    EXPECT_EQ(p.position.getSelectCameraIndex(), 1);
    EXPECT_EQ(p.position.getDeviceName(), QStringLiteral("USB Camera"));
    EXPECT_EQ(p.position.getCamerasModel(), capture->cameraDescriptions());

    // The name already in use is not restarted from the camera list.
    p.position.onCamerasComboBoxClicked(QStringLiteral("USB Camera"));
    EXPECT_EQ(capture->starts.size(), 1);

    // The same button toggles: with a camera running the click stops it, and true means the click
    // was carried out, not that a camera is on.
    EXPECT_TRUE(p.position.onCameraConnectClicked());
    EXPECT_EQ(capture->stops, 1);
    EXPECT_EQ(p.position.getCameraStatus(), 0);
}

TEST(CameraPosition, FineAdjustmentAndPhotoMoveTheGridPicture)
{
    PositionRig p;
    QSignalSpy repaints(&p.position, &VgCameraPosition::canvasRepaintRequested);
    QSignalSpy shown(&p.position, &VgCameraPosition::photoShown);
    p.position.setCameraX(2.5);
    p.position.setCameraY(-1.5);
    EXPECT_DOUBLE_EQ(p.grid.getXTranslation(), 2.5);
    EXPECT_DOUBLE_EQ(p.grid.getYTranslation(), -1.5);

    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::red);
    p.position.updateImage(photo);
    // A pixel is compared because the grid must hold the picture itself, not merely one of the
    // same size.
    EXPECT_EQ(p.grid.getImage().pixel(0, 0), photo.pixel(0, 0));
    EXPECT_EQ(p.grid.getXLaserTranslation(), 0.0);
    ASSERT_EQ(shown.count(), 1);
    // One repaint for each of the two offsets and one for the photo.
    EXPECT_EQ(repaints.count(), 3);
}

// The capture base and the local camera capture, on fake attached cameras.
#include "../QtPrinters.h"

#include "camera/ModuleCameraBackend.h"
#include "camera/QtCameraBackend.h"
#include "camera/VGCameraCapture.h"
#include "tests/fakes/camera/FakeCameraBackend.h"

#include <QCameraInfo>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The poll opens a camera of this name by itself, in any letter case; other names have to be asked
// for through start.
const QString family = QStringLiteral("Brimlode Vektan Camera");

// Only cameraName is set. A default CaptureConfig, without that key, is the empty-name case tested
// further down.
CaptureConfig named(const QString& name)
{
    CaptureConfig config;
    config.values.insert(QStringLiteral("cameraName"), name);
    return config;
}

// Members are built in the order declared: the fake backend has to exist before the capture that
// takes it, and the capture before the spies that connect to it. The test and the capture share
// the backend, so cameras can be plugged, unplugged or made to fail while the capture is in use.
class LocalCaptureTest : public ::testing::Test
{
protected:
    std::shared_ptr<fakes::FakeCameraBackend> cameras = std::make_shared<fakes::FakeCameraBackend>();
    VGCameraCapture capture{nullptr, cameras};
    QSignalSpy errors{&capture, &VGCameraCapture::sign_cameraLoadError};
    QSignalSpy statuses{&capture, &VGImageCaptureBase::sign_captureStatusChange};
};

// A capture begins as Stopped, so setting Stopped again is no change and emits nothing. The list
// setter does not compare: the same list twice gives two signals, and a caller that wants fewer
// must compare first.
TEST_F(LocalCaptureTest, StatusSignalsOnChangeAndListSignalsAlways)
{
    capture.setStatus(CaptureStatus::Stopped);
    EXPECT_EQ(statuses.count(), 0);
    capture.setStatus(CaptureStatus::Running);
    capture.setStatus(CaptureStatus::Running);
    ASSERT_EQ(statuses.count(), 1);
    EXPECT_EQ(statuses.at(0).at(0).value<CaptureStatus>(), CaptureStatus::Running);

    QSignalSpy lists(&capture, &VGImageCaptureBase::sign_captureCameraDescriptionsChange);
    capture.setCameraDescriptions({QStringLiteral("None")});
    capture.setCameraDescriptions({QStringLiteral("None")});
    EXPECT_EQ(lists.count(), 2);
}

// These answers hold even with a camera running: setting the exposure is refused, reading it gives
// -1 and the version is an empty optional.
TEST_F(LocalCaptureTest, HasNoExposureNorVersion)
{
    cameras->plug(QStringLiteral("/dev/video0"), family);
    ASSERT_TRUE(capture.start(named(family)));
    EXPECT_FALSE(capture.setExposure(50));
    EXPECT_EQ(capture.exposure(), -1);
    EXPECT_FALSE(capture.cameraVersion().has_value());
    EXPECT_FALSE(capture.isDeviceCamera());
}

// The second poll finds the same list and stays silent, so the comparison is made in the poll, as
// the setter emits regardless. The status was Stopped all along and therefore gives no signal
// either.
TEST_F(LocalCaptureTest, FirstPollWithoutCameraPublishesNone)
{
    QSignalSpy lists(&capture, &VGImageCaptureBase::sign_captureCameraDescriptionsChange);
    capture.solt_timeoutEvent();
    capture.solt_timeoutEvent();
    ASSERT_EQ(lists.count(), 1);
    EXPECT_EQ(lists.at(0).at(0).toStringList(), QStringList{QStringLiteral("None")});
    EXPECT_EQ(capture.selectedCameraName(), QStringLiteral("None"));
    EXPECT_EQ(capture.status(), CaptureStatus::Stopped);
    EXPECT_EQ(statuses.count(), 0);
}

TEST_F(LocalCaptureTest, PollOpensFamilyCameraOfAnyCaseAndLetsGoWhenUnplugged)
{
    // A camera outside the family is listed but not opened by the poll.
    cameras->plug(QStringLiteral("/dev/video0"), QStringLiteral("Desk Webcam"));
    capture.solt_timeoutEvent();
    EXPECT_EQ(capture.status(), CaptureStatus::Stopped);

    const QString lowerCase = QStringLiteral("brimlode VEKTAN camera");
    cameras->plug(QStringLiteral("/dev/video1"), lowerCase, {QSize(320, 240), QSize(1280, 960)});
    capture.solt_timeoutEvent();
    // "None" stays at the head of the list and the cameras follow in the order they were plugged,
    // spelled as the device reports them.
    EXPECT_EQ(capture.cameraDescriptions(),
              (QStringList{QStringLiteral("None"), QStringLiteral("Desk Webcam"), lowerCase}));
    EXPECT_EQ(capture.status(), CaptureStatus::Running);
    EXPECT_EQ(capture.cameraName(), lowerCase);
    // Of the two sizes offered, 320 x 240 and 1280 x 960, the larger is used, and the stream has
    // to be set to the same size the capture reports.
    EXPECT_EQ(capture.captureSize(), QSize(1280, 960));
    ASSERT_NE(cameras->stream(QStringLiteral("/dev/video1")), nullptr);
    EXPECT_EQ(cameras->stream(QStringLiteral("/dev/video1"))->resolution(), QSize(1280, 960));

    cameras->unplug(QStringLiteral("/dev/video1"));
    capture.solt_timeoutEvent();
    EXPECT_EQ(capture.selectedCameraName(), QStringLiteral("None"));
    EXPECT_EQ(capture.status(), CaptureStatus::Stopped);
    // Losing the device must also release its stream, not just change the name and status.
    EXPECT_FALSE(cameras->isOpen(QStringLiteral("/dev/video1")));
}

// The second start with the same name returns true without making or starting another stream,
// which is why one stream, one start and one status signal are expected. A poll that sees a new
// camera must not move the capture away from the chosen one.
TEST_F(LocalCaptureTest, ChosenCameraStaysWhileAttachedAndStartingItAgainKeepsIt)
{
    cameras->plug(QStringLiteral("/dev/video0"), QStringLiteral("Desk Webcam"));
    ASSERT_TRUE(capture.start(named(QStringLiteral("Desk Webcam"))));
    ASSERT_TRUE(capture.start(named(QStringLiteral("Desk Webcam"))));
    cameras->plug(QStringLiteral("/dev/video2"), QStringLiteral("Other Webcam"));
    capture.solt_timeoutEvent();
    EXPECT_EQ(capture.cameraName(), QStringLiteral("Desk Webcam"));
    EXPECT_EQ(cameras->streamsMade(QStringLiteral("/dev/video0")), 1);
    EXPECT_EQ(cameras->stream(QStringLiteral("/dev/video0"))->starts(), 1);
    EXPECT_EQ(statuses.count(), 1);
}

// An empty name takes the first camera in the list, even though a family camera is attached
// second. The selected name stays empty, and a repeated start must still recognise the open camera
// and keep its single stream.
TEST_F(LocalCaptureTest, EmptyNameOpensFirstCameraButSelectsNoName)
{
    cameras->plug(QStringLiteral("/dev/video0"), QStringLiteral("Desk Webcam"));
    cameras->plug(QStringLiteral("/dev/video1"), family);
    ASSERT_TRUE(capture.start(CaptureConfig{}));
    EXPECT_TRUE(cameras->isOpen(QStringLiteral("/dev/video0")));
    EXPECT_TRUE(capture.cameraName().isEmpty());
    ASSERT_TRUE(capture.start(CaptureConfig{}));
    EXPECT_EQ(cameras->streamsMade(QStringLiteral("/dev/video0")), 1);
}

// A name that is not attached is reported by name, while a camera that fails to load is reported
// by its error number. In both cases start returns false, and the failed load leaves the status at
// Stopped.
TEST_F(LocalCaptureTest, CameraMissingOrFailingToLoadIsRefused)
{
    EXPECT_FALSE(capture.start(named(QStringLiteral("Gone Cam"))));
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).toString(), QStringLiteral("Camera not found: Gone Cam"));

    cameras->plug(QStringLiteral("/dev/video0"), family);
    cameras->setLoadFails(QStringLiteral("/dev/video0"), true);
    EXPECT_FALSE(capture.start(named(family)));
    EXPECT_EQ(capture.status(), CaptureStatus::Stopped);
    EXPECT_EQ(errors.last().at(0).toString(), QStringLiteral("Camera error: 1"));
}

TEST_F(LocalCaptureTest, OnlyTheCameraErrorStopsARunningCapture)
{
    cameras->plug(QStringLiteral("/dev/video0"), family);
    ASSERT_TRUE(capture.start(named(family)));
    // The backend hands out a plain pointer to the stream, so it is fetched after start has made
    // one and not used once the capture has stopped.
    fakes::FakeCameraStream* stream = cameras->stream(QStringLiteral("/dev/video0"));
    // Error 2 is reported but the capture goes on; only error 1 ends it. Both reach the same
    // signal, so a listener has to read the status to tell them apart.
    stream->raiseError(vg::camera::CameraStream::InvalidRequestError);
    EXPECT_EQ(capture.status(), CaptureStatus::Running);
    EXPECT_EQ(errors.last().at(0).toString(), QStringLiteral("Camera error: 2"));
    stream->raiseError(vg::camera::CameraStream::CameraError);
    EXPECT_EQ(capture.status(), CaptureStatus::Stopped);
    EXPECT_EQ(errors.last().at(0).toString(), QStringLiteral("Camera error: 1"));
}

// The result -1 means that no request was made. It covers the three cases here: no camera yet, an
// empty path with a camera running, and a valid path after stop.
TEST_F(LocalCaptureTest, NoRequestWithoutCameraOrPath)
{
    EXPECT_EQ(capture.captureImage(QStringLiteral("/tmp/a.jpg")), -1);
    cameras->plug(QStringLiteral("/dev/video0"), family);
    ASSERT_TRUE(capture.start(named(family)));
    EXPECT_EQ(capture.captureImage(QString()), -1);
    capture.stop();
    EXPECT_EQ(capture.captureImage(QStringLiteral("/tmp/a.jpg")), -1);
}

TEST_F(LocalCaptureTest, PicturesNeverReportedSavedGetCopiesOfTheNextOne)
{
    QTemporaryDir dir;
    cameras->plug(QStringLiteral("/dev/video0"), family);
    ASSERT_TRUE(capture.start(named(family)));
    // The stream will not report requests 4 and 5 as saved, so the capture has to settle them when
    // picture 6 arrives.
    cameras->stream(QStringLiteral("/dev/video0"))->withholdSaved({4, 5});
    QSignalSpy saved(&capture, &VGImageCaptureBase::sign_captureImageSaved);
    QSignalSpy images(&capture, &VGImageCaptureBase::sign_captureImage);
    QStringList paths;
    for (int i = 1; i <= 6; ++i) {
        paths.append(dir.filePath(QStringLiteral("%1.jpg").arg(i)));
        // Request numbers count up from 1, and all six are issued before any saved report is
        // waited for.
        ASSERT_EQ(capture.captureImage(paths.last()), i);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return saved.count() == 6; }, 5000));
    // Reports come in request order, each with its own path, so 4 and 5 are announced ahead of 6
    // although its picture settles them.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(saved.at(i).at(0).toInt(), i + 1);
        EXPECT_EQ(saved.at(i).at(1).toString(), paths.at(i));
    }
    EXPECT_EQ(images.count(), 6);
    QFile sixth(paths.at(5));
    ASSERT_TRUE(sixth.open(QIODevice::ReadOnly));
    const QByteArray bytes = sixth.readAll();
    // Indexes 3 and 4 are requests 4 and 5; their files must match the sixth byte for byte.
    for (int i : {3, 4}) {
        QFile copy(paths.at(i));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << i;
        EXPECT_EQ(copy.readAll(), bytes);
    }
}

TEST(QtCameraBackendTest, ListsNoneFirstOnThisMachine)
{
    VGCameraCapture capture(nullptr, std::make_shared<vg::camera::QtCameraBackend>());
    capture.solt_timeoutEvent();
    const QStringList list = capture.cameraDescriptions();
    ASSERT_FALSE(list.isEmpty());
    EXPECT_EQ(list.first(), QStringLiteral("None"));
    // The real Qt backend is used, so the count depends on the machine: attached cameras plus the
    // "None" entry.
    EXPECT_EQ(list.size(), QCameraInfo::availableCameras().size() + 1);
    // The status is checked only without cameras, since the poll may open an attached family
    // camera.
    if (QCameraInfo::availableCameras().isEmpty())
        EXPECT_EQ(capture.status(), CaptureStatus::Stopped);
}

// The program's own cameras come from the camera module, which brings the video filter's QML type
// with it; the module's streams and the program's capture share one class of stream.
TEST(ModuleCameraBackendTest, ListsAsQtAndBringsTheFilterType)
{
    auto cameras = std::make_shared<vg::camera::ModuleCameraBackend>();
    VGCameraCapture capture(nullptr, cameras);
    capture.solt_timeoutEvent();
    EXPECT_EQ(capture.cameraDescriptions().size(), QCameraInfo::availableCameras().size() + 1);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import org.Vg.qml 1.0\nImageCapture {}\n", QUrl());
    std::unique_ptr<QObject> filter(component.create());
    // If the import or type is unknown, create returns null, and the component's error text says
    // why.
    ASSERT_TRUE(filter) << component.errorString().toStdString();
    EXPECT_TRUE(filter->inherits("QAbstractVideoFilter"));
    EXPECT_TRUE(filter->setProperty("capturePath", QStringLiteral("/tmp/a.png")));
}

} // namespace

// The engraver's own camera over HTTP against the fake networked engraver, whose camera paths
// serve JPEGs made here: the exposure scale, the photo size, photo requests and their failures,
// and the blocking helpers.
#include "../QtPrinters.h"

#include "camera/EngraverCameraRules.h"
#include "camera/HttpCapture.h"
#include "net/HttpManager.h"
#include "net/SharedHttpManager.h"
#include "tests/fakes/netengraver/FakeNetEngraver.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>

namespace {

using vg::camera::HttpCapture;
// Upper limit for one wait. qWaitFor returns as soon as its condition holds, so a passing test
// doesn't spend this long.
constexpr int waitMs = 10000;

// Gives a one-colour JPEG with a 16 x 16 corner in another colour. The size must be at least 16
// each way, or the corner loop would set pixels outside the image.
QByteArray jpegOf(const QSize& size, Qt::GlobalColor fill, Qt::GlobalColor corner = Qt::red)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    // A marked top-left corner shows which way up the photo is.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixelColor(x, y, corner);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// JPEG is lossy, so a red pixel doesn't come back as exactly 255, 0, 0 and the test uses margins.
// The fills used around the corner stay out: Qt::darkGray has 128 in each channel and so fails on
// red > 180.
bool reddish(const QColor& color)
{
    return color.red() > 180 && color.green() < 80 && color.blue() < 80;
}

TEST(ExposureScale, MapsTheDeviceRangeOntoOneToHundred)
{
    struct Case
    {
        int device;
        int shown;
    };
    // The pairs fit a straight line from 1..2000 onto 1..100, rounded: 1000 gives 1 + 999 * 99 /
    // 1999 = 50.47, shown as 50, and 20 gives 1.94, shown as 2.
    for (const Case& c : {Case{1, 1}, Case{2000, 100}, Case{1000, 50}, Case{20, 2}})
        EXPECT_EQ(vg::camera::deviceToUiExposure(c.device, 1, 2000), c.shown) << c.device;
    // The way back isn't an exact inverse: 50 gives 1 + 49 * 1999 / 99 = 990.4, sent as 990,
    // although a device value of 1000 is shown as 50 too.
    for (const Case& c : {Case{990, 50}, Case{21, 2}, Case{2000, 100}})
        EXPECT_EQ(vg::camera::uiToDeviceExposure(c.shown, 1, 2000), c.device) << c.shown;
    // A range whose ends are equal has no width to scale over, so both directions give an empty
    // optional instead of a number.
    EXPECT_FALSE(vg::camera::deviceToUiExposure(5, 7, 7));
    EXPECT_FALSE(vg::camera::uiToDeviceExposure(5, 7, 7));
}

TEST(PhotoSizeRule, LastLargeFourToThreeSizeOrTheFallback)
{
    using vg::camera::choosePhotoSize;
    EXPECT_EQ(choosePhotoSize({QSize(1280, 720), QSize(2592, 1944), QSize(3264, 2448)}), QSize(3264, 2448));
    EXPECT_EQ(choosePhotoSize({QSize(1920, 1080)}), QSize(3280, 2460));
    // 1600 x 1200 is 4:3 and comes last, but it is too small to count, so the earlier 2592 x 1944
    // is chosen.
    EXPECT_EQ(choosePhotoSize({QSize(2592, 1944), QSize(1600, 1200)}), QSize(2592, 1944));
    EXPECT_EQ(choosePhotoSize({}), QSize(3280, 2460));
}

class EngraverCapture : public ::testing::Test
{
protected:
    // Runs once, before the first test of the suite. The shared manager is started here because
    // the captures in the tests send their requests from start() on.
    static void SetUpTestSuite() { sharedHttpManager(QCoreApplication::instance())->start(); }

    // A fatal failure here makes gtest skip the test body, so no test runs against a fake that
    // isn't listening.
    void SetUp() override
    {
        ASSERT_TRUE(engraver.start(QHostAddress(QStringLiteral("127.0.0.1"))));
        ASSERT_TRUE(dir.isValid());
    }

    // The port is known once the fake has started, so this must not be called before SetUp() has
    // run.
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(engraver.httpPort()); }

    // A networked camera (type 1) with the exposure range 1 to 2000 that the worked exposure
    // values in these tests rest on. Tests that need another host or range change single entries
    // of the returned values.
    CaptureConfig config(int deviceType = 3, int rotation = 0) const
    {
        CaptureConfig c;
        c.type = 1;
        c.values = {{"camera_name", "Brimlode Vektan Camera"},
                    {"host", host()},
                    {"device_type", deviceType},
                    {"rotation", rotation},
                    {"exposure_min", 1},
                    {"exposure_max", 2000},
                    {"exposure_default", 1},
                    {"scale", 1.0},
                    {"video_capture", true},
                    {"qr_code", true}};
        return c;
    }

    // Started on the fake with frame sizes that choose 2592 x 1944.
    void startRunning(HttpCapture& capture, int rotation = 0)
    {
        // The sizes must be in place before start(), which leads to the request for them. 1280x720
        // isn't 4:3, so 2592 x 1944 is chosen, and photos served later must have that size to be
        // accepted.
        engraver.updateState([](fakes::NetEngraverState& s) {
            s.frameSizes = QStringList{"1280x720", "2592x1944"};
        });
        ASSERT_TRUE(capture.start(config(3, rotation)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return capture.status() == CaptureStatus::Running; }, waitMs));
        ASSERT_EQ(capture.captureSize(), QSize(2592, 1944));
    }

    void servePhoto(const QByteArray& bytes)
    {
        // The bytes are captured by value, so the update doesn't depend on the caller's array.
        engraver.updateState([bytes](fakes::NetEngraverState& s) { s.photo = bytes; });
    }

    // Counts what reached the fake, which shows whether several captureImage() calls shared one
    // request or sent their own.
    int photoRequests() const { return engraver.requestPaths().count("/media/getCapturePhoto"); }

    // The captures are locals of the test bodies, so they are destroyed before this fake and the
    // folder they write to.
    fakes::FakeNetEngraver engraver;
    QTemporaryDir dir;
};

TEST_F(EngraverCapture, StartReadsVersionExposureAndFrameSizes)
{
    engraver.updateState([](fakes::NetEngraverState& s) {
        s.exposure = 300;
        // The last entry has a capital X and is passed over. Were it read, it would be the last
        // large 4:3 size, and the size expected below would be 4000 x 3000.
        s.frameSizes = QStringList{"1280x720", "2592x1944", "3264x2448", "4000X3000"};
    });
    HttpCapture capture;
    QSignalSpy exposures(&capture, &VGImageCaptureBase::sign_exposure);
    QSignalSpy lists(&capture, &VGImageCaptureBase::sign_captureCameraDescriptionsChange);
    ASSERT_TRUE(capture.start(config()));
    EXPECT_EQ(capture.cameraDescriptions(), QStringList{"Brimlode Vektan Camera"});
    EXPECT_GE(lists.count(), 1);
    // Running and the exposure are waited for together, since either may come first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return capture.status() == CaptureStatus::Running && !exposures.isEmpty(); },
                                waitMs));
    EXPECT_EQ(capture.captureSize(), QSize(3264, 2448));
    // 300 on the device is 1 + 299 * 99 / 1999 = 15.8, shown as 16.
    EXPECT_EQ(exposures.first().at(0).toInt(), 16);
    EXPECT_EQ(capture.exposure(), 16);
    ASSERT_TRUE(QTest::qWaitFor([&] { return capture.cameraVersion().has_value(); }, waitMs));
    EXPECT_EQ(capture.cameraVersion(), QStringLiteral("CAM-1.0"));
    EXPECT_TRUE(capture.isDeviceCamera());

    EXPECT_TRUE(capture.setExposure(50));
    ASSERT_TRUE(QTest::qWaitFor([&] { return capture.exposure() == 50; }, waitMs));
    // The device gets its own scale: 50 is sent as 990, while the capture and its signal keep the
    // shown value of 50.
    EXPECT_EQ(engraver.state().exposure, 990);
    EXPECT_EQ(exposures.last().at(0).toInt(), 50);
}

TEST_F(EngraverCapture, SettingTheExposureDoesNotWaitAndOnlyTheNewestFollows)
{
    engraver.updateState([](fakes::NetEngraverState& s) { s.exposure = 300; });
    HttpCapture capture;
    startRunning(capture);
    ASSERT_TRUE(QTest::qWaitFor([&] { return capture.exposure() == 16; }, waitMs));
    QSignalSpy exposures(&capture, &VGImageCaptureBase::sign_exposure);
    engraver.clearRequests();
    // The answer to 50 is held back for 400 ms, so 60 and 70 are asked while that request is still
    // under way. Without the delay the test would depend on timing.
    engraver.setDelay("/media/setExposure", 400);
    const auto sets = [&] { return engraver.requestPaths().count("/media/setExposure"); };

    // A nested event loop inside a call would run this before the calls return.
    bool inside = true;
    bool ranInside = false;
    // The timer can fire only when events are handled. If that happens during the three calls, it
    // reads inside as true; if it happens in the later wait, it reads false.
    QTimer::singleShot(0, [&] { ranInside = inside; });
    EXPECT_TRUE(capture.setExposure(50));
    EXPECT_TRUE(capture.setExposure(60));
    EXPECT_TRUE(capture.setExposure(70));
    inside = false;
    EXPECT_FALSE(ranInside) << "no event is handled inside the calls";
    EXPECT_EQ(capture.exposure(), 16) << "unchanged until the engraver accepts";
    ASSERT_TRUE(QTest::qWaitFor([&] { return capture.exposure() == 70; }, waitMs));
    // A third request would be sent after 70 was accepted, so this gives one time to show up
    // before the count.
    QTest::qWait(100);
    EXPECT_EQ(sets(), 2) << "50 on its way, then only the newest of those asked meanwhile";
    EXPECT_EQ(engraver.state().exposure, vg::camera::uiToDeviceExposure(70, 1, 2000).value());
    // 60 was replaced by 70 before it was sent, so no signal carries it.
    ASSERT_EQ(exposures.count(), 2);
    EXPECT_EQ(exposures.at(0).at(0).toInt(), 50);
    EXPECT_EQ(exposures.at(1).at(0).toInt(), 70);

    // A refusal changes nothing.
    engraver.setDelay("/media/setExposure", 0);
    // The answer's code is 0, as for a success; the refusal lies in its result of 1. setExposure()
    // still returns true, because it reports that the value was taken up and not that the engraver
    // accepted it.
    engraver.scriptAnswer("/media/setExposure", 0, QJsonObject{{"result", 1}});
    EXPECT_TRUE(capture.setExposure(20));
    // The count includes the two earlier requests, so 3 means that the one for 20 has arrived. The
    // wait after it leaves time for the refusal to be handled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sets() == 3; }, waitMs));
    QTest::qWait(200);
    EXPECT_EQ(capture.exposure(), 70);
    EXPECT_EQ(exposures.count(), 2);

    // An answer that comes after the capture stopped is dropped.
    engraver.clearScript("/media/setExposure");
    engraver.setDelay("/media/setExposure", 300);
    EXPECT_TRUE(capture.setExposure(30));
    capture.stop();
    EXPECT_FALSE(capture.setExposure(40)) << "no driver once stopped";
    // stop() doesn't call back a request that is under way: the engraver still takes over 30,
    // while the capture goes on reporting 70.
    ASSERT_TRUE(QTest::qWaitFor([&] { return engraver.state().exposure == vg::camera::uiToDeviceExposure(30, 1, 2000); },
                                waitMs));
    // Past the fake's delay: the answer has come back.
    QTest::qWait(600);
    EXPECT_EQ(capture.exposure(), 70);
    EXPECT_EQ(exposures.count(), 2);
}

TEST_F(EngraverCapture, OtherKindsAndEmptyExposureRangeAreRefused)
{
    HttpCapture capture;
    CaptureConfig local;
    local.type = 0;
    EXPECT_FALSE(capture.start(local));
    EXPECT_TRUE(capture.cameraDescriptions().isEmpty());

    // With 1 as both ends the camera starts, but no exposure can be converted. setExposure() must
    // then return false without sending a request.
    CaptureConfig flat = config();
    flat.values.insert("exposure_max", 1);
    ASSERT_TRUE(capture.start(flat));
    engraver.clearRequests();
    EXPECT_FALSE(capture.setExposure(50));
    EXPECT_EQ(engraver.requestPaths().count("/media/setExposure"), 0);
    EXPECT_EQ(capture.exposure(), 1);
}

TEST_F(EngraverCapture, TypeEightIsRunningAtOnceWithTheFixedSize)
{
    HttpCapture capture;
    QSignalSpy statuses(&capture, &VGImageCaptureBase::sign_captureStatusChange);
    ASSERT_TRUE(capture.start(config(8, 180)));
    // No event has been handled since start(), so the status can't come from an answer of the
    // engraver.
    EXPECT_EQ(capture.status(), CaptureStatus::Running);
    EXPECT_EQ(statuses.count(), 1);
    EXPECT_EQ(capture.captureSize(), QSize(2560, 1920));
    // The exposure request shows that requests are going out. The extra 100 ms then gives a
    // request for frame sizes the chance to appear, which would be wrong for this device type.
    ASSERT_TRUE(QTest::qWaitFor([&] { return engraver.requestPaths().contains("/media/getExposure"); }, waitMs));
    QTest::qWait(100);
    EXPECT_FALSE(engraver.requestPaths().contains("/media/getFramsizes"));
}

TEST_F(EngraverCapture, NoPhotoWhileStopped)
{
    HttpCapture capture;
    // -1 means that no request was taken up, both before the first start and after stop().
    // Accepted requests get an id that belongs to their signals.
    EXPECT_EQ(capture.captureImage(dir.filePath("a.jpg")), -1);
    startRunning(capture);
    capture.stop();
    EXPECT_EQ(capture.status(), CaptureStatus::Stopped);
    EXPECT_EQ(capture.captureImage(dir.filePath("a.jpg")), -1);
    QTest::qWait(50);
    EXPECT_EQ(photoRequests(), 0);
}

TEST_F(EngraverCapture, RequestsMadeWhileAPhotoIsOnItsWayShareItUpsideDown)
{
    HttpCapture capture;
    startRunning(capture, 180);
    servePhoto(jpegOf(QSize(2592, 1944), Qt::darkGray));
    // Keeps the first photo under way for 300 ms so that the next two calls join it.
    engraver.setDelay("/media/getCapturePhoto", 300);
    QSignalSpy saved(&capture, &VGImageCaptureBase::sign_captureImageSaved);
    QSignalSpy images(&capture, &VGImageCaptureBase::sign_captureImage);
    const QString first = dir.filePath("10.jpg");
    const QString second = dir.filePath("QR_code.jpg");
    const QString third = dir.filePath("CaptureVideo_QR_code.jpg");
    const int id = capture.captureImage(first);
    EXPECT_EQ(capture.captureImage(second), id + 1);
    EXPECT_EQ(capture.captureImage(third), id + 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return saved.count() == 3; }, waitMs));
    EXPECT_EQ(photoRequests(), 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(saved.at(i).at(0).toInt(), id + i);
    // The scan goes to its file only; a live-view frame is shown whatever else its name says.
    ASSERT_EQ(images.count(), 2);
    EXPECT_EQ(images.at(0).at(0).toInt(), id);
    EXPECT_EQ(images.at(1).at(0).toInt(), id + 2);
    const QImage image = images.at(0).at(1).value<QImage>();
    EXPECT_EQ(image.size(), QSize(2592, 1944));
    // Turning by 180 degrees moves (x, y) to (2591 - x, 1943 - y). The pixel at (2590, 1942) was
    // at (1, 1) in the red corner, and the one at (2, 2) was at (2589, 1941) in the grey.
    EXPECT_TRUE(reddish(image.pixelColor(2590, 1942)));
    EXPECT_FALSE(reddish(image.pixelColor(2, 2)));
    // The file must hold the turned photo as well, not the bytes as they were served.
    const QImage written(first);
    EXPECT_TRUE(reddish(written.pixelColor(2590, 1942)));
    EXPECT_EQ(QFileInfo(first).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
}

TEST_F(EngraverCapture, AnUnwritablePathStillGivesTheImage)
{
    HttpCapture capture;
    startRunning(capture);
    servePhoto(jpegOf(QSize(2592, 1944), Qt::darkGray));
    QSignalSpy saved(&capture, &VGImageCaptureBase::sign_captureImageSaved);
    QSignalSpy images(&capture, &VGImageCaptureBase::sign_captureImage);
    // An empty path can't be written. The photo is still handed out by signal, but no saved signal
    // may claim that there is a file.
    const int id = capture.captureImage(QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return images.count() == 1; }, waitMs));
    EXPECT_EQ(images.at(0).at(0).toInt(), id);
    EXPECT_EQ(saved.count(), 0);
}

TEST_F(EngraverCapture, FailedPhotosEndEveryPendingRequest)
{
    struct Case
    {
        const char* name;
        // Makes the fake's photo fail in one way. It is called after startRunning(), so the start
        // itself succeeds in each case.
        std::function<void(fakes::FakeNetEngraver&)> serve;
        QString error;
    };
    const QString inconsistent = HttpCapture::unreadablePhotoText();
    const std::vector<Case> cases{
        {"wrong size",
         [](fakes::FakeNetEngraver& e) {
             e.updateState([](fakes::NetEngraverState& s) { s.photo = jpegOf(QSize(3264, 2448), Qt::gray); });
         },
         inconsistent},
        {"not an image",
         [](fakes::FakeNetEngraver& e) {
             e.updateState([](fakes::NetEngraverState& s) { s.photo = QByteArray("no picture here"); });
         },
         inconsistent},
        {"error code",
         [](fakes::FakeNetEngraver& e) { e.scriptAnswer("/media/getCapturePhoto", 3, QJsonObject()); },
         HttpCapture::noPhotoText()},
        {"server error",
         [](fakes::FakeNetEngraver& e) {
             fakes::HttpReply reply;
             reply.status = 500;
             e.script("/media/getCapturePhoto", reply);
         },
         HttpCapture::noPhotoText()},
    };
    for (const Case& c : cases) {
        HttpCapture capture;
        startRunning(capture);
        c.serve(engraver);
        QSignalSpy errors(&capture, &VGImageCaptureBase::sign_captureImageError);
        QSignalSpy saved(&capture, &VGImageCaptureBase::sign_captureImageSaved);
        capture.captureImage(dir.filePath("a.jpg"));
        capture.captureImage(dir.filePath("b.jpg"));
        // Two requests are pending on one photo, and its failure is reported once for both.
        ASSERT_TRUE(QTest::qWaitFor([&] { return errors.count() == 1; }, waitMs)) << c.name;
        EXPECT_EQ(errors.at(0).at(0).toString(), c.error) << c.name;
        EXPECT_EQ(saved.count(), 0) << c.name;
        // Nothing is left pending: the next photo serves only its own request.
        engraver.clearScript("/media/getCapturePhoto");
        // Both steps are needed: two of the cases fail through the served photo and two through a
        // scripted answer.
        servePhoto(jpegOf(QSize(2592, 1944), Qt::gray));
        const int next = capture.captureImage(dir.filePath("c.jpg"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return saved.count() == 1; }, waitMs)) << c.name;
        // If a.jpg or b.jpg were still pending, the first saved signal would carry an older id
        // than next.
        EXPECT_EQ(saved.at(0).at(0).toInt(), next) << c.name;
    }
}

TEST_F(EngraverCapture, PhotoTimeLimitFollowsTheLink)
{
    HttpCapture capture;
    capture.start(config());
    EXPECT_EQ(capture.photoTimeoutMs(), 2000);
    CaptureConfig wifi = config();
    // Only the address differs from the first start. Both limits are read straight after start(),
    // so nothing has to answer at 127.0.0.2.
    wifi.values.insert("host", QStringLiteral("127.0.0.2:%1").arg(engraver.httpPort()));
    capture.start(wifi);
    EXPECT_EQ(capture.photoTimeoutMs(), 12000);
}

TEST_F(EngraverCapture, ALatePhotoIsDroppedNotSavedUnderNewerPaths)
{
    // Each photo request is answered with the next colour, after the delay set when it came.
    auto served = std::make_shared<std::atomic<int>>(0);
    engraver.setEndpoint("/media/getCapturePhoto", [served](const fakes::HttpRequest&, fakes::NetEngraverState&) {
        fakes::NetEngraverAnswer answer;
        answer.raw = jpegOf(QSize(2592, 1944), (*served)++ == 0 ? Qt::blue : Qt::green);
        return answer;
    });
    HttpCapture capture;
    startRunning(capture);
    // Both limits are set alike, so it doesn't matter which applies. The photo takes 1500 ms and
    // must run into the 300 ms limit.
    capture.setPhotoTimeouts({300, 300});
    engraver.setDelay("/media/getCapturePhoto", 1500);
    QSignalSpy errors(&capture, &VGImageCaptureBase::sign_captureImageError);
    QSignalSpy saved(&capture, &VGImageCaptureBase::sign_captureImageSaved);
    capture.captureImage(dir.filePath("first.jpg"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return errors.count() == 1; }, waitMs));
    EXPECT_EQ(errors.at(0).at(0).toString(), HttpCapture::latePhotoText());

    capture.setPhotoTimeouts({waitMs, waitMs});
    // The first photo is due 1500 ms after its request, and about 300 ms of that are over. It
    // therefore arrives roughly 1200 ms into this second request, long before the answer at 3000
    // ms, while second.jpg is still waiting.
    engraver.setDelay("/media/getCapturePhoto", 3000);
    const QString newer = dir.filePath("second.jpg");
    const int id = capture.captureImage(newer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return saved.count() == 1; }, waitMs));
    EXPECT_EQ(photoRequests(), 2);
    EXPECT_EQ(saved.at(0).at(0).toInt(), id);
    // Blue would mean that the late first photo was written to the newer path. The pixel lies far
    // from the red corner.
    const QColor colour = QImage(newer).pixelColor(1000, 1000);
    EXPECT_GT(colour.green(), 100);
    EXPECT_LT(colour.blue(), 100);
    EXPECT_EQ(errors.count(), 1);
}

} // namespace

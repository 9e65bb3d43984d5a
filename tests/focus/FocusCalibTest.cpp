/*
 * Checks how the factory and the wizard focus controllers turn photos of a spot into a calibration
 * file and bring it to the engraver. A test prepares the data folder and the faked engraver's
 * state or answers, makes a controller on them, calls it, and then compares its messages, the file
 * on disk and what the engraver received. Answers come back later, so tests wait for a message or
 * a signal, while refused arguments are told at once. A file can be generated only when every slot
 * has been measured; the factory controller has to be asked for it, the wizard goes on by itself.
 */
#include "FocusTestFiles.h"
#include "SpotPhotos.h"
#include "focus/FocusCameraSettings.h"
#include "focus/OfflineFocusFile.h"
#include "focus/Q7ProFocusCalib.h"
#include "focus/UserQ7ProFocusCalib.h"
#include "tests/device/NetEngraverFixture.h"

#include "device/DeviceManager.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using focustest::readFile;
using focustest::writeFile;

using focustest::modelSpot;
using focustest::spotPhoto;

namespace {

// Tests compare the file with this text byte for byte to see whether a controller left a finished
// calibration alone. Its initZ of -37 is also the value the compensation test computes from.
const QByteArray fittedFile = "%YAML:1.0\n---\nk: 0.55\nb: 0.1\ninitialX: 1500.\ninitialY: 1300.\nscale: 0.166\n"
                              "dist: 260.\ninitZ: -37.\nfocusD: 7.\nRoI: [ 1453, 1265, 344, 258 ]\noffsetX: 0.\noffsetY: 0.\n";

// Every errorString text, in order.
class Messages
{
public:
    // Texts sent before this is built are missed, such as those sent while make() sets the
    // controller up.
    explicit Messages(FocusCalibController* controller)
    {
        QObject::connect(controller, &FocusCalibController::errorString, [this](const QString& text) { texts.append(text); });
    }
    bool arrives(const QString& text) const
    {
        // Also true for a text that came before the call, so a repeat of the same text cannot be
        // waited for this way.
        return eventually([&] { return texts.contains(text); });
    }
    QStringList texts;
};

} // namespace

// A networked engraver faked on loopback as the current device, and a data folder of the test's own.
class FocusCalib : public NetEngraverFixture
{
protected:
    void SetUp() override
    {
        // The device is made for the engraver of the base fixture, so the base has to be set up
        // first.
        NetEngraverFixture::SetUp();
        device = makeDevice(engraver);
        devices.setCurrentDevice(device.get());
    }

    template <typename Controller>
    std::unique_ptr<Controller> make()
    {
        // Controllers read or create files in the data folder, so a test writes the files a
        // controller should find before calling make().
        auto controller = std::make_unique<Controller>();
        controller->setPeers(dir.path(), &devices);
        return controller;
    }

    void servePhoto(const QByteArray& photo)
    {
        engraver.updateState([photo](fakes::NetEngraverState& state) { state.photo = photo; });
    }

    // Takes the slot's photo of the model spot and waits for its measurement.
    void calibrate(FocusCalibController& controller, QSignalSpy& measured, int index, double thickness)
    {
        servePhoto(spotPhoto(modelSpot(thickness)));
        // The count is taken before the request, so a slot measured again is waited for again. The
        // signal carries a text, the slot and a result, which is 0 on success and -1 when no spot
        // is seen.
        const int before = measured.count();
        controller.calbration(static_cast<ushort>(index), QString::number(thickness));
        ASSERT_TRUE(eventually([&] { return measured.count() > before; })) << index;
        EXPECT_EQ(measured.last().at(1).toInt(), index);
        EXPECT_EQ(measured.last().at(2).toInt(), 0) << measured.last().at(0).toString().toStdString();
    }

    QString focusFile() const { return vg::focus::offlineFocusFilePath(dir.path()); }

    QTemporaryDir dir;
    vg::device::DeviceManager devices;
    std::unique_ptr<vg::device::HttpDevice> device;
};

TEST_F(FocusCalib, NewControllersSendNothingAndKeepAFittedFile)
{
    writeFile(focusFile(), fittedFile);
    auto user = make<UserQ7ProFocusCalib>();
    EXPECT_EQ(user->getCameraType(), QStringLiteral("800W"));
    EXPECT_EQ(user->getBoardThickness(), (QVariantList{0, 3, 5, 7}));
    EXPECT_EQ(user->getExposure(), 150);
    // Has to be checked before the factory controller exists, because that one writes the settings
    // file into the same folder.
    EXPECT_FALSE(QFile::exists(vg::focus::focusCameraSettingsPath(dir.path())));

    auto factory = make<Q7ProFocusCalib>();
    EXPECT_EQ(factory->getExposure(), 300);
    EXPECT_EQ(factory->getBoardThickness().size(), 6);
    EXPECT_TRUE(QFile::exists(vg::focus::focusCameraSettingsPath(dir.path())));
    // Nothing signals that no request was made, so the test leaves time for a stray one to arrive
    // before it counts.
    QTest::qWait(100);
    EXPECT_EQ(engraver.requestCount(), 0);
    EXPECT_EQ(readFile(focusFile()), fittedFile);

    QTemporaryDir empty;
    Q7ProFocusCalib fresh;
    fresh.setPeers(empty.path(), &devices);
    EXPECT_EQ(readFile(vg::focus::offlineFocusFilePath(empty.path())), vg::focus::defaultOfflineFocusText());
}

TEST_F(FocusCalib, ExposureOutsideItsRangeIsRefused)
{
    writeFile(focusFile(), fittedFile);
    auto factory = make<Q7ProFocusCalib>();
    Messages messages(factory.get());
    // Just below and just above the range, no number, and no text. Each refusal is told at once,
    // so the count is checked without waiting.
    for (const char* refused : {"0", "1001", "abc", ""})
        factory->setExposure(QString::fromLatin1(refused));
    EXPECT_EQ(messages.texts.size(), 4);
    EXPECT_EQ(messages.texts.count(QStringLiteral("Enter 1 to 1000")), 4);
    QTest::qWait(100);
    EXPECT_EQ(engraver.requestCount(), 0);
    EXPECT_EQ(readFile(focusFile()), fittedFile);

    // The new exposure goes to the engraver and the light is switched off after it; getExposure()
    // still gives the factory default of 300.
    factory->setExposure(QStringLiteral("500"));
    ASSERT_TRUE(messages.arrives(QStringLiteral("Exposure set")));
    ASSERT_TRUE(messages.arrives(QStringLiteral("Light off")));
    EXPECT_EQ(engraver.state().exposure, 500);
    EXPECT_EQ(engraver.state().lightDuty, 0);
    EXPECT_EQ(factory->getExposure(), 300);
    EXPECT_EQ(readFile(focusFile()), vg::focus::defaultOfflineFocusText()) << "a new exposure starts a new calibration";
}

TEST_F(FocusCalib, FailedLightAnswerFillsItsPattern)
{
    auto factory = make<Q7ProFocusCalib>();
    Messages messages(factory.get());
    // The answer has code 7 and no data, so the text falls back to "no details" and still gives
    // the code.
    engraver.scriptAnswer("/device/setLight", 7, QJsonValue());
    factory->turnOffLight();
    EXPECT_TRUE(messages.arrives(QStringLiteral("Turning the light off failed: no details (Code: 7)")));

    // In the wizard a light that stays on takes no photo.
    auto user = make<UserQ7ProFocusCalib>();
    Messages userMessages(user.get());
    // This form goes on to photograph the given slot once the light is off; with the failed answer
    // it must stop before that.
    user->turnOffLight(0, QStringLiteral("0"));
    EXPECT_TRUE(userMessages.arrives(QStringLiteral("Light strip shutdown failed.: no details (Code: 7)")));
    QTest::qWait(100);
    EXPECT_TRUE(requestsTo("/media/getCapturePhoto").isEmpty());
}

TEST_F(FocusCalib, CalibrationChecksItsArgumentsAndTheEngraver)
{
    auto factory = make<Q7ProFocusCalib>();
    Messages messages(factory.get());
    // The factory has slots 0 to 5, so 6 is the first number refused. Bad text must leave slot 1
    // at its default of 3.
    factory->calbration(6, QStringLiteral("1"));
    factory->calbration(1, QStringLiteral("abc"));
    factory->calbration(1, QString());
    EXPECT_EQ(messages.texts, (QStringList{QStringLiteral("Invalid calibration number"), QStringLiteral("Invalid input"), QStringLiteral("Invalid input")}));
    EXPECT_EQ(factory->slotThickness(1), 3.0);

    vg::device::DeviceManager none;
    factory->setPeers(dir.path(), &none);
    factory->calbration(2, QStringLiteral("4.5"));
    EXPECT_EQ(messages.texts.last(), QStringLiteral("No device is connected"));
    EXPECT_EQ(factory->slotThickness(2), 4.5) << "the thickness is recorded before the engraver is asked";
    factory->uploadFile();
    EXPECT_EQ(messages.texts.last(), QStringLiteral("No device is connected"));
    QTest::qWait(100);
    EXPECT_EQ(engraver.requestCount(), 0);
}

// The wizard's failures reach the user's status line: none of them may be a developer's note in Chinese.
TEST_F(FocusCalib, WizardFailuresSpeakPlainEnglish)
{
    // Matches CJK punctuation, kana and ideographs as well as full-width forms.
    const QRegularExpression cjk(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    auto user = make<UserQ7ProFocusCalib>();
    Messages messages(user.get());
    // Three refusals told at once: a slot out of range, text that is no number, and a file asked
    // for before a slot was measured. From here on the message count marks the steps: each wait
    // ends when the next failure has been told, and an extra or lost message would break the
    // count.
    user->calbration(9, QStringLiteral("1"));
    user->calbration(1, QStringLiteral("abc"));
    user->generateFile();
    engraver.scriptAnswer("/media/getCapturePhoto", 5, QJsonValue());
    user->calbration(0, QStringLiteral("0"));
    ASSERT_TRUE(eventually([&] { return messages.texts.size() == 4; }));
    servePhoto("not a photo");
    user->calbration(0, QStringLiteral("0"));
    ASSERT_TRUE(eventually([&] { return messages.texts.size() == 5; }));
    engraver.updateState([](fakes::NetEngraverState& state) { state.probeResult = 1003310; });
    // The second call is refused while the first runs, and the first then fails, which makes two
    // messages.
    user->MCUFocus();
    user->MCUFocus();
    ASSERT_TRUE(eventually([&] { return messages.texts.size() == 7; }));

    vg::device::DeviceManager none;
    user->setPeers(dir.path(), &none);
    user->calbration(0, QStringLiteral("0"));
    ASSERT_EQ(messages.texts.size(), 8);
    for (const QString& text : qAsConst(messages.texts))
        EXPECT_FALSE(text.contains(cjk)) << text.toStdString();
}

TEST_F(FocusCalib, PhotoSizeFollowsTheCameraType)
{
    // The type is compared with its case: 1300w is not 1300W and gets the same size as 800W.
    const std::pair<const char*, QSize> cases[] = {
        {"Type=1300W\n", QSize(4160, 3120)}, {"Type=1300w\n", QSize(3280, 2460)}, {"Type=800W\n", QSize(3280, 2460)}};
    for (const auto& [settings, size] : cases) {
        writeFile(vg::focus::focusCameraSettingsPath(dir.path()), settings);
        // Leaves only this round's requests, so first() below is the photo asked for with these
        // settings.
        engraver.clearRequests();
        auto factory = make<Q7ProFocusCalib>();
        factory->calbration(0, QStringLiteral("0"));
        ASSERT_TRUE(eventuallyRequested("/media/getCapturePhoto")) << settings;
        const QJsonObject body = QJsonDocument::fromJson(requestsTo("/media/getCapturePhoto").first().body).object();
        EXPECT_EQ(QSize(body.value("width").toInt(), body.value("height").toInt()), size) << settings;
    }
}

TEST_F(FocusCalib, AnUnreadablePhotoIsToldInPlainWordsWithWhatToTry)
{
    auto user = make<UserQ7ProFocusCalib>();
    Messages messages(user.get());
    QSignalSpy measured(user.get(), &FocusCalibController::errorCalbrationString);
    user->calbration(0, QStringLiteral("0"));
    const QString told = QStringLiteral("The engraver's photo could not be read. Check that nothing covers its camera, then try again.");
    ASSERT_TRUE(messages.arrives(told));
    EXPECT_EQ(messages.texts, QStringList{told}) << "the photo taken is not worth a word, a developer's note never";
    EXPECT_EQ(measured.count(), 0);
    // The bytes are stored as received, although they could not be read as a photo, under the
    // number of the slot.
    EXPECT_EQ(readFile(dir.path() + QStringLiteral("/image/foucs0.jpg")), engraver.state().photo)
        << "the photo is kept in a folder made for it";
}

TEST_F(FocusCalib, SixPhotosGiveAFileThatPassesAndIsUploaded)
{
    auto factory = make<Q7ProFocusCalib>();
    Messages messages(factory.get());
    QSignalSpy measured(factory.get(), &FocusCalibController::errorCalbrationString);

    // A spot in this corner is reported as none, with result -1. The slot can still be measured
    // again below.
    servePhoto(spotPhoto(cv::Point(10, 10)));
    factory->calbration(0, QStringLiteral("0"));
    ASSERT_TRUE(eventually([&] { return measured.count() == 1; }));
    EXPECT_EQ(measured.last().at(0).toString(), QStringLiteral("No spot detected"));
    EXPECT_EQ(measured.last().at(2).toInt(), -1);

    const double thickness[] = {0, 3, 6, 9, 12, 15};
    // One slot short of six: generating must be refused and the file must stay at the default
    // text.
    for (int i = 0; i < 5; ++i)
        calibrate(*factory, measured, i, thickness[i]);
    factory->generateFile();
    EXPECT_EQ(messages.texts.last(), QStringLiteral("Calibrate every thickness first"));
    EXPECT_EQ(readFile(focusFile()), vg::focus::defaultOfflineFocusText());

    calibrate(*factory, measured, 5, 15);
    factory->generateFile();
    // generateFile() also uploads what it wrote, so no uploadFile() call is needed here.
    ASSERT_TRUE(messages.arrives(QStringLiteral("Uploaded"))) << messages.texts.join('|').toStdString();
    EXPECT_TRUE(messages.texts.contains(QStringLiteral("Calibration file generated")));
    EXPECT_TRUE(factory->validateOfflineAutoFocusConfig());
    const auto uploads = engraver.state().uploads;
    ASSERT_EQ(uploads.size(), 1);
    EXPECT_EQ(uploads[0].first, QStringLiteral("focus"));
    EXPECT_EQ(uploads[0].second, readFile(focusFile()));
    const auto params = vg::focus::parseOfflineFocus(QString::fromUtf8(uploads[0].second));
    ASSERT_TRUE(params);
    // The photos show model spots, so the fit has to find the model's slope again; 0.53 to 0.57
    // passes.
    EXPECT_NEAR(params->k, 0.55, 0.02);

    engraver.scriptAnswer("/work/upload", 5, QJsonValue());
    factory->uploadFile();
    EXPECT_TRUE(messages.arrives(QStringLiteral("Upload failed")));
}

TEST_F(FocusCalib, WizardCalibratesItsRowsThenGeneratesAndUploadsByItself)
{
    auto user = make<UserQ7ProFocusCalib>();
    Messages messages(user.get());
    QSignalSpy measured(user.get(), &FocusCalibController::errorCalbrationString);
    QSignalSpy done(user.get(), &UserQ7ProFocusCalib::allCalibrationDone);

    // The photo must be served first, because the one call below sets the exposure, turns the
    // light off and then measures slot 0.
    servePhoto(spotPhoto(modelSpot(0)));
    user->setExposure(QStringLiteral("150"), 0, QStringLiteral("0"));
    ASSERT_TRUE(eventually([&] { return measured.count() == 1; })) << messages.texts.join('|').toStdString();
    EXPECT_EQ(measured.last().at(0).toString(), QStringLiteral("Calibration successful"));
    EXPECT_EQ(engraver.state().exposure, 150);
    EXPECT_EQ(engraver.state().lightDuty, 0);

    const double thickness[] = {0, 3, 5, 7};
    // Slot 0 was measured above. The fourth good measurement starts the generation and then the
    // upload, with no call from the test.
    for (int i = 1; i < 4; ++i)
        calibrate(*user, measured, i, thickness[i]);
    ASSERT_TRUE(eventually([&] { return done.count() == 1; })) << messages.texts.join('|').toStdString();
    EXPECT_TRUE(done.first().at(0).toBool());
    EXPECT_TRUE(messages.texts.contains(QStringLiteral("Calibration file generated successfully.")));
    EXPECT_EQ(messages.texts.last(), QStringLiteral("Upload successful"));
    EXPECT_EQ(engraver.state().uploads.value(0).second, readFile(focusFile()));

    user->turnONLight();
    EXPECT_TRUE(eventually([&] { return engraver.state().lightDuty == 100; }));
}

TEST_F(FocusCalib, AnswersAfterTheControllerIsGoneAreDropped)
{
    writeFile(focusFile(), fittedFile);
    auto user = make<UserQ7ProFocusCalib>();
    // The answer is held for 300 ms and the controller is destroyed meanwhile. The last wait of
    // 400 ms lets the answer arrive with the event loop running; a callback that still used the
    // controller would then touch freed memory.
    engraver.setDelay("/work/upload", 300);
    user->uploadFile();
    user.reset();
    ASSERT_TRUE(eventually([&] { return engraver.state().uploads.size() == 1; }));
    QTest::qWait(400);
}

TEST_F(FocusCalib, OnlineFocusFailureNamesTheEngraverResult)
{
    engraver.updateState([](fakes::NetEngraverState& state) { state.probeResult = 1003307; });
    auto factory = make<Q7ProFocusCalib>();
    auto user = make<UserQ7ProFocusCalib>();
    Messages factoryMessages(factory.get());
    Messages userMessages(user.get());
    QSignalSpy failed(factory.get(), &FocusCalibController::focusError);

    factory->MCUFocus();
    EXPECT_TRUE(factory->isFocusing());
    // The first run has not ended, so this call starts nothing: the probe count of 2 further down
    // is one run for each controller.
    factory->MCUFocus();
    EXPECT_EQ(factoryMessages.texts, QStringList{QStringLiteral("Focusing is running, please wait...")});
    ASSERT_TRUE(factoryMessages.arrives(QStringLiteral("Autofocus failed, error code 0, The focus indicator spot was not detected.")));
    EXPECT_EQ(failed.count(), 1);
    EXPECT_FALSE(factory->isFocusing());

    user->MCUFocus();
    EXPECT_TRUE(userMessages.arrives(QStringLiteral("Autofocus failed, error code is1003307:no focus spot was seen. Check that the board lies under the head and the lid is shut.")));
    EXPECT_EQ(engraver.state().probeRuns, 2);
    EXPECT_TRUE(requestsTo("/work/mpos").isEmpty()) << "a failed focus gives no focus height";

    // No focus height yet: the compensation has nothing to measure from.
    writeFile(focusFile(), fittedFile);
    user->ymlCompensation();
    EXPECT_EQ(userMessages.texts.last(), QStringLiteral("Please run the online focus first."));
    EXPECT_EQ(readFile(focusFile()), fittedFile);
}

TEST_F(FocusCalib, CompensationMovesInitZByTheHeightChosenAfterFocusing)
{
    writeFile(focusFile(), fittedFile);
    auto factory = make<Q7ProFocusCalib>();
    Messages messages(factory.get());
    QSignalSpy progress(factory.get(), &FocusCalibController::updateFocusProgress);
    QSignalSpy finished(factory.get(), &FocusCalibController::focusFinished);
    // The third number is Z. It is scripted before the focus because the controller asks for the
    // position once the focus succeeds and keeps it as focusZ().
    engraver.scriptAnswer("/work/mpos", 0, QJsonObject{{"mpos", "<1.5,2.5,-30.25,0>"}});

    factory->MCUFocus();
    ASSERT_TRUE(eventually([&] { return factory->focusZ().has_value(); }));
    EXPECT_EQ(*factory->focusZ(), -30.25);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(progress.count(), 2);
    EXPECT_EQ(progress.last().at(0).toDouble(), 100.0);
    EXPECT_TRUE(messages.texts.contains(QStringLiteral("Move the Z axis on the machine's screen, with the multi-level focus bar, to adjust the focus!")));

    // The head has moved from -30.25 to -28.75, a change of 1.5, and initZ follows: -37 + 1.5 =
    // -35.5.
    engraver.scriptAnswer("/work/mpos", 0, QJsonObject{{"mpos", "<1.5,2.5,-28.75,0>"}});
    factory->ymlCompensation();
    ASSERT_TRUE(messages.arrives(QStringLiteral("YML compensation done"))) << messages.texts.join('|').toStdString();
    const auto params = vg::focus::parseOfflineFocus(QString::fromUtf8(readFile(focusFile())));
    ASSERT_TRUE(params);
    EXPECT_DOUBLE_EQ(params->initZ, -35.5);

    engraver.scriptAnswer("/work/mpos", 3, QJsonValue());
    factory->ymlCompensation();
    EXPECT_TRUE(messages.arrives(QStringLiteral("Could not read the current Z value!")));

    // The position can be read again, so the failure that follows comes from the missing file and
    // has its own code.
    engraver.clearScript("/work/mpos");
    QFile::remove(focusFile());
    factory->ymlCompensation();
    EXPECT_TRUE(messages.arrives(QStringLiteral("YML compensation failed (Code: -2)")));
}

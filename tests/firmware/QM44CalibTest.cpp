// The QM44 self-calibration steps through the current connection's driver.
#include "FactoryFixture.h"

#include "../QtPrinters.h"
#include "device/http/HttpDeviceDriver.h"
#include "firmware/QM44Calib.h"

#include <QSignalSpy>

namespace {

// Runs calibration steps against the fixture's engraver. A step marks itself as running in the
// calibration info, sends a probe request, and reports through successStep or errorStep once the
// answer is in. Tests that need a connection call useEngraver() first; without it a step does
// nothing.
class QM44CalibTest : public FactoryFixture
{
protected:
    void SetUp() override
    {
        FactoryFixture::SetUp();
        calib.setDeviceManager(&manager);
    }

    QM44Calib calib;
};

} // namespace

TEST_F(QM44CalibTest, ALaserHeadStepReportsTheEngraversAnswer)
{
    useEngraver(8);
    QSignalSpy errors(&calib, &QM44Calib::errorStep);
    QSignalSpy successes(&calib, &QM44Calib::successStep);
    engraver.scriptAnswer("/work/probe", 3, QJsonValue(QStringLiteral("head blocked")));
    calib.laserHeadStep(1);
    // Read before the event loop runs, so the running mark must be set within the call and not
    // when the answer comes.
    EXPECT_TRUE(calib.getCalibInfo().value("laserHeadStep1IsDoing").toBool());
    ASSERT_TRUE(errors.wait(factoryWaitMs));
    EXPECT_EQ(errors.at(0).at(0).toString(), QStringLiteral("Laser head calibration step 1 failed, error code 3, error message: head blocked"));
    EXPECT_FALSE(calib.getCalibInfo().value("laserHeadStep1").toBool());
    EXPECT_FALSE(calib.getCalibInfo().value("laserHeadStep1IsDoing").toBool());
    const QList<fakes::HttpRequest> probes = engraverRequests("/work/probe");
    ASSERT_EQ(probes.size(), 1);
    // The whole object is compared, so an extra field would fail as well. The outer parentheses
    // keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(QJsonDocument::fromJson(probes.at(0).body).object(), (QJsonObject{{"focusType", 2}, {"step", 1}}));

    // With the scripted refusal gone, the same step can be repeated on the same object: a failure
    // does not block a retry.
    engraver.clearScript("/work/probe");
    calib.laserHeadStep(1);
    ASSERT_TRUE(successes.wait(factoryWaitMs));
    EXPECT_EQ(successes.at(0).at(0).toString(), QStringLiteral("Laser head calibration step 1 succeeded"));
    calib.laserHeadStep(2);
    ASSERT_TRUE(successes.wait(factoryWaitMs));
    const QVariantMap info = calib.getCalibInfo();
    // The success of step 1 must still stand after step 2 has run.
    EXPECT_TRUE(info.value("laserHeadStep1").toBool());
    EXPECT_TRUE(info.value("laserHeadStep2").toBool());
}

TEST_F(QM44CalibTest, ATransportFailureHasNoCodeAndAnUnknownError)
{
    useEngraver(8);
    QSignalSpy errors(&calib, &QM44Calib::errorStep);
    // An HTTP 500 with an empty body carries no code or message from the engraver, so the text
    // falls back to code 0 and "Unknown error".
    engraver.script("/work/probe", fakes::HttpReply{500, QByteArray()});
    calib.laserHeadStep(2);
    ASSERT_TRUE(errors.wait(factoryWaitMs));
    EXPECT_EQ(errors.at(0).at(0).toString(), QStringLiteral("Laser head calibration step 2 failed, error code 0, error message: Unknown error"));
    EXPECT_FALSE(calib.getCalibInfo().value("laserHeadStep2IsDoing").toBool());
}

TEST_F(QM44CalibTest, StepsThatCannotRunChangeNothing)
{
    QSignalSpy changed(&calib, &QM44Calib::calibInfoChanged);
    // These two calls come before useEngraver(), so there is no engraver to run them on. The two
    // after it have a connection but step numbers outside the accepted ones, 5 and 0.
    calib.laserHeadStep(2);
    calib.focusdStep();
    useEngraver(8);
    calib.laserHeadStep(5);
    calib.laserHeadStep(0);
    QTest::qWait(100);
    // The change signal must stay silent too, so a refused step never shows as running.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(engraver.requestCount(), 0);
}

TEST_F(QM44CalibTest, AutoFocusCalibrationClearsTheLastRun)
{
    useEngraver(8);
    QSignalSpy successes(&calib, &QM44Calib::successStep);
    // A plain autofocus first sets "focus" to true, so that there is an earlier result for the
    // calibration to clear.
    calib.focusdStep();
    ASSERT_TRUE(successes.wait(factoryWaitMs));
    EXPECT_EQ(successes.last().at(0).toString(), QStringLiteral("Autofocus succeeded!"));
    EXPECT_TRUE(calib.getCalibInfo().value("focus").toBool());
    calib.focusCalibStep();
    // Checked before the answer can arrive: the old result is dropped when the calibration starts,
    // not when it succeeds.
    EXPECT_FALSE(calib.getCalibInfo().value("focus").toBool());
    ASSERT_TRUE(successes.wait(factoryWaitMs));
    // The spy keeps both successes, so last() is needed to read the second one.
    EXPECT_EQ(successes.last().at(0).toString(), QStringLiteral("Autofocus calibration succeeded!"));
    EXPECT_TRUE(calib.getCalibInfo().value("focusCalib").toBool());
    // The autofocus calibration sends focusType 1 and no step, unlike the laser head steps, which
    // send focusType 2 with a step number.
    EXPECT_EQ(QJsonDocument::fromJson(engraverRequests("/work/probe").last().body).object(),
              (QJsonObject{{"focusType", 1}}));
}

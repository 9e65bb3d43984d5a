// The job-time estimate on a serial engraver, against the fake: the controller's own settings
// read at connection, a remaining time that runs down with the lines the controller takes, and a
// finished job's real time beside its estimate.
#include "SerialFixture.h"

#include "../QtPrinters.h"

#include "device/models/EDeviceType.h"
#include "gcode/GcodeProgram.h"
#include "gcode/MotionEstimator.h"

#include <algorithm>
#include <cmath>

namespace {

class JobTime : public DeviceFixture
{
};

} // namespace

TEST_F(JobTime, TheControllersSettingsAreReadAtConnectionAndSayWhereTheyCameFrom)
{
    fakes::FakeSerialOptions options;
    options.settings[110] = "12000.000";
    options.settings[120] = "2500.000";
    options.settings[32] = "1";
    options.settings.erase(111);
    options.settings.erase(121);
    startFake(options);
    connectDevice();
    const MotionSettings settings = device.motionSettings();
    EXPECT_EQ(settings.maxRate(0), 12000.0);
    EXPECT_EQ(settings.acceleration(0), 2500.0);
    EXPECT_EQ(settings.origin(110), MotionSettings::Origin::Controller);
    EXPECT_EQ(settings.origin(111), MotionSettings::Origin::Model);
    // Values not in the report come from the model's row (the Q7: 6000 mm/min, 1000 mm/s²);
    // the reported ones stay.
    device.setDeviceType(vg::device::VektanQ7);
    EXPECT_EQ(device.motionSettings().maxRate(1), 6000.0);
    EXPECT_EQ(device.motionSettings().acceleration(1), 1000.0);
    EXPECT_EQ(device.motionSettings().origin(121), MotionSettings::Origin::Model);
    EXPECT_EQ(device.motionSettings().maxRate(0), 12000.0);
    // The device settings see each with its origin, and a user's value holds.
    const QVariantList rows = device.motionSettingRows();
    ASSERT_EQ(rows.size(), MotionSettings::numbers().size());
    EXPECT_TRUE(device.setMotionSetting(121, 1500.0));
    EXPECT_FALSE(device.setMotionSetting(121, 0.0));
    EXPECT_EQ(device.motionSettings().acceleration(1), 1500.0);
    EXPECT_EQ(device.motionSettings().origin(121), MotionSettings::Origin::User);
}

TEST_F(JobTime, TheRemainingTimeFollowsTheTakenLinesAndTheEndTellsTheRealTime)
{
    QStringList job{QStringLiteral("M4 S100"), QStringLiteral("G1 X10 F600")};
    for (int i = 2; i <= 30; ++i)
        job << QStringLiteral("G1 X%1").arg(i * 10);
    job << QStringLiteral("M2");
    fakes::FakeSerialOptions options;
    options.lineExecutionUs = 50000;
    startFake(options);
    connectDevice();
    QSignalSpy restTimes(&device, &Device::restTimeChanged);
    QSignalSpy finished(&device, &Device::jobFinished);
    QList<int> seen;
    QObject::connect(&device, &Device::restTimeChanged, &device, [&] { seen << device.restTime(); });
    device.setGCodes(GcodeProgram::fromLines(job));
    device.start();
    ASSERT_TRUE(finished.wait(serialWaitMs * 4));

    // 300 mm at 10 mm/s: about 30 s, whatever the fake's pace.
    GcodeLines lines;
    lines.append(job);
    const MotionEstimate estimate = MotionEstimator::estimate(lines, device.motionSettings());
    EXPECT_NEAR(estimate.totalSeconds, 30.0, 0.5);
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.first(), -1) << "estimating until the model is done";
    // Then the model's remainder after the lines taken, never counting up again.
    QList<int> known;
    for (const int seconds : seen) {
        if (seconds > 0)
            known << seconds;
    }
    ASSERT_GE(known.size(), 3) << ::testing::PrintToString(seen);
    EXPECT_LE(known.first(), int(std::ceil(estimate.totalSeconds)));
    EXPECT_LT(known.last(), known.first());
    for (int i = 1; i < known.size(); ++i)
        EXPECT_LE(known[i], known[i - 1]) << ::testing::PrintToString(seen);

    EXPECT_EQ(finished.at(0).at(0).toInt(), 0);
    EXPECT_GE(finished.at(0).at(1).toInt(), 1) << "thirty lines of 50 ms";
    EXPECT_EQ(finished.at(0).at(2).toInt(), int(std::lround(estimate.totalSeconds)));
    EXPECT_TRUE(device.bufferReqRsp().contains(QStringLiteral(", estimated 00:30"))) << device.bufferReqRsp().toStdString();
}

TEST_F(JobTime, AFrameShowsThePassTimeOfTheModelAndNoneOnceItEnds)
{
    // A 30 mm square at 10 mm/s under M4: about 12 s on the model, however fast the fake runs it.
    const QStringList frame{QStringLiteral("G0X0Y0"), QStringLiteral("M4S10"),   QStringLiteral("G1X30F600"),
                            QStringLiteral("G1Y30"),  QStringLiteral("G1X0"),    QStringLiteral("G1Y0"),
                            QStringLiteral("M5"),     QStringLiteral("M2")};
    fakes::FakeSerialOptions options;
    options.lineExecutionUs = 20000;
    startFake(options);
    connectDevice();
    QList<int> seen;
    QObject::connect(&device, &Device::restTimeChanged, &device, [&] { seen << device.restTime(); });
    device.setBorderGCodes(frame);
    device.startBorder(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return device.status() == Device::BUSY; }, serialWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return device.status() == Device::READY; }, serialWaitMs * 4));

    GcodeLines lines;
    lines.append(QStringList{QStringLiteral("$x")} + frame);
    const double seconds = MotionEstimator::estimate(lines, device.motionSettings()).totalSeconds;
    EXPECT_NEAR(seconds, 12.0, 0.5);
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.first(), -1) << "estimating until the model is done";
    // The pass's figure, less at most the side or so that ran before the model was done.
    const int shown = *std::max_element(seen.begin(), seen.end());
    EXPECT_LE(shown, int(std::ceil(seconds))) << ::testing::PrintToString(seen);
    EXPECT_GE(shown, int(std::ceil(seconds)) - 3) << ::testing::PrintToString(seen);
    EXPECT_EQ(device.restTime(), 0);
}

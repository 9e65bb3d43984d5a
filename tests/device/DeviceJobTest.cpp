// Jobs and framing of Device against the fake engraver: streaming through the receive buffer,
// progress, hold, resume, stop, the lid and the framing passes.
#include "SerialFixture.h"

#include "../QtPrinters.h"

#include <QElapsedTimer>

#include <cstdio>
#include <functional>

namespace {

// A raster-like job: short feed moves with power, ending the program.
QStringList rasterJob(int lines)
{
    QStringList job;
    job.reserve(lines + 1);
    for (int i = 0; i < lines; ++i) {
        char text[48];
        std::snprintf(text, sizeof text, "G1 X%.3f S%d", (i % 400) * 0.1, (i * 7) % 1000);
        job.append(QString::fromLatin1(text));
    }
    job.append(QStringLiteral("M2"));
    return job;
}

std::uint64_t digestOf(const QStringList& lines)
{
    std::uint64_t digest = fakes::FakeSerialEngraver::digestSeed;
    for (const QString& line : lines)
        digest = fakes::FakeSerialEngraver::digestStep(digest, line.toStdString());
    return digest;
}

// Moves of 10 mm at 600 mm/min: one second each by the estimate.
QStringList slowJob(int lines)
{
    QStringList job;
    for (int i = 0; i < lines; ++i)
        job.append(i % 2 ? QStringLiteral("G1 X0 F600") : QStringLiteral("G1 X10 F600"));
    job.append(QStringLiteral("M2"));
    return job;
}

using DeviceJob = DeviceFixture;

struct WindowCase
{
    const char* profile;
    int buffer;
    // Kept to a few seconds; SCORVANE_STREAM_TEST_LINES runs the long form (100000) by hand.
    int lines;
};

class DeviceStreaming : public DeviceJob, public ::testing::WithParamInterface<WindowCase>
{
};

TEST_P(DeviceStreaming, LongJobNeverOverrunsTheReceiveBuffer)
{
    fakes::FakeSerialOptions options;
    options.rxBufferSize = GetParam().buffer;
    options.keepByteLog = false;
    startFake(options);
    connectDevice(QString::fromLatin1(GetParam().profile));
    const int requested = qEnvironmentVariableIntValue("SCORVANE_STREAM_TEST_LINES");
    const QStringList job = rasterJob(requested > 0 ? requested : GetParam().lines);
    device.setGCodes(GcodeProgram::fromLines(job));

    device.start();
    ASSERT_EQ(device.status(), Device::TASK);
    EXPECT_TRUE(QTest::qWaitFor([&] { return device.status() == Device::READY; }, 600000));

    EXPECT_EQ(fake->overruns(), 0u);
    EXPECT_LE(fake->maxRxUsed(), GetParam().buffer);
    // Every line arrived once, in order.
    EXPECT_EQ(fake->motionLines(), static_cast<std::uint64_t>(job.size()));
    EXPECT_EQ(fake->motionDigest(), digestOf(job));
    EXPECT_TRUE(device.bufferReqRsp().contains(QStringLiteral("Task End ")));
    EXPECT_TRUE(device.gCodes().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(WindowModes, DeviceStreaming,
                         ::testing::Values(WindowCase{"BL-Laser Vektan", 128, 20000},
                                           WindowCase{"Brimlode Vektan Q7", 128, 20000},
                                           WindowCase{"Brimlode Vektan Q7", 1024, 50000}));

TEST_F(DeviceJob, CommandTextsGoOutByteForByte)
{
    startFake();
    connectDevice();
    struct Case
    {
        const char* name;
        std::function<void()> action;
        std::string bytes;
    };
    const Case cases[] = {
        {"fire on", [&] { device.fire(true, 5); }, "$x\n\nM3 G1 F200 S50\n"},
        {"fire off", [&] { device.fire(false, 5); }, "M5\n"},
        {"fan only",
         [&] {
             device.setStrongAir(-1);
             device.setFanSpeedHigh(3);
             device.setAirSetting();
         },
         "$180=20\n$181=3\n"},
        {"air and fan",
         [&] {
             device.setWeakAir(5);
             device.setStrongAir(9);
             device.setAirSetting();
         },
         "$150=5\n$151=9\n$180=20\n$181=3\n"},
        {"home", [&] { device.reset(); }, "$H\n"},
        {"job", [&] {
             device.setGCodes(GcodeProgram::fromLines({QStringLiteral("G1 X1 F600"), QStringLiteral("M2")}));
             device.start();
         }, "$x\nG1 X1 F600\nM2\n"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(waitForStatus(device, Device::READY)) << c.name;
        c.action();
        EXPECT_EQ(commandsUntil(c.bytes.substr(c.bytes.size() - 3)), c.bytes) << c.name;
    }
    // Each start puts exactly one unlock line in front of the job, which itself stays as it was.
    ASSERT_TRUE(waitForStatus(device, Device::READY));
    const QStringList job{QStringLiteral("G1 X2 F600"), QStringLiteral("M2")};
    device.setGCodes(GcodeProgram::fromLines(job));
    device.start();
    EXPECT_EQ(commandsUntil("M2\n"), "$x\nG1 X2 F600\nM2\n");
}

TEST_F(DeviceJob, ProgressAndRemainingTimeFollowTheJob)
{
    QSignalSpy progress(&device, &Device::processChanged);
    QElapsedTimer sinceStart;
    sinceStart.start();

    startSlowJob(20000, slowJob(60));

    // Sixty 10 mm moves at 10 mm/s, each reversing, so each from rest to rest: 60.3 s in all. The
    // countdown shows once the estimate is made, less the time the job has run by then.
    EXPECT_TRUE(QTest::qWaitFor([&] { return device.restTime() > 0; }, serialWaitMs));
    const int shown = device.restTime();
    EXPECT_LE(shown, 61);
    EXPECT_GE(shown + sinceStart.elapsed() / 1000 + 1, 55) << shown;
    EXPECT_TRUE(QTest::qWaitFor([&] { return device.process() > 0.2 && device.process() < 1.0; }, serialWaitMs));
    ASSERT_TRUE(waitForStatus(device, Device::READY));
    EXPECT_DOUBLE_EQ(device.process(), 0.0);
    EXPECT_EQ(device.restTime(), 0);
    EXPECT_GE(progress.size(), 2);
}

TEST_F(DeviceJob, HoldResumeAndStop)
{
    startSlowJob(20000, slowJob(400));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake->motionLines() > 20; }, serialWaitMs));

    device.pause(true);
    EXPECT_EQ(device.status(), Device::PAUSE);
    EXPECT_NE(receivedContaining("!\n").find("!\n"), std::string::npos);
    device.pause(true);
    device.pause(false);
    EXPECT_EQ(device.status(), Device::TASK);
    EXPECT_NE(receivedContaining("~\n").find("~\n"), std::string::npos);

    ASSERT_EQ(device.status(), Device::TASK);
    EXPECT_TRUE(device.stop());
    ASSERT_TRUE(waitForStatus(device, Device::READY));
    EXPECT_NE(takeReceived().find('\x18'), std::string::npos);
    EXPECT_DOUBLE_EQ(device.process(), 0.0);
    EXPECT_EQ(device.restTime(), 0);
    EXPECT_EQ(device.gCodes().lineCount(), 401);
    EXPECT_LT(fake->motionLines(), 401u);
    // The stopped job's lines stay behind: the line takes new work at once.
    EXPECT_GT(device.req(QStringLiteral("M5")), 0);
    EXPECT_EQ(receivedUntil("M5\n"), "M5\n");
}

TEST_F(DeviceJob, AResumeIsNotUndoneByAStaleHoldReportButTheMachinesOwnHoldIsSeen)
{
    // Six seconds of moves: still running whenever the test acts, even on a loaded machine.
    const QStringList job = slowJob(600);
    startSlowJob(10000, job);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake->motionLines() > 5; }, serialWaitMs));
    device.pause(true);
    receivedContaining("!");
    QList<int> seen;
    QObject::connect(&device, &Device::onStatusChanged, [&] { seen.append(device.status()); });
    QSignalSpy lid(&device, &Device::doorStatus);

    device.pause(false);
    // The answer to a status query the controller read before it acted on the resume, and a line
    // after it that shows when the Device has read both.
    fake->emitLine("<Hold:0|MPos:10.000,0.000,0.000|FS:0,0>");
    fake->emitLine("[MSG:door_state=1]");
    ASSERT_TRUE(lid.wait(serialWaitMs));
    EXPECT_FALSE(seen.contains(Device::PAUSE)) << seen.size();
    // The resume waited for a report of the complete hold, and went out with it.
    EXPECT_NE(receivedContaining("~").find('~'), std::string::npos);

    // Held by the machine itself, it says so in every report: that is believed.
    takeReceived();
    device.pause(true);
    device.pause(false);
    receivedContaining("~");
    fake->pressFeedHold();
    EXPECT_TRUE(waitForStatus(device, Device::PAUSE));
    device.pause(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return device.status() == Device::READY; }, 60000));
    EXPECT_EQ(fake->motionDigest(), digestOf(job));
}

TEST_F(DeviceJob, AResumePressedWhileTheHeadStillSlowsIntoTheHoldIsSentOnceTheHoldIsComplete)
{
    const QStringList job = slowJob(150);
    fakes::FakeSerialOptions options;
    options.lineExecutionUs = 10000;
    // Longer than two status polls: reports of the unfinished hold come while the resume waits.
    options.holdSettleMs = 800;
    startFake(options);
    connectDevice();
    device.setGCodes(GcodeProgram::fromLines(job));
    device.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake->motionLines() > 5; }, serialWaitMs));

    device.pause(true);
    receivedContaining("!");
    // At once, as a user who changes their mind: the controller would drop a "~" now.
    device.pause(false);
    EXPECT_EQ(device.status(), Device::TASK);
    // One press is enough: the job runs on to its end.
    ASSERT_TRUE(QTest::qWaitFor([&] { return device.status() == Device::READY; }, 30000))
        << fake->motionLines() << " lines run";
    EXPECT_EQ(fake->motionDigest(), digestOf(job));
    std::string sent;
    for (const char c : takeReceived())
        if (c == '~')
            sent += c;
    EXPECT_EQ(sent, "~");
}

TEST_F(DeviceJob, StopWithoutAnOpenLineFails)
{
    device.setStatus(Device::READY);
    EXPECT_FALSE(device.stop());
    EXPECT_EQ(device.status(), Device::READY);
    device.setStatus(Device::DISCONNECT);
    EXPECT_FALSE(device.stop());
}

TEST_F(DeviceJob, OpenLidHoldsTheJobUntilTheUserResumes)
{
    const QStringList job = slowJob(200);
    startSlowJob(10000, job);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake->motionLines() > 20; }, serialWaitMs));

    fake->setLidOpen(true);
    ASSERT_TRUE(waitForStatus(device, Device::PAUSE));
    QTest::qWait(100);
    const std::uint64_t heldAt = fake->bytesReceived();
    QTest::qWait(600);
    // Neither job lines nor status polls went out while the lid was open.
    EXPECT_EQ(fake->bytesReceived(), heldAt);
    device.pause(false);
    EXPECT_EQ(device.status(), Device::PAUSE);

    fake->setLidOpen(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !device.disableSendGcode(); }, serialWaitMs));
    device.pause(false);
    EXPECT_EQ(device.status(), Device::TASK);
    ASSERT_TRUE(waitForStatus(device, Device::READY));
    EXPECT_EQ(fake->motionDigest(), digestOf(job));
}

TEST_F(DeviceJob, LowerCaseErrorsAcknowledgeTheirLines)
{
    fakes::FakeSerialOptions options;
    options.makerErrors = false;
    startFake(options);
    connectDevice(QStringLiteral("BL-Laser Vektan"));
    QStringList job = rasterJob(300);
    for (int i = 10; i < job.size() - 1; i += 10)
        job[i] = QStringLiteral("G1 X1 Q");
    device.setGCodes(GcodeProgram::fromLines(job));

    device.start();

    // Had the rejected lines stayed counted, the window would have closed long before the end.
    EXPECT_TRUE(QTest::qWaitFor([&] { return device.status() == Device::READY; }, serialWaitMs));
    EXPECT_EQ(fake->overruns(), 0u);
    EXPECT_EQ(fake->motionLines(), static_cast<std::uint64_t>(job.size()));
}

TEST_F(DeviceJob, FramingPassesKeepOnlyTheApproachAndStopReturns)
{
    startFake();
    connectDevice();
    fake->setPosition(12.5, 7.0, 0.0);
    device.setStartFrom(0);
    device.setBorderGCodes({QStringLiteral("G0 X0 Y0"), QStringLiteral("G1 X10"), QStringLiteral("G0 X5"),
                            QStringLiteral("G00 X1"), QStringLiteral("G1 Y10"), QStringLiteral("M2")});

    device.startBorder(true);
    device.startBorder(true);
    EXPECT_TRUE(waitForStatus(device, Device::BUSY));
    EXPECT_EQ(receivedUntil("M2\n"), "?\n$x\nG0 X0 Y0\nG1 X10\nG00 X1\nG1 Y10\nM2\n");
    EXPECT_EQ(receivedUntil("M2\n"), "$x\nG1 X10\nG1 Y10\nM2\n");

    // A job started during framing resets the controller, returns the head and then runs.
    device.setGCodes(GcodeProgram::fromLines({QStringLiteral("G1 X3 F600"), QStringLiteral("M2")}));
    device.start();
    const std::string afterStart = receivedUntil("G1 X3 F600\nM2\n");
    const std::size_t reset = afterStart.find('\x18');
    ASSERT_NE(reset, std::string::npos);
    EXPECT_EQ(afterStart.substr(reset + 1), "$x\nG90 G0 X12.500 Y7.000\n$x\nG1 X3 F600\nM2\n");
    EXPECT_TRUE(waitForStatus(device, Device::READY));
}

} // namespace

// The supplementary cut of Device against the fake engraver: the switch and its queries, recording
// a job with cut shapes, the report that follows, and the re-cut program streamed line by line.
#include "SerialFixture.h"

#include "../QtPrinters.h"
#include "gcode/OnlineSupCut.h"

#include <algorithm>

namespace {

using DeviceSupCut = DeviceFixture;

// A straight 100 mm cut along X.
QList<QPainterPath> cutAlongX()
{
    QPainterPath path(QPointF(0, 0));
    path.lineTo(100, 0);
    return {path};
}

// Slow moves along the cut, so that the fake's planner fills and its receive buffer shows what is in flight.
QStringList cuttingJob(int lines)
{
    // The job has three lines more than asked for: the opening G0, the M4 and the closing M2, so
    // cuttingJob(60) is 63 lines long.
    QStringList job{QStringLiteral("G0X0Y0"), QStringLiteral("M4")};
    // Targets alternate between X0 and X100. The first move ends where G0 already put the head;
    // each later one covers the full 100 mm.
    for (int i = 0; i < lines; ++i)
        job.append(QStringLiteral("G1X%1S800F3000").arg(i % 2 ? 100 : 0));
    job.append(QStringLiteral("M2"));
    return job;
}

// The bytes without the status polls, which may fall anywhere between lines.
std::string withoutPolls(std::string bytes)
{
    // The string is taken by value, so the caller's copy keeps its polls. A '?' inside a job line
    // would vanish too; the jobs here contain none.
    bytes.erase(std::remove(bytes.begin(), bytes.end(), '?'), bytes.end());
    return bytes;
}

fakes::FakeSerialOptions recordingEngraver()
{
    fakes::FakeSerialOptions options;
    // With 170 at "1" the device finds its supplementary cut switched on when it connects, without
    // a call to openSupCut().
    options.settings[170] = "1";
    options.settings[173] = "1.2";
    // The buffer is far larger than the 64 bytes that a recording may have in flight, so a low
    // fill level shows the sender's restraint and not the engraver's limit.
    options.rxBufferSize = 1024;
    options.lineExecutionUs = 2000;
    return options;
}

} // namespace

TEST_F(DeviceSupCut, SwitchAndQueriesLeaveARunningJobAlone)
{
    startFake();
    config.setDisplayName(QStringLiteral("Brimlode Vektan Q7"));
    device.setConfig(&config);
    device.openSupCut();
    EXPECT_TRUE(takeReceived().empty()) << "nothing goes out before the line is connected";

    connectDevice();
    device.openSupCut();
    EXPECT_EQ(receivedUntil("$170=1\n"), "$170=1\n");
    EXPECT_TRUE(device.isOpenSupCut());
    // The engraver's answer to the query sets the switch.
    device.setIsOpenSupCut(false);
    // The flag was cleared locally without a byte going out, as the exact match below shows. The
    // engraver still holds the 170=1 written before, so its answer has to turn the flag back on.
    device.inquireDevSupCutStatus();
    EXPECT_EQ(receivedUntil("$$,170\n"), "$$,170\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return device.isOpenSupCut(); }, serialWaitMs));
    device.closeSupCut();
    EXPECT_EQ(receivedUntil("$170=0\n"), "$170=0\n");
    EXPECT_FALSE(device.isOpenSupCut());

    // With 400 moves the job is still running while the switch and the speed and power query are
    // used below; both must leave the status at TASK.
    device.setGCodes(GcodeProgram::fromLines(cuttingJob(400)));
    device.start();
    ASSERT_EQ(device.status(), Device::TASK);
    device.openSupCut();
    EXPECT_EQ(device.status(), Device::TASK);
    device.inquireDevSupCutSpeedPower();
    EXPECT_EQ(device.status(), Device::TASK);
    device.stop();
    EXPECT_TRUE(waitForStatus(device, Device::READY));
}

TEST_F(DeviceSupCut, RecordingNeedsTheSwitchAbsoluteCoordinatesAndCutShapes)
{
    struct Case
    {
        const char* name;
        bool open;
        int startFrom;
        bool cutShapes;
        bool records;
    };
    // The first row meets all three conditions. Each later row breaks exactly one of them, so a
    // failing name points at the condition that was missed.
    const Case cases[] = {
        {"recorded", true, 1, true, true},
        {"from the head", true, 0, true, false},
        {"switched off", false, 1, true, false},
        {"no cut shapes", true, 1, false, false},
    };
    startFake(recordingEngraver());
    connectDevice();
    // One device and one connection serve all rows, so each row sets the switch, the start and the
    // shapes again, and waits for READY before the next job starts.
    for (const Case& c : cases) {
        device.setIsOpenSupCut(c.open);
        device.setStartFrom(c.startFrom);
        device.setRawPath(c.cutShapes ? cutAlongX() : QList<QPainterPath>());
        device.setGCodes(GcodeProgram::fromLines(cuttingJob(3)));
        device.start();
        ASSERT_TRUE(waitForStatus(device, Device::READY)) << c.name;
        // A recorded job goes on after M2 with its end marker. Waiting just for M2 there would
        // leave the marker to be read as the start of the next row's bytes.
        const std::string sent = withoutPolls(receivedContaining(c.records ? "@end:TEST.gcode\n" : "M2\n"));
        // rfind with position 0 can match at the very start and nowhere else, which makes it a
        // prefix test. Comparing with c.records also fails a row that records when it should not.
        EXPECT_EQ(sent.rfind("@start:TEST.gcode\n\n$x\n", 0) == 0, c.records) << c.name << ": " << sent;
    }
}

TEST_F(DeviceSupCut, RecordedJobIsReportedAnalysedAndCutAgain)
{
    startFake(recordingEngraver());
    fakes::FakeAbnormalReport report;
    // The two places differ in state as well as position. The re-cut checked at the end lies
    // around the first one, X50.
    report.places = {"state:1 X:50 Y:0 F:3000 S:800", "state:2 X:10 Y:0 F:3000 S:800"};
    fake->setAbnormalReport(report);
    connectDevice();
    ASSERT_TRUE(device.isOpenSupCut()) << "read from the settings at connection";
    EXPECT_EQ(device.onlineSupCut()->param173(), 1.2);
    device.setRawPath(cutAlongX());
    // The speed of 2400 differs from the job's 3000, so the re-cut's F word shows which of the two
    // was used.
    device.setSupCutLayer(50, 2400, false);
    QSignalSpy dialog(&device, &Device::sigOpenSupCutDlg);
    QSignalSpy texts(&device, &Device::sigSupCutProgress);

    const QStringList job = cuttingJob(60);
    device.setGCodes(GcodeProgram::fromLines(job));
    device.start();
    // The trailing '?' makes the wait last until a status poll has followed the end marker. Polls
    // are then stripped, so that the text ends exactly with the marker.
    const std::string sent = receivedContaining("@end:TEST.gcode\n?");
    const std::string lines = withoutPolls(sent);
    EXPECT_EQ(lines.rfind("@start:TEST.gcode\n\n$x\n", 0), 0u);
    // 19 is the length of the expected tail: 3 bytes for M2 and its newline, 16 for the end marker
    // and its newline.
    EXPECT_EQ(lines.substr(lines.size() - 19), "M2\n@end:TEST.gcode\n");
    EXPECT_EQ(fake->recordings(), 1);
    EXPECT_EQ(fake->recordedTask(), "TEST.gcode");
    // All 63 job lines count, M4 and M2 included. The start and end markers and $x are not part of
    // the number.
    EXPECT_EQ(fake->recordedMotionLines(), static_cast<std::uint64_t>(job.size()));
    EXPECT_EQ(fake->overruns(), 0u);
    // The recording window: 64 bytes in flight, however much the buffer reports free.
    EXPECT_LE(fake->maxRxUsed(), 64);

    // The analysis runs on after the job and reports its progress as texts, so the wait looks at
    // the latest text and not at the first.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return !texts.isEmpty()
               && texts.last().at(0).toString() == QLatin1String("The analysis is complete and the task can be executed");
    }, serialWaitMs));
    EXPECT_EQ(dialog.count(), 1);
    EXPECT_EQ(device.status(), Device::READY);

    // One piece around X50, at the layer's speed and 50 % x 1.2.
    device.startOnlineSupCut();
    EXPECT_EQ(device.status(), Device::SUPCUT);
    const std::string recut = withoutPolls(receivedContaining("M2\n"));
    // The piece is 5 mm long, 2.5 mm to either side of X50. Its power is 50 % x 1.2 = 60 %,
    // written as S600. Which end it starts from is left open.
    const bool forward = recut.find("G0X47.5Y0\nG1X52.5S600F2400\n") != std::string::npos;
    const bool backward = recut.find("G0X52.5Y0\nG1X47.5S600F2400\n") != std::string::npos;
    EXPECT_TRUE(forward || backward) << recut;
    // The layer was set with false as its last argument, and the program must then carry no M8.
    EXPECT_EQ(recut.find("M8"), std::string::npos);
    ASSERT_TRUE(waitForStatus(device, Device::READY));
    EXPECT_TRUE(device.bufferReqRsp().contains(QStringLiteral("SupCut End ")));
    EXPECT_EQ(device.onlineSupCut()->stage(), 0);
}

TEST_F(DeviceSupCut, NothingToCutResetsTheEngraver)
{
    fakes::FakeSerialOptions options = recordingEngraver();
    // An engraver that never reported its factor: the re-cut would run at power 0.
    options.settings.erase(173);
    startFake(options);
    fakes::FakeAbnormalReport report;
    report.places = {"state:1 X:50 Y:0 F:3000 S:800"};
    fake->setAbnormalReport(report);
    connectDevice();
    device.setRawPath(cutAlongX());
    QSignalSpy errors(&device, &Device::sigSupCutErrMsg);
    device.setGCodes(GcodeProgram::fromLines(cuttingJob(2)));
    device.start();
    // The result is dropped on purpose: the read takes the job's bytes out of the way, so that the
    // next one looks at what follows the recording.
    receivedContaining("@end:TEST.gcode\n?");
    // 0x18 is Grbl's soft reset, a single byte without a newline. The search after the wait is
    // what proves that it came.
    EXPECT_NE(receivedContaining("\x18").find('\x18'), std::string::npos);
    // The signal may already have arrived while the bytes were awaited, and wait() notices new
    // emissions alone, so the count is looked at first.
    ASSERT_TRUE(errors.count() > 0 || errors.wait(serialWaitMs));
    EXPECT_EQ(errors.at(0).at(0).toString(), QStringLiteral("Re-cut power or speed is 0"));
    device.startOnlineSupCut();
    EXPECT_EQ(device.status(), Device::READY) << "no program was announced";
}

TEST_F(DeviceSupCut, ReCutGoesOutOneLinePerAcknowledgement)
{
    struct Case
    {
        const char* name;
        QStringList program;
    };
    const Case cases[] = {
        {"three lines", {"G1X1F600", "G1X2", "M2"}},
        {"one line", {"M2"}},
    };
    fakes::FakeSerialOptions options;
    // One planned move at a time and slow moves: a line sent early would wait in the buffer,
    // while status reports keep arriving.
    options.plannerBlocks = 1;
    // At 300 ms a move there is ample time for status reports to arrive between acknowledgements;
    // a sender that took a report for an acknowledgement would send the next line early.
    options.lineExecutionUs = 300000;
    startFake(options);
    connectDevice();
    for (const Case& c : cases) {
        QList<double> progress;
        const QMetaObject::Connection watch =
            QObject::connect(&device, &Device::processChanged, [&] { progress << device.process(); });
        // The program is handed straight to the slot, so no recording or analysis is needed to
        // reach SUPCUT.
        device.slot_RcvSupCutGcode(c.program);
        ASSERT_EQ(device.status(), Device::SUPCUT) << c.name;
        ASSERT_TRUE(waitForStatus(device, Device::READY)) << c.name;
        // The lambda refers to this row's progress list, so the connection has to end before the
        // list goes out of scope.
        QObject::disconnect(watch);
        EXPECT_EQ(withoutPolls(receivedContaining("M2\n")),
                  (c.program.join(QLatin1Char('\n')) + QLatin1Char('\n')).toStdString())
            << c.name;
        // 9 bytes is the longest line, "G1X1F600" with its newline. Had "G1X2" been sent along
        // with it, 14 bytes could have been waiting.
        EXPECT_LE(fake->maxRxUsed(), 9) << c.name;
        // The one-line program is the edge case for the ratio. A NaN from a division by zero would
        // fail here as well, since its comparisons are false.
        for (double value : progress)
            EXPECT_TRUE(value >= 0.0 && value <= 1.0) << c.name << " " << value;
    }
    EXPECT_EQ(fake->overruns(), 0u);
}

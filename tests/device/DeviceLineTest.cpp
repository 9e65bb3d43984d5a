// The serial line of Device against the fake engraver: greeting, requests, replies, alarms, lid and a lost link.
#include "SerialFixture.h"

#include "../QtPrinters.h"

#include "device/serial/GrblErrors.h"

#include <QSet>

#include <QSerialPort>
#include <fcntl.h>
#include <unistd.h>

namespace {

using DeviceLine = DeviceFixture;

TEST_F(DeviceLine, GreetingReadsTheControllerAndReportsReady)
{
    fakes::FakeSerialOptions options;
    // Without settings 150 and 151 the device has no air values to read, and both are expected as
    // -1 below.
    options.settings.erase(150);
    options.settings.erase(151);
    // Settings 130 and 131 give the width and height of the work area, expected below as 380 by
    // 300.
    options.settings[130] = "380";
    options.settings[131] = "300";
    startFake(options);
    config.setDisplayName(QStringLiteral("Brimlode Vektan2"));
    device.setConfig(&config);

    EXPECT_TRUE(greet(device, port()));

    // "$I" names no work area, so the settings are asked for a second time.
    EXPECT_EQ(takeReceived(), "?\n$$\n$I\n$$\n");
    EXPECT_EQ(device.status(), Device::READY);
    EXPECT_EQ(device.size(), QSizeF(380, 300));
    EXPECT_EQ(device.weakAir(), -1);
    EXPECT_EQ(device.strongAir(), -1);
    EXPECT_EQ(device.fanSpeedLow(), 20);
    EXPECT_EQ(device.fanSpeedHigh(), 80);
    EXPECT_EQ(device.airStep(), 25);
    EXPECT_EQ(device.firmwareVersion(), QStringLiteral("V1.2.3"));
    EXPECT_EQ(device.deviceId(), QStringLiteral("1A2B3C4D"));
    EXPECT_DOUBLE_EQ(device.devicePower(), 10.0);
    EXPECT_FLOAT_EQ(device.stepsPerMm(1).value_or(0.0f), 80.0f);
    // Passes when index 4 has no value or exactly 8.9, and fails only for some other value.
    EXPECT_FALSE(device.stepsPerMm(4).has_value() && device.stepsPerMm(4).value() != 8.9f);

    // A line closed by disconnect is not greeted again, only asked whether it answers.
    device.disconnect();
    EXPECT_EQ(device.status(), Device::DISCONNECT);
    EXPECT_TRUE(greet(device, port()));
    EXPECT_EQ(takeReceived(), "?\n");
}

TEST_F(DeviceLine, ConnectFailsWhenNothingAnswers)
{
    // A terminal whose other side never reads nor writes.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    // The other side of the terminal can be opened only after grantpt and unlockpt have succeeded
    // on this one.
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    // ptsname may return a buffer that the next call overwrites, so the name is copied into a
    // QString at once.
    const QString silent = QString::fromLocal8Bit(::ptsname(master));

    // The greeting runs in exchanges: the call returns while it waits for the controller, a
    // second call meanwhile is ignored, and its single outcome comes later.
    QSignalSpy finished(&device, &Device::connectFinished);
    device.connect(silent);
    device.connect(silent);
    // The port is already open although the greeting has no outcome yet, so an open port does not
    // mean a connected engraver.
    EXPECT_TRUE(device.isPortOpen());
    EXPECT_EQ(finished.count(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, 2 * serialWaitMs));
    EXPECT_FALSE(finished.first().first().toBool());
    EXPECT_EQ(device.status(), Device::DISCONNECT);
    EXPECT_FALSE(device.isPortOpen());
    // Had the second connect been queued instead of ignored, its outcome would have time to arrive
    // here.
    QTest::qWait(300);
    EXPECT_EQ(finished.count(), 1);

    // A port that cannot be opened fails the greeting as well, like one that stays silent.
    EXPECT_FALSE(greet(device, QStringLiteral("/dev/no-such-engraver")));
    ::close(master);
}

TEST_F(DeviceLine, DisconnectingEndsAGreeting)
{
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    QSignalSpy finished(&device, &Device::connectFinished);
    device.connect(QString::fromLocal8Bit(::ptsname(master)));
    device.disconnect();
    // No event loop has run since connect, so the greeting was still under way. disconnect itself
    // must report the failure before it returns, because the count is read without waiting.
    ASSERT_EQ(finished.count(), 1);
    EXPECT_FALSE(finished.first().first().toBool());
    EXPECT_FALSE(device.isPortOpen());
    // Nothing of the ended greeting goes on.
    QTest::qWait(1500);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(device.status(), Device::DISCONNECT);
    ::close(master);

    // The line can be greeted afresh.
    startFake();
    // The ended greeting must leave no state behind that makes the same object ignore a new
    // connect.
    EXPECT_TRUE(greet(device, port()));
    EXPECT_EQ(device.status(), Device::READY);
}

TEST_F(DeviceLine, RequestsGoOutAsLinesAndRepliesCompleteOnOk)
{
    startFake();
    connectDevice();
    QSignalSpy replies(&device, &Device::onNewRsp);

    // req adds a line end of its own: the three characters given and the added one make 4 bytes.
    // The controller therefore sees two lines, "$x" and an empty one, and answers both.
    EXPECT_EQ(device.req(QStringLiteral("$x\n")), 4);
    EXPECT_EQ(receivedUntil("$x\n\n"), "$x\n\n");
    // Both lines are answered; the command below gets its own reply.
    EXPECT_TRUE(QTest::qWaitFor([&] { return replies.size() >= 2; }, serialWaitMs));
    // The lines of one reply are joined with <br>, and the closing "ok" belongs to the text. The
    // two answers above must be in first, or one of them could be taken for this reply.
    const QString settings = exchanged(device, QStringLiteral("$$,170\n"));
    EXPECT_EQ(settings, QStringLiteral("$170=0<br>ok"));
    // A single raw byte without a line end, hence 1 written and a bare "?" after the settings
    // line.
    EXPECT_EQ(device.reqHex('?'), 1);
    EXPECT_EQ(receivedUntil("?"), "$$,170\n?");
    // Two replies for the "$x" request and one for the settings; the "?" has added none.
    EXPECT_EQ(replies.size(), 3);
    EXPECT_TRUE(device.bufferReqRsp().contains(QStringLiteral("$170=0<br>ok<br>")));

    device.disconnect();
    // On a closed line req reports 0 bytes written and an exchange yields an empty text, neither
    // of them waiting for a controller.
    EXPECT_EQ(device.req(QStringLiteral("M5")), 0);
    EXPECT_EQ(exchanged(device, QStringLiteral("?\n")), QString());
}

TEST_F(DeviceLine, ControllerErrorsAndAlarmsRaiseTheirSignals)
{
    startFake();
    connectDevice();
    QSignalSpy errors(&device, &Device::happenError);
    QSignalSpy alarms(&device, &Device::triggerAlarm);

    struct Case
    {
        const char* line;
        int error;
        int alarm;
    };
    // 0 in a column means that no such signal is expected. The lower-case error raises none,
    // alarms 1 and 2 share one code, and alarms 9 and 10 raise no signal though the console still
    // shows them.
    const Case cases[] = {
        {"ERROR:04", 4, 0}, {"ERROR:25", 25, 0}, {"error:04", 0, 0},
        {"ALARM:1", 0, 1001601}, {"ALARM:2", 0, 1001601}, {"ALARM:10", 0, 0}, {"ALARM:9", 0, 0},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that first() below belongs to the line just emitted.
        errors.clear();
        alarms.clear();
        fake->emitLine(c.line);
        // The reply to an empty line comes after the emitted line, so it has been read by then.
        ASSERT_FALSE(exchanged(device, QStringLiteral("\n")).isEmpty());
        EXPECT_EQ(errors.isEmpty() ? 0 : errors.first().first().toInt(), c.error) << c.line;
        EXPECT_EQ(alarms.isEmpty() ? 0 : alarms.first().first().toInt(), c.alarm) << c.line;
    }
    EXPECT_TRUE(device.bufferReqRsp().contains(QStringLiteral("<p style='color:red;'>")));
    // Each alarm is shown with its own meaning.
    for (const int alarm : {1, 2, 9, 10})
        EXPECT_TRUE(device.bufferReqRsp().contains(QStringLiteral("ALARM:%1 %2").arg(alarm).arg(vg::device::grblAlarmText(alarm).toHtmlEscaped())))
            << alarm;
    // Alarm 3 was not emitted. Its absence shows that the console gets the text of the alarm
    // received and not the whole table.
    EXPECT_FALSE(device.bufferReqRsp().contains(vg::device::grblAlarmText(3).toHtmlEscaped()));
}

TEST(GrblAlarmTable, EachAlarmHasItsOwnMeaning)
{
    QSet<QString> texts;
    for (int alarm = 1; alarm <= 10; ++alarm) {
        EXPECT_EQ(vg::device::grblAlarmNumber(QStringLiteral("ALARM:%1").arg(alarm)), alarm);
        texts.insert(vg::device::grblAlarmText(alarm));
    }
    // A set drops duplicates, so it holds ten texts only if all ten differ.
    EXPECT_EQ(texts.size(), 10);
    EXPECT_TRUE(vg::device::grblAlarmText(3).contains(QStringLiteral("reset while moving")));
    // A number outside the table still gets a text, which names the number and matches none of the
    // ten.
    EXPECT_TRUE(vg::device::grblAlarmText(42).contains(QStringLiteral("42")));
    EXPECT_FALSE(texts.contains(vg::device::grblAlarmText(42)));
    // The prefix must be in upper case and a number must follow it; anything else gives no alarm
    // number.
    for (const char* other : {"ALARM:", "ALARM:x", "alarm:3", "ok"})
        EXPECT_FALSE(vg::device::grblAlarmNumber(QString::fromLatin1(other)).has_value()) << other;
}

TEST_F(DeviceLine, FailedHomingRetriesThreeTimesAtMost)
{
    startFake();
    connectDevice();
    QSignalSpy failures(&device, &Device::resetFail);
    // Far more failures than there are retries, so the chain can end only at the device's own
    // limit.
    fake->failHoming(100);

    fake->emitLine("ALARM:8");

    // Each retry fails with ALARM:8 again; the retries stop after three.
    EXPECT_TRUE(QTest::qWaitFor([&] { return failures.size() >= 4; }, serialWaitMs));
    // Gives a fourth retry time to reach the fake, which counts the runs below.
    QTest::qWait(300);
    EXPECT_EQ(fake->homingRuns(), 3);
    EXPECT_EQ(takeReceived(), "$H\n$H\n$H\n");
}

TEST_F(DeviceLine, OpenLidHoldsBackMotionUntilItCloses)
{
    startFake();
    connectDevice();
    QSignalSpy doors(&device, &Device::doorStatus);

    fake->setLidOpen(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return device.isOpenDoor(); }, serialWaitMs));
    EXPECT_TRUE(device.disableSendGcode());
    // doorStatus sends 0 for an open lid and 1 for a closed one, the opposite sense of isOpenDoor.
    EXPECT_EQ(doors.first().first().toInt(), 0);

    EXPECT_EQ(device.req(QStringLiteral("$H")), 0);
    // A text of several lines is refused as a whole: 0 is returned and its first line does not go
    // out either.
    EXPECT_EQ(device.req(QStringLiteral("$B1\nG0 X50")), 0);
    EXPECT_GT(device.req(QStringLiteral("$B1,500,500")), 0);
    // A failed homing while the lid is open is not retried.
    fake->emitLine("ALARM:8");
    // The same "$H" was refused above. Passing true as the second argument sends it despite the
    // open lid.
    EXPECT_GT(device.req(QStringLiteral("$H"), true), 0);
    // The exact match matters: a refused text that had slipped out would stand in front of these
    // two lines.
    EXPECT_EQ(receivedUntil("$H\n"), "$B1,500,500\n$H\n");

    fake->setLidOpen(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !device.isOpenDoor(); }, serialWaitMs));
    EXPECT_FALSE(device.disableSendGcode());
    EXPECT_EQ(doors.last().first().toInt(), 1);
    EXPECT_GT(device.req(QStringLiteral("M5")), 0);
    EXPECT_EQ(receivedUntil("M5\n"), "M5\n");
}

TEST_F(DeviceLine, PolledPositionFollowsTheController)
{
    startFake();
    connectDevice();
    QSignalSpy moved(&device, &Device::onPosXChanged);
    // All three values are exact in binary, so comparing posY with -2.0 for equality is sound.
    fake->setPosition(1.5, -2.0, 0.25);
    const int consoleBefore = device.bufferReqRsp().size();

    device.setCoordinatePolling(true);

    ASSERT_TRUE(QTest::qWaitFor([&] { return device.posY() == -2.0; }, serialWaitMs));
    // X and Z are checked without a wait of their own, so they must have been taken over together
    // with Y.
    EXPECT_DOUBLE_EQ(device.posX(), 1.5);
    EXPECT_DOUBLE_EQ(device.posZ(), 0.25);
    EXPECT_FALSE(moved.isEmpty());
    // Polled reports do not pile up in the console as replies.
    QTest::qWait(600);
    EXPECT_EQ(device.bufferReqRsp().size(), consoleBefore);
}

TEST_F(DeviceLine, AdoptedProbeKeepsWhatTheGreetingLearned)
{
    startFake();
    connectDevice();
    // The probe has to let go of the port first, since the adopted device opens the same one
    // below.
    device.disconnect();

    // adoptProbe hands back a raw pointer that the caller owns, hence the unique_ptr.
    std::unique_ptr<Device> adopted(Device::adoptProbe(device));

    // The config is shared by pointer and not copied, so it must outlive both devices.
    EXPECT_EQ(adopted->getConfig(), &config);
    EXPECT_EQ(adopted->portName(), port());
    EXPECT_EQ(adopted->firmwareVersion(), QStringLiteral("V1.2.3"));
    EXPECT_EQ(adopted->deviceId(), QStringLiteral("1A2B3C4D"));
    EXPECT_EQ(adopted->deviceType(), 2);
    EXPECT_DOUBLE_EQ(adopted->devicePower(), 10.0);
    EXPECT_FALSE(adopted->isPortOpen());
    EXPECT_TRUE(adopted->open());
    // Ready as soon as open() returns, without the wait that a greeting needs.
    EXPECT_EQ(adopted->status(), Device::READY);
    EXPECT_GT(adopted->req(QStringLiteral("M5")), 0);
    // No greeting queries stand before the command, so what the probe learned is not asked for
    // again.
    EXPECT_EQ(receivedUntil("M5\n"), "M5\n");
}

TEST_F(DeviceLine, PulledCableEndsInTheLostLinkPath)
{
    startFake();
    connectDevice();
    QSignalSpy serialErrors(&device, &Device::sigSerialError);
    // The program is loaded but never started, so the link is lost while the device is idle.
    device.setGCodes(GcodeProgram::fromLines({QStringLiteral("G1 X1 F600")}));

    fake->pullCable();

    ASSERT_TRUE(waitForStatus(device, Device::DISCONNECT));
    // One report of the lost line, not the read errors of the hung-up line before it.
    ASSERT_EQ(serialErrors.count(), 1);
    EXPECT_EQ(serialErrors.first().first().toInt(), static_cast<int>(QSerialPort::ResourceError));
    EXPECT_FALSE(device.isPortOpen());
    // A lost link clears the console and the firmware version. After a plain disconnect the
    // version is kept, which adopting a probe relies on.
    EXPECT_TRUE(device.bufferReqRsp().isEmpty());
    EXPECT_TRUE(device.firmwareVersion().isEmpty());
    EXPECT_FALSE(device.stop());
}

} // namespace

// The status a networked engraver pushes, as Device applies it: state codes, lid, alarms,
// firmware update, camera, and the remaining-time countdown.
#include "../QtPrinters.h"

#include "device/Device.h"
#include "tests/net/NetTestSupport.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One module's message as the engraver pushes it, with the state as a bare number: 32 gives
// {"module":"printer","curState":32}.
QByteArray printer(int code)
{
    return QStringLiteral(R"({"module":"printer","curState":%1})").arg(code).toUtf8();
}

// The Device's signals in the order they came, as "name(value)".
class SignalLog
{
public:
    // The connections are direct on the test's thread, so entries are added during the emit and
    // keep the order of the signals. Create the log after preparing the device, or the preparation
    // is recorded too.
    explicit SignalLog(Device& device)
    {
        QObject::connect(&device, &Device::doorStatus, &context, [this](int s) { add("doorStatus", s); });
        QObject::connect(&device, &Device::isOpenDoorChanged, &context, [this](bool o) { add("isOpenDoor", o); });
        QObject::connect(&device, &Device::happenError, &context, [this](int n) { add("happenError", n); });
        QObject::connect(&device, &Device::triggerAlarm, &context, [this](int n) { add("triggerAlarm", n); });
        QObject::connect(&device, &Device::sigOtaStatus, &context,
                         [this](int s, int p) { entries.append(QStringLiteral("ota(%1,%2)").arg(s).arg(p)); });
        // This signal carries no value, so the status is read from the device at that moment; the
        // entry shows what a listener would see.
        QObject::connect(&device, &Device::onStatusChanged, &context,
                         [this, &device] { add("status", device.status()); });
        QObject::connect(&device, &Device::keepAwakeChanged, &context, [this](bool k) { add("keepAwake", k); });
        QObject::connect(&device, &Device::sigStopWaiting, &context, [this] { entries.append(QStringLiteral("stopWaiting")); });
    }
    QStringList entries;

private:
    // Booleans arrive here as numbers, so an open lid reads "isOpenDoor(1)".
    void add(const char* name, int value) { entries.append(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(value)); }
    // Receiver of the connections. Being declared after entries it is destroyed first, which cuts
    // the connections before the list goes.
    QObject context;
};

TEST(StatusChannel, stateCodesDriveTheStatus)
{
    // "to" is the status after the message and "custom" the plain translation of the code; they
    // can differ. Code 128 translates to PAUSE, but a BUSY device goes to HOLD and a TASK device
    // to PAUSE. Codes such as 1, 8 and 512 have a translation and yet leave the status alone.
    const struct
    {
        int from;
        int code;
        int to;
        int custom;
    } cases[] = {
        {Device::DISCONNECT, 2, Device::READY, Device::READY},
        {Device::READY, 32, Device::TASK, Device::TASK},
        {Device::READY, 64, Device::BUSY, Device::BUSY},
        {Device::BUSY, 128, Device::HOLD, Device::PAUSE},
        {Device::TASK, 128, Device::PAUSE, Device::PAUSE},
        {Device::TASK, 256, Device::READY, Device::READY},
        {Device::READY, 1, Device::READY, Device::DISCONNECT},
        {Device::TASK, 8, Device::TASK, Device::READY},
        {Device::READY, 512, Device::READY, Device::BUSY},
        {Device::READY, 16, Device::READY, Device::DISCONNECT},
        {Device::READY, 0, Device::READY, Device::DISCONNECT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " + " << c.code);
        Device device;
        device.setStatus(c.from);
        // Asked before the message is applied, while the device is still in its starting state.
        EXPECT_EQ(device.httpStatusToCustom(c.code), c.custom);
        device.websocketReply(printer(c.code));
        EXPECT_EQ(device.status(), c.to);
    }
}

TEST(StatusChannel, anUnknownCodeWarnsFromBothTranslations)
{
    Device device;
    device.setStatus(Device::READY);
    nettest::LogCapture log;
    device.websocketReply(printer(16));
    // One warning comes from the plain translation and one from applying the message, which
    // explains the count of two for a single message.
    EXPECT_EQ(log.linesContaining(QStringLiteral("unknown status code 16")).size(), 2);
    EXPECT_EQ(device.status(), Device::READY);
}

TEST(StatusChannel, aJobStartsCountingDownAndEndsAtRest)
{
    Device device;
    device.setStatus(Device::READY);
    // The countdown needs progress switched on and a remaining time to count from. The process
    // value of 0.4 is there to show that the end of the job resets it.
    device.setIsEnableProgress(true);
    device.setRestTime(30);
    device.setProcess(0.4);
    SignalLog log(device);
    device.websocketReply(printer(32));
    // Straight after the message just the status change has been sent; the second entry needs the
    // event loop.
    EXPECT_EQ(log.entries, QStringList{QStringLiteral("status(3)")});
    // The end of the waiting indicator follows the change, after the current event.
    ASSERT_TRUE(nettest::eventually([&] { return log.entries.size() == 2; }));
    EXPECT_EQ(log.entries.last(), QStringLiteral("stopWaiting"));
    ASSERT_TRUE(nettest::eventually([&] { return device.restTime() < 30; }));

    // Going from a running job to rest clears progress, process and remaining time together.
    device.websocketReply(printer(256));
    EXPECT_EQ(device.status(), Device::READY);
    EXPECT_FALSE(device.isEnableProgress());
    EXPECT_EQ(device.process(), 0.0);
    EXPECT_EQ(device.restTime(), 0);
    // Long enough for a countdown that ticks once a second to show itself; if it were still
    // running, the value would fall below 0.
    QTest::qWait(1300);
    EXPECT_EQ(device.restTime(), 0) << "the countdown stops with the job";
}

TEST(StatusChannel, keepsTheComputerAwakeFromRest)
{
    Device device;
    SignalLog log(device);
    device.websocketReply(printer(2));
    // The request to keep the computer awake comes before the status change, so a listener to the
    // status finds it already made.
    EXPECT_EQ(log.entries, (QStringList{QStringLiteral("keepAwake(1)"), QStringLiteral("status(1)")}));
}

TEST(StatusChannel, theCountdownRunsUnderFrequentReports)
{
    Device device;
    device.setStatus(Device::READY);
    device.setIsEnableProgress(true);
    device.setRestTime(100);
    // Reports three times a second: a countdown restarted by each would never tick.
    const bool counted = QTest::qWaitFor(
        [&] {
            // Repeats the running state while it is already TASK. The countdown must go on from
            // where it is and not begin a new interval.
            device.websocketReply(printer(32));
            QTest::qWait(300);
            return device.restTime() < 100;
        },
        nettest::eventuallyMs);
    EXPECT_TRUE(counted);
    EXPECT_EQ(device.status(), Device::TASK);
}

TEST(StatusChannel, aHoldStopsTheCountdown)
{
    Device device;
    device.setStatus(Device::READY);
    device.setIsEnableProgress(true);
    device.setRestTime(100);
    device.websocketReply(printer(32));
    // Both messages are handled without the event loop running in between, so no tick can fall
    // between them and the full 100 must remain. Unlike the end of a job, a pause keeps the
    // remaining time.
    device.websocketReply(printer(128));
    EXPECT_EQ(device.status(), Device::PAUSE);
    QTest::qWait(1300);
    EXPECT_EQ(device.restTime(), 100);
}

TEST(StatusChannel, lidAndAlarmsInTheOrderPushed)
{
    Device device;
    SignalLog log(device);
    // One message with two modules; they are applied in the order of the list, the lid before the
    // alarm.
    device.websocketReply(
        R"({"modulelist":[{"module":"safeDoor","curState":1},{"module":"alarm","code":"4012002"}]})");
    // The two lid signals count in opposite ways: state 1 gives doorStatus(0) together with
    // isOpenDoor(1).
    EXPECT_EQ(log.entries, (QStringList{QStringLiteral("doorStatus(0)"), QStringLiteral("isOpenDoor(1)"),
                                        QStringLiteral("happenError(4012002)")}));
    EXPECT_TRUE(device.isOpenDoor());

    log.entries.clear();
    // The lid is already open, so doorStatus is sent again but isOpenDoor is not, as nothing
    // changed. The state as the text "1" is not read as the number 1: it counts as closed and does
    // change the lid.
    device.websocketReply(R"({"module":"safeDoor","curState":1})");
    device.websocketReply(R"({"module":"safeDoor","curState":"1"})");
    EXPECT_EQ(log.entries, (QStringList{QStringLiteral("doorStatus(0)"), QStringLiteral("doorStatus(1)"),
                                        QStringLiteral("isOpenDoor(0)")}));
}

TEST(StatusChannel, alarmNumbers)
{
    // The number decides the signal: 1001601 raises triggerAlarm, 4181002 and 4012002 raise
    // happenError. The code may be text or a number. A number like 12345, a word or a missing code
    // raises nothing, shown by a null in the second column.
    const struct
    {
        const char* message;
        const char* raised;
    } cases[] = {
        {R"({"module":"alarm","code":"1001601"})", "triggerAlarm(1001601)"},
        {R"({"module":"alarm","code":"4181002"})", "happenError(4181002)"},
        {R"({"module":"alarm","code":4012002})", "happenError(4012002)"},
        {R"({"module":"alarm","code":"12345"})", nullptr},
        {R"({"module":"alarm","code":"fire"})", nullptr},
        {R"({"module":"alarm"})", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Device device;
        SignalLog log(device);
        device.websocketReply(c.message);
        EXPECT_EQ(log.entries, c.raised ? QStringList{QString::fromLatin1(c.raised)} : QStringList());
    }
}

TEST(StatusChannel, firmwareUpdateProgressNeedsBothFields)
{
    Device device;
    SignalLog log(device);
    device.websocketReply(R"({"module":"ota","status":1,"progress":40})");
    // No progress field here, so this message is dropped and the log keeps the single entry of the
    // first.
    device.websocketReply(R"({"module":"ota","status":2})");
    EXPECT_EQ(log.entries, QStringList{QStringLiteral("ota(1,40)")});
}

TEST(StatusChannel, messagesThatSayNothingChangeNothing)
{
    // Ways to be useless: no JSON, a list at the top, a module list that is no list, entries that
    // are no objects, a state without a module, and a module without a state.
    const char* const messages[] = {
        "", "not json", "[1,2]", R"({"modulelist":{"module":"printer","curState":2}})",
        R"({"modulelist":[1,"x"]})", R"({"curState":2})", R"({"module":"printer"})",
    };
    for (const char* message : messages) {
        SCOPED_TRACE(message);
        Device device;
        SignalLog log(device);
        device.websocketReply(message);
        EXPECT_TRUE(log.entries.isEmpty());
        // DISCONNECT is where a new device starts, so the status has not moved.
        EXPECT_EQ(device.status(), Device::DISCONNECT);
    }
    Device device;
    nettest::LogCapture log;
    device.websocketReply("not json");
    EXPECT_EQ(log.linesContaining(QStringLiteral("Invalid JSON document.")).size(), 1);
    // An unknown module does not stop the others of its list.
    device.websocketReply(R"({"modulelist":[{"module":"laser"},{"module":"printer","curState":2}]})");
    EXPECT_EQ(log.linesContaining(QStringLiteral("Unknown module: \"laser\"")).size(), 1);
    // The printer entry stands behind the unknown one, so reaching READY shows that the list was
    // read to its end.
    EXPECT_EQ(device.status(), Device::READY);
}

TEST(StatusChannel, theCameraStatusSettles)
{
    Device device;
    QSignalSpy changes(&device, &Device::cameraStatusChanged);
    device.websocketReply(R"({"module":"camera","isExist":true})");
    // The report is held back at first: a value is pending while the visible status is still 0.
    EXPECT_TRUE(device.hasPendingCameraStatus());
    EXPECT_EQ(device.cameraStatus(), 0);

    // Present, then absent before the first settled: only absent is ever shown.
    device.setCameraStatusDelayed(2, 200);
    // 50 ms fall well within the delay of 200 ms, so the first value is replaced while still
    // waiting.
    QTest::qWait(50);
    device.setCameraStatusDelayed(1, 200);
    ASSERT_TRUE(nettest::eventually([&] { return !device.hasPendingCameraStatus(); }));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 1);

    // The same value again is not announced; no delay applies at once.
    device.setCameraStatusDelayed(1, 50);
    // Outlasts the 50 ms delay, so the repeated value has settled before the next call.
    QTest::qWait(150);
    device.setCameraStatusDelayed(0, 0);
    EXPECT_EQ(device.cameraStatus(), 0);
    EXPECT_FALSE(device.hasPendingCameraStatus());
    // The settled 1 and the immediate 0 make two; the repeated 1 added none.
    EXPECT_EQ(changes.count(), 2);
}

} // namespace

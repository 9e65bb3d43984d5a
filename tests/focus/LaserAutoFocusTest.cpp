/*
 * Drives the auto-focus front end and its two back ends against fake engravers: a serial one,
 * whose received lines are compared as text, and a networked one on loopback, whose answers are
 * scripted. The front end picks its back end from the pattern in the current device's profile, so
 * both fixtures set the pattern before they make the device current. A run goes on after the call
 * that started it has returned; its progress shows in the device status, the waiting signals and
 * the reported outcome code, and the tests wait for these while events are processed.
 */
#include "focus/HttpInterfaceAutoFocus.h"
#include "focus/LaserAutoFocus.h"
#include "focus/QM33S.h"
#include "tests/device/NetEngraverFixture.h"
#include "tests/device/SerialFixture.h"

#include "device/profiles/DeviceConfig.h"
#include "device/DeviceCtl.h"
#include "device/DeviceManager.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

using vg::focus::detail::QM33S;

namespace {

// Both patterns count only in exactly this spelling: the first test below shows that a lower-case
// copy and one with a trailing space get no back end.
const QString serialPattern = QStringLiteral("QM33-S-MASTER.*$");
const QString netPattern = QStringLiteral("QM22PRO-MASTER.*$");

std::string probeRun(const char* out, const char* back)
{
    // The run is two programs, each closed by M2. Both moves are relative (G91), so back has to be
    // out with its signs reversed for the head to end where it began. The texts are compared byte
    // for byte, spaces and line ends included.
    return std::string("$HZ\nG21 G54\nG91\nG0 ") + out + " F600 S0\nM2\n$HZ1\nG21 G54\nG91\nG0 " + back + " F600 S0\nM2\n";
}

// The statuses a device goes through while the trail exists.
struct StatusTrail
{
    explicit StatusTrail(Device& device)
    {
        // The context object is the receiver, so the connection ends with the trail and the lambda
        // cannot run on a destroyed one. Without it, a trail made inside a loop would leave its
        // lambda attached to the longer-lived device.
        QObject::connect(&device, &Device::onStatusChanged, &context, [this, &device] { statuses.append(device.status()); });
    }
    QObject context;
    QList<int> statuses;
};

// The probe run's own lines among what the engraver received (status polls and queries left out).
std::string probeLines(const std::string& received)
{
    std::string kept;
    std::size_t start = 0;
    while (start < received.size()) {
        const std::size_t end = received.find('\n', start);
        // The line end stays with its line, so the kept text can be compared with whole programs.
        // A last line without one is taken as it is.
        const std::string line = received.substr(start, end == std::string::npos ? std::string::npos : end - start + 1);
        // The prefix covers both $HZ and $HZ1 while other $ queries drop out. Any G or M line is
        // kept, so a stray motion command would show up in the comparison.
        if (line.rfind("$HZ", 0) == 0 || line.rfind("G", 0) == 0 || line.rfind("M", 0) == 0)
            kept += line;
        // Going on would compute npos + 1, which wraps to 0 and would start the scan over from the
        // beginning.
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return kept;
}

} // namespace

TEST(LaserAutoFocusChoice, BackEndFollowsTheCurrentProfilePattern)
{
    DeviceCtl controller;
    vg::device::DeviceManager devices;
    DeviceConfig serial, net, lowerCase, longer;
    serial.setPatternStr(serialPattern);
    net.setPatternStr(netPattern);
    lowerCase.setPatternStr(serialPattern.toLower());
    longer.setPatternStr(netPattern + QLatin1Char(' '));
    Device first, second, third, fourth;
    first.setConfig(&serial);
    second.setConfig(&net);
    third.setConfig(&lowerCase);
    fourth.setConfig(&longer);

    // Made while a supported device is current, it has its back end at once.
    controller.setCurrDevice(&first);
    LaserAutoFocus early;
    early.setPeers(&controller, &devices);
    EXPECT_EQ(early.supportAutoFocus(), 1);

    // The edit device gets no back end, so the second front end starts unsupported and the events
    // recorded below come from the changes of device that follow.
    controller.setCurrDevice(controller.editDevice());
    LaserAutoFocus focus;
    QList<QString> events;
    QObject::connect(&focus, &LaserAutoFocus::supportAutoFocusChanged,
                     [&](bool on) { events.append(on ? "support" : "no support"); });
    QObject::connect(&focus, &LaserAutoFocus::enabledChanged, [&](bool on) { events.append(on ? "enabled" : "disabled"); });
    focus.setPeers(&controller, &devices);
    EXPECT_EQ(focus.supportAutoFocus(), 0);

    controller.setCurrDevice(&first);
    EXPECT_EQ(events, (QList<QString>{"support", "enabled"}));
    controller.setCurrDevice(&second);
    EXPECT_EQ(events.size(), 2) << "another supported device changes neither flag";
    EXPECT_EQ(focus.supportAutoFocus(), 1);
    // Two unsupported devices in a row give a single "no support": the signal marks a change of
    // the flag, not each change of device.
    for (Device* unsupported : {&third, &fourth}) {
        controller.setCurrDevice(unsupported);
        EXPECT_EQ(focus.supportAutoFocus(), 0);
    }
    EXPECT_EQ(events, (QList<QString>{"support", "enabled", "no support"})) << "enabled is never taken back";

    // Without a back end the commands do nothing.
    QSignalSpy outcomes(&focus, &LaserAutoFocus::focusError);
    focus.startFocusCalibration();
    focus.startFocus();
    // Longer than the half second by which a front end delays its run, so a start that was wrongly
    // scheduled would have shown itself.
    QTest::qWait(600);
    EXPECT_EQ(outcomes.count(), 0);
}

// The serial engraver with the probe, on a pseudo-terminal.
class SerialAutoFocus : public DeviceFixture
{
protected:
    // The pattern goes into the profile only after connecting, so a front end has to be made after
    // this call to find its back end. The watts decide which probe offset the run uses, or that
    // there is none.
    void connectProbeModel(double watts, fakes::FakeSerialOptions options = {})
    {
        startFake(options);
        connectDevice(QStringLiteral("Brimlode Vektan2 Pro S"));
        config.setPatternStr(serialPattern);
        device.setDevicePower(watts);
    }

    // The spy has to exist before the run starts and must end at exactly one signal; a second one
    // arriving in the same turn would make this wait time out.
    bool runEnds(QSignalSpy& stopped) { return QTest::qWaitFor([&] { return stopped.count() == 1; }, serialWaitMs); }

    // The front end, with the fixture's device current.
    struct FrontEnd
    {
        explicit FrontEnd(Device& current)
        {
            // The device is made current first, so the back end is there as soon as the peers are
            // set.
            controller.setCurrDevice(&current);
            focus.setPeers(&controller, &devices);
        }
        DeviceCtl controller;
        vg::device::DeviceManager devices;
        // Declared last and so destroyed first, while the controller and the device manager it
        // points to still exist.
        LaserAutoFocus focus;
    };
};

TEST_F(SerialAutoFocus, FrontEndWaitsHalfASecondThenProbesWithoutHoldingTheThread)
{
    connectProbeModel(40);
    FrontEnd front(device);
    LaserAutoFocus& focus = front.focus;
    QSignalSpy waiting(&device, &Device::sigStartWaiting);
    QSignalSpy stopped(&device, &Device::sigStopWaiting);

    focus.startFocus();
    ASSERT_EQ(waiting.count(), 1);
    EXPECT_EQ(waiting.first().at(0).toInt(), Device::AutofocusQM33S);
    QTest::qWait(300);
    EXPECT_EQ(probeLines(takeReceived()), std::string()) << "the run starts half a second later";

    // The run's exchanges wait without holding the thread, not even in an event loop of their own:
    // its timers fire meanwhile at the test's own loop level.
    int ticks = 0;
    // An exchange that waited in a nested event loop would let the ticker fire at a higher loop
    // level than the test's own, and the maximum kept here would show it.
    int deepestLoop = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        ++ticks;
        deepestLoop = std::max(deepestLoop, QThread::currentThread()->loopLevel());
    });
    ticker.start(5);
    const int ownLoop = QThread::currentThread()->loopLevel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return device.status() == Device::JOG; }, serialWaitMs));
    // Taken once the device reports JOG, so the later comparison counts only ticks that fired
    // during the run and not those of the half-second delay.
    const int ticksAtStart = ticks;
    ASSERT_TRUE(runEnds(stopped));
    EXPECT_GT(ticks, ticksAtStart);
    EXPECT_EQ(deepestLoop, ownLoop);
    EXPECT_EQ(probeLines(takeReceived()), probeRun("X14.850 Y-44.600", "X-14.850 Y44.600"));
    EXPECT_EQ(device.status(), Device::READY);
}

TEST_F(SerialAutoFocus, ModulePowerChoosesTheProbeOffset)
{
    // The Y offset does not follow the watts in order: 1.6 W gives -46.700, 22 W gives -36.100,
    // and 40 W in the test above gives -44.600, with X at 14.850 for all three. Each module has
    // its own figure.
    const std::tuple<double, const char*, const char*> cases[] = {
        {1.6, "X14.850 Y-46.700", "X-14.850 Y46.700"}, {22, "X14.850 Y-36.100", "X-14.850 Y36.100"}};
    connectProbeModel(0);
    for (const auto& [watts, out, back] : cases) {
        device.setDevicePower(watts);
        QSignalSpy stopped(&device, &Device::sigStopWaiting);
        // Used without the front end, the back end starts at once. It must outlive the run, so the
        // wait for the end stays in the same scope.
        QM33S probe(&device);
        EXPECT_TRUE(probe.autoFocus());
        ASSERT_TRUE(runEnds(stopped)) << watts;
        EXPECT_EQ(probeLines(takeReceived()), probeRun(out, back)) << watts;
    }
}

TEST_F(SerialAutoFocus, ModuleWithoutOffsetSendsNothing)
{
    connectProbeModel(30);
    // 30 W lies between two modules that have an offset, 22 W and 40 W, and still gets none:
    // nothing is interpolated or taken from the nearest module.
    for (double watts : {-1.0, 30.0}) {
        device.setDevicePower(watts);
        StatusTrail trail(device);
        QSignalSpy stopped(&device, &Device::sigStopWaiting);
        QM33S probe(&device);
        QList<int> outcomes;
        probe.setErrorCallback([&](int code, const QString&) { outcomes.append(code); });
        EXPECT_FALSE(probe.autoFocus());
        EXPECT_EQ(stopped.count(), 1);
        // The refused run passes through JOG and back to READY before autoFocus returns, since no
        // events are processed in between. The end of waiting is signalled too, so a listener is
        // not left hanging.
        EXPECT_EQ(trail.statuses, (QList<int>{Device::JOG, Device::READY}));
        EXPECT_EQ(outcomes, QList<int>{QM33S::moduleWithoutProbe});
    }
    // Gives anything that was sent time to reach the fake before the check that nothing arrived.
    QTest::qWait(100);
    EXPECT_EQ(probeLines(takeReceived()), std::string());
}

TEST_F(SerialAutoFocus, EachEndOfTheRunIsReported)
{
    fakes::FakeSerialOptions options;
    // The fake keeps silent on the first line of the run, so the run has to end by its own time
    // limit.
    options.unanswered = {"$HZ"};
    connectProbeModel(40, options);
    QSignalSpy stopped(&device, &Device::sigStopWaiting);
    QM33S probe(&device);
    QList<int> outcomes;
    probe.setErrorCallback([&](int code, const QString&) { outcomes.append(code); });
    probe.autoFocus();
    ASSERT_TRUE(runEnds(stopped));
    // The run stops at the line that got no answer; neither the move nor the second program
    // follows.
    EXPECT_EQ(probeLines(takeReceived()), "$HZ\n");
    EXPECT_EQ(device.status(), Device::READY);
    EXPECT_EQ(outcomes, QList<int>{7002005}) << "unanswered in time";

    // An engraver whose line has closed is not focused, nor taken for a ready one.
    fake->pullCable();
    ASSERT_TRUE(waitForStatus(device, Device::DISCONNECT));
    EXPECT_FALSE(probe.autoFocus());
    EXPECT_EQ(outcomes, (QList<int>{7002005, -1}));
    EXPECT_EQ(device.status(), Device::DISCONNECT);
}

TEST_F(SerialAutoFocus, ACancelBeforeTheRunStartsSendsNothing)
{
    connectProbeModel(40);
    FrontEnd front(device);
    LaserAutoFocus& focus = front.focus;
    ASSERT_TRUE(focus.canCancel());
    QSignalSpy stopped(&device, &Device::sigStopWaiting);
    QSignalSpy outcomes(&focus, &LaserAutoFocus::focusError);
    focus.startFocus();
    focus.cancelFocus();
    EXPECT_EQ(stopped.count(), 1) << "the wait it announced ends";
    // Only direct children are searched, so the test relies on the front end itself owning the
    // start timer.
    const QTimer* start = focus.findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(start, nullptr);
    EXPECT_FALSE(start->isActive()) << "the run's delayed start is called off";
    QTest::qWait(700);
    EXPECT_EQ(probeLines(takeReceived()), std::string());
    EXPECT_EQ(device.status(), Device::READY);
    // A cancelled run is not an outcome: the waiting ends, but no code is reported.
    EXPECT_EQ(outcomes.count(), 0);
}

// The networked engraver that focuses itself, on loopback.
class HttpAutoFocus : public NetEngraverFixture
{
protected:
    // The order matters. The base class brings up the engraver that makeDevice needs, the pattern
    // is in the profile before the device becomes current, and the peers come last, when both hold
    // the device: the manager the networked one, the controller its state object.
    void SetUp() override
    {
        NetEngraverFixture::SetUp();
        device = makeDevice(engraver);
        profile.setPatternStr(netPattern);
        state()->setConfig(&profile);
        state()->setStatus(Device::READY);
        devices.setCurrentDevice(device.get());
        controller.setCurrDevice(state());
        focus.setPeers(&controller, &devices);
    }

    Device* state() const { return device->device(); }

    bool outcomeArrives(QSignalSpy& outcomes, int count = 1)
    {
        return eventually([&] { return outcomes.count() >= count; });
    }

    vg::device::DeviceManager devices;
    std::unique_ptr<vg::device::HttpDevice> device;
    DeviceConfig profile;
    DeviceCtl controller;
    LaserAutoFocus focus;
};

TEST_F(HttpAutoFocus, EngraverResultIsReportedALaterTurn)
{
    QSignalSpy outcomes(&focus, &LaserAutoFocus::focusError);
    QSignalSpy waiting(state(), &Device::sigStartWaiting);
    focus.startFocus();
    EXPECT_EQ(waiting.count(), 0);
    // JOG may pass too quickly to be caught between two looks, so an outcome that is already in
    // ends the wait as well.
    ASSERT_TRUE(eventually([&] { return state()->status() == Device::JOG || outcomes.count() > 0; }));
    ASSERT_TRUE(outcomeArrives(outcomes));
    EXPECT_EQ(outcomes.first(), (QList<QVariant>{0, QString()}));
    EXPECT_EQ(state()->status(), Device::READY);
    EXPECT_EQ(requestsTo("/work/probe").first().method, QByteArray("GET"));

    QSignalSpy alarms(state(), &Device::triggerAlarm);
    // Both codes reach focusError unchanged, but only 1001601 also raises an alarm; 7002007 raises
    // none, which is why a single alarm is expected after two runs.
    for (int result : {7002007, 1001601}) {
        engraver.updateState([result](fakes::NetEngraverState& s) { s.probeResult = result; });
        outcomes.clear();
        focus.startFocus();
        ASSERT_TRUE(outcomeArrives(outcomes)) << result;
        EXPECT_EQ(outcomes.first().at(0).toInt(), result);
    }
    ASSERT_EQ(alarms.count(), 1) << "the engraver's code goes through its error handling";
    EXPECT_EQ(alarms.first().at(0).toInt(), 1001601);
}

TEST_F(HttpAutoFocus, FailedRequestReportsAndEndsTheFocusState)
{
    fakes::HttpReply broken;
    broken.dropConnection = true;
    engraver.script("/work/probe", broken);
    QSignalSpy outcomes(&focus, &LaserAutoFocus::focusError);
    focus.startFocus();
    ASSERT_TRUE(outcomeArrives(outcomes));
    EXPECT_EQ(outcomes.first().at(0).toInt(), 7002005);
    // The failed request must also give up the JOG state, or the device would seem busy from then
    // on.
    EXPECT_EQ(state()->status(), Device::READY);

    outcomes.clear();
    focus.startFocusCalibration();
    ASSERT_TRUE(outcomeArrives(outcomes));
    // Calibration reports its failures as -1: here for a failed request, in the next test for the
    // engraver's own result 5. Focusing passes on the distinct code instead.
    EXPECT_EQ(outcomes.first().at(0).toInt(), -1);
}

TEST_F(HttpAutoFocus, CalibrationAndZReset)
{
    QSignalSpy outcomes(&focus, &LaserAutoFocus::focusError);
    engraver.updateState([](fakes::NetEngraverState& s) { s.probeResult = 5; });
    focus.startFocusCalibration();
    ASSERT_TRUE(outcomeArrives(outcomes));
    EXPECT_EQ(outcomes.first().at(0).toInt(), -1);
    // Focusing and calibration use the same address; updateFocus 1 in the body is what marks the
    // request as a calibration.
    EXPECT_EQ(QJsonDocument::fromJson(requestsTo("/work/probe").first().body).object().value("updateFocus").toInt(), 1);

    engraver.updateState([](fakes::NetEngraverState& s) { s.probeResult = 0; });
    focus.startFocusCalibration();
    // The spy was not cleared, so the second outcome is awaited by count and read from the end of
    // the list.
    ASSERT_TRUE(outcomeArrives(outcomes, 2));
    EXPECT_EQ(outcomes.last().at(0).toInt(), 0);

    focus.zMoveToZero();
    ASSERT_TRUE(eventuallyRequested("/work/home"));
    EXPECT_EQ(QJsonDocument::fromJson(requestsTo("/work/home").first().body).object().value("axis").toInt(), 2);

    // Without a networked engraver the run reports -1 and asks nothing.
    vg::device::DeviceManager none;
    vg::focus::detail::HttpInterfaceAutoFocus orphan(state(), &none);
    // Starts at 0, the code for success, so the -1 below can only have come from the callback.
    int reported = 0;
    orphan.setErrorCallback([&](int code, const QString&) { reported = code; });
    EXPECT_FALSE(orphan.autoFocus());
    EXPECT_EQ(reported, -1);
    EXPECT_TRUE(orphan.zMoveToZero());
}

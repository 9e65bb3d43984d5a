// What a networked engraver is asked to do, against the fake: jobs, framing, jogging, homing,
// firing and settings, the lid, and the failures that are reported.
#include "NetEngraverFixture.h"

#include "../QtPrinters.h"

#include "device/profiles/DeviceConfig.h"
#include "gcode/GcodeProgram.h"
#include "net/WebSocketClient.h"
#include "tests/net/NetTestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using vg::device::HttpDevice;

// A body that is not a JSON object parses to an empty object here, so a malformed request shows up
// as a mismatch with the expected fields rather than as a parse error.
QJsonObject jsonOf(const fakes::HttpRequest& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// For requests sent without waiting for each other, whose order of arrival is not fixed. A set
// also drops duplicates, so a path requested twice looks the same as one requested once.
QSet<QByteArray> asSet(const QList<QByteArray>& paths)
{
    return QSet<QByteArray>(paths.begin(), paths.end());
}

// Each test starts from a device already connected to the fake. Tests then drive it from two
// sides: calls on the device send requests, and engraver.push() plays the engraver's status
// messages, which change the state. The device is a member of this class, so it is destroyed
// before anything the base fixture holds.
class HttpJob : public NetEngraverFixture
{
protected:
    void SetUp() override
    {
        // GoogleTest calls just this override, so the base fixture has to be set up by hand, and
        // before connectedDevice() is used.
        NetEngraverFixture::SetUp();
        device = connectedDevice();
        state = device->device();
    }

    // The paths requested after the connection, once the fake has read count of them.
    QList<QByteArray> pathsAfter(int count)
    {
        // EXPECT rather than ASSERT, because a function that returns a value cannot use the fatal
        // form. On a timeout the paths so far are returned and the caller's comparison fails too.
        // The whole list is returned, not the first count entries, so a surplus request that has
        // already arrived is noticed.
        EXPECT_TRUE(eventually([&] { return engraver.requestCount() >= count; }));
        return engraver.requestPaths();
    }

    std::unique_ptr<HttpDevice> device;
    // Not owned: it is taken from the device above and must not be used after that is gone.
    Device* state = nullptr;
};

// Follows a job through its stages: the wait is announced within the call, upload and start go out
// in that order, progress is enabled once the start is accepted, and the status becomes TASK only
// when the engraver pushes it.
TEST_F(HttpJob, aJobUploadsStartsAndRunsWhenTheEngraverSaysSo)
{
    // 102 mm at 100 mm/min: 61.2 s and the stop's idle delay by the controller's motion.
    state->setGCodes(GcodeProgram::fromLines({QStringLiteral("G1 X102 F100"), QStringLiteral("G0")}));
    // Both spies have to exist before startEngrave(), because sigStartWaiting is counted right
    // after the call, with no event loop run in between.
    QSignalSpy startWaiting(state, &Device::sigStartWaiting);
    QSignalSpy stopWaiting(state, &Device::sigStopWaiting);
    device->startEngrave();
    ASSERT_EQ(startWaiting.count(), 1);
    EXPECT_EQ(startWaiting.at(0).at(0).toInt(), Device::Carvings);
    EXPECT_EQ(pathsAfter(2), (QList<QByteArray>{"/work/upload", "/work/start"}));
    const fakes::HttpRequest upload = engraver.requests().first();
    EXPECT_EQ(upload.target, "/work/upload?action=upload&from=vektan");
    EXPECT_EQ(upload.header("content-type"), "application/octet-stream");
    // The lines are joined by a newline with none after the last, so two lines give one separator.
    EXPECT_EQ(upload.body, "G1 X102 F100\nG0");
    ASSERT_TRUE(eventually([&] { return state->isEnableProgress() && stopWaiting.count() == 1; }));
    // The estimate arrives after the start, and -1 marks it as pending. Comparing with 62 before
    // it has left -1 would fail at random.
    ASSERT_TRUE(eventually([&] { return state->restTime() != -1; })) << "estimating";
    EXPECT_EQ(state->restTime(), 62);
    EXPECT_EQ(state->status(), Device::READY) << "the engraver reports the job running";

    // State 32 is what turns READY into TASK. The remaining time, until now still at 62, then
    // begins to fall.
    engraver.push(R"({"module":"printer","curState":32})");
    ASSERT_TRUE(eventually([&] { return state->status() == Device::TASK; }));
    ASSERT_TRUE(eventually([&] { return state->restTime() < 62; }));
}

// An answer can refuse in two ways. With errorcode 0 the result decides: 4012002 is a known number
// and is raised through happenError, while 77 is not and goes to sigOperationFailed. A nonzero
// errorcode goes to sigOperationFailed as well, even with result 0.
TEST_F(HttpJob, aRefusedStartRaisesWhatTheEngraverSaid)
{
    const struct
    {
        const char* name;
        int errorcode;
        int result;
        // The number happenError must carry; 0 means the signal must not be raised at all.
        int happenError;
        bool reported;
    } cases[] = {
        {"known number", 0, 4012002, 4012002, false},
        {"unknown number", 0, 77, 0, true},
        {"engraver error", 5, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engraver.scriptAnswer("/work/start", c.errorcode, QJsonObject{{"result", c.result}});
        // Made anew for each row, so the counts below start at zero and belong to this row's start
        // alone.
        QSignalSpy error(state, &Device::happenError);
        QSignalSpy failure(state, &Device::sigOperationFailed);
        QSignalSpy stopWaiting(state, &Device::sigStopWaiting);
        device->startEngrave();
        // The end of the wait is the one thing waited for. The counts after it are read straight
        // away, so the error has to be raised by the time sigStopWaiting is seen.
        ASSERT_TRUE(eventually([&] { return stopWaiting.count() == 1; }));
        EXPECT_EQ(error.count(), c.happenError ? 1 : 0);
        if (c.happenError)
            EXPECT_EQ(error.at(0).at(0).toInt(), c.happenError);
        EXPECT_EQ(failure.count(), c.reported ? 1 : 0);
        EXPECT_FALSE(state->isEnableProgress());
    }
}

// The upload is the first step of a job, so its failure has to end the wait, restore the heartbeat
// and leave status, progress and remaining time untouched, without going on to the start request.
TEST_F(HttpJob, aFailedUploadIsReportedAndChangesNothing)
{
    engraver.script("/work/upload", fakes::HttpReply{500, "down"});
    // Set by hand to a nonzero mode, so that both changes can be seen: 0 while the upload runs and
    // back to 1 after it has failed.
    device->webSocket()->setHeartbeatMode(1);
    // Arbitrary values other than zero. If the failed job reset or overwrote progress or remaining
    // time, the comparisons at the end would show it.
    state->setProcess(0.3);
    state->setRestTime(12);
    QSignalSpy failure(state, &Device::sigOperationFailed);
    QSignalSpy stopWaiting(state, &Device::sigStopWaiting);
    device->startEngrave();
    // Read directly after the call, so the heartbeat must be switched off inside startEngrave()
    // and not when the request is already under way.
    EXPECT_EQ(device->webSocket()->heartbeatMode(), 0) << "no ping during the upload";
    ASSERT_TRUE(eventually([&] { return failure.count() == 1 && stopWaiting.count() == 1; }));
    EXPECT_EQ(failure.at(0).at(0).toInt(), Device::Carvings);
    EXPECT_FALSE(failure.at(0).at(1).toString().isEmpty());
    ASSERT_TRUE(eventually([&] { return device->webSocket()->heartbeatMode() == 1; }));
    // That no start request follows cannot be waited for, so a wrongly sent one is given 100 ms to
    // arrive before the paths are compared.
    QTest::qWait(100);
    EXPECT_EQ(engraver.requestPaths(), QList<QByteArray>{"/work/upload"});
    EXPECT_EQ(state->status(), Device::READY);
    EXPECT_EQ(state->process(), 0.3);
    EXPECT_EQ(state->restTime(), 12);
}

TEST_F(HttpJob, anOpenLidRefusesMotionJobsAndFiring)
{
    // The lid state comes from the engraver's push. The calls below may be made only once the
    // device has taken it in, otherwise they would send requests.
    engraver.push(R"({"module":"safeDoor","curState":1})");
    ASSERT_TRUE(eventually([&] { return state->isOpenDoor(); }));
    QSignalSpy error(state, &Device::happenError);
    device->startEngrave();
    device->startBorder(false);
    device->moveUp(false, false, 10, 3000);
    device->moveLeft(false, false, 10, 3000);
    device->moveRight(false, false, 10, 3000);
    device->moveDown(false, false, 10, 3000);
    device->home();
    device->zUp(1);
    device->zDown(1);
    device->zReset();
    device->fire(true, 10);
    device->workframeReset();
    // Twelve calls, twelve errors, counted without waiting: the lid is checked inside each call,
    // before a request is made.
    ASSERT_EQ(error.count(), 12);
    for (const QList<QVariant>& raised : error)
        EXPECT_EQ(raised.at(0).toInt(), 22);
    EXPECT_EQ(state->status(), Device::READY);
    // An accepted jog moves the shown position at once, so moveUp() by 10 would have left 10 here.
    EXPECT_EQ(state->posY(), 0.0);

    // Switching the laser off and stopping are never held back.
    device->fire(false, 0);
    device->stopEngrave();
    // This also proves that none of the refused calls sent a request, because the list holds every
    // path since the connection and a third one would make the sets differ.
    EXPECT_EQ(asSet(pathsAfter(2)), (QSet<QByteArray>{"/work/unfire", "/work/stop"}));
    EXPECT_EQ(error.count(), 12);
}

// Pausing needs a running job and resuming a paused one. In the wrong status the call sends
// nothing: pausing in READY and resuming in TASK leave the request count at 0.
TEST_F(HttpJob, pauseAndResumeOnlyWhereTheyApply)
{
    const struct
    {
        bool pause;
        int status;
        // Empty where no request may be sent; the loop chooses its check by this.
        QByteArray path;
    } cases[] = {
        {true, Device::READY, {}},
        {true, Device::TASK, "/work/pause"},
        {false, Device::TASK, {}},
        {false, Device::PAUSE, "/work/restart"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pause << " in " << c.status);
        // Both the zero check and pathsAfter(1) count from here, so the requests of earlier rows
        // must be gone.
        engraver.clearRequests();
        state->setStatus(c.status);
        QSignalSpy stopWaiting(state, &Device::sigStopWaiting);
        device->pauseEngrave(c.pause);
        if (c.path.isEmpty()) {
            // Nothing signals that a call was ignored, so a request sent by mistake gets 100 ms to
            // show up.
            QTest::qWait(100);
            EXPECT_EQ(engraver.requestCount(), 0);
        } else {
            EXPECT_EQ(pathsAfter(1), QList<QByteArray>{c.path});
            EXPECT_TRUE(eventually([&] { return stopWaiting.count() == 1; }));
        }
    }
}

// Each row makes one path answer with HTTP 500 and puts the device in the status the call needs.
// The failure must name the operation and start with a sentence for the user, and the wait must
// end as well.
TEST_F(HttpJob, aRefusedPauseResumeStopOrFiringIsReported)
{
    const struct
    {
        const char* name;
        QByteArray path;
        int status;
        std::function<void(HttpDevice&)> call;
        // First argument of sigOperationFailed. The path does not settle it: /work/stop fails as
        // Carvings after stopEngrave() and as Border after stopBorder().
        int kind;
        const char* told;
    } cases[] = {
        {"pause", "/work/pause", Device::TASK, [](HttpDevice& d) { d.pauseEngrave(true); }, Device::Carvings,
         "The job was not paused"},
        {"resume", "/work/restart", Device::PAUSE, [](HttpDevice& d) { d.pauseEngrave(false); }, Device::Carvings,
         "The job was not resumed"},
        {"stop", "/work/stop", Device::TASK, [](HttpDevice& d) { d.stopEngrave(); }, Device::Carvings,
         "The job was not stopped"},
        {"stop framing", "/work/stop", Device::BUSY, [](HttpDevice& d) { d.stopBorder(); }, Device::Border,
         "Framing was not stopped"},
        {"fire", "/work/fire", Device::READY, [](HttpDevice& d) { d.fire(true, 10); }, Device::Fire,
         "The laser was not switched on"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engraver.script(c.path, fakes::HttpReply{500, "down"});
        state->setStatus(c.status);
        QSignalSpy failure(state, &Device::sigOperationFailed);
        QSignalSpy stopWaiting(state, &Device::sigStopWaiting);
        c.call(*device);
        ASSERT_TRUE(eventually([&] { return failure.count() == 1 && stopWaiting.count() == 1; }));
        EXPECT_EQ(failure.at(0).at(0).toInt(), c.kind);
        // Only the beginning is fixed, so text may follow it; the whole message is printed when
        // the check fails.
        EXPECT_TRUE(failure.at(0).at(1).toString().startsWith(QLatin1String(c.told)))
            << failure.at(0).at(1).toString().toStdString();
        // The stop path is used by two rows and again after the loop, so its scripted failure must
        // not outlive the row.
        engraver.clearScript(c.path);
    }
    // A refusal in the engraver's own words is told as well; an accepted request is not.
    engraver.scriptAnswer("/work/stop", 5, QJsonObject());
    // Spans both stops that follow. The refused one brings the count to 1, and the accepted one
    // must leave it there.
    QSignalSpy failure(state, &Device::sigOperationFailed);
    device->stopEngrave();
    ASSERT_TRUE(eventually([&] { return failure.count() == 1; }));
    engraver.clearScript("/work/stop");
    QSignalSpy stopWaiting(state, &Device::sigStopWaiting);
    device->stopEngrave();
    ASSERT_TRUE(eventually([&] { return stopWaiting.count() == 1; }));
    EXPECT_EQ(failure.count(), 1);
}

// The same loss of connection is tested twice, during a job and at rest. Only the first may report
// a failure, so the count stays at 1 to the end.
TEST_F(HttpJob, aConnectionLostDuringAJobTellsTheJobWasInterrupted)
{
    QSignalSpy failure(state, &Device::sigOperationFailed);
    state->setGCodes(GcodeProgram::fromLines({QStringLiteral("G1 X100 F600")}));
    device->startEngrave();
    ASSERT_TRUE(eventually([&] { return state->isEnableProgress(); }));
    engraver.push(R"({"module":"printer","curState":32})");
    ASSERT_TRUE(eventually([&] { return state->status() == Device::TASK; }));
    // Gives the progress a value that the reset to 0.0 can be told from.
    state->setProcess(0.4);

    // Read while the fake is still running, since it is started again below on the same ports for
    // the device to reconnect to.
    const quint16 httpPort = engraver.httpPort();
    const quint16 channelPort = engraver.webSocketPort();
    engraver.stop();
    ASSERT_TRUE(eventually([&] { return state->status() == Device::DISCONNECT; }));
    ASSERT_EQ(failure.count(), 1);
    EXPECT_EQ(failure.at(0).at(0).toInt(), Device::Carvings);
    EXPECT_TRUE(failure.at(0).at(1).toString().contains(QLatin1String("the job was interrupted")))
        << failure.at(0).at(1).toString().toStdString();
    // Nothing of the lost job stays armed for the next connection.
    EXPECT_FALSE(state->isEnableProgress());
    EXPECT_EQ(state->process(), 0.0);
    EXPECT_EQ(state->restTime(), 0);

    // At rest a lost connection is a disconnection and nothing more.
    ASSERT_TRUE(engraver.start(usbAddress(), httpPort, channelPort));
    ASSERT_TRUE(connectAndWait(*device, netWaitMs));
    engraver.stop();
    ASSERT_TRUE(eventually([&] { return state->status() == Device::DISCONNECT; }));
    EXPECT_EQ(failure.count(), 1);
}

// The rows build on each other, because the shown position is carried along: up 10 gives (0, 10),
// left 50 gives (-50, 10), right 2 gives (-48, 10), down 5 gives (-48, 5). The Z jogs and homing
// leave it there. Shift makes the step five times as long, 10 to 50, and ctrl a fifth, 10 to 2;
// with both, 1 becomes 5, so shift wins. A speed of 3000.9 is sent as 3000.
TEST_F(HttpJob, joggingSendsTheStepAndMovesTheShownPositionAtOnce)
{
    const struct
    {
        const char* name;
        std::function<void(HttpDevice&)> call;
        QByteArray path;
        QJsonObject body;
        double x;
        double y;
    } cases[] = {
        {"up", [](HttpDevice& d) { d.moveUp(false, false, 10, 3000); }, "/work/Jog",
         QJsonObject{{"axis", 1}, {"distance", 10}, {"speed", 3000}}, 0, 10},
        {"left with shift", [](HttpDevice& d) { d.moveLeft(true, false, 10, 3000.9); }, "/work/Jog",
         QJsonObject{{"axis", 0}, {"distance", -50}, {"speed", 3000}}, -50, 10},
        {"right with ctrl", [](HttpDevice& d) { d.moveRight(false, true, 10, 1000); }, "/work/Jog",
         QJsonObject{{"axis", 0}, {"distance", 2}, {"speed", 1000}}, -48, 10},
        {"down with both", [](HttpDevice& d) { d.moveDown(true, true, 1, 600); }, "/work/Jog",
         QJsonObject{{"axis", 1}, {"distance", -5}, {"speed", 600}}, -48, 5},
        {"z up", [](HttpDevice& d) { d.zUp(2); }, "/work/Jog",
         QJsonObject{{"axis", 2}, {"distance", 2}, {"speed", 1000}}, -48, 5},
        {"z down", [](HttpDevice& d) { d.zDown(0.5); }, "/work/Jog",
         QJsonObject{{"axis", 2}, {"distance", -0.5}, {"speed", 1000}}, -48, 5},
        {"home", [](HttpDevice& d) { d.home(); }, "/work/home", QJsonObject{{"axis", 6}}, -48, 5},
        {"home z", [](HttpDevice& d) { d.zReset(); }, "/work/home", QJsonObject{{"axis", 2}}, -48, 5},
    };
    // Index of the next request to look at. The requests are not cleared between rows, so the
    // first row waits for more than 0 and reads entry 0, the second waits for more than 1 and
    // reads entry 1.
    int sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.call(*device);
        // Compared before the request is waited for: the position changes in the call itself, not
        // with the engraver's answer.
        EXPECT_EQ(state->posX(), c.x);
        EXPECT_EQ(state->posY(), c.y);
        ASSERT_TRUE(eventually([&] { return engraver.requestCount() > sent; }));
        const fakes::HttpRequest request = engraver.requests().at(sent++);
        EXPECT_EQ(request.path, c.path);
        EXPECT_EQ(jsonOf(request), c.body);
    }
}

TEST_F(HttpJob, firingOnlyWhenReady)
{
    QSignalSpy startWaiting(state, &Device::sigStartWaiting);
    QSignalSpy stopWaiting(state, &Device::sigStopWaiting);
    // During a job, firing is dropped without a sign of waiting. That no request went out either
    // shows below, where the list holds the single path of the second call.
    state->setStatus(Device::TASK);
    device->fire(true, 30);
    EXPECT_EQ(startWaiting.count(), 0);
    state->setStatus(Device::READY);
    device->fire(true, 30);
    ASSERT_EQ(startWaiting.count(), 1);
    EXPECT_EQ(startWaiting.at(0).at(0).toInt(), Device::Fire);
    EXPECT_EQ(pathsAfter(1), QList<QByteArray>{"/work/fire"});
    EXPECT_EQ(jsonOf(engraver.requests().first()), (QJsonObject{{"power", 30}}));
    EXPECT_TRUE(eventually([&] { return stopWaiting.count() == 1; }));
    device->fire(false, 30);
    EXPECT_EQ(pathsAfter(2).last(), "/work/unfire");
}

// A single pass is marked by a line put after the leading comments and before the first command.
// Repeating frames are sent as they are. With comments only, there is no command to put the mark
// before, so nothing is added; the indented " ; b" counts as a comment too.
TEST_F(HttpJob, framingUploadsTheOutlineAndPreviewsIt)
{
    const struct
    {
        const char* name;
        QStringList lines;
        bool cycle;
        QByteArray sent;
    } cases[] = {
        {"single pass", {"; outline", "G0 X0", "G1 X10"}, false, "; outline\n; Frequency: single\nG0 X0\nG1 X10"},
        {"repeating", {"; outline", "G0 X0"}, true, "; outline\nG0 X0"},
        {"comments only", {"; a", " ; b"}, false, "; a\n ; b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engraver.clearRequests();
        state->setBorderGCodes(c.lines);
        QSignalSpy stopWaiting(state, &Device::sigStopWaiting);
        device->startBorder(c.cycle);
        // BUSY is set within the call, before the engraver has answered anything.
        EXPECT_EQ(state->status(), Device::BUSY);
        EXPECT_EQ(pathsAfter(2), (QList<QByteArray>{"/work/upload", "/work/preview"}));
        EXPECT_EQ(engraver.requests().first().body, c.sent);
        ASSERT_TRUE(eventually([&] { return stopWaiting.count() == 1; }));
        // State 256 ends the frame and brings back READY, from which the next row has to start.
        engraver.push(R"({"module":"printer","curState":256})");
        ASSERT_TRUE(eventually([&] { return state->status() == Device::READY; }));
    }
}

// startBorder() sets BUSY at once, so a failure at either step must take that back without a push
// from the engraver. An HTTP error and an errorcode in a 200 answer are reported as failed
// framing; a known alarm number in the preview's result goes to happenError instead.
TEST_F(HttpJob, framingThatDoesNotStartLeavesTheStatusAsItWas)
{
    state->setBorderGCodes({QStringLiteral("G0 X0")});
    const struct
    {
        const char* name;
        QByteArray failingPath;
        fakes::HttpReply reply;
        int happenError;
        bool reported;
    } cases[] = {
        {"upload refused", "/work/upload", {500, "down"}, 0, true},
        {"upload error", "/work/upload", {200, R"({"errorcode":2})"}, 0, true},
        {"preview alarm", "/work/preview", {200, R"({"errorcode":0,"payload":{"result":4011003}})"}, 4011003, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engraver.script(c.failingPath, c.reply);
        QSignalSpy failure(state, &Device::sigOperationFailed);
        QSignalSpy error(state, &Device::happenError);
        QSignalSpy stopWaiting(state, &Device::sigStopWaiting);
        device->startBorder(true);
        ASSERT_TRUE(eventually([&] { return stopWaiting.count() == 1 && state->status() == Device::READY; }));
        EXPECT_EQ(failure.count(), c.reported ? 1 : 0);
        if (c.reported)
            EXPECT_EQ(failure.at(0).at(0).toInt(), Device::Border);
        EXPECT_EQ(error.count(), c.happenError ? 1 : 0);
        // The last row fails at the preview, which is reached only if the upload works again.
        engraver.clearScript(c.failingPath);
    }
}

TEST_F(HttpJob, aFrameShowsThePassTimeOfTheModelWhileItRuns)
{
    // 100 mm at 10 mm/s under M3, however often the engraver repeats the pass: about 10 s.
    state->setBorderGCodes({QStringLiteral("G0X0Y0"), QStringLiteral("M3S10"), QStringLiteral("G1X100F600"),
                            QStringLiteral("M5")});
    QList<int> seen;
    // Each change is recorded, because polling could miss the short time at -1 before the estimate
    // is there.
    QObject::connect(state, &Device::restTimeChanged, state, [&] { seen << state->restTime(); });
    device->startBorder(true);
    // Above zero rules out both -1, still estimating, and 0, no time known.
    ASSERT_TRUE(eventually([&] { return state->restTime() > 0; })) << ::testing::PrintToString(seen);
    EXPECT_EQ(seen.first(), -1) << "estimating until the model is done";
    EXPECT_EQ(state->restTime(), 11) << "10 s at the feed and its ramps, the stops' delays";
    engraver.push(R"({"module":"printer","curState":64})");
    ASSERT_TRUE(eventually([&] { return state->status() == Device::BUSY; }));
    // The engraver reports no progress for a frame: the clock runs the time down.
    EXPECT_TRUE(eventually([&] { return state->restTime() == 10; }));
    // The end of the frame has to clear the time as well; about 10 s were still showing.
    engraver.push(R"({"module":"printer","curState":256})");
    ASSERT_TRUE(eventually([&] { return state->status() == Device::READY; }));
    EXPECT_EQ(state->restTime(), 0);
}

TEST_F(HttpJob, stoppingAndRestartingTheFrame)
{
    QSignalSpy startWaiting(state, &Device::sigStartWaiting);
    // No frame is running here, yet both requests go out. Between them the two calls announce a
    // single wait, of the Border kind.
    device->stopBorder();
    device->restartBorder();
    EXPECT_EQ(asSet(pathsAfter(2)), (QSet<QByteArray>{"/work/stop", "/work/restart"}));
    ASSERT_EQ(startWaiting.count(), 1);
    EXPECT_EQ(startWaiting.at(0).at(0).toInt(), Device::Border);

    device->disconnect();
    ASSERT_TRUE(eventually([&] { return state->status() == Device::DISCONNECT; }));
    // Without a connection the call must not announce a wait, so the count stays where it was.
    device->stopBorder();
    EXPECT_EQ(startWaiting.count(), 1);
}

TEST_F(HttpJob, resettingTheWorkFrameDependsOnTheModel)
{
    device->workframeReset();
    EXPECT_EQ(pathsAfter(1), QList<QByteArray>{"/work/reset"});
    engraver.clearRequests();
    // The display name alone switches the behaviour: from a single reset request to homing
    // together with turning on the assist light.
    state->getConfig()->setDisplayName(QStringLiteral("Brimlode Vektan Q7 Pro"));
    device->workframeReset();
    EXPECT_EQ(asSet(pathsAfter(2)), (QSet<QByteArray>{"/work/home", "/device/assistLight"}));
    for (const fakes::HttpRequest& request : engraver.requests()) {
        // The two requests may arrive in either order, so each is recognised by its path. Homing
        // is a GET here, whereas home() sends an axis in the body.
        if (request.path == "/work/home")
            EXPECT_EQ(request.method, "GET");
        else
            EXPECT_EQ(jsonOf(request), (QJsonObject{{"switch", 1}}));
    }
}

// Five calls give three requests: the assist light is not sent for 2 or -1, and for 1 with false
// it is sent as switch 0.
TEST_F(HttpJob, settingsGoToTheEngraverAndFollowIt)
{
    nettest::LogCapture log;
    device->setFireDetectLevel(Device::High);
    device->setFanShutdownDelay(45);
    device->setAssistLight(2, true);
    device->setAssistLight(-1, true);
    device->setAssistLight(1, false);
    ASSERT_TRUE(eventually([&] { return engraver.requestCount() == 3; }));
    // Leaves time for a fourth request, which the wait above would not have noticed.
    QTest::qWait(100);
    EXPECT_EQ(engraver.requestCount(), 3);
    EXPECT_EQ(engraver.state().fireDetect, QStringLiteral("high"));
    EXPECT_EQ(engraver.state().fanDelay, 45);
    EXPECT_EQ(jsonOf(requestsTo("/device/assistLight").first()), (QJsonObject{{"switch", 0}}));
    // The Device shows what the engraver reports, not what was asked.
    EXPECT_EQ(state->fireDetectLevel(), Device::Low);

    // Two ways to fail, an HTTP error and an errorcode in the answer; each must leave exactly one
    // line in the log.
    engraver.script("/media/setFireDetect", fakes::HttpReply{500, ""});
    engraver.scriptAnswer("/device/setFanDelay", 1, QJsonValue());
    device->setFireDetectLevel(Device::Off);
    device->setFanShutdownDelay(1);
    EXPECT_TRUE(eventually([&] {
        return log.linesContaining(QStringLiteral("setfireDetectLevel error")).size() == 1
               && log.linesContaining(QStringLiteral("setFanDelay error")).size() == 1;
    }));
}

// Pings are counted at the fake before, during and after a slow upload. The answer is held back
// for 1500 ms and the counting is done after about 750 ms, so it falls within the upload.
TEST_F(HttpJob, noPingCompetesWithAJobUpload)
{
    fakes::FakeNetEngraver wifi;
    ASSERT_TRUE(wifi.start(wifiAddress()));
    wifi.setDelay("/work/upload", 1500);
    const auto overWifi = makeDevice(wifi);
    vg::device::HttpDeviceLimits limits = shortLimits();
    // At 150 ms, the 600 ms of silence checked below would hold about four pings if the heartbeat
    // went on.
    limits.heartbeatMs = 150;
    overWifi->setLimits(limits);
    ASSERT_TRUE(connectAndWait(*overWifi, netWaitMs));
    const auto pings = [&] {
        int count = 0;
        for (const fakes::WebSocketEvent& event : wifi.channelEvents())
            count += event.kind == fakes::WebSocketEvent::Ping ? 1 : 0;
        return count;
    };
    // Without pings beforehand, their absence during the upload would prove nothing.
    ASSERT_TRUE(eventually([&] { return pings() >= 2; }));
    overWifi->device()->setGCodes(GcodeProgram::fromLines({QStringLiteral("G1 X1 F100")}));
    overWifi->startEngrave();
    ASSERT_TRUE(eventually([&] {
        for (const fakes::HttpRequest& request : wifi.requests())
            if (request.path == "/work/upload")
                return true;
        return false;
    }));
    // A ping sent just before the heartbeat stopped may still be on its way.
    QTest::qWait(150);
    const int beforeUpload = pings();
    QTest::qWait(600);
    EXPECT_EQ(pings(), beforeUpload);
    // Two more pings at least, so the heartbeat must be repeating again and not just have sent a
    // single one.
    EXPECT_TRUE(eventually([&] { return pings() > beforeUpload + 1; })) << "the heartbeat comes back";
    EXPECT_EQ(overWifi->webSocket()->heartbeatMode(), 2);
}

} // namespace

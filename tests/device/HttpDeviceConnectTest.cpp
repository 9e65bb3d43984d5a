// A networked engraver's connection against the fake: the set-up queries, the outcomes and their
// time limits, the link kinds and their heartbeat, loss and reconnection, progress and position.
#include "NetEngraverFixture.h"

#include "../QtPrinters.h"

#include "device/profiles/DeviceConfig.h"
#include "device/profiles/DeviceTypes.h"
#include "net/WebSocketClient.h"
#include "tests/net/NetTestSupport.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

using fakes::WebSocketEvent;
using vg::device::HttpDevice;

class HttpConnect : public NetEngraverFixture
{
};

TEST_F(HttpConnect, readsTheEngraverInOrderAndEndsReady)
{
    const auto device = makeDevice(engraver);
    Device* state = device->device();
    // The spies are in place before the attempt starts, so that a signal sent from inside
    // tryConnect() would be seen as well.
    QSignalSpy startWaiting(state, &Device::sigStartWaiting);
    QSignalSpy success(device.get(), &HttpDevice::tryConnectByIPSuccess);
    QSignalSpy serial(device.get(), &HttpDevice::serialNumberChanged);
    QSignalSpy finished(device.get(), &HttpDevice::connectFinished);
    // The return value says whether the device is connected already. False means here that an
    // attempt has begun, whose outcome comes through connectFinished.
    EXPECT_FALSE(device->tryConnect());
    EXPECT_EQ(finished.count(), 0) << "the outcome comes later";
    ASSERT_TRUE(finished.wait(netWaitMs));
    EXPECT_TRUE(finished.first().first().toBool());

    // The lists are compared in order: the queries go out in this sequence, and the work state,
    // which decides the starting status, is read last.
    EXPECT_EQ(engraver.requestPaths(),
              (QList<QByteArray>{"/media/getFireDetect", "/device/getFanDelay", "/system/getCurVersion", "/system/getSN",
                                 "/work/getLayerType", "/work/state"}));
    EXPECT_EQ(state->status(), Device::READY);
    // The fixture's engraver is reached at an address that counts as the USB link; the heartbeat
    // test below uses another one for WiFi.
    EXPECT_EQ(state->connectionMethod(), Device::USB);
    EXPECT_EQ(state->fireDetectLevel(), Device::Low);
    EXPECT_EQ(state->fanShutdownDelay(), 30);
    EXPECT_EQ(state->firmwareVersion(), QStringLiteral("V1.2.3"));
    // "X-10W-Diode": 10 W of a diode laser.
    EXPECT_EQ(state->devicePower(), 10.0);
    // 2 is the kind that the text "Diode" gives, as in the table of laser type texts below.
    EXPECT_EQ(state->getConfig()->curPowerType(), 2);
    EXPECT_TRUE(state->hasPendingCameraStatus());
    ASSERT_EQ(startWaiting.count(), 1);
    EXPECT_EQ(startWaiting.at(0).at(0).toInt(), Device::Connection);
    EXPECT_EQ(success.count(), 1);
    ASSERT_EQ(serial.count(), 1);
    EXPECT_EQ(serial.at(0).at(0).toString(), QStringLiteral("SN20240001"));
    // Read once at connection: no further request.
    EXPECT_EQ(device->SN(), QStringLiteral("SN20240001"));
    EXPECT_EQ(device->DN(), QStringLiteral("DN20240001"));
    // Six is the number of set-up queries, so the getters above were answered from what the device
    // holds.
    EXPECT_EQ(engraver.requestCount(), 6);

    // Connected already: nothing more happens.
    EXPECT_TRUE(device->tryConnect());
    // A call on a connected device returns true and shows no new waiting indicator.
    EXPECT_EQ(startWaiting.count(), 1);
}

TEST_F(HttpConnect, theWorkStateDecidesWhereTheDeviceStarts)
{
    // Codes 32 and 128 mean that a job is in progress, running or paused, so the device also asks
    // how far it has got. The other rows end ready and ask nothing.
    const struct
    {
        std::optional<int> state;
        int status;
        bool asksProgress;
    } cases[] = {
        {std::nullopt, Device::READY, false},
        {32, Device::TASK, true},
        {128, Device::PAUSE, true},
        {256, Device::READY, false},
        // Codes that drive no status still leave a connected engraver ready.
        {512, Device::READY, false},
        {1, Device::READY, false},
    };
    for (const auto& c : cases) {
        // An engraver that reports no state is shown as -1 in the trace; the fake itself is given
        // the empty optional.
        SCOPED_TRACE(c.state.value_or(-1));
        // The state is set before the device connects, because the set-up is what reads it.
        engraver.updateState([&](fakes::NetEngraverState& s) { s.workState = c.state; });
        // The fake lives through all rows. Progress requests left over from a previous row would
        // otherwise satisfy or spoil the check at the end of this one.
        engraver.clearRequests();
        // A new device for each row begins disconnected and goes away with the row.
        const auto device = makeDevice(engraver);
        ASSERT_TRUE(connectAndWait(*device, netWaitMs));
        EXPECT_EQ(device->device()->status(), c.status);
        if (c.asksProgress)
            EXPECT_TRUE(eventuallyRequested("/work/progress"));
        else
            EXPECT_TRUE(requestsTo("/work/progress").isEmpty());
    }
}

TEST_F(HttpConnect, laserTypeTexts)
{
    // The text needs exactly three parts between dashes: with two or four, both values are 0. The
    // middle part gives the power and the last the kind: IR is 1, Diode 2, Fiber 3, and another
    // word 0. "Q-W-Diode" has no number, which costs it the power but not the kind.
    const struct
    {
        const char* text;
        float power;
        int kind;
    } cases[] = {
        {"X-10W-Diode", 10.0f, 2}, {"Q-20W-Fiber", 20.0f, 3}, {"Q-1.6W-IR", 1.6f, 1}, {"Q-10W-Laser", 10.0f, 0},
        {"Q-W-Diode", 0.0f, 2},    {"Q-10W", 0.0f, 0},        {"Q-10W-Diode-2", 0.0f, 0}, {"", 0.0f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const vg::device::LaserTypeText parsed = HttpDevice::parseLaserType(QString::fromLatin1(c.text));
        EXPECT_FLOAT_EQ(parsed.power, c.power);
        EXPECT_EQ(parsed.kind, c.kind);
    }

    // A reported power of 0.1 W or less keeps the profile's power and power type.
    engraver.updateState([](fakes::NetEngraverState& s) { s.laserType = QStringLiteral("Q-0.05W-IR"); });
    const auto device = makeDevice(engraver);
    DeviceConfig* config = device->device()->getConfig();
    // The profile's values are set before connecting, and the type differs from the 1 that IR
    // would give. Had the reported text been applied, both checks below would notice.
    config->setPower(22.0);
    config->setCurPowerType(2);
    ASSERT_TRUE(connectAndWait(*device, netWaitMs));
    EXPECT_EQ(device->device()->devicePower(), 22.0);
    EXPECT_EQ(config->curPowerType(), 2);
}

TEST_F(HttpConnect, aStatusChannelThatDoesNotOpenIsAnErrorAndStaysOne)
{
    EXPECT_EQ(vg::device::HttpDeviceLimits().connectMs, 2000);
    // Takes the connection but never answers the handshake.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QList<QTcpSocket*> taken;
    // The sockets belong to the server, which outlives their use here. The TCP connection succeeds
    // but the WebSocket handshake gets no reply, so nothing but the connect limit can end the
    // attempt.
    QObject::connect(&silent, &QTcpServer::newConnection, [&] { taken.append(silent.nextPendingConnection()); });
    vg::device::DeviceInfo info = networkRecordOf(engraver);
    // Just the status channel is redirected. The HTTP address still points at the fake, whose
    // request count shows below that no set-up query goes out before the channel is open.
    info.networkAddress->webSocketPort = QString::number(silent.serverPort());
    HttpDevice device(nullptr, 3, info);
    vg::device::HttpDeviceLimits limits = shortLimits();
    limits.connectMs = 300;
    device.setLimits(limits);
    QSignalSpy error(&device, &HttpDevice::tryConnectByIPError);
    QSignalSpy success(&device, &HttpDevice::tryConnectByIPSuccess);
    QSignalSpy stopWaiting(device.device(), &Device::sigStopWaiting);
    QSignalSpy finished(&device, &HttpDevice::connectFinished);

    EXPECT_FALSE(connectAndWait(device, netWaitMs));
    EXPECT_EQ(error.count(), 1);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_FALSE(finished.first().first().toBool());
    EXPECT_GE(stopWaiting.count(), 1);
    EXPECT_EQ(device.device()->status(), Device::DISCONNECT);
    // The attempt was given up: its socket closes, and a late opening does not connect.
    ASSERT_TRUE(eventually([&] { return !taken.isEmpty() && taken.first()->state() != QAbstractSocket::ConnectedState; }));
    // Calling the slot by hand plays an opening that arrives after the attempt was given up. It
    // must neither report success nor start the set-up.
    device.onWebSocketConnected();
    QTest::qWait(200);
    EXPECT_EQ(success.count(), 0);
    EXPECT_EQ(engraver.requestCount(), 0);
    EXPECT_EQ(device.device()->status(), Device::DISCONNECT);
}

TEST_F(HttpConnect, aRefusedStatusChannelFailsAtOnce)
{
    vg::device::DeviceInfo info = networkRecordOf(engraver);
    info.networkAddress->webSocketPort = QString::number(closedTcpPort());
    HttpDevice device(nullptr, 3, info);
    vg::device::HttpDeviceLimits limits = shortLimits();
    // With a limit of 60 s, an outcome within the test's own wait can come from the refusal alone
    // and not from the limit.
    limits.connectMs = 60000;
    device.setLimits(limits);
    QSignalSpy error(&device, &HttpDevice::tryConnectByIPError);
    // Well within the connect limit.
    EXPECT_FALSE(connectAndWait(device, netWaitMs));
    EXPECT_EQ(error.count(), 1);
}

TEST_F(HttpConnect, connectingReturnsAtOnceAndTheSetUpLimitEndsALaggingAttempt)
{
    // The third set-up query lags by 5 s, well past the set-up limit of 1 s set below.
    engraver.setDelay("/system/getCurVersion", 5000);
    const auto device = makeDevice(engraver);
    vg::device::HttpDeviceLimits limits = shortLimits();
    limits.setupMs = 1000;
    device->setLimits(limits);
    QSignalSpy finished(device.get(), &HttpDevice::connectFinished);
    // A nested event loop inside the call would run this before the call returns.
    bool inside = true;
    bool ranInside = false;
    // A timer of 0 ms fires at the first pass of the event loop. If it ran before the call
    // returned, it would read the flag while it is still true.
    QTimer::singleShot(0, [&] { ranInside = inside; });
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(device->tryConnect());
    // Cleared right after the call, so that the timer reads false when the loop runs normally in
    // the wait below.
    inside = false;
    EXPECT_FALSE(ranInside) << "no event is handled inside the call";
    EXPECT_TRUE(finished.isEmpty());

    ASSERT_TRUE(finished.wait(netWaitMs));
    EXPECT_LT(clock.elapsed(), 5000) << "the set-up limit ends the attempt, not the engraver";
    // Running into the set-up limit is still a successful connection; it differs from the connect
    // limit, which ends in an error.
    EXPECT_TRUE(finished.first().first().toBool());
    EXPECT_EQ(device->device()->status(), Device::READY);
    // What had not answered keeps its default.
    EXPECT_TRUE(device->device()->firmwareVersion().isEmpty());
}

TEST_F(HttpConnect, aSecondAttemptWhileOneRunsIsRefused)
{
    engraver.setDelay("/media/getFireDetect", 300);
    const auto device = makeDevice(engraver);
    QSignalSpy startWaiting(device->device(), &Device::sigStartWaiting);
    QSignalSpy finished(device.get(), &HttpDevice::connectFinished);
    EXPECT_FALSE(device->tryConnect());
    // No event has been handled since the first call, so its attempt is certain to be still under
    // way.
    EXPECT_FALSE(device->tryConnect());
    ASSERT_TRUE(finished.wait(netWaitMs));
    EXPECT_TRUE(finished.first().first().toBool());
    // The second call started nothing: one waiting indicator, one outcome, one set-up.
    QTest::qWait(200);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(startWaiting.count(), 1);
    EXPECT_EQ(requestsTo("/media/getFireDetect").size(), 1);
}

TEST_F(HttpConnect, theLinkDecidesTheHeartbeat)
{
    fakes::FakeNetEngraver wifi;
    // The link kind follows from the engraver's address, so a second fake at the WiFi address is
    // needed beside the fixture's own.
    ASSERT_TRUE(wifi.start(wifiAddress()));
    const auto overWifi = makeDevice(wifi);
    const auto overUsb = makeDevice(engraver);
    EXPECT_EQ(overWifi->device()->connectionMethod(), Device::WIFI);
    // Mode 2 sends pings and mode 0 none. The default interval of 1500 ms is checked here by
    // itself and shortened below for the test.
    EXPECT_EQ(overWifi->webSocket()->heartbeatMode(), 2);
    EXPECT_EQ(WebSocketClient::heartbeatIntervalMs(2), 1500);
    EXPECT_EQ(overUsb->device()->connectionMethod(), Device::USB);
    EXPECT_EQ(overUsb->webSocket()->heartbeatMode(), 0);

    vg::device::HttpDeviceLimits limits = shortLimits();
    limits.heartbeatMs = 150;
    overWifi->setLimits(limits);
    overUsb->setLimits(limits);
    ASSERT_TRUE(connectAndWait(*overWifi, netWaitMs));
    ASSERT_TRUE(connectAndWait(*overUsb, netWaitMs));
    // One of the events is the opening, so four of them mean at least three pings.
    ASSERT_TRUE(eventually([&] { return wifi.channelEvents().size() >= 4; }));
    // Four more intervals of 150 ms give the USB link time to show a ping, should it send any.
    QTest::qWait(600);
    EXPECT_EQ(engraver.channelEvents().size(), 1) << "only the opening on the USB link";
    QList<qint64> pings;
    for (const WebSocketEvent& event : wifi.channelEvents())
        if (event.kind == WebSocketEvent::Ping)
            pings.append(event.atMs);
    // Three pings make two gaps, which also keeps the division below away from zero.
    ASSERT_GE(pings.size(), 3);
    // On average: a late tick is followed by one on schedule.
    EXPECT_GE((pings.last() - pings.first()) / (pings.size() - 1), 120);
}

TEST_F(HttpConnect, aLinkWithoutPongsIsLostAfterThreeMissesAndComesBack)
{
    fakes::FakeNetEngraver wifi;
    ASSERT_TRUE(wifi.start(wifiAddress()));
    // The engraver stays reachable and still answers HTTP, so the set-up succeeds and the missing
    // pongs are the sole sign of a dead link.
    wifi.setAnswersPings(false);
    const auto device = makeDevice(wifi);
    vg::device::HttpDeviceLimits limits = shortLimits();
    const int interval = 200;
    limits.heartbeatMs = interval;
    device->setLimits(limits);
    QSignalSpy serial(device.get(), &HttpDevice::serialNumberChanged);
    QSignalSpy finished(device.get(), &HttpDevice::connectFinished);
    ASSERT_TRUE(connectAndWait(*device, netWaitMs));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_TRUE(finished.first().first().toBool());
    // The device notices the loss by itself; no request or call from the test sets it off.
    ASSERT_TRUE(eventually([&] { return device->device()->status() == Device::DISCONNECT; }));

    // Ping, miss, ping, miss, ping, miss: given up five intervals after the first ping.
    qint64 firstPing = -1;
    qint64 closed = -1;
    // The first ping and the first close are taken, both with the fake's timestamps, so their
    // distance does not depend on when the test looks.
    for (const WebSocketEvent& event : wifi.channelEvents()) {
        if (event.kind == WebSocketEvent::Ping && firstPing < 0)
            firstPing = event.atMs;
        if (event.kind == WebSocketEvent::Close && closed < 0)
            closed = event.atMs;
    }
    ASSERT_GE(firstPing, 0);
    ASSERT_GE(closed, 0);
    // Nominally 5 x 200 = 1000 ms. The lower bound of 800 ms allows one interval of jitter, yet
    // still rules out giving up after the second miss, which would come three intervals after the
    // first ping.
    EXPECT_GE(closed - firstPing, 4 * interval);
    // The upper bound is generous, 5000 ms in all, because a busy machine may close late.
    EXPECT_LE(closed - firstPing, 5 * interval + 4000);
    // The loss is announced with an empty serial number, so that listeners drop the old one.
    EXPECT_EQ(serial.last().at(0).toString(), QString());
    EXPECT_TRUE(device->device()->firmwareVersion().isEmpty());
    EXPECT_EQ(device->device()->cameraStatus(), 0);

    wifi.setAnswersPings(true);
    // The same device object connects again, so the loss must leave no state behind that would
    // block a new attempt.
    EXPECT_TRUE(connectAndWait(*device, netWaitMs));
    EXPECT_EQ(device->device()->status(), Device::READY);
}

TEST_F(HttpConnect, anEngraverThatGoesAwayDisconnects)
{
    const auto device = connectedDevice();
    // A camera status other than 0 is set first; otherwise the 0 expected after the loss would
    // prove nothing.
    device->device()->setCameraStatusDelayed(2, 0);
    engraver.stop();
    ASSERT_TRUE(eventually([&] { return device->device()->status() == Device::DISCONNECT; }));
    EXPECT_EQ(device->device()->cameraStatus(), 0);
    EXPECT_TRUE(device->SN().isEmpty());
}

TEST_F(HttpConnect, disconnectingClosesTheChannel)
{
    const auto device = connectedDevice();
    QSignalSpy connection(device.get(), &HttpDevice::sigConnectionChanged);
    QSignalSpy stopWaiting(device->device(), &Device::sigStopWaiting);
    device->disconnect();
    // The signal and the cleared firmware version are checked without waiting: both are due before
    // disconnect() returns. The status follows later, when the channel has closed.
    ASSERT_EQ(connection.count(), 1);
    EXPECT_FALSE(connection.at(0).at(0).toBool());
    EXPECT_TRUE(device->firmwareVersion().isEmpty());
    ASSERT_TRUE(eventually([&] { return device->device()->status() == Device::DISCONNECT; }));
    // Once disconnected only the waiting indicator ends.
    stopWaiting.clear();
    device->disconnect();
    EXPECT_EQ(stopWaiting.count(), 1);
    EXPECT_EQ(connection.count(), 1);
}

TEST_F(HttpConnect, pushesReachTheDevice)
{
    const auto device = connectedDevice();
    Device* state = device->device();
    QSignalSpy error(state, &Device::happenError);
    // One message carries two modules, and both must take effect: the open door and the alarm that
    // raises the error.
    engraver.push(R"({"modulelist":[{"module":"safeDoor","curState":1},{"module":"alarm","code":"4012002"}]})");
    ASSERT_TRUE(eventually([&] { return error.count() == 1; }));
    EXPECT_TRUE(state->isOpenDoor());
    // The capture starts after the valid push, so the single line counted below belongs to the
    // broken one.
    nettest::LogCapture log;
    engraver.push("{broken");
    // This message has no module list but a single module at the top level, and it is understood
    // as well. It also shows that the broken text before it did not stop the channel.
    engraver.push(R"({"module":"printer","curState":64})");
    // Messages of a WebSocket arrive in order. Once BUSY shows, the broken one has been dealt with
    // and its log line can be counted.
    ASSERT_TRUE(eventually([&] { return state->status() == Device::BUSY; }));
    EXPECT_EQ(log.linesContaining(QStringLiteral("invalid WebSocket JSON message")).size(), 1);
}

TEST_F(HttpConnect, progressAndPosition)
{
    const auto device = connectedDevice();
    Device* state = device->device();
    // A reply is applied when it is a number from 0 to 1, the upper end included, and the device
    // is in TASK or PAUSE. The last row has a good number but a device that is READY.
    const struct
    {
        const char* progress;
        int status;
        bool applied;
        double shown;
    } cases[] = {
        {"0.25", Device::TASK, true, 0.25}, {"1", Device::PAUSE, true, 1.0},   {"1.01", Device::TASK, false, 0.0},
        {"-0.1", Device::TASK, false, 0.0}, {"abc", Device::TASK, false, 0.0}, {"0.5", Device::READY, false, 0.0},
    };
    // Ignored replies leave this value.
    const double untouched = 0.77;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        // Set anew for each row, since an applied reply overwrites it. 0.77 occurs in no reply, so
        // a text wrongly read as 0 would be noticed.
        state->setProcess(untouched);
        state->setStatus(c.status);
        // The fake sends the progress as text and not as a JSON number, which is how "abc" can
        // stand in for a malformed value.
        engraver.scriptAnswer("/work/progress", 0, QJsonObject{{"progress", c.progress}});
        // The requests of the earlier rows are still listed, so this row has to wait for one more
        // than were there before.
        const int before = requestsTo("/work/progress").size();
        device->requestWorkProgress();
        ASSERT_TRUE(eventuallyRequested("/work/progress", before + 1));
        if (c.applied) {
            EXPECT_TRUE(eventually([&] { return state->process() == c.shown; }));
        } else {
            // The request was seen at the engraver, but its reply may still be on the way. Nothing
            // signals that a reply was ignored, so a fixed pause has to do.
            QTest::qWait(300);
            EXPECT_EQ(state->process(), untouched);
        }
    }

    QSignalSpy moved(device.get(), &HttpDevice::coordinatesChanged);
    engraver.updateState([](fakes::NetEngraverState& s) {
        s.x = 1.5;
        s.y = -2.0;
    });
    device->requestMpos();
    ASSERT_TRUE(eventually([&] { return moved.count() == 1; }));
    // 1.5 and -2.0 are exact in binary, so they survive the change between double and float and
    // can be compared without a tolerance.
    EXPECT_EQ(state->posX(), 1.5);
    EXPECT_EQ(state->posY(), -2.0);
    const auto position = moved.at(0).at(0).value<vg::device::Coordinates>();
    EXPECT_EQ(position.x, 1.5f);
    EXPECT_EQ(position.y, -2.0f);

    // Fields that are missing count as 0, down to an empty pair of brackets.
    const vg::device::Coordinates empty = HttpDevice::parseMachinePosition(QStringLiteral("<>"));
    EXPECT_EQ(empty.x, 0.0f);
    EXPECT_EQ(empty.a, 0.0f);
    // The values are assigned from the front: "<3,4>" fills x and y and leaves z at 0.
    const vg::device::Coordinates partial = HttpDevice::parseMachinePosition(QStringLiteral("<3,4>"));
    EXPECT_EQ(partial.y, 4.0f);
    EXPECT_EQ(partial.z, 0.0f);
}

TEST_F(HttpConnect, positionPollingRunsOnlyWhenReady)
{
    const auto device = connectedDevice();
    device->coordinateRequest(true);
    // A second request proves that the polling repeats and was not a single question at the start.
    ASSERT_TRUE(eventuallyRequested("/work/mpos", 2));
    device->coordinateRequest(false);
    // A request already on its way may still arrive after the polling is switched off, so the
    // count is taken after a short pause.
    QTest::qWait(100);
    const int polled = requestsTo("/work/mpos").size();
    QTest::qWait(700);
    EXPECT_EQ(requestsTo("/work/mpos").size(), polled);

    // The polling is now switched on while a job runs; the count must stay where it was, because
    // the status is not READY.
    device->device()->setStatus(Device::TASK);
    device->coordinateRequest(true);
    QTest::qWait(700);
    EXPECT_EQ(requestsTo("/work/mpos").size(), polled);
}

TEST_F(HttpConnect, typesWithoutARecordAndTheUsbDefault)
{
    nettest::LogCapture log;
    // Type 6 has no row for networked engravers. The device is still built, with an empty name and
    // no powers, and reports the type once in the log.
    HttpDevice unknown(nullptr, 6);
    EXPECT_TRUE(unknown.displayName().isEmpty());
    EXPECT_TRUE(unknown.supportPowers().isEmpty());
    EXPECT_EQ(log.linesContaining(QStringLiteral("Unknown device type: 6")).size(), 1);
    // Without a discovery record the device falls back to the default address with port 8080, and
    // that address counts as the USB link.
    EXPECT_EQ(unknown.host(), vg::device::defaultDeviceAddress() + QStringLiteral(":8080"));
    EXPECT_EQ(unknown.device()->connectionMethod(), Device::USB);
    EXPECT_EQ(unknown.connectionKind(), vg::device::HttpConnection);
    HttpDevice known(nullptr, 3);
    EXPECT_EQ(known.displayName(), QStringLiteral("Brimlode Vektan Q7 Pro"));
    EXPECT_EQ(known.device()->isEnableProgress(), false);
}

} // namespace

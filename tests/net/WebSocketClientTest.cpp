/*
 * Checks the WebSocket client against a scripted peer that records each frame it sees with a time.
 * Most tests take an open connection from connectedClient(), attach signal spies and let the event
 * loop run through eventually(), as both ends need it to move. Heartbeat behaviour is judged from
 * three sides: the client's signals, its log lines and the peer's events. The peer's pong rule
 * decides which pings are answered, and the mode chosen for a client sets how often it pings.
 */
#include "net/WebSocketClient.h"
#include "tests/QtPrinters.h"
#include "tests/fakes/FakeWebSocketPeer.h"
#include "tests/net/NetTestSupport.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using fakes::WebSocketEvent;
using nettest::eventually;
using nettest::LogCapture;

namespace {

class WebSocketClientTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(peer.start()); }

    std::unique_ptr<WebSocketClient> connectedClient(int mode, fakes::FakeWebSocketPeer& to)
    {
        auto client = std::make_unique<WebSocketClient>(to.url(), mode);
        // The spy has to exist before open(), or the signal could be missed.
        QSignalSpy connected(client.get(), &WebSocketClient::connected);
        client->open();
        // A fatal assertion cannot be used in a function that returns a value, so after a failed
        // wait the client is still returned, unconnected.
        EXPECT_TRUE(eventually([&] { return connected.count() == 1; }));
        return client;
    }

    // The numbers of the heartbeat misses logged so far, in order.
    static QList<int> missNumbers(const LogCapture& log)
    {
        QList<int> numbers;
        // Anchored at both ends, so other heartbeat messages do not count. "Heartbeat timeout
        // (2/3)! No pong received." yields 2.
        const QRegularExpression miss(QStringLiteral("^Heartbeat timeout \\((\\d)/3\\)! No pong received\\.$"));
        for (const QString& line : log.lines()) {
            const QRegularExpressionMatch match = miss.match(line);
            if (match.hasMatch())
                numbers.append(match.captured(1).toInt());
        }
        return numbers;
    }

    // Pings the peer saw before the first close frame.
    static int pingsBeforeClose(const fakes::FakeWebSocketPeer& of)
    {
        // Without a close frame among the events, the result is the number of all pings.
        int pings = 0;
        for (const WebSocketEvent& event : of.events()) {
            if (event.kind == WebSocketEvent::Close)
                break;
            pings += event.kind == WebSocketEvent::Ping ? 1 : 0;
        }
        return pings;
    }

    fakes::FakeWebSocketPeer peer;
};

TEST(WebSocketHeartbeat, intervalOfEachMode)
{
    // Modes 1 and 2 have intervals of their own; 3, 7 and -1 show that other values, negative ones
    // included, fall back to 1000 ms.
    const struct
    {
        int mode;
        int interval;
    } cases[] = {{1, 300}, {2, 1500}, {3, 1000}, {7, 1000}, {-1, 1000}};
    for (const auto& c : cases)
        EXPECT_EQ(WebSocketClient::heartbeatIntervalMs(c.mode), c.interval) << c.mode;
}

TEST_F(WebSocketClientTest, modeZeroNeverPingsWhileModeSevenPingsEverySecond)
{
    fakes::FakeWebSocketPeer other;
    ASSERT_TRUE(other.start());
    // Connected first, so the silent client has had at least as long to ping as the one that is
    // seen pinging twice.
    const auto silent = connectedClient(0, peer);
    const auto beating = connectedClient(7, other);
    ASSERT_TRUE(eventually([&] { return other.count(WebSocketEvent::Ping) >= 2; }));
    QList<qint64> pingTimes;
    for (const WebSocketEvent& event : other.events())
        if (event.kind == WebSocketEvent::Ping)
            pingTimes.append(event.atMs);
    // Coarse timers may fire a little early; never a lot.
    EXPECT_GE(pingTimes[1] - pingTimes[0], 800);
    EXPECT_EQ(peer.count(WebSocketEvent::Ping), 0);
}

TEST_F(WebSocketClientTest, threeUnansweredPingsCloseTheConnection)
{
    // The rule refuses every ping, so each one ends as a miss.
    peer.setPongRule([](int) { return false; });
    LogCapture log;
    const auto client = connectedClient(1, peer);
    QSignalSpy errors(client.get(), &WebSocketClient::errorOccurred);
    QSignalSpy disconnected(client.get(), &WebSocketClient::disconnected);
    ASSERT_TRUE(eventually([&] { return errors.count() >= 1 && disconnected.count() == 1; }));
    EXPECT_EQ(errors.first().first().toString(), "Heartbeat timeout: no pong response after 3 attempts.");
    EXPECT_EQ(missNumbers(log), (QList<int>{1, 2, 3}));
    const QStringList lines = log.lines();
    // Also fails if the closing line is absent: indexOf() then gives -1, which is never greater
    // than the other index.
    EXPECT_GT(lines.indexOf("Maximum heartbeat timeouts reached. Closing socket."),
              lines.indexOf("Heartbeat timeout (3/3)! No pong received."));
    EXPECT_TRUE(eventually([&] { return peer.count(WebSocketEvent::Close) == 1; }));
    EXPECT_EQ(pingsBeforeClose(peer), 3);
    // Times are the peer's own. The lower bound works out as 4 * 300 * 9 / 10 = 1080 ms, four
    // intervals less a tenth for timers that fire early.
    const QList<WebSocketEvent> events = peer.events();
    const auto firstPing = std::find_if(events.cbegin(), events.cend(),
                                        [](const WebSocketEvent& e) { return e.kind == WebSocketEvent::Ping; });
    const auto close = std::find_if(events.cbegin(), events.cend(),
                                    [](const WebSocketEvent& e) { return e.kind == WebSocketEvent::Close; });
    EXPECT_EQ(close->closeCode, 1000);
    // Given up about five intervals after the first unanswered ping: never before four.
    EXPECT_GE(close->atMs - firstPing->atMs, 4 * 300 * 9 / 10);
}

TEST_F(WebSocketClientTest, aPongAfterTwoMissesStartsTheCountAgain)
{
    // Only the third ping is answered. Pings 1 and 2 log misses 1 and 2, the pong clears the
    // count, and pings 4, 5 and 6 log 1, 2 and 3, which makes six pings before the close.
    peer.setPongRule([](int ping) { return ping == 3; });
    LogCapture log;
    const auto client = connectedClient(1, peer);
    QSignalSpy errors(client.get(), &WebSocketClient::errorOccurred);
    ASSERT_TRUE(eventually([&] { return errors.count() >= 1; }));
    EXPECT_EQ(missNumbers(log), (QList<int>{1, 2, 1, 2, 3}));
    EXPECT_TRUE(eventually([&] { return peer.count(WebSocketEvent::Close) == 1; }));
    EXPECT_EQ(pingsBeforeClose(peer), 6);
}

TEST_F(WebSocketClientTest, modeSetWhileDisconnectedAppliesAtTheNextConnection)
{
    // Mode 0 would send no pings at all, so the two pings seen below prove that the later mode was
    // used.
    WebSocketClient client(peer.url(), 0);
    client.setHeartbeatMode(1);
    EXPECT_EQ(client.heartbeatMode(), 1);
    client.open();
    EXPECT_TRUE(eventually([&] { return peer.count(WebSocketEvent::Ping) >= 2; }));
}

TEST_F(WebSocketClientTest, framesArriveAsBytesWithTheirKind)
{
    const auto client = connectedClient(0, peer);
    QSignalSpy messages(client.get(), &WebSocketClient::messageReceived);
    // One letter of two UTF-8 bytes: the text frame has to reach the receiver as those same bytes.
    peer.sendText("\xc3\xa9");
    // The length is given because the data starts with a zero byte, which would otherwise end the
    // string at once.
    peer.sendBinary(QByteArray("\x00\x01", 2));
    ASSERT_TRUE(eventually([&] { return messages.count() == 2; }));
    EXPECT_EQ(messages[0][0].toByteArray(), "\xc3\xa9");
    EXPECT_FALSE(messages[0][1].toBool());
    EXPECT_EQ(messages[1][0].toByteArray(), QByteArray("\x00\x01", 2));
    EXPECT_TRUE(messages[1][1].toBool());

    EXPECT_TRUE(client->trySendMessage("hello", false));
    client->sendMessage("bin", true);
    EXPECT_TRUE(eventually([&] { return peer.count(WebSocketEvent::Binary) == 1; }));
    const QList<WebSocketEvent> events = peer.events();
    // Frames keep their order on a connection and mode 0 puts no pings between them, so once the
    // binary frame has arrived the text frame is the event just before it.
    EXPECT_EQ(events[events.size() - 2].data, "hello");
    EXPECT_EQ(events.last().data, "bin");
}

TEST_F(WebSocketClientTest, sendingWhileDisconnectedIsRefused)
{
    WebSocketClient client(peer.url(), 0);
    QSignalSpy errors(&client, &WebSocketClient::errorOccurred);
    // The two ways of sending differ in how they refuse: trySendMessage() returns false and emits
    // nothing, while sendMessage() emits errorOccurred.
    EXPECT_FALSE(client.trySendMessage("x", false));
    EXPECT_EQ(errors.count(), 0);
    client.sendMessage("x", false);
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.first().first().toString(), "Socket not connected");
}

TEST_F(WebSocketClientTest, waitsForMessagesAndReconnectsAfterThePeerRestarts)
{
    const auto client = connectedClient(1, peer);
    QSignalSpy disconnected(client.get(), &WebSocketClient::disconnected);
    // Attached after the first connection was made, so a count of 1 below means the second one.
    QSignalSpy connected(client.get(), &WebSocketClient::connected);
    // The timer can fire only if waitForMessage() keeps the event loop running while it blocks.
    QTimer::singleShot(50, [this] { peer.sendText("first"); });
    EXPECT_EQ(client->waitForMessage(), "first");
    // Read before the peer stops, so that it can come back on the port the client's address names.
    const quint16 port = peer.port();
    QTimer::singleShot(50, [this] { peer.stop(); });
    // A lost connection ends the wait with an empty result instead of blocking on.
    EXPECT_EQ(client->waitForMessage(), "");
    ASSERT_TRUE(eventually([&] { return disconnected.count() == 1; }));

    ASSERT_TRUE(peer.start(QHostAddress(QHostAddress::LocalHost), port));
    // Connecting again takes an explicit open() on the same client.
    client->open();
    ASSERT_TRUE(eventually([&] { return connected.count() == 1; }));
    QTimer::singleShot(50, [this] { peer.sendText("back"); });
    EXPECT_EQ(client->waitForMessage(), "back");
}

TEST_F(WebSocketClientTest, closeEndsTheConnectionWithTheNormalCode)
{
    const auto client = connectedClient(2, peer);
    QSignalSpy disconnected(client.get(), &WebSocketClient::disconnected);
    client->close();
    // close() only begins the closing: the state still reads connected when it returns, and
    // disconnected follows once the event loop runs.
    EXPECT_EQ(client->state(), QAbstractSocket::ConnectedState);
    EXPECT_TRUE(eventually([&] { return disconnected.count() == 1; }));
    EXPECT_TRUE(eventually([&] { return peer.count(WebSocketEvent::Close) == 1; }));
    EXPECT_EQ(peer.events().last().closeCode, 1000);
}

TEST_F(WebSocketClientTest, destroyingAConnectedClientClosesNormallyAndQuietly)
{
    auto client = connectedClient(0, peer);
    QSignalSpy disconnected(client.get(), &WebSocketClient::disconnected);
    // The spy outlives its sender, so it can tell afterwards that destruction emitted no
    // disconnected signal, although the peer still receives a proper close frame.
    client.reset();
    EXPECT_TRUE(eventually([&] { return peer.count(WebSocketEvent::Close) == 1; }));
    EXPECT_EQ(peer.events().last().closeCode, 1000);
    EXPECT_EQ(disconnected.count(), 0);
}

} // namespace

// Command exchanges nobody waits for, against the fake engraver on a pseudo-terminal.
#include "SerialFixture.h"

#include "app/shell/ThreadHandOver.h"
#include "device/serial/ExchangeReply.h"

#include <QThread>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

using vg::device::ExchangeReply;

// The replies one caller received, in the order they came.
struct Received
{
    // Touched only on the test's own thread: every exchange that records here names a caller
    // living on that thread, so its replies arrive while a wait runs the event loop. That is why
    // there is no lock.
    std::vector<std::pair<QString, ExchangeReply>> replies;

    // The callback keeps a pointer to this object, so it has to outlive every exchange started
    // with it. The tag is copied, so a temporary string will do.
    vg::device::ExchangeDone under(const QString& tag)
    {
        return [this, tag](const ExchangeReply& reply) { replies.emplace_back(tag, reply); };
    }

    // Asks for at least this many replies, so a surplus one does not fail here. Running out of
    // time returns false.
    bool waitFor(std::size_t count) const
    {
        return QTest::qWaitFor([&] { return replies.size() >= count; }, serialWaitMs);
    }
};

// 32 characters (26 letters and 6 digits), as long as the run of sevens that the late reply below
// carries.
const std::string storedValue = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";

// The key "05" gives "WRITE05:", the stored value and ":END", with no line end. The test that
// compares the whole received stream relies on that.
std::string writeCommand(const std::string& key)
{
    return "WRITE" + key + ":" + storedValue + ":END";
}

// The fake answers the listed record commands with the given lines (none: silence).
fakes::FakeSerialOptions scripted(std::map<std::string, std::vector<std::string>> answers, int delayMs = 0)
{
    fakes::FakeSerialOptions options;
    // The map is captured by copy because the script is called long after this function has
    // returned. An unlisted command gets nullopt, which leaves the answer to the fake itself,
    // while a listed command with an empty list gets no answer at all.
    options.recordScript = [answers, delayMs](const std::string& command) -> std::optional<std::vector<std::string>> {
        const auto it = answers.find(command);
        if (it == answers.end())
            return std::nullopt;
        if (delayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        return it->second;
    };
    return options;
}

class DeviceExchange : public DeviceFixture
{
protected:
    QObject caller;
    Received received;
};

TEST_F(DeviceExchange, RepliesComeInOrderEachWithItsOwnLines)
{
    startFake(scripted({{"READ07:", {"ERROR"}}}));
    connectDevice();
    device.exchange(QString::fromStdString(writeCommand("05")), 2000, &caller, received.under("write"));
    device.exchange("READ05:", 2000, &caller, received.under("read"));
    device.exchange("READ07:", 2000, &caller, received.under("refused"));
    device.exchange("$I\n", 2000, &caller, received.under("info"));
    device.exchange("?\n", 2000, &caller, received.under("status"));
    EXPECT_TRUE(received.replies.empty()) << "nothing is handed over inside the call";

    ASSERT_TRUE(received.waitFor(5));
    const auto& r = received.replies;
    EXPECT_EQ(r[0].first, "write");
    EXPECT_EQ(r[0].second.outcome, ExchangeReply::Answered);
    EXPECT_EQ(r[0].second.lines, QStringList{"ok"});
    EXPECT_EQ(r[1].first, "read");
    // text() joins the reply's lines with "<br>", so the record and the closing "ok" show up as
    // one string.
    EXPECT_EQ(r[1].second.text(), QString::fromStdString("READ05:" + storedValue + ":END<br>ok"));
    EXPECT_EQ(r[2].first, "refused");
    EXPECT_EQ(r[2].second.outcome, ExchangeReply::Refused);
    EXPECT_EQ(r[2].second.lines, QStringList{"ERROR"});
    EXPECT_EQ(r[3].first, "info");
    EXPECT_EQ(r[3].second.outcome, ExchangeReply::Answered);
    EXPECT_TRUE(r[3].second.lines.contains("ID:1A2B3C4D"));
    EXPECT_EQ(r[3].second.lines.last(), "ok");
    EXPECT_FALSE(r[3].second.report.isReport());
    // A status report in a reply comes read, on the line's own thread.
    EXPECT_EQ(r[4].second.report.state, "Idle") << r[4].second.text().toStdString();
    EXPECT_TRUE(r[4].second.report.hasPosition);
    // The commands went out one after another, each once the one before had its reply.
    EXPECT_EQ(takeReceived(), writeCommand("05") + "READ05:READ07:$I\n?\n");
}

TEST_F(DeviceExchange, ALateReplyIsNotTakenForTheNextOne)
{
    // READ07 is answered, but only after its exchange gave up.
    startFake(scripted({{"READ07:", {"READ07:" + std::string(32, '7') + ":END", "ok"}}}, 600));
    connectDevice();
    device.exchange(QString::fromStdString(writeCommand("05")), 2000, &caller, received.under("write"));
    // The 300 ms run out halfway through the fake's 600 ms delay, so the READ07 lines arrive when
    // this exchange is over and the next one is due.
    device.exchange("READ07:", 300, &caller, received.under("late"));
    device.exchange("READ05:", 2000, &caller, received.under("next"));

    ASSERT_TRUE(received.waitFor(3));
    const auto& r = received.replies;
    EXPECT_EQ(r[1].first, "late");
    EXPECT_EQ(r[1].second.outcome, ExchangeReply::TimedOut);
    EXPECT_TRUE(r[1].second.lines.isEmpty());
    EXPECT_EQ(r[2].first, "next");
    EXPECT_EQ(r[2].second.outcome, ExchangeReply::Answered);
    // Had the late lines been taken for this exchange, the first one would start with "READ07:"
    // and carry sevens.
    EXPECT_EQ(r[2].second.lines.first(), QString::fromStdString("READ05:" + storedValue + ":END"));
}

TEST_F(DeviceExchange, SilenceEndsInTheTimeOutAndTheLineGoesOn)
{
    startFake(scripted({{"READ08:", {}}}));
    connectDevice();
    device.exchange("READ08:", 100, &caller, received.under("silent"));
    // Nothing has been written under this key, so the fake's own answer carries "Default". Getting
    // it shows that the silent exchange did not block the queue.
    device.exchange("READ09:", 2000, &caller, received.under("next"));
    ASSERT_TRUE(received.waitFor(2));
    EXPECT_EQ(received.replies[0].second.outcome, ExchangeReply::TimedOut);
    EXPECT_EQ(received.replies[1].second.outcome, ExchangeReply::Answered);
    EXPECT_EQ(received.replies[1].second.lines.first(), "READ09:Default:END");
}

TEST_F(DeviceExchange, ALostLineEndsWhatIsUnderWayAndWaiting)
{
    startFake(scripted({{"READ08:", {}}}));
    connectDevice();
    // Both limits are as long as the test's own wait, so that the exchanges end by the lost line
    // and not by their time-outs.
    device.exchange("READ08:", serialWaitMs, &caller, received.under("under way"));
    device.exchange("READ09:", serialWaitMs, &caller, received.under("waiting"));
    // The cable may go only once the fake has READ08. Then the first exchange is under way and the
    // second still waits behind it.
    receivedContaining("READ08:");
    fake->pullCable();

    ASSERT_TRUE(received.waitFor(2));
    EXPECT_EQ(received.replies[0].second.outcome, ExchangeReply::Disconnected);
    EXPECT_EQ(received.replies[1].second.outcome, ExchangeReply::Disconnected);
    // A closed line answers at once.
    device.exchange("READ09:", serialWaitMs, &caller, received.under("closed"));
    ASSERT_TRUE(received.waitFor(3));
    EXPECT_EQ(received.replies[2].second.outcome, ExchangeReply::Disconnected);
}

TEST_F(DeviceExchange, ACallerGoneBeforeItsReplyIsNotCalled)
{
    startFake(scripted({{"READ07:", {"READ07:Default:END", "ok"}}}, 200));
    connectDevice();
    auto gone = std::make_unique<QObject>();
    bool called = false;
    device.exchange("READ07:", 2000, gone.get(), [&called](const ExchangeReply&) { called = true; });
    // The fake holds its answer back for 200 ms, so the caller is destroyed while its exchange is
    // still open.
    gone.reset();
    // Exchanges are answered in order, so this reply marks the point where the one to READ07 has
    // been dealt with.
    device.exchange("READ05:", 2000, &caller, received.under("after"));
    ASSERT_TRUE(received.waitFor(1));
    EXPECT_EQ(received.replies[0].second.outcome, ExchangeReply::Answered);
    QTest::qWait(50);
    EXPECT_FALSE(called);
}

TEST_F(DeviceExchange, ACallerOnAnotherThreadHearsOnItsOwnThread)
{
    startFake();
    connectDevice();
    QThread worker;
    worker.start();
    QObject workerCaller;
    workerCaller.moveToThread(&worker);
    // Written on the worker thread and read on the test's thread, hence atomic.
    std::atomic<QThread*> heardOn{nullptr};
    QMetaObject::invokeMethod(&workerCaller, vg::handedOver([&] {
        device.exchange("READ05:", 2000, &workerCaller,
                        [&heardOn](const ExchangeReply&) { heardOn = QThread::currentThread(); });
    }));
    // This must not be an ASSERT: returning here would destroy the QThread while it still runs,
    // which ends the whole program.
    EXPECT_TRUE(QTest::qWaitFor([&] { return heardOn.load() != nullptr; }, serialWaitMs));
    EXPECT_EQ(heardOn.load(), &worker);
    worker.quit();
    worker.wait();
}

TEST_F(DeviceExchange, GarbageWithoutAnEndIsCutOff)
{
    // None of these lines is an "ok" or "ERROR", so only a limit can end the exchange.
    std::vector<std::string> garbage(2000, "#garbage#");
    startFake(scripted({{"READ07:", garbage}}));
    connectDevice();
    device.exchange("READ07:", 300, &caller, received.under("garbage"));
    device.exchange("READ05:", 2000, &caller, received.under("next"));
    ASSERT_TRUE(received.waitFor(2));
    EXPECT_EQ(received.replies[0].second.outcome, ExchangeReply::Overflow);
    EXPECT_EQ(received.replies[0].second.lines.size(), 256);
    EXPECT_EQ(received.replies[1].second.outcome, ExchangeReply::Answered);
    EXPECT_EQ(received.replies[1].second.lines.first(), "READ05:Default:END");
}

} // namespace

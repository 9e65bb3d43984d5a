// The IP probe against the fake networked engraver on loopback.
#include "tests/fakes/netengraver/FakeNetEngraver.h"

#include "device/discovery/IPAddressScan.h"
#include "device/discovery/ScanTypes.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using vg::device::DeviceInfo;
using vg::device::IPAddressScan;

namespace {

// Runs the IP scan against a scripted HTTP server on loopback and checks which replies to the
// model request become a discovery signal. A test scripts the body with answer, starts the scan
// with startScan, which also puts a fresh signal spy on it, and then uses the fake's request count
// to tell that probing took place. The body has to be scripted before the scan starts, and the
// request count runs on within a test until it is cleared.
constexpr int probeWaitMs = 10000;
const QByteArray modelPath = QByteArrayLiteral("/system/getDeviceModel");

} // namespace

class IPAddressScanTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vg::device::registerDiscoveryMetaTypes();
        ASSERT_TRUE(engraver.start());
    }

    void answer(const QByteArray& body)
    {
        fakes::HttpReply reply;
        reply.body = body;
        engraver.script(modelPath, reply);
    }

    std::unique_ptr<IPAddressScan> startScan()
    {
        vg::device::DiscoverySettings settings;
        settings.httpPort = engraver.httpPort();
        settings.scanIntervalMs = 100;
        auto scan = std::make_unique<IPAddressScan>(QVariantMap{{QStringLiteral("ip"), QStringLiteral("127.0.0.1")}},
                                                    settings);
        // The spy is attached before start, so a report made as soon as the scan runs is still
        // counted. Each call replaces the former spy, and the count begins at zero for the new
        // scan.
        spy = std::make_unique<QSignalSpy>(scan.get(), &IPAddressScan::discovery);
        scan->start();
        return scan;
    }

    // count is the total since the last clearRequests, not the number still to come; a caller that
    // wants three more passes requestCount() + 3.
    bool eventuallyAsked(int count)
    {
        return QTest::qWaitFor([&] { return engraver.requestCount() >= count; }, probeWaitMs);
    }

    fakes::FakeNetEngraver engraver;
    std::unique_ptr<QSignalSpy> spy;
};


TEST_F(IPAddressScanTest, AModelOfTheTablesIsReportedOnceAsAnHttpRecord)
{
    answer(R"({"errorcode":0,"payload":{"deviceModel":"Brimlode Vektan Q7 Pro"}})");
    const auto scan = startScan();

    ASSERT_TRUE(spy->wait(probeWaitMs));
    const DeviceInfo info = spy->at(0).at(0).value<DeviceInfo>();
    EXPECT_EQ(info.type, 3);
    EXPECT_EQ(info.connectionKind, 4);
    EXPECT_TRUE(info.version.isEmpty());
    ASSERT_TRUE(info.networkAddress);
    EXPECT_EQ(info.networkAddress->ip, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(info.networkAddress->httpPort, QString::number(engraver.httpPort()));
    EXPECT_TRUE(info.networkAddress->subnet.isEmpty());
    EXPECT_EQ(info.networkAddress->webSocketHost, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(info.networkAddress->webSocketPort, QStringLiteral("11111"));

    // It keeps answering every tick and is still one engraver.
    ASSERT_TRUE(eventuallyAsked(engraver.requestCount() + 3));
    EXPECT_EQ(spy->size(), 1);
}

TEST_F(IPAddressScanTest, AServerThatIsNoEngraverOfTheTablesIsNeverReported)
{
    // Each body holds one reason for refusal: letter case, a trailing space, a non-zero errorcode,
    // no payload, a string in place of the payload object, an array at the top, and text that is
    // not JSON.
    const QByteArray replies[] = {
        R"({"errorcode":0,"payload":{"deviceModel":"brimlode vektan q7 pro"}})",
        R"({"errorcode":0,"payload":{"deviceModel":"Brimlode Vektan Q7 Pro "}})",
        R"({"errorcode":1,"payload":{"deviceModel":"Brimlode Vektan Q7 Pro"}})",
        R"({"errorcode":0})",
        R"({"errorcode":0,"payload":"Brimlode Vektan Q7 Pro"})",
        R"(["Brimlode Vektan Q7 Pro"])",
        "<html>Brimlode Vektan Q7 Pro</html>",
    };
    for (const QByteArray& body : replies) {
        answer(body);
        engraver.clearRequests();
        const auto scan = startScan();
        // Without this wait the zero below would hold simply because nothing had been asked yet.
        ASSERT_TRUE(eventuallyAsked(2)) << body.constData();
        EXPECT_EQ(spy->size(), 0) << body.constData();
    }
}

TEST_F(IPAddressScanTest, TextThatIsNoHostNeverReachesARequest)
{
    answer(R"({"errorcode":0,"payload":{"deviceModel":"Brimlode Vektan Q7 Pro"}})");
    vg::device::DiscoverySettings settings;
    settings.httpPort = engraver.httpPort();
    settings.scanIntervalMs = 50;
    IPAddressScan scan(QVariantMap{{QStringLiteral("ip"), QStringLiteral("127.0.0.1/system/x?")}}, settings);
    QSignalSpy found(&scan, &IPAddressScan::discovery);
    scan.start();
    // At 50 ms a tick, 600 ms leaves room for about twelve ticks, so a count of zero is not just a
    // scan that had no time to ask.
    QTest::qWait(600);
    EXPECT_EQ(found.size(), 0);
    EXPECT_EQ(engraver.requestCount(), 0);
}

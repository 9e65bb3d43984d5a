// Connect tasks as the device manager drives them, against the fake networked engraver and UDP
// announcements on loopback.
#include "EngraverRecords.h"

#include "device/discovery/ConnectManager.h"
#include "device/discovery/ConnectStrategies.h"
#include "device/discovery/ScanTypes.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>
#include <gtest/gtest.h>

using vg::device::ConnectManager;
using vg::device::ConnectMode;
using vg::device::ConnectTask;
using vg::device::DeviceInfo;

namespace {

// Upper limit for waiting on a signal. It has to exceed the manual connection's standard time
// limit, which the first test sits out in full.
constexpr int taskWaitMs = 10000;

} // namespace

// Holds the fake engraver and the settings. Each manager is made inside its test, after the test
// has adjusted the settings that it is handed.
class ConnectManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Signals that cross threads can carry DeviceInfo only once the type is registered.
        vg::device::registerDiscoveryMetaTypes();
        ASSERT_TRUE(engraver.start());
        settings.httpPort = engraver.httpPort();
        settings.usbNetworkAddress = QStringLiteral("127.0.0.1");
        // A short interval keeps the repeated probes, and with them the tests, quick.
        settings.scanIntervalMs = 50;
        // Port 0 lets the system pick a free port, so parallel runs do not collide; the loopback
        // address keeps announcements on this machine.
        settings.udpPort = 0;
        settings.udpListenAddress = QHostAddress(QHostAddress::LocalHost);
    }

    // The manager derives the device type from this text, so the type numbers the tests expect
    // depend on its exact wording.
    void answerModel(const QString& model)
    {
        engraver.scriptAnswer("/system/getDeviceModel", 0, QJsonObject{{"deviceModel", model}});
    }

    fakes::FakeNetEngraver engraver;
    vg::device::DiscoverySettings settings;
};


TEST_F(ConnectManagerTest, AnAddressThatNeverAnswersGivesOneErrorWhenItsTimeIsUp)
{
    // Nothing listens on this port, so each attempt fails quickly. The failures must not end the
    // task before its time is up.
    settings.httpPort = closedTcpPort();
    ConnectManager manager(settings);
    QSignalSpy errors(&manager, &ConnectManager::discoveryError);
    QSignalSpy connects(&manager, &ConnectManager::discoverAndConnect);
    QElapsedTimer elapsed;
    elapsed.start();

    manager.connectByIp(QStringLiteral("127.0.0.3"));
    EXPECT_TRUE(manager.hasTask(ConnectMode::IPManual));
    ASSERT_TRUE(errors.wait(taskWaitMs));
    // The standard limit is left unchanged here. The error may not come early, with a little slack
    // for the timer.
    EXPECT_GE(elapsed.elapsed(), 4900);
    EXPECT_FALSE(manager.hasTask(ConnectMode::IPManual));
    // Several scan intervals of 50 ms, enough for a second error or a late probe to show.
    QTest::qWait(300);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(connects.size(), 0);
}

TEST_F(ConnectManagerTest, AnAnsweringAddressConnectsAndEndsItsScan)
{
    answerModel(QStringLiteral("Brimlode Vektan Q7 Pro"));
    // Shortened so that the 1200 ms wait below runs past it.
    settings.ipManualTimeoutMs = 800;
    ConnectManager manager(settings);
    QSignalSpy errors(&manager, &ConnectManager::discoveryError);
    QSignalSpy connects(&manager, &ConnectManager::discoverAndConnect);

    manager.connectByIp(QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(connects.wait(taskWaitMs));
    EXPECT_EQ(connects.at(0).at(0).value<DeviceInfo>().type, 3);
    // Taken once the connection is signalled; any probe sent after that would raise the count.
    const int asked = engraver.requestCount();
    // Past the time limit: no error, no more probes; the stopped task stays until stopAll.
    QTest::qWait(1200);
    EXPECT_EQ(errors.size(), 0);
    EXPECT_EQ(engraver.requestCount(), asked);
    EXPECT_TRUE(manager.hasTask(ConnectMode::IPManual));
    manager.stopAll();
    EXPECT_FALSE(manager.hasTask(ConnectMode::IPManual));
}

TEST_F(ConnectManagerTest, AFindOfAnotherTypeIsADiscoveryNotAConnection)
{
    answerModel(QStringLiteral("Brimlode Vektan R5"));
    ConnectManager manager(settings);
    QSignalSpy found(&manager, &ConnectManager::discovery);
    QSignalSpy connects(&manager, &ConnectManager::discoverAndConnect);

    // Asks for type 3 while the only engraver that answers is of type 8. The find is still
    // reported, but must not lead to a connection.
    manager.connectByType(3);
    EXPECT_TRUE(manager.hasTask(ConnectMode::IPAuto));
    ASSERT_TRUE(found.wait(taskWaitMs));
    EXPECT_EQ(found.at(0).at(0).value<DeviceInfo>().type, 8);
    EXPECT_EQ(connects.size(), 0);
}

TEST_F(ConnectManagerTest, AnAddressTypedEarlierNeverConnectsAfterAnotherWasTyped)
{
    answerModel(QStringLiteral("Brimlode Vektan Q7 Pro"));
    // Keeps the first address's answer on its way while the second address is typed.
    engraver.setDelay("/system/getDeviceModel", 300);
    ConnectManager manager(settings);
    QSignalSpy connects(&manager, &ConnectManager::discoverAndConnect);

    manager.connectByIp(QStringLiteral("127.0.0.1"));
    // The first probe must have reached the engraver before the second call; otherwise there would
    // be no late answer to drop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return engraver.requestCount() > 0; }, taskWaitMs));
    manager.connectByIp(QStringLiteral("127.0.0.3"));
    // Outlasts the 300 ms delay, so the answer to the first address has come back by now.
    QTest::qWait(1000);
    EXPECT_EQ(connects.size(), 0);
}

TEST_F(ConnectManagerTest, ModesWithoutAConnectTaskAreRefused)
{
    ConnectManager manager(settings);
    // 6 and -1 are tried as plain numbers besides the two named modes. A refusal shows as a null
    // result, not as an error signal.
    for (int mode : {int(ConnectMode::WiFiScan), int(ConnectMode::WiFiHistory), 6, -1})
        EXPECT_TRUE(manager.startConnect({mode, -1, {}}).isNull()) << mode;
    // WiFiScan is left out here: it is refused as a connect task, but startWifiScan does run a
    // task of that mode.
    for (int mode : {int(ConnectMode::WiFiHistory), 6})
        EXPECT_FALSE(vg::device::detail::CreateStrategy(mode, {}, settings)) << mode;
    // Every task of a mode has the mode's key.
    EXPECT_EQ(ConnectTask::idFor(ConnectMode::IPAuto), ConnectTask(ConnectMode::IPAuto).id());
    EXPECT_NE(ConnectTask::idFor(ConnectMode::IPAuto), ConnectTask::idFor(ConnectMode::IPManual));
}

TEST_F(ConnectManagerTest, TheWifiScanListsEveryAnnouncementUntilStopped)
{
    QUdpSocket probe;
    // Binding to port 0 makes the system choose a free port. The number is noted and the socket
    // closed, so that the scan can bind the port itself.
    probe.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0);
    settings.udpPort = probe.localPort();
    probe.close();
    ConnectManager manager(settings);
    QSignalSpy found(&manager, &ConnectManager::discovery);
    QUdpSocket sender;
    // Only the version differs between announcements. The datagram goes to the port in the
    // settings, which must be the one the manager was made with.
    const auto announce = [&](int version) {
        sender.writeDatagram(QStringLiteral(R"({"devName":"cv_laser_qm22pro","version":%1,"ip":"127.0.0.1","port":"8080"})")
                                 .arg(version)
                                 .toUtf8(),
                             QHostAddress(QStringLiteral("127.0.0.1")), settings.udpPort);
    };

    manager.startWifiScan();
    // The scan binds on its own thread; announce until it hears.
    ASSERT_TRUE(QTest::qWaitFor([&] { announce(1); return !found.isEmpty(); }, taskWaitMs));
    announce(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return found.size() == 2; }, taskWaitMs));
    EXPECT_EQ(found.at(0).at(0).value<DeviceInfo>().connectionKind, 8);

    manager.stopWifiScan();
    // Stopping ends the listening but keeps the task in the manager, as with a connect task that
    // has finished.
    EXPECT_TRUE(manager.hasTask(ConnectMode::WiFiScan));
    // Sent after the stop, so it must not be added to the two finds.
    announce(3);
    QTest::qWait(300);
    EXPECT_EQ(found.size(), 2);
}

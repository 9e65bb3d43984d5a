// The USB-network listener against the fake networked engraver, with the local addresses given.
#include "tests/fakes/netengraver/FakeNetEngraver.h"

#include "device/discovery/ConnectionListener.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QThreadPool>
#include <gtest/gtest.h>

using vg::device::ConnectionListener;

// Listeners are made inside the tests, so they are gone before the fake engraver they ask.
class ConnectionListenerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engraver.start());
        settings.usbNetworkAddress = QStringLiteral("127.0.0.1");
        settings.httpPort = engraver.httpPort();
    }

    // The given list replaces the machine's own addresses, so the result does not depend on its
    // network. The function holds its own copy and stays valid as long as the listener.
    std::unique_ptr<ConnectionListener> makeListener(const QList<QHostAddress>& local)
    {
        return std::make_unique<ConnectionListener>(settings, [local] { return local; });
    }

    fakes::FakeNetEngraver engraver;
    vg::device::DiscoverySettings settings;
};


TEST_F(ConnectionListenerTest, AKnownModelAtTheLinksAddressIsReportedWithItsType)
{
    engraver.scriptAnswer("/system/getDeviceModel", 0, QJsonObject{{"deviceModel", "Brimlode Vektan2 Pro 60W"}});
    // This address only makes the listener start asking. The one it asks, and reports below, is
    // usbNetworkAddress.
    const auto listener = makeListener({QHostAddress(QStringLiteral("192.168.4.20"))});
    QSignalSpy reported(listener.get(), &ConnectionListener::devDiscoveredType);
    listener->start();
    ASSERT_TRUE(reported.wait(10000));
    EXPECT_EQ(reported.at(0).at(0).toString(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(reported.at(0).at(1).toInt(), 6);
    listener->stop();
}

TEST_F(ConnectionListenerTest, NothingIsAskedWithoutAPrivateNetworkAddressAndNothingUnknownIsReported)
{
    // The model of the test above in lower case: names are matched by case, so this one is
    // unknown.
    engraver.scriptAnswer("/system/getDeviceModel", 0, QJsonObject{{"deviceModel", "brimlode vektan2 pro 60w"}});
    const auto offline = makeListener({QHostAddress(QStringLiteral("10.0.0.5")), QHostAddress(QStringLiteral("::1"))});
    offline->start();
    QTest::qWait(1500);
    EXPECT_EQ(engraver.requestCount(), 0);
    offline->stop();

    const auto listener = makeListener({QHostAddress(QStringLiteral("192.168.0.2"))});
    QSignalSpy reported(listener.get(), &ConnectionListener::devDiscoveredType);
    listener->start();
    // A second request gives the first answer time to have been looked at before the reports are
    // counted.
    ASSERT_TRUE(QTest::qWaitFor([&] { return engraver.requestCount() >= 2; }, 10000));
    EXPECT_EQ(reported.size(), 0);
}

TEST_F(ConnectionListenerTest, GoingAwayEndsAProbeThatWaitsOnASilentEngraver)
{
    // Accepts the connection and never answers.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    // Set before the listener is made, since makeListener hands it the settings.
    settings.httpPort = silent.serverPort();
    auto listener = makeListener({QHostAddress(QStringLiteral("192.168.0.2"))});
    listener->start();
    // The probe has connected and is now waiting for a reply, the state in which the listener has
    // to be destroyed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return silent.hasPendingConnections(); }, 10000));
    // Destroyed without a call to stop(), so the destructor alone must end the probe.
    listener.reset();
    // No pool task is left waiting: at the program's exit it would wait for an event that never comes.
    // (The probe's own limit is a second.)
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(300));
}

// Announcements of networked engravers, parsed and heard on loopback.
#include "device/discovery/NetDeviceScan.h"
#include "device/discovery/ScanTypes.h"
#include "device/discovery/UdpListener.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>
#include <gtest/gtest.h>

using vg::device::DeviceInfo;
using vg::device::detail::UdpListener;

namespace {

// The version is a JSON number and the port a string; the rejected datagrams below include one
// with the port as a number.
const QByteArray announcement =
    R"({"devName":"cv_laser_qm44","version":3,"ip":"127.0.0.1","port":"8080","subnet":"255.0.0.0"})";

const QHostAddress loopback(QStringLiteral("127.0.0.1"));

quint16 freeUdpPort()
{
    // Binding to port 0 lets the system pick a free port. The probe socket closes on return, which
    // frees the number for the scan to bind.
    QUdpSocket probe;
    probe.bind(loopback, 0);
    return probe.localPort();
}

} // namespace

TEST(UdpDiscoveryTest, AnAnnouncementGivesABroadcastRecordOfItsModel)
{
    // The second argument is the sender's address, which the ip member has to match for the
    // datagram to be accepted.
    const std::optional<DeviceInfo> info = UdpListener::parseDatagram(announcement, loopback);
    ASSERT_TRUE(info);
    // The type follows the model name: qm44 gives 8 here and qm22pro gives 3 below.
    EXPECT_EQ(info->type, 8);
    EXPECT_EQ(info->connectionKind, 8);
    EXPECT_EQ(info->version, QStringLiteral("3"));
    ASSERT_TRUE(info->networkAddress);
    EXPECT_EQ(info->networkAddress->ip, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(info->networkAddress->httpPort, QStringLiteral("8080"));
    EXPECT_EQ(info->networkAddress->subnet, QStringLiteral("255.0.0.0"));
    // The datagram says nothing of a web socket: the host repeats the ip and the parser supplies
    // the port 11111.
    EXPECT_EQ(info->networkAddress->webSocketHost, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(info->networkAddress->webSocketPort, QStringLiteral("11111"));

    // Without a version it reads as 0; the IPv4-mapped form of the sender is the same host.
    const auto unversioned = UdpListener::parseDatagram(
        R"({"devName":"cv_laser_qm22pro","ip":"127.0.0.1","port":"80"})", QHostAddress(QStringLiteral("::ffff:127.0.0.1")));
    ASSERT_TRUE(unversioned);
    EXPECT_EQ(unversioned->type, 3);
    EXPECT_EQ(unversioned->version, QStringLiteral("0"));
}

TEST(UdpDiscoveryTest, DatagramsThatAreNoTrustworthyAnnouncementGiveNothing)
{
    // Most rows spoil one thing in an otherwise good announcement: an unknown model, the name in
    // capitals, a port that is no string, has a path behind it or exceeds 65535, an ip that is not
    // the sender's, no address at all or missing. The last one carries a NUL byte inside the ip,
    // where a reader that stops at NUL would see a plain 127.0.0.1.
    const QByteArray datagrams[] = {
        "foo",
        R"(["cv_laser_qm44"])",
        R"({"devName":"cv_laser_qm99","version":3,"ip":"127.0.0.1","port":"8080"})",
        R"({"devName":"CV_LASER_QM44","version":3,"ip":"127.0.0.1","port":"8080"})",
        R"({"devName":"cv_laser_qm44","version":3,"ip":"127.0.0.1","port":8080})",
        R"({"devName":"cv_laser_qm44","version":3,"ip":"127.0.0.1","port":"80/evil"})",
        R"({"devName":"cv_laser_qm44","version":3,"ip":"127.0.0.1","port":"70000"})",
        R"({"devName":"cv_laser_qm44","version":3,"ip":"127.0.0.9","port":"8080"})",
        R"({"devName":"cv_laser_qm44","version":3,"ip":"evil.example/x?","port":"8080"})",
        R"({"devName":"cv_laser_qm44","version":3,"port":"8080"})",
        QByteArray(R"({"devName":"cv_laser_qm44","ip":"127.0.0.1)") + '\0' + R"(@elsewhere","port":"8"})",
    };
    for (const QByteArray& datagram : datagrams)
        EXPECT_FALSE(UdpListener::parseDatagram(datagram, loopback)) << datagram.constData();
}

TEST(UdpDiscoveryTest, AnnouncementsAreHeardOnEveryInterfaceUnlessAnAddressIsSet)
{
    using vg::device::DiscoverySettings;
    EXPECT_EQ(DiscoverySettings().udpListenAddress, QHostAddress(QHostAddress::Any));
    // Case and surrounding blanks do not matter.
    EXPECT_EQ(DiscoverySettings::listenAddressFromText(QStringLiteral(" ANY ")), QHostAddress(QHostAddress::Any));
    EXPECT_EQ(DiscoverySettings::listenAddressFromText(QStringLiteral("127.0.0.1")), loopback);
    // Unknown text gives a null address and not Any, so a caller can tell a mistyped setting from
    // the wish to listen everywhere.
    EXPECT_TRUE(DiscoverySettings::listenAddressFromText(QStringLiteral("lan")).isNull());
}

TEST(UdpDiscoveryTest, AnEngraverIsReportedOncePerListeningPeriod)
{
    // Comes before the spy is made, since QSignalSpy can only store arguments whose types are
    // registered.
    vg::device::registerDiscoveryMetaTypes();
    vg::device::DiscoverySettings settings;
    settings.udpPort = freeUdpPort();
    settings.udpListenAddress = loopback;
    vg::device::NetDeviceScan scan(settings);
    QSignalSpy found(&scan, &vg::device::NetDeviceScan::discovery);
    QUdpSocket sender;
    // UDP does not promise delivery, so several copies are sent; they also show that repeats are
    // dropped.
    const auto announce = [&](const QByteArray& datagram, int times) {
        for (int i = 0; i < times; ++i)
            sender.writeDatagram(datagram, loopback, settings.udpPort);
    };

    scan.start();
    EXPECT_TRUE(scan.isScanning());
    announce(announcement, 10);
    ASSERT_TRUE(found.wait(5000));
    // The wait above returns at the first signal. This pause gives the other copies time to raise
    // a second one, which the count would show.
    QTest::qWait(300);
    EXPECT_EQ(found.size(), 1);

    // Another version is another record.
    QByteArray newer = announcement;
    newer.replace("\"version\":3", "\"version\":4");
    announce(newer, 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return found.size() == 2; }, 5000));

    scan.stop();
    EXPECT_FALSE(scan.isScanning());
    // A restart forgets what was reported: the same bytes count again, once, and take the total
    // from 2 to 3.
    scan.start();
    announce(announcement, 3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return found.size() == 3; }, 5000));
    QTest::qWait(300);
    EXPECT_EQ(found.size(), 3);
}

// The engraver side against hostile peers on loopback: a status channel message of 64 MiB and one
// that never ends, a photo whose header lies about its size, datagrams of 64 KiB on the discovery
// port, a long status message and a flood of pings. Each ends with a clear error or a refusal, the
// log stays short, and the process's memory stays within its bound (MemoryGrowth.h).
#include "MemoryGrowth.h"

#include "camera/HttpCapture.h"
#include "device/discovery/UdpListener.h"
#include "net/WebSocketClient.h"
#include "tests/device/NetEngraverFixture.h"
#include "tests/fakes/FakeWebSocketPeer.h"
#include "tests/fakes/netengraver/FakeNetEngraver.h"
#include "tests/net/NetTestSupport.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>
#include <gtest/gtest.h>
#include <memory>

namespace {

using hostile::MemoryGrowth;

const QHostAddress loopback(QStringLiteral("127.0.0.1"));

int longestLine(const QStringList& lines)
{
    int longest = 0;
    for (const QString& line : lines)
        longest = qMax(longest, line.size());
    return longest;
}

struct MessageCase
{
    const char* name;
    qint64 frameBytes;
};

void PrintTo(const MessageCase& c, std::ostream* out)
{
    *out << c.name;
}

// A status channel client connected to the hostile peer, without a heartbeat, as on the USB
// network link: nothing but the client's own limits notices a peer that misbehaves.
class StatusChannelPeer
{
protected:
    void connectClient()
    {
        ASSERT_TRUE(peer.start());
        client = std::make_unique<WebSocketClient>(peer.url(), 0);
        connected = std::make_unique<QSignalSpy>(client.get(), &WebSocketClient::connected);
        errors = std::make_unique<QSignalSpy>(client.get(), &WebSocketClient::errorOccurred);
        messages = std::make_unique<QSignalSpy>(client.get(), &WebSocketClient::messageReceived);
        client->open();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !connected->isEmpty(); }, hostile::waitMs));
    }

    // The connection ended with an error of the client's own limits, and no message came.
    void expectRefusedWithoutMessage()
    {
        ASSERT_FALSE(errors->isEmpty());
        EXPECT_TRUE(errors->first().first().toString().startsWith(QStringLiteral("Status message refused: ")))
            << errors->first().first().toString().toStdString();
        EXPECT_TRUE(messages->isEmpty());
    }

    bool ended() const { return !errors->isEmpty() && client->state() == QAbstractSocket::UnconnectedState; }

    fakes::FakeWebSocketPeer peer;
    std::unique_ptr<WebSocketClient> client;
    std::unique_ptr<QSignalSpy> connected;
    std::unique_ptr<QSignalSpy> errors;
    std::unique_ptr<QSignalSpy> messages;
};

class StatusChannelAgainstHugeMessage : public ::testing::TestWithParam<MessageCase>, protected StatusChannelPeer
{
};

TEST_P(StatusChannelAgainstHugeMessage, ConnectionEndsWithAnErrorAndNoMessage)
{
    connectClient();
    nettest::LogCapture log;
    MemoryGrowth growth;

    peer.streamText(64 * hostile::mebibyte, GetParam().frameBytes);

    ASSERT_TRUE(growth.until([&] { return ended(); }));
    expectRefusedWithoutMessage();
    EXPECT_LT(longestLine(log.lines()), 1024);
    hostile::expectBounded(growth);
}

INSTANTIATE_TEST_SUITE_P(Hostile, StatusChannelAgainstHugeMessage,
                         ::testing::Values(MessageCase{"OneFrame", 64 * hostile::mebibyte},
                                           MessageCase{"SmallFrames", 16 * 1024}),
                         [](const ::testing::TestParamInfo<MessageCase>& info) { return info.param.name; });

class StatusChannelAgainstEndlessMessage : public ::testing::Test, protected StatusChannelPeer
{
};

TEST_F(StatusChannelAgainstEndlessMessage, ConnectionEndsWithAnErrorAndNoMessage)
{
    connectClient();
    QElapsedTimer clock;
    clock.start();

    peer.trickleEndlessText(100);

    ASSERT_TRUE(QTest::qWaitFor([&] { return ended(); }, hostile::waitMs));
    expectRefusedWithoutMessage();
    EXPECT_GE(clock.elapsed(), WebSocketClient::maxMessageMs - 500);
}

// Without a heartbeat nothing else would end the link, as on a USB network link.
TEST(StatusChannelAgainstPingFlood, ConnectionEndsWithAnErrorOnceTooMuchWaits)
{
    fakes::FakeWebSocketPeer peer;
    ASSERT_TRUE(peer.start());
    WebSocketClient client(peer.url(), 0);
    QSignalSpy connected(&client, &WebSocketClient::connected);
    QSignalSpy errors(&client, &WebSocketClient::errorOccurred);
    client.open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !connected.isEmpty(); }, hostile::waitMs));
    MemoryGrowth growth;

    peer.floodPings();

    // Gives up early once the growth is past its bound, so that a fault costs no more.
    const bool ended = growth.until([&] {
        return (!errors.isEmpty() && client.state() == QAbstractSocket::UnconnectedState) ||
               (hostile::sizeIsMeaningful && growth.bytes() > 2 * hostile::allowedGrowth);
    });
    ASSERT_TRUE(ended);
    hostile::expectBounded(growth);
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_TRUE(errors.first().first().toString().startsWith(QStringLiteral("Status channel closed: ")))
        << errors.first().first().toString().toStdString();
}

// A small real JPEG whose frame header then claims width x height.
QByteArray lyingJpeg(int width, int height)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    // The baseline frame header: FF C0, length (2), precision (1), height (2), width (2).
    const int frame = bytes.indexOf("\xff\xc0");
    if (frame < 0)
        return QByteArray();
    bytes[frame + 5] = char(height >> 8);
    bytes[frame + 6] = char(height & 0xff);
    bytes[frame + 7] = char(width >> 8);
    bytes[frame + 8] = char(width & 0xff);
    return bytes;
}

TEST(HostilePhoto, IsRefusedBeforeItIsDecoded)
{
    sharedHttpManager(QCoreApplication::instance())->start();
    fakes::FakeNetEngraver engraver;
    ASSERT_TRUE(engraver.start(loopback));
    engraver.updateState([](fakes::NetEngraverState& s) { s.frameSizes = QStringList{"2592x1944"}; });
    const QByteArray photo = lyingJpeg(20000, 20000);
    ASSERT_FALSE(photo.isEmpty());
    engraver.updateState([photo](fakes::NetEngraverState& s) { s.photo = photo; });
    QTemporaryDir dir;

    vg::camera::HttpCapture capture;
    CaptureConfig config;
    config.type = 1;
    config.values = {{"camera_name", "Brimlode Vektan Camera"},
                     {"host", QStringLiteral("127.0.0.1:%1").arg(engraver.httpPort())},
                     {"device_type", 3},
                     {"exposure_min", 1},
                     {"exposure_max", 2000},
                     {"exposure_default", 1}};
    ASSERT_TRUE(capture.start(config));
    ASSERT_TRUE(QTest::qWaitFor([&] { return capture.status() == CaptureStatus::Running; }, hostile::waitMs));
    ASSERT_EQ(capture.captureSize(), QSize(2592, 1944));
    QSignalSpy failures(&capture, &VGImageCaptureBase::sign_captureImageError);
    QSignalSpy photos(&capture, &VGImageCaptureBase::sign_captureImage);
    MemoryGrowth growth;

    capture.captureImage(dir.filePath(QStringLiteral("photo.jpg")));

    ASSERT_TRUE(growth.until([&] { return !failures.isEmpty(); }));
    EXPECT_EQ(failures.first().first().toString(), vg::camera::HttpCapture::unreadablePhotoText());
    EXPECT_TRUE(photos.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("photo.jpg"))));
    hostile::expectBounded(growth);
}

TEST(HostileDatagrams, OnlyCheckedAnnouncementsReachTheLog)
{
    QUdpSocket probe;
    ASSERT_TRUE(probe.bind(loopback, 0));
    const quint16 port = probe.localPort();
    probe.close();
    vg::device::detail::UdpListener listener(port, loopback);
    listener.start();
    QSignalSpy found(&listener, &vg::device::detail::UdpListener::discovery);
    nettest::LogCapture log;
    MemoryGrowth growth;
    QElapsedTimer clock;
    clock.start();

    QUdpSocket sender;
    const QByteArray huge(64 * 1024 - 100, '{');
    const QByteArray announcement =
        R"({"devName":"cv_laser_qm44","version":3,"ip":"127.0.0.1","port":"8080","subnet":"255.0.0.0"})";
    // Floods the port; the loopback may drop some, so the announcement follows each round.
    QTimer rounds;
    QObject::connect(&rounds, &QTimer::timeout, &rounds, [&] {
        for (int i = 0; i < 20; ++i)
            sender.writeDatagram(huge, loopback, port);
        sender.writeDatagram(announcement, loopback, port);
    });
    rounds.start(50);
    ASSERT_TRUE(growth.until([&] { return found.count() >= 3; }));
    rounds.stop();

    const QStringList lines = log.lines();
    EXPECT_LT(longestLine(lines), 400);
    // Refusals are counted: a line for the first, the rest wait for the next report, 10 s later.
    const int reports = lines.filter(QStringLiteral("refused")).size();
    EXPECT_GE(reports, 1);
    EXPECT_LE(reports, 1 + clock.elapsed() / 10000) << lines.join('\n').toStdString();
    EXPECT_GE(lines.filter(QStringLiteral("Engraver announcement")).size(), 3);
    hostile::expectBounded(growth);
}

class HostileStatusLog : public NetEngraverFixture
{
};

TEST_F(HostileStatusLog, ALongMessageIsLoggedByABoundedPrefixOnly)
{
    const auto device = connectedDevice();
    ASSERT_TRUE(eventually([&] { return engraver.channelConnections() == 1; }));
    nettest::LogCapture log;

    // Just within the channel's limit, and a message the device takes: framing.
    const QByteArray padding(200 * 1024, 'p');
    engraver.push(R"({"module":"printer","curState":64,"padding":")" + padding + R"("})");

    ASSERT_TRUE(eventually([&] { return device->device()->status() == Device::BUSY; }));
    EXPECT_LT(log.lines().join(QString()).size(), 4096);
    EXPECT_EQ(log.linesContaining(QStringLiteral("(204847 bytes)")).size(), 1);
}

} // namespace

// What a talkative controller leaves in the Device: replies that never end in "ok" and a console
// that only grows keep their newest part.
#include "SerialFixture.h"

#include <string>

namespace {

using DeviceBuffers = DeviceFixture;

TEST_F(DeviceBuffers, AReplyWithoutOkKeepsItsNewestLines)
{
    startFake();
    connectDevice();
    QSignalSpy replies(&device, &Device::onNewRsp);

    for (int i = 0; i < 1000; ++i)
        fake->emitLine("chatter " + std::to_string(i));
    fake->emitLine("ok");

    ASSERT_TRUE(QTest::qWaitFor([&] { return !replies.isEmpty(); }, serialWaitMs));
    const QStringList lines = replies.last().first().toString().split(QStringLiteral("<br>"));
    EXPECT_LE(lines.size(), 256);
    EXPECT_EQ(lines.last(), QStringLiteral("ok"));
    EXPECT_EQ(lines.at(lines.size() - 2), QStringLiteral("chatter 999"));
    EXPECT_FALSE(lines.contains(QStringLiteral("chatter 0")));
}

TEST_F(DeviceBuffers, TheConsoleKeepsItsNewestEntries)
{
    startFake();
    connectDevice();
    QSignalSpy replies(&device, &Device::onNewRsp);
    const std::string filler(1000, 'x');

    // Three replies of about 200 000 characters each.
    for (int round = 1; round <= 3; ++round) {
        for (int i = 0; i < 200; ++i)
            fake->emitLine("round" + std::to_string(round) + " " + filler);
        fake->emitLine("ok");
    }

    ASSERT_TRUE(QTest::qWaitFor([&] { return replies.size() >= 3; }, serialWaitMs));
    const QString console = device.bufferReqRsp();
    EXPECT_LE(console.size(), 256 * 1024);
    EXPECT_TRUE(console.contains(QStringLiteral("round3 ")));
    EXPECT_FALSE(console.contains(QStringLiteral("round1 ")));
    // Whole entries go: what is left starts a line.
    EXPECT_TRUE(console.startsWith(QStringLiteral("round"))) << console.left(40).toStdString();
}

} // namespace

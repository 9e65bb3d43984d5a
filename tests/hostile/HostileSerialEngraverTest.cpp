// A serial engraver that stops answering while it babbles one endless line: its silence is
// noticed within a few status polls, the job is held and the line given up with a message, the
// log stays short and the memory bounded (MemoryGrowth.h).
#include "MemoryGrowth.h"

#include "FakeSerialEngraver.h"
#include "device/Device.h"
#include "device/profiles/DeviceConfig.h"
#include "gcode/GcodeProgram.h"
#include "tests/device/ConnectAndWait.h"
#include "tests/net/NetTestSupport.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using hostile::MemoryGrowth;

TEST(HostileSerialEngraver, OneEndlessLineIsToldAsNotRespondingAndHoldsTheJob)
{
    fakes::FakeSerialOptions options;
    options.lineExecutionUs = 20000;
    fakes::FakeSerialEngraver fake(options);
    ASSERT_TRUE(fake.start());
    DeviceConfig config;
    config.setDisplayName(QStringLiteral("Brimlode Vektan Q7"));
    Device device;
    device.setConfig(&config);
    ASSERT_TRUE(greet(device, QString::fromStdString(fake.portPath())));
    QStringList job;
    for (int i = 0; i < 1000; ++i)
        job.append(QStringLiteral("G1 X%1 F600").arg(i % 50));
    job.append(QStringLiteral("M2"));
    device.setGCodes(GcodeProgram::fromLines(job));
    device.start();
    ASSERT_TRUE(fake.waitFor([&] { return fake.motionLines() > 3; }, hostile::waitMs));
    QSignalSpy silent(&device, &Device::notResponding);
    nettest::LogCapture log;
    MemoryGrowth growth;
    QElapsedTimer clock;
    clock.start();

    fake.floodEndlessLine();

    ASSERT_TRUE(growth.until([&] { return !silent.isEmpty(); }));
    // A few poll periods, with room for a loaded machine, not tens of seconds.
    EXPECT_LT(clock.elapsed(), 8000);
    EXPECT_EQ(device.status(), Device::DISCONNECT);
    EXPECT_FALSE(device.isPortOpen());
    EXPECT_TRUE(fake.waitFor([&] { return fake.receivedBytes().find('!') != std::string::npos; }, hostile::waitMs))
        << "the job is held where the engraver still listens";
    const int dropped = log.linesContaining(QStringLiteral("without a line end")).size();
    EXPECT_GE(dropped, 1);
    EXPECT_LE(dropped, 1 + clock.elapsed() / 5000);
    EXPECT_EQ(log.linesContaining(QStringLiteral("not responding")).size(), 1);
    hostile::expectBounded(growth);
    fake.stop();
}

} // namespace

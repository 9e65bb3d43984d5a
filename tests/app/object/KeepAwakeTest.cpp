// The computer is kept awake while an engraver is connected, against a screen-saver service on a
// session bus of the program's own: asked when the engraver connects, given back when it
// disconnects or its connection is lost, and asked again when it comes back.
#include "app/VgApplication.h"
#include "device/Device.h"
#include "device/DeviceCtl.h"
#include "device/DeviceManager.h"
#include "device/HttpDevice.h"
#include "net/HttpManager.h"
#include "net/SharedHttpManager.h"
#include "tests/app/object/ScreenSaverSession.h"
#include "tests/device/ConnectAndWait.h"
#include "tests/device/EngraverRecords.h"
#include "tests/fakes/netengraver/FakeNetEngraver.h"

#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace keepawaketest {

// Long enough for a loaded two-core machine; a passing test never waits this long.
constexpr int waitMs = 10000;

VgApplication* application()
{
    return qobject_cast<VgApplication*>(QCoreApplication::instance());
}

using KeepAwake = ScreenSaverTest;

TEST_F(KeepAwake, theComputerStaysAwakeExactlyWhileTheEngraverIsConnected)
{
    sharedHttpManager(application())->start();
    fakes::FakeNetEngraver engraver;
    ASSERT_TRUE(engraver.start());
    vg::device::HttpDevice device(nullptr, 3, networkRecordOf(engraver));
    application()->deviceManager()->setCurrentDevice(&device);
    QTest::qWait(100);
    EXPECT_EQ(screenSaver.inhibited, 0) << "nothing is asked before the engraver connects";

    ASSERT_TRUE(connectAndWait(device, waitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return screenSaver.inhibited == 1; }, waitMs));
    // A job and a focus run are connected states too; the one inhibition stands through them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return engraver.channelConnections() == 1; }, waitMs));
    engraver.push(R"({"module":"printer","curState":32})");
    ASSERT_TRUE(QTest::qWaitFor([&] { return device.device()->status() == Device::TASK; }, waitMs));
    device.device()->setStatus(Device::JOG);
    device.device()->setStatus(Device::READY);
    QTest::qWait(100);
    EXPECT_EQ(screenSaver.inhibited, 1);
    EXPECT_TRUE(screenSaver.givenBack.isEmpty());

    device.disconnect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screenSaver.givenBack == QList<uint>{7}; }, waitMs));

    // Connected again, then the engraver goes away without a word.
    ASSERT_TRUE(connectAndWait(device, waitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return screenSaver.inhibited == 2; }, waitMs));
    engraver.stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screenSaver.givenBack == (QList<uint>{7, 7}); }, waitMs));
    EXPECT_EQ(device.device()->status(), Device::DISCONNECT);

    // Another engraver made current while this one is connected: the one followed is the new one.
    engraver.start(engraver.address(), engraver.httpPort(), engraver.webSocketPort());
    ASSERT_TRUE(connectAndWait(device, waitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return screenSaver.inhibited == 3; }, waitMs));
    Device unconnected;
    application()->deviceCtl()->setCurrDevice(&unconnected);
    ASSERT_TRUE(QTest::qWaitFor([&] { return screenSaver.givenBack.size() == 3; }, waitMs));
    device.device()->setStatus(Device::JOG);
    QTest::qWait(100);
    EXPECT_EQ(screenSaver.inhibited, 3) << "the engraver no longer current is not followed";
    device.disconnect();
    application()->deviceCtl()->setCurrDevice(nullptr);
}

} // namespace keepawaketest

int main(int argc, char** argv)
{
    return runAppTestsOnPrivateBus(argc, argv);
}

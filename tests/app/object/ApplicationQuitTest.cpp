// The end of the event loop with an engraver connected: one quit sequence saves what must survive
// before the engraver is let go, and releases the rest (settings, temporary files, network, the
// system's sleep) after it, so that nothing is left running on a thread that has ended.
#include "app/VgApplication.h"
#include "device/DeviceCtl.h"
#include "device/discovery/ConnectManager.h"
#include "device/discovery/ConnectTask.h"
#include "device/DeviceManager.h"
#include "device/HttpDevice.h"
#include "net/HttpManager.h"
#include "net/SharedHttpManager.h"
#include "tests/AppTestRun.h"
#include "tests/app/object/ScreenSaverSession.h"
#include "tests/device/ConnectAndWait.h"
#include "tests/device/EngraverRecords.h"
#include "tests/fakes/netengraver/FakeNetEngraver.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>

namespace appquittest {

// Long enough for a loaded two-core machine; a passing test never waits this long.
constexpr int waitMs = 10000;

VgApplication* application()
{
    return qobject_cast<VgApplication*>(QCoreApplication::instance());
}

// What has happened at the moment the engraver is let go.
struct AtDisconnect
{
    bool materialsSaved = false;
    bool settingsWritten = false;
    bool temporaryFilesLeft = false;
    bool networkRunning = false;
    bool sleepAllowed = false;
};

using ApplicationQuit = ScreenSaverTest;

TEST_F(ApplicationQuit, theEngraverIsLetGoBetweenSavingTheMaterialsAndWritingTheSettings)
{

    HttpManager* network = sharedHttpManager(application());
    network->start();
    fakes::FakeNetEngraver engraver;
    ASSERT_TRUE(engraver.start());
    vg::device::HttpDevice device(nullptr, 3, networkRecordOf(engraver));
    application()->deviceManager()->setCurrentDevice(&device);
    ASSERT_TRUE(connectAndWait(device, waitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return engraver.channelConnections() == 1; }, waitMs));
    application()->disableSleep();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screenSaver.inhibited == 1; }, waitMs));

    const QString appDir = application()->getAppDir();
    const QString materials = appDir + "/conf/material.conf";
    const QString settings = appDir + "/conf/scorvane.conf";
    const QString leftover = appDir + "/tmp/left.vnx";
    application()->addCustomMaterial({{"materialName", "Kept at quit"}});
    QFile::remove(materials);
    QFile::remove(settings);
    QDir().mkpath(appDir + "/tmp");
    QFile left(leftover);
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.close();

    std::optional<AtDisconnect> seen;
    QObject::connect(&device, &vg::device::IDeviceBase::sigConnectionChanged, &device, [&](bool connected) {
        if (connected || seen)
            return;
        QFile saved(materials);
        seen = AtDisconnect{saved.open(QIODevice::ReadOnly) && saved.readAll().contains("Kept at quit"), QFile::exists(settings),
                            QFile::exists(leftover), network->isStarted(), !screenSaver.givenBack.isEmpty()};
    });

    // The program's own end: the event loop runs and is told to quit.
    QTimer::singleShot(0, application(), [] { QCoreApplication::quit(); });
    application()->exec();

    ASSERT_TRUE(seen.has_value()) << "the engraver was not let go";
    EXPECT_TRUE(seen->materialsSaved) << "the materials are saved while the engraver is still there";
    EXPECT_FALSE(seen->settingsWritten) << "the settings are written after the engraver is let go";
    EXPECT_TRUE(seen->temporaryFilesLeft);
    EXPECT_TRUE(seen->networkRunning) << "the engraver is let go while its network still runs";
    EXPECT_FALSE(seen->sleepAllowed);

    EXPECT_TRUE(QFile::exists(settings));
    EXPECT_FALSE(QFile::exists(leftover));
    EXPECT_FALSE(network->isStarted());
    // The system may sleep again before the application object ends, and the status channel is
    // closed: nothing of the engraver goes on over the network that has stopped.
    EXPECT_TRUE(QTest::qWaitFor([&] { return screenSaver.givenBack == QList<uint>{7}; }, waitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return engraver.channelConnections() == 0; }, waitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return device.device()->status() == Device::DISCONNECT; }, waitMs));
    application()->deviceCtl()->setCurrDevice(nullptr);
}

// A discovery that is still looking when the program ends goes with it: its threads are told
// to end while the application can still deliver events.
TEST_F(ApplicationQuit, aDiscoveryStillLookingAtTheEndDoesNotHoldTheProgram)
{
    vg::device::ConnectManager* connect = application()->deviceManager()->connectManager();
    connect->connectByType(2);
    ASSERT_TRUE(connect->hasTask(vg::device::ConnectMode::SerialManual));
    // The hang this guards against comes after the test, as the application object ends.
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::seconds(120));
        std::fprintf(stderr, "the program did not end after its last test\n");
        std::_Exit(1);
    }).detach();
}

} // namespace appquittest

int main(int argc, char** argv)
{
    return runAppTestsOnPrivateBus(argc, argv);
}

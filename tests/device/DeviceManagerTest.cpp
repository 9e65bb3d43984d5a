// The device manager against fakes on loopback: the networked engraver on 127.0.0.2 (WiFi) and
// 127.0.0.1 (its USB network link), USB ports from a list the test fills, the USB reports from a
// platform object the test raises.
#include "FakeSerialEngraver.h"
#include "FakeSerialPorts.h"
#include "EngraverRecords.h"

#include "app/shell/FactoryMode.h"
#include "device/discovery/ConnectManager.h"
#include "device/DeviceCtl.h"
#include "device/DeviceManager.h"
#include "device/HttpDevice.h"
#include "device/discovery/UsbWatcherPlatform.h"
#include "firmware/OTAManager.h"
#include "net/SharedHttpManager.h"
#include "net/HttpManager.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>

using vg::device::ConnectMode;
using vg::device::DeviceInfo;
using vg::device::DeviceManager;
using vg::device::DeviceManagerSettings;
using vg::device::IDeviceBase;

namespace {

// Long enough for a loaded two-core machine; a passing test never waits this long.
constexpr int managerWaitMs = 10000;

// Null while no test is collecting messages; the fixture points it at its own log in SetUp() and
// back to null in TearDown().
QStringList* managerLog = nullptr;
// The serial link and the scanners log from their own threads.
std::mutex managerLogMutex;

// Qt calls the handler on the thread that logs, so the lock covers both the null check and the
// append: setLog() cannot take the list away between the two. The previous handler is not called,
// so messages logged during a test are kept for counting and not printed.
void captureManagerMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    const std::lock_guard<std::mutex> lock(managerLogMutex);
    if (managerLog)
        managerLog->append(message);
}

} // namespace

// Order matters to the tests: change settings, ports and the history file first, then call
// makeManager(), and end with shutDown(), while the fakes and the controller that the manager
// works with are still alive.
class DeviceManagerTest : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, so the tests share one started HTTP manager.
    // The application object has to exist by then, as it is passed in here.
    static void SetUpTestSuite() { sharedHttpManager(QCoreApplication::instance())->start(); }

    void SetUp() override
    {
        // The list is in place before the handler that fills it, so no message is lost between the
        // two steps.
        setLog(&log);
        previousHandler = qInstallMessageHandler(captureManagerMessage);
        settings.discovery.ports = ports;
        settings.discovery.usbNetworkAddress = QStringLiteral("127.0.0.1");
        // Short intervals keep the waits far below managerWaitMs. Negative checks elsewhere rely
        // on them too: a pause of 200 ms spans four of these intervals.
        settings.discovery.scanIntervalMs = 50;
        settings.discovery.udpPort = 0;
        // Listening on loopback keeps datagrams from the machine's real network out of the tests.
        settings.discovery.udpListenAddress = QHostAddress(QHostAddress::LocalHost);
        settings.historyPath = historyPath();
        settings.usbPlatform = platform;
        settings.usbTickMs = 50;
    }
    void TearDown() override
    {
        // Runs before the fixture's members are destroyed. A scanner thread may still be logging,
        // so the pointer must be cleared here, under the lock, or it would be left pointing at a
        // destroyed list.
        qInstallMessageHandler(previousHandler);
        setLog(nullptr);
    }

    // Lies in a temporary directory that goes with the fixture, so a history written by one test
    // does not reach the next.
    QString historyPath() const { return dir.filePath(QStringLiteral("conf/NetConnectHistory.json")); }

    // QFile does not create missing directories, hence the mkpath() first. The file is flushed and
    // closed when it goes out of scope, so a manager made after this call finds the full text.
    void writeHistory(const QByteArray& json)
    {
        QDir().mkpath(dir.filePath(QStringLiteral("conf")));
        QFile file(historyPath());
        file.open(QIODevice::WriteOnly);
        file.write(json);
    }

    // Builds the manager from the settings as they stand at the call. The caller owns it; being a
    // local of the test it goes before the fixture's controller, which it holds by plain pointer.
    std::unique_ptr<DeviceManager> makeManager()
    {
        auto manager = std::make_unique<DeviceManager>(settings);
        manager->setProfileController(&controller);
        manager->initUsbWatcher();
        return manager;
    }

    // The fake on the WiFi address, connected as the current device.
    IDeviceBase* connectOverWifi(DeviceManager& manager)
    {
        // A function that returns a value cannot use ASSERT, so a failure here is recorded and the
        // method goes on. It may then return null or an unconnected device, which is why callers
        // check the result.
        EXPECT_TRUE(wifi.start(QHostAddress(QStringLiteral("127.0.0.2"))));
        manager.connectDevice(networkRecordOf(wifi, vg::device::VektanQ7Pro));
        // Waiting with qWaitFor() keeps the event loop running, which the network replies of the
        // connection need.
        EXPECT_TRUE(QTest::qWaitFor([&] { return manager.currentDevice() && manager.currentDevice()->isConnected(); },
                                    managerWaitMs));
        return manager.currentDevice();
    }

    // Counts the messages that contain text, case-sensitively, since the last clearLog().
    int logged(const QString& text) const
    {
        const std::lock_guard<std::mutex> lock(managerLogMutex);
        return int(log.filter(text).size());
    }
    // Called just before the step under test, so that messages of the preparation do not enter the
    // count.
    void clearLog()
    {
        const std::lock_guard<std::mutex> lock(managerLogMutex);
        log.clear();
    }
    static void setLog(QStringList* to)
    {
        const std::lock_guard<std::mutex> lock(managerLogMutex);
        managerLog = to;
    }

    QTemporaryDir dir;
    DeviceCtl controller;
    // Shared with the discovery through settings, so a port added or cleared while a manager is
    // running shows up in its later listings.
    std::shared_ptr<FakeSerialPorts> ports = std::make_shared<FakeSerialPorts>();
    // The tests emit this object's signals themselves, in place of real plug and unplug events.
    std::shared_ptr<vg::device::UsbWatcherPlatform> platform = std::make_shared<vg::device::UsbWatcherPlatform>();
    DeviceManagerSettings settings;
    // Idle until connectOverWifi() starts it, so a test that does not call that method has no
    // engraver on 127.0.0.2.
    fakes::FakeNetEngraver wifi;
    QStringList log;
    QtMessageHandler previousHandler = nullptr;
};

// tryConnect() hands back a device for the type and name straight away and leaves the search for
// the engraver to a task of the connect manager. Asking for the same pair again must give the same
// object.
TEST_F(DeviceManagerTest, OneDisplayNameGivesOneConnectionThatIsNotConnectedByTheManager)
{
    auto manager = makeManager();
    QSignalSpy changes(manager.get(), &DeviceManager::currDeviceChanged);
    IDeviceBase* first = manager->tryConnect(vg::device::Vektan2, QStringLiteral("Brimlode Vektan2"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->connectionKind(), vg::device::SerialConnection);
    EXPECT_TRUE(manager->connectManager()->hasTask(ConnectMode::SerialManual));
    // Clears the task of the first call. Without this the check after the second call could not
    // tell an old task from a new one.
    manager->connectManager()->stopAll();

    EXPECT_EQ(manager->tryConnect(vg::device::Vektan2, QStringLiteral("Brimlode Vektan2")), first);
    EXPECT_FALSE(manager->connectManager()->hasTask(ConnectMode::SerialManual)) << "the second call starts nothing";
    // Two calls, one signal: asking for the engraver that is already current is not announced as a
    // change.
    EXPECT_EQ(changes.size(), 1);

    // A networked model waits on the configured USB network link, never on an unchecked address.
    IDeviceBase* networked = manager->tryConnect(vg::device::VektanQ7Pro, QStringLiteral("Q7 Pro"));
    ASSERT_TRUE(networked->deviceInfo().networkAddress);
    EXPECT_EQ(networked->deviceInfo().networkAddress->ip, QStringLiteral("127.0.0.1"));
    // The networked type gets the IPAuto task where the serial type above got SerialManual.
    EXPECT_TRUE(manager->connectManager()->hasTask(ConnectMode::IPAuto));
    manager->shutDown();
}

TEST_F(DeviceManagerTest, TheCurrentEngraverIsHandedToTheUpdateCheckOutsideFactoryMode)
{
    // The same steps run twice. Outside factory mode the update check must have moved on from the
    // first device to the second; in factory mode it must hold none.
    for (const bool factory : {false, true}) {
        SCOPED_TRACE(factory);
        factoryMode = factory;
        auto manager = makeManager();
        vg::device::feature::OTAManager updates;
        // Attached before there is a current device, so the update check has to learn of both
        // devices from the manager as they come.
        updates.followCurrentDevice(manager.get());
        manager->tryConnect(vg::device::Vektan2, QStringLiteral("Brimlode Vektan2"));
        IDeviceBase* second = manager->tryConnect(vg::device::VektanQ7Pro, QStringLiteral("Q7 Pro"));
        EXPECT_EQ(updates.attachedDevice(), factory ? nullptr : second);
        manager->shutDown();
    }
    // A global that outlives the test, so it is put back for the tests that follow. The loop uses
    // EXPECT and not ASSERT, so this line is reached even after a failed check.
    factoryMode = false;
}

// The test keeps ownership of the device. The manager has to notice the deletion by itself, and
// currentDevice() must then give null and not a dangling pointer.
TEST_F(DeviceManagerTest, AnEngraverHandedInAndDeletedByItsOwnerIsNoLongerCurrent)
{
    auto manager = makeManager();
    auto device = std::make_unique<vg::device::HttpDevice>(nullptr, vg::device::VektanQ7Pro);
    manager->setCurrentDevice(device.get());
    ASSERT_EQ(manager->currentDevice(), device.get());
    device.reset();
    EXPECT_EQ(manager->currentDevice(), nullptr);
    manager->shutDown();
}

TEST_F(DeviceManagerTest, AConnectedNetworkedEngraverEntersTheHistoryAndIsLetGoOnASwitch)
{
    auto manager = makeManager();
    // Set up before connecting, because the history may change while connectOverWifi() is still
    // waiting.
    QSignalSpy history(manager.get(), &DeviceManager::historyIpListChanged);
    // A QPointer turns null when the device is deleted, so the test can keep watching a device
    // that the manager lets go.
    QPointer<IDeviceBase> overWifi = connectOverWifi(*manager);
    ASSERT_TRUE(overWifi);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !history.isEmpty(); }, managerWaitMs));
    EXPECT_EQ(manager->ipList(), QStringList{"127.0.0.2"});
    // A second manager built from the same settings shares nothing with the first but the history
    // file, so its list shows what was really saved.
    EXPECT_EQ(DeviceManager(settings).ipList(), QStringList{"127.0.0.2"}) << "written to the file";

    // The connected address again: nothing is started or replaced.
    manager->tryConnectByIp(QStringLiteral("127.0.0.2"));
    EXPECT_FALSE(manager->connectManager()->hasTask(ConnectMode::IPManual));
    manager->connectDevice(networkRecordOf(wifi, vg::device::VektanQ7Pro));
    // A replacement could be queued for a later turn of the event loop; the pause gives it the
    // chance to show up before the check that nothing changed.
    QTest::qWait(100);
    EXPECT_EQ(manager->currentDevice(), overWifi.data());

    manager->tryConnect(vg::device::Vektan2, QStringLiteral("Brimlode Vektan2"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !overWifi->isConnected(); }, managerWaitMs)) << "the previous engraver is let go";
    // Were it still heard, its news would start a removal check of the new, portless engraver.
    clearLog();
    // Raised by hand, since the released engraver may send no report of its own. Slots connected
    // directly on this thread have run by the time emit returns.
    emit overWifi->device()->onStatusChanged();
    EXPECT_EQ(logged(QStringLiteral("Device not available on check")), 0);
    manager->shutDown();
}

TEST_F(DeviceManagerTest, ConnectingToAnotherAddressDisconnectsFirst)
{
    auto manager = makeManager();
    QPointer<IDeviceBase> overWifi = connectOverWifi(*manager);
    ASSERT_TRUE(overWifi);
    fakes::FakeNetEngraver other;
    // Same IP as the first fake. Two servers listening on one IP need different ports, so the IP
    // alone cannot tell these engravers apart and the manager has to compare more than that.
    ASSERT_TRUE(other.start(QHostAddress(QStringLiteral("127.0.0.2"))));
    manager->connectDevice(networkRecordOf(other, vg::device::VektanQ7Pro));
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager->currentDevice() != overWifi.data(); }, managerWaitMs));
    // The old device may be deleted between two polls, so the null test comes first and counts as
    // disconnected.
    EXPECT_TRUE(QTest::qWaitFor([&] { return overWifi.isNull() || !overWifi->isConnected(); }, managerWaitMs));
    EXPECT_EQ(manager->currentDevice()->deviceInfo().networkAddress, networkRecordOf(other).networkAddress);
    // The released connection is deleted once its pending calls are done.
    EXPECT_TRUE(QTest::qWaitFor([&] { return overWifi.isNull(); }, managerWaitMs));
    manager->shutDown();
}

TEST_F(DeviceManagerTest, TheAutomaticScanFollowsWhatIsPluggedInElseTheHistory)
{
    const struct
    {
        const char* name;
        QByteArray history;
        // Without a vendor no port is added, which stands for nothing being plugged in.
        std::optional<quint16> vendor, product;
        QString serialNumber;
        // No value means that none of the three modes checked below may have a task.
        std::optional<ConnectMode> started;
        QString logLine;
    } cases[] = {
        {"networked model on USB", R"({"ipList":["127.0.0.2"]})", networkVendor, networkProduct, "QM22PRO",
         ConnectMode::IPAuto, "DeviceManager: has http usb device launch auto scan"},
        {"serial engraver on USB", {}, serialVendor, serialProduct, {}, ConnectMode::SerialAuto,
         "DeviceManager: has serial device launch auto scan"},
        {"WiFi address first", R"({"ipList":["127.0.0.2","127.0.0.1"]})", {}, {}, {}, ConnectMode::IPManual, {}},
        {"USB network link first", R"({"ipList":["127.0.0.1","127.0.0.2"]})", {}, {}, {}, std::nullopt, {}},
        {"no history", {}, {}, {}, {}, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one directory, so the file of the row before has to go first.
        QFile::remove(historyPath());
        if (!c.history.isEmpty())
            writeHistory(c.history);
        ports->clear();
        if (c.vendor)
            ports->add(QStringLiteral("/dev/ttyFAKE0"), c.vendor, c.product, c.serialNumber);
        // Forgets the lines of earlier rows, so the count of exactly one belongs to this row's
        // scan.
        clearLog();
        auto manager = makeManager();
        manager->launchAutoScan();
        // Comparing an optional without a value to a mode gives false, so the rows that expect no
        // task check that all three modes are idle.
        for (const auto mode : {ConnectMode::SerialAuto, ConnectMode::IPAuto, ConnectMode::IPManual})
            EXPECT_EQ(manager->connectManager()->hasTask(mode), c.started == mode) << mode;
        if (!c.logLine.isEmpty())
            EXPECT_EQ(logged(c.logLine), 1);
        manager->shutDown();
    }
}

TEST_F(DeviceManagerTest, OnlyATypedAddressThatNeverAnswersIsReported)
{
    // Nothing listens on this port, and the short timeout ends the attempt after about 300 ms
    // instead of keeping the test waiting.
    settings.discovery.httpPort = closedTcpPort();
    settings.discovery.ipManualTimeoutMs = 300;
    // A single WiFi address makes the automatic scan use IPManual, the mode a typed address uses
    // too. The two cases therefore differ in who asked, not in how the search runs.
    writeHistory(R"({"ipList":["127.0.0.3"]})");
    auto manager = makeManager();
    QSignalSpy errors(&controller, &DeviceCtl::tryConnectByIPError);

    manager->launchAutoScan();
    // Makes sure the task did start; otherwise the wait for its end would succeed at once and
    // prove nothing.
    ASSERT_TRUE(manager->connectManager()->hasTask(ConnectMode::IPManual));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !manager->connectManager()->hasTask(ConnectMode::IPManual); }, managerWaitMs));
    // An error signal may arrive after the task is gone, so the check for none waits a little
    // longer. The pause after the second attempt does the same for a duplicate report.
    QTest::qWait(100);
    EXPECT_EQ(errors.size(), 0) << "the user never typed the stale entry";

    manager->tryConnectByIp(QStringLiteral("127.0.0.3"));
    ASSERT_TRUE(errors.wait(managerWaitMs));
    QTest::qWait(100);
    EXPECT_EQ(errors.size(), 1);
    manager->shutDown();
}

TEST_F(DeviceManagerTest, ANetworkedEngraverPluggedInWhileOnWifiIsOfferedItsUsbLink)
{
    fakes::FakeNetEngraver usbLink;
    ASSERT_TRUE(usbLink.start(QHostAddress(QStringLiteral("127.0.0.1"))));
    // The USB link is looked for by configured address and port, so both ports must be those the
    // fake got. The WiFi fake needs no such setting, because its record is made from the fake
    // itself.
    settings.discovery.httpPort = usbLink.httpPort();
    settings.usbLinkWebSocketPort = usbLink.webSocketPort();
    auto manager = makeManager();
    ASSERT_TRUE(connectOverWifi(*manager));
    QSignalSpy offers(&controller, &DeviceCtl::openWifiToUsbDlg);

    // Listed before the attach event is raised, so that a look at the ports prompted by the event
    // already finds the engraver.
    ports->add(QStringLiteral("/dev/ttyFAKE0"), networkVendor, networkProduct, QStringLiteral("QM22PRO"));
    emit platform->deviceAttached(QStringLiteral("/sys/fake"));
    ASSERT_TRUE(offers.wait(managerWaitMs));
    // The offered type stays pending until the user answers; cancelling clears it and leaves the
    // WiFi connection as it was offered.
    EXPECT_EQ(manager->pendingUsbType(), vg::device::VektanQ7Pro);
    manager->cancelUsbNetDevice();
    EXPECT_FALSE(manager->pendingUsbType());

    // After a refusal a new offer needs a new plugging in. The 200 ms are four USB ticks of 50 ms,
    // enough for the removal to be noticed before the same port is listed again.
    ports->clear();
    emit platform->deviceDetached();
    QTest::qWait(200);
    ports->add(QStringLiteral("/dev/ttyFAKE0"), networkVendor, networkProduct, QStringLiteral("QM22PRO"));
    emit platform->deviceAttached(QStringLiteral("/sys/fake"));
    ASSERT_TRUE(offers.wait(managerWaitMs));
    manager->connectUsbNetDevice();
    // The WiFi device is connected as well, so being connected is not enough; the address shows
    // that the switch to the USB link has taken place.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const IDeviceBase* current = manager->currentDevice();
            return current && current->isConnected() && current->deviceInfo().networkAddress
                   && current->deviceInfo().networkAddress->ip == QStringLiteral("127.0.0.1");
        },
        managerWaitMs));
    EXPECT_EQ(manager->currentDevice()->device()->connectionMethod(), Device::USB);
    manager->shutDown();
}

TEST_F(DeviceManagerTest, APulledSerialEngraverIsLookedForAndTakenBackWhenItReturns)
{
    fakes::FakeSerialEngraver engraver;
    ASSERT_TRUE(engraver.start());
    ports->add(QString::fromStdString(engraver.portPath()), serialVendor, serialProduct);
    auto manager = makeManager();
    manager->launchAutoScan();
    // Compares the port name too, because the engraver later returns on another port and a
    // connection to the old one must not pass.
    const auto connectedTo = [&](const fakes::FakeSerialEngraver& fake) {
        const IDeviceBase* current = manager->currentDevice();
        return current && current->isConnected() && current->deviceInfo().serialAddress
               && current->deviceInfo().serialAddress->portName == QString::fromStdString(fake.portPath());
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return connectedTo(engraver); }, managerWaitMs));

    clearLog();
    // The port leaves the list before the link breaks. In the other order, a check set off by the
    // broken link could still find the port and keep the engraver.
    ports->clear();
    engraver.pullCable();
    ASSERT_TRUE(QTest::qWaitFor([&] { return logged(QStringLiteral("Device not available on check, removing and launching scan")) == 1; },
                                managerWaitMs));
    // The lost engraver stays the current device, only disconnected, while a SerialManual task
    // searches for it.
    EXPECT_FALSE(manager->currentDevice()->isConnected());
    EXPECT_TRUE(manager->connectManager()->hasTask(ConnectMode::SerialManual));

    // Plugged in again it comes back on a new port, and the running task finds it.
    fakes::FakeSerialEngraver back;
    ASSERT_TRUE(back.start());
    ports->add(QString::fromStdString(back.portPath()), serialVendor, serialProduct);
    EXPECT_TRUE(QTest::qWaitFor([&] { return connectedTo(back); }, managerWaitMs));
    manager->shutDown();
}

TEST_F(DeviceManagerTest, AfterAFirmwareUpdateTheEngraverIsLookedForAfresh)
{
    // A serial engraver: a fresh connection on the same port takes its place, after the signal.
    fakes::FakeSerialEngraver engraver;
    ASSERT_TRUE(engraver.start());
    ports->add(QString::fromStdString(engraver.portPath()), serialVendor, serialProduct);
    auto manager = makeManager();
    manager->launchAutoScan();
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager->currentDevice() && manager->currentDevice()->isConnected(); },
                                managerWaitMs));
    QPointer<IDeviceBase> updated = manager->currentDevice();
    // A copy, because the device it comes from is deleted before the test ends.
    const DeviceInfo address = updated->deviceInfo();
    QSignalSpy changes(manager.get(), &DeviceManager::currDeviceChanged);
    emit updated->device()->sigFirmwareUpdateFinished();
    EXPECT_EQ(manager->currentDevice(), updated.data()) << "not replaced inside its own signal";
    // The replacement comes from a later turn of the event loop, so the device that sent the
    // signal is not deleted while its own emit is running.
    ASSERT_TRUE(changes.wait(managerWaitMs));
    IDeviceBase* fresh = manager->currentDevice();
    EXPECT_NE(fresh, updated.data());
    EXPECT_EQ(fresh->deviceInfo().serialAddress, address.serialAddress);
    EXPECT_FALSE(fresh->isConnected()) << "the engraver's return on its port connects it";
    // Asking by type and name now gives the new device, so it has taken the place of the old one
    // in the manager's lookup too.
    EXPECT_EQ(manager->tryConnect(static_cast<vg::device::EDeviceType>(fresh->deviceType()), fresh->displayName()), fresh);
    EXPECT_TRUE(QTest::qWaitFor([&] { return updated.isNull(); }, managerWaitMs));
    manager->shutDown();

    // A networked engraver restarts: the automatic scan runs once it has had the time to.
    ports->clear();
    ports->add(QStringLiteral("/dev/ttyFAKE0"), networkVendor, networkProduct, QStringLiteral("QM22PRO"));
    // Set before the second manager is built, and long enough for the test to look at the log once
    // before the delay ends.
    settings.firmwareRestartMs = 200;
    auto networked = makeManager();
    IDeviceBase* current = connectOverWifi(*networked);
    ASSERT_TRUE(current);
    clearLog();
    emit current->device()->sigFirmwareUpdateFinished();
    const QString scanLine = QStringLiteral("DeviceManager: has http usb device launch auto scan");
    // After 50 of the 200 ms the scan must not have begun. The wait that follows then expects its
    // line exactly once.
    QTest::qWait(50);
    EXPECT_EQ(logged(scanLine), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return logged(scanLine) == 1; }, managerWaitMs));
    networked->shutDown();
}

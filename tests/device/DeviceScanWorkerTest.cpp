// The scan worker on its thread: which scanners a batch runs, one report per engraver, and stops
// that come quickly and cleanly whatever the scanners are doing.
#include "FakeSerialEngraver.h"
#include "FakeSerialPorts.h"
#include "SilentTerminal.h"
#include "tests/fakes/netengraver/FakeNetEngraver.h"

#include "device/discovery/DeviceScanManager.h"
#include "device/discovery/DeviceScanWorker.h"
#include "device/discovery/ScanTypes.h"
#include "device/discovery/SerialMonitor.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QUdpSocket>
#include <gtest/gtest.h>
#include <memory>

using vg::device::DeviceInfo;
using vg::device::DeviceScanWorker;

namespace {

// An upper limit for things that should happen; the checks that nothing happens use short fixed
// pauses instead.
constexpr int workerWaitMs = 10000;

} // namespace

class DeviceScanWorkerTest : public ::testing::Test
{
protected:
    void SetUp() override { vg::device::registerDiscoveryMetaTypes(); }

    // Settings that keep a scan on the fake port list and loopback. The interval is a parameter
    // because the tests need anything from 1 ms to 100 ms between rounds.
    vg::device::DiscoverySettings settings(int intervalMs = 100) const
    {
        vg::device::DiscoverySettings s;
        s.ports = ports;
        s.scanIntervalMs = intervalMs;
        s.udpPort = 0;
        s.udpListenAddress = QHostAddress(QHostAddress::LocalHost);
        return s;
    }

    // A networked engraver on loopback that names model, reached at the USB network link's address.
    bool startEngraver(const QString& model)
    {
        // Scripted before the start, so the first request already gets this model name.
        engraver.scriptAnswer("/system/getDeviceModel", 0, QJsonObject{{"deviceModel", model}});
        return engraver.start();
    }

    vg::device::DiscoverySettings engraverSettings() const
    {
        // Call after startEngraver(): the port of the fake is read here, and it has to be
        // listening by then.
        auto s = settings(50);
        s.httpPort = engraver.httpPort();
        s.usbNetworkAddress = QStringLiteral("127.0.0.1");
        return s;
    }

    std::shared_ptr<FakeSerialPorts> ports = std::make_shared<FakeSerialPorts>();
    fakes::FakeNetEngraver engraver;
};

struct BatchCase
{
    int flags;
    QVariantMap params;
    QList<int> scanners;
};


TEST_F(DeviceScanWorkerTest, FlagsChooseTheScannersOfABatchInTheirOrder)
{
    const QVariantMap ip{{QStringLiteral("ip"), QStringLiteral("127.0.0.1")}};
    // Flags add up: 7 is 4 + 2 + 1 and runs as 4, 1, 2. Flag 16 needs an address and then runs
    // alone, so 17 with one gives just 16. Without an address, or with no flags, the batch is
    // empty but is still announced.
    const BatchCase cases[] = {
        {7, {}, {4, 1, 2}},
        {16, ip, {16}},
        {17, ip, {16}},
        {16, {}, {}},
        {0, {}, {}},
        {5, {}, {4, 1}},
    };
    for (const BatchCase& c : cases) {
        DeviceScanWorker worker(settings());
        QSignalSpy batches(&worker, &DeviceScanWorker::batchStarted);
        worker.start(c.flags, c.params);
        ASSERT_TRUE(batches.wait(workerWaitMs)) << c.flags;
        EXPECT_EQ(batches.at(0).at(0).value<QList<int>>(), c.scanners) << c.flags;
        // A second start while it runs changes nothing.
        worker.start(1, {});
        QTest::qWait(50);
        EXPECT_EQ(batches.size(), 1);
        worker.stop();
        // A repeated stop must do no harm. After it the worker belongs to the thread that made it
        // again, where it is also destroyed.
        worker.stop();
        EXPECT_EQ(worker.thread(), QThread::currentThread());
    }
}

TEST_F(DeviceScanWorkerTest, AnEngraverIsReportedOnceOnTheOwnersThread)
{
    ASSERT_TRUE(startEngraver(QStringLiteral("Brimlode Vektan R5")));
    DeviceScanWorker worker(engraverSettings());
    QSignalSpy found(&worker, &DeviceScanWorker::discovery);
    QThread* receivedOn = nullptr;
    QObject receiver;
    QObject::connect(&worker, &DeviceScanWorker::discovery, &receiver, [&] { receivedOn = QThread::currentThread(); });

    worker.start(16, {{QStringLiteral("ip"), QStringLiteral("127.0.0.1")}});
    ASSERT_TRUE(found.wait(workerWaitMs));
    EXPECT_EQ(found.at(0).at(0).value<DeviceInfo>().type, 8);
    // The spy hears the signal on the worker's thread; the receiver's slot comes queued after it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return receivedOn != nullptr; }, workerWaitMs));
    EXPECT_EQ(receivedOn, QThread::currentThread());
    // Six intervals of 50 ms give the scanner time to find the same engraver again; it must not be
    // reported a second time.
    QTest::qWait(300);
    EXPECT_EQ(found.size(), 1);
    worker.stop();
}

TEST_F(DeviceScanWorkerTest, AStopDuringASilentProbeReturnsAtOnce)
{
    SilentTerminal silent;
    ASSERT_FALSE(silent.path().isEmpty());
    ports->add(silent.path(), serialVendor, serialProduct);
    DeviceScanWorker worker(settings(50));
    worker.start(1, {});
    // Waits until the probe's question has reached the terminal, so the stop below falls in the
    // time when the scanner is waiting for an answer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return silent.received().contains("$I"); }, workerWaitMs));

    QElapsedTimer stopping;
    stopping.start();
    worker.stop();
    // The stop has to break off the wait for an answer, not sit through it.
    EXPECT_LT(stopping.elapsed(), 500);
}

TEST_F(DeviceScanWorkerTest, AStopEndsOnceTheApplicationObjectIsGone)
{
    // The program's teardown destroys its application object before the discovery it owns; the
    // scan thread then drops every event. Each stop runs in a child held by a watchdog.
    for (const char* when : {"starting", "idle", "probing", "task"}) {
        QProcess child;
        // The child's normal output goes straight to the console, while its error output is kept
        // for the failure message below.
        child.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        child.start(QStringLiteral(SCORVANE_BINARY_DIR "/tests/device/scan_stop_child"), {QString::fromLatin1(when)});
        // A hang cannot be ended from within the same process. The parent allows 20 seconds, then
        // kills the child and collects it, so one hung case does not block the rest.
        const bool ended = child.waitForFinished(2 * workerWaitMs);
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        EXPECT_TRUE(ended) << when << ": the stop hung";
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << when;
        EXPECT_EQ(child.exitCode(), 0) << when << ": " << child.readAllStandardError().toStdString();
    }
}

TEST_F(DeviceScanWorkerTest, ManyStartStopCyclesWithProbesInFlight)
{
    fakes::FakeSerialOptions slow;
    // A low baud rate makes the answers slow, so workers are destroyed in the middle of a reply.
    // The silent terminal adds probes that get no reply at all.
    slow.baud = 9600;
    fakes::FakeSerialEngraver fake(slow);
    ASSERT_TRUE(fake.start());
    SilentTerminal silent;
    ports->add(QString::fromStdString(fake.portPath()), serialVendor, serialProduct);
    ports->add(silent.path(), serialVendor, serialProduct);
    // The same path again under the networked ids, so scanners looking for either kind have
    // something to find.
    ports->add(QString::fromStdString(fake.portPath()), networkVendor, networkProduct);
    const QVariantMap ip{{QStringLiteral("ip"), QStringLiteral("127.0.0.1")}};
    for (int i = 0; i < 1000; ++i) {
        auto worker = std::make_unique<DeviceScanWorker>(settings(1));
        // Two rounds of three use flags 7; the third probes the address with 16. So rounds 0 and 1
        // scan ports and network, round 2 the IP.
        worker->start(i % 3 == 2 ? 16 : 7, i % 3 == 2 ? ip : QVariantMap());
        // Every fiftieth round gets 20 ms to get going. The others are destroyed right after the
        // start, and the destructor has to do the stopping, as stop() is not called.
        if (i % 50 == 0)
            QTest::qWait(20);
        worker.reset();
    }
    // There is no value to compare; getting here without a crash or a hang is the result.
    SUCCEED();
}

TEST_F(DeviceScanWorkerTest, TheScanManagerRelaysItsWorkerAndItsPortMonitor)
{
    ASSERT_TRUE(startEngraver(QStringLiteral("Brimlode Vektan Q7 Pro")));
    vg::device::DeviceScanManager manager(engraverSettings());
    QSignalSpy found(&manager, &vg::device::DeviceScanManager::discovery);
    QSignalSpy changed(&manager, &vg::device::DeviceScanManager::deviceChanged);

    manager.startScan(2);
    ASSERT_TRUE(found.wait(workerWaitMs));
    EXPECT_EQ(found.at(0).at(0).value<DeviceInfo>().type, 3);
    manager.stopScan();

    // Added before the monitor starts, so these two ports form its starting point and must not be
    // reported.
    ports->add(QStringLiteral("/dev/ttyBUILTIN"), std::nullopt, std::nullopt);
    ports->add(QStringLiteral("/dev/ttyACM0"), serialVendor, serialProduct);
    manager.startMonitor(vg::device::SerialScanFlag);
    QTest::qWait(300);
    // Ports present at launch are the baseline; a port without a product id never counts.
    EXPECT_EQ(changed.size(), 0);
    ports->add(QStringLiteral("/dev/ttyBUILTIN2"), std::nullopt, std::nullopt);
    QTest::qWait(300);
    EXPECT_EQ(changed.size(), 0);
    // Two ports plugged in together count as one change, and the signal names the kind of scan to
    // run, not the ports.
    ports->add(QStringLiteral("/dev/ttyACM1"), serialVendor, serialProduct);
    ports->add(QStringLiteral("/dev/ttyACM2"), serialVendor, serialProduct);
    ASSERT_TRUE(changed.wait(workerWaitMs));
    EXPECT_EQ(changed.at(0).at(0).value<vg::device::ScanTypes>(), vg::device::ScanTypes(vg::device::SerialScanFlag));
    // Ports that disappear are reported as well, which makes the second signal.
    ports->clear();
    ASSERT_TRUE(changed.wait(workerWaitMs));
    manager.stopMonitor();
    ports->add(QStringLiteral("/dev/ttyACM3"), serialVendor, serialProduct);
    QTest::qWait(300);
    // Still two: after stopMonitor() a new port goes unnoticed.
    EXPECT_EQ(changed.size(), 2);
}

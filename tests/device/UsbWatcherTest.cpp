// The USB watcher driven by a platform object the test raises, over a port list the test fills.
#include "FakeSerialEngraver.h"
#include "FakeSerialPorts.h"

#include "device/discovery/UdevUsbMonitor.h"
#include "device/discovery/UsbWatcher.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using vg::device::UsbDeviceInfo;
using vg::device::UsbWatcher;
using vg::device::UsbWatcherPlatform;

namespace {

// Handed to the watcher as its tick; the pauses below are multiples of it, so they scale along
// when it changes.
constexpr int tickMs = 50;
constexpr int watchWaitMs = 5000;

// Qt's message handler is a plain function and cannot capture the fixture, so this pointer leads
// it to the running test's log. It is null between tests.
QStringList* capturedLog = nullptr;

void captureMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (capturedLog)
        capturedLog->append(message);
}

} // namespace

// Gives each test a fresh platform and port list, and records the watcher's signals and all Qt log
// messages for the test to count.
class UsbWatcherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before the handler is installed so that no message is lost; TearDown undoes both in
        // reverse order.
        capturedLog = &log;
        previousHandler = qInstallMessageHandler(captureMessage);
    }
    void TearDown() override
    {
        qInstallMessageHandler(previousHandler);
        capturedLog = nullptr;
    }

    // Ports listed before this call count as present at start, later ones as arrivals. The lambdas
    // write to the fixture's lists, so the watcher must not outlive the fixture; the tests keep it
    // in a local variable.
    std::unique_ptr<UsbWatcher> makeWatcher()
    {
        auto watcher = std::make_unique<UsbWatcher>(platform, ports, tickMs);
        QObject::connect(watcher.get(), &UsbWatcher::deviceAttached, [this](const UsbDeviceInfo& info) { attached.append(info); });
        QObject::connect(watcher.get(), &UsbWatcher::deviceDetached, [this](const UsbDeviceInfo& info) { detached.append(info); });
        return watcher;
    }

    // Counts the messages that contain the text, so a fragment of the log line is enough.
    int logged(const QString& text) const { return int(log.filter(text).size()); }

    // Shared with the watcher: the test keeps its own reference to raise signals and change the
    // ports while the watcher runs.
    std::shared_ptr<UsbWatcherPlatform> platform = std::make_shared<UsbWatcherPlatform>();
    std::shared_ptr<FakeSerialPorts> ports = std::make_shared<FakeSerialPorts>();
    QList<UsbDeviceInfo> attached;
    QList<UsbDeviceInfo> detached;
    QStringList log;
    QtMessageHandler previousHandler = nullptr;
};

struct UsbModelCase
{
    quint16 vendorId;
    quint16 productId;
    const char* serialNumber;
    int expected;
};


TEST(UsbDeviceInfoTest, TheModelComesFromTheIdsOrTheWholeSerialNumber)
{
    // The serial number has to match as a whole but in any case: qm22pro gives 3, QM22PRO-1 gives
    // -1. It helps only together with known ids, so QM44 with vendor 0 and QM22PRO with
    // 0x0403:0x6001 stay at -1.
    const UsbModelCase cases[] = {
        {networkVendor, networkProduct, "QM22PRO", 3},
        {networkVendor, networkProduct, "qm22pro", 3},
        {networkVendor, networkProduct, "QM44", 8},
        {networkVendor, networkProduct, "QM22PRO-1", -1},
        {networkVendor, networkProduct, "", -1},
        {serialVendor, serialProduct, "QM44", 8},
        {serialVendor, serialProduct, "QM22PRO", 3},
        {serialVendor, serialProduct, "ABC", -1},
        {0, serialProduct, "QM44", -1},
        {0x0403, 0x6001, "QM22PRO", -1},
    };
    for (const UsbModelCase& c : cases) {
        UsbDeviceInfo info;
        info.vendorId = c.vendorId;
        info.productId = c.productId;
        info.serialNumber = QString::fromLatin1(c.serialNumber);
        EXPECT_EQ(info.deviceType(), c.expected) << c.vendorId << ":" << c.productId << " " << c.serialNumber;
    }
}

TEST_F(UsbWatcherTest, AnArrivingNetworkedEngraverIsWokenThenAnnounced)
{
    fakes::FakeSerialEngraver engraver;
    ASSERT_TRUE(engraver.start());
    const auto watcher = makeWatcher();
    // Added after the watcher is made, or it would belong to the ports present at start and not be
    // announced.
    ports->add(QString::fromStdString(engraver.portPath()), networkVendor, networkProduct, QStringLiteral("QM22PRO"));

    emit platform->deviceAttached(QStringLiteral("/sys/bus/usb/1-1"));
    // A second report while looking neither logs nor renews the tries.
    emit platform->deviceAttached(QStringLiteral("/sys/bus/usb/1-1"));
    // No event loop has run since the signals, so the line must be logged during the emit itself.
    EXPECT_EQ(logged(QStringLiteral("Trigger timer retrieval")), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !attached.isEmpty(); }, watchWaitMs));
    // The wake-up command is already there when the announcement arrives, which shows their order.
    EXPECT_NE(engraver.receivedBytes().find("M503\n"), std::string::npos);
    EXPECT_EQ(attached.first().deviceType(), 3);
    EXPECT_EQ(attached.first().portName, QString::fromStdString(engraver.portPath()));

    // Known now: not announced again, and the watcher stopped looking.
    emit platform->deviceAttached(QStringLiteral("/sys/bus/usb/1-1"));
    // Eight ticks are 400 ms, longer than the five ticks (250 ms) a look lasts. The look begun by
    // the third signal has thus run out and logged its one timeout; the first look ended by
    // finding the engraver and logged none.
    QTest::qWait(tickMs * 8);
    EXPECT_EQ(attached.size(), 1);
    EXPECT_EQ(logged(QStringLiteral("no device found within timeout")), 1);
}

TEST_F(UsbWatcherTest, OtherPortsDoNotEndTheLookBeforeTheEngraversPortAppears)
{
    const auto watcher = makeWatcher();
    // These ids belong to no known model, yet the port is still announced on arrival; it just does
    // not end the look.
    ports->add(QStringLiteral("/dev/ttyUSB7"), 0x0403, 0x6001);
    emit platform->deviceAttached(QStringLiteral("/sys/bus/usb/1-2"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return attached.size() == 1; }, watchWaitMs));
    // No new platform signal is raised here, so the engraver must be found by the look that is
    // already running. It has to appear before the five ticks are used up.
    ports->add(QStringLiteral("/dev/ttyACM3"), serialVendor, serialProduct, QStringLiteral("QM44"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return attached.size() == 2; }, watchWaitMs));
    EXPECT_EQ(attached.at(1).deviceType(), 8);
    QTest::qWait(tickMs * 8);
    EXPECT_EQ(logged(QStringLiteral("no device found within timeout")), 0);
}

TEST_F(UsbWatcherTest, FiveTicksWithoutAnEngraverEndTheLook)
{
    // With no ports listed each tick finds nothing, and the look ends after about 5 * 50 = 250 ms,
    // well within watchWaitMs.
    const auto watcher = makeWatcher();
    emit platform->deviceAttached(QStringLiteral("/sys/bus/usb/1-3"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return logged(QStringLiteral("no device found within timeout")) == 1; },
                                watchWaitMs));
    QTest::qWait(tickMs * 4);
    EXPECT_EQ(logged(QStringLiteral("no device found within timeout")), 1);
    EXPECT_TRUE(attached.isEmpty());
}

TEST_F(UsbWatcherTest, EngraversPresentAtStartAreListedNotAnnouncedAndRemovalsAreReported)
{
    // Only the first port is expected in the list: its ids are enough without a serial number,
    // while the second has no ids and the third has foreign ones.
    ports->add(QStringLiteral("/dev/ttyACM0"), serialVendor, serialProduct);
    ports->add(QStringLiteral("/dev/ttyS0"), std::nullopt, std::nullopt);
    ports->add(QStringLiteral("/dev/ttyUSB0"), 0x0403, 0x6001);
    const auto watcher = makeWatcher();
    const QList<UsbDeviceInfo> present = watcher->attachedDevices();
    ASSERT_EQ(present.size(), 1);
    EXPECT_EQ(present.first().portName, QStringLiteral("/dev/ttyACM0"));

    // The detach signal names no device, so the watcher has to learn from the port list what is
    // gone. The list is therefore emptied before the signal.
    ports->setPorts({});
    emit platform->deviceDetached();
    emit platform->deviceDetached();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !detached.isEmpty(); }, watchWaitMs));
    // Leaves time for the second detach signal to show; two signals for one removal must give one
    // report.
    QTest::qWait(tickMs * 4);
    ASSERT_EQ(detached.size(), 1);
    EXPECT_EQ(detached.first().portName, QStringLiteral("/dev/ttyACM0"));
    EXPECT_TRUE(attached.isEmpty());
}

TEST(UdevUsbMonitorTest, UsbIdsAreReadFromTheEventProperties)
{
    quint16 vendor = 0;
    quint16 product = 0;
    // The ids are hexadecimal text without a prefix.
    EXPECT_TRUE(vg::device::UdevUsbMonitor::parseUsbIds(QStringLiteral("1d6b"), QStringLiteral("0104"), QString(), vendor, product));
    EXPECT_EQ(vendor, 0x1D6B);
    EXPECT_EQ(product, 0x0104);
    // With both id properties empty, the ids come from the first two parts of the combined text:
    // 303a/4001/100 gives 0x303A and 0x4001.
    EXPECT_TRUE(vg::device::UdevUsbMonitor::parseUsbIds(QString(), QString(), QStringLiteral("303a/4001/100"), vendor, product));
    EXPECT_EQ(vendor, 0x303A);
    EXPECT_EQ(product, 0x4001);
    EXPECT_FALSE(vg::device::UdevUsbMonitor::parseUsbIds(QString(), QString(), QStringLiteral("garbage"), vendor, product));
    // Five digits do not fit 16 bits and are refused, not cut down to 1d6b.
    EXPECT_FALSE(vg::device::UdevUsbMonitor::parseUsbIds(QStringLiteral("1d6b0"), QStringLiteral("0104"), QString(), vendor, product));
}

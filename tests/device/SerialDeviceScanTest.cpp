// The serial scanner against the fake engraver on a pseudo-terminal listed as a USB port.
#include "FakeSerialEngraver.h"
#include "FakeSerialPorts.h"

#include "device/discovery/ScanTypes.h"
#include "device/discovery/SerialDeviceScan.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using vg::device::DeviceInfo;
using vg::device::SerialDeviceScan;

namespace {

// Checks which listed serial ports the scanner talks to, what it asks them and which model it
// reports from the answers. A test shapes a fake engraver, starts it, lists its pseudo-terminal in
// the shared port list under chosen USB ids, and only then starts the scan. Results are read from
// two sides: the signal spy holds the reports, and the bytes the fake received show which
// questions went out and how often. The fake has to be running before its port name can be asked
// for.
constexpr int scanWaitMs = 10000;

// Counts matches that do not overlap, since the search resumes behind the one just found:
// "$I\n$I\n" holds "$I\n" twice. needle must not be empty, because an empty one is found at the
// same place again and the loop would not end.
int occurrences(const std::string& text, const std::string& needle)
{
    int count = 0;
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size()))
        ++count;
    return count;
}

} // namespace

class SerialDeviceScanTest : public ::testing::Test
{
protected:
    void SetUp() override { vg::device::registerDiscoveryMetaTypes(); }

    void startFake(fakes::FakeSerialOptions options = {})
    {
        fake = std::make_unique<fakes::FakeSerialEngraver>(options);
        ASSERT_TRUE(fake->start());
    }

    QString portName() const { return QString::fromStdString(fake->portPath()); }

    std::unique_ptr<SerialDeviceScan> startScan()
    {
        vg::device::DiscoverySettings settings;
        // The scan and the fixture share one port list, so a test decides through its own pointer
        // what the scan finds there.
        settings.ports = ports;
        settings.scanIntervalMs = 100;
        auto scan = std::make_unique<SerialDeviceScan>(settings);
        spy = std::make_unique<QSignalSpy>(scan.get(), &SerialDeviceScan::discovery);
        scan->start();
        return scan;
    }

    bool eventuallyReceived(const std::string& needle, int count = 1)
    {
        return QTest::qWaitFor([&] { return occurrences(fake->receivedBytes(), needle) >= count; }, scanWaitMs);
    }

    DeviceInfo reported(int index = 0) const { return spy->at(index).at(0).value<DeviceInfo>(); }

    void TearDown() override
    {
        // A test that never called startFake has no fake to stop.
        if (fake)
            fake->stop();
    }

    std::shared_ptr<FakeSerialPorts> ports = std::make_shared<FakeSerialPorts>();
    std::unique_ptr<fakes::FakeSerialEngraver> fake;
    std::unique_ptr<QSignalSpy> spy;
};

struct SerialModelCase
{
    std::string firmware;
    int width;   // $130
    int height;  // $131
    int expected;
};

class SerialModelTest : public SerialDeviceScanTest, public ::testing::WithParamInterface<SerialModelCase>
{
};


TEST_P(SerialModelTest, ReportsTheModelOfTheFirmwareNameOnce)
{
    const SerialModelCase& c = GetParam();
    fakes::FakeSerialOptions options;
    options.buildInfo = {"[VER:1.1h.20240101:]", c.firmware, "ID:1A2B3C4D"};
    // The fake reports the work area as settings 130 and 131, which lets a row choose the size as
    // well as the name.
    options.settings[130] = std::to_string(c.width);
    options.settings[131] = std::to_string(c.height);
    startFake(options);
    ports->add(portName(), serialVendor, serialProduct);
    const auto scan = startScan();

    ASSERT_TRUE(spy->wait(scanWaitMs));
    const DeviceInfo info = reported();
    EXPECT_EQ(info.type, c.expected);
    EXPECT_EQ(info.connectionKind, 2);
    ASSERT_TRUE(info.serialAddress);
    EXPECT_EQ(info.serialAddress->portName, portName());
    EXPECT_EQ(info.serialAddress->vendorId, serialVendor);
    EXPECT_EQ(info.serialAddress->productId, serialProduct);
    EXPECT_FALSE(info.networkAddress);

    // An answered port is not asked again while it stays listed.
    QTest::qWait(500);
    // The 500 ms above cover about five ticks of 100 ms, enough for a second report or a second
    // question to show.
    EXPECT_EQ(spy->size(), 1);
    EXPECT_EQ(occurrences(fake->receivedBytes(), "$I\n"), 1);
}

// Types 5 and 6 carry the same firmware name apart from letter case and differ in height, 415
// against 400, so both the name and the size matter in these rows. Several names are in lower or
// mixed case, and some carry a version behind them.
INSTANTIATE_TEST_SUITE_P(FirmwareNames, SerialModelTest,
                         ::testing::Values(SerialModelCase{"QM-11 V1.0", 400, 415, 0},
                                           SerialModelCase{"qm11-pro v2", 400, 415, 1},
                                           SerialModelCase{"QM22-MASTER V1.2.3", 381, 305, 2},
                                           SerialModelCase{"Qm33-Master V3", 400, 415, 4},
                                           SerialModelCase{"QM33-Pro-MASTER V1", 400, 415, 5},
                                           SerialModelCase{"QM33-PRO-MASTER V1", 400, 400, 6},
                                           SerialModelCase{"qm33-s-master", 355, 390, 7}),
                         [](const ::testing::TestParamInfo<SerialModelCase>& info) {
                             // The expected type becomes the test's name suffix, as in Type5.
                             // GoogleTest needs these names to be unique, so a second row for the
                             // same type calls for a different suffix.
                             return "Type" + std::to_string(info.param.expected);
                         });

TEST_F(SerialDeviceScanTest, AFirmwareWithoutAKnownNameButAMachineStateIsTheFirstModel)
{
    fakes::FakeSerialOptions options;
    options.buildInfo = {"[VER:1.1h.20240101:]", "[OPT:VZL,15,128]"};
    startFake(options);
    ports->add(portName(), serialVendor, serialProduct);
    const auto scan = startScan();

    ASSERT_TRUE(spy->wait(scanWaitMs));
    EXPECT_EQ(reported().type, 0);
    // The build information is asked three times before the state is.
    const std::string received = fake->receivedBytes();
    // Neither build information line names a model, so the question is repeated; the count is
    // exact because a fourth "$I" would mean that the scanner did not move on to the state query.
    EXPECT_EQ(occurrences(received, "$I\n"), 3);
    EXPECT_GE(occurrences(received, "?"), 1);
}

TEST_F(SerialDeviceScanTest, TheNetworkedModelOverItsSerialLinkIsNotReported)
{
    for (const std::string& name : {std::string("QM22PRO-MASTER V2"), std::string("qm22pro laser master")}) {
        fakes::FakeSerialOptions options;
        options.buildInfo = {name};
        startFake(options);
        // Drops the port of the round before, so that the new fake's port is the only one listed.
        ports->setPorts({});
        ports->add(portName(), serialVendor, serialProduct);
        const auto scan = startScan();
        ASSERT_TRUE(eventuallyReceived("$I\n"));
        QTest::qWait(400);
        EXPECT_EQ(spy->size(), 0) << name;
        // No report does not mean no answer: after some four more ticks the question has still
        // gone out only once, so a recognised but unreported port is left alone too.
        EXPECT_EQ(occurrences(fake->receivedBytes(), "$I\n"), 1) << name;
        fake->stop();
    }
}

TEST_F(SerialDeviceScanTest, AWorkAreaWithoutHeightIsAskedAgainOnTheNextTick)
{
    fakes::FakeSerialOptions options;
    options.buildInfo = {"QM33-Pro-MASTER V1"};
    // The name is known, but without setting 131 the height is absent from the settings report,
    // and this is a name whose model depends on the height.
    options.settings.erase(131);
    startFake(options);
    ports->add(portName(), serialVendor, serialProduct);
    const auto scan = startScan();

    // The second "$$" shows that an incomplete answer does not settle the port, unlike a complete
    // one, which is asked for only once.
    ASSERT_TRUE(eventuallyReceived("$$\n", 2));
    EXPECT_EQ(spy->size(), 0);
}

TEST_F(SerialDeviceScanTest, TheNetworkedModelsPortGetsOnlyTheWakeUpLine)
{
    startFake();
    ports->add(portName(), networkVendor, networkProduct);
    const auto scan = startScan();

    ASSERT_TRUE(eventuallyReceived("M503\n", 2));
    // Searching for the bare "$" covers the build information and the settings query at once.
    EXPECT_EQ(occurrences(fake->receivedBytes(), "$"), 0);
    EXPECT_EQ(spy->size(), 0);
}

TEST_F(SerialDeviceScanTest, PortsOfNoEngraverAndPortsTheProgramHoldsAreNeverOpened)
{
    // These fakes are declared before the scan and are therefore destroyed after it, so the scan
    // never outlives the ports it was given.
    fakes::FakeSerialEngraver noProductId;
    fakes::FakeSerialEngraver otherUsb;
    fakes::FakeSerialEngraver held;
    ASSERT_TRUE(noProductId.start() && otherUsb.start() && held.start());
    ports->add(QString::fromStdString(noProductId.portPath()), serialVendor, std::nullopt);
    ports->add(QString::fromStdString(otherUsb.portPath()), 0x0403, 0x6001);
    const QString heldName = QString::fromStdString(held.portPath());
    ports->add(heldName, serialVendor, serialProduct);
    // The claim has to stay in a named variable: the port counts as held by the program until the
    // reset further down.
    vg::device::PortClaim claim = vg::device::claimSerialPort(heldName);
    // The one engraver listed after them shows that the ticks ran.
    startFake();
    ports->add(portName(), networkVendor, networkProduct);
    const auto scan = startScan();

    ASSERT_TRUE(eventuallyReceived("M503\n", 3));
    // Three wake-up lines on the last listed port have gone out by now, so these zeros are not the
    // result of checking too early.
    EXPECT_EQ(noProductId.bytesReceived(), 0u);
    EXPECT_EQ(otherUsb.bytesReceived(), 0u);
    EXPECT_EQ(held.bytesReceived(), 0u);

    // Released, it is probed like any other.
    claim.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return held.receivedBytes().find("$I\n") != std::string::npos; }, scanWaitMs));
}

// The stand-alone serial port list: probes of new ports against the fake serial engraver, and the
// port picker's model.
#include "FakeSerialPorts.h"
#include "SerialFixture.h"

#include "device/profiles/DeviceConfig.h"
#include "device/DeviceCtl.h"
#include "device/SerialPortInfoCtl.h"
#include "device/SerialPortInfoModel.h"

#include <QSerialPortInfo>
#include <QTest>
#include <gtest/gtest.h>

using vg::device::SerialPortInfoCtl;
using vg::device::SerialPortInfoModel;

// Each wait runs the event loop, which the list's timers and the fake engraver's replies need in
// order to make progress.
TEST(SerialPortListTest, ANewPortIsProbedOnceAndTheCurrentDeviceGoesWithItsPort)
{
    fakes::FakeSerialEngraver engraver;
    ASSERT_TRUE(engraver.start());
    const QString port = QString::fromStdString(engraver.portPath());
    const auto ports = std::make_shared<FakeSerialPorts>();
    ports->add(QStringLiteral("/dev/ttyS0"), std::nullopt, std::nullopt);
    DeviceCtl deviceCtl;
    SerialPortInfoCtl list(&deviceCtl, ports, 50);
    // The engraver already runs, but only /dev/ttyS0 is listed so far, so a count of 0 shows that
    // nothing is written to a port before it appears in the list.
    QTest::qWait(200);
    EXPECT_EQ(engraver.bytesReceived(), 0u);

    ports->add(port, serialVendor, serialProduct);
    ASSERT_TRUE(QTest::qWaitFor([&] { return engraver.receivedBytes().find("$I") != std::string::npos; }, 20000));
    // The probe's last words, then silence: the port is not probed again while it stays.
    QTest::qWait(1500);
    // Taken after the quiet 1500 ms, so late bytes of the first probe are not mistaken for a
    // second one.
    const std::string handshake = engraver.receivedBytes();
    QTest::qWait(500);
    EXPECT_EQ(engraver.receivedBytes(), handshake);

    // Declared before the device, so the profile outlives the device that was given its address.
    DeviceConfig profile;
    profile.setDisplayName(QStringLiteral("Brimlode Vektan Q7"));
    Device current;
    current.setConfig(&profile);
    ASSERT_TRUE(greet(current, port));
    deviceCtl.setCurrDevice(&current);
    // Emptying the list stands for pulling the plug. The engraver keeps running, so the disconnect
    // has to come from the missing port.
    ports->setPorts({});
    ASSERT_TRUE(QTest::qWaitFor([&] { return deviceCtl.currDevice() != &current; }, 5000));
    EXPECT_FALSE(deviceCtl.currDevice()->hasProfile());
    EXPECT_EQ(current.status(), Device::DISCONNECT);
}

TEST(SerialPortListTest, ThePickerStartsWithDisconnect)
{
    SerialPortInfoModel model;
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.data(model.index(0), SerialPortInfoModel::ProtName).toString(), QStringLiteral("Disconnect"));

    // The system lists no ports here; two unnamed ones stand in.
    QList<QSerialPortInfo> ports{QSerialPortInfo(), QSerialPortInfo()};
    model.setSerialPortInfos(&ports);
    ASSERT_EQ(model.rowCount(), 3);
    // Row 0 stays fixed and ports follow from row 1, so two ports make 3 rows and row 3 is past
    // the end.
    EXPECT_EQ(model.data(model.index(0), SerialPortInfoModel::ProtName).toString(), QStringLiteral("Disconnect"));
    EXPECT_TRUE(model.data(model.index(2), SerialPortInfoModel::ProtName).isValid());
    EXPECT_FALSE(model.data(model.index(3), SerialPortInfoModel::ProtName).isValid());
    EXPECT_FALSE(model.data(model.index(1), Qt::UserRole).isValid());
    // 257 is Qt::UserRole + 1, which is why asking for Qt::UserRole itself gives no data.
    EXPECT_EQ(model.roleNames(), (QHash<int, QByteArray>{{257, "ProtName"}}));
}

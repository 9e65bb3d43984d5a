// The profile controller with a device manager: choosing a profile connects with it, the selected
// power reaches the connected engraver, and the connect commands reach the manager.
#include "SerialFixture.h"

#include "../QtPrinters.h"
#include "device/DeviceCtl.h"
#include "device/discovery/DeviceInfoModel.h"
#include "device/DeviceManager.h"
#include "device/SerialPortDevice.h"

#include <memory>
#include <vector>

namespace {

using vg::device::DeviceInfo;
using vg::device::SerialAddress;
using vg::device::SerialPortDevice;

// Answers tryConnect with a serial connection on the given port (none without a port) and records
// what it was asked.
class StubDeviceManager : public vg::device::DeviceManager
{
public:
    // The request is recorded before the port is looked at, so a failed attempt is counted too.
    // The type is written as its number, which gives entries such as "tryConnect:2,Brimlode Vektan
    // Q7".
    vg::device::IDeviceBase* tryConnect(vg::device::EDeviceType type, const QString& key) override
    {
        calls << QStringLiteral("tryConnect:%1,%2").arg(type).arg(key);
        if (port.isEmpty())
            return nullptr;
        // The stub owns the connections and hands out plain pointers. These stay valid when the
        // vector grows, because it moves the unique_ptrs and not the connections.
        made.push_back(connection(type, port, profileController()));
        setCurrentDevice(made.back().get());
        return made.back().get();
    }
    void connectDevice(const DeviceInfo& info) override
    {
        calls << QStringLiteral("connectDevice:") + info.serialAddress.value_or(SerialAddress()).portName;
    }
    void controlWifiScan(int op) override { calls << QStringLiteral("controlWifiScan:%1").arg(op); }

    // Builds a connection without opening it. It gets no manager, and an empty port name will do
    // for a test that needs just its state object.
    static std::unique_ptr<SerialPortDevice> connection(int type, const QString& port, DeviceCtl* profiles)
    {
        DeviceInfo info;
        info.serialAddress = SerialAddress{port};
        return std::make_unique<SerialPortDevice>(nullptr, type, info, profiles);
    }

    QString port;
    QStringList calls;
    std::vector<std::unique_ptr<SerialPortDevice>> made;
};

class ControllerWithManager : public SerialFixture
{
protected:
    // The link is needed in both directions: the controller passes its connect requests to the
    // manager, and the manager's connections use the controller's profiles.
    void SetUp() override
    {
        controller.setDeviceManager(&manager);
        manager.setProfileController(&controller);
    }

    // Declared before the manager and so destroyed after it: the connections that the stub owns
    // were given a pointer to this controller.
    DeviceCtl controller;
    StubDeviceManager manager;
};

} // namespace

TEST_F(ControllerWithManager, ChoosingAProfileConnectsWithIt)
{
    EXPECT_FALSE(controller.setCurrConfigIdxByQml(5)) << "no connection could be made";
    EXPECT_EQ(manager.calls, QStringList{QStringLiteral("tryConnect:2,Brimlode Vektan Q7")});

    startFake();
    manager.port = port();
    // Goes back to profile 2, so that choosing 5 is a change again. This setter does not ask the
    // manager for a connection, which is why the count further down is 2: the failed attempt and
    // the real one.
    controller.setCurrConfigIdx(2);
    // Not connected yet: the greeting is answered later, and then the power is taken over.
    EXPECT_FALSE(controller.setCurrConfigIdxByQml(5));
    ASSERT_EQ(manager.made.size(), 1u);
    Device* state = manager.made.back()->device();
    EXPECT_EQ(controller.currDevice(), state);
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->status() == Device::READY; }, serialWaitMs));
    // The engraver named its power (10 W), which is the profile's only one.
    EXPECT_EQ(controller.powerIndex(), 0);

    EXPECT_TRUE(controller.setCurrConfigIdxByQml(5));
    EXPECT_EQ(manager.calls.size(), 2) << "the current profile needs no new connection";
    // An index of -1 disconnects the engraver but leaves the selected profile at 5.
    EXPECT_FALSE(controller.setCurrConfigIdxByQml(-1));
    EXPECT_EQ(state->status(), Device::DISCONNECT);
    EXPECT_EQ(controller.currConfigIdx(), 5);
}

TEST_F(ControllerWithManager, SelectedPowerReachesTheConnectedEngraver)
{
    // The networked model's profile pairs 2 W with kind 1 (IR) and 20 W with kind 0.
    std::unique_ptr<SerialPortDevice> connection = StubDeviceManager::connection(vg::device::VektanQ7Pro, QString(), &controller);
    manager.setCurrentDevice(connection.get());
    Device* state = connection->device();
    ASSERT_EQ(controller.currDevice(), state);
    // Profile 6 was never chosen here; the controller follows the type of the connection that
    // became current.
    EXPECT_EQ(controller.currConfigIdx(), 6);
    EXPECT_EQ(controller.powerTypes(), (QList<vg::device::LaserType>{1, 0}));
    EXPECT_EQ(controller.powerIndex(), 1);

    // Powers and kinds are paired by index, so choosing index 0 must move both together: 2 W and
    // kind 1.
    controller.setPowerIndex(0);
    EXPECT_EQ(state->devicePower(), 2.0);
    EXPECT_EQ(state->getConfig()->curPowerType(), 1);
    EXPECT_EQ(controller.getPowerString(), QStringLiteral("2-IR"));

    QSignalSpy changed(&controller, &DeviceCtl::powerIndexChanged);
    controller.setPowerIndex(5);
    // Index 5 lies outside the two powers. The controller takes it and signals the change, but the
    // engraver must keep its 2 W and kind 1, as there is no value to hand on.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(state->devicePower(), 2.0);
    EXPECT_EQ(state->getConfig()->curPowerType(), 1);
}

TEST_F(ControllerWithManager, ConnectCommandsReachTheManager)
{
    vg::device::DeviceInfoModel* found = controller.wifiInfoModel();
    DeviceInfo info;
    info.type = vg::device::VektanR5;
    info.serialAddress = SerialAddress{QStringLiteral("ttyFOUND")};
    found->appendDeviceInfo(info);

    // The list has one entry, so -1 and 1 lie just outside it on either side and must lead to no
    // request; only row 0 may.
    controller.tryConnectByWifi(-1);
    controller.tryConnectByWifi(1);
    controller.tryConnectByWifi(0);
    EXPECT_TRUE(manager.calls.isEmpty()) << "connected only after the click was handled";
    // Runs the event loop, which the postponed connecting needs in order to happen.
    QTest::qWait(20);
    EXPECT_EQ(manager.calls, QStringList{QStringLiteral("connectDevice:ttyFOUND")});

    manager.calls.clear();
    controller.restartWifiScan();
    // The old finds are dropped at once, and the scan commands must come in this order, 1 before
    // 0.
    EXPECT_EQ(found->count(), 0);
    EXPECT_EQ(manager.calls, (QStringList{QStringLiteral("controlWifiScan:1"), QStringLiteral("controlWifiScan:0")}));
}

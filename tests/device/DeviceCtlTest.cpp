/*
 * Tests the profile controller on its own, without a device manager: its list of engraver
 * profiles, the values it mirrors from the current one, the choice of power, the rotary kits and
 * the current device. Selecting a profile copies its values into the controller, and a write to
 * such a value goes back into that profile. A Device made current receives the controller's
 * profiles, while its own profile decides which one is selected. The rotary diameter is set
 * through a separate WkGCode object, and the kit tests put the kit back to 0 when they are done.
 */
#include "app/shell/SystemConfigCtl.h"
#include "device/profiles/DeviceConfig.h"
#include "device/Device.h"
#include "device/DeviceCtl.h"
#include "gcode/WkGCode.h"

#include <memory>

#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(DeviceCtl, ConstructionSelectsProfileTwo)
{
    DeviceCtl controller;
    ASSERT_EQ(controller.deviceConfigs().size(), 8);
    EXPECT_EQ(controller.currConfigIdx(), 2);
    EXPECT_EQ(controller.displayName(), QStringLiteral("Brimlode Vektan2"));
    EXPECT_EQ(controller.powers(), (QList<double>{12, 22, 40}));
    EXPECT_EQ(controller.size(), QSizeF(400, 415));
    // Index 1 in the row 12, 22, 40 is 22, the power that a new profile starts with.
    EXPECT_EQ(controller.powerIndex(), 1);
    // There is a current device even before anything is connected, and it already holds the eight
    // profiles.
    ASSERT_NE(controller.currDevice(), nullptr);
    EXPECT_EQ(controller.currDevice()->profiles().configs.size(), 8);
    EXPECT_EQ(controller.getDeviceConfigIndex(QStringLiteral("Brimlode Vektan Q7")), 5);
    // Names are compared with their case, and -1 stands for no match.
    EXPECT_EQ(controller.getDeviceConfigIndex(QStringLiteral("brimlode vektan q7")), -1);
}

TEST(DeviceCtl, ConnectCommandsWithoutADeviceManagerFailQuietly)
{
    DeviceCtl controller;
    EXPECT_FALSE(controller.tryConnect());
    EXPECT_FALSE(controller.setCurrConfigIdxByQml(5));
    // Disconnecting counts as done when there is nothing to disconnect, while the attempts to
    // connect above report failure.
    EXPECT_TRUE(controller.tryDisconnect());
    controller.startWifiScan();
    controller.tryConnectByIP(QStringLiteral("127.0.0.1"));
    controller.resetSize();
    EXPECT_EQ(controller.size(), QSizeF(400, 415));
}

TEST(DeviceCtl, SelectingAProfileMirrorsItsValues)
{
    DeviceCtl controller;
    QSignalSpy index(&controller, &DeviceCtl::currConfigIdxChanged);
    controller.setCurrConfigIdx(6);
    EXPECT_EQ(controller.powers(), (QList<double>{2, 20}));
    EXPECT_EQ(controller.size(), QSizeF(358, 268));
    EXPECT_EQ(controller.laserOriginIndex(), 0);
    EXPECT_EQ(controller.focalLength(), 32.0);
    EXPECT_EQ(index.count(), 1);
    // Selecting the current profile again is no change and must stay silent.
    controller.setCurrConfigIdx(6);
    EXPECT_EQ(index.count(), 1);

    // A mirror write lands in the current profile and comes back when it is selected again.
    controller.setLaserOffset(QPointF(3, 4));
    EXPECT_EQ(controller.deviceConfigs().at(6)->laserOffset(), QPointF(3, 4));
    // Profile 0 has an offset of its own, so the 3, 4 has to vanish from the mirror here and can
    // come back from profile 6 alone.
    controller.setCurrConfigIdx(0);
    EXPECT_EQ(controller.laserOffset(), QPointF(0, 0));
    controller.setCurrConfigIdx(6);
    EXPECT_EQ(controller.laserOffset(), QPointF(3, 4));
}

TEST(DeviceCtl, ProfileListEdits)
{
    DeviceCtl controller;
    QSignalSpy changed(&controller, &DeviceCtl::deviceConfigsChanged);
    auto* extra = new DeviceConfig;
    controller.insertDeviceConfig(extra);
    EXPECT_EQ(controller.deviceConfigs().last(), extra);
    EXPECT_FALSE(controller.isBuiltIn(extra));
    EXPECT_TRUE(controller.isBuiltIn(controller.deviceConfigs().first()));
    // Index 99 is outside the list, so the nine profiles stay. The list's signal is sent all the
    // same, which makes two with the one from the insertion.
    controller.deleteDeviceConfig(99);
    EXPECT_EQ(controller.deviceConfigs().size(), 9);
    EXPECT_EQ(changed.count(), 2);
}

TEST(DeviceCtl, DeletingProfilesKeepsTheCurrentOneValid)
{
    DeviceCtl controller;
    DeviceConfig* q7Pro = controller.deviceConfigs().at(6);
    controller.setCurrConfigIdx(6);
    // A profile before the current one: the same profile stays current.
    controller.deleteDeviceConfig(0);
    // Seven profiles are left and everything behind the removed one has moved up, so the index
    // must drop from 6 to 5 to stay on the same profile.
    EXPECT_EQ(controller.currConfigIdx(), 5);
    EXPECT_EQ(controller.deviceConfigs().at(controller.currConfigIdx()), q7Pro);
    // The current, last profile: its neighbour becomes current and is mirrored.
    controller.deleteDeviceConfig(6);
    // The call before this one took away the profile behind the current one, so index 5 is now the
    // last of six. Deleting it leaves five and moves the selection to index 4.
    controller.deleteDeviceConfig(5);
    ASSERT_EQ(controller.deviceConfigs().size(), 5);
    EXPECT_EQ(controller.currConfigIdx(), 4);
    EXPECT_EQ(controller.displayName(), QStringLiteral("Brimlode Vektan Q7"));
    EXPECT_EQ(controller.size(), QSizeF(381, 305));
    // Mirror writes land in a profile of the list.
    controller.setLaserOriginIndex(3);
    EXPECT_EQ(controller.deviceConfigs().at(4)->laserOriginIndex(), 3);
    EXPECT_EQ(q7Pro->displayName(), QStringLiteral("Brimlode Vektan Q7 Pro")) << "a removed profile is left as it was";
}

TEST(DeviceCtl, DuplicateNamesResolveToTheFirstProfile)
{
    DeviceCtl controller;
    auto* copy = new DeviceConfig;
    copy->setDisplayName(QStringLiteral("Brimlode Vektan Q7"));
    controller.insertDeviceConfig(copy);
    // The copy was appended at index 8 and the original stands at 5; the search must stop at the
    // first.
    EXPECT_EQ(controller.getDeviceConfigIndex(QStringLiteral("Brimlode Vektan Q7")), 5);
    Device device;
    device.setProfiles(controller.profileValues());
    device.selectProfile(QStringLiteral("Brimlode Vektan Q7"));
    // Compares pointers: the device works with the controller's own profile objects, not with
    // copies of them.
    EXPECT_EQ(device.getConfig(), controller.deviceConfigs().at(5));
}

TEST(DeviceCtl, TheCurrentDeviceTakesEveryChangeOfTheProfiles)
{
    DeviceCtl controller;
    Device device;
    controller.setCurrDevice(&device);
    controller.setIsRotationInput(true);
    // The device was made current before the change, and it receives the new value without another
    // call to setProfiles().
    EXPECT_TRUE(device.profiles().rotationInput);
    auto* added = new DeviceConfig;
    added->setDisplayName(QStringLiteral("Workshop profile"));
    controller.insertDeviceConfig(added);
    // The same holds for the list: a profile added later can be selected by name on the device.
    device.selectProfile(QStringLiteral("Workshop profile"));
    EXPECT_EQ(device.getConfig(), added);
}

TEST(DeviceCtl, EditDeviceIsOneObjectOwnedByTheController)
{
    DeviceCtl controller;
    Device* first = controller.editDevice();
    EXPECT_EQ(controller.editDevice(), first);
    // Without a parent the object is not deleted by Qt's object tree.
    EXPECT_EQ(first->parent(), nullptr);
    // Unlike the edit device, one from newDevice() belongs to the caller, who has to delete it.
    std::unique_ptr<Device> made(controller.newDevice());
    EXPECT_NE(made.get(), first);
}

TEST(DeviceCtl, RotaryKitNeedsADiameter)
{
    DeviceCtl controller;
    QSignalSpy toast(&controller, &DeviceCtl::showToast);
    // This object is never handed to the controller, yet checkEngraveReady() sees the diameter set
    // here. The value is shared, so the test sets it itself before each check that depends on it.
    WkGCode gcode;
    gcode.setRotateD(0);
    for (int kit : {2, 3}) {
        controller.switchKitType(kit);
        EXPECT_FALSE(controller.checkEngraveReady()) << kit;
    }
    ASSERT_EQ(toast.count(), 2);
    EXPECT_EQ(toast.at(0).at(0).toString(), QStringLiteral("Please input material perimeter or diameter"));
    EXPECT_EQ(toast.at(0).at(1).toInt(), 2000);
    gcode.setRotateD(40);
    // Kit 3 is still active from the last pass of the loop; the diameter of 40 alone makes the
    // check pass.
    EXPECT_TRUE(controller.checkEngraveReady());
    gcode.setRotateD(0);
    controller.switchKitType(1);
    // Kit 1 is ready even with a diameter of 0.
    EXPECT_TRUE(controller.checkEngraveReady());
    controller.switchKitType(0);
    EXPECT_EQ(toast.count(), 2);
}

TEST(DeviceCtl, RotaryKitsSetRotationInputAndStartFromTheHead)
{
    SystemConfigCtl settings;
    DeviceCtl controller;
    controller.setSettings(&settings);
    QSignalSpy rotation(&controller, &DeviceCtl::isRotationInputChanged);
    controller.switchKitType(3);
    EXPECT_TRUE(controller.isRotationInput());
    EXPECT_EQ(settings.startFrom(), 0);
    EXPECT_EQ(controller.getCurentEngraveKit(), 3);
    controller.switchKitType(3);
    // Choosing kit 3 a second time changes nothing, so just the first choice is signalled.
    EXPECT_EQ(rotation.count(), 1);
    controller.switchKitType(1);
    EXPECT_FALSE(controller.isRotationInput());
    controller.switchKitType(0);
}

TEST(DeviceCtl, PowerText)
{
    DeviceCtl controller;
    EXPECT_EQ(controller.getPowerString(), QStringLiteral("22"));
    controller.setCurrConfigIdx(6);
    // Kinds belong to powers by index: with powers 2 and 20, kind 1 goes with 2 and adds "-IR" to
    // its text, while kind 0 goes with 20 and adds nothing.
    controller.setPowerTypes({1, 0});
    controller.setPowerIndex(0);
    EXPECT_EQ(controller.getPowerString(), QStringLiteral("2-IR"));
    controller.setPowerIndex(1);
    EXPECT_EQ(controller.getPowerString(), QStringLiteral("20"));
    // With no kinds at all, the power is shown without a suffix.
    controller.setPowerTypes({});
    controller.setPowerIndex(0);
    EXPECT_EQ(controller.getPowerString(), QStringLiteral("2"));
    // An index beyond the row of powers gives an empty text, not the last power.
    controller.setPowerIndex(5);
    EXPECT_EQ(controller.getPowerString(), QString());

    controller.setPowers({5, 7.5, 10});
    EXPECT_EQ(controller.getPowerIndex(7.5), 1);
    // The power has to be in the list itself; 8 is not matched to its neighbour 7.5.
    EXPECT_EQ(controller.getPowerIndex(8), -1);
    EXPECT_EQ(controller.snapshot().powers, (QList<double>{5, 7.5, 10}));
}

TEST(DeviceCtl, CurrentDeviceSelectsItsProfile)
{
    DeviceCtl controller;
    Device device;
    // The device has its profile before it becomes current, so the controller must move from its
    // starting profile 2 to the device's 6 and not the other way round.
    device.setConfig(controller.deviceConfigs().at(6));
    QSignalSpy changed(&controller, &DeviceCtl::currDeviceChanged);
    controller.setCurrDevice(&device);
    EXPECT_EQ(controller.currDevice(), &device);
    EXPECT_EQ(device.profiles().configs.size(), controller.deviceConfigs().size()) << "the device takes its profiles";
    EXPECT_EQ(controller.currConfigIdx(), 6);
    EXPECT_EQ(controller.powerTypes(), (QList<vg::device::LaserType>{1, 0}));
    controller.setCurrDevice(&device);
    EXPECT_EQ(changed.count(), 1);
}

// The window shows the start engraver before the connection to it exists; the connection's state
// then selects the same profile and power, so nothing on screen changes when it comes.
TEST(DeviceCtl, AProfileShownBeforeConnectingStaysWhenTheConnectionArrives)
{
    const QString name = QStringLiteral("Brimlode Vektan2");
    DeviceCtl controller;
    controller.setCurrConfigIdx(0);
    ASSERT_EQ(controller.powers().value(controller.powerIndex()), 7.5) << "another profile's row of powers";
    // Written straight into the profile while another one is current, so the controller's mirrored
    // values do not change yet.
    controller.deviceConfigs().at(controller.getDeviceConfigIndex(name))->setPower(40);

    controller.showProfile(name);
    EXPECT_EQ(controller.displayName(), name);
    // 40 is the third entry of 12, 22, 40. Keeping the index from the former profile's row could
    // select a different power.
    EXPECT_EQ(controller.powers().value(controller.powerIndex()), 40.0) << "the profile's own power";
    const QList<vg::device::LaserType> kinds = controller.powerTypes();

    // These spies are made after showProfile(), so they count just what the arrival of the
    // connection changes.
    QSignalSpy profile(&controller, &DeviceCtl::currConfigIdxChanged);
    QSignalSpy powers(&controller, &DeviceCtl::powersChanged);
    Device connection;
    // The connection takes the same profiles and selects the same name before it becomes current,
    // so the controller finds nothing to change.
    connection.setProfiles(controller.profileValues());
    connection.selectProfile(name);
    controller.setCurrDevice(&connection);
    EXPECT_EQ(controller.displayName(), name);
    EXPECT_EQ(controller.powers().value(controller.powerIndex()), 40.0);
    EXPECT_EQ(controller.powerTypes(), kinds);
    EXPECT_EQ(profile.count(), 0);
    EXPECT_EQ(powers.count(), 0);

    // An unknown name leaves the shown profile as it is.
    controller.showProfile(QStringLiteral("no such engraver"));
    EXPECT_EQ(controller.displayName(), name);
}

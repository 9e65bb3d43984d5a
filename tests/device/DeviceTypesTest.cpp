/*
 * Checks the lookup tables that turn a device type into its profile, and model names, laser types,
 * fire detection levels and firmware names into numbers. A profile is found by type and row set
 * together, so a type may have a row in one set and none in the other. Misses are ordinary results
 * here: an empty record for a profile, 0 for an unknown display name, -1 for an unknown firmware
 * name. The tests share no state and may run in any order.
 */
#include "device/profiles/DeviceTypes.h"

#include <gtest/gtest.h>

using vg::device::deviceTypeProfile;
using vg::device::TypeProfileRows;

TEST(DeviceTypes, RowsOfTheModels)
{
    const auto q7pro = deviceTypeProfile(3, TypeProfileRows::Serial);
    EXPECT_EQ(q7pro.displayName, "Brimlode Vektan Q7 Pro");
    EXPECT_EQ(q7pro.imageUrl, "image/devices/Brimlode_Vektan_Q7_Pro.png");
    EXPECT_EQ(q7pro.firmwarePattern, "QM22-MASTER.*$");
    EXPECT_EQ(q7pro.supportPowers, QList<float>({2.0f, 20.0f}));
    EXPECT_EQ(q7pro.defaultPower, 20);
    EXPECT_FLOAT_EQ(q7pro.canvasWidth, 358.0f);
    EXPECT_FLOAT_EQ(q7pro.canvasHeight, 268.0f);
    // One expectation covers three flags; it fails as soon as one of them is set.
    EXPECT_FALSE(q7pro.supportCamera || q7pro.supportAutoFocus || q7pro.supportRedBlueLaser);

    EXPECT_EQ(deviceTypeProfile(0, TypeProfileRows::Serial).defaultPower, 5);

    const auto pro60 = deviceTypeProfile(6, TypeProfileRows::Serial);
    EXPECT_EQ(pro60.displayName, "Brimlode Vektan2 Pro 60W");
    // The default power is 40 although the display name says 60W, so neither can be derived from
    // the other.
    EXPECT_EQ(pro60.defaultPower, 40);
    EXPECT_EQ(pro60.imageUrl, deviceTypeProfile(5, TypeProfileRows::Serial).imageUrl);
    EXPECT_FLOAT_EQ(pro60.canvasHeight, 400.0f);
}

TEST(DeviceTypes, TypesWithoutARowGiveAnEmptyRecord)
{
    // Type 6 has a serial row but no HTTP row, and 8 has neither. -1 is what the firmware lookup
    // gives for an unknown name, so its result can be passed on without a check.
    for (const auto& [type, rows] : {std::make_pair(8, TypeProfileRows::Serial), std::make_pair(6, TypeProfileRows::Http),
                                     std::make_pair(8, TypeProfileRows::Http), std::make_pair(-1, TypeProfileRows::Serial)}) {
        const auto profile = deviceTypeProfile(type, rows);
        EXPECT_TRUE(profile.displayName.isEmpty()) << type;
        EXPECT_TRUE(profile.supportPowers.isEmpty()) << type;
        EXPECT_TRUE(profile.imageUrl.isEmpty()) << type;
    }
    EXPECT_EQ(deviceTypeProfile(7, TypeProfileRows::Http).displayName, "Brimlode Vektan2 Pro S");
}

TEST(DeviceTypes, NameTables)
{
    EXPECT_EQ(vg::device::deviceModelNames().byName.size(), 9);
    EXPECT_EQ(vg::device::deviceModelNames().byType.value(vg::device::VektanR5), "Brimlode Vektan R5");
    EXPECT_EQ(vg::device::deviceModelByDisplayName("Brimlode Vektan Q7 Pro"), 3);
    // Type 0 has a profile of its own, so a result of 0 does not tell an unknown name from that
    // model.
    EXPECT_EQ(vg::device::deviceModelByDisplayName("Some Other Laser"), 0);

    EXPECT_EQ(vg::device::laserTypeNames().byName.value(""), 0);
    EXPECT_EQ(vg::device::laserTypeNames().byName.value("UNKONW"), 0);
    EXPECT_EQ(vg::device::laserTypeNames().byName.value("Fiber"), 3);
    EXPECT_EQ(vg::device::laserTypeNames().byType.value(0), QString());

    EXPECT_EQ(vg::device::fireDetectLevelNames().byName.value("high"), 2);
    EXPECT_EQ(vg::device::fireDetectLevelNames().byLevel.value(1), "low");

    EXPECT_EQ(vg::device::visionConfigDeviceTypes().keys(), QStringList({"cv_laser_qm22pro", "cv_laser_qm44"}));
    EXPECT_EQ(vg::device::dataVersion(), "1.7.9");
    EXPECT_EQ(vg::device::defaultDeviceAddress(), "127.0.0.1");
}

TEST(DeviceTypes, FirmwareNames)
{
    EXPECT_EQ(vg::device::deviceTypeForFirmwareName("QM22PRO-MASTER-1.0"), 3);
    // Case does not matter: the same name in lower case gives the same type.
    EXPECT_EQ(vg::device::deviceTypeForFirmwareName("qm22pro-master-1.0"), 3);
    EXPECT_EQ(vg::device::deviceTypeForFirmwareName("QM22-MASTER-2.1"), 2);
    // The pattern may match in the middle of the text; the leading "x " does not prevent it.
    EXPECT_EQ(vg::device::deviceTypeForFirmwareName("x QM33-S-MASTER"), 7);
    EXPECT_EQ(vg::device::deviceTypeForFirmwareName("GRBL 1.1h"), -1);
    EXPECT_EQ(vg::device::firmwareNamePatterns().size(), 8);
}



// The list models of the machine chooser, the power chooser and the WiFi scan.
#include "../QtPrinters.h"
#include "device/profiles/DeviceConfig.h"
#include "device/DeviceCtl.h"
#include "device/discovery/DeviceInfoModel.h"
#include "device/profiles/DeviceModel.h"
#include "device/profiles/DevicePowerModel.h"
#include "device/models/EDeviceType.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Builds the expected role table in the type that roleNames() returns, so whole tables can be
// compared and an extra or missing role fails the test.
QHash<int, QByteArray> roles(std::initializer_list<std::pair<int, const char*>> entries)
{
    QHash<int, QByteArray> out;
    for (const auto& [role, name] : entries)
        out.insert(role, name);
    return out;
}

} // namespace

TEST(DeviceModel, ListsTheProfilesByNameAndFollowsTheList)
{
    DeviceCtl controller;
    DeviceModel model;
    model.setDeviceConfigs(controller.deviceConfigsRef());
    // Connects the controller's change signal to the model by hand; the model gets the list itself
    // from setDeviceConfigs().
    QObject::connect(&controller, &DeviceCtl::deviceConfigsChanged, &model, &DeviceModel::onDevicesConfigChanged);
    // 257 is Qt::UserRole + 1, the first role number after Qt's own range and its user base.
    EXPECT_EQ(model.roleNames(), roles({{257, "DisplayName"}, {258, "ComPort"}}));
    ASSERT_EQ(model.rowCount(), 8);
    EXPECT_EQ(model.rowCount(model.index(0)), 8);
    const QStringList first = {model.data(model.index(0), 257).toString(), model.data(model.index(1), 257).toString(),
                               model.data(model.index(2), 257).toString()};
    EXPECT_EQ(first, (QStringList{"BL-Laser Vektan", "BL-Laser Vektan Pro", "Brimlode Vektan2"}));
    // ComPort has a role name but gives no value, and neither does the standard display role.
    EXPECT_FALSE(model.data(model.index(0), 258).isValid());
    EXPECT_FALSE(model.data(model.index(0), Qt::DisplayRole).isValid());

    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    controller.insertDeviceConfig(new DeviceConfig);
    // One insertion leads to one full reset, after which the nine rows run from 0 to 8; row 9 is
    // past the end and yields nothing.
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.rowCount(), 9);
    EXPECT_FALSE(model.data(model.index(9), 257).isValid());
}

TEST(DevicePowerModel, PowersWithTheirLaserKinds)
{
    struct Case
    {
        QList<double> powers;
        QList<vg::device::LaserType> kinds;
        QStringList devicePower;
        QVariantList powerType;
        QStringList displayText;
    };
    // Kinds are used when there is one for each power: {2, 20} with {1, 0} gives "2W IR" and "20W
    // " with the separating space kept before an empty name. Three kinds for two powers do not
    // match, so the last row shows plain powers, as the first does without kinds.
    const Case cases[] = {
        {{12, 22, 40}, {}, {"12W", "22W", "40W"}, {QVariant(), QVariant(), QVariant()}, {"12W", "22W", "40W"}},
        {{2, 20}, {1, 0}, {"2W", "20W"}, {"IR", ""}, {"2W IR", "20W "}},
        {{1.6, 20}, {1, 0, 2}, {"1.6W", "20W"}, {QVariant(), QVariant()}, {"1.6W", "20W"}},
    };
    for (const Case& c : cases) {
        // setPowers() takes a pointer to the list, so this copy is declared before the model and
        // outlives it.
        QList<double> powers = c.powers;
        DevicePowerModel model;
        model.setPowers(&powers);
        model.onUpdateTypes(c.kinds);
        EXPECT_EQ(model.roleNames(), roles({{257, "devicePower"}, {258, "powerType"}, {259, "displayText"}}));
        ASSERT_EQ(model.rowCount(), powers.size());
        EXPECT_EQ(model.rowCount(model.index(0)), 0);
        for (int row = 0; row < powers.size(); ++row) {
            const QModelIndex index = model.index(row);
            EXPECT_EQ(model.data(index, 257).toString(), c.devicePower.at(row));
            // Compared as a QVariant and not as text, because a missing kind and an empty kind
            // name would both read as an empty string.
            EXPECT_EQ(model.data(index, 258), c.powerType.at(row)) << row;
            EXPECT_EQ(model.data(index, 259).toString(), c.displayText.at(row));
            EXPECT_FALSE(model.data(index, Qt::DisplayRole).isValid());
        }
    }
}

TEST(DeviceInfoModel, RowsOfTheScan)
{
    vg::device::DeviceInfoModel model;
    QSignalSpy count(&model, &vg::device::DeviceInfoModel::countChanged);
    EXPECT_EQ(model.roleNames(), roles({{257, "Name"}, {258, "Image"}, {259, "Type"}, {260, "Info"}}));
    vg::device::DeviceInfo info;
    info.type = vg::device::Vektan2;
    info.serialAddress = vg::device::SerialAddress{QStringLiteral("ttyUSB0")};
    model.appendDeviceInfo(info);
    // The same record twice gives two rows; the model does not filter duplicates.
    model.appendDeviceInfo(info);
    EXPECT_EQ(model.count(), 2);
    EXPECT_EQ(model.data(model.index(1), 257).toString(), QStringLiteral("Brimlode Vektan2"));
    EXPECT_EQ(model.data(model.index(1), 260).toString(), QStringLiteral("ttyUSB0"));
    EXPECT_FALSE(model.data(model.index(1), 258).isValid());
    EXPECT_TRUE(model.deviceInfoAt(1).has_value());
    // Index 2 is one past the last of two rows and must give an empty result.
    EXPECT_FALSE(model.deviceInfoAt(2).has_value());
    model.setDeviceInfos({});
    EXPECT_EQ(model.rowCount(), 0);
    // Two appends and one replacement of the list make three signals.
    EXPECT_EQ(count.count(), 3);
}

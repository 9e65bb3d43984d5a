/*
 * Checks the values a new engraver profile starts with, how it takes a power out of a controller's
 * reply, and how its JSON form is written and read back. A profile is built afresh for each test
 * and each reply, so nothing carries over between them. The stored form is a view on the profile
 * itself: read() on the result of storedFields() changes the profile, and the getters then show
 * what became of the JSON.
 */
#include "app/shell/JsonFieldList.h"
#include "device/profiles/DeviceConfig.h"

#include <QJsonArray>
#include <gtest/gtest.h>

TEST(DeviceConfig, NewProfileHoldsTheDefaults)
{
    DeviceConfig config;
    EXPECT_EQ(config.name(), QStringLiteral("GRBL"));
    EXPECT_EQ(config.type(), QStringLiteral("Serial"));
    EXPECT_EQ(config.baudRate(), 115200);
    EXPECT_TRUE(config.homeOnStartUp());
    EXPECT_TRUE(config.laserFireEnable());
    EXPECT_EQ(config.laserFirePower(), 3);
    EXPECT_EQ(config.sScale(), 1000);
    EXPECT_EQ(config.size(), QSizeF(400, 415));
    EXPECT_EQ(config.laserOriginIndex(), 2);
    EXPECT_EQ(config.power(), 22.0);
    EXPECT_TRUE(config.supportPowers().isEmpty());
    EXPECT_TRUE(config.powerTypes().isEmpty());
    EXPECT_EQ(config.parent(), nullptr);
}

TEST(DeviceConfig, PowerSetterIgnoresDifferencesInTheLastDigits)
{
    DeviceConfig config;
    config.setPower(22.000000000000001);
    EXPECT_EQ(config.power(), 22.0);
    config.setPower(21.9);
    EXPECT_EQ(config.power(), 21.9);
}

TEST(DeviceConfig, ParsePower)
{
    // A result of -1 means that no power was found. The number must follow "power:" directly, so a
    // missing digit and a space before it both fail. The first match wins: "power:5W then
    // power:10W" gives 5.
    const struct
    {
        const char* reply;
        double result;
    } cases[] = {
        {"ver:1 power:10W", 10},
        {"power:1.6w", 1.6},
        {"power:5W then power:10W", 5},
        {"power:W", -1},
        {"power: 10W", -1},
    };
    for (const auto& c : cases) {
        DeviceConfig config;
        EXPECT_EQ(config.parsePower(QLatin1String(c.reply)), c.result) << c.reply;
        // A failed parse must leave the default of 22 alone and not store the -1.
        EXPECT_EQ(config.power(), c.result < 0 ? 22.0 : c.result) << c.reply;
    }
}

TEST(DeviceConfig, StoredFormHas27KeysAndReadsOnlyThePresentOnes)
{
    DeviceConfig config;
    const QJsonObject stored = config.storedFields().toObject();
    EXPECT_EQ(stored.size(), 27);
    EXPECT_EQ(stored.value(QStringLiteral("size")).toObject(),
              (QJsonObject{{QStringLiteral("width"), 400}, {QStringLiteral("height"), 415}}));
    EXPECT_EQ(stored.value(QStringLiteral("laserOffset")).toObject(),
              (QJsonObject{{QStringLiteral("x"), 0}, {QStringLiteral("y"), 0}}));

    config.storedFields().read({{QStringLiteral("displayName"), QStringLiteral("X")}});
    EXPECT_EQ(config.displayName(), QStringLiteral("X"));
    // The expected form is the one taken before the read with a single value replaced, so a key
    // that was absent from the JSON but reset by the read would show up here.
    QJsonObject expected = stored;
    expected.insert(QStringLiteral("displayName"), QStringLiteral("X"));
    EXPECT_EQ(config.storedFields().toObject(), expected);

    // A size that is present replaces the old one whole: without a height it becomes 300 x 0, not
    // 300 x 415.
    config.storedFields().read({{QStringLiteral("size"), QJsonObject{{QStringLiteral("width"), 300}}}});
    EXPECT_EQ(config.size(), QSizeF(300, 0));
    config.storedFields().read({{QStringLiteral("size"), QJsonValue(QJsonValue::Null)},
                                {QStringLiteral("baudRate"), 9600.5},
                                {QStringLiteral("m_powerTypes"), QJsonArray{1, 2.5, QStringLiteral("x")}},
                                {QStringLiteral("commPort"), 3}});
    // Values of the wrong kind fall back instead of keeping the old value: null gives an invalid
    // size, 9600.5 is no whole number and gives 0, and a number gives no port name. List entries
    // that do not fit become 0, so the list keeps its length of three.
    EXPECT_EQ(config.size(), QSizeF(-1, -1));
    EXPECT_EQ(config.baudRate(), 0);
    EXPECT_EQ(config.powerTypes(), (QList<int>{1, 0, 0}));
    EXPECT_EQ(config.commPort(), QString());
}

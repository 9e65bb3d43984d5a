// Version texts of engravers and of the firmware service, and the stored package name.
#include "firmware/FirmwareVersion.h"

#include "../QtPrinters.h"

#include <gtest/gtest.h>

using namespace vg::firmware;

// The rows pin an ordering by numeric parts: "V1.0.10" is not less than "V1.0.9" because 10 is
// greater than 9, although a plain text comparison would say otherwise. Each row checks one
// direction only, so a pair whose reverse matters has its own row. Equal versions must give false
// both ways.
TEST(FirmwareVersion, ComparesPartsAsNumbersAndFewerPartsAsOlder)
{
    struct Case
    {
        const char* a;
        const char* b;
        bool less;
    };
    // In the "-beta" rows the last part "3-beta" counts as 0, so the text compares as 1.2.0: older
    // than 1.2.1, but not older than 1.2.0.
    const Case cases[] = {
        {"V1.0.5", "V1.0.6", true},   {"V1.0.10", "V1.0.9", false}, {"V1.2", "V1.2.0", true},
        {"V1.2.0", "V1.2", false},    {"V1.2.3", "V1.2.3", false},  {"V1.0.3", "V1.0.4", true},
        {"V1.0.3", "V1.1", true},     {"V1.0.3", "V1.0.2", false},  {"V1.0.3", "V1.0.3.1", true},
        // A service writing "V.1.2.4" means 1.2.4.
        {"V1.2.3", "V.1.2.4", true},  {"V.1.2.4", "V1.2.3", false},
        // A part that is not a number reads as 0.
        {"V1.2.3-beta", "V1.2.1", true}, {"V1.2.3-beta", "V1.2.0", false},
        // No version at all is older than any.
        {"", "V1.0.3", true},         {"V1.0.3", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(versionLessThan(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.less) << c.a << " < " << c.b;
}

TEST(FirmwareVersion, ServiceVersionsDeviceVersionsAndPackageNames)
{
    // The match starts at the first character, needs a capital V and three parts, and drops what
    // follows them. A dot after the V is kept in the result.
    EXPECT_EQ(extractVersion(QStringLiteral("V1.2.3_20240101")), QStringLiteral("V1.2.3"));
    EXPECT_EQ(extractVersion(QStringLiteral("V.1.2.3")), QStringLiteral("V.1.2.3"));
    EXPECT_EQ(extractVersion(QStringLiteral("v1.2.3")), std::nullopt);
    EXPECT_EQ(extractVersion(QStringLiteral("V1.2")), std::nullopt);
    EXPECT_EQ(extractVersion(QStringLiteral("build V1.2.3")), std::nullopt);

    EXPECT_EQ(normalizeVersion(QStringLiteral("1.0.5")), QStringLiteral("V1.0.5"));
    EXPECT_EQ(normalizeVersion(QStringLiteral("V1.0.5")), QStringLiteral("V1.0.5"));

    // The suffix is added only when no text follows a last dot. The "6" of "V1.0.6" already passes
    // for a suffix, while "fw." ends in a bare dot and becomes "fw..bin".
    EXPECT_EQ(packageFileName(QStringLiteral("firmware")), QStringLiteral("firmware.bin"));
    EXPECT_EQ(packageFileName(QStringLiteral("firmware.bin")), QStringLiteral("firmware.bin"));
    EXPECT_EQ(packageFileName(QStringLiteral("V1.0.6")), QStringLiteral("V1.0.6"));
    EXPECT_EQ(packageFileName(QStringLiteral("fw.")), QStringLiteral("fw..bin"));
}

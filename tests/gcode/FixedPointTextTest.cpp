/*
 * Compares the fixed-point number writer with slower references: its rounding with std::llround
 * and its digits with formatNumber. Where a double can no longer hold the value exactly,
 * formatNumber is no reference, and literal texts take over up to the limits of qint64.
 */
#include "gcode/FixedPointText.h"
#include "gcode/GcodeAdapter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

std::string unitsText(qint64 units, int decimals)
{
    // The writer returns the length and the string is built from it, so no terminating zero is
    // relied on. The room has to cover a sign, a point and 19 digits, 21 characters in all, as in
    // -9.223372036854775808.
    char text[fixedPointText::kUnitsRoom];
    return std::string(text, fixedPointText::writeUnits(text, units, decimals));
}

} // namespace

TEST(FixedPointText, RoundsAsTheLibraryRounds)
{
    // The odd values defeat the shortcut floor(x + 0.5). For 0.49999999999999994, the double just
    // below a half, the sum rounds up to 1.0 although the answer is 0. At 4503599627370497, which
    // is 2^52 + 1, adding 0.5 lands on the even neighbour ...498. The value 2^52 - 0.5 is the
    // largest that still has a fraction.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.5,
                                  -0.5,
                                  1.5,
                                  -1.5,
                                  2.5,
                                  -2.5,
                                  12.5,
                                  -12.5,
                                  0.49999999999999994,
                                  -0.49999999999999994,
                                  1.4999999999999998,
                                  4503599627370495.5,
                                  -4503599627370495.5,
                                  4503599627370497.0,
                                  4.5e18,
                                  -4.5e18,
                                  // A step of 0.1 mm summed 4,000 times and scaled, as a raster row does.
                                  399.99999999996356 * 1e3,
                                  -123456.7895 * 1e3,
                                  98765.4325 * 1e3,
                                  -9999.99995 * 1e5};
    // A fixed seed, so a failure comes back with the same values.
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> position(-2e8, 2e8);
    std::uniform_int_distribution<int> halves(-2'000'000, 2'000'000);
    for (int i = 0; i < 20000; ++i) {
        values.push_back(position(rng));
        // A small integer plus 0.5 is exact in a double, so every second value is a true tie.
        values.push_back(halves(rng) + 0.5);
    }
    for (const double x : values)
        ASSERT_EQ(fixedPointText::roundHalfAway(x), std::llround(x)) << x;
}

TEST(FixedPointText, WritesCountsAsTheNumberReads)
{
    // Around every power of ten, and the largest counts whose quotient a double keeps to the unit.
    constexpr qint64 kExactInDouble = (qint64(1) << 52) - 1;
    std::vector<qint64> units = {1, -1, 5, -5, kExactInDouble, -kExactInDouble};
    qint64 power = 1;
    for (int exponent = 0; exponent <= 18; ++exponent) {
        // Multiplying at the start of a round keeps 10^19, which overflows qint64, from ever being
        // computed; the largest count made here is 5 * 10^18.
        if (exponent > 0)
            power *= 10;
        for (const qint64 u : {power - 1, power, power + 1, power * 5, 2 * power - 1})
            units.insert(units.end(), {u, -u});
    }
    for (const int decimals : {0, 3, 5}) {
        const double scale = std::pow(10.0, decimals);
        for (const qint64 u : units) {
            // The larger counts lose their last digits when turned into a double, so the reference
            // text itself would be wrong.
            if (std::abs(u) > kExactInDouble)
                continue;
            ASSERT_EQ(QString::fromStdString(unitsText(u, decimals)), formatNumber(double(u) / scale, decimals))
                << u << " " << decimals;
        }
    }
    struct Case
    {
        qint64 units;
        int decimals;
        const char* text;
    };
    // The smallest qint64 has no positive counterpart, so a writer that simply negates it
    // overflows. The other rows show zeros dropped from the end only: 120050 with three decimals
    // is 120.050 and reads 120.05, while the zeros after the point in 0.0000000000000012 stay.
    const Case cases[] = {
        {0, 5, "0"},
        {std::numeric_limits<qint64>::min(), 0, "-9223372036854775808"},
        {std::numeric_limits<qint64>::max(), 5, "92233720368547.75807"},
        {std::numeric_limits<qint64>::min(), 18, "-9.223372036854775808"},
        {-1, 18, "-0.000000000000000001"},
        {9007199254740991LL, 3, "9007199254740.991"},
        {1200, 18, "0.0000000000000012"},
        {120050, 3, "120.05"},
        {-100, 3, "-0.1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(unitsText(c.units, c.decimals), c.text) << c.units << " " << c.decimals;
}

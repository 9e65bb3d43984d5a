#pragma once
// Positions and powers as a program writes them, straight into a line's bytes: a raster program
// holds tens of millions of these numbers, so each is written without a library call, a string
// or an allocation.
#include <QtGlobal>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace fixedPointText {

// The most bytes writeUnits writes: a sign, 20 digits of a 64-bit count, a point.
constexpr size_t kUnitsRoom = 22;

// x rounded to the nearest whole number, halves away from zero: what std::llround gives.
inline qint64 roundHalfAway(double x)
{
    // Far out (and NaN) the library's own answer; no position comes near.
    if (!(std::fabs(x) < 4.6e18))
        return std::llround(x);
    qint64 whole = static_cast<qint64>(x);
    // Exact: x and its whole part lie within a factor of two of each other, or the part is 0.
    const double rest = x - static_cast<double>(whole);
    // Without branches: positions on whole units fall just below or above them at random.
    return whole + static_cast<qint64>(rest >= 0.5) - static_cast<qint64>(rest <= -0.5);
}

// Writes units / 10^decimals (decimals 0 to 18) in fixed notation without the fraction's trailing
// zeros or a bare point, "0" for none; out has room for kUnitsRoom bytes. Returns the end.
inline char* writeUnits(char* out, qint64 units, int decimals)
{
    if (units == 0) {
        *out++ = '0';
        return out;
    }
    if (units < 0)
        *out++ = '-';
    quint64 magnitude = units < 0 ? 0 - static_cast<quint64>(units) : static_cast<quint64>(units);
    // Digits from the last, at least one before the point.
    char digits[20];
    char* const end = digits + sizeof digits;
    char* first = end;
    do {
        *--first = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0 || end - first <= decimals);
    const char* const point = end - decimals;
    const char* fractionEnd = end;
    while (fractionEnd > point && fractionEnd[-1] == '0')
        --fractionEnd;
    while (first < point)
        *out++ = *first++;
    if (fractionEnd > point) {
        *out++ = '.';
        for (const char* digit = point; digit < fractionEnd; ++digit)
            *out++ = *digit;
    }
    return out;
}

// The text of the count written last, kept for the next: a raster row moves by the same step
// again and again.
class RepeatedUnits
{
public:
    // The bytes write() may fill at out, beyond the text it writes.
    static constexpr size_t kRoom = 24;

    // As writeUnits writes it.
    char* write(char* out, qint64 units, int decimals)
    {
        if (units != m_units || decimals != m_decimals) {
            m_length = static_cast<uint8_t>(writeUnits(m_text, units, decimals) - m_text);
            m_units = units;
            m_decimals = decimals;
        }
        std::memcpy(out, m_text, kRoom);
        return out + m_length;
    }

private:
    char m_text[kRoom] = {'0'};
    uint8_t m_length = 1;
    qint64 m_units = 0;
    int m_decimals = 0;
};

} // namespace fixedPointText

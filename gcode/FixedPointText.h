#pragma once
// Positions and powers as a program writes them, straight into a line's bytes: a raster program
// holds tens of millions of these numbers, so each is written without a library call, a string
// or an allocation.
#include <QtGlobal>

#include <cmath>
#include <cstddef>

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
    if (rest >= 0.5)
        ++whole;
    else if (rest <= -0.5)
        --whole;
    return whole;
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

} // namespace fixedPointText

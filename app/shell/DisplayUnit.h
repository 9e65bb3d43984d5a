#pragma once
// Lengths in the display unit the settings choose: unit 0 millimetres, 1 inches.
#include <QTransform>

// A length in millimetres in the unit; 0 for an unknown unit.
inline double millimetresInUnit(double mm, int unit)
{
    return unit == 0 ? mm : unit == 1 ? mm / 25.4 : 0;
}

// Millimetres to the unit: a scale for inches, the identity otherwise.
inline QTransform unitTransform(int unit)
{
    return unit == 1 ? QTransform::fromScale(1 / 25.4, 1 / 25.4) : QTransform();
}

#pragma once
// Lengths in the display unit the settings choose: unit 0 millimetres, 1 inches.

// A length in millimetres in the unit; 0 for an unknown unit.
inline double millimetresInUnit(double mm, int unit)
{
    return unit == 0 ? mm : unit == 1 ? mm / 25.4 : 0;
}

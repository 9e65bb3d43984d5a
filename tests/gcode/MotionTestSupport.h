#pragma once
// Shared by the controller-motion estimate's tests: the settings they run at, an estimate of a
// program typed as lines, and the time of one speed profile worked out in closed form.
#include "gcode/GcodeLines.h"
#include "gcode/MotionEstimator.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>

namespace motionTest {

constexpr double kAccel = 1000.0;

// 80 steps/mm, 100 mm/s (6000 mm/min) and 1000 mm/s² on X and Y, junction deviation 0.01 mm,
// laser mode and the given idle-lock delay.
inline MotionSettings settings(double idleLockMs)
{
    MotionSettings values;
    values.set(1, idleLockMs, MotionSettings::Origin::User);
    values.set(11, 0.01, MotionSettings::Origin::User);
    values.set(32, 1.0, MotionSettings::Origin::User);
    for (int axis = 0; axis < 2; ++axis) {
        values.set(100 + axis, 80.0, MotionSettings::Origin::User);
        values.set(110 + axis, 6000.0, MotionSettings::Origin::User);
        values.set(120 + axis, kAccel, MotionSettings::Origin::User);
    }
    return values;
}

inline MotionEstimate estimateOf(const QStringList& program, const MotionSettings& values)
{
    GcodeLines lines;
    lines.append(program);
    return MotionEstimator::estimate(lines, values);
}

// Seconds over length mm from speed v0 to v1 (mm/s) with top speed v and acceleration accel:
// a trapezoid when there is room to reach v, else a triangle.
inline double run(double length, double v0, double v1, double v, double accel = kAccel)
{
    const double up = (v * v - v0 * v0) / (2.0 * accel);
    const double down = (v * v - v1 * v1) / (2.0 * accel);
    if (up + down <= length)
        return (v - v0) / accel + (v - v1) / accel + (length - up - down) / v;
    const double peak = std::sqrt((2.0 * accel * length + v0 * v0 + v1 * v1) / 2.0);
    return (peak - v0) / accel + (peak - v1) / accel;
}

// A straight row of n moves of step mm at a feed above what the fifteen held blocks allow: 14
// blocks speed up to vs = sqrt(2 · a · 14 · step) and 14 slow down from it (vs / a each); the
// blocks between enter and leave at vs and peak at sqrt(a · step + vs²) inside.
inline double cappedRow(int n, double step)
{
    const double vs = std::sqrt(2.0 * kAccel * 14.0 * step);
    return 2.0 * vs / kAccel + (n - 28) * 2.0 * (std::sqrt(kAccel * step + vs * vs) - vs) / kAccel;
}

// A 90° corner: v² = (a / sin 45°) · 0.01 · sin 45° / (1 - sin 45°) = 34.14, so 5.84 mm/s.
inline double rightAngleSpeed()
{
    return std::sqrt(kAccel / std::sqrt(0.5) * 0.01 * std::sqrt(0.5) / (1.0 - std::sqrt(0.5)));
}

} // namespace motionTest

// Within 0.5 %.
#define EXPECT_CLOSE(actual, expected) EXPECT_NEAR(actual, expected, std::abs(expected) * 0.005)

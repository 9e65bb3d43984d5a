#pragma once
// One move of a G-code program as read back: drawn by the preview and timed for the estimate.
// A reading of a large program keeps a million of them, and the first touch of every fresh page
// is what a first reading costs, so a move is 20 bytes: single-precision coordinates (within
// 1 µm up to 16 m from the origin, far beyond any work area), length and feed, and the power
// within 0..1 in steps of 1/60000 (S in whole, tenth and quarter steps exactly).
#include <QColor>
#include <QPointF>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdint>

class GcodeSegment
{
public:
    // The power as its steps of 1/60000 (see powerSteps), for a reader that keeps them.
    struct PowerSteps
    {
        std::uint16_t steps;
    };

    GcodeSegment() = default;
    // mode 0 travel (G0), 1 cut (G1); the end point in the units of the file; feed in millimetres
    // per millisecond; power as S / 1000; length in millimetres.
    GcodeSegment(int mode, const QPointF& point, double feed, double power, double length)
        : m_x(float(point.x())), m_y(float(point.y())), m_feed(float(feed)), m_length(float(length)),
          m_power(powerSteps(power)), m_mode(std::uint16_t(mode))
    {
    }
    GcodeSegment(int mode, const QPointF& point, double feed, PowerSteps power, double length)
        : m_x(float(point.x())), m_y(float(point.y())), m_feed(float(feed)), m_length(float(length)),
          m_power(power.steps), m_mode(std::uint16_t(mode))
    {
    }

    int mode() const { return m_mode; }
    QPointF point() const { return QPointF(double(m_x), double(m_y)); }
    double feed() const { return double(m_feed); }
    double length() const { return double(m_length); }
    // S / 1000 kept within 0..1, which is all a colour shows; a power above zero stays above it.
    double power() const { return m_power / kPowerSteps; }

    // Milliseconds: the length at the feed, none without a feed.
    double time() const { return m_feed != 0.0f ? length() / feed() : 0.0; }
    // Travel and zero power: "#75DFED"; otherwise black with alpha = power.
    QColor color() const
    {
        if (m_mode == 0 || m_power == 0)
            return QColor(0x75, 0xdf, 0xed);
        return QColor::fromRgbF(0.0, 0.0, 0.0, power());
    }

    static constexpr double kPowerSteps = 60000.0;

    // S / 1000 as steps: within 0..1, and a power above zero stays above it.
    static std::uint16_t powerSteps(double power)
    {
        if (!(power > 0.0)) // zero, below zero and NaN are no power
            return 0;
        if (power >= 1.0)
            return std::uint16_t(kPowerSteps);
        return std::uint16_t(std::max(1.0, std::round(power * kPowerSteps)));
    }

private:
    float m_x = 0.0f;
    float m_y = 0.0f;
    float m_feed = 0.0f;
    float m_length = 0.0f;
    std::uint16_t m_power = 0;
    std::uint16_t m_mode = 0;
};

static_assert(sizeof(GcodeSegment) == 20, "a reading keeps a million moves: every byte of one is paid on first touch");

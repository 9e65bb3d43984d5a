/*
 * Times a stream of straight moves through a ring of held blocks. move() turns a target into a
 * block with its own speed limits; once the ring is full, runOldest() settles the oldest block's
 * exit speed from those behind it, and that exit becomes the next block's entry. So times reach
 * the sink in program order but later than the calls that caused them, and a program must end with
 * synchronize() or dwell() for its last blocks to be reported. Speeds are held squared, because
 * along a block v² changes by 2 × acceleration × distance.
 */
#include "gcode/MotionPlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace motionPlannerDetail {

// The least of limits[i] / |unit[i]| over the axes the direction moves.
double limitAlong(const std::array<double, 3>& limits, const std::array<double, 3>& unit)
{
    // Infinity lets the first moving axis set the limit. With 100 on X and Y, a 45° direction
    // (0.707 each) gives 141.4, as each axis carries just part of the speed.
    double limit = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < unit.size(); ++i) {
        if (unit[i] != 0.0)
            limit = std::min(limit, limits[i] / std::abs(unit[i]));
    }
    return limit;
}

// The controller's slowest programmed speed, 1 mm/min.
constexpr double kMinimumSpeed = 1.0 / 60.0;
// Directions closer than this to straight on or straight back count as such.
constexpr double kStraightCosine = 0.999999;

} // namespace motionPlannerDetail

MotionPlanner::MotionPlanner(const MotionSettings& settings, Sink& sink)
    : m_sink(sink)
{
    for (int axis = 0; axis < 3; ++axis) {
        m_stepsPerMm[size_t(axis)] = settings.stepsPerMm(axis);
        m_maxRate[size_t(axis)] = settings.maxRate(axis) / 60.0;
        m_acceleration[size_t(axis)] = settings.acceleration(axis);
    }
    m_junctionDeviation = settings.junctionDeviation();
    // 255 keeps the motors powered: no delay.
    m_idleLockSeconds = settings.idleLockMs() >= 255.0 ? 0.0 : settings.idleLockMs() / 1000.0;
}

bool MotionPlanner::move(const std::array<double, 3>& target, bool rapid, double feed, const Tag& tag)
{
    using namespace motionPlannerDetail;
    std::array<std::int64_t, 3> steps{};
    std::array<double, 3> delta{};
    double lengthSq = 0.0;
    bool moves = false;
    for (size_t i = 0; i < 3; ++i) {
        // Rounding the absolute target, not the distance, keeps rounding errors from adding up
        // over many short moves.
        steps[i] = std::llround(target[i] * m_stepsPerMm[i]);
        const std::int64_t deltaSteps = steps[i] - m_position[i];
        moves = moves || deltaSteps != 0;
        delta[i] = double(deltaSteps) / m_stepsPerMm[i];
        lengthSq += delta[i] * delta[i];
    }
    // The position stays as it was, so tiny moves accumulate: at 80 steps/mm a target of 0.004 mm
    // rounds to 0 steps, but a following 0.008 mm rounds to 1 and makes a block.
    if (!moves)
        return false;
    m_position = steps;
    const double length = std::sqrt(lengthSq);
    std::array<double, 3> unit{};
    for (size_t i = 0; i < 3; ++i)
        unit[i] = delta[i] / length;

    Block block;
    block.millimetres = length;
    block.acceleration = limitAlong(m_acceleration, unit);
    const double rapidRate = limitAlong(m_maxRate, unit);
    // The floor also keeps a feed of 0 from becoming a division by zero in blockSeconds().
    const double nominal = std::max(kMinimumSpeed, rapid ? rapidRate : std::min(feed / 60.0, rapidRate));
    block.nominalSq = nominal * nominal;
    block.tag = tag;

    double junctionSq = 0.0;
    if (m_moving) {
        double cosine = 0.0;
        // The sign is turned: -1 is straight on, 0 a right angle, 1 a full reversal. A reversal
        // matches neither branch below and keeps the junction speed at 0.
        for (size_t i = 0; i < 3; ++i)
            cosine -= m_previousUnit[i] * unit[i];
        if (cosine < -kStraightCosine) {
            junctionSq = std::numeric_limits<double>::infinity();
        } else if (cosine <= kStraightCosine) {
            std::array<double, 3> turn{};
            double turnLength = 0.0;
            for (size_t i = 0; i < 3; ++i) {
                turn[i] = unit[i] - m_previousUnit[i];
                turnLength += turn[i] * turn[i];
            }
            turnLength = std::sqrt(turnLength);
            for (double& component : turn)
                component /= turnLength;
            // For a right angle from X to Y, sinHalf is 0.707 and the last factor 2.414. With 1000
            // mm/s² on both axes and a deviation of 0.01 mm, that is 1414 × 0.01 × 2.414 = 34.1,
            // or about 5.8 mm/s.
            const double sinHalf = std::sqrt(0.5 * (1.0 - cosine));
            junctionSq = limitAlong(m_acceleration, turn) * m_junctionDeviation * sinHalf / (1.0 - sinHalf);
        }
    }
    block.maxEntrySq = std::min({junctionSq, block.nominalSq, m_moving ? m_previousNominalSq : 0.0});
    m_previousUnit = unit;
    m_previousNominalSq = block.nominalSq;

    if (m_count == kHeldBlocks)
        runOldest();
    m_held[size_t((m_first + m_count) & kSlotMask)] = block;
    ++m_count;
    m_moving = true;
    return true;
}

void MotionPlanner::runOldest()
{
    // Back from a stop at the end of the last held block to the entry of the second.
    double exitSq = 0.0;
    // Stops at k = 1 because the oldest block's entry is already fixed by the block that ran
    // before it.
    for (int k = m_count - 1; k >= 1; --k) {
        const Block& later = m_held[size_t((m_first + k) & kSlotMask)];
        exitSq = std::min(later.maxEntrySq, exitSq + 2.0 * later.acceleration * later.millimetres);
    }
    const Block& block = m_held[size_t(m_first)];
    // The block may be too short to reach the planned exit: from rest, 1 mm at 1000 mm/s² gives
    // 2000, or 44.7 mm/s.
    exitSq = std::min(exitSq, m_entrySq + 2.0 * block.acceleration * block.millimetres);
    m_sink.moved(block.tag, blockSeconds(m_entrySq, exitSq, block), block.millimetres);
    m_entrySq = exitSq;
    m_first = (m_first + 1) & kSlotMask;
    --m_count;
}

double MotionPlanner::blockSeconds(double entrySq, double exitSq, const Block& block)
{
    const double a = block.acceleration;
    const double entry = std::sqrt(entrySq);
    const double exit = std::sqrt(exitSq);
    const double accelerating = (block.nominalSq - entrySq) / (2.0 * a);
    const double braking = (block.nominalSq - exitSq) / (2.0 * a);
    // From rest to rest over 20 mm at 100 mm/s and 1000 mm/s², each ramp takes 5 mm and 0.1 s, and
    // the 10 mm between them another 0.1 s.
    if (accelerating + braking <= block.millimetres) {
        const double nominal = std::sqrt(block.nominalSq);
        return (nominal - entry) / a + (nominal - exit) / a
               + (block.millimetres - accelerating - braking) / nominal;
    }
    // Triangle: the peak where speeding up meets slowing down.
    const double peakSq = std::max({(2.0 * a * block.millimetres + entrySq + exitSq) / 2.0, entrySq, exitSq});
    // With 4 mm in that example the peak is √4000 = 63.2 mm/s and the time 0.126 s.
    const double peak = std::sqrt(peakSq);
    return (peak - entry) / a + (peak - exit) / a;
}

void MotionPlanner::synchronize(const Tag& tag)
{
    // Stops in a row cost the idle-lock delay once, since the first clears m_moving.
    if (!m_moving)
        return;
    while (m_count > 0)
        runOldest();
    m_entrySq = 0.0;
    m_moving = false;
    if (m_idleLockSeconds > 0.0)
        m_sink.waited(tag, m_idleLockSeconds);
}

void MotionPlanner::dwell(double seconds, const Tag& tag)
{
    synchronize(tag);
    if (seconds > 0.0)
        m_sink.waited(tag, seconds);
}

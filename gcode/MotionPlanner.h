#pragma once
// The motion of a GRBL-style controller, timed: moves become blocks with the speed limits of
// their direction, corners are taken at the junction-deviation speed, and each block is planned
// only with the blocks the controller holds behind it, every plan able to stop at its end.
#include "gcode/MotionSettings.h"

#include <array>
#include <cstdint>

class MotionPlanner
{
public:
    // What a timed block or wait belongs to, handed back with its time.
    struct Tag
    {
        int line = 0;
        int layer = -1;
        bool cut = false;
    };
    class Sink
    {
    public:
        virtual ~Sink() = default;
        virtual void moved(const Tag& tag, double seconds, double millimetres) = 0;
        virtual void waited(const Tag& tag, double seconds) = 0;
    };

    // The controller keeps one of its 16 block slots free.
    static constexpr int kHeldBlocks = 15;

    MotionPlanner(const MotionSettings& settings, Sink& sink);

    // A straight move to target (mm, X Y Z) at the feed (mm/min) or, for a rapid, the axes'
    // maximum rate. False when it is shorter than a step on every axis: no block is made.
    bool move(const std::array<double, 3>& target, bool rapid, double feed, const Tag& tag);
    // The controller empties its buffer: every held block runs to a stop, and a stop after
    // motion costs the idle-lock delay.
    void synchronize(const Tag& tag);
    // A dwell: a stop, then the time.
    void dwell(double seconds, const Tag& tag);

private:
    struct Block
    {
        double millimetres;
        double acceleration; // mm/s²
        double nominalSq;    // (mm/s)²
        double maxEntrySq;   // (mm/s)²
        Tag tag;
    };
    // Runs the oldest held block, its exit planned over the blocks held behind it.
    void runOldest();
    static double blockSeconds(double entrySq, double exitSq, const Block& block);

    Sink& m_sink;
    std::array<double, 3> m_stepsPerMm{};
    std::array<double, 3> m_maxRate{};      // mm/s
    std::array<double, 3> m_acceleration{}; // mm/s²
    double m_junctionDeviation = 0.0;
    double m_idleLockSeconds = 0.0;

    std::array<std::int64_t, 3> m_position{}; // steps
    std::array<double, 3> m_previousUnit{};
    double m_previousNominalSq = 0.0;
    // A ring of 16 slots, indexed by mask, of which at most kHeldBlocks are in use.
    static constexpr int kSlotMask = 15;
    std::array<Block, kSlotMask + 1> m_held{};
    int m_first = 0;
    int m_count = 0;
    double m_entrySq = 0.0; // of the oldest held block, fixed once it runs
    bool m_moving = false;
};

/*
 * Subtracts the last taken line's end time from the total; a count past the end means all lines.
 */
#include "gcode/MotionEstimate.h"

#include <algorithm>

double MotionEstimate::remainingAfter(int lines) const
{
    if (!lineEnds || lines <= 0)
        return totalSeconds;
    const size_t done = std::min(size_t(lines), lineEnds->size());
    if (done == 0)
        return totalSeconds;
    return std::max(0.0, totalSeconds - double((*lineEnds)[done - 1]));
}

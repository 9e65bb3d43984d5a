#pragma once
// Times a whole program as a GRBL-style controller with the given settings runs it: it reads the
// lines as the controller's parser does and hands the moves, stops and dwells to MotionPlanner.
// Pure work on its inputs, so it runs on any thread.
#include "gcode/MotionEstimate.h"
#include "gcode/MotionSettings.h"

#include <string_view>

class GcodeLines;

namespace MotionEstimator {

MotionEstimate estimate(const GcodeLines& lines, const MotionSettings& settings);
// The same for a program's text, its lines split at each '\n', as a file holds it.
MotionEstimate estimateText(std::string_view text, const MotionSettings& settings);

} // namespace MotionEstimator

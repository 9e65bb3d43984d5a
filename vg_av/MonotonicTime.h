#pragma once
// Milliseconds of a monotonic clock, as every pacing decision of the player sees them; tests put a
// clock of their own in its place.
#include <QtGlobal>

namespace MonotonicTime {

using Source = qint64 (*)();

qint64 now();
// Null puts FFmpeg's monotonic clock (av_gettime_relative / 1000) back.
void setSource(Source source);

} // namespace MonotonicTime

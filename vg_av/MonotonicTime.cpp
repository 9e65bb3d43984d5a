/*
 * Reads time through one atomic function pointer, so the source can be swapped while other threads
 * call now.
 */
#include "vg_av/MonotonicTime.h"

#include <atomic>

extern "C" {
#include <libavutil/time.h>
}

namespace {

qint64 ffmpegNow()
{
    // Microseconds become whole milliseconds, the rest cut off: 1999 gives 1.
    return av_gettime_relative() / 1000;
}

std::atomic<MonotonicTime::Source> currentSource{ffmpegNow};

} // namespace

namespace MonotonicTime {

qint64 now()
{
    return currentSource.load()();
}

void setSource(Source source)
{
    currentSource = source ? source : ffmpegNow;
}

} // namespace MonotonicTime

#pragma once
// Progress messages of the calibration library go to the console stream, then to the log file.
#include "source/logger/Logger.h"

namespace calib {

constexpr const char* versionTag = "2025_09_29_V1.8.0";

template <typename... Parts>
void progress(const Parts&... parts)
{
    {
        log4cpp::CategoryStream console = logger::logPrint();
        ((console << parts), ...);
    }
    log4cpp::CategoryStream file = logger::logFile();
    ((file << parts), ...);
}

} // namespace calib

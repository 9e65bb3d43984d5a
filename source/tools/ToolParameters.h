#pragma once
// The vision utilities' run-time parameters, read from the "configTools" section of the vision
// configuration file at every use, so a changed file takes effect at the next call.
#include "vxtools_export.h"

#include <string>

namespace af {

struct VXTOOLS_EXPORT Parameters
{
    double tolerance = 0.000001;
    bool verbose = false;
    bool viewImage = false;
};

// 0, or 150000 when the file cannot be opened or its "configTools" lacks a member of the right
// kind (the members before it are still taken).
VXTOOLS_EXPORT int readConfigJson();
// Re-reads the file and returns the calling thread's copy of the parameters.
VXTOOLS_EXPORT Parameters& fetchParameters();
// The vision configuration file: the one set here, else the one the vision log was started with.
VXTOOLS_EXPORT const std::string& getConfigJsonPath();
VXTOOLS_EXPORT void setConfigJsonPath(const std::string& path);

} // namespace af

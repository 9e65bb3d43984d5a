#pragma once
// Inside the utilities: a consistent copy of everything the configuration file sets.
#include "ToolParameters.h"

#include <cstdint>
#include <string>

namespace af {

struct ToolSettings
{
    Parameters parameters;
    std::string savedImagesDir = "/mnt/UDISK/mediaPic/cvPictures";
    std::uint64_t imageSizeCap = 1073741824u;
};

// The values of the last read, without reading again.
ToolSettings currentToolSettings();

} // namespace af

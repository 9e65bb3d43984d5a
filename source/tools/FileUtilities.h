#pragma once
// Image-file listing and path helpers.
#include "vxtools_export.h"

#include <string>
#include <vector>

namespace af {

// Full paths of the image files under directory, in the order the walk meets them; empty when it
// is no directory.
VXTOOLS_EXPORT std::vector<std::string> getImageFilesRecursively(const std::string& directory);
// The part after the last "/" or "\\"; -307 when there is none.
VXTOOLS_EXPORT int truncateFileName(const std::string& path, std::string& fileName);
// The parent path, "." for a bare name.
VXTOOLS_EXPORT int getDirectory(const std::string& path, std::string& directory);

} // namespace af

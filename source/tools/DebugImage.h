#pragma once
// Debug output of the vision libraries: pictures written to the "pngs" folder of the working
// directory when "AF_VIEW_IMAGE" is on, text to standard output when "AF_VERBOSE" is on.
#include "vxtools_export.h"

#include <opencv2/core/mat.hpp>

#include <filesystem>
#include <string>

namespace af {

// Writes pngs/cvShow_<n>_<name>.png (cvShow_<n>.png for "dummyName"), n counting the pictures
// already there; the folder is emptied at the first picture of a process and when it has grown
// past "AF_PICS_LIMITED_SIZE" bytes.
VXTOOLS_EXPORT int show(const cv::Mat& image, const std::string& name, bool resize);
// Fits the picture inside 1920 x 1080 (sides at least 10); -305 for a picture without rows.
VXTOOLS_EXPORT int resizeImage(const cv::Mat& source, cv::Mat& destination);
// Total bytes of the regular files under directory (0 when it is none); -203 on a file-system error.
VXTOOLS_EXPORT int calculateFolderSize(const std::filesystem::path& directory, unsigned long long& size);
VXTOOLS_EXPORT int print(const std::string& text);

} // namespace af

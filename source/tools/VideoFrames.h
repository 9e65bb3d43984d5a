#pragma once
// First frames of video files.
#include "vxtools_export.h"

#include <opencv2/core/mat.hpp>

#include <string>

// The first frame of the file (empty when it has none); -1 when it cannot be opened.
VXTOOLS_EXPORT int grabFrameFromVideo(const std::string& videoFile, cv::Mat& frame);
// The first frame of every file matching the pattern, written beside it as a .jpg when viewing is
// on; the result of the last grab.
VXTOOLS_EXPORT int grabFramesFromVideos(const std::string& pattern);

#pragma once
// Picture checks and grey conversion; verbose output names what is wrong.
#include "vxtools_export.h"

#include <opencv2/core/mat.hpp>

#include <string>

namespace af {

// -304 for an empty picture.
VXTOOLS_EXPORT int checkImage(const cv::Mat& image);
// -304 for an empty picture, -307 for more than one channel.
VXTOOLS_EXPORT int checkGrayImage(const cv::Mat& image);
// Grey from one, three (BGR) or four (BGRA) channels; source and destination may be one object.
VXTOOLS_EXPORT int convertToGray(cv::Mat& source, cv::Mat& destination);
// By extension, any case: .jpg .jpeg .png .bmp .gif .tiff.
VXTOOLS_EXPORT bool isImageFile(const std::string& fileName);
// An image file that OpenCV reads as a non-empty picture.
VXTOOLS_EXPORT bool isValidImage(const std::string& fileName);

} // namespace af

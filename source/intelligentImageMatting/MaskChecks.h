#pragma once
// Checks shared by the mask operations: a mask must be 8-bit, one channel, of the picture's size.
#include "source/logger/StatusCode.h"

#include <opencv2/core/mat.hpp>

namespace itgIM {

inline int checkMaskFor(const cv::Mat& mask, const cv::Mat& picture)
{
    if (mask.empty() || picture.empty())
        return STATUS_MAT_EMPTY_ERROR;
    return mask.type() == CV_8UC1 && mask.size() == picture.size() ? STATUS_OK : STATUS_MAT_SHAPE_ERROR;
}

} // namespace itgIM

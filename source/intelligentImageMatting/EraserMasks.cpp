/*
 * Edits a picture in place along an eraser mask: blending an overlay into the kept part, whitening
 * the erased part, or turning the mask into alpha. Each function first has checkMaskFor compare
 * mask and picture. The two that need alpha split the picture into channel copies, change those
 * and merge them back, so a failed check leaves the picture untouched.
 */
#include "ImageMatting.h"

#include "MaskChecks.h"
#include "source/logger/Guard.h"

#include <opencv2/core.hpp>

#include <vector>

namespace itgIM {

namespace {
// Returns the bare code without logging; the callers log it.
int splitFour(const cv::Mat& picture, std::vector<cv::Mat>& channels)
{
    if (picture.channels() != 4)
        return STATUS_MAT_CHANNEL_ERROR;
    cv::split(picture, channels);
    return STATUS_OK;
}
} // namespace

int eraseOperatingAccordingToMask(const cv::Mat& mask, const cv::Mat& overlay, cv::Mat& picture)
try {
    if (overlay.empty())
        return VXLOG_STATUS(STATUS_MAT_EMPTY_ERROR);
    if (const int code = checkMaskFor(mask, picture))
        return VXLOG_STATUS(code);
    if (overlay.size() != picture.size())
        return VXLOG_STATUS(STATUS_MAT_SHAPE_ERROR);
    std::vector<cv::Mat> cover, target;
    if (const int code = splitFour(overlay, cover))
        return VXLOG_STATUS(code);
    if (const int code = splitFour(picture, target))
        return VXLOG_STATUS(code);
    cv::Mat alpha;
    // Alpha becomes a weight from 0 to 1. An overlay value of 200 with alpha 128 over 100 gives
    // 200 * 0.502 + 100 * 0.498, about 150.
    cover[3].convertTo(alpha, CV_32F, 1.0 / 255.0);
    const cv::Mat rest = 1.0f - alpha;
    for (int c = 0; c < 3; ++c) {
        cv::Mat coverColour, targetColour, blended;
        cover[c].convertTo(coverColour, CV_32F);
        target[c].convertTo(targetColour, CV_32F);
        cv::Mat(coverColour.mul(alpha) + targetColour.mul(rest)).convertTo(blended, target[c].type());
        // Copies where the mask is non-zero; erased pixels keep their old colour.
        blended.copyTo(target[c], mask);
    }
    // Applies to the whole picture, erased pixels included.
    target[3].setTo(255);
    cv::merge(target, picture);
    return STATUS_OK;
}
VXLOG_CATCH_ALL

int erasePreviewAccordingToMask(const cv::Mat& mask, cv::Mat& picture)
try {
    if (const int code = checkMaskFor(mask, picture))
        return VXLOG_STATUS(code);
    // A cv::Scalar holds four values, so it cannot fill more channels.
    if (picture.channels() > 4)
        return VXLOG_STATUS(STATUS_MAT_CHANNEL_ERROR);
    picture.setTo(cv::Scalar::all(255), mask == 0);
    return STATUS_OK;
}
VXLOG_CATCH_ALL

int eraseResultAccordingToMask(const cv::Mat& mask, cv::Mat& picture)
try {
    if (const int code = checkMaskFor(mask, picture))
        return VXLOG_STATUS(code);
    std::vector<cv::Mat> channels;
    if (const int code = splitFour(picture, channels))
        return VXLOG_STATUS(code);
    // The comparison yields exactly 0 or 255, so a mask value of 1 also becomes fully opaque.
    channels[3] = cv::Mat(mask != 0);
    cv::merge(channels, picture);
    return STATUS_OK;
}
VXLOG_CATCH_ALL

} // namespace itgIM

/*
 * Grows a region of similar colour from a seed and adds it to, or removes it from, the caller's
 * mask. The source is brought to a three-channel form that the flood fill accepts, the tolerance
 * is scaled to the source's type, and the fill writes to a separate bordered mask that is then
 * combined with the caller's. The second entry point runs the first and then writes the updated
 * mask into a picture's alpha, so the mask has to be updated first.
 */
#include "ImageMatting.h"

#include "MaskChecks.h"
#include "source/logger/Guard.h"

#include <opencv2/imgproc.hpp>

#include <optional>

namespace itgIM {

namespace {
// 5 % of the type's range per unit of tolerance, for the types the table names.
std::optional<double> toleranceFactor(int depth, int channels)
{
    switch (depth) {
    case CV_8U:
        return channels <= 4 ? std::optional<double>(12.75) : std::nullopt;
    case CV_8S:
        return channels <= 3 ? std::optional<double>(6.35) : std::nullopt;
    case CV_16U:
        return channels == 1 || channels == 3 ? std::optional<double>(3276.75) : std::nullopt;
    case CV_16S:
        return channels == 1 || channels == 3 ? std::optional<double>(1638.35) : std::nullopt;
    case CV_32S:
        return channels == 1 ? std::optional<double>(107374182.35) : std::nullopt;
    case CV_32F:
        return channels <= 3 ? std::optional<double>(1.7e37) : std::nullopt;
    case CV_64F:
        return channels <= 3 ? std::optional<double>(8.988465674311579e306) : std::nullopt;
    default:
        return std::nullopt;
    }
}

// Three channels of the source's values; the flood fill takes 8-bit or float pictures only.
cv::Mat threeChannels(const cv::Mat& source)
{
    cv::Mat working;
    if (source.channels() == 1)
        cv::merge(std::vector<cv::Mat>{source, source, source}, working);
    else if (source.channels() == 4) {
        // mixChannels needs an allocated target. The pairs copy channels 0 to 2 and drop alpha, so
        // differences in transparency do not stop the fill.
        working.create(source.size(), CV_MAKETYPE(source.depth(), 3));
        cv::mixChannels(source, working, std::vector<int>{0, 0, 1, 1, 2, 2});
    } else
        working = source.clone();
    if (working.depth() != CV_8U && working.depth() != CV_32F)
        working.convertTo(working, CV_32F);
    return working;
}
} // namespace

int magicWandMaskAccordingToOriginal(const cv::Mat& source, const cv::Point& seed, double tolerance, bool subtract, cv::Mat& mask)
try {
    if (const int code = checkMaskFor(mask, source))
        return VXLOG_STATUS(code);
    if (source.channels() == 2 || source.channels() > 4)
        return VXLOG_STATUS(STATUS_MAT_CHANNEL_ERROR);
    // The right and bottom edges are outside: a picture 10 wide takes x from 0 to 9. floodFill
    // would throw on a seed beyond them.
    if (!cv::Rect(0, 0, source.cols, source.rows).contains(seed))
        return VXLOG_STATUS(STATUS_ARG_ERROR);
    if (tolerance < 0 || tolerance > 1)
        return VXLOG_STATUS(STATUS_DATA_ERROR);
    const std::optional<double> factor = toleranceFactor(source.depth(), source.channels());
    // An 8-bit picture at tolerance 0.4 allows 5.1, so whole values may differ by 5. Types missing
    // from the table use 3 whatever the tolerance.
    const double difference = factor ? tolerance * *factor : 3.0;
    const cv::Scalar range(difference, difference, difference, 0);

    cv::Mat working = threeChannels(source);
    // floodFill requires a mask one pixel larger on each side; zeros leave the whole picture open
    // to it.
    cv::Mat fill = cv::Mat::zeros(source.rows + 2, source.cols + 2, CV_8UC1);
    // Eight neighbours, 255 as the mark, and just the mask written, so the empty colour is unused.
    // Without the fixed-range flag steps can add up: at a difference of 5.1, 100, 105, 110 fills
    // right through.
    cv::floodFill(working, fill, seed, cv::Scalar(), nullptr, range, range, 8 | (255 << 8) | cv::FLOODFILL_MASK_ONLY);
    // Cuts off the border, which floodFill marks itself, and lines the region up with the source.
    const cv::Mat region = fill(cv::Rect(1, 1, source.cols, source.rows));
    if (subtract)
        mask &= ~region;
    else
        mask |= region;
    return STATUS_OK;
}
VXLOG_CATCH_ALL

int magicWandResultAccordingToMask(const cv::Mat& source, const cv::Point& seed, double tolerance, bool subtract,
    cv::Mat& mask, cv::Mat& picture)
try {
    // Checked before the mask is changed. If the picture is refused later, in
    // eraseResultAccordingToMask, the mask already holds the new region.
    if (source.empty() || mask.empty() || picture.empty())
        return VXLOG_STATUS(STATUS_MAT_EMPTY_ERROR);
    if (const int code = magicWandMaskAccordingToOriginal(source, seed, tolerance, subtract, mask))
        return VXLOG_STATUS(code);
    if (const int code = eraseResultAccordingToMask(mask, picture))
        return VXLOG_STATUS(code);
    return STATUS_OK;
}
VXLOG_CATCH_ALL

} // namespace itgIM

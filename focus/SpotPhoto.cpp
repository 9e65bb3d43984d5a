/*
 * Decodes a camera photo and runs the spot search on it, reporting bytes that are no picture
 * separately from a search without a result.
 */
#include "focus/SpotPhoto.h"

#include "source/algorithms/Algorithms.h"
#include "source/tools/ImageCodecs.h"

#include <opencv2/imgcodecs.hpp>
#include <vector>

namespace vg::focus {

SpotPhoto measureSpotPhoto(const QByteArray& photo)
{
    SpotPhoto result;
    const std::vector<uchar> bytes(photo.cbegin(), photo.cend());
    const cv::Mat image = codecs::decodeImage(bytes, cv::IMREAD_COLOR);
    // The early return leaves code at 0, the value that also means a spot was found, so callers
    // must test decoded first.
    if (image.empty())
        return result;
    result.decoded = true;
    result.code = algorithms::spotCoord(image, result.spot);
    return result;
}

} // namespace vg::focus

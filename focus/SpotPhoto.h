#pragma once
// The laser spot in an engraver's camera photo, from the photo's encoded bytes.
#include <QByteArray>
#include <opencv2/core/types.hpp>

namespace vg::focus {

struct SpotPhoto
{
    // False when the bytes are no picture; nothing else is then set.
    bool decoded = false;
    // The spot search's result: 0 found, -1 none qualifies, others a failure of the search.
    int code = 0;
    cv::Point spot;
};

// Decodes the photo in colour and searches the spot; seconds on a large photo, so for pool threads.
SpotPhoto measureSpotPhoto(const QByteArray& photo);

} // namespace vg::focus

#pragma once
// The linear height parameter file: eleven values, read and written with cv::FileStorage.
#include <opencv2/core/types.hpp>

#include <string>

namespace calib {

struct LinearHeightParams
{
    double k = 0;
    double b = 0;
    double initialX = 0;
    double initialY = 0;
    double scale = 0;
    double dist = 0;
    double initZ = 0;
    double focusD = 0;
    cv::Rect RoI;
    double offsetX = 0;
    double offsetY = 0;
};

// False when the file does not open; a missing key reads as 0, a RoI of other than four numbers
// as (0, 0, 0, 0). A file larger than 64 KiB or not in the form cv::FileStorage writes (the header
// lines, then "key: real" or "key: [ reals ]" a line) raises cv::Exception, as a file the storage
// cannot parse does.
bool readLinearHeightParams(const std::string& path, LinearHeightParams& params);
// All eleven keys in their fixed order; false when the file does not open for writing.
bool writeLinearHeightParams(const std::string& path, const LinearHeightParams& params);

} // namespace calib

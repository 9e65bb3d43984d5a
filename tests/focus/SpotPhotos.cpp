#include "SpotPhotos.h"

#include "source/tools/ImageCodecs.h"

#include <cmath>
#include <opencv2/imgproc.hpp>

namespace focustest {

cv::Point modelSpot(double thickness)
{
    // The fit's own terms: displacement = pixels * scale * (dist - h) / dist with the default
    // file's scale 0.166 and dist 260.
    const double pixels = thickness * 260.0 / (0.55 * 0.166 * (260.0 - thickness));
    return {static_cast<int>(std::lround(1500 + 0.8 * pixels)), static_cast<int>(std::lround(1300 + 0.6 * pixels))};
}

QByteArray spotPhoto(const cv::Point& centre, int width, int height)
{
    cv::Mat photo(height, width, CV_8UC3, cv::Scalar(40, 40, 45));
    cv::circle(photo, centre, 6, cv::Scalar(250, 250, 255), cv::FILLED, cv::LINE_8);
    std::vector<uchar> bytes;
    codecs::encodeImage(".jpg", photo, bytes);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
}

} // namespace focustest

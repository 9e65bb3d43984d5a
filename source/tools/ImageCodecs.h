#pragma once
// OpenCV's image and video file codecs, loaded from the codec module on first use. Linked directly,
// they bring GDAL, the media frameworks and some 180 further shared libraries into every start of
// every process that links a vision library, whether it ever touches a file or not.
// Each call does what OpenCV's call of the same kind does, cv::Exception included. Without the
// module, readers give an empty picture and writers false; the reason is logged once.
#include <opencv2/core/mat.hpp>

#include <string>
#include <vector>

namespace codecs {

// cv::imread, cv::imwrite (default parameters), cv::imencode and cv::imdecode.
cv::Mat readImage(const std::string& file, int flags);
bool writeImage(const std::string& file, const cv::Mat& picture);
bool encodeImage(const std::string& extension, const cv::Mat& picture, std::vector<uchar>& bytes);
cv::Mat decodeImage(const std::vector<uchar>& bytes, int flags);
// Opens the video with any back end; the frame count that back end reports, and the first frame
// (empty when there is none). False when the file cannot be opened.
bool readFirstVideoFrame(const std::string& file, double& frameCount, cv::Mat& frame);

} // namespace codecs

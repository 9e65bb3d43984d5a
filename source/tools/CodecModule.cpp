// The codec module: OpenCV's image and video file codecs behind a table of calls, loaded on first
// use (ImageCodecs.h) so that only a process that reads or writes such a file loads them.
#include "CodecTable.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/videoio.hpp>

namespace {

cv::Mat readImage(const std::string& file, int flags)
{
    return cv::imread(file, flags);
}

bool writeImage(const std::string& file, const cv::Mat& picture)
{
    return cv::imwrite(file, picture);
}

bool encodeImage(const std::string& extension, const cv::Mat& picture, std::vector<uchar>& bytes)
{
    return cv::imencode(extension, picture, bytes);
}

cv::Mat decodeImage(const std::vector<uchar>& bytes, int flags)
{
    return cv::imdecode(bytes, flags);
}

bool readFirstVideoFrame(const std::string& file, double& frameCount, cv::Mat& frame)
{
    cv::VideoCapture capture;
    if (!capture.open(file, cv::CAP_ANY))
        return false;
    frameCount = capture.get(cv::CAP_PROP_FRAME_COUNT);
    capture.read(frame);
    return true;
}

const codecs::CodecTable table{codecs::codecTableVersion, readImage, writeImage, encodeImage, decodeImage,
                               readFirstVideoFrame};

} // namespace

extern "C" __attribute__((visibility("default"))) const codecs::CodecTable* vxcodecsTable()
{
    return &table;
}

#pragma once
// The calls the codec module (CodecModule.cpp) hands its loader (ImageCodecs.cpp). Both are built
// from this header; the version turns away a module left over from another build.
#include <opencv2/core/mat.hpp>

#include <string>
#include <vector>

namespace codecs {

struct CodecTable
{
    int version;
    cv::Mat (*readImage)(const std::string& file, int flags);
    bool (*writeImage)(const std::string& file, const cv::Mat& picture);
    bool (*encodeImage)(const std::string& extension, const cv::Mat& picture, std::vector<uchar>& bytes);
    cv::Mat (*decodeImage)(const std::vector<uchar>& bytes, int flags);
    bool (*readFirstVideoFrame)(const std::string& file, double& frameCount, cv::Mat& frame);
};

constexpr int codecTableVersion = 1;
// The module's one exported function, extern "C": const CodecTable* vxcodecsTable().
constexpr const char* codecTableSymbol = "vxcodecsTable";

} // namespace codecs

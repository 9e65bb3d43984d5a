/*
 * Guards that other code runs on a picture before working on it, and a filter for picture files on
 * disk. The checks nest: convertToGray relies on checkGrayImage and that on checkImage, with a
 * failure's status passed up through VXLOG_STATUS at each level. Both checks fetch the parameters
 * first, so each call re-reads the configuration file.
 */
#include "ImageChecks.h"

#include "ImageCodecs.h"
#include "ToolParameters.h"
#include "source/logger/Logger.h"
#include "source/logger/StatusCode.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <iostream>

namespace af {

int checkImage(const cv::Mat& image)
{
    const bool verbose = fetchParameters().verbose;
    if (!image.empty())
        return STATUS_OK;
    if (verbose)
        std::cerr << "the input image is empty" << std::endl;
    return VXLOG_STATUS(STATUS_DATA_EMPTY_ERROR);
}

int checkGrayImage(const cv::Mat& image)
{
    const bool verbose = fetchParameters().verbose;
    if (const int code = checkImage(image))
        return VXLOG_STATUS(code);
    if (image.channels() == 1)
        return STATUS_OK;
    if (verbose)
        std::cerr << "only single-channel (grey) images are accepted" << std::endl;
    return VXLOG_STATUS(STATUS_DATA_FORMAT_ERROR);
}

int convertToGray(cv::Mat& source, cv::Mat& destination)
{
    // Works on a deep copy and assigns destination last, so a failure leaves both arguments
    // untouched.
    cv::Mat gray = source.clone();
    if (const int code = checkImage(source))
        return VXLOG_STATUS(code);
    if (gray.channels() == 3)
        cv::cvtColor(gray, gray, cv::COLOR_BGR2GRAY);
    else if (gray.channels() == 4)
        cv::cvtColor(gray, gray, cv::COLOR_BGRA2GRAY);
    // Two channels, for example, match neither conversion above and are refused here.
    if (const int code = checkGrayImage(gray))
        return VXLOG_STATUS(code);
    destination = gray;
    return STATUS_OK;
}

bool isImageFile(const std::string& fileName)
{
    static const std::array<std::string, 6> extensions = {".jpg", ".jpeg", ".png", ".bmp", ".gif", ".tiff"};
    std::string extension = std::filesystem::path(fileName).extension().string();
    // "A.JPG" gives ".jpg" here; unsigned char keeps bytes above 127 from reaching tolower as
    // negative values.
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
}

bool isValidImage(const std::string& fileName)
{
    try {
        // The extension is tested first, so other files are never decoded.
        return isImageFile(fileName) && !codecs::readImage(fileName, cv::IMREAD_COLOR).empty();
    } catch (const cv::Exception&) {
        return false;
    }
}

} // namespace af

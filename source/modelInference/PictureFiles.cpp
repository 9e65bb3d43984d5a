/*
 * Moves pictures between memory and disk in two forms: encoded image files and OpenCV storage
 * files that hold the matrix itself. Encoded pictures pass through a byte buffer, which separates
 * a file that cannot be opened from one that cannot be decoded. Failures are logged where they
 * arise and returned as status codes, and OpenCV's exceptions from coding and storage are turned
 * into codes as well.
 */
#include "PictureFiles.h"

#include "source/logger/Logger.h"
#include "source/logger/StatusCode.h"
#include "source/tools/ImageCodecs.h"

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace modelInference {

int readPicture(const std::string& path, cv::Mat& picture)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return VXLOG_STATUS(STATUS_FILE_OPEN_ERROR);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<uchar> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    cv::Mat decoded;
    try {
        decoded = codecs::decodeImage(bytes, cv::IMREAD_COLOR);
    } catch (const cv::Exception& error) {
        return VXLOG_STATUS(STATUS_MAT_READ_ERROR, error.what());
    }
    if (decoded.empty())
        return VXLOG_STATUS(STATUS_MAT_READ_ERROR);
    // Assigned last, so a failed read leaves the caller's picture as it was.
    picture = decoded;
    return STATUS_OK;
}

int writePicture(const cv::Mat& picture, const std::string& path)
{
    // The extension keeps its dot: "a/b.png" gives ".png". Encoding comes before the file is
    // opened, so a refused picture does not truncate an existing file.
    const std::size_t dot = path.rfind('.');
    std::vector<uchar> bytes;
    try {
        if (dot == std::string::npos || !codecs::encodeImage(path.substr(dot), picture, bytes))
            return VXLOG_STATUS(STATUS_MAT_READ_ERROR);
    } catch (const cv::Exception& error) {
        return VXLOG_STATUS(STATUS_MAT_READ_ERROR, error.what());
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return VXLOG_STATUS(STATUS_FILE_OPEN_ERROR);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return STATUS_OK;
}

int createDir(const std::string& path)
{
    std::error_code error;
    // Tested first because create_directories also returns false for a directory that already
    // exists.
    if (std::filesystem::exists(path, error))
        return STATUS_OK;
    if (!std::filesystem::create_directories(path, error))
        return VXLOG_STATUS(STATUS_DIRECTORY_CREATED_ERROR, error.message());
    return STATUS_OK;
}

int cvMatSerialize(const cv::Mat& picture, std::string& path)
{
    if (picture.empty())
        return VXLOG_STATUS(STATUS_MAT_EMPTY_ERROR);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    // The folder must already exist, as nothing here makes it. The name changes once a second, and
    // WRITE replaces a file of the same name.
    path = "rayRequests/image_" + std::to_string(seconds.count()) + ".yml";
    try {
        cv::FileStorage storage(path, cv::FileStorage::WRITE);
        if (!storage.isOpened())
            return VXLOG_STATUS(STATUS_FILE_OPEN_ERROR);
        storage << "image" << picture;
    } catch (const cv::Exception& error) {
        return VXLOG_STATUS(STATUS_FILE_OPEN_ERROR, error.what());
    }
    return STATUS_OK;
}

int cvMatDeserialize(const std::string& path, cv::Mat& picture)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return VXLOG_STATUS(STATUS_FILE_NOT_EXISTS_ERROR);
    try {
        cv::FileStorage storage(path, cv::FileStorage::READ);
        if (!storage.isOpened())
            return VXLOG_STATUS(STATUS_FILE_OPEN_ERROR);
        storage["image"] >> picture;
    } catch (const cv::Exception& failure) {
        return VXLOG_STATUS(STATUS_DATA_READ_ERROR, failure.what());
    }
    return STATUS_OK;
}

} // namespace modelInference

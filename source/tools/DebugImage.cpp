/*
 * Writes debug pictures as numbered PNG files into one folder and prints debug text, each only
 * when its setting is on. A call to show reloads the configuration, takes a copy of the settings,
 * scales the picture if asked and passes it to writeNumbered. That step holds a mutex while it
 * empties the folder if needed, measures it, counts its files and writes. The resizing and
 * folder-size helpers are also usable on their own.
 */
#include "DebugImage.h"

#include "ImageCodecs.h"
#include "ToolSettings.h"
#include "source/logger/Logger.h"
#include "source/logger/StatusCode.h"

#include <opencv2/imgproc.hpp>

#include <atomic>
#include <cstdint>
#include <iostream>
#include <mutex>

namespace af {

namespace {
// A fixed folder of our own: emptying it can never remove a folder that the configuration names.
const std::filesystem::path debugImageDir = "pngs";
// Cleared by the first write attempt even if emptying the folder then fails, so later calls do not
// try that first emptying again.
std::atomic<bool> firstShow{true};
std::mutex showMutex;

// Success is judged by the error code, because create_directories also returns false for a folder
// that already exists.
bool ensureDirectory(const std::filesystem::path& directory)
{
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    return !error;
}

bool recreateDirectory(const std::filesystem::path& directory)
{
    std::error_code error;
    // Removing a folder that does not exist is not an error, so this also works on the very first
    // run.
    std::filesystem::remove_all(directory, error);
    return !error && ensureDirectory(directory);
}

// Looks only at the folder itself, not at subfolders, and matches the extension in lower case
// only.
int countPngFiles(const std::filesystem::path& directory, std::size_t& count)
{
    count = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error) && entry->path().extension() == ".png")
            ++count;
    }
    return error ? VXLOG_STATUS(STATUS_DIRECTORY_ERROR, error.message()) : STATUS_OK;
}

// Takes the next index and writes the picture; one show at a time so two never share an index.
int writeNumbered(const cv::Mat& output, const std::string& name, std::uint64_t sizeCap)
{
    const std::lock_guard<std::mutex> lock(showMutex);
    if (firstShow.exchange(false)) {
        if (!recreateDirectory(debugImageDir))
            return VXLOG_STATUS(STATUS_DIRECTORY_CREATED_ERROR);
        logger::logFile() << "In show, dirPath: " << debugImageDir.string();
    }
    // Measured before the new picture is written, so the folder may exceed the cap by that picture
    // until the next call. A size equal to the cap is still kept.
    unsigned long long size = 0;
    if (const int code = calculateFolderSize(debugImageDir, size))
        return VXLOG_STATUS(code);
    // The folder may be gone since the first picture (or the working directory changed).
    if (!(size > sizeCap ? recreateDirectory(debugImageDir) : ensureDirectory(debugImageDir)))
        return VXLOG_STATUS(STATUS_DIRECTORY_CREATED_ERROR);
    // Counted after any emptying, so numbering restarts at 0 then; with three pictures present the
    // next one is cvShow_3.
    std::size_t index = 0;
    if (const int code = countPngFiles(debugImageDir, index))
        return VXLOG_STATUS(code);
    const std::string suffix = name == "dummyName" ? std::string() : "_" + name;
    const std::string file = debugImageDir.string() + "/cvShow_" + std::to_string(index) + suffix + ".png";
    try {
        codecs::writeImage(file, output);
    } catch (const cv::Exception&) {
        // A picture the encoder refuses is skipped like any failed write.
    }
    return STATUS_OK;
}
} // namespace

int show(const cv::Mat& image, const std::string& name, bool resize)
{
    readConfigJson();
    // One copy serves the whole call, so the view switch and the size cap come from the same set
    // of values.
    const ToolSettings settings = currentToolSettings();
    if (!settings.parameters.viewImage)
        return STATUS_OK;
    if (image.empty())
        return VXLOG_STATUS(STATUS_DATA_EMPTY_ERROR);
    cv::Mat output;
    // A successful resize returns 0 and falls through with output filled; only a failure leaves
    // here.
    if (!resize)
        output = image.clone();
    else if (const int code = resizeImage(image, output))
        return VXLOG_STATUS(code);
    logger::logFile() << "In show, AF_SAVED_IMAGES_DIR: " << settings.savedImagesDir;
    if (const int code = writeNumbered(output, name, settings.imageSizeCap))
        return VXLOG_STATUS(code);
    return STATUS_OK;
}

int resizeImage(const cv::Mat& source, cv::Mat& destination)
{
    if (source.rows < 1)
        return VXLOG_STATUS(STATUS_DATA_TOO_TINY_ERROR);
    constexpr std::int64_t maxWidth = 1920;
    constexpr std::int64_t maxHeight = 1080;
    // 64-bit sides keep the products below from overflowing.
    std::int64_t width = source.cols;
    std::int64_t height = source.rows;
    if (width > maxWidth || height > maxHeight) {
        // The limiting side decides: w / h against 16 : 9, compared without rounding.
        if (width * maxHeight >= height * maxWidth) {
            // The height must be computed while width still holds the original value. A 3840 x
            // 1080 picture becomes 1920 x 540.
            height = maxWidth * height / width;
            width = maxWidth;
        } else {
            // Here too the old height is needed first: 4000 x 3000 becomes 1440 x 1080.
            width = maxHeight * width / height;
            height = maxHeight;
        }
    }
    // The minimum takes precedence over the proportions: 5000 x 10 scales to 1920 x 3 and is
    // raised to 1920 x 10. A 4 x 4 picture grows to 10 x 10.
    const cv::Size size(static_cast<int>(std::max<std::int64_t>(width, 10)), static_cast<int>(std::max<std::int64_t>(height, 10)));
    cv::resize(source, destination, size, 0, 0, cv::INTER_LINEAR);
    return STATUS_OK;
}

// The total is meaningful only with STATUS_OK, since an error can stop the walk partway through
// the sum.
int calculateFolderSize(const std::filesystem::path& directory, unsigned long long& size)
{
    size = 0;
    try {
        std::error_code error;
        if (!std::filesystem::is_directory(directory, error))
            return STATUS_OK;
        std::filesystem::recursive_directory_iterator entry(directory, error);
        for (const std::filesystem::recursive_directory_iterator end; !error && entry != end; entry.increment(error)) {
            if (entry->is_regular_file(error))
                size += entry->file_size(error);
        }
        if (error)
            return VXLOG_STATUS(STATUS_FILE_SYSTEM_EXISTS_ERROR, error.message());
    } catch (const std::exception& exception) {
        return VXLOG_STATUS(STATUS_ERROR, exception.what());
    }
    return STATUS_OK;
}

int print(const std::string& text)
{
    // Returns STATUS_OK whether or not the text is printed.
    if (fetchParameters().verbose)
        std::cout << text << std::endl;
    return STATUS_OK;
}

} // namespace af

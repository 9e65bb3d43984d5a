/*
 * Lists the image files below a folder and splits paths into file name and directory. The
 * functions are independent of each other and share no state.
 */
#include "FileUtilities.h"

#include "ImageChecks.h"
#include "source/logger/Logger.h"
#include "source/logger/StatusCode.h"

#include <filesystem>

namespace af {

std::vector<std::string> getImageFilesRecursively(const std::string& directory)
{
    std::vector<std::string> files;
    std::error_code error;
    // A path that is no directory gives an empty list, the same result as a folder without images.
    if (!std::filesystem::is_directory(directory, error))
        return files;
    std::filesystem::recursive_directory_iterator entry(directory, error);
    for (const std::filesystem::recursive_directory_iterator end; !error && entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error) && isImageFile(entry->path().string()))
            files.push_back(entry->path().string());
    }
    // A folder that changes under the walk ends it; what was found so far is kept.
    if (error)
        VXLOG_STATUS(STATUS_FILE_SYSTEM_EXISTS_ERROR, error.message());
    return files;
}

int truncateFileName(const std::string& path, std::string& fileName)
{
    // Accepts both separators: "pics/a.png" gives "a.png", and "pics/" gives an empty name.
    // Without a separator the call fails and fileName is unchanged.
    const std::size_t separator = path.find_last_of("\\/");
    if (separator == std::string::npos)
        return VXLOG_STATUS(STATUS_DATA_FORMAT_ERROR);
    fileName = path.substr(separator + 1);
    return STATUS_OK;
}

int getDirectory(const std::string& path, std::string& directory)
{
    try {
        const std::filesystem::path parent = std::filesystem::path(path).parent_path();
        // A bare "a.png" has no parent and yields ".", so unlike truncateFileName this accepts it.
        directory = parent.empty() ? std::string(".") : parent.string();
    } catch (const std::exception& error) {
        return VXLOG_STATUS(STATUS_DIRECTORY_ERROR, error.what());
    }
    return STATUS_OK;
}

} // namespace af

/*
 * Loads a block of numeric parameters from an OpenCV storage file into a plain struct. Failures
 * come back as status codes, including those OpenCV reports by exception.
 */
#include "ConfigQM44AF110.h"

#include "source/logger/Logger.h"
#include "source/logger/StatusCode.h"

#include <opencv2/core.hpp>

namespace af {

namespace {
void readBlock(const cv::FileNode& block, ConfigQM44AF110& config)
{
    // A missing key yields an empty node, for which the default 0.0 is stored. If the whole block
    // is missing, every field therefore becomes 0 and the call still succeeds.
    const auto read = [&block](const char* key, double& field) { cv::read(block[key], field, 0.0); };
    read("INIT_X", config.INIT_X);
    read("INIT_Y", config.INIT_Y);
    read("INIT_Z", config.INIT_Z);
    read("INIT_EXPOSE", config.INIT_EXPOSE);
    read("MIN_CONTOUR_AREA", config.MIN_CONTOUR_AREA);
    read("ROI_HEIGHT", config.ROI_HEIGHT);
    read("ROI_WIDTH", config.ROI_WIDTH);
    read("a1", config.a1);
    read("a2", config.a2);
    read("b1", config.b1);
    read("b2", config.b2);
    read("c1", config.c1);
    read("c2", config.c2);
}
} // namespace

int readYAMLConfigQM44AF110(const std::string& path, ConfigQM44AF110& config)
{
    try {
        cv::FileStorage storage;
        if (!storage.open(path, cv::FileStorage::READ))
            return VXLOG_STATUS(STATUS_FILE_OPEN_ERROR);
        readBlock(storage["configQM44AF110"], config);
    } catch (const cv::Exception& error) {
        // Malformed content makes OpenCV throw; its message goes into the log entry.
        return VXLOG_STATUS(STATUS_DATA_READ_ERROR, error.what());
    }
    return STATUS_OK;
}

} // namespace af

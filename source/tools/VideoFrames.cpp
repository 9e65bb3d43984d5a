/*
 * Reads the first frame of one video, or of each file matching a pattern, through the codec
 * module. Both functions use the settings of the last configuration read and do not read the file
 * again. The pattern version calls the single one per file and goes on after a failed grab.
 */
#include "VideoFrames.h"

#include "ImageCodecs.h"
#include "ToolSettings.h"
#include "source/logger/Logger.h"
#include "source/logger/StatusCode.h"

#include <opencv2/core.hpp>

#include <iostream>
#include <vector>

int grabFrameFromVideo(const std::string& videoFile, cv::Mat& frame)
{
    const bool verbose = af::currentToolSettings().parameters.verbose;
    double count = 0;
    try {
        if (!codecs::readFirstVideoFrame(videoFile, count, frame)) {
            if (verbose)
                std::cout << "Cannot open the video file" << std::endl;
            return STATUS_ERROR;
        }
    } catch (const cv::Exception& error) {
        return VXLOG_STATUS(STATUS_ERROR, error.what());
    }
    if (verbose)
        std::cout << "cont = " << static_cast<int>(count) << std::endl;
    return STATUS_OK;
}

int grabFramesFromVideos(const std::string& pattern)
{
    std::vector<cv::String> files;
    try {
        cv::glob(pattern, files, false);
    } catch (const cv::Exception& error) {
        return VXLOG_STATUS(STATUS_DIR_NOT_EXISTS_ERROR, error.what());
    }
    const af::Parameters parameters = af::currentToolSettings().parameters;
    if (parameters.verbose)
        std::cout << "count = " << files.size() << std::endl;
    // Stays the answer when no file matches.
    int code = STATUS_OK;
    for (const cv::String& file : files) {
        // A new matrix per file, so a failed grab cannot save the previous video's picture again.
        cv::Mat frame;
        code = grabFrameFromVideo(file, frame);
        // "clip.mp4" has 8 characters and keeps the first 4, "clip". Names under 4 characters stay
        // whole, as the unsigned subtraction would wrap round.
        const std::string baseName = file.size() < 4 ? file : file.substr(0, file.size() - 4);
        if (parameters.verbose)
            std::cout << "name = " << baseName << std::endl;
        if (parameters.viewImage && !frame.empty())
            codecs::writeImage(baseName + ".jpg", frame);
    }
    return code;
}

#include "VideoFrames.h"

#include "ToolSettings.h"
#include "source/logger/Logger.h"
#include "source/logger/StatusCode.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/videoio.hpp>

#include <iostream>
#include <vector>

int grabFrameFromVideo(const std::string& videoFile, cv::Mat& frame)
{
    const bool verbose = af::currentToolSettings().parameters.verbose;
    cv::VideoCapture capture;
    try {
        if (!capture.open(videoFile, cv::CAP_ANY)) {
            if (verbose)
                std::cout << "Cannot open the video file" << std::endl;
            return STATUS_ERROR;
        }
        const int count = static_cast<int>(capture.get(cv::CAP_PROP_FRAME_COUNT));
        if (verbose)
            std::cout << "cont = " << count << std::endl;
        capture.read(frame);
    } catch (const cv::Exception& error) {
        return VXLOG_STATUS(STATUS_ERROR, error.what());
    }
    capture.release();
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
    int code = STATUS_OK;
    for (const cv::String& file : files) {
        cv::Mat frame;
        code = grabFrameFromVideo(file, frame);
        const std::string baseName = file.size() < 4 ? file : file.substr(0, file.size() - 4);
        if (parameters.verbose)
            std::cout << "name = " << baseName << std::endl;
        if (parameters.viewImage && !frame.empty())
            cv::imwrite(baseName + ".jpg", frame);
    }
    return code;
}

#pragma once
// Fixture of the calibration library's tests: frames of the engraver camera's size and the
// linear height parameter file as the laser focus feature first writes it.
#include "VisionTestSupport.h"

#include "source/qm22proAlgorithm/Calibration.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

// The values of the file the laser focus feature writes before it calibrates.
struct HeightFile
{
    double k = 0.5, b = 0.0, initialX = 1640., initialY = 1230., scale = 0.166, dist = 260., initZ = -37.0, focusD = 7.;
    cv::Rect roi;
    double offsetX = 0., offsetY = 0.;
};

class CalibrationTest : public VisionTest
{
protected:
    void SetUp() override
    {
        VisionTest::SetUp();
        startLog("WARN");
    }

    static cv::Mat frame(const cv::Scalar& background = cv::Scalar::all(0))
    {
        return cv::Mat(2460, 3280, CV_8UC3, background);
    }

    static void writeHeightFile(const std::string& path, const HeightFile& values = HeightFile())
    {
        cv::FileStorage storage(path, cv::FileStorage::WRITE);
        storage << "k" << values.k << "b" << values.b << "initialX" << values.initialX << "initialY" << values.initialY
                << "scale" << values.scale << "dist" << values.dist << "initZ" << values.initZ << "focusD" << values.focusD
                << "RoI" << "[:" << values.roi.x << values.roi.y << values.roi.width << values.roi.height << "]"
                << "offsetX" << values.offsetX << "offsetY" << values.offsetY;
    }

    static double readValue(const std::string& path, const char* key)
    {
        cv::FileStorage storage(path, cv::FileStorage::READ);
        double value = 0;
        cv::read(storage[key], value, 0.0);
        return value;
    }
};

#pragma once
// The calls the picture tools and the intelligent fill make into the vision libraries, held as
// functions so that a test can script the masks, matrices and statuses they give back.
#include <opencv2/core/mat.hpp>
#include <opencv2/core/types.hpp>

#include <functional>
#include <vector>

struct VisionCalls
{
    // Flood fill from the seed OR-ed into (or taken out of) the 8-bit mask; 0 on success.
    using MagicWand = std::function<int(const cv::Mat& picture, const cv::Point& seed, double tolerance,
                                        bool subtract, cv::Mat& mask)>;
    // The picture's foreground from the background-removal service; 0 on success.
    using Matting = std::function<int(const cv::Mat& picture, cv::Mat& result)>;
    // One 3 x 3 matrix per workpiece like the one in the reference box; 0 on success.
    using Filling = std::function<int(const cv::Mat& picture, const std::vector<cv::Point>& referenceBox,
                                      const cv::Point& anchor, double angle, std::vector<cv::Mat_<double>>& results)>;

    MagicWand magicWand;
    Matting matting;
    Filling filling;

    // The libraries' own exports.
    static VisionCalls libraries();
};

#include "LinearHeightParams.h"

#include <opencv2/core.hpp>

#include <vector>

namespace calib {

bool readLinearHeightParams(const std::string& path, LinearHeightParams& params)
{
    cv::FileStorage storage(path, cv::FileStorage::READ);
    if (!storage.isOpened())
        return false;
    const auto real = [&storage](const char* key, double& value) { cv::read(storage[key], value, 0.0); };
    real("k", params.k);
    real("b", params.b);
    real("initialX", params.initialX);
    real("initialY", params.initialY);
    real("scale", params.scale);
    real("dist", params.dist);
    real("initZ", params.initZ);
    real("focusD", params.focusD);
    real("offsetX", params.offsetX);
    real("offsetY", params.offsetY);
    std::vector<int> roi;
    const cv::FileNode node = storage["RoI"];
    if (node.isSeq())
        node >> roi;
    params.RoI = roi.size() == 4 ? cv::Rect(roi[0], roi[1], roi[2], roi[3]) : cv::Rect();
    return true;
}

bool writeLinearHeightParams(const std::string& path, const LinearHeightParams& params)
{
    cv::FileStorage storage(path, cv::FileStorage::WRITE);
    if (!storage.isOpened())
        return false;
    storage << "k" << params.k << "b" << params.b << "initialX" << params.initialX << "initialY" << params.initialY
            << "scale" << params.scale << "dist" << params.dist << "initZ" << params.initZ << "focusD" << params.focusD;
    storage << "RoI" << "[:" << params.RoI.x << params.RoI.y << params.RoI.width << params.RoI.height << "]";
    storage << "offsetX" << params.offsetX << "offsetY" << params.offsetY;
    storage.release();
    return true;
}

} // namespace calib

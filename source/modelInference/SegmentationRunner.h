#pragma once
// Segmentation by the outside runner: the picture and its prompts go into "./interlayer", the
// runner "vxsam.exe" of the working directory writes the contours it finds in a 480 x 270 frame.
#include "vxinfer_export.h"

#include <opencv2/core/mat.hpp>
#include <opencv2/core/types.hpp>

#include <string>
#include <vector>

namespace modelInference {

// points: {x, y} each, boxes: {x1, y1, x2, y2} each, in the picture's pixels. The contours are
// appended in the picture's own pixel frame. -301 for a prompt of the wrong size (before the
// runner starts), -202 when there is no runner, -10 when it fails, -304 for a contour point
// without two fields. Runs never overlap: a second waits for the first.
VXINFER_EXPORT int executeSAM(const cv::Mat& picture, const std::vector<std::vector<int>>& points,
    const std::vector<std::vector<int>>& boxes, std::vector<std::vector<cv::Point>>& contours);

// Inside the library: the steps of a run.
int writeInfoForSAM();
int writePointsForSAM(const std::vector<std::vector<int>>& points);
int writeBBoxesForSAM(const std::vector<std::vector<int>>& boxes);
int runSegmenter(const std::string& program);
int readContoursForSAM(const std::string& path, std::vector<std::vector<cv::Point>>& contours);
int splitByDelimiter(const std::string& text, char delimiter, std::vector<std::string>& pieces);
int scaleContoursToPicture(const cv::Mat& picture, std::vector<std::vector<cv::Point>>& contours);

} // namespace modelInference

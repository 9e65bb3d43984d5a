#pragma once
// The picture tools', the fill's, the focus calibration's, the lens calibration's and the barcode
// reader's calls into their libraries, loaded from the algorithm module on first use. Linked
// directly, OpenCV's calibration and feature libraries, the vision libraries below the tools and
// ZXing come into every start of the program, although the first frame needs none of them.
// Each call does what the library's call does, cv::Exception included. Without the module the
// statuses are `unavailable`, and the other calls say false or give nothing; the reason is logged
// once.
#include <opencv2/core/mat.hpp>
#include <opencv2/core/types.hpp>

#include <optional>
#include <string>
#include <vector>

namespace algorithms {

// The status of a call to a vision library when the module cannot be loaded.
constexpr int unavailable = -997;

// The vision libraries' calls (source/intelligentImageMatting, source/intelligentFilling,
// source/qm22proAlgorithm), with their statuses.
int magicWandMask(const cv::Mat& picture, const cv::Point& seed, double tolerance, bool subtract, cv::Mat& mask);
int matting(const cv::Mat& picture, cv::Mat& result);
int filling(const cv::Mat& picture, const std::vector<cv::Point>& referenceBox, const cv::Point& anchor, double angle,
            std::vector<cv::Mat_<double>>& results);
int spotCoord(const cv::Mat& image, cv::Point& coord);
int linearHeightFit(const std::vector<double>& heights, const std::vector<cv::Point>& spots, const std::string& path);
int correctHeightFile(double focusZ, double currentZ, const std::string& path);

// The asymmetric circle grid of `pattern` in an 8-bit grey picture, by clustering blobs (only those
// of 100 to 2000 pixels with `areaFilter`).
bool findCircleGrid(const cv::Mat& grey, const cv::Size& pattern, bool areaFilter, std::vector<cv::Point2f>& centres);
// cv::calibrateCamera without flags: the reprojection error.
std::optional<double> calibrateCamera(const std::vector<std::vector<cv::Point3f>>& objects,
                                      const std::vector<std::vector<cv::Point2f>>& images, const cv::Size& size,
                                      cv::Mat& cameraMatrix, cv::Mat& distCoeffs, std::vector<cv::Mat>& rvecs,
                                      std::vector<cv::Mat>& tvecs, const cv::TermCriteria& criteria);
bool projectPoints(const std::vector<cv::Point3f>& points, const cv::Mat& rvec, const cv::Mat& tvec,
                   const cv::Mat& cameraMatrix, const cv::Mat& distCoeffs, std::vector<cv::Point2f>& projected);
// cv::getOptimalNewCameraMatrix keeping every pixel (alpha 0) at the same size.
cv::Mat optimalNewCameraMatrix(const cv::Mat& cameraMatrix, const cv::Mat& distCoeffs, const cv::Size& size);
// cv::initUndistortRectifyMap without rectification, as CV_16SC2 maps.
bool undistortMaps(const cv::Mat& cameraMatrix, const cv::Mat& distCoeffs, const cv::Mat& newCameraMatrix,
                   const cv::Size& size, cv::Mat& map1, cv::Mat& map2);

// The text of the barcode in a picture of 32-bit pixels whose bytes run B, G, R, X; false when none
// is found.
bool readBarcode(const unsigned char* bgrx, int width, int height, int bytesPerLine, std::string& text);

} // namespace algorithms

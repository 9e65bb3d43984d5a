// The algorithm module: the picture tools, the fill, the focus calibration, the camera's lens
// calibration and the barcode reader behind a table of calls, loaded on first use (Algorithms.h).
// Their libraries (OpenCV's calibration and features with the vision libraries below them, ZXing)
// then stay out of every start that never calls one.
#include "AlgorithmTable.h"

#include "source/intelligentFilling/IntelligentFilling.h"
#include "source/intelligentImageMatting/ImageMatting.h"
#include "source/qm22proAlgorithm/Calibration.h"

#include <ZXing/DecodeHints.h>
#include <ZXing/ImageView.h>
#include <ZXing/ReadBarcode.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>

namespace {

int spotCoord(const cv::Mat& image, cv::Point& coord)
{
    return getSpotCoord(image, coord);
}

int linearHeightFit(const std::vector<double>& heights, const std::vector<cv::Point>& spots, const std::string& path)
{
    return getCalibrationParamByLinear(heights, spots, path);
}

int correctHeightFile(double focusZ, double currentZ, const std::string& path)
{
    return correctYml(focusZ, currentZ, path);
}

// With areaFilter, only blobs of 100 to 2000 square pixels count: a round spot 12 pixels across
// (about 113) passes, one 10 across (about 79) does not. Without it OpenCV's default parameters
// apply, which bound the area too.
bool findCircleGrid(const cv::Mat& grey, const cv::Size& pattern, bool areaFilter, std::vector<cv::Point2f>& centres)
{
    cv::SimpleBlobDetector::Params params;
    if (areaFilter) {
        params.filterByArea = true;
        params.minArea = 100;
        params.maxArea = 2000;
    }
    const cv::Ptr<cv::FeatureDetector> detector = cv::SimpleBlobDetector::create(params);
    // Only a true result means that centres holds the whole grid, in order.
    return cv::findCirclesGrid(grey, pattern, centres, cv::CALIB_CB_ASYMMETRIC_GRID | cv::CALIB_CB_CLUSTERING,
                               detector);
}

double calibrateCamera(const std::vector<std::vector<cv::Point3f>>& objects,
                       const std::vector<std::vector<cv::Point2f>>& images, const cv::Size& size, cv::Mat& cameraMatrix,
                       cv::Mat& distCoeffs, std::vector<cv::Mat>& rvecs, std::vector<cv::Mat>& tvecs,
                       const cv::TermCriteria& criteria)
{
    // Returns the RMS reprojection error in pixels. objects and images must pair up view by view
    // and point by point. The flags are 0, so no starting guess is taken from cameraMatrix.
    return cv::calibrateCamera(objects, images, size, cameraMatrix, distCoeffs, rvecs, tvecs, 0, criteria);
}

void projectPoints(const std::vector<cv::Point3f>& points, const cv::Mat& rvec, const cv::Mat& tvec,
                   const cv::Mat& cameraMatrix, const cv::Mat& distCoeffs, std::vector<cv::Point2f>& projected)
{
    // Gives one picture point per input point, in the same order, with the lens distortion
    // applied.
    cv::projectPoints(points, rvec, tvec, cameraMatrix, distCoeffs, projected);
}

cv::Mat optimalNewCameraMatrix(const cv::Mat& cameraMatrix, const cv::Mat& distCoeffs, const cv::Size& size)
{
    // The 0.0 keeps only valid pixels: the corrected picture has no empty border but loses some of
    // its edge. Its size stays that of the input.
    return cv::getOptimalNewCameraMatrix(cameraMatrix, distCoeffs, size, 0.0, size, nullptr, false);
}

void undistortMaps(const cv::Mat& cameraMatrix, const cv::Mat& distCoeffs, const cv::Mat& newCameraMatrix,
                   const cv::Size& size, cv::Mat& map1, cv::Mat& map2)
{
    // The empty matrix means no rectifying rotation. With CV_16SC2, map1 holds whole pixel
    // positions and map2 the interpolation fractions, so a remap needs both.
    cv::initUndistortRectifyMap(cameraMatrix, distCoeffs, cv::Mat(), newCameraMatrix, size, CV_16SC2, map1, map2);
}

bool readBarcode(const unsigned char* bgrx, int width, int height, int bytesPerLine, std::string& text)
{
    // The view refers to the caller's pixels without copying them. A pixel takes four bytes, so a
    // row of 101 fills 404; bytesPerLine is larger when rows are padded.
    const ZXing::ImageView view(bgrx, width, height, ZXing::ImageFormat::BGRX, bytesPerLine);
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    // On false, text keeps what the caller had in it.
    if (!result.isValid())
        return false;
    text = result.text();
    return true;
}

// Filled by position: the order here must follow the fields of AlgorithmTable.
const algorithms::AlgorithmTable table{algorithms::algorithmTableVersion,
                                       itgIM::magicWandMaskAccordingToOriginal,
                                       itgIM::intelligentMatting,
                                       itgf::intelligentFilling,
                                       spotCoord,
                                       linearHeightFit,
                                       correctHeightFile,
                                       findCircleGrid,
                                       calibrateCamera,
                                       projectPoints,
                                       optimalNewCameraMatrix,
                                       undistortMaps,
                                       readBarcode};

} // namespace

// C linkage keeps the name unmangled, so it can be resolved by its plain name, and default
// visibility exports it even when the module hides its symbols. The table lives in the module and
// is valid only while that stays loaded.
extern "C" __attribute__((visibility("default"))) const algorithms::AlgorithmTable* vxalgorithmsTable()
{
    return &table;
}

/*
 * Stateless steps that feed each other: detectGrid yields the centres of each photo, solveViews
 * turns them into a lens model, and undistort applies that model. worldMatrix joins the clicked
 * pixels to markTargets, and topView combines all of it into the upright picture. The pixels per
 * millimetre used for markTargets and for topView must be the same, or the cut misses the work
 * area. Detection, the solvers and worldMatrix turn OpenCV exceptions into a failure result and a
 * line on stderr.
 */
#include "camera/CardCalibration.h"

#include "source/algorithms/Algorithms.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iostream>

namespace {

// Stops at 30 iterations or at a change below DBL_EPSILON, whichever comes first; the bound is so
// small that the count normally decides.
const cv::TermCriteria solveCriteria(cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 30, DBL_EPSILON);

// Returns an empty Mat for an empty image or an unsupported channel count, which detectGrid takes
// as failure. An 8-bit grey image is passed through without copying, so the result shares its
// pixels. Other depths are converted without scaling and saturate: a 16-bit value of 1000 becomes
// 255.
cv::Mat toGrey(const cv::Mat& image)
{
    cv::Mat eight;
    if (image.depth() != CV_8U)
        image.convertTo(eight, CV_8U);
    else
        eight = image;
    cv::Mat grey;
    switch (eight.channels()) {
    case 1:
        grey = eight;
        break;
    case 3:
        cv::cvtColor(eight, grey, cv::COLOR_BGR2GRAY);
        break;
    case 4:
        cv::cvtColor(eight, grey, cv::COLOR_BGRA2GRAY);
        break;
    default:
        break;
    }
    return grey;
}

} // namespace

// Odd rows are shifted by one pitch: row 0 has x = 0, 16, 32, 48 and row 1 has x = 8, 24, 40, 56
// at y = 8. The order must match that of the detected centres, because the solvers pair them by
// index.
std::vector<cv::Point3f> CardCalibration::gridPoints()
{
    std::vector<cv::Point3f> points;
    for (int i = 0; i < gridRows; ++i)
        for (int j = 0; j < gridCols; ++j)
            points.emplace_back(static_cast<float>((2 * j + i % 2) * gridPitch), static_cast<float>(i * gridPitch), 0.0f);
    return points;
}

bool CardCalibration::detectGrid(const cv::Mat& image, std::vector<cv::Point2f>& centres, bool areaFilter)
{
    const cv::Mat grey = toGrey(image);
    if (grey.empty())
        return false;
    // Detection works on a local list, so the caller's centres stay untouched on every failure.
    std::vector<cv::Point2f> found;
    bool ok = false;
    try {
        ok = algorithms::findCircleGrid(grey, cv::Size(gridCols, gridRows), areaFilter, found);
        // Searches 5 pixels to each side of a centre; the size (-1, -1) means that no inner zone
        // is left out.
        if (ok && areaFilter)
            cv::cornerSubPix(grey, found, cv::Size(5, 5), cv::Size(-1, -1),
                             cv::TermCriteria(cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 30, 0.001));
    } catch (const cv::Exception& error) {
        std::cerr << "circle grid detection failed: " << error.what() << std::endl;
        return false;
    }
    if (!ok || found.size() != static_cast<size_t>(gridCols * gridRows))
        return false;
    centres = found;
    return true;
}

int CardCalibration::scoreFromRms(double rms)
{
    // An rms of 0.25 gives 75, 0 gives 100 and is capped to 99, and 1.2 gives -20 and is raised to
    // 1. The negated comparison also sends NaN to 1, before the conversion to int.
    const double raw = 100.0 - 100.0 * rms;
    if (!(raw >= 1.0))
        return 1;
    return std::min(99, static_cast<int>(raw));
}

// Fills the camera matrix, the distortion and the rms; newCameraMatrix stays empty, so the result
// does not serve undistort as it is.
std::optional<CardCalibration::LensModel> CardCalibration::solveSingleView(const std::vector<cv::Point2f>& centres,
                                                                           const cv::Size& size)
{
    LensModel model;
    std::vector<cv::Mat> rvecs, tvecs;
    try {
        const std::optional<double> rms = algorithms::calibrateCamera(
            std::vector<std::vector<cv::Point3f>>{gridPoints()}, std::vector<std::vector<cv::Point2f>>{centres}, size,
            model.cameraMatrix, model.distCoeffs, rvecs, tvecs, solveCriteria);
        if (!rms)
            return std::nullopt;
        model.rms = *rms;
    } catch (const cv::Exception& error) {
        std::cerr << "single-view calibration failed: " << error.what() << std::endl;
        return std::nullopt;
    }
    return model;
}

std::optional<CardCalibration::LensModel> CardCalibration::solveViews(const std::vector<std::vector<cv::Point2f>>& views,
                                                                      const cv::Size& size)
{
    if (views.empty() || size.width <= 0 || size.height <= 0)
        return std::nullopt;
    const std::vector<cv::Point3f> grid = gridPoints();
    LensModel model;
    try {
        std::vector<std::vector<cv::Point3f>> objects(views.size(), grid);
        std::vector<cv::Mat> rvecs, tvecs;
        if (!algorithms::calibrateCamera(objects, views, size, model.cameraMatrix, model.distCoeffs, rvecs, tvecs,
                                         solveCriteria))
            return std::nullopt;
        // Image and object points are kept in parallel lists, one pair per view, so that they
        // still match by index after outliers are dropped.
        std::vector<std::vector<cv::Point2f>> keptImage(views.size());
        std::vector<std::vector<cv::Point3f>> keptObject(views.size());
        for (size_t i = 0; i < views.size(); ++i) {
            std::vector<cv::Point2f> projected;
            algorithms::projectPoints(grid, rvecs[i], tvecs[i], model.cameraMatrix, model.distCoeffs, projected);
            for (size_t j = 0; j < grid.size() && j < views[i].size(); ++j) {
                const cv::Point2f delta = views[i][j] - projected[j];
                // The distance is in pixels: an error of (0.3, 0.2) is about 0.36 and stays, while
                // (0.3, 0.3) is about 0.42 and is dropped.
                if (static_cast<float>(std::sqrt(delta.x * delta.x + delta.y * delta.y)) < outlierDistance) {
                    keptImage[i].push_back(views[i][j]);
                    keptObject[i].push_back(grid[j]);
                }
            }
        }
        // A view without centres left would make the solver fail; it has nothing to add.
        for (size_t i = keptImage.size(); i-- > 0;) {
            // Going from the last view to the first keeps the indexes still to be visited valid
            // while entries are erased. Both lists lose the same entry, or the views would no
            // longer pair up.
            if (keptImage[i].size() < 4) {
                keptImage.erase(keptImage.begin() + static_cast<long>(i));
                keptObject.erase(keptObject.begin() + static_cast<long>(i));
            }
        }
        if (keptImage.empty())
            return std::nullopt;
        model.rms = algorithms::calibrateCamera(keptObject, keptImage, size, model.cameraMatrix, model.distCoeffs,
                                                rvecs, tvecs, solveCriteria)
                        .value_or(0.0);
        // Computed after the second solve, so it belongs to the final matrix and distortion.
        model.newCameraMatrix = algorithms::optimalNewCameraMatrix(model.cameraMatrix, model.distCoeffs, size);
    } catch (const cv::Exception& error) {
        std::cerr << "cv::calibrateCamera Exception: " << error.what() << std::endl;
        return std::nullopt;
    }
    return model;
}

// A photo of 1920 x 1080 over 400 x 400 mm has the ratios 4.8 and 2.7, which gives 2. A photo with
// less than one pixel per millimetre gives 0, which topView refuses.
int CardCalibration::pixelsPerMm(int imageWidth, int imageHeight, double width, double height)
{
    if (width <= 0.0 || height <= 0.0)
        return 0;
    return static_cast<int>(std::floor(std::min(imageWidth / width, imageHeight / height)));
}

// With 2 pixels per millimetre, an area of 400 x 400 mm and a half side of 50 mm, the centre is
// (400, 400) and the marks lie at (300, 500), (500, 500), (500, 300) and (300, 300). Sizes are
// truncated to whole pixels first.
std::vector<cv::Point2f> CardCalibration::markTargets(int imageWidth, int imageHeight, double width, double height,
                                                      double halfSideMm)
{
    const int k = pixelsPerMm(imageWidth, imageHeight, width, height);
    const int w = static_cast<int>(width * k);
    const int h = static_cast<int>(height * k);
    const int d = static_cast<int>(halfSideMm * k);
    const cv::Point2f c(static_cast<float>(w / 2), static_cast<float>(h / 2));
    const float fd = static_cast<float>(d);
    return {{c.x - fd, c.y + fd}, {c.x + fd, c.y + fd}, {c.x + fd, c.y - fd}, {c.x - fd, c.y - fd}};
}

// The two lists pair up by index, so the pixels must come in the order of markTargets.
cv::Mat CardCalibration::worldMatrix(const std::vector<cv::Point2f>& pixels, const std::vector<cv::Point2f>& targets)
{
    if (pixels.size() != 4 || targets.size() != 4)
        return {};
    try {
        return cv::getPerspectiveTransform(pixels, targets, cv::DECOMP_LU);
    } catch (const cv::Exception& error) {
        std::cerr << "perspective transform failed: " << error.what() << std::endl;
        return {};
    }
}

cv::Mat CardCalibration::undistort(const cv::Mat& photo, const cv::Mat& cameraMatrix, const cv::Mat& distCoeffs,
                                   const cv::Mat& newCameraMatrix)
{
    if (photo.empty())
        return {};
    // A photo 1080 rows high gives 1188 rows.
    const cv::Size size(photo.cols, static_cast<int>(photo.rows * 1.1));
    cv::Mat map1, map2, out;
    if (!algorithms::undistortMaps(cameraMatrix, distCoeffs, newCameraMatrix, size, map1, map2))
        return {};
    cv::remap(photo, out, map1, map2, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar());
    return out;
}

// A thickness other than 0 wins. Without one, the range 0 to 10 gives 7, 0 to 20 gives 20 and 5 to
// 10 gives 10.
double CardCalibration::calibrationHeight(double thickness, double from, double to)
{
    if (thickness != 0.0)
        return thickness;
    return std::abs(to - 10.0) <= 1e-12 * 10.0 && from == 0.0 ? 7.0 : to;
}

// Material as thick as the calibration height gives 1. With base 200 and calibration 7, material
// of 3 mm gives 197 / 193, about 1.02, and 10 mm gives about 0.98. The negated test also turns
// away a NaN divisor.
std::optional<double> CardCalibration::heightScale(double base, double materialThickness, double calibration)
{
    const double divisor = base - calibration;
    if (!(divisor > 0.0))
        return std::nullopt;
    return (base - materialThickness) / divisor;
}

cv::Mat CardCalibration::topView(const cv::Mat& undistorted, const cv::Mat& cameraMatrix, const cv::Mat& worldMatrix,
                                 double scale, int pixelsPerMm, double width, double height)
{
    if (undistorted.empty() || worldMatrix.empty() || pixelsPerMm <= 0)
        return {};
    // Read as double, so the camera matrix must be a 3 x 3 matrix of type CV_64F.
    const cv::Point2f principal(static_cast<float>(cameraMatrix.at<double>(0, 2)),
                                static_cast<float>(cameraMatrix.at<double>(1, 2)));
    cv::Mat scaled;
    // With an angle of 0 this only scales, and the principal point keeps its place.
    cv::warpAffine(undistorted, scaled, cv::getRotationMatrix2D(principal, 0.0, scale), undistorted.size(),
                   cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar());
    // A plain copy of a cv::Mat shares its data, so without the clone the correction below would
    // change the caller's matrix.
    cv::Mat perspective = worldMatrix.clone();
    // A bottom row of zeros would make the divisor of the projection 0 at every pixel; with 1 in
    // the corner the transform becomes affine.
    if (std::abs(perspective.at<double>(2, 0)) < 1e-9 && std::abs(perspective.at<double>(2, 1)) < 1e-9
        && std::abs(perspective.at<double>(2, 2)) < 1e-9)
        perspective.at<double>(2, 2) = 1.0;
    cv::Mat warped;
    cv::warpPerspective(scaled, warped, perspective, scaled.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar());
    // Limited to the warped picture, since cutting beyond its edge would throw. At 2 pixels per
    // millimetre, 400 x 300 mm asks for 800 x 600 pixels.
    const cv::Rect area = cv::Rect(0, 0, static_cast<int>(pixelsPerMm * width), static_cast<int>(pixelsPerMm * height))
        & cv::Rect(0, 0, warped.cols, warped.rows);
    if (area.empty())
        return {};
    cv::Mat flipped;
    // Flips top to bottom, undoing the downward y of markTargets, and writes to a buffer of its
    // own.
    cv::flip(warped(area), flipped, 0);
    return flipped;
}

#pragma once
// The calibration maths of the camera: the circle grid of the calibration card (4 x 11 circles,
// asymmetric, 8 mm pitch) found in photos, the lens model solved from several views, the
// transform from four clicked marks to the work area, and the top view of the work area made from
// a photo. Plain OpenCV on values the caller owns, so it runs on any thread.
#include <opencv2/core/mat.hpp>
#include <opencv2/core/types.hpp>
#include <optional>
#include <vector>

class CardCalibration
{
public:
    static constexpr int gridCols = 4;
    static constexpr int gridRows = 11;
    static constexpr float gridPitch = 8.0f;
    // A centre whose reprojection is this far (pixels) or farther is left out of the final solve.
    static constexpr float outlierDistance = 0.4f;

    struct LensModel
    {
        cv::Mat cameraMatrix;
        cv::Mat distCoeffs;
        cv::Mat newCameraMatrix;
        double rms = 0.0;
    };

    // Row by row: (2j + i mod 2) * pitch, i * pitch, 0.
    static std::vector<cv::Point3f> gridPoints();
    // The 44 centres in grid order; areaFilter restricts blobs to 100..2000 square pixels and
    // refines the centres to sub-pixel accuracy. False when the grid is not found or the image
    // has neither one, three nor four channels.
    static bool detectGrid(const cv::Mat& image, std::vector<cv::Point2f>& centres, bool areaFilter = false);
    // 100 - 100 * rms, truncated, within 1..99.
    static int scoreFromRms(double rms);
    // The lens model of one view; none when the solver fails.
    static std::optional<LensModel> solveSingleView(const std::vector<cv::Point2f>& centres, const cv::Size& size);
    // The lens model of all views: a first solve, the centres that reproject within the outlier
    // distance, a second solve and the undistorted camera matrix. None without views or when a
    // solve fails.
    static std::optional<LensModel> solveViews(const std::vector<std::vector<cv::Point2f>>& views, const cv::Size& size);

    // Pixels per millimetre of the top view: the whole part of the smaller ratio.
    static int pixelsPerMm(int imageWidth, int imageHeight, double width, double height);
    // Where the four marks (a square of half side halfSideMm around the work area's centre) lie in
    // the top view, marks 1 to 4 in the order they are clicked; y grows from the centre towards
    // marks 1 and 2, so the top view comes out upside down.
    static std::vector<cv::Point2f> markTargets(int imageWidth, int imageHeight, double width, double height,
                                                double halfSideMm);
    // Photo pixels to top-view pixels; empty when the points are not four.
    static cv::Mat worldMatrix(const std::vector<cv::Point2f>& pixels, const std::vector<cv::Point2f>& targets);

    // The undistorted photo: as wide as the photo, a tenth taller, black outside.
    static cv::Mat undistort(const cv::Mat& photo, const cv::Mat& cameraMatrix, const cv::Mat& distCoeffs,
                             const cv::Mat& newCameraMatrix);
    // Height (mm) at which a record's world matrix was taken; a record of the older format (no
    // thickness) stood for 7 mm when it served 0 to 10 mm, else for its upper bound.
    static double calibrationHeight(double thickness, double from, double to);
    // Scale of the picture for material of thickness t on an engraver whose camera sits base mm
    // above the plate, calibrated at height calibration; none when base - calibration is not above 0.
    static std::optional<double> heightScale(double base, double materialThickness, double calibration);
    // The top view of the work area (width x height mm at pixelsPerMm, the scale the world matrix
    // was made for) from an undistorted photo: scaled about the principal point, warped by the
    // world matrix, cut and flipped upright.
    static cv::Mat topView(const cv::Mat& undistorted, const cv::Mat& cameraMatrix, const cv::Mat& worldMatrix,
                           double scale, int pixelsPerMm, double width, double height);
};

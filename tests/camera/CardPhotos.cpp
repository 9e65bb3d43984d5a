/*
 * Computes test photos from known geometry, so that calibration results can be compared with exact
 * values. One group draws the circle card from a lens and a pose; the other draws dots on a bed,
 * either through a plain perspective or through a distorting lens. cardPhoto and bedPhoto project
 * outlines forward into the photo, while bedPhotoThroughLens goes backward from each pixel to the
 * bed. photoPointThroughLens and darkCentroid give the expected and the measured position of a dot
 * in such a photo.
 */
#include "CardPhotos.h"

#include "camera/CardCalibration.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace cardphotos {

Lens referenceLens()
{
    Lens lens;
    lens.cameraMatrix = (cv::Mat_<double>(3, 3) << 1000, 0, 640, 0, 1000, 480, 0, 0, 1);
    lens.distCoeffs = (cv::Mat_<double>(1, 5) << -0.12, 0.05, 0.0, 0.0, 0.0);
    return lens;
}

cv::Size photoSize()
{
    return {1280, 960};
}

std::vector<Pose> ninePoses()
{
    // Card centre (28, 40) mm brought in front of the camera, 190 mm away, with tilts.
    const double tilt = 0.40;
    // Radians about the x and y axes; 0.40 is about 23 degrees. Entry i is paired with shifts[i],
    // so both tables must keep the same length and order.
    const double tilts[9][2] = {{0, 0},        {tilt, 0},     {-tilt, 0},     {0, tilt},    {0, -tilt},
                                {tilt, tilt}, {-tilt, tilt}, {tilt, -tilt}, {-tilt, -tilt}};
    const double shifts[9][2] = {{0, 0}, {-40, 0}, {40, 0}, {0, -30}, {0, 30}, {-40, -30}, {40, -30}, {-40, 30}, {40, 30}};
    std::vector<Pose> poses;
    for (int i = 0; i < 9; ++i) {
        Pose pose;
        // The third component adds a little more turn with each view, from 0 up to 0.4.
        pose.rvec = cv::Vec3d(tilts[i][0], tilts[i][1], 0.05 * i);
        cv::Matx33d rotation;
        cv::Rodrigues(pose.rvec, rotation);
        const cv::Vec3d centre = rotation * cv::Vec3d(28, 40, 0);
        // Subtracting the rotated centre makes rotation * centre + tvec equal the shift at depth
        // 190, whatever the tilt. In view 1 the centre lands at (-40, 0, 190), which the reference
        // lens puts near x = 640 - 1000 * 40 / 190 = 429.5 before distortion.
        pose.tvec = cv::Vec3d(shifts[i][0], shifts[i][1], 190) - centre;
        poses.push_back(pose);
    }
    return poses;
}

cv::Mat cardPhoto(const Lens& lens, const Pose& pose, const cv::Size& size)
{
    cv::Mat photo(size, CV_8UC3, cv::Scalar(235, 235, 235));
    const double radius = 2.5;
    // With 64 sides the polygon stays within 2.5 * (1 - cos(pi / 64)) = 0.003 mm of the true
    // circle, less than 0.02 pixel at 190 mm.
    constexpr int steps = 64;
    // Sub-pixel drawing: coordinates carry 4 fractional bits.
    constexpr int shift = 4;
    for (const cv::Point3f& centre : CardCalibration::gridPoints()) {
        std::vector<cv::Point3f> rim;
        // The rim is projected point by point because a tilted circle seen through a distorting
        // lens is no longer a circle, nor an exact ellipse.
        for (int s = 0; s < steps; ++s) {
            const double a = 2 * M_PI * s / steps;
            rim.emplace_back(static_cast<float>(centre.x + radius * std::cos(a)),
                             static_cast<float>(centre.y + radius * std::sin(a)), 0.0f);
        }
        std::vector<cv::Point2f> projected;
        cv::projectPoints(rim, pose.rvec, pose.tvec, lens.cameraMatrix, lens.distCoeffs, projected);
        std::vector<cv::Point> polygon;
        // fillPoly takes integer points, so coordinates are multiplied by 16 and rounded: 100.30
        // becomes 1605, drawn at 100.3125.
        for (const cv::Point2f& p : projected)
            polygon.emplace_back(cvRound(p.x * (1 << shift)), cvRound(p.y * (1 << shift)));
        cv::fillPoly(photo, std::vector<std::vector<cv::Point>>{polygon}, cv::Scalar(20, 20, 20), cv::LINE_AA, shift);
    }
    return photo;
}

cv::Mat bedPhoto(const cv::Mat& mmToPixel, const cv::Size& size, const std::vector<cv::Point2f>& dotsMm, double radiusMm)
{
    cv::Mat photo(size, CV_8UC3, cv::Scalar(200, 200, 200));
    constexpr int steps = 48;
    for (const cv::Point2f& dot : dotsMm) {
        std::vector<cv::Point2f> rim;
        for (int s = 0; s < steps; ++s) {
            const double a = 2 * M_PI * s / steps;
            rim.emplace_back(static_cast<float>(dot.x + radiusMm * std::cos(a)),
                             static_cast<float>(dot.y + radiusMm * std::sin(a)));
        }
        std::vector<cv::Point2f> projected;
        cv::perspectiveTransform(rim, projected, mmToPixel);
        std::vector<cv::Point> polygon;
        for (const cv::Point2f& p : projected)
            polygon.emplace_back(cvRound(p.x * 16), cvRound(p.y * 16));
        // The final 4 is the number of fractional bits and must match the factor 16 used above.
        cv::fillPoly(photo, std::vector<std::vector<cv::Point>>{polygon}, cv::Scalar(10, 10, 10), cv::LINE_AA, 4);
    }
    return photo;
}

cv::Mat bedPhotoThroughLens(const Lens& lens, const cv::Mat& idealMatrix, const cv::Mat& mmToIdeal, const cv::Size& size,
                            const std::vector<cv::Point2f>& dotsMm, double radiusMm, double edgeMm)
{
    // Pixels are listed row by row, so entry i is column i % width of row i / width; the write
    // into the photo below relies on this order.
    std::vector<cv::Point2f> pixels;
    pixels.reserve(static_cast<size_t>(size.area()));
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            pixels.emplace_back(static_cast<float>(x), static_cast<float>(y));
    std::vector<cv::Point2f> ideal;
    // Passing idealMatrix as the last argument returns pixels of the ideal camera; without it the
    // result would be normalised coordinates, which mmToIdeal does not fit.
    cv::undistortPoints(pixels, ideal, lens.cameraMatrix, lens.distCoeffs, cv::noArray(), idealMatrix);
    std::vector<cv::Point2f> bed;
    cv::perspectiveTransform(ideal, bed, mmToIdeal.inv());
    cv::Mat photo(size, CV_8UC3);
    for (int i = 0; i < size.area(); ++i) {
        double coverage = 0.0;
        for (const cv::Point2f& dot : dotsMm) {
            // Coverage is 0.5 exactly on the rim and falls linearly across edgeMm, which must be
            // above zero. With radius 2 and edge 0.3 it is 1 up to 1.85 mm and 0 from 2.15 mm.
            const double inside = (radiusMm - cv::norm(bed[i] - dot)) / edgeMm + 0.5;
            // Taking the maximum instead of a sum keeps overlapping dots no darker than a single
            // one.
            coverage = std::max(coverage, std::clamp(inside, 0.0, 1.0));
        }
        // Runs from 200 on the bare bed to 10 inside a dot, the same greys as in bedPhoto.
        const auto grey = static_cast<uchar>(200.0 - 190.0 * coverage);
        photo.at<cv::Vec3b>(i / size.width, i % size.width) = cv::Vec3b(grey, grey, grey);
    }
    return photo;
}

cv::Point2f photoPointThroughLens(const Lens& lens, const cv::Mat& idealMatrix, const cv::Mat& mmToIdeal,
                                  const cv::Point2f& mm)
{
    std::vector<cv::Point2f> ideal;
    cv::perspectiveTransform(std::vector<cv::Point2f>{mm}, ideal, mmToIdeal);
    // Into the ideal camera's normalised coordinates, then out through the lens.
    const cv::Mat inverse = idealMatrix.inv();
    const cv::Mat homogeneous = inverse * (cv::Mat_<double>(3, 1) << ideal[0].x, ideal[0].y, 1.0);
    const std::vector<cv::Point3f> ray{{static_cast<float>(homogeneous.at<double>(0) / homogeneous.at<double>(2)),
                                        static_cast<float>(homogeneous.at<double>(1) / homogeneous.at<double>(2)), 1.0f}};
    std::vector<cv::Point2f> seen;
    // With zero rotation and translation, projectPoints only applies the distortion and the camera
    // matrix to the ray.
    cv::projectPoints(ray, cv::Vec3d(), cv::Vec3d(), lens.cameraMatrix, lens.distCoeffs, seen);
    return seen[0];
}

cv::Point2f darkCentroid(const cv::Mat& image, const cv::Point2f& near, int radius)
{
    double sx = 0, sy = 0, weight = 0;
    // The window is cut off at the photo's borders; if it lies wholly outside, the loops do not
    // run and the weight stays zero.
    for (int y = std::max(0, cvFloor(near.y) - radius); y <= std::min(image.rows - 1, cvFloor(near.y) + radius); ++y) {
        for (int x = std::max(0, cvFloor(near.x) - radius); x <= std::min(image.cols - 1, cvFloor(near.x) + radius); ++x) {
            const cv::Vec3b& pixel = image.at<cv::Vec3b>(y, x);
            // Weighs by the first channel only, which suffices for grey photos. Bed pixels at 200
            // count nothing and dot pixels at 10 count 90. The radius should take in one dot only,
            // since two would pull the centroid between them.
            const double darkness = std::max(0.0, 100.0 - pixel[0]);
            sx += darkness * x;
            sy += darkness * y;
            weight += darkness;
        }
    }
    // Without dark pixels there is nothing to divide by; (-1, -1) cannot be a real position.
    if (weight <= 0)
        return {-1, -1};
    return {static_cast<float>(sx / weight), static_cast<float>(sy / weight)};
}

} // namespace cardphotos

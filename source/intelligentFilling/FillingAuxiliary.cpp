/*
 * Turns contours and a reference box into 3 x 3 matrices that place a design on workpieces.
 * Moments give centroids and the reference's axis, a hull-turning search gives the other
 * workpieces' orientations, and both go into a pose per contour. The poses of the pattern and of
 * the reference then yield one relative matrix, which is multiplied onto the contour poses. No
 * state is kept between calls, but several steps append to the vectors they are given, so these
 * should arrive empty. Per-contour vectors share one index, which is why unselected contours still
 * get placeholder entries.
 */
#include "FillingAuxiliary.h"

#include "source/graphics/PointConverters.h"
#include "source/graphics/PolygonGeometry.h"
#include "source/logger/Logger.h"
#include "source/logger/StatusCode.h"
#include "source/tools/DebugImage.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace itgf {

namespace {
constexpr double pi = 3.141592653589793;
// Contours with less area than this are refused or deselected, which keeps the moments from being
// divided by zero or nearly zero.
constexpr double noArea = 1e-6;

double radians(double degrees)
{
    return degrees * pi / 180;
}

// For column vectors. With y pointing down, as in a picture, a positive angle turns clockwise on
// the screen: a quarter turn takes (1, 0) to (0, 1).
Matrix rotation(double angle)
{
    return (Matrix(3, 3) << std::cos(angle), -std::sin(angle), 0, std::sin(angle), std::cos(angle), 0, 0, 0, 1);
}

// Union area of the reference hull with the workpiece hull turned by each angle, best first.
int unionAreas(const std::vector<std::vector<double>>& referHull, const Contour& hull, const cv::Point& centre,
    const std::vector<double>& angles, std::vector<std::pair<double, double>>& areaByAngle)
{
    // The fine search passes in the vector that still holds the coarse results, so it has to be
    // emptied first.
    areaByAngle.clear();
    for (const double angle : angles) {
        // Starts from the unturned hull at each angle, so pixel rounding does not build up from
        // one angle to the next.
        Contour turned = hull;
        if (const int code = rotateAroundPoint(centre, radians(angle), turned))
            return VXLOG_STATUS(code);
        std::vector<std::vector<double>> polygon;
        if (const int code = toPlainPolygon(turned, polygon))
            return VXLOG_STATUS(code);
        // A fresh copy per angle keeps referHull itself out of the call's reach.
        std::vector<std::vector<double>> reference = referHull;
        double area = 0;
        if (const int code = gpc::calculateUnionArea(reference, polygon, area))
            return VXLOG_STATUS(code);
        areaByAngle.emplace_back(area, angle);
    }
    if (areaByAngle.empty())
        return VXLOG_STATUS(STATUS_DATA_EMPTY_ERROR);
    // The smallest union is the best fit, because union = both areas less their overlap: two hulls
    // of 100 that share 90 give 110, but 150 if they share 50. Pairs with equal areas are ordered
    // by angle, so the smaller angle wins.
    std::sort(areaByAngle.begin(), areaByAngle.end());
    return STATUS_OK;
}
} // namespace

int toPlainPolygon(const Contour& contour, std::vector<std::vector<double>>& polygon)
{
    // Drops old content and makes one empty slot per point for the converter to fill. After a
    // failure the polygon stays partly filled.
    polygon.assign(contour.size(), {});
    for (std::size_t i = 0; i < contour.size(); ++i) {
        if (const int code = cvPointToPlainPoint(contour[i], polygon[i]))
            return VXLOG_STATUS(code);
    }
    return STATUS_OK;
}

int ensureImage_CV_8UC1(cv::Mat& picture)
{
    if (picture.empty())
        return VXLOG_STATUS(STATUS_DATA_EMPTY_ERROR);
    if (picture.type() == CV_8UC1)
        return STATUS_OK;
    cv::Mat converted;
    // The scale is 1, so values are rounded and clamped to 0 to 255 but not stretched: a float
    // mask of 0 to 1 becomes 0s and 1s.
    if (picture.channels() == 1)
        picture.convertTo(converted, CV_8U, 1.0, 0.0);
    else
        cv::cvtColor(picture, converted, cv::COLOR_BGR2GRAY);
    // Rebinds the caller's header to the new buffer; other headers on the old pixels do not see
    // the change.
    picture = converted;
    return STATUS_OK;
}

int drawContours(const cv::Mat& picture, const std::vector<Contour>& contours, cv::Mat& canvas)
{
    if (picture.empty())
        return VXLOG_STATUS(STATUS_MAT_EMPTY_ERROR);
    // Allocates a new buffer, so the drawing leaves the picture alone; the picture supplies
    // nothing but the size.
    canvas = cv::Mat(picture.size(), CV_8UC1, cv::Scalar(255));
    for (const Contour& contour : contours) {
        for (const cv::Point& point : contour)
            cv::circle(canvas, point, 1, cv::Scalar(0), cv::FILLED, cv::LINE_8, 0);
    }
    return STATUS_OK;
}

int drawAndShowContours(const cv::Mat& picture, const std::vector<Contour>& contours)
{
    // An empty contour list is an error here, whereas drawContours accepts it and gives a blank
    // canvas.
    if (picture.empty() || contours.empty())
        return VXLOG_STATUS(STATUS_DATA_EMPTY_ERROR);
    cv::Mat canvas;
    if (const int code = drawContours(picture, contours, canvas))
        return VXLOG_STATUS(code);
    if (const int code = af::show(canvas, "", true))
        return VXLOG_STATUS(code);
    return STATUS_OK;
}

int processReferBox(const cv::Mat& picture, const Contour& referBox, cv::Point& centroid, Matrix& referMat)
{
    if (picture.empty() || referBox.empty())
        return VXLOG_STATUS(STATUS_DATA_EMPTY_ERROR);
    // The sum starts from the incoming centroid, so the caller must pass (0, 0). Corners (10, 10),
    // (30, 10), (30, 20), (10, 20) then sum to (80, 60) and give (20, 15).
    cv::Point sum = centroid;
    for (const cv::Point& corner : referBox)
        sum += corner;
    const int count = static_cast<int>(referBox.size());
    centroid = cv::Point(sum.x / count, sum.y / count);
    logger::logPrint() << "referBoxCentroid: [" << centroid.x << ", " << centroid.y << "]";
    // Filled in before the debug picture is shown, so centroid and matrix are valid even when
    // showing fails; intelligentFilling relies on this and ignores the status.
    referMat = Matrix::eye(3, 3);
    referMat(0, 2) = centroid.x;
    referMat(1, 2) = centroid.y;
    // The picture's pixels are the caller's: the box is drawn for the debug picture.
    cv::Mat overlay = picture;
    cv::polylines(overlay, referBox, true, cv::Scalar(255, 0, 0), 3, cv::LINE_8, 0);
    if (const int code = af::show(overlay, "", true))
        return VXLOG_STATUS(code);
    return STATUS_OK;
}

int constructPatternMat(const Matrix& referMat, const cv::Point& anchor, double angle, Matrix& patternMat)
{
    if (referMat.rows != 3 || referMat.cols != 3)
        return VXLOG_STATUS(STATUS_DATA_FORMAT_ERROR);
    // Assigning a cv::Mat_ shares its data, so without the clone the writes below would change
    // referMat too.
    patternMat = referMat.clone();
    // The anchor is added along the picture's axes and is not turned by the angle: a box centroid
    // of (20, 15) and an anchor of (5, -5) give (25, 10).
    patternMat(0, 2) += anchor.x;
    patternMat(1, 2) += anchor.y;
    patternMat(0, 0) = std::cos(angle);
    patternMat(0, 1) = -std::sin(angle);
    patternMat(1, 0) = std::sin(angle);
    patternMat(1, 1) = std::cos(angle);
    return STATUS_OK;
}

int calculateCentroid(const cv::Moments& moments, cv::Point& centroid)
{
    if (moments.m00 < noArea)
        return VXLOG_STATUS(STATUS_DATA_TOO_TINY_ERROR);
    // The casts cut the fraction off, so 10.9 becomes 10.
    centroid = cv::Point(static_cast<int>(moments.m10 / moments.m00), static_cast<int>(moments.m01 / moments.m00));
    return STATUS_OK;
}

int calculateOrientation(const cv::Moments& moments, double& orientation)
{
    if (moments.m00 < noArea)
        return VXLOG_STATUS(STATUS_DATA_TOO_TINY_ERROR);
    // Half the atan2 keeps the result between -90 and 90 degrees. An axis has no head or tail, so
    // a shape and its half-turned copy give the same value. When mu11 is 0 and the other two are
    // equal, as for a square, atan2(0, 0) gives 0.
    orientation = 0.5 * std::atan2(2 * moments.mu11 / moments.m00, moments.mu20 / moments.m00 - moments.mu02 / moments.m00);
    return STATUS_OK;
}

int rotateAroundPoint(const cv::Point& centre, double angle, std::vector<cv::Point>& points)
{
    if (points.empty())
        return VXLOG_STATUS(STATUS_DATA_EMPTY_ERROR);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // To the nearest pixel: cut toward zero, a quarter turn's rounding error of 1e-13 lost a whole
    // pixel and pulled the orientation search off by several steps.
    for (cv::Point& point : points) {
        // Both offsets are taken before the point is overwritten. A quarter turn about (10, 10)
        // takes (13, 10), with dx 3 and dy 0, to (10, 13).
        const double dx = point.x - centre.x;
        const double dy = point.y - centre.y;
        point = cv::Point(cvRound(centre.x + c * dx - s * dy), cvRound(centre.y + s * dx + c * dy));
    }
    return STATUS_OK;
}

int calculateOrientationOfWorkpiecesToBeEngraved(const Contour& referContour, const std::vector<std::vector<double>>& referHull,
    const cv::Point& referCentroid, double referOrientation, const Contour& contour, const cv::Point& centroid, double& orientation)
{
    if (referContour.empty() || referHull.empty() || contour.empty())
        return VXLOG_STATUS(STATUS_DATA_SIZE_ERROR);
    Contour hull;
    cv::convexHull(contour, hull, true, true);
    // Puts the workpiece's centroid on the reference's, so the search has just the turn left to
    // find and can rotate about referCentroid.
    const cv::Point shift = referCentroid - centroid;
    for (cv::Point& point : hull)
        point += shift;

    std::vector<double> coarse;
    for (double angle = 0.0; angle < 360.0; angle += 1.0)
        coarse.push_back(angle);
    std::vector<std::pair<double, double>> areaByAngle;
    if (const int code = unionAreas(referHull, hull, referCentroid, coarse, areaByAngle))
        return VXLOG_STATUS(code);
    const double best = areaByAngle.front().second;
    // The workpiece turned by the best angle lies like the reference, so its own orientation is
    // the reference's less that angle: 90 degrees and a best turn of 30 give 60. This coarse value
    // stays in the output if the fine search fails.
    orientation = referOrientation - radians(best);

    const double low = best - 10.0;
    const double high = best + 10.0;
    if (!(low <= high))
        return VXLOG_STATUS(STATUS_DATA_EMPTY_ERROR);
    std::vector<double> fine;
    // About a hundred angles, 10 degrees to either side of the coarse winner. They may fall below
    // 0 or above 360, which sine and cosine take as they are.
    for (double angle = low; angle <= high; angle += 0.2)
        fine.push_back(angle);
    if (const int code = unionAreas(referHull, hull, referCentroid, fine, areaByAngle))
        return VXLOG_STATUS(code);
    orientation = referOrientation - radians(areaByAngle.front().second);
    return STATUS_OK;
}

int calculateCentroidsAreasOrientations(const cv::Mat& picture, const std::vector<Contour>& contours,
    const std::vector<cv::Moments>& moments, std::size_t referIdx, std::vector<bool>& selectedFlags,
    std::vector<cv::Point>& centroids, std::vector<double>& areas, std::vector<double>& orientations)
{
    if (contours.empty() || moments.empty())
        return VXLOG_STATUS(STATUS_DATA_EMPTY_ERROR);
    // The loops below index these vectors by contour, so their lengths must agree.
    if (contours.size() != moments.size() || selectedFlags.size() != contours.size())
        return VXLOG_STATUS(STATUS_DATA_SIZE_ERROR);
    if (referIdx >= contours.size())
        return VXLOG_STATUS(STATUS_INDEX_ERROR);
    const cv::Moments& reference = moments[referIdx];
    if (reference.m00 < noArea)
        return VXLOG_STATUS(STATUS_DATA_TOO_TINY_ERROR);
    cv::Point referCentroid;
    double referOrientation = 0;
    if (const int code = calculateCentroid(reference, referCentroid))
        return VXLOG_STATUS(code);
    if (const int code = calculateOrientation(reference, referOrientation))
        return VXLOG_STATUS(code);
    Contour hull;
    cv::convexHull(contours[referIdx], hull, true, true);
    std::vector<std::vector<double>> referHull;
    if (const int code = toPlainPolygon(hull, referHull))
        return VXLOG_STATUS(code);

    for (std::size_t i = 0; i < contours.size(); ++i) {
        cv::Point centroid;
        double orientation = 0;
        double area = 0;
        // The reference comes first and its flag is not consulted: it keeps its moment-based
        // orientation, the base that the other workpieces are measured from.
        if (i == referIdx) {
            centroid = referCentroid;
            area = reference.m00;
            orientation = referOrientation;
        } else if (selectedFlags[i] && moments[i].m00 < noArea) {
            selectedFlags[i] = false;
        } else if (selectedFlags[i]) {
            if (const int code = calculateCentroid(moments[i], centroid))
                return VXLOG_STATUS(code);
            area = moments[i].m00;
            if (const int code = calculateOrientationOfWorkpiecesToBeEngraved(contours[referIdx], referHull, referCentroid,
                    referOrientation, contours[i], centroid, orientation))
                return VXLOG_STATUS(code);
        }
        // Pushed for unselected contours too, so entry i belongs to contour i. The arrows below
        // read by that index, which holds when the vectors were empty at the call.
        centroids.push_back(centroid);
        areas.push_back(area);
        orientations.push_back(orientation);
    }

    cv::Mat canvas;
    if (const int code = drawContours(picture, contours, canvas))
        return VXLOG_STATUS(code);
    for (std::size_t i = 0; i < contours.size(); ++i) {
        if (!selectedFlags[i])
            continue;
        // The arrow's length is the side of a square of the same area: 10000 gives 100 pixels. The
        // canvas has one channel, so the colour's first value, 0, is used and the arrow is black.
        const double length = std::sqrt(areas[i]);
        const cv::Point tip(static_cast<int>(centroids[i].x + std::cos(orientations[i]) * length),
            static_cast<int>(centroids[i].y + std::sin(orientations[i]) * length));
        cv::arrowedLine(canvas, centroids[i], tip, cv::Scalar(0, 255, 0), 2, cv::LINE_8, 0, 0.1);
    }
    if (const int code = af::show(canvas, "", true))
        return VXLOG_STATUS(code);
    return STATUS_OK;
}

int constructContourMats(const std::vector<cv::Point>& centroids, const std::vector<double>& orientations,
    const std::vector<bool>& selectedFlags, std::vector<Matrix>& contourMats)
{
    if (centroids.empty() || orientations.empty() || selectedFlags.empty())
        return VXLOG_STATUS(STATUS_DATA_EMPTY_ERROR);
    if (centroids.size() != orientations.size() || centroids.size() != selectedFlags.size())
        return VXLOG_STATUS(STATUS_DATA_SIZE_ERROR);
    for (std::size_t i = 0; i < centroids.size(); ++i) {
        // An unselected contour keeps the identity as a placeholder, so that indexes still match
        // the contours.
        Matrix pose = Matrix::eye(3, 3);
        if (selectedFlags[i]) {
            pose = rotation(orientations[i]);
            pose(0, 2) = centroids[i].x;
            pose(1, 2) = centroids[i].y;
        }
        contourMats.push_back(pose);
    }
    return STATUS_OK;
}

int calculateRelativeMat(const Matrix& patternMat, const Matrix& referContourMat, Matrix& relativeMat)
{
    // A singular or non-square reference pose is refused; a rotation with a translation has
    // determinant 1.
    if (referContourMat.empty() || referContourMat.rows != referContourMat.cols || std::abs(cv::determinant(referContourMat)) <= 1e-10)
        return VXLOG_STATUS(STATUS_DATA_FORMAT_ERROR);
    Matrix translation = Matrix::eye(3, 3);
    translation(0, 2) = patternMat(0, 2) - referContourMat(0, 2);
    translation(1, 2) = patternMat(1, 2) - referContourMat(1, 2);
    // Entries (1, 0) and (1, 1) are the sine and cosine of each pose, so atan2 recovers the angle
    // over the full circle.
    const double turn = std::atan2(patternMat(1, 0), patternMat(1, 1)) - std::atan2(referContourMat(1, 0), referContourMat(1, 1));
    // With column vectors the right factor acts first: points are shifted, then turned, so the
    // offset is turned as well.
    relativeMat = rotation(turn) * translation;
    return STATUS_OK;
}

int calculateGeneratedPatternMats(const std::vector<Matrix>& contourMats, const Matrix& relativeMat,
    const std::vector<bool>& selectedFlags, std::vector<Matrix>& generatedMats)
{
    if (contourMats.empty() || relativeMat.empty() || selectedFlags.empty())
        return VXLOG_STATUS(STATUS_DATA_EMPTY_ERROR);
    if (contourMats.size() != selectedFlags.size())
        return VXLOG_STATUS(STATUS_DATA_SIZE_ERROR);
    // The relative matrix acts first and the contour's pose then carries the result into the
    // picture. Unselected contours again get the identity.
    for (std::size_t i = 0; i < contourMats.size(); ++i)
        generatedMats.push_back(selectedFlags[i] ? Matrix(contourMats[i] * relativeMat) : Matrix(Matrix::eye(3, 3)));
    return STATUS_OK;
}

int affineTransformPoint(const Matrix& matrix, cv::Point& point)
{
    if (matrix.empty())
        return VXLOG_STATUS(STATUS_MAT_EMPTY_ERROR);
    if (matrix.rows != 3 || matrix.cols != 3)
        return VXLOG_STATUS(STATUS_DATA_FORMAT_ERROR);
    // The third row is not read, so the matrix has to be affine. Both results are computed before
    // the point is overwritten.
    const double x = matrix(0, 0) * point.x + matrix(0, 1) * point.y + matrix(0, 2);
    const double y = matrix(1, 0) * point.x + matrix(1, 1) * point.y + matrix(1, 2);
    point = cv::Point(static_cast<int>(x), static_cast<int>(y));
    return STATUS_OK;
}

} // namespace itgf

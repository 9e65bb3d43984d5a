/*
 * Finds the workpieces that resemble the one in the reference box and computes a design matrix for
 * each. The background service yields a mask, the mask yields outer contours, and the contour with
 * the highest overlap with the box becomes the reference. Area and shape comparisons then set a
 * flag per contour, and the auxiliary steps turn flagged contours into poses and design matrices.
 * Contours, moments, shape differences, flags and matrices are parallel vectors under one index,
 * which must stay aligned until the final loop picks the results.
 */
#include "IntelligentFilling.h"

#include "FillingAuxiliary.h"
#include "source/graphics/PolygonGeometry.h"
#include "source/logger/Guard.h"
#include "source/modelInference/BackgroundRemoval.h"
#include "source/tools/DebugImage.h"

#include <opencv2/imgproc.hpp>

#include <limits>

namespace itgf {

namespace {
// Larger than any real index, so a search without a hit also fails the range checks of later
// steps.
constexpr std::size_t noReference = std::numeric_limits<std::size_t>::max();
// Share of the larger area, and the limit itself fails: areas 100 and 60 differ by 0.4 and match,
// 100 and 50 differ by 0.5 and do not.
constexpr double largestAreaDifference = 0.5;
// Upper limit, exclusive, for the matchShapes distance, which is 0 for identical shapes.
constexpr double largestShapeDifference = 5.0;

int getContoursFromMask(cv::Mat& mask, std::vector<Contour>& contours)
{
    if (mask.empty())
        return VXLOG_STATUS(STATUS_MAT_EMPTY_ERROR);
    if (const int code = ensureImage_CV_8UC1(mask))
        return VXLOG_STATUS(code);
    // Takes outer outlines alone, so a hole in a workpiece does not count as another one, and
    // keeps every boundary point. Any non-zero mask pixel is foreground.
    cv::findContours(mask, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE, cv::Point(0, 0));
    if (contours.empty())
        return VXLOG_STATUS(STATUS_DATA_EMPTY_ERROR);
    if (const int code = drawAndShowContours(mask, contours))
        return VXLOG_STATUS(code);
    return STATUS_OK;
}

int calculateIoU(const Contour& referBox, const Contour& contour, double& iou)
{
    // Both outlines go through the same plain-point conversion before they are compared.
    gpc::Polygon box, workpiece;
    if (const int code = toPlainPolygon(referBox, box))
        return VXLOG_STATUS(code);
    if (const int code = toPlainPolygon(contour, workpiece))
        return VXLOG_STATUS(code);
    if (const int code = gpc::calculateIOU(box, workpiece, iou))
        return VXLOG_STATUS(code);
    return STATUS_OK;
}

// The contour that overlaps the box most; the earlier one of equal overlaps.
int searchReferIdx(const Contour& referBox, const std::vector<Contour>& contours, std::size_t& referIdx)
{
    referIdx = noReference;
    if (contours.empty() || referBox.empty())
        return VXLOG_STATUS(STATUS_DATA_EMPTY_ERROR);
    double best = 0.0;
    for (std::size_t i = 0; i < contours.size(); ++i) {
        double iou = 0;
        if (const int code = calculateIoU(referBox, contours[i], iou))
            return VXLOG_STATUS(code);
        // Strictly greater, from a start of 0: a contour that misses the box is not chosen, and
        // overlaps of 0.2, 0.6, 0.6 give index 1.
        if (iou > best) {
            best = iou;
            referIdx = i;
        }
    }
    if (best == 0.0 || referIdx == noReference)
        return VXLOG_STATUS(STATUS_INTELLIGENT_FILLING_NO_REFERIDX_ERROR);
    return STATUS_OK;
}

int calculateMoments(const std::vector<Contour>& contours, std::vector<cv::Moments>& moments)
{
    if (contours.empty())
        return VXLOG_STATUS(STATUS_DATA_EMPTY_ERROR);
    for (const Contour& contour : contours)
        moments.push_back(cv::moments(contour, false));
    return STATUS_OK;
}

// Keeps the reference and the contours of about its area and shape.
int filterContours(std::size_t referIdx, const std::vector<Contour>& contours, const std::vector<cv::Moments>& moments,
    const std::vector<double>& shapeDiffs, std::vector<bool>& selectedFlags)
{
    if (contours.empty())
        return VXLOG_STATUS(STATUS_DATA_EMPTY_ERROR);
    if (referIdx >= contours.size())
        return VXLOG_STATUS(STATUS_INDEX_ERROR);
    for (std::size_t i = 0; i < contours.size(); ++i) {
        // Flags already set are left as they are; the caller starts with one false flag per
        // contour.
        if (selectedFlags[i])
            continue;
        if (i == referIdx) {
            // Set without any comparison, so later steps can count on a real pose for the
            // reference.
            selectedFlags[i] = true;
            continue;
        }
        const double high = std::max(moments[referIdx].m00, moments[i].m00);
        const double low = std::min(moments[referIdx].m00, moments[i].m00);
        // The first test avoids dividing 0 by 0 when neither contour has area.
        const bool areaMatches = high < 1e-6 || (high - low) / high < largestAreaDifference;
        selectedFlags[i] = areaMatches && shapeDiffs[i] < largestShapeDifference;
    }
    return STATUS_OK;
}

// A letter F: it shows on the debug picture where and how each design lands.
std::vector<cv::Point> constructMarkerPoints(int scale)
{
    std::vector<cv::Point> points = {{100 * scale, 50 * scale}, {100 * scale, 300 * scale}, {100 * scale, 50 * scale},
        {250 * scale, 50 * scale}, {100 * scale, 150 * scale}, {200 * scale, 150 * scale}};
    // Moves the marker's top left corner to the origin, the point that a design matrix sends to
    // its translation. At scale 1 the corner (100, 50) becomes (0, 0) and (100, 300) becomes (0,
    // 250).
    const cv::Rect box = cv::boundingRect(points);
    for (cv::Point& point : points)
        point -= box.tl();
    return points;
}
} // namespace

// Runs the steps in order and stops at the first failure, apart from the box drawing. The output
// vector is not cleared. A failure in the last loop or in the final debug picture leaves the
// matrices appended so far in it.
int intelligentFilling(const cv::Mat& image, const std::vector<cv::Point>& referBox, const cv::Point& anchor, double angle,
    std::vector<cv::Mat_<double>>& generatedPatternMats)
try {
    if (image.empty() || referBox.empty())
        return VXLOG_STATUS(STATUS_DATA_EMPTY_ERROR);
    cv::Mat mask;
    // Must come before processReferBox, which draws the box into the image's own pixels; the
    // service would otherwise receive a picture with the box in it.
    if (const int code = modelInference::requestRMBGServer(image, mask))
        return VXLOG_STATUS(code);
    std::vector<Contour> contours;
    if (const int code = getContoursFromMask(mask, contours))
        return VXLOG_STATUS(code);
    // Zero is required: processReferBox adds the corners to the value it finds here.
    cv::Point boxCentroid(0, 0);
    Matrix referMat = Matrix::eye(3, 3), patternMat;
    processReferBox(image, referBox, boxCentroid, referMat); // a failure is logged there; the box matrix stands
    if (const int code = constructPatternMat(referMat, anchor, angle, patternMat))
        return VXLOG_STATUS(code);
    std::size_t referIdx = noReference;
    if (const int code = searchReferIdx(referBox, contours, referIdx))
        return VXLOG_STATUS(code);

    std::vector<double> shapeDiffs;
    // Measured against the reference, so referIdx has to be known first.
    for (const Contour& contour : contours)
        shapeDiffs.push_back(cv::matchShapes(contours[referIdx], contour, cv::CONTOURS_MATCH_I2, 0.0));
    std::vector<cv::Moments> moments;
    if (const int code = calculateMoments(contours, moments))
        return VXLOG_STATUS(code);
    std::vector<bool> selectedFlags(contours.size(), false);
    if (const int code = filterContours(referIdx, contours, moments, shapeDiffs, selectedFlags))
        return VXLOG_STATUS(code);
    std::vector<cv::Point> centroids;
    std::vector<double> areas, orientations;
    // May clear the flag of a contour without area, so the flags must be read after this call, not
    // copied before it.
    if (const int code = calculateCentroidsAreasOrientations(image, contours, moments, referIdx, selectedFlags, centroids, areas, orientations))
        return VXLOG_STATUS(code);
    std::vector<Matrix> contourMats, generatedMats;
    if (const int code = constructContourMats(centroids, orientations, selectedFlags, contourMats))
        return VXLOG_STATUS(code);
    Matrix relativeMat;
    // The reference's entry is a true pose and not the identity placeholder, because its flag is
    // set in filterContours and not cleared afterwards.
    if (const int code = calculateRelativeMat(patternMat, contourMats[referIdx], relativeMat))
        return VXLOG_STATUS(code);
    if (const int code = calculateGeneratedPatternMats(contourMats, relativeMat, selectedFlags, generatedMats))
        return VXLOG_STATUS(code);
    if (generatedMats.size() != selectedFlags.size())
        return VXLOG_STATUS(STATUS_DATA_SIZE_ERROR);

    cv::Mat overlay = image; // the caller's pixels: the markers are drawn for the debug picture
    for (std::size_t i = 0; i < generatedMats.size(); ++i) {
        // The output is therefore shorter than the contour list and not indexed by it: with four
        // contours, 0 the reference and 2 unselected, it holds the matrices of 1 and 3.
        if (!selectedFlags[i] || i == referIdx)
            continue;
        std::vector<cv::Point> marker = constructMarkerPoints(1);
        for (cv::Point& point : marker) {
            if (const int code = affineTransformPoint(generatedMats[i], point))
                return VXLOG_STATUS(code);
        }
        generatedPatternMats.push_back(generatedMats[i]);
        cv::polylines(overlay, marker, true, cv::Scalar(0, 255, 0), 3, cv::LINE_8, 0);
    }
    if (const int code = af::show(overlay, "", true))
        return VXLOG_STATUS(code);
    return STATUS_OK;
}
VXLOG_CATCH_ALL

} // namespace itgf

/*
 * Runs boolean operations on polygons through the Clipper library and measures areas with OpenCV.
 * A polygon becomes a Contours value, then integer paths; clipContours runs the operation and
 * brings the solution back with a hole flag for each contour. clip hands out the first contour
 * only, while the overlap ratio and the union area sum the whole solution through netArea. The
 * public functions turn exceptions into STATUS_PROGRAM_CRASH_ERROR.
 */
#include "PolygonGeometry.h"

#include "PointConverters.h"
#include "Vec2d.h"
#include "source/logger/StatusCode.h"
#include "source/tools/DebugImage.h"
#include "source/tools/ToolParameters.h"

#include <clipper.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>

namespace {

using Contours = std::vector<std::vector<graphics::Vec2d>>;

// The clipper works on integers: coordinates are kept to a millionth.
constexpr double clipperScale = 1e6;

// Vec2d turns a point without exactly two values into (0, 0). An empty polygon gives one empty
// contour, which hasDegenerateContour catches later.
Contours singleContour(const gpc::Polygon& polygon)
{
    std::vector<graphics::Vec2d> contour;
    contour.reserve(polygon.size());
    for (const std::vector<double>& point : polygon)
        contour.emplace_back(point);
    return {contour};
}

ClipperLib::Paths toClipper(const Contours& contours)
{
    ClipperLib::Paths paths;
    for (const std::vector<graphics::Vec2d>& contour : contours) {
        ClipperLib::Path path;
        // Rounds to the nearest step: 0.1234567 becomes 123457 and returns as 0.123457.
        for (const graphics::Vec2d& vertex : contour)
            path.emplace_back(std::llround(vertex.x * clipperScale), std::llround(vertex.y * clipperScale));
        paths.push_back(path);
    }
    return paths;
}

ClipperLib::ClipType clipType(int operation)
{
    switch (operation) {
    case gpc::Difference:
        return ClipperLib::ctDifference;
    case gpc::Intersection:
        return ClipperLib::ctIntersection;
    case gpc::ExclusiveOr:
        return ClipperLib::ctXor;
    default:
        return ClipperLib::ctUnion;
    }
}

// Checked before clipping because Clipper leaves out paths this short: a union would then return
// the other polygon as though both had taken part.
bool hasDegenerateContour(const Contours& contours)
{
    for (const std::vector<graphics::Vec2d>& contour : contours) {
        if (contour.size() < 3)
            return true;
    }
    return contours.empty();
}

// The clipping step: every result contour in the clipper's order, with whether it is a hole.
int clipContours(int operation, const Contours& subject, const Contours& clip, Contours& result, std::vector<bool>& holes)
{
    // Cleared before the first return, so a failure leaves both lists empty; resultArea relies on
    // this.
    result.clear();
    holes.clear();
    if (hasDegenerateContour(subject) || hasDegenerateContour(clip))
        return STATUS_ERROR;
    ClipperLib::Clipper clipper;
    clipper.AddPaths(toClipper(subject), ClipperLib::ptSubject, true);
    clipper.AddPaths(toClipper(clip), ClipperLib::ptClip, true);
    ClipperLib::Paths solution;
    // Even-odd filling makes an area that a self-crossing contour encloses twice count as outside.
    if (!clipper.Execute(clipType(operation), solution, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd))
        return STATUS_ERROR;
    for (const ClipperLib::Path& path : solution) {
        std::vector<graphics::Vec2d> contour;
        for (const ClipperLib::IntPoint& point : path)
            contour.emplace_back(point.X / clipperScale, point.Y / clipperScale);
        result.push_back(contour);
        // Clipper gives outer contours a true orientation and holes a false one. Both lists grow
        // together, so holes[i] belongs to result[i].
        holes.push_back(!ClipperLib::Orientation(path));
    }
    return STATUS_OK;
}

gpc::Polygon toPolygon(const std::vector<graphics::Vec2d>& contour)
{
    gpc::Polygon polygon;
    for (const graphics::Vec2d& vertex : contour)
        polygon.push_back(vertex.toPlainPoint());
    return polygon;
}

// Outer contours add their area, holes take theirs away.
double netArea(const Contours& contours, const std::vector<bool>& holes)
{
    double total = 0;
    for (std::size_t i = 0; i < contours.size(); ++i) {
        double area = 0;
        // calculateArea gives no sign, so the hole flag decides it: a 10 x 10 contour with a 4 x 4
        // hole nets 100 - 16 = 84.
        calculateArea(toPolygon(contours[i]), area);
        total += holes[i] ? -area : area;
    }
    return total;
}

double resultArea(int operation, const gpc::Polygon& a, const gpc::Polygon& b)
{
    Contours result;
    std::vector<bool> holes;
    // The code is not passed on: a polygon of fewer than three vertices gives an empty result and
    // so an area of 0.
    clipContours(operation, singleContour(a), singleContour(b), result, holes);
    return netArea(result, holes);
}

void drawPolygonSet(cv::Mat& canvas, const Contours& contours, const cv::Scalar& colour)
{
    for (const std::vector<graphics::Vec2d>& contour : contours) {
        std::vector<cv::Point> pixels;
        // On the 1000 x 1000 canvas both factors are 500, so (1, 0.5) lands on pixel (500, 250)
        // and coordinates from 0 up to 2 fit the picture.
        for (const graphics::Vec2d& vertex : contour)
            pixels.emplace_back(static_cast<int>(vertex.x * canvas.rows * 0.5), static_cast<int>(vertex.y * canvas.cols * 0.5));
        cv::polylines(canvas, pixels, true, colour, 3, cv::LINE_8, 0);
    }
    af::show(canvas, "dummyName", true);
}

// Colours are in OpenCV's blue, green, red order. The result is drawn last and covers shared
// edges; the canvas is shown after each set, three times in all.
void drawCase(const Contours& subject, const Contours& clip, const Contours& result)
{
    cv::Mat canvas(1000, 1000, CV_8UC3, cv::Scalar(255, 255, 255));
    drawPolygonSet(canvas, subject, cv::Scalar(255, 0, 0));
    drawPolygonSet(canvas, clip, cv::Scalar(0, 255, 0));
    drawPolygonSet(canvas, result, cv::Scalar(0, 0, 255));
}

} // namespace

namespace gpc {

int clip(Operation operation, Polygon& subject, Polygon& clip, Polygon& result, bool draw)
try {
    const Contours subjectContours = singleContour(subject);
    const Contours clipContoursIn = singleContour(clip);
    Contours clipped;
    std::vector<bool> holes;
    const int code = clipContours(operation, subjectContours, clipContoursIn, clipped, holes);
    // Draws before the result is cut down to one contour, so the picture has them all; it is also
    // drawn when clipping failed.
    if (draw)
        drawCase(subjectContours, clipContoursIn, clipped);
    result = clipped.empty() ? Polygon() : toPolygon(clipped.front());
    return code;
} catch (...) {
    return STATUS_PROGRAM_CRASH_ERROR;
}

int calculateIOU(Polygon& a, Polygon& b, double& ratio)
try {
    const double intersection = resultArea(Intersection, a, b);
    const double unionArea = resultArea(Union, a, b);
    // The test comes before the division to keep a tiny union out of the divisor. Two 2 x 2
    // squares shifted by 1 along x share 2 of 6, a ratio of 1/3.
    ratio = af::fetchParameters().tolerance > unionArea ? 0.0 : intersection / unionArea;
    return STATUS_OK;
} catch (...) {
    return STATUS_PROGRAM_CRASH_ERROR;
}

int calculateUnionArea(Polygon& a, Polygon& b, double& area)
try {
    area = resultArea(Union, a, b);
    return STATUS_OK;
} catch (...) {
    return STATUS_PROGRAM_CRASH_ERROR;
}

// Draws the three polygons as given; nothing is clipped here.
int drawGPCPictures(const Polygon& subject, const Polygon& clip, const Polygon& result)
try {
    drawCase(singleContour(subject), singleContour(clip), singleContour(result));
    return STATUS_OK;
} catch (...) {
    return STATUS_PROGRAM_CRASH_ERROR;
}

} // namespace gpc

int calculateArea(const gpc::Polygon& polygon, double& area)
try {
    area = 0;
    if (polygon.empty())
        return STATUS_OK;
    // contourArea takes float or int points, not doubles, so coordinates are rounded to about
    // seven significant digits.
    std::vector<cv::Point2f> points(polygon.size());
    int code = STATUS_OK;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        code = plainPointToCVPoint2f(polygon[i], points[i]);
    area = cv::contourArea(points);
    return code;
} catch (...) {
    return STATUS_PROGRAM_CRASH_ERROR;
}

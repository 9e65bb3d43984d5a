/*
 * Crops a matrix and clears a region of similar colour around a seed pixel. The crop is a view, so
 * writing to it changes the source. The fill compares colours in a separate HSV copy and writes
 * only to the BGRA picture.
 */
#include "imageedit/ImageShapeEditing.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdlib>
#include <deque>

cv::Mat cropMat(const cv::Mat& source, double left, double right, double top, double bottom)
{
    left = std::max(left, 0.0);
    top = std::max(top, 0.0);
    right = std::min(right, static_cast<double>(source.cols));
    bottom = std::min(bottom, static_cast<double>(source.rows));
    // Truncation follows the clamping: left 2.7 and right 10.9 on a picture 8 wide give columns 2
    // to 7.
    const int l = static_cast<int>(left);
    const int r = static_cast<int>(right);
    const int t = static_cast<int>(top);
    const int b = static_cast<int>(bottom);
    // This also catches a rectangle wholly outside the picture, such as left 12 on a width of 10.
    if (l >= r || t >= b)
        return cv::Mat();
    return source(cv::Range(t, b), cv::Range(l, r));
}

void magicWandFill(cv::Mat& image, cv::Point seed, int tolerance)
{
    if (image.type() != CV_8UC4 || seed.x < 0 || seed.y < 0 || seed.x >= image.cols || seed.y >= image.rows)
        return;
    if (tolerance <= 0)
        return; // no difference is below 0: nothing can match
    cv::Mat bgr;
    cv::Mat hsv;
    cv::cvtColor(image, bgr, cv::COLOR_BGRA2BGR);
    cv::cvtColor(bgr, hsv, cv::COLOR_BGR2HSV);
    // hsv was made before any pixel is cleared, so each comparison uses the original colours.
    // Alpha plays no part in it.
    const cv::Vec3b ref = hsv.at<cv::Vec3b>(seed);
    cv::Mat visited = cv::Mat::zeros(image.size(), CV_8UC1);
    const auto close = [tolerance](uchar a, uchar b) { return std::abs(int(a) - int(b)) < tolerance; };
    std::deque<cv::Point> queue{seed};
    while (!queue.empty()) {
        const cv::Point p = queue.front();
        queue.pop_front();
        uchar& seen = visited.at<uchar>(p);
        // Several neighbours can queue the same pixel before it is examined; the later copies are
        // dropped here.
        if (seen)
            continue;
        seen = 1;
        const cv::Vec3b c = hsv.at<cv::Vec3b>(p);
        // A pixel that does not match stays marked as seen and queues no neighbours, which is what
        // stops the fill at the region's edge.
        if (!close(c[0], ref[0]) || !close(c[1], ref[1]) || !close(c[2], ref[2]))
            continue;
        image.at<cv::Vec4b>(p) = cv::Vec4b(0, 0, 0, 0);
        // A neighbour already examined would be dropped when taken from the queue; not queueing
        // it keeps the queue to the region's border on large pictures.
        const auto queueIfNew = [&](int x, int y) {
            if (!visited.at<uchar>(y, x))
                queue.emplace_back(x, y);
        };
        if (p.x > 0)
            queueIfNew(p.x - 1, p.y);
        if (p.x < image.cols - 1)
            queueIfNew(p.x + 1, p.y);
        if (p.y > 0)
            queueIfNew(p.x, p.y - 1);
        if (p.y < image.rows - 1)
            queueIfNew(p.x, p.y + 1);
    }
}

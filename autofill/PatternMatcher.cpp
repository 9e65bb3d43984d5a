/*
 * Chooses the template, learns its pyramid and computes the normalised correlation the search
 * rests on. The calls go in the order setTemplate, learnPattern, match: setTemplate keeps the
 * picture and a cut-out of it, learnPattern derives a mean, a norm and a flat flag per level from
 * that cut-out, and scoreMap reads them for the level being searched. setTemplate leaves the
 * learnt data as it is, so a new template needs learnPattern again before match.
 */
#include "autofill/PatternMatcher.h"

#include <opencv2/imgproc.hpp>

#include <cfloat>
#include <cmath>
#include <cstdio>

bool PatternMatcher::setTemplate(const cv::Mat& picture, const cv::Rect& area)
{
    if (picture.empty()) {
        std::printf("img empty\n");
        return false;
    }
    m_searchPicture = picture.clone();
    if (area.area() < 64) {
        std::printf("Error template area too small\n");
        return false;
    }
    const cv::Rect inside = area & cv::Rect(0, 0, picture.cols, picture.rows);
    if (inside.empty())
        return false;
    cv::Mat blurred;
    cv::GaussianBlur(picture(inside), blurred, cv::Size(5, 5), 0);
    cv::Mat edges;
    cv::Canny(blurred, edges, 50, 150, 3, false);
    // Closing with a 5 by 5 square bridges small gaps in the edges, so a slightly broken outline
    // still comes out as one external contour.
    cv::morphologyEx(edges, edges, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(5, 5)),
                     cv::Point(-1, -1), 2, cv::BORDER_CONSTANT, cv::morphologyDefaultBorderValue());
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(edges, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    if (contours.empty())
        return false;
    size_t largest = 0;
    double largestArea = -1;
    for (size_t i = 0; i < contours.size(); ++i) {
        const double a = cv::contourArea(contours[i]);
        if (a > largestArea) {
            largestArea = a;
            largest = i;
        }
    }
    std::vector<cv::Point> polygon;
    // A tolerance of 5 % of the perimeter leaves the main corners; an outline reduced to fewer
    // than four, such as a triangle, is refused.
    cv::approxPolyDP(contours[largest], polygon, 0.05 * cv::arcLength(contours[largest], true), true);
    if (polygon.size() < 4)
        return false;
    for (cv::Point& p : polygon)
        p += inside.tl();
    const cv::Rect chosen = cv::boundingRect(polygon);
    if (chosen.area() <= 900)
        return false;
    // A view into m_searchPicture that shares its pixels, not a copy.
    m_templatePicture = m_searchPicture(chosen);
    return true;
}

// Quarters the area until it fits the square of the whole-number root of minReducedArea. With 1024
// the limit is 32 by 32: a 200 by 100 template goes 20000, 5000, 1250, 312 and gets 3 levels.
int PatternMatcher::pyramidLevelCount(const cv::Mat& templ) const
{
    const int side = static_cast<int>(std::sqrt(static_cast<double>(minReducedArea)));
    long long a = static_cast<long long>(templ.cols) * templ.rows;
    int n = 0;
    while (a > static_cast<long long>(side) * side) {
        a /= 4;
        ++n;
    }
    return n;
}

void PatternMatcher::learnPattern()
{
    m_learnt = LearntPattern();
    if (m_templatePicture.empty())
        return;
    const int n = pyramidLevelCount(m_templatePicture);
    cv::buildPyramid(m_templatePicture, m_learnt.levels, n);
    // The fill contrasts with the template, so the empty corners of a turned picture do not
    // resemble it.
    m_borderColor = cv::mean(m_templatePicture)[0] < 128 ? 255 : 0;
    m_learnt.means.assign(n + 1, cv::Scalar());
    m_learnt.norms.assign(n + 1, 0.0);
    m_learnt.inverseAreas.assign(n + 1, 1.0);
    m_learnt.flatLevels.assign(n + 1, false);
    for (int i = 0; i <= n; ++i) {
        const cv::Mat& level = m_learnt.levels[i];
        const double inverseArea = 1.0 / (static_cast<double>(level.cols) * level.rows);
        cv::Scalar mean;
        cv::Scalar deviation;
        cv::meanStdDev(level, mean, deviation);
        const double variance = deviation[0] * deviation[0] + deviation[1] * deviation[1]
            + deviation[2] * deviation[2] + deviation[3] * deviation[3];
        m_learnt.flatLevels[i] = variance < 1e-5;
        // The root of the summed squared differences from the mean: a deviation of 20 on 32 by 32
        // pixels gives 640.
        m_learnt.norms[i] = std::sqrt(variance) / std::sqrt(inverseArea);
        m_learnt.means[i] = mean;
        m_learnt.inverseAreas[i] = inverseArea;
    }
    m_learnt.isLearnt = true;
}

cv::Mat PatternMatcher::scoreMap(const cv::Mat& searched, int level) const
{
    const cv::Mat& templ = m_learnt.levels[level];
    const int w = templ.cols;
    const int h = templ.rows;
    const cv::Size size(searched.cols - w + 1, searched.rows - h + 1);
    // A flat template has no deviation to divide by, so every position counts as a full match.
    if (m_learnt.flatLevels[level])
        return cv::Mat(size, CV_32F, cv::Scalar(1));
    cv::Mat correlation;
    cv::matchTemplate(searched, templ, correlation, cv::TM_CCORR);
    cv::Mat sums;
    cv::Mat squares;
    cv::integral(searched, sums, squares, CV_64F, CV_64F);
    const double mean = m_learnt.means[level][0];
    const double norm = m_learnt.norms[level];
    const double inverseArea = m_learnt.inverseAreas[level];
    for (int y = 0; y < correlation.rows; ++y) {
        const double* s0 = sums.ptr<double>(y);
        const double* s1 = sums.ptr<double>(y + h);
        const double* q0 = squares.ptr<double>(y);
        const double* q1 = squares.ptr<double>(y + h);
        float* out = correlation.ptr<float>(y);
        for (int x = 0; x < correlation.cols; ++x) {
            // The integral images have one more row and column than the picture, so four reads
            // give the sum under the template at any position.
            const double s = s1[x + w] - s1[x] - s0[x + w] + s0[x];
            const double q = q1[x + w] - q1[x] - q0[x + w] + q0[x];
            const double num = out[x] - s * mean;
            double v = q - s * s * inverseArea;
            if (v < 0)
                v = 0;
            // A window with almost no variation gets t = 0, fails both comparisons below and
            // scores 0 instead of dividing by zero.
            const double t = v <= std::min(0.5, 10 * FLT_EPSILON * q) ? 0.0 : std::sqrt(v) * norm;
            double score = 0;
            if (std::fabs(num) < t)
                score = num / t;
            else if (std::fabs(num) < 1.125 * t)
                score = num > 0 ? 1 : -1;
            out[x] = static_cast<float>(score);
        }
    }
    return correlation;
}

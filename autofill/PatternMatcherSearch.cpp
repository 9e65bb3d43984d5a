// The rotated search of PatternMatcher: coarse sweep, refinement, filters and the results.
#include "autofill/PatternMatcher.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace patternmatcher_search_detail {

constexpr double kPi = 3.14159265358979323846;

// The angle at which a point as far from the pivot as the template's longer side moves about two
// pixels. A longer side of 32 gives atan(2/32), about 3.6 degrees; larger levels get finer steps.
double stepDegrees(const cv::Size& templ)
{
    return std::atan(2.0 / std::max(templ.width, templ.height)) * 180.0 / kPi;
}

bool byScore(const PatternMatcher::MatchCandidate& a, const PatternMatcher::MatchCandidate& b)
{
    return a.score > b.score;
}

} // namespace patternmatcher_search_detail

// With y pointing down, positive radians turn counter-clockwise on screen, the same sense as
// cv::getRotationMatrix2D. The sweep and the refinement rely on this agreement: they turn pictures
// with that matrix and take points back by calling this with the negated angle.
cv::Point2f PatternMatcher::rotatePoint(const cv::Point2f& p, const cv::Point2f& center, double radians)
{
    const double dx = static_cast<double>(p.x) - center.x;
    const double dy = static_cast<double>(p.y) - center.y;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    return cv::Point2f(static_cast<float>(center.x + dx * c + dy * s), static_cast<float>(center.y - dx * s + dy * c));
}

// Gives a canvas for the turned source that leaves out the outer corners where an upright template
// cannot fit, which saves correlation work. It takes one turn of wrapping at most, so degrees
// should lie between -360 and 720.
cv::Size PatternMatcher::bestRotatedSize(const cv::Size& source, const cv::Size& templ, double degrees)
{
    using patternmatcher_search_detail::kPi;
    const cv::Point2f c((source.width - 1) / 2.0f, (source.height - 1) / 2.0f);
    const cv::Point2f corners[4] = {{0, 0},
                                    {0, static_cast<float>(source.height - 1)},
                                    {static_cast<float>(source.width - 1), static_cast<float>(source.height - 1)},
                                    {static_cast<float>(source.width - 1), 0}};
    float top = FLT_MAX, bottom = -FLT_MAX, left = FLT_MAX, right = -FLT_MAX;
    for (const cv::Point2f& corner : corners) {
        const cv::Point2f t = rotatePoint(corner, c, degrees * kPi / 180.0);
        top = std::min(top, t.y);
        bottom = std::max(bottom, t.y);
        left = std::min(left, t.x);
        right = std::max(right, t.x);
    }
    double a = degrees;
    if (a > 360)
        a -= 360;
    else if (a < 0)
        a += 360;
    // At right angles the turned picture is again an upright rectangle, so its exact size is used
    // and nothing is trimmed.
    if (std::fabs(std::fabs(a) - 90) < 0.001 || std::fabs(std::fabs(a) - 270) < 0.001)
        return cv::Size(source.height, source.width);
    if (std::fabs(a) < 0.001 || std::fabs(std::fabs(a) - 180) < 0.001)
        return source;
    if (a > 90 && a < 180)
        a -= 90;
    else if (a > 180 && a < 270)
        a -= 180;
    else if (a > 270 && a < 360)
        a -= 270;
    const double r = a * kPi / 180.0;
    // Near a corner of the turned picture, an upright edge of the template's height fits no closer
    // to the tip than height * sin * cos; the width does the same vertically. A 100 by 100 source
    // with a 20 by 20 template at 45 degrees reaches 70.004 from the centre, less 10 is 60.004,
    // rounded up to 61, so the canvas is 122 wide instead of 140.
    const float dx = static_cast<float>(templ.height * std::sin(r) * std::cos(r));
    const float dy = static_cast<float>(templ.width * std::sin(r) * std::cos(r));
    const int halfWidth = static_cast<int>(std::ceil(right - c.x - dx));
    const int halfHeight = static_cast<int>(std::ceil(bottom - c.y - dy));
    const cv::Size best(2 * halfWidth, 2 * halfHeight);
    // Trimming can go below the template's size; the full bounding box is then used, and the sweep
    // still skips the angle if that is too small as well.
    if (templ.width > best.width || templ.height > best.height)
        return cv::Size(static_cast<int>(right - left + 0.5), static_cast<int>(bottom - top + 0.5));
    return best;
}

// Turns the layer and cuts out the place where the template's corner is expected, with 3 pixels of
// margin on each side. The score map of such a window is 7 by 7, so the corner can be corrected by
// up to 3 pixels in each direction.
cv::Mat PatternMatcher::rotatedWindow(const cv::Mat& layer, const cv::Size& templ, const cv::Point2f& corner,
                                      double degrees)
{
    using patternmatcher_search_detail::kPi;
    const cv::Point2f c((layer.cols - 1) / 2.0f, (layer.rows - 1) / 2.0f);
    const cv::Point2f q = rotatePoint(corner, c, degrees * kPi / 180.0);
    cv::Mat m = cv::getRotationMatrix2D(c, degrees, 1.0);
    // Shifts the turned corner q to (3, 3) in the window; a peak found at (3, 3) therefore means
    // that the corner stays where it was.
    m.at<double>(0, 2) -= q.x - 3;
    m.at<double>(1, 2) -= q.y - 3;
    cv::Mat window;
    cv::warpAffine(layer, window, m, cv::Size(templ.width + 6, templ.height + 6), cv::INTER_LINEAR,
                   cv::BORDER_CONSTANT, cv::Scalar(0));
    return window;
}

double PatternMatcher::findNextPeak(cv::Mat& scores, cv::Point& peak, const cv::Size& templ, double maxOverlap)
{
    const double k = 1 - maxOverlap;
    // With maxOverlap 0 the blank reaches a full template size to each side: a 32 by 32 template
    // at peak (100, 80) clears 64 by 64 from (68, 48). A larger maxOverlap shrinks it and lets
    // peaks lie closer together.
    const cv::Rect blank(static_cast<int>(peak.x - templ.width * k), static_cast<int>(peak.y - templ.height * k),
                         static_cast<int>(2 * templ.width * k), static_cast<int>(2 * templ.height * k));
    // -1 is the lowest score a map can hold, so blanked places lose to any better one, and a fully
    // blanked map returns -1, which ends the caller's loop at a positive threshold.
    cv::rectangle(scores, blank, cv::Scalar(-1), cv::FILLED, cv::LINE_8, 0);
    double value = 0;
    cv::minMaxLoc(scores, nullptr, &value, nullptr, &peak);
    return value;
}

void PatternMatcher::filterByScore(std::vector<MatchCandidate>& candidates, double minScore)
{
    std::sort(candidates.begin(), candidates.end(), patternmatcher_search_detail::byScore);
    // Relies on the sort above: from the first score below the limit on, all the rest are below it
    // too.
    const auto below = std::find_if(candidates.begin(), candidates.end(),
                                    [minScore](const MatchCandidate& c) { return c.score < minScore; });
    candidates.erase(below, candidates.end());
}

// Sorts the points by their angle around the mean point, counter-clockwise on screen from the
// right. cv::contourArea needs them in order along the outline; crossed edges would give a wrong
// area.
void PatternMatcher::orderAroundCentroid(std::vector<cv::Point2f>& points)
{
    using patternmatcher_search_detail::kPi;
    if (points.empty())
        return;
    cv::Point2f g(0, 0);
    for (const cv::Point2f& p : points)
        g += p;
    g *= 1.0f / static_cast<float>(points.size());
    const auto angleOf = [&g](const cv::Point2f& p) {
        const cv::Point2f d = p - g;
        // Points level with the centroid are settled here, which also keeps a point on the
        // centroid itself from dividing zero by zero.
        if (d.y == 0)
            return d.x > 0 ? 0.0 : 180.0;
        const double a = std::acos(d.x / std::hypot(d.x, d.y)) * 180.0 / kPi;
        return d.y < 0 ? a : 360.0 - a;
    };
    std::sort(points.begin(), points.end(),
              [&angleOf](const cv::Point2f& a, const cv::Point2f& b) { return angleOf(a) < angleOf(b); });
}

// Compares the candidates in pairs and drops the lower-scored one where they overlap too much.
// Removal is just marked until the end, so the indices stay valid, and the inner loop stops as
// soon as candidate i itself is dropped.
void PatternMatcher::filterByOverlap(std::vector<MatchCandidate>& candidates, double maxOverlap)
{
    for (size_t i = 0; i < candidates.size(); ++i) {
        for (size_t j = i + 1; j < candidates.size() && !candidates[i].removed; ++j) {
            if (candidates[j].removed)
                continue;
            std::vector<cv::Point2f> points;
            int kind = cv::INTERSECT_NONE;
            try {
                kind = cv::rotatedRectangleIntersection(candidates[i].footprint, candidates[j].footprint, points);
            } catch (const cv::Exception&) {
                // A pair whose intersection cannot be computed counts as not overlapping, so both
                // stay.
                continue;
            }
            if (kind == cv::INTERSECT_NONE)
                continue;
            // The ratio is tested for partial overlap alone; when one footprint encloses the
            // other, the weaker goes whatever maxOverlap is. The ratio refers to the area of
            // candidate i, which is no matter in match(), where all footprints have the same size.
            if (kind == cv::INTERSECT_PARTIAL) {
                if (points.size() < 3)
                    continue;
                orderAroundCentroid(points);
                const double ratio = cv::contourArea(points) / candidates[i].footprint.size.area();
                if (ratio <= maxOverlap)
                    continue;
            }
            MatchCandidate& lower = candidates[i].score < candidates[j].score ? candidates[i] : candidates[j];
            lower.removed = true;
        }
    }
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [](const MatchCandidate& c) { return c.removed; }),
                     candidates.end());
}

std::vector<PatternMatcher::MatchCandidate> PatternMatcher::sweepTopLevel(const std::vector<cv::Mat>& sources, int n,
                                                                          const std::vector<double>& thresholds) const
{
    const cv::Mat& top = sources[n];
    const cv::Size templ = m_learnt.levels[n].size();
    const double step = patternmatcher_search_detail::stepDegrees(templ);
    std::vector<double> angles;
    // Both loops run up to one step past angleRange, so the two directions can meet and find the
    // same copy twice near 180 degrees; the overlap filter merges such pairs.
    for (double a = 0; a < angleRange + step; a += step)
        angles.push_back(a);
    for (double a = -step; a > -angleRange - step; a -= step)
        angles.push_back(a);

    const cv::Point2f c((top.cols - 1) / 2.0f, (top.rows - 1) / 2.0f);
    std::vector<MatchCandidate> candidates;
    for (double a : angles) {
        cv::Mat m = cv::getRotationMatrix2D(c, a, 1.0);
        const cv::Size canvas = bestRotatedSize(top.size(), templ, a);
        // A turned picture smaller than the template cannot hold it at this angle.
        if (canvas.width < templ.width || canvas.height < templ.height)
            continue;
        // Moves the turned picture's centre to the centre of the canvas. Subtracting the same
        // shift from each peak gives a position in the picture turned about its own centre, which
        // is what refine() expects to turn back.
        const cv::Point2f shift((canvas.width - 1) / 2.0f - c.x, (canvas.height - 1) / 2.0f - c.y);
        m.at<double>(0, 2) += shift.x;
        m.at<double>(1, 2) += shift.y;
        cv::Mat turned;
        cv::warpAffine(top, turned, m, canvas, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(m_borderColor));
        cv::Mat scores = scoreMap(turned, n);
        double value = 0;
        cv::Point peak;
        cv::minMaxLoc(scores, nullptr, &value, nullptr, &peak);
        if (value < thresholds[n])
            continue;
        candidates.push_back({cv::Point2d(peak.x - shift.x, peak.y - shift.y), value, a});
        // Bounds the candidates per angle: with maxTargets 50, at most the first peak and 53 more.
        for (int k = 0; k < maxTargets + 3; ++k) {
            value = findNextPeak(scores, peak, templ, maxOverlap);
            if (value < thresholds[n])
                break;
            candidates.push_back({cv::Point2d(peak.x - shift.x, peak.y - shift.y), value, a});
        }
    }
    std::sort(candidates.begin(), candidates.end(), patternmatcher_search_detail::byScore);
    return candidates;
}

// Keeps the corner in the unturned coordinates of the current level and doubles it on the way to
// the next finer one. At each level three angles are tried around the last best one, with a step
// that shrinks as the template grows. The candidate is changed only when level 1 is reached.
bool PatternMatcher::refine(MatchCandidate& candidate, const std::vector<cv::Mat>& sources, int n,
                            const std::vector<double>& thresholds) const
{
    using patternmatcher_search_detail::kPi;
    const cv::Point2f c((sources[n].cols - 1) / 2.0f, (sources[n].rows - 1) / 2.0f);
    cv::Point2f corner = rotatePoint(cv::Point2f(candidate.position), c, -candidate.angle * kPi / 180.0);
    // With no finer level to visit, the sweep's score and angle stand, and the position is just
    // scaled to full resolution: by 1 from level 0, by 2 from level 1.
    if (n <= 1) {
        candidate.position = cv::Point2d(corner) * (n == 0 ? 1.0 : 2.0);
        return true;
    }
    double angle = candidate.angle;
    for (int level = n - 1; level >= 1; --level) {
        const cv::Size templ = m_learnt.levels[level].size();
        const double step = patternmatcher_search_detail::stepDegrees(templ);
        const cv::Point2f cl((sources[level].cols - 1) / 2.0f, (sources[level].rows - 1) / 2.0f);
        // Below any possible score, so the first angle is always taken.
        double best = -2;
        double bestAngle = angle;
        cv::Point bestPeak;
        for (double b : {angle - step, angle, angle + step}) {
            const cv::Mat window = rotatedWindow(sources[level], templ, corner * 2, b);
            double value = 0;
            cv::Point peak;
            cv::minMaxLoc(scoreMap(window, level), nullptr, &value, nullptr, &peak);
            if (value > best) {
                best = value;
                bestAngle = b;
                bestPeak = peak;
            }
        }
        if (best < thresholds[level])
            return false;
        // Undoes the window's offset: the peak plus the turned corner less 3 is the place in the
        // turned layer. A peak at (4, 2) moves the corner one pixel right and one up there, before
        // it is turned back.
        const cv::Point2f pad = rotatePoint(corner * 2, cl, bestAngle * kPi / 180.0) - cv::Point2f(3, 3);
        const cv::Point2f turned = cv::Point2f(bestPeak) + pad;
        corner = rotatePoint(turned, cl, -bestAngle * kPi / 180.0);
        angle = bestAngle;
        if (level == 1) {
            candidate.position = cv::Point2d(corner) * 2.0;
            candidate.score = best;
            candidate.angle = bestAngle;
        }
    }
    return true;
}

bool PatternMatcher::match()
{
    using patternmatcher_search_detail::kPi;
    if (m_templatePicture.empty() || m_searchPicture.empty())
        return false;
    if (!m_learnt.isLearnt) {
        std::printf("not learn pattern yet\n");
        return false;
    }
    const auto start = std::chrono::steady_clock::now();
    // Must equal the count learnPattern used, since n indexes both the picture's levels and
    // m_learnt.levels; minReducedArea must therefore not change between the two calls.
    const int n = pyramidLevelCount(m_templatePicture);
    std::vector<cv::Mat> sources;
    cv::buildPyramid(m_searchPicture, sources, n);
    std::vector<double> thresholds(n + 1, minScore);
    // Coarser levels blur detail, so they may score lower: with minScore 0.5 the limits are 0.5,
    // 0.45, 0.405 and 0.3645.
    for (int k = 1; k <= n; ++k)
        thresholds[k] = 0.9 * thresholds[k - 1];

    std::vector<MatchCandidate> candidates = sweepTopLevel(sources, n, thresholds);
    std::printf(" -- first step over -- \n");
    std::printf(" -- start loop match params -- \n");
    std::vector<MatchCandidate> found;
    for (MatchCandidate& candidate : candidates) {
        if (refine(candidate, sources, n, thresholds))
            found.push_back(candidate);
    }
    std::printf(" -- match params loop over -- \n");
    // Level 1 let candidates pass at 0.9 of minScore; here the full limit applies, so one refined
    // to 0.47 goes at 0.5.
    filterByScore(found, minScore);

    // Positions come from level 1 where there is one, so the footprint does too; halving rounds
    // up, and a width of 101 becomes 51 and then 102.
    const cv::Size footprint = n >= 1 ? m_learnt.levels[1].size() * 2 : m_templatePicture.size();
    for (MatchCandidate& candidate : found) {
        // The sweep turned the picture to make the copy upright, so the copy itself lies turned
        // the opposite way: an angle of 30 means it is turned 30 degrees clockwise.
        const double r = -candidate.angle * kPi / 180.0;
        const cv::Point2d lt = candidate.position;
        const cv::Point2d rt(lt.x + footprint.width * std::cos(r), lt.y - footprint.width * std::sin(r));
        const cv::Point2d rb(rt.x + footprint.height * std::sin(r), rt.y + footprint.height * std::cos(r));
        // The rectangle through the three corners, its width along the top edge.
        candidate.footprint = cv::RotatedRect(cv::Point2f((lt + rb) * 0.5), cv::Size2f(footprint),
                                              static_cast<float>(std::atan2(rt.y - lt.y, rt.x - lt.x) * 180.0 / kPi));
    }
    filterByOverlap(found, maxOverlap);
    // Best first, so the cut at maxTargets below drops the weakest.
    std::sort(found.begin(), found.end(), patternmatcher_search_detail::byScore);
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    std::printf("past ms: %lld\n", static_cast<long long>(elapsed));

    m_results.clear();
    if (found.empty())
        return false;
    const double w = m_templatePicture.cols;
    const double h = m_templatePicture.rows;
    for (const MatchCandidate& candidate : found) {
        const double r = -candidate.angle * kPi / 180.0;
        PatternMatch record;
        record.topLeft = candidate.position;
        record.topRight = record.topLeft + cv::Point2d(w * std::cos(r), -w * std::sin(r));
        record.bottomLeft = record.topLeft + cv::Point2d(h * std::sin(r), h * std::cos(r));
        record.bottomRight = record.topRight + cv::Point2d(h * std::sin(r), h * std::cos(r));
        record.center = (record.topLeft + record.topRight + record.bottomRight + record.bottomLeft) * 0.25;
        // Sweep and refinement can go past 180 degrees, so the angle is wrapped once: a candidate
        // at -183 gives 183 and is reported as -177.
        double angle = -candidate.angle;
        if (angle < -180)
            angle += 360;
        if (angle > 180)
            angle -= 360;
        record.angle = angle;
        record.score = candidate.score;
        m_results.push_back(record);
        if (static_cast<int>(m_results.size()) == maxTargets)
            break;
    }
    std::printf(" -- match targets %d\n", static_cast<int>(m_results.size()));
    return true;
}

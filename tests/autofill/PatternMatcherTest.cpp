/*
 * Checks the template matcher on small synthetic pictures, then the fill's own local matching. The
 * matcher is used in a fixed order: setTemplate cuts a workpiece out of the picture, learnPattern
 * prepares its reduced levels, and only then do scoreMap and match give results. The static
 * helpers that size a turned picture and filter candidates are tested alone with hand-made input.
 * Expected places are the centres of the pieces that `bed` pastes, so a changed size or corner
 * means working them out again.
 */
#include "autofill/AutoFill.h"
#include "autofill/PatternMatcher.h"
#include "imageedit/ImageConversion.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <cmath>

namespace patternmatchertest {

// A dark workpiece with a light notch at its top-right corner, so that its turn is unambiguous.
cv::Mat workpiece(int width, int height)
{
    // Dimensions go rows first. For 90 x 70 the notch starts at x = 60, is 30 wide and 23 high;
    // taking its width as the remainder keeps it at the right edge when the division by 3 is not
    // exact.
    cv::Mat piece(height, width, CV_8UC1, cv::Scalar(40));
    cv::rectangle(piece, cv::Rect(width * 2 / 3, 0, width - width * 2 / 3, height / 3), cv::Scalar(220), cv::FILLED);
    return piece;
}

// A light bed holding the piece upright at `upright` and turned 90 degrees counter-clockwise
// at `turned` (top-left corners).
cv::Mat bed(const cv::Mat& piece, cv::Point upright, cv::Point turned)
{
    cv::Mat picture(400, 400, CV_8UC1, cv::Scalar(220));
    piece.copyTo(picture(cv::Rect(upright, piece.size())));
    cv::Mat rotated;
    cv::rotate(piece, rotated, cv::ROTATE_90_COUNTERCLOCKWISE);
    // The turned piece swaps its sides: a 90 x 70 one at (220, 200) covers 70 x 90 pixels and has
    // its centre at (255, 245). Both pieces must fit in 400 x 400, as a region outside the picture
    // makes OpenCV throw.
    rotated.copyTo(picture(cv::Rect(turned, rotated.size())));
    return picture;
}

// Gives null for an empty list. The pointer leads into `results`, so that vector has to outlive
// it.
const PatternMatch* nearest(const std::vector<PatternMatch>& results, cv::Point2d centre)
{
    const PatternMatch* best = nullptr;
    for (const PatternMatch& m : results) {
        if (!best || cv::norm(m.center - centre) < cv::norm(best->center - centre))
            best = &m;
    }
    return best;
}

} // namespace patternmatchertest

using patternmatchertest::bed;
using patternmatchertest::nearest;
using patternmatchertest::workpiece;

TEST(PatternMatcher, pyramidLevelsFollowTheTemplateArea)
{
    const PatternMatcher matcher;
    // The areas lie on both sides of 1024, 4096 and 16384: 32 x 32 = 1024 still gives 0 levels,
    // while 25 x 41 = 1025 gives 1.
    const struct { int w, h, levels; } cases[] = {
        {32, 32, 0}, {25, 41, 1}, {61, 67, 1}, {41, 100, 2}, {103, 159, 2}, {100, 164, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(matcher.pyramidLevelCount(cv::Mat(c.h, c.w, CV_8UC1)), c.levels) << c.w << "x" << c.h;
}

TEST(PatternMatcher, templateIsTheOutlineInsideTheRectangle)
{
    cv::Mat picture(200, 200, CV_8UC1, cv::Scalar(220));
    cv::rectangle(picture, cv::Rect(50, 60, 40, 30), cv::Scalar(30), cv::FILLED);
    const std::vector<cv::Point> triangle{{130, 130}, {180, 130}, {155, 180}};
    cv::fillConvexPoly(picture, triangle, cv::Scalar(30));

    PatternMatcher matcher;
    EXPECT_FALSE(matcher.setTemplate(cv::Mat(), cv::Rect(0, 0, 50, 50)));
    EXPECT_FALSE(matcher.setTemplate(picture, cv::Rect(0, 0, 9, 7)));
    EXPECT_FALSE(matcher.setTemplate(picture, cv::Rect(120, 120, 70, 70)));  // three corners
    // The 40 x 30 rectangle lies wholly inside this selection, and the template shrinks to it
    // instead of keeping the 90 x 70 asked for.
    ASSERT_TRUE(matcher.setTemplate(picture, cv::Rect(30, 40, 90, 70)));
    const cv::Size size = matcher.templatePicture().size();
    EXPECT_NEAR(size.width, 40, 2);
    EXPECT_NEAR(size.height, 30, 2);

    matcher.learnPattern();
    EXPECT_TRUE(matcher.learnt().isLearnt);
    // An area of about 1200 is above 1024, so there is one reduced level besides the full-size
    // one.
    EXPECT_EQ(matcher.learnt().levels.size(), 2u);
    EXPECT_EQ(matcher.borderColor(), 255);  // dark template, light fill for turned corners
}

TEST(PatternMatcher, scoresAreNormalisedCorrelations)
{
    cv::Mat picture(120, 120, CV_8UC1, cv::Scalar(200));
    cv::randu(picture(cv::Rect(20, 20, 40, 40)), 0, 255);
    cv::rectangle(picture, cv::Rect(30, 30, 20, 20), cv::Scalar(10), cv::FILLED);
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.setTemplate(picture, cv::Rect(12, 12, 56, 56)));
    matcher.learnPattern();
    const cv::Mat scores = matcher.scoreMap(picture, 0);
    double best = 0;
    cv::Point at;
    cv::minMaxLoc(scores, nullptr, &best, nullptr, &at);
    EXPECT_NEAR(best, 1.0, 1e-3);
    // A window of constant grey has no correlation with a textured template.
    const cv::Mat flat(70, 70, CV_8UC1, cv::Scalar(90));
    // A constant window has zero variance, the divisor of a normalised correlation; the map has to
    // hold 0 there instead of a value from that division.
    const cv::Mat flatScores = matcher.scoreMap(flat, 0);
    EXPECT_EQ(cv::countNonZero(flatScores), 0);
}

// Template levels of 2: the sweep runs on level 2 and refinement on level 1.
TEST(PatternMatcher, findsUprightAndTurnedCopies)
{
    const cv::Mat piece = workpiece(90, 70);
    const cv::Mat picture = bed(piece, {40, 40}, {220, 200});
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.setTemplate(picture, cv::Rect(30, 30, 110, 90)));
    matcher.learnPattern();
    ASSERT_EQ(matcher.learnt().levels.size(), 3u);
    ASSERT_TRUE(matcher.match());

    const PatternMatch* upright = nearest(matcher.results(), {85, 75});
    ASSERT_NE(upright, nullptr);
    EXPECT_LT(cv::norm(upright->center - cv::Point2d(85, 75)), 4);
    EXPECT_NEAR(upright->angle, 0, 3);
    EXPECT_GT(upright->score, 0.9);
    const PatternMatch* turned = nearest(matcher.results(), {255, 245});
    ASSERT_NE(turned, nullptr);
    EXPECT_LT(cv::norm(turned->center - cv::Point2d(255, 245)), 4);
    EXPECT_NEAR(turned->angle, 90, 3);
    for (const PatternMatch& m : matcher.results())
        EXPECT_TRUE(m.angle >= -180 && m.angle <= 180);
    // Neighbouring angles at one place overlap and give one result each.
    EXPECT_EQ(matcher.results().size(), 2u);
}

TEST(PatternMatcher, overlapFilterKeepsTheBetterOfOverlappingFootprints)
{
    using Candidate = PatternMatcher::MatchCandidate;
    // In x the first footprint covers 0 to 20, the second 5 to 25 and the third 30 to 50. The
    // first two share a strip 15 wide, so the 0.7 candidate gives way to the 0.9 one, and the
    // third stays.
    std::vector<Candidate> candidates{
        {{0, 0}, 0.7, 0, cv::RotatedRect({10, 10}, {20, 20}, 0)},
        {{0, 0}, 0.9, 0, cv::RotatedRect({15, 10}, {20, 20}, 0)},
        {{0, 0}, 0.8, 0, cv::RotatedRect({40, 10}, {20, 20}, 0)},  // touches only the second one's edge
    };
    PatternMatcher::filterByOverlap(candidates, 0);
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(candidates[0].score, 0.9);
    EXPECT_EQ(candidates[1].score, 0.8);

    std::vector<Candidate> scored{{{}, 0.4}, {{}, 0.9}, {{}, 0.5}};
    PatternMatcher::filterByScore(scored, 0.5);
    // The limit is inclusive: 0.5 is kept at 0.5 and only 0.4 goes.
    ASSERT_EQ(scored.size(), 2u);
    EXPECT_EQ(scored[0].score, 0.9);
}

TEST(PatternMatcher, bestRotatedSizeSwapsAtRightAngles)
{
    EXPECT_EQ(PatternMatcher::bestRotatedSize({200, 100}, {20, 10}, 90), cv::Size(100, 200));
    EXPECT_EQ(PatternMatcher::bestRotatedSize({200, 100}, {20, 10}, -180), cv::Size(200, 100));
    // At 45 degrees a 200 x 200 picture needs at most its diagonal, about 283. The size may not
    // fall below the template's 40, or no position would be left to score.
    const cv::Size turned = PatternMatcher::bestRotatedSize({200, 200}, {40, 40}, 45);
    EXPECT_GE(turned.width, 40);
    EXPECT_LE(turned.width, 284);
}

// The local finder of the fill run: matches in canvas units, relative to the search area
// (250 x 250 units centred on a 400 x 400 work area).
TEST(AutoFillLocal, matchPatternGivesCentresAndAnglesOfTheWorkpieces)
{
    const cv::Mat picture = bed(workpiece(90, 70), {90, 90}, {200, 200});
    cv::Mat colour;
    cv::cvtColor(picture, colour, cv::COLOR_GRAY2BGR);
    const QImage image = matToQImage(colour);
    AutoFill fill;
    EXPECT_EQ(fill.matchPattern(), -1);  // no picture, no pattern
    fill.setMat(image, image, 400, 400);
    const cv::Rect area = fill.getArea();
    ASSERT_EQ(area, cv::Rect(75, 75, 250, 250));
    fill.setPatternRect(cv::Rect(80, 80, 110, 90));
    ASSERT_EQ(fill.matchPattern(), 0);
    const QList<AutoFillMatch> matches = fill.getMatches();
    ASSERT_EQ(matches.size(), 2);
    bool turnedFound = false;
    for (const AutoFillMatch& m : matches) {
        // Positions count from the search area's corner, so (75, 75) is added back. The turned
        // piece at (200, 200) is 70 x 90, which puts its centre at (235, 245).
        const QPointF centre = m.position + QPointF(area.x, area.y);
        if (std::hypot(centre.x() - 235, centre.y() - 245) < 4) {
            turnedFound = true;
            EXPECT_NEAR(m.angle, 90, 3);
            // The width stays that of the upright piece, although the turned one is 70 wide in the
            // picture.
            EXPECT_NEAR(m.rect.size.width, 90, 3);
        }
        EXPECT_GE(m.score, 0.6);
    }
    EXPECT_TRUE(turnedFound);
}

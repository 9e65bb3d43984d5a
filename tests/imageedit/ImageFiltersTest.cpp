/*
 * Checks the picture filters on tiny matrices whose results can be computed by hand. Most tests
 * build a grey matrix with greyOf, run one filter and compare the whole result through valuesOf.
 * They also fix what each filter does with its input, since callers depend on it: atkinsonDither
 * writes into the matrix it is given, while stuckiDither, transparentToWhite and invertImage leave
 * theirs unchanged. Colour matrices show how further channels, alpha above all, are treated.
 */
#include "imageedit/ImageFilters.h"

#include <gtest/gtest.h>
#include <opencv2/core.hpp>

#include <vector>

namespace {

// The width comes from the first row, so there must be at least one row and none may be shorter
// than the first. Values have to lie in 0 to 255, as the cast to uchar would wrap others.
cv::Mat greyOf(const std::vector<std::vector<int>>& rows)
{
    cv::Mat m(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()), CV_8UC1);
    for (int y = 0; y < m.rows; ++y)
        for (int x = 0; x < m.cols; ++x)
            m.at<uchar>(y, x) = static_cast<uchar>(rows[static_cast<size_t>(y)][static_cast<size_t>(x)]);
    return m;
}

// Widening to int lets a failed comparison print numbers instead of characters. The matrix must be
// CV_8UC1, as at<uchar> would misread other types.
std::vector<std::vector<int>> valuesOf(const cv::Mat& m)
{
    std::vector<std::vector<int>> out(static_cast<size_t>(m.rows));
    for (int y = 0; y < m.rows; ++y)
        for (int x = 0; x < m.cols; ++x)
            out[static_cast<size_t>(y)].push_back(m.at<uchar>(y, x));
    return out;
}

// Five rows, so the dithers' carried error has to survive more rows than it spreads over.
const std::vector<std::vector<int>> kPatch = {
    {100, 120, 140, 90}, {110, 130, 100, 160}, {95, 105, 115, 125}, {128, 128, 128, 128}, {60, 200, 70, 180}};

} // namespace

TEST(ImageFilters, BinarizeThresholdsAt128)
{
    EXPECT_EQ(valuesOf(binarizeImage(greyOf({{0, 127, 128, 255}}))), (std::vector<std::vector<int>>{{0, 0, 255, 255}}));
}

TEST(ImageFilters, AtkinsonDither)
{
    EXPECT_EQ(valuesOf(atkinsonDither(greyOf({{128}}))), (std::vector<std::vector<int>>{{0}}));
    // Black includes 128 here and white starts at 129, whereas binarizeImage already makes 128
    // white.
    EXPECT_EQ(valuesOf(atkinsonDither(greyOf({{129}}))), (std::vector<std::vector<int>>{{255}}));
    // 100 -> 0 passing 12 on; 112 -> 0 passing 14; 126 -> 0.
    EXPECT_EQ(valuesOf(atkinsonDither(greyOf({{100, 100, 100}}))), (std::vector<std::vector<int>>{{0, 0, 0}}));
    // 248 -> 255 leaves an error of -7, whose eighth truncates to 0: the next pixel still sees 129.
    EXPECT_EQ(valuesOf(atkinsonDither(greyOf({{248, 129}}))), (std::vector<std::vector<int>>{{255, 255}}));
    // First row: 100 gives 0 and passes 12 to each of the next two pixels; 120 + 12 = 132 gives
    // 255 and passes -15; 140 + 12 - 15 = 137 gives 255 and passes -14; 90 - 15 - 14 = 61 gives 0.
    EXPECT_EQ(valuesOf(atkinsonDither(greyOf(kPatch))),
              (std::vector<std::vector<int>>{{0, 255, 255, 0}, {0, 0, 0, 255}, {255, 0, 0, 255}, {255, 255, 255, 0},
                                             {0, 255, 0, 255}}));

    cv::Mat own = greyOf({{200, 10}});
    const cv::Mat result = atkinsonDither(own);
    EXPECT_EQ(result.data, own.data); // dithered in place
}

TEST(ImageFilters, StuckiDither)
{
    EXPECT_EQ(valuesOf(stuckiDither(greyOf({{200}}))), (std::vector<std::vector<int>>{{255}}));
    // The second pixel sees 100 + 100 * 8 / 42 = 119.05, truncated to 119.
    EXPECT_EQ(valuesOf(stuckiDither(greyOf({{100, 100}}))), (std::vector<std::vector<int>>{{0, 0}}));
    // 110 + 19.05 is truncated to 129, which is white.
    EXPECT_EQ(valuesOf(stuckiDither(greyOf({{100, 110}}))), (std::vector<std::vector<int>>{{0, 255}}));
    // In the first row the third pixel, 140, gains about 9.5 from the first and loses about 22 to
    // the second. It ends near 127 and turns black, where Atkinson leaves it white.
    EXPECT_EQ(valuesOf(stuckiDither(greyOf(kPatch))),
              (std::vector<std::vector<int>>{{0, 255, 0, 0}, {0, 255, 0, 255}, {0, 255, 255, 0}, {255, 0, 0, 255},
                                             {0, 255, 0, 255}}));

    const cv::Mat source = greyOf({{100}});
    EXPECT_NE(stuckiDither(source).data, source.data); // works on a copy
    EXPECT_EQ(source.at<uchar>(0, 0), 100);

    const cv::Mat colour(2, 2, CV_8UC3, cv::Scalar(1, 2, 3));
    // A colour matrix is not dithered: the result shares the input's pixels, so writing to one
    // changes the other.
    const cv::Mat same = stuckiDither(colour);
    EXPECT_EQ(same.data, colour.data);
}

TEST(ImageFilters, GammaCorrect)
{
    const cv::Mat values = greyOf({{0, 64, 128, 255}});
    EXPECT_EQ(valuesOf(gammaCorrect(values, 1.0f)), valuesOf(values));
    // The curve is 255 * (v / 255) ^ gamma, rounded: 128 gives 64.25, so 64.
    EXPECT_EQ(valuesOf(gammaCorrect(values, 2.0f)), (std::vector<std::vector<int>>{{0, 16, 64, 255}}));
    // Anything to the power 0 is 1, and that holds for 0 too, so even black turns white.
    EXPECT_EQ(valuesOf(gammaCorrect(values, 0.0f)), (std::vector<std::vector<int>>{{255, 255, 255, 255}}));
    EXPECT_EQ(valuesOf(gammaCorrect(values, 0.5f)), (std::vector<std::vector<int>>{{0, 128, 181, 255}}));

    const cv::Mat colour(1, 1, CV_8UC4, cv::Scalar(128, 255, 0, 128));
    const cv::Mat out = gammaCorrect(colour, 2.0f);
    ASSERT_EQ(out.type(), CV_8UC4);
    // The fourth channel follows the same curve as the colours: 128 becomes 64.
    EXPECT_EQ(out.at<cv::Vec4b>(0, 0), cv::Vec4b(64, 255, 0, 64));
}

TEST(ImageFilters, ClaheEqualisesInPlace)
{
    // One tile and no clipping is plain equalisation: value -> round(255 * cdf / pixels).
    cv::Mat m = greyOf({{0, 0}, {100, 200}});
    applyClahe(m, m, 1, 0.0);
    // Two of four pixels are 0, so 255 * 2 / 4 = 127.5 rounds to 128; 100 reaches 3 / 4, which
    // gives 191.
    EXPECT_EQ(valuesOf(m), (std::vector<std::vector<int>>{{128, 128}, {191, 255}}));

    // Clipping limits the stretch of a crowded histogram: a 16 x 16 ramp of two values.
    cv::Mat ramp(16, 16, CV_8UC1, cv::Scalar(100));
    ramp.colRange(8, 16).setTo(110);
    cv::Mat loose;
    cv::Mat tight;
    applyClahe(ramp, loose, 1, 0.0);
    applyClahe(ramp, tight, 1, 2.0);
    EXPECT_EQ(loose.at<uchar>(0, 0), 128);
    EXPECT_EQ(loose.at<uchar>(0, 15), 255);
    // Clipping spreads the excess of the two full bins over the whole histogram, so the step from
    // 100 to 110 grows less than the unclipped 127.
    EXPECT_LT(tight.at<uchar>(0, 15) - tight.at<uchar>(0, 0), loose.at<uchar>(0, 15) - loose.at<uchar>(0, 0));
}

TEST(ImageFilters, TransparentToWhite)
{
    cv::Mat m(1, 2, CV_8UC4);
    m.at<cv::Vec4b>(0, 0) = cv::Vec4b(10, 20, 30, 1);
    m.at<cv::Vec4b>(0, 1) = cv::Vec4b(10, 20, 30, 0);
    const cv::Mat out = transparentToWhite(m);
    EXPECT_EQ(out.at<cv::Vec4b>(0, 0), cv::Vec4b(10, 20, 30, 1));
    // Only alpha 0 is whitened, alpha 1 is kept as it is, and the whitened pixel stays
    // transparent.
    EXPECT_EQ(out.at<cv::Vec4b>(0, 1), cv::Vec4b(255, 255, 255, 0));
    EXPECT_EQ(m.at<cv::Vec4b>(0, 1), cv::Vec4b(10, 20, 30, 0));

    const cv::Mat colour(1, 1, CV_8UC3, cv::Scalar(0, 0, 0));
    const cv::Mat copy = transparentToWhite(colour);
    // Without an alpha channel there is nothing to whiten, yet the caller still gets its own copy.
    EXPECT_NE(copy.data, colour.data);
    EXPECT_EQ(copy.at<cv::Vec3b>(0, 0), cv::Vec3b(0, 0, 0));
}

TEST(ImageFilters, InvertKeepsAlpha)
{
    const cv::Mat m(1, 1, CV_8UC4, cv::Scalar(10, 20, 30, 200));
    EXPECT_EQ(invertImage(m).at<cv::Vec4b>(0, 0), cv::Vec4b(245, 235, 225, 200));
    EXPECT_EQ(m.at<cv::Vec4b>(0, 0), cv::Vec4b(10, 20, 30, 200));
    EXPECT_EQ(valuesOf(invertImage(greyOf({{0, 100, 255}}))), (std::vector<std::vector<int>>{{255, 155, 0}}));
}

#include "imageedit/ImageShapeEditing.h"

#include <gtest/gtest.h>
#include <opencv2/core.hpp>

TEST(CropMat, ClampsTruncatesAndShares)
{
    cv::Mat m(100, 100, CV_8UC1, cv::Scalar(0));
    const cv::Mat view = cropMat(m, -10, 50, -10, 40);
    EXPECT_EQ(view.cols, 50);
    EXPECT_EQ(view.rows, 40);
    EXPECT_EQ(view.data, m.data);

    const cv::Mat edge = cropMat(m, 10.9, 500, 20.2, 500);
    EXPECT_EQ(edge.cols, 90);
    EXPECT_EQ(edge.rows, 80);
    EXPECT_EQ(edge.data, m.ptr<uchar>(20) + 10);

    EXPECT_TRUE(cropMat(m, 60, 50, 0, 10).empty());
    EXPECT_TRUE(cropMat(m, 0, 10, 100, 120).empty());
}

namespace {

cv::Mat bgraCanvas(int rows, int cols, const cv::Scalar& colour)
{
    return cv::Mat(rows, cols, CV_8UC4, colour);
}

int clearedCount(const cv::Mat& m)
{
    int n = 0;
    for (int y = 0; y < m.rows; ++y)
        for (int x = 0; x < m.cols; ++x)
            n += m.at<cv::Vec4b>(y, x) == cv::Vec4b(0, 0, 0, 0) ? 1 : 0;
    return n;
}

} // namespace

TEST(MagicWandFill, FillsFourConnectedRegionOfSeedColour)
{
    const cv::Scalar white(255, 255, 255, 255);
    const cv::Scalar blue(255, 0, 0, 255);

    cv::Mat uniform = bgraCanvas(6, 7, white);
    magicWandFill(uniform, {3, 3}, 1);
    EXPECT_EQ(clearedCount(uniform), 42);

    cv::Mat untouched = bgraCanvas(6, 7, white);
    magicWandFill(untouched, {3, 3}, 0);
    magicWandFill(untouched, {7, 0}, 10);
    EXPECT_EQ(clearedCount(untouched), 0);

    // A blue wall splits the picture: the far side keeps the seed's colour but stays.
    cv::Mat walled = bgraCanvas(5, 5, white);
    walled.col(2).setTo(blue);
    magicWandFill(walled, {0, 0}, 1);
    EXPECT_EQ(clearedCount(walled), 10);
    EXPECT_EQ(walled.at<cv::Vec4b>(0, 4), cv::Vec4b(255, 255, 255, 255));

    // A diagonal line is not followed: only 4-neighbours count.
    cv::Mat diagonal = bgraCanvas(4, 4, white);
    for (int i = 0; i < 4; ++i)
        diagonal.at<cv::Vec4b>(i, i) = cv::Vec4b(255, 0, 0, 255);
    magicWandFill(diagonal, {0, 0}, 1);
    EXPECT_EQ(clearedCount(diagonal), 1);
}

TEST(MagicWandFill, ToleranceComparesWithTheSeedNotTheNeighbour)
{
    // Grey steps of 10 in value: each step is within 15 of its neighbour, only two within 15 of the seed.
    cv::Mat steps(1, 5, CV_8UC4);
    for (int x = 0; x < 5; ++x)
        steps.at<cv::Vec4b>(0, x) = cv::Vec4b::all(static_cast<uchar>(100 + 10 * x));
    for (int x = 0; x < 5; ++x)
        steps.at<cv::Vec4b>(0, x)[3] = 255;
    magicWandFill(steps, {0, 0}, 15);
    EXPECT_EQ(clearedCount(steps), 2);
}

TEST(MagicWandFill, HueDoesNotWrap)
{
    // Two reds on either side of hue 0 (OpenCV hue 0..179): about 1 and 179, compared without wrap-around.
    cv::Mat m(1, 2, CV_8UC4);
    m.at<cv::Vec4b>(0, 0) = cv::Vec4b(0, 10, 255, 255);  // hue about 1
    m.at<cv::Vec4b>(0, 1) = cv::Vec4b(10, 0, 255, 255);  // hue about 179
    magicWandFill(m, {0, 0}, 170);
    EXPECT_EQ(clearedCount(m), 1);
}

/*
 * Checks the magic wand selection, the three ways of applying a mask to a picture, and the matting
 * call that gets its picture from a service. The wand cases run on small synthetic staircases
 * whose selected region can be counted by column, while the mask cases select one pixel of a 2 x 2
 * picture and compare it with its neighbours. Refusals are checked by their status codes, and the
 * matting case also reads the log that the failing calls leave behind.
 */
#include "ServiceTest.h"

#include "source/intelligentImageMatting/ImageMatting.h"

#include <gmock/gmock.h>
#include <opencv2/imgproc.hpp>

namespace {

using ImageMattingTest = ServiceTest;

// Columns stepping up by `step` from 10: a magic wand from the left fills across steps within
// the tolerance and stops at the first one beyond it.
cv::Mat staircase(int step)
{
    // The steepest staircase used, step 13, ends at 10 + 13 * 7 = 101, so no column saturates in 8
    // bits.
    cv::Mat picture(6, 8, CV_8UC1);
    for (int column = 0; column < picture.cols; ++column)
        picture.col(column).setTo(10 + step * column);
    return picture;
}

// Counts fully selected columns from the left edge and stops at the first one with a gap. Selected
// pixels further right go unnoticed here, so callers that care also compare the total pixel count.
int selectedColumns(const cv::Mat& mask)
{
    int columns = 0;
    while (columns < mask.cols && cv::countNonZero(mask.col(columns)) == mask.rows)
        ++columns;
    return columns;
}

TEST_F(ImageMattingTest, MagicWandComparesNeighboursWithinFivePercentPerUnit)
{
    // The tolerance is multiplied by 5 percent of the value range: 0.35 * 0.05 * 255 is about
    // 4.46, so steps of 4 are crossed and steps of 5 are not. At 1.0 the limit is 12.75, which
    // lies between 12 and 13. A tolerance of 0 still joins equal neighbours.
    const struct
    {
        int step;
        double tolerance;
        int columns;
    } rows[] = {{4, 0.35, 8}, {5, 0.35, 1}, {0, 0.0, 8}, {1, 0.0, 1}, {12, 1.0, 8}, {13, 1.0, 1}};
    for (const auto& row : rows) {
        cv::Mat mask = cv::Mat::zeros(6, 8, CV_8UC1);
        // The start point is x 0, y 3. With step 4 the last column differs from it by 28, far
        // beyond 4.46, and is still selected, because each pixel is compared with its neighbour
        // and not with the start.
        ASSERT_EQ(itgIM::magicWandMaskAccordingToOriginal(staircase(row.step), {0, 3}, row.tolerance, false, mask), 0);
        EXPECT_EQ(selectedColumns(mask), row.columns) << "step " << row.step << " tolerance " << row.tolerance;
        EXPECT_EQ(cv::countNonZero(mask), row.columns * 6) << "only the filled columns";
    }

    // Grey and colour copies of one picture select the same region; subtracting erases it again.
    cv::Mat grey = staircase(5), colour;
    cv::cvtColor(grey, colour, cv::COLOR_GRAY2BGRA);
    cv::Mat fromGrey = cv::Mat::zeros(6, 8, CV_8UC1), fromColour = fromGrey.clone();
    // Starting in the last column with a limit of 2.55 selects that column alone, since the steps
    // are 5.
    ASSERT_EQ(itgIM::magicWandMaskAccordingToOriginal(grey, {7, 0}, 0.2, false, fromGrey), 0);
    ASSERT_EQ(itgIM::magicWandMaskAccordingToOriginal(colour, {7, 0}, 0.2, false, fromColour), 0);
    EXPECT_EQ(cv::norm(fromGrey, fromColour, cv::NORM_INF), 0);
    ASSERT_EQ(itgIM::magicWandMaskAccordingToOriginal(grey, {7, 0}, 0.2, true, fromGrey), 0);
    EXPECT_EQ(cv::countNonZero(fromGrey), 0);

    // A 16-bit picture scales the tolerance to its own range.
    cv::Mat deep;
    // Columns become 10000, 11000 and so on up to 17000. An 8-bit limit of 4.46 would stop at
    // once; 0.35 * 0.05 * 65535 lets steps of 1000 through.
    staircase(1).convertTo(deep, CV_16U, 1000);
    cv::Mat mask = cv::Mat::zeros(6, 8, CV_8UC1);
    ASSERT_EQ(itgIM::magicWandMaskAccordingToOriginal(deep, {0, 0}, 0.35, false, mask), 0);
    EXPECT_EQ(selectedColumns(mask), 8) << "steps of 1000 within 1146.8";
}

TEST_F(ImageMattingTest, MagicWandRefusesWhatItCannotFill)
{
    const cv::Mat picture = staircase(1);
    cv::Mat mask = cv::Mat::zeros(6, 8, CV_8UC1);
    // One pixel is set beforehand so that a refused call that cleared or filled the mask would
    // show in the comparison at the end.
    mask.at<uchar>(0, 0) = 255;
    const cv::Mat before = mask.clone();
    cv::Mat wrongSize = cv::Mat::zeros(5, 8, CV_8UC1);
    // Tolerances outside 0 to 1 give -300 and start points outside the picture -2; x 8 is one past
    // the last of 8 columns. A mask of another size gives -504, a two-channel picture -503 and an
    // empty one -502.
    const struct
    {
        int code;
        // The calls capture the pictures by reference and run in the loop below, so they share one
        // mask and a single comparison afterwards covers them all.
        std::function<int()> call;
    } rows[] = {
        {-300, [&] { return itgIM::magicWandMaskAccordingToOriginal(picture, {0, 0}, 1.0001, false, mask); }},
        {-300, [&] { return itgIM::magicWandMaskAccordingToOriginal(picture, {0, 0}, -0.1, false, mask); }},
        {-2, [&] { return itgIM::magicWandMaskAccordingToOriginal(picture, {8, 0}, 0.5, false, mask); }},
        {-2, [&] { return itgIM::magicWandMaskAccordingToOriginal(picture, {0, -1}, 0.5, false, mask); }},
        {-504, [&] { return itgIM::magicWandMaskAccordingToOriginal(picture, {0, 0}, 0.5, false, wrongSize); }},
        {-503, [&] { return itgIM::magicWandMaskAccordingToOriginal(cv::Mat(6, 8, CV_8UC2), {0, 0}, 0.5, false, mask); }},
        {-502, [&] { return itgIM::magicWandMaskAccordingToOriginal(cv::Mat(), {0, 0}, 0.5, false, mask); }},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.call(), row.code);
    EXPECT_EQ(cv::norm(mask, before, cv::NORM_INF), 0);
}

TEST_F(ImageMattingTest, EraserMasksBlendWhitenAndCut)
{
    cv::Mat mask = cv::Mat::zeros(2, 2, CV_8UC1);
    // Just the top left pixel is selected; the other three stand for the erased part.
    mask.at<uchar>(0, 0) = 255;
    const cv::Mat picture(2, 2, CV_8UC4, cv::Scalar(100, 100, 100, 50));

    cv::Mat blended = picture.clone();
    ASSERT_EQ(itgIM::eraseOperatingAccordingToMask(mask, cv::Mat(2, 2, CV_8UC4, cv::Scalar(30, 30, 200, 0)), blended), 0);
    EXPECT_EQ(blended.at<cv::Vec4b>(0, 0), cv::Vec4b(100, 100, 100, 255)) << "alpha 0 keeps the colour";
    blended = picture.clone();
    // Alpha 128 weighs the overlay by 128 / 255 = 0.502. The third channel gives 200 * 0.502 + 100
    // * 0.498 = 150.2, stored as 150. The picture's own alpha of 50 plays no part and ends as 255.
    ASSERT_EQ(itgIM::eraseOperatingAccordingToMask(mask, cv::Mat(2, 2, CV_8UC4, cv::Scalar(30, 30, 200, 128)), blended), 0);
    EXPECT_EQ(blended.at<cv::Vec4b>(0, 0), cv::Vec4b(65, 65, 150, 255)) << "30 * 0.502 + 100 * 0.498, rounded";
    EXPECT_EQ(blended.at<cv::Vec4b>(1, 1), cv::Vec4b(100, 100, 100, 255)) << "erased part only made opaque";

    cv::Mat preview(2, 2, CV_8UC3, cv::Scalar(1, 2, 3));
    ASSERT_EQ(itgIM::erasePreviewAccordingToMask(mask, preview), 0);
    EXPECT_EQ(preview.at<cv::Vec3b>(0, 0), cv::Vec3b(1, 2, 3));
    // The preview has no alpha channel, so the erased part is painted white instead of being made
    // transparent.
    EXPECT_EQ(preview.at<cv::Vec3b>(1, 0), cv::Vec3b(255, 255, 255));

    cv::Mat cut = picture.clone();
    ASSERT_EQ(itgIM::eraseResultAccordingToMask(mask, cut), 0);
    EXPECT_EQ(cut.at<cv::Vec4b>(0, 0), cv::Vec4b(100, 100, 100, 255));
    // Cutting changes alpha alone: the colour of an erased pixel stays 100, 100, 100 under alpha
    // 0.
    EXPECT_EQ(cut.at<cv::Vec4b>(0, 1), cv::Vec4b(100, 100, 100, 0));
    cv::Mat colour(2, 2, CV_8UC3);
    EXPECT_EQ(itgIM::eraseResultAccordingToMask(mask, colour), -503);
    EXPECT_EQ(itgIM::eraseOperatingAccordingToMask(mask, colour, cut), -503);
    EXPECT_EQ(itgIM::erasePreviewAccordingToMask(cv::Mat::zeros(3, 2, CV_8UC1), preview), -504);
    cv::Mat deep(2, 2, CV_16UC4);
    EXPECT_EQ(itgIM::eraseResultAccordingToMask(mask, deep), -999) << "OpenCV's refusal is caught";

    cv::Mat wandMask = cv::Mat::zeros(6, 8, CV_8UC1);
    cv::Mat wandPicture(6, 8, CV_8UC4, cv::Scalar::all(9));
    // Selection and cutting in one call: steps of 5 exceed 4.46, so column 0 is selected and made
    // opaque while column 1 becomes transparent.
    ASSERT_EQ(itgIM::magicWandResultAccordingToMask(staircase(5), {0, 0}, 0.35, false, wandMask, wandPicture), 0);
    EXPECT_EQ(wandPicture.at<cv::Vec4b>(0, 0)[3], 255);
    EXPECT_EQ(wandPicture.at<cv::Vec4b>(0, 1)[3], 0);
}

TEST_F(ImageMattingTest, MattingReturnsTheServicesPicture)
{
    // Alpha is 0 while the colours are not, so the comparison of all four channels also shows that
    // fully transparent pixels keep their colour on the way through PNG.
    const cv::Mat matted(3, 4, CV_8UC4, cv::Scalar(5, 6, 7, 0));
    service.reply(200, png(matted));
    cv::Mat out;
    ASSERT_EQ(itgIM::intelligentMatting(cv::Mat(3, 4, CV_8UC3, cv::Scalar::all(1)), out), 0);
    EXPECT_EQ(cv::norm(out, matted, cv::NORM_INF), 0);

    EXPECT_EQ(itgIM::intelligentMatting(cv::Mat(), out), -502);
    const std::vector<std::string> lines = logLines();
    ASSERT_GE(lines.size(), 2u);
    // A failure is logged at both levels, the inner request first and the outer call last, hence
    // the last two lines in this order.
    EXPECT_THAT(lines[lines.size() - 2], ::testing::HasSubstr("in requestRMBGServer: STATUS_MAT_EMPTY_ERROR"));
    EXPECT_THAT(lines.back(), ::testing::HasSubstr("in intelligentMatting: STATUS_MAT_EMPTY_ERROR"));
}

} // namespace

/*
 * Checks the exact moves the adapter writes for small images: row order, merged runs, over-scan,
 * grey levels and refused input. Rows are written from the bottom up, each along the middle of its
 * interval and in alternating direction, and S and F words appear only where their value changes.
 * An absolute program switches to G91 for the raster and back to G90 after it. Power and feed are
 * set before genRaster, whose last two arguments are the minimum and maximum fractions of that
 * power.
 */
#include "GcodeTestSupport.h"

#include "gcode/GcodeAdapter.h"

#include <opencv2/core.hpp>

using GcodeRasterTest = GcodeGlobalsTest;

namespace {

// A grey image of one column per value, repeated on every row.
cv::Mat greyRows(int rows, const std::vector<uchar>& values)
{
    cv::Mat image(rows, static_cast<int>(values.size()), CV_8UC1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < image.cols; ++c)
            image.at<uchar>(r, c) = values[static_cast<size_t>(c)];
    return image;
}

} // namespace

TEST_F(GcodeRasterTest, BlackColumnWithOverScanInAnAbsoluteProgram)
{
    GcodeAdapter adapter(machine(), true, true, true);
    adapter.genHeader();
    adapter.setPower(1000);
    adapter.setFeed(1000);
    ASSERT_TRUE(adapter.genRaster(greyRows(3, {0}), QRectF(0, 0, 0.1, 0.3), 0.1, 0.5, 1.0, 1.0));
    adapter.genFooter();
    const QStringList lines = adapter.gcodes();
    // The three header lines are skipped. The bottom row ends at X 0.1 + 0.5 = 0.6; the middle one
    // steps up there, comes back 0.5 still at S0, burns from 0.1 to 0 and runs out to -0.5, where
    // the top row begins its approach.
    EXPECT_EQ(lines.mid(3, 15), QStringList({// bottom row, left to right
                                             "G0X0Y0.05", "G91", "G1X0.1S1000F1000", "G1X0.5S0",
                                             // middle row, right to left
                                             "G1Y0.1", "G1X-0.5", "G1X-0.1S1000", "G1X-0.5S0",
                                             // top row, left to right
                                             "G1Y0.1", "G1X0.5", "G1X0.1S1000", "G1X0.5S0", "G90", "G1 S0", "M5"}));
    EXPECT_GRBL(lines);
}

TEST_F(GcodeRasterTest, BlackAndWhiteBurnsBelowGrey128)
{
    GcodeAdapter adapter(machine(), true, true, true);
    adapter.setPower(1000);
    adapter.setFeed(600);
    // Minimum and maximum are both full power, so 127 burns at 1000 and 128 not at all. The row's
    // middle lies at 5 + 0.1 / 2 = 5.05.
    ASSERT_TRUE(adapter.genRaster(greyRows(1, {127, 128, 127}), QRectF(5, 5, 0.3, 0.1), 0.1, 0.0, 1.0, 1.0));
    EXPECT_EQ(adapter.gcodes(),
              QStringList({"G0X5Y5.05", "G91", "G1X0.1S1000F600", "G1X0.1S0", "G1X0.1S1000", "G90"}));
    EXPECT_GRBL(adapter.gcodes());
}

TEST_F(GcodeRasterTest, GreyscaleGivesWhiteTheMinimumAndTransparencyNothing)
{
    cv::Mat image(1, 3, CV_8UC4);
    // The channels are blue, green, red and alpha. The last pixel has the same colour as the black
    // one, so alpha alone must keep it from burning.
    image.at<cv::Vec4b>(0, 0) = cv::Vec4b(255, 255, 255, 255); // white
    image.at<cv::Vec4b>(0, 1) = cv::Vec4b(0, 0, 0, 255);       // black
    image.at<cv::Vec4b>(0, 2) = cv::Vec4b(0, 0, 0, 0);         // transparent black
    GcodeAdapter adapter(machine(), true, false, true);
    adapter.setPower(500);
    adapter.setFeed(3000);
    ASSERT_TRUE(adapter.genRaster(image, QRectF(0, 0, 0.3, 0.1), 0.1, 0.0, 0.2, 1.0));
    // White gets 0.2 * 500 = 100 and black 1.0 * 500 = 500, while the transparent end of the row
    // gets no move.
    EXPECT_EQ(adapter.gcodes(), QStringList({"G0Y0.05", "G1X0.1S100F3000", "G1X0.1S500"}));
    EXPECT_GRBL(adapter.gcodes());
}

TEST_F(GcodeRasterTest, ResamplesFineIntervalsToOneColumnPerTenthOfAMillimetre)
{
    // 600 columns on 10 mm become 100, and the black half stays a single run of 5 mm.
    std::vector<uchar> values(600, 255);
    std::fill(values.begin(), values.begin() + 300, 0);
    GcodeAdapter adapter(machine(), true, true, true);
    adapter.setPower(1000);
    adapter.setFeed(1000);
    // The white half is not travelled: the first row stops at X5, just where the second one, going
    // back, has to start burning.
    ASSERT_TRUE(adapter.genRaster(greyRows(3, values), QRectF(0, 0, 10, 0.15), 0.05, 0.0, 1.0, 1.0));
    // Rows stay 0.05 mm apart; without over-scan a later row begins with a zero-power approach and
    // a zero-length move, and a row ending in a burning run is closed at its edge.
    EXPECT_EQ(adapter.gcodes(),
              QStringList({"G0X0Y0.025", "G91", "G1X5S1000F1000", "G1Y0.05S0", "G1Y0", "G1X-5S1000", "G1Y0.05S0",
                           "G1Y0", "G1X5S1000", "G90"}));
    EXPECT_GRBL(adapter.gcodes());
}

TEST_F(GcodeRasterTest, BlankImagesWriteNoMoves)
{
    GcodeAdapter absolute(machine(), true, true, true);
    absolute.setPower(1000);
    // Even with 2 mm of over-scan asked for, a row without a burning pixel gets no move, and only
    // the closing G90 of an absolute program is left.
    ASSERT_TRUE(absolute.genRaster(greyRows(3, {255, 255}), QRectF(0, 0, 1, 1), 0.1, 2.0, 1.0, 1.0));
    EXPECT_EQ(absolute.gcodes(), QStringList({"G90"}));
    EXPECT_GRBL(absolute.gcodes());

    GcodeAdapter relative(machine(), true, false, true);
    ASSERT_TRUE(relative.genRaster(greyRows(1, {255}), QRectF(0, 0, 1, 1), 0.1, 0.0, 0.0, 1.0));
    EXPECT_TRUE(relative.gcodes().isEmpty());
}

TEST_F(GcodeRasterTest, EmptyRectangleAndNonPositiveIntervalAreSkipped)
{
    GcodeAdapter adapter(machine(), true, true, true);
    // A zero width or a zero interval counts as nothing to do rather than as an error: genRaster
    // returns true, writes not even the G90, and the adapter stays valid.
    EXPECT_TRUE(adapter.genRaster(greyRows(1, {0}), QRectF(0, 0, 0, 1), 0.1, 0.0, 1.0, 1.0));
    EXPECT_TRUE(adapter.genRaster(greyRows(1, {0}), QRectF(0, 0, 1, 1), 0.0, 0.0, 1.0, 1.0));
    EXPECT_TRUE(adapter.gcodes().isEmpty());
    EXPECT_TRUE(adapter.isValid());
}

TEST_F(GcodeRasterTest, EvenRowCountIsReportedAndWritesNothing)
{
    GcodeAdapter adapter(machine(), true, true, true);
    // Four rows are refused before the first line is written, so no partial raster is left behind;
    // the return value and errorString() carry the failure.
    EXPECT_FALSE(adapter.genRaster(greyRows(4, {0}), QRectF(0, 0, 1, 1), 0.1, 0.0, 1.0, 1.0));
    EXPECT_TRUE(adapter.gcodes().isEmpty());
    EXPECT_TRUE(adapter.errorString().contains("odd")) << adapter.errorString().toStdString();
}

TEST_F(GcodeRasterTest, PowerOutsideTheDialectRangeIsClamped)
{
    GcodeAdapter adapter(machine(), true, false, true);
    adapter.setPower(1000);
    adapter.setFeed(1000);
    // The fractions ask for -0.5 * 1000 = -500 on white and 1.5 * 1000 = 1500 on black, which
    // become S0 and S1000. The white column is still travelled, at S0, because a burning one
    // follows it.
    ASSERT_TRUE(adapter.genRaster(greyRows(1, {255, 0}), QRectF(0, 0, 0.2, 0.1), 0.1, 0.0, -0.5, 1.5));
    EXPECT_EQ(adapter.gcodes(), QStringList({"G0Y0.05", "G1X0.1S0F1000", "G1X0.1S1000"}));
    EXPECT_GRBL(adapter.gcodes());
}

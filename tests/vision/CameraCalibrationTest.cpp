/*
 * Runs the chessboard, ArUco and undistortion functions on drawn pictures, so no camera is needed.
 * A flat board is warped into slanted views, the views give corners, and the corners give a camera
 * matrix and distortion coefficients. Return codes are 0 for success, -1 when there is nothing to
 * calibrate from and -999 for input of the wrong form. The failure cases reuse the outputs of the
 * successful ones to show which are kept and which are cleared.
 */
#include "CalibrationTest.h"

#include <gmock/gmock.h>
#include <opencv2/aruco.hpp>
#include <opencv2/calib3d.hpp>

using ::testing::ContainsRegex;
using ::testing::HasSubstr;

namespace {

using CameraCalibrationTest = CalibrationTest;

// A picture of the board seen at a slant: its corners moved by the given pixels.
cv::Mat slanted(const cv::Mat& board, const cv::Size& size, const std::array<cv::Point2f, 4>& shift)
{
    // Clockwise from the top left; the entries of shift follow the same order.
    const std::vector<cv::Point2f> from = {{0, 0}, {static_cast<float>(board.cols), 0},
        {static_cast<float>(board.cols), static_cast<float>(board.rows)}, {0, static_cast<float>(board.rows)}};
    std::vector<cv::Point2f> to;
    // The extra 40 px keep the board off the edge of the view. For the 620 px wide chessboard
    // picture, a top right shift of (-30, 20) moves (620, 0) to (630, 60).
    for (std::size_t i = 0; i < 4; ++i)
        to.push_back(from[i] + shift[i] + cv::Point2f(40, 40));
    cv::Mat view;
    // The area outside the board is filled with white to continue its margin; the default black
    // would put dark edges around it.
    cv::warpPerspective(board, view, cv::getPerspectiveTransform(from, to), size, cv::INTER_LINEAR, cv::BORDER_CONSTANT,
        cv::Scalar::all(255));
    cv::Mat colour;
    cv::cvtColor(view, colour, cv::COLOR_GRAY2BGR);
    return colour;
}

// 18 x 13 squares of 30 px: 17 x 12 inner corners, in a white margin.
cv::Mat chessboard()
{
    // Rows first: 470 high and 620 wide, with 40 px of margin on each side.
    cv::Mat board(13 * 30 + 80, 18 * 30 + 80, CV_8UC1, cv::Scalar(255));
    for (int row = 0; row < 13; ++row) {
        for (int column = 0; column < 18; ++column) {
            if ((row + column) % 2 == 0)
                board(cv::Rect(40 + column * 30, 40 + row * 30, 30, 30)).setTo(0);
        }
    }
    return board;
}

TEST_F(CameraCalibrationTest, ChessboardCalibratesOnlyWhenWhollyVisible)
{
    const cv::Mat view = slanted(chessboard(), {800, 650}, {{{0, 0}, {-30, 20}, {-10, -15}, {15, 5}}});
    cv::Mat camera, distortion;
    ASSERT_EQ(calibChess(view, camera, distortion), 0);
    EXPECT_EQ(camera.size(), cv::Size(3, 3));
    EXPECT_EQ(camera.type(), CV_64F);
    EXPECT_EQ(distortion.total(), 5u);
    EXPECT_THAT(readFile("logAutoFocusing.log"), HasSubstr("calibChess: rms = "));

    // A clone, because plain assignment would share the buffer and compare the matrix with itself.
    cv::Mat untouched = camera.clone();
    // The left 400 of 800 columns cut through the board, whose right edge lies beyond 580. The
    // full 17 x 12 pattern can no longer be found.
    const cv::Mat partial = view(cv::Rect(0, 0, 400, 650)).clone();
    EXPECT_EQ(calibChess(partial, camera, distortion), -1);
    EXPECT_EQ(cv::norm(camera, untouched, cv::NORM_INF), 0);
    EXPECT_THAT(readFile("logAutoFocusing.log"), HasSubstr("calibChess: findChessboardCorners fail!"));

    cv::Mat grey;
    // The same view with one channel instead of three: its content is fine, its form is not.
    cv::cvtColor(view, grey, cv::COLOR_BGR2GRAY);
    EXPECT_EQ(calibChess(grey, camera, distortion), -999);
    EXPECT_THAT(readFile("logAutoFocusing.log"), ContainsRegex("calibChess.*STATUS_PROGRAM_CRASH_ERROR"));
}

TEST_F(CameraCalibrationTest, ArucoBoardViewsCalibrateTheCamera)
{
    // 9 x 6 gives 54 markers with ids from 0 to 53; the lengths 200 and 100 are the marker side
    // and the gap.
    const cv::Ptr<cv::aruco::GridBoard> board =
        cv::aruco::GridBoard::create(9, 6, 200, 100, cv::aruco::getPredefinedDictionary(cv::aruco::DICT_6X6_250), 0);
    cv::Mat drawn;
    board->draw(cv::Size(1000, 680), drawn, 20, 1);
    const std::array<cv::Point2f, 4> slants[] = {{{{0, 0}, {-40, 30}, {-20, -10}, {10, 0}}},
        {{{30, 20}, {0, 0}, {0, -30}, {30, 10}}}, {{{0, 30}, {-30, 0}, {-10, 10}, {20, -20}}}};
    std::vector<std::vector<std::vector<cv::Point2f>>> corners;
    std::vector<std::vector<int>> ids;
    for (const auto& slant : slants) {
        std::vector<int> viewIds;
        std::vector<std::vector<cv::Point2f>> viewCorners;
        ASSERT_EQ(getArucoCorners(slanted(drawn, {1100, 780}, slant), viewIds, viewCorners), 0);
        // Leaves room for up to 4 of the 54 markers to go undetected.
        EXPECT_GE(viewIds.size(), 50u);
        EXPECT_EQ(viewIds.size(), viewCorners.size());
        // ids and corners are matched by view and then by marker, so both must be appended in the
        // same order.
        ids.push_back(viewIds);
        corners.push_back(viewCorners);
    }
    cv::Mat camera, distortion;
    ASSERT_EQ(calibAruco(corners, ids, {1100, 780}, camera, distortion), 0);
    EXPECT_EQ(camera.size(), cv::Size(3, 3));
    EXPECT_GT(camera.at<double>(0, 0), 0);

    // Filled beforehand to show that a search without a find clears its outputs, whereas
    // calibAruco below leaves the camera matrix alone.
    std::vector<int> noIds = {3};
    std::vector<std::vector<cv::Point2f>> noCorners(1);
    EXPECT_EQ(getArucoCorners(cv::Mat(300, 300, CV_8UC3, cv::Scalar::all(255)), noIds, noCorners), -1);
    EXPECT_TRUE(noIds.empty());
    EXPECT_TRUE(noCorners.empty());
    const cv::Mat before = camera.clone();
    EXPECT_EQ(calibAruco({}, {}, {1100, 780}, camera, distortion), -1);
    EXPECT_EQ(cv::norm(camera, before, cv::NORM_INF), 0);
}

TEST_F(CameraCalibrationTest, UndistortionKeepsAnUndistortedPictureAndTakesTheGivenSize)
{
    cv::Mat picture(120, 160, CV_8UC3);
    // Random pixels make even a shift by one pixel visible.
    cv::randu(picture, cv::Scalar::all(0), cv::Scalar::all(255));
    // Focal length 300 with the principal point at (80, 60), the centre of the 160 x 120 picture.
    // With zero distortion, each pixel maps onto itself, so the comparison can be exact.
    const cv::Mat camera = (cv::Mat_<double>(3, 3) << 300, 0, 80, 0, 300, 60, 0, 0, 1);
    cv::Mat result;
    ASSERT_EQ(undistAruco(picture, camera, cv::Mat::zeros(1, 5, CV_64F), picture.size(), result), 0);
    EXPECT_EQ(cv::norm(result, picture, cv::NORM_INF), 0);
    // The size is given as width, then height: 100 x 50 out of a 160 x 120 picture.
    ASSERT_EQ(undistAruco(picture, camera, cv::Mat::zeros(1, 5, CV_64F), {100, 50}, result), 0);
    EXPECT_EQ(result.size(), cv::Size(100, 50));
    EXPECT_EQ(undistAruco(picture, cv::Mat::eye(2, 2, CV_64F), cv::Mat(), picture.size(), result), -999);
}

} // namespace

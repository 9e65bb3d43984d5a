// The algorithm module's loader built with a module that is not there: every call says so in its
// own way, nothing crashes, and the vision log tells why once.
#include "source/algorithms/Algorithms.h"

#include "VisionTestSupport.h"

#include <algorithm>

namespace {

class AlgorithmModuleMissingTest : public VisionTest
{
};

TEST_F(AlgorithmModuleMissingTest, everyCallFailsPlainlyAndTheLogSaysWhy)
{
    // The log is started before the first call, because the reason for the failed load is told
    // only once and the count at the end looks for that line.
    startLog();
    const cv::Mat picture(32, 32, CV_8UC3, cv::Scalar::all(128));
    cv::Mat mask;
    // Six of the calls return a status, and without the module each gives the one shared code,
    // whatever its arguments are.
    EXPECT_EQ(algorithms::magicWandMask(picture, {1, 1}, 10.0, false, mask), algorithms::unavailable);
    EXPECT_EQ(algorithms::matting(picture, mask), algorithms::unavailable);
    std::vector<cv::Mat_<double>> matrices;
    EXPECT_EQ(algorithms::filling(picture, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {0, 0}, 0.0, matrices),
              algorithms::unavailable);
    cv::Point spot;
    EXPECT_EQ(algorithms::spotCoord(picture, spot), algorithms::unavailable);
    EXPECT_EQ(algorithms::linearHeightFit({1, 2, 3}, {{1, 1}, {2, 2}, {3, 3}}, "file.yml"), algorithms::unavailable);
    EXPECT_EQ(algorithms::correctHeightFile(1.0, 2.0, "file.yml"), algorithms::unavailable);

    std::vector<cv::Point2f> centres;
    // The other calls have no status to return, so they report failure through false or, for
    // optimalNewCameraMatrix, an empty matrix.
    EXPECT_FALSE(algorithms::findCircleGrid(picture, cv::Size(4, 11), true, centres));
    cv::Mat camera, distortion, map1, map2;
    std::vector<cv::Mat> rvecs, tvecs;
    EXPECT_FALSE(algorithms::calibrateCamera({{{0, 0, 0}}}, {{{0, 0}}}, cv::Size(32, 32), camera, distortion, rvecs,
                                             tvecs, cv::TermCriteria()));
    std::vector<cv::Point2f> projected;
    EXPECT_FALSE(algorithms::projectPoints({{0, 0, 0}}, cv::Mat(), cv::Mat(), camera, distortion, projected));
    EXPECT_TRUE(algorithms::optimalNewCameraMatrix(camera, distortion, cv::Size(32, 32)).empty());
    EXPECT_FALSE(algorithms::undistortMaps(camera, distortion, camera, cv::Size(32, 32), map1, map2));
    std::string text;
    // Eight pixels of four bytes make the 32-byte row, so the described image spans 256 bytes,
    // well inside the picture's 32 * 32 * 3 = 3072.
    EXPECT_FALSE(algorithms::readBarcode(picture.data, 8, 8, 32, text));

    const std::vector<std::string> lines = logLines();
    const auto told = std::count_if(lines.cbegin(), lines.cend(), [](const std::string& line) {
        return line.find("cannot be loaded") != std::string::npos &&
               line.find("libnowhere_algorithms.so") != std::string::npos;
    });
    // Twelve calls have failed by now. A count of 12 would mean the reason is repeated at each
    // call, and 0 that it is lost or lacks the library's name.
    EXPECT_EQ(told, 1);
}

} // namespace

/*
 * Checks the free helper functions: point distances and their extrema, image checks and grey
 * conversion, file and path handling, laser and lens names, and reading frames from video. The
 * helpers with a status return 0 or a negative code and fill output arguments, while the look-ups
 * and predicates answer directly. Files the cases need are created in the fixture's folder under
 * relative names.
 */
#include "ToolsTest.h"

#include "source/tools/FileUtilities.h"
#include "source/tools/ImageChecks.h"
#include "source/tools/LaserAndFieldLens.h"
#include "source/tools/PointDistances.h"
#include "source/tools/VideoFrames.h"

#include <gmock/gmock.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/videoio.hpp>

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

namespace {

using ToolUtilitiesTest = ToolsTest;

TEST_F(ToolUtilitiesTest, DistancesAndTheirExtrema)
{
    cv::Mat distances;
    ASSERT_EQ(af::calculatePointsDistances({{0, 0}, {3, 4}}, {{0, 0}}, distances), 0);
    // Rows stand for the first set and columns for the second. cv::Size takes the width first, so
    // 1, 2 means two rows of one column.
    ASSERT_EQ(distances.size(), cv::Size(1, 2));
    EXPECT_EQ(distances.at<double>(0, 0), 0);
    EXPECT_EQ(distances.at<double>(1, 0), 5);
    EXPECT_EQ(af::calculatePointsDistances({}, {{0, 0}}, distances), -304);

    // Columns are (4, 2), (1, 7) and (1, 1), and rows are (4, 1, 1) and (2, 7, 1). In the last
    // column both extrema tie and resolve to row 0.
    const cv::Mat matrix = (cv::Mat_<double>(2, 3) << 4, 1, 1, 2, 7, 1);
    std::vector<unsigned long long> lowAt, highAt;
    std::vector<double> low, high;
    ASSERT_EQ(af::findColExtremaIndices(matrix, lowAt, low, highAt, high), 0);
    EXPECT_THAT(lowAt, ElementsAre(1, 0, 0)) << "first one on ties";
    EXPECT_THAT(low, ElementsAre(2, 1, 1));
    EXPECT_THAT(highAt, ElementsAre(0, 1, 0));
    EXPECT_THAT(high, ElementsAre(4, 7, 1));
    ASSERT_EQ(af::findDistancesRowExtremaIndices(matrix, lowAt, low, highAt, high), 0);
    // Row 0 has its lowest value in columns 1 and 2, and the first is taken. The outputs now hold
    // two entries instead of three, so they are replaced, not extended.
    EXPECT_THAT(lowAt, ElementsAre(1, 2));
    EXPECT_THAT(highAt, ElementsAre(0, 1));
    EXPECT_EQ(af::findColExtremaIndices(cv::Mat(), lowAt, low, highAt, high), -304);
    // A matrix of floats is refused, while the double matrix above is accepted.
    EXPECT_EQ(af::findDistancesRowExtremaIndices(cv::Mat(2, 2, CV_32F), lowAt, low, highAt, high), -307);
}

TEST_F(ToolUtilitiesTest, ImageChecksAndGreyConversion)
{
    EXPECT_EQ(af::checkImage(cv::Mat()), -304);
    EXPECT_EQ(af::checkGrayImage(cv::Mat(2, 2, CV_8UC3)), -307);
    EXPECT_EQ(af::checkGrayImage(cv::Mat(2, 2, CV_8UC1)), 0);
    cv::Mat picture(2, 2, CV_8UC3, cv::Scalar(255, 0, 0));
    // Source and destination are the same object, so converting in place has to work.
    ASSERT_EQ(af::convertToGray(picture, picture), 0);
    EXPECT_EQ(picture.channels(), 1);
    // OpenCV weights blue by 0.114, and 0.114 x 255 = 29.07.
    EXPECT_EQ(picture.at<uchar>(0, 0), 29) << "blue's share of grey";
    cv::Mat twoChannels(2, 2, CV_8UC2), out;
    EXPECT_EQ(af::convertToGray(twoChannels, out), -307);
    EXPECT_TRUE(out.empty());
}

TEST_F(ToolUtilitiesTest, ImageFilesByExtensionAndContent)
{
    // Letter case does not matter, only the last path component counts, and a name that merely
    // starts with a dot has no extension.
    const std::pair<const char*, bool> names[] = {{"a.jpg", true}, {"b.JPEG", true}, {"c.png", true}, {"d.tiff", true},
        {"e.tif", false}, {"f", false}, {"dir.png/g.txt", false}, {".gif", false}};
    for (const auto& [name, image] : names)
        EXPECT_EQ(af::isImageFile(name), image) << name;

    cv::imwrite("real.png", cv::Mat(3, 3, CV_8UC1, cv::Scalar(9)));
    // The name passes as an image, so only reading the content can tell it apart.
    writeFile("fake.png", "no picture");
    EXPECT_TRUE(af::isValidImage("real.png"));
    EXPECT_FALSE(af::isValidImage("fake.png"));

    writeFile("tree/one.png", "x");
    writeFile("tree/deep/two.BMP", "x");
    writeFile("tree/deep/notes.txt", "x");
    // The search goes by extension, as these files hold no picture. The order of a directory walk
    // is not fixed, so none is expected.
    EXPECT_THAT(af::getImageFilesRecursively("tree"), UnorderedElementsAre("tree/one.png", "tree/deep/two.BMP"));
    EXPECT_TRUE(af::getImageFilesRecursively("absent").empty());
}

TEST_F(ToolUtilitiesTest, PathParts)
{
    std::string name = "before";
    // Both kinds of slash separate, and the part after the last one is kept. A path ending in a
    // slash gives an empty name and still succeeds, but one with no separator is an error.
    EXPECT_EQ(af::truncateFileName("dir/sub\\file.txt", name), 0);
    EXPECT_EQ(name, "file.txt");
    EXPECT_EQ(af::truncateFileName("dir/", name), 0);
    EXPECT_EQ(name, "");
    EXPECT_EQ(af::truncateFileName("file.txt", name), -307);
    EXPECT_EQ(af::truncateFileName("", name), -307);

    // A bare file name lies in the current directory, and a file under the root keeps the slash.
    const std::pair<const char*, const char*> directories[] = {{"c.png", "."}, {"a/b/c.png", "a/b"}, {"/c.png", "/"}};
    for (const auto& [path, expected] : directories) {
        std::string directory;
        EXPECT_EQ(af::getDirectory(path, directory), 0);
        EXPECT_EQ(directory, expected) << path;
    }
}

TEST_F(ToolUtilitiesTest, LaserAndFieldLensNamesMatchExactly)
{
    EXPECT_EQ(laserAndFieldLens::getLaserType("BLUE-40W-DIODE"), "BLUE-40W-DIODE");
    EXPECT_EQ(laserAndFieldLens::getLaserType("red-20w-fiber"), "UNKNOWN");
    // A valid lens name is unknown to the laser look-up, and the reverse holds below: the two
    // lists are separate.
    EXPECT_EQ(laserAndFieldLens::getLaserType("FLT_Red_Blue"), "UNKNOWN");
    EXPECT_EQ(laserAndFieldLens::getFieldLensType("FLT_Ultraviolet_F130"), "FLT_Ultraviolet_F130");
    EXPECT_EQ(laserAndFieldLens::getFieldLensType("PURPLE-5W-SOLID"), "UNKNOWN");
}

TEST_F(ToolUtilitiesTest, FirstFramesOfVideoFiles)
{
    {
        // The writer completes the file when it is destroyed, so this block must end before the
        // clip is opened.
        cv::VideoWriter writer("clip.avi", cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 10, cv::Size(64, 48));
        ASSERT_TRUE(writer.isOpened());
        // OpenCV orders channels blue, green, red: the first frame is red and the second blue,
        // which tells below which one was grabbed.
        writer.write(cv::Mat(48, 64, CV_8UC3, cv::Scalar(0, 0, 200)));
        writer.write(cv::Mat(48, 64, CV_8UC3, cv::Scalar(200, 0, 0)));
    }
    cv::Mat frame;
    ASSERT_EQ(grabFrameFromVideo("clip.avi", frame), 0);
    ASSERT_EQ(frame.size(), cv::Size(64, 48));
    const cv::Vec3b pixel = frame.at<cv::Vec3b>(24, 32);
    // The limits are loose because the codec is lossy.
    EXPECT_GT(pixel[2], 150);
    EXPECT_LT(pixel[0], 50);
    EXPECT_EQ(grabFrameFromVideo("absent.avi", frame), -1);

    configureTools(false, true);
    // The file written above takes effect once it is read.
    ASSERT_EQ(af::readConfigJson(), 0);
    EXPECT_EQ(grabFramesFromVideos("*.avi"), 0);
    // The picture is named after the video, with its extension exchanged.
    EXPECT_TRUE(std::filesystem::exists("clip.jpg"));
    EXPECT_EQ(grabFramesFromVideos("*.mkv"), 0) << "nothing matched";
}

} // namespace

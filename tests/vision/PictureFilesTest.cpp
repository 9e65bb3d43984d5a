/*
 * Checks reading pictures from disk and storing a matrix as a YAML file that can be read back. The
 * log is started for each test, and the cases tell a missing file, an undecodable one and a file
 * without a picture apart by status code and by what happens to the output matrix.
 */
#include "VisionTestSupport.h"

#include "source/modelInference/PictureFiles.h"

#include <opencv2/imgcodecs.hpp>

namespace {

class PictureFilesTest : public VisionTest
{
protected:
    void SetUp() override
    {
        VisionTest::SetUp();
        startLog("WARN");
    }
};

TEST_F(PictureFilesTest, ReadsEveryPictureAsEightBitColour)
{
    // Four rows by five columns with an alpha channel; reading drops alpha and keeps the size,
    // which cv::Size gives as width first.
    cv::imwrite("alpha.png", cv::Mat(4, 5, CV_8UC4, cv::Scalar(1, 2, 3, 4)));
    cv::Mat picture;
    ASSERT_EQ(modelInference::readPicture("alpha.png", picture), 0);
    EXPECT_EQ(picture.type(), CV_8UC3);
    EXPECT_EQ(picture.size(), cv::Size(5, 4));

    writeFile("text.png", "no picture");
    EXPECT_EQ(modelInference::readPicture("text.png", picture), -501);
    EXPECT_EQ(picture.size(), cv::Size(5, 4)) << "unchanged";
    EXPECT_EQ(modelInference::readPicture("absent.png", picture), -200);
}

TEST_F(PictureFilesTest, StoredPictureReadsBackEqual)
{
    // Fractions, a negative and 6e7 would not survive a detour through 8-bit pixels.
    const cv::Mat picture = (cv::Mat_<float>(2, 3) << 1.5f, -2, 3, 4, 5, 6e7f);
    std::string path;
    EXPECT_EQ(modelInference::cvMatSerialize(picture, path), -200) << "rayRequests is not made here";
    // The path is filled in even though writing failed.
    EXPECT_EQ(path.rfind("rayRequests/image_", 0), 0u);
    std::filesystem::create_directory("rayRequests");
    ASSERT_EQ(modelInference::cvMatSerialize(picture, path), 0);
    EXPECT_EQ(path.substr(path.size() - 4), ".yml");
    cv::Mat read;
    ASSERT_EQ(modelInference::cvMatDeserialize(path, read), 0);
    EXPECT_EQ(cv::norm(read, picture, cv::NORM_INF), 0);

    writeFile("other.yml", "%YAML:1.0\n---\nsomething: 1\n");
    // A readable file without a stored picture counts as success, but it empties the matrix read
    // before.
    EXPECT_EQ(modelInference::cvMatDeserialize("other.yml", read), 0);
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(modelInference::cvMatDeserialize("absent.yml", read), -202);
    EXPECT_EQ(modelInference::cvMatSerialize(cv::Mat(), path), -502);
}

} // namespace

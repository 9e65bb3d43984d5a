/*
 * Runs the segmentation step against a shell script standing in for the external program, and once
 * against the program named at build time. Data passes through files: the picture, prompts and
 * settings are written to the interlayer folder, the runner is started with their paths, and its
 * contour file is read back and scaled to the picture's size. Paths are relative, so the cases
 * depend on the fixture having entered its own folder first.
 */
#include "VisionTestSupport.h"

#include "source/modelInference/SegmentationRunner.h"

#include <gmock/gmock.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

using ::testing::ElementsAre;

namespace {

class SegmentationRunnerTest : public VisionTest
{
protected:
    void SetUp() override
    {
        VisionTest::SetUp();
        startLog("WARN");
    }

    // A runner that notes its arguments, answers with the canned contours and ends with the
    // status of the file "status".
    static void installFakeRunner(const std::string& contours, int status = 0)
    {
        // The script reads both files when it runs, so they must be in place before segment() is
        // called.
        writeFile("canned.txt", contours);
        writeFile("status", std::to_string(status));
        // The script copies into ./interlayer without creating it, so the folder has to exist by
        // the time the runner starts.
        writeFile("vxsam.exe", "#!/bin/sh\necho \"$@\" > ran.txt\ncp canned.txt ./interlayer/contours.txt\nexit $(cat status)\n");
        // A freshly written file is not executable, and the script could not be started without
        // this.
        std::filesystem::permissions("vxsam.exe", std::filesystem::perms::owner_all);
    }

    static int segment(const cv::Size& size, const std::vector<std::vector<int>>& points, const std::vector<std::vector<int>>& boxes,
        std::vector<std::vector<cv::Point>>& contours)
    {
        return modelInference::executeSAM(cv::Mat(size, CV_8UC3, cv::Scalar(90, 90, 90)), points, boxes, contours);
    }
};

TEST_F(SegmentationRunnerTest, HandsThePromptsOverAndScalesTheContoursBack)
{
    installFakeRunner("10,10;20,5;\n\n");
    // The contour already present must survive, as new ones are appended.
    std::vector<std::vector<cv::Point>> contours = {{{7, 7}}};
    ASSERT_EQ(segment({960, 540}, {{3, 4}, {-1, 8}}, {{1, 2, 30, 40}}, contours), 0);
    // The runner works in 480 x 270 and the picture is 960 x 540, so both axes double: 20,5
    // becomes 40,10. The closing semicolon adds no point, and the blank second line counts as an
    // empty contour.
    EXPECT_THAT(contours, ElementsAre(std::vector<cv::Point>{{7, 7}}, std::vector<cv::Point>{{20, 20}, {40, 10}},
                              std::vector<cv::Point>{}));
    EXPECT_EQ(readFile("ran.txt"), "./interlayer/info.txt ./interlayer/points.txt ./interlayer/bboxes.txt\n");
    // Prompts go out in the caller's coordinates, unscaled, and a negative one is passed on.
    EXPECT_EQ(readFile("interlayer/points.txt"), "3,4\n-1,8\n");
    EXPECT_EQ(readFile("interlayer/bboxes.txt"), "1,2,30,40\n");
    EXPECT_EQ(readFile("interlayer/info.txt"),
        "inputPath=./interlayer/pictureToBeSegmented.png\noutputPath=./interlayer/contours.txt\n"
        "samCheckpointPath=./interlayer/sam_vit_b_01ec64.pth\nmodelType=vit_b\ndevice=cpu\nwidth=480\nheight=270\n");
    EXPECT_EQ(cv::imread("interlayer/pictureToBeSegmented.png").size(), cv::Size(960, 540));

    installFakeRunner("1,1,99\n");
    contours.clear();
    ASSERT_EQ(segment({1000, 1000}, {}, {}, contours), 0);
    // Each axis has its own factor, 1000 / 480 and 1000 / 270. The third value, 99, is ignored.
    EXPECT_THAT(contours, ElementsAre(std::vector<cv::Point>{{2, 3}})) << "2.083 and 3.703 truncated";
    EXPECT_EQ(readFile("interlayer/points.txt"), "");
}

TEST_F(SegmentationRunnerTest, ReportsEveryBrokenStep)
{
    std::vector<std::vector<cv::Point>> contours;
    installFakeRunner("1,1\n");
    // A point needs two values and a box four. These checks come first because a run that reaches
    // the script leaves ran.txt behind.
    EXPECT_EQ(segment({48, 27}, {{1, 2, 3}}, {}, contours), -301);
    EXPECT_EQ(segment({48, 27}, {}, {{1, 2, 3}}, contours), -301);
    EXPECT_FALSE(std::filesystem::exists("ran.txt")) << "refused before the runner starts";

    installFakeRunner("1,1;;2,2\n");
    EXPECT_EQ(segment({48, 27}, {}, {}, contours), -304);
    installFakeRunner("1,1;x,2\n");
    EXPECT_EQ(segment({48, 27}, {}, {}, contours), -307);
    // The contour file is valid here, but a non-zero exit status outweighs it.
    installFakeRunner("1,1\n", 1);
    EXPECT_EQ(segment({48, 27}, {}, {}, contours), -10);
    std::filesystem::remove("vxsam.exe");
    EXPECT_EQ(segment({48, 27}, {}, {}, contours), -202);
    // The runner is already gone, yet the code is not -202, so the picture's failure is reported
    // ahead of the missing runner.
    EXPECT_EQ(segment({}, {}, {}, contours), -501) << "no picture to hand over";
    // Nothing is appended by a failed call, not even the valid 1,1 that came before a broken
    // point.
    EXPECT_TRUE(contours.empty());
}

TEST_F(SegmentationRunnerTest, OwnRunnerFindsTheObjectAroundAPoint)
{
    std::filesystem::copy_file(VISION_SEGMENTATION_RUNNER, "vxsam.exe");
    cv::Mat picture(540, 960, CV_8UC3, cv::Scalar(235, 235, 235));
    // The disc spans 330..630 by 120..420, which gives the box expected below. The margins leave
    // room for an outline found at a smaller size and scaled back.
    cv::circle(picture, {480, 270}, 150, cv::Scalar(40, 60, 160), cv::FILLED);
    std::vector<std::vector<cv::Point>> contours;
    ASSERT_EQ(modelInference::executeSAM(picture, {{480, 270}}, {}, contours), 0);
    ASSERT_EQ(contours.size(), 1u);
    const cv::Rect box = cv::boundingRect(contours[0]);
    EXPECT_NEAR(box.x, 330, 12);
    EXPECT_NEAR(box.y, 120, 12);
    EXPECT_NEAR(box.width, 300, 16);
    EXPECT_NEAR(box.height, 300, 16);

    // Contours are appended, so the earlier one must go before counting again.
    contours.clear();
    ASSERT_EQ(modelInference::executeSAM(picture, {}, {{300, 100, 660, 440}}, contours), 0);
    ASSERT_EQ(contours.size(), 1u);
    EXPECT_NEAR(cv::boundingRect(contours[0]).width, 300, 16) << "a box prompt";
}

} // namespace

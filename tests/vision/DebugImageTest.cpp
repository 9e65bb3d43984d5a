/*
 * Checks the helper that writes debug pictures as numbered PNG files into pngs, the one that
 * scales a picture to fit 1920 x 1080, and the one that adds up file sizes in a folder. The cases
 * work on relative paths, and the first one is a single sequence: each show depends on the files
 * and settings left by the steps before it.
 */
#include "ToolsTest.h"

#include "source/tools/DebugImage.h"

#include <gmock/gmock.h>
#include <opencv2/imgcodecs.hpp>

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

namespace {

class DebugImageTest : public ToolsTest
{
protected:

    // Directory iteration has no defined order, so lists of several names are compared unordered.
    // The iterator throws if pngs does not exist, so call this after a show has made the folder.
    static std::vector<std::string> shownFiles()
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator("pngs"))
            names.push_back(entry.path().filename().string());
        return names;
    }

    const cv::Mat picture = cv::Mat(20, 30, CV_8UC3, cv::Scalar(10, 20, 30));
};

// One process shows its first picture once, so the cases of the first show share one test.
TEST_F(DebugImageTest, ShowNumbersPicturesFromAnEmptiedFolderAndEmptiesItPastTheCap)
{
    configureTools(false, false);
    EXPECT_EQ(af::show(cv::Mat(), "A", false), 0);
    EXPECT_FALSE(std::filesystem::exists("pngs")) << "viewing off touches nothing";

    configureTools(false, true);
    writeFile("pngs/old.png", "left from an earlier run");
    writeFile("saved/keep.txt", "the configured folder is never emptied");
    // The refused empty picture uses up no number: the next picture is still cvShow_0.
    EXPECT_EQ(af::show(cv::Mat(), "A", false), -304);
    EXPECT_EQ(af::show(picture, "A", false), 0);
    EXPECT_EQ(af::show(picture, "dummyName", false), 0);
    writeFile("pngs/upper.PNG", "not counted");
    // The folder holds three files by now, yet B gets number 2, because upper.PNG does not count.
    EXPECT_EQ(af::show(picture, "B", true), 0);
    EXPECT_THAT(shownFiles(), UnorderedElementsAre("cvShow_0_A.png", "cvShow_1.png", "cvShow_2_B.png", "upper.PNG"));
    EXPECT_EQ(cv::imread("pngs/cvShow_2_B.png").size(), cv::Size(30, 20));
    EXPECT_TRUE(std::filesystem::exists("saved/keep.txt"));

    // A cap of 2.9 bytes reads as 2: every picture finds the folder over the cap.
    configureTools(false, true, "2.9");
    EXPECT_EQ(af::show(picture, "C", false), 0);
    EXPECT_THAT(shownFiles(), ElementsAre("cvShow_0_C.png"));
    EXPECT_EQ(af::show(picture, "D", false), 0);
    EXPECT_THAT(shownFiles(), ElementsAre("cvShow_0_D.png"));
}

TEST_F(DebugImageTest, ResizeFitsInsideFullHd)
{
    // The smaller of the two ratios decides: 4000 x 2000 gives 0.48 and 0.54, so 0.48 makes it
    // 1920 x 960. Fractions are cut: 1080 * 1920 / 1921 is 1079.4 and becomes 1079.
    const struct
    {
        cv::Size from, to;
    } rows[] = {
        {{3840, 2160}, {1920, 1080}},
        {{4000, 2000}, {1920, 960}},
        {{2000, 1000}, {1920, 960}},
        {{1921, 1080}, {1920, 1079}},
        {{3000, 500}, {1920, 320}},
        {{1000, 3000}, {360, 1080}},
        {{800, 600}, {800, 600}},
        {{5, 5}, {10, 10}},
    };
    for (const auto& row : rows) {
        cv::Mat resized;
        EXPECT_EQ(af::resizeImage(cv::Mat(row.from, CV_8UC1, cv::Scalar(0)), resized), 0);
        EXPECT_EQ(resized.size(), row.to) << row.from;
    }
    cv::Mat resized;
    EXPECT_EQ(af::resizeImage(cv::Mat(), resized), -305);
}

TEST_F(DebugImageTest, FolderSizeCountsFilesInSubfolders)
{
    writeFile("tree/a.bin", std::string(100, 'a'));
    writeFile("tree/sub/b.bin", std::string(23, 'b'));
    // Starting at 7 shows that the result replaces the caller's value; adding to it would give
    // 130, not 123.
    unsigned long long size = 7;
    EXPECT_EQ(af::calculateFolderSize("tree", size), 0);
    EXPECT_EQ(size, 123u);
    EXPECT_EQ(af::calculateFolderSize("absent", size), 0);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(af::calculateFolderSize("tree/a.bin", size), 0);
    EXPECT_EQ(size, 0u);
}

} // namespace

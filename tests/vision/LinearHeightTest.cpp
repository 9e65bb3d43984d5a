/*
 * Checks the linear height calibration from end to end: fitting the model to heights and laser
 * spots, storing it in a YAML file, correcting its initZ, and turning a photo back into a height.
 * Most cases write a parameter file first, call one function and then read the file, the outputs
 * or the log. Refused input must leave the stored file as it was. The last case covers the
 * separate step that rescales a picture for material thickness.
 */
#include "CalibrationTest.h"

#include <gmock/gmock.h>

#include <unistd.h>

using ::testing::ContainsRegex;
using ::testing::HasSubstr;

namespace {

using LinearHeightTest = CalibrationTest;

// Each unit of height moves the spot 2 px right and 6 px down from 1600, 1200, so height 3 lands
// at 1606, 1218. The cast cuts fractions, which the whole heights used here do not have.
std::vector<cv::Point> spotsAt(const std::vector<double>& heights)
{
    std::vector<cv::Point> spots;
    for (const double h : heights)
        spots.emplace_back(static_cast<int>(1600 + 2 * h), static_cast<int>(1200 + 6 * h));
    return spots;
}

TEST_F(LinearHeightTest, FitsTheHeightModelAndRewritesTheFile)
{
    HeightFile stale;
    // A value left from an earlier calibration: the rewritten file must hold 0 here, while initZ
    // is carried over as -37.
    stale.offsetX = 5;
    writeHeightFile("focus.yml", stale);
    const std::vector<double> heights = {0, 3, 6, 9, 12, 15};
    ASSERT_EQ(getCalibrationParamByLinear(heights, spotsAt(heights), "focus.yml"), 0);
    EXPECT_NEAR(readValue("focus.yml", "k"), 1.010486, 1e-6);
    EXPECT_NEAR(readValue("focus.yml", "b"), -0.120012, 1e-6);
    EXPECT_EQ(readValue("focus.yml", "initialX"), 1600);
    EXPECT_EQ(readValue("focus.yml", "initialY"), 1200);
    EXPECT_EQ(readValue("focus.yml", "offsetX"), 0);
    EXPECT_EQ(readValue("focus.yml", "initZ"), -37);
    const std::string text = readFile("focus.yml");
    EXPECT_THAT(text, HasSubstr("RoI: [ 1590, 1170, 74, 222 ]"));
    EXPECT_LT(text.find("k:"), text.find("b:"));
    EXPECT_LT(text.find("focusD:"), text.find("RoI:"));
    EXPECT_LT(text.find("RoI:"), text.find("offsetY:"));
    EXPECT_THAT(readFile("logAutoFocusing.log"), HasSubstr("getCalibrationParamByLinear: start! 2025_09_29_V1.8.0"));

    // A first height other than 0: the reference spot is extrapolated one step below.
    const std::vector<double> raised = {3, 6, 9};
    ASSERT_EQ(getCalibrationParamByLinear(raised, spotsAt(raised), "focus.yml"), 0);
    EXPECT_EQ(readValue("focus.yml", "initialX"), 1600);
    EXPECT_EQ(readValue("focus.yml", "initialY"), 1200);
}

TEST_F(LinearHeightTest, LeavesTheFileAloneUnlessTheFitPasses)
{
    writeHeightFile("focus.yml");
    const std::string original = readFile("focus.yml");
    HeightFile noDistance;
    noDistance.dist = 0;
    writeHeightFile("nodist.yml", noDistance);
    const std::vector<double> heights = {0, 3, 6};
    std::vector<cv::Point> scattered = spotsAt(heights);
    // Moves the middle spot from 1606, 1218 to 1646, 1178. The first and last spots still advance,
    // so the input is accepted and the fit itself is what fails.
    scattered[1] += cv::Point(40, -40);
    // Input that cannot be fitted or stored gives -2, and a fit that is too poor gives -1. Apart
    // from the rows about the file, each one breaks a single condition of an otherwise good
    // calibration.
    const struct
    {
        const char* what;
        std::vector<double> heights;
        std::vector<cv::Point> spots;
        const char* path;
        int code;
    } rows[] = {
        {"three heights, two spots", heights, {{1600, 1200}, {1606, 1218}}, "focus.yml", -2},
        {"two points", {0, 3}, spotsAt({0, 3}), "focus.yml", -2},
        {"equal first and last heights", {3, 6, 3}, spotsAt({3, 6, 9}), "focus.yml", -2},
        {"spot moving backward", heights, {{1600, 1200}, {1590, 1190}, {1580, 1180}}, "focus.yml", -2},
        {"missing file", heights, spotsAt(heights), "absent.yml", -2},
        {"distance 0", heights, spotsAt(heights), "nodist.yml", -2},
        {"mean error above 0.2", heights, scattered, "focus.yml", -1},
    };
    for (const auto& row : rows)
        EXPECT_EQ(getCalibrationParamByLinear(row.heights, row.spots, row.path), row.code) << row.what;
    // Compared as text after all rows, so a rewrite with equal numbers but another layout would
    // show as well.
    EXPECT_EQ(readFile("focus.yml"), original);
    EXPECT_FALSE(std::filesystem::exists("absent.yml"));
}

TEST_F(LinearHeightTest, CorrectsInitZAndKeepsTheOtherValues)
{
    // The file lacks most keys, has a RoI of three numbers instead of four, and holds a key the
    // calibration does not know.
    writeFile("focus.yml", "%YAML:1.0\n---\nk: 0.5\ninitZ: -37.\nRoI: [ 1, 2, 3 ]\nextra: 4\n");
    // initZ moves by the second argument minus the first: -8 - -10 = 2, so -37 becomes -35.
    ASSERT_EQ(correctYml(-10, -8, "focus.yml"), 0);
    EXPECT_EQ(readValue("focus.yml", "initZ"), -35);
    EXPECT_EQ(readValue("focus.yml", "k"), 0.5);
    // The file is written anew from the known values: a missing number is stored as 0, the short
    // RoI as four zeros, and the unknown key is gone.
    EXPECT_EQ(readValue("focus.yml", "focusD"), 0);
    const std::string text = readFile("focus.yml");
    EXPECT_THAT(text, HasSubstr("RoI: [ 0, 0, 0, 0 ]"));
    EXPECT_EQ(text.find("extra"), std::string::npos);

    EXPECT_EQ(correctYml(0, 1, "absent.yml"), -2);
    // The list is never closed, so parsing fails; the call reports that as -999 and logs it,
    // unlike the -2 for a missing file.
    writeFile("broken.yml", "%YAML:1.0\n---\nk: [ 1,\n");
    EXPECT_EQ(correctYml(0, 1, "broken.yml"), -999);
    EXPECT_THAT(readFile("logAutoFocusing.log"), ContainsRegex("correctYml.*STATUS_PROGRAM_CRASH_ERROR"));
}

TEST_F(LinearHeightTest, TextNotInTheStoragesFormNeverReachesItsParser)
{
    // The storage's parser looped for ever on the first text; the second is past the size bound.
    const std::string refused[] = {
        "%YAML:1.0\n---typeIcE5031738e%YAML:1.\n-0--01\n",
        "%YAML:1.0\n---\nk: 0.5\n" + std::string(70000, ' ') + "\n",
    };
    for (const std::string& text : refused) {
        writeFile("odd.yml", text);
        EXPECT_EQ(correctYml(0, 1, "odd.yml"), -999);
        EXPECT_EQ(readFile("odd.yml"), text) << "left as it was";
    }
}

TEST_F(LinearHeightTest, AFileThatCannotBeWrittenIsReported)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "a read-only file does not stop root";
    writeHeightFile("focus.yml");
    // The owner may still read the file, so the parameters load and it is the writing that fails.
    std::filesystem::permissions("focus.yml", std::filesystem::perms::owner_read);
    EXPECT_EQ(correctYml(-10, -8, "focus.yml"), -2);
    EXPECT_EQ(readValue("focus.yml", "initZ"), -37);
}

TEST_F(LinearHeightTest, PlaneHeightFromTheSpotInTheSearchRegion)
{
    HeightFile values;
    values.roi = cv::Rect(1700, 1180, 100, 100);
    writeHeightFile("focus.yml", values);
    cv::Mat photo = frame();
    cv::circle(photo, {1740, 1230}, 6, cv::Scalar::all(255), cv::FILLED); // 100 px from the reference spot
    double height = 0, focus = 0;
    ASSERT_EQ(getPlaneHeightByLinear(photo, "focus.yml", height, focus), 0);
    EXPECT_NEAR(height, 8.04324, 0.15);
    // Focus is height plus initZ plus 7: with initZ -37 that is height - 30.
    EXPECT_NEAR(focus, height - 30, 1e-9);

    // With initZ 0 the focus comes to about 8 + 7 = 15, which is answered with -3.
    values.initZ = 0;
    writeHeightFile("high.yml", values);
    EXPECT_EQ(getPlaneHeightByLinear(photo, "high.yml", height, focus), -3);
    EXPECT_NEAR(focus, height + 7, 1e-9) << "written all the same";

    // Marker values: height must still be 99 after all the failures that follow.
    height = focus = 99;
    values.dist = 0;
    writeHeightFile("nodist.yml", values);
    EXPECT_EQ(getPlaneHeightByLinear(photo, "nodist.yml", height, focus), -2);
    EXPECT_EQ(getPlaneHeightByLinear(photo, "absent.yml", height, focus), -2);
    writeFile("broken.yml", "%YAML:1.0\n---\nk: [ 1,\n");
    EXPECT_EQ(getPlaneHeightByLinear(photo, "broken.yml", height, focus), -999);
    EXPECT_EQ(getPlaneHeightByLinear(frame(), "focus.yml", height, focus), -1) << "no spot";
    cv::Mat dim = frame();
    cv::circle(dim, {1740, 1230}, 3, cv::Scalar(0, 0, 255), cv::FILLED);
    // initZ and the distance get usable values again, so the small region is the one thing left to
    // fail on.
    values.initZ = -37;
    values.dist = 260;
    values.roi = cv::Rect(1735, 1225, 10, 10);
    writeHeightFile("small.yml", values);
    EXPECT_EQ(getPlaneHeightByLinear(dim, "small.yml", height, focus), -1) << "100 pixels are too few to rank the red";
    EXPECT_EQ(height, 99);
    EXPECT_EQ(readFile("logAutoFocusing.log").find("getPlaneHeightByLinear"), std::string::npos) << "reports nothing";
}

TEST_F(LinearHeightTest, RedSpotOnTheCalibratedPathWhenSaturatedSpotsAreAmbiguous)
{
    HeightFile values;
    values.initialX = 1650;
    values.initialY = 1350;
    // The region's diagonal runs from 1600, 1200 to 1700, 1500, and its middle is 1650, 1350. Both
    // white spots lie well off it, while the dimmer red one sits right on it, at the reference
    // spot, which means height 0.
    values.roi = cv::Rect(1600, 1200, 100, 300);
    writeHeightFile("focus.yml", values);
    cv::Mat photo = frame();
    cv::circle(photo, {1610, 1480}, 6, cv::Scalar::all(255), cv::FILLED);
    cv::circle(photo, {1690, 1220}, 6, cv::Scalar::all(255), cv::FILLED);
    cv::circle(photo, {1650, 1350}, 6, cv::Scalar(0, 0, 255), cv::FILLED); // on the region's diagonal
    double height = 0, focus = 0;
    ASSERT_EQ(getPlaneHeightByLinear(photo, "focus.yml", height, focus), 0);
    EXPECT_NEAR(height, 0, 0.12) << "within a pixel of the reference spot";
}

TEST_F(LinearHeightTest, ThicknessScalesAboutThePrincipalPoint)
{
    // Focal length 500 and principal point 100, 80. The bright pixel lies in row 80, so scaling
    // moves it along x alone.
    const cv::Mat camera = (cv::Mat_<double>(3, 3) << 500, 0, 100, 0, 500, 80, 0, 0, 1);
    const cv::Mat noDistortion = cv::Mat::zeros(1, 5, CV_64F);
    cv::Mat source = cv::Mat::zeros(160, 200, CV_8UC1);
    source.at<uchar>(80, 190) = 255; // 90 px right of the principal point
    cv::Mat result;
    ASSERT_EQ(getCorrectImgByThickness(source, camera, noDistortion, 0, result), 0);
    EXPECT_EQ(result.at<uchar>(80, 190), 255);
    // Thickness 19 gives the factor (190 - 19) / 190 = 0.9, so 90 px become 81 and the pixel lands
    // at 100 + 81 = 181. At 190 the factor would be 0, and the call is refused.
    ASSERT_EQ(getCorrectImgByThickness(source, camera, noDistortion, 19, result), 0);
    cv::Point brightest;
    // Resampling may spread the pixel over its neighbours, so the brightest position is compared
    // and not its value.
    cv::minMaxLoc(result, nullptr, nullptr, nullptr, &brightest);
    EXPECT_EQ(brightest, cv::Point(181, 80)) << "90 px scaled by 0.9";
    EXPECT_EQ(getCorrectImgByThickness(source, camera, noDistortion, 190, result), -2);
}

} // namespace

// The work-bed picture the intelligent fill keeps: the search area follows the work area, the
// selection is taken relative to it, and the full-resolution picture is cut at the integer scale.
#include "autofill/AutoFill.h"
#include "cloud/VgUser.h"
#include "imageedit/VisionCalls.h"

#include <QImage>
#include <gtest/gtest.h>

namespace autofillpicturetest {

QImage workBed(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image;
}

} // namespace autofillpicturetest

TEST(AutoFillPicture, areaShrinksToTheWorkAreaAndStaysCentred)
{
    AutoFill fill;
    EXPECT_FALSE(fill.hasPicture());
    EXPECT_TRUE(fill.getMat().empty());
    // Without a picture a selection is not taken.
    fill.setPatternRect(cv::Rect(120, 120, 10, 10));
    EXPECT_EQ(fill.getPatternRect(), cv::Rect());

    fill.setMat(autofillpicturetest::workBed(600, 900), autofillpicturetest::workBed(200, 300), 200, 300);
    EXPECT_TRUE(fill.hasPicture());
    EXPECT_EQ(fill.getArea(), cv::Rect(0, 25, 200, 250));
    EXPECT_EQ(fill.getMat().size(), cv::Size(200, 250));
    // A wider work area centres the area again but never widens it.
    fill.setMat(autofillpicturetest::workBed(1200, 900), autofillpicturetest::workBed(400, 300), 400, 300);
    EXPECT_EQ(fill.getArea(), cv::Rect(100, 25, 200, 250));

    // The selection is kept relative to the area; one outside it (edges may touch) changes nothing.
    fill.setPatternRect(cv::Rect(100, 25, 200, 250));
    EXPECT_EQ(fill.getPatternRect(), cv::Rect(0, 0, 200, 250));
    fill.setPatternRect(cv::Rect(110, 30, 191, 10));
    EXPECT_EQ(fill.getPatternRect(), cv::Rect(0, 0, 200, 250));
}

// The scale is the integer ratio of the widths: the library sees the area cut at that scale.
TEST(AutoFillPicture, fullPictureIsCutAtTheIntegerScale)
{
    struct Row
    {
        int fullWidth;
        cv::Size handed;
    };
    for (const Row& row : {Row{1200, {750, 750}}, Row{1201, {750, 750}}, Row{1199, {500, 500}}}) {
        VgUser user;
        user.setLoginStatus(true);
        AutoFill fill;
        fill.setUser(&user);
        cv::Size handed;
        VisionCalls vision;
        vision.filling = [&handed](const cv::Mat& picture, const std::vector<cv::Point>&, const cv::Point&, double,
                                   std::vector<cv::Mat_<double>>&) {
            handed = picture.size();
            return 0;
        };
        fill.setVisionCalls(vision);
        fill.setMat(autofillpicturetest::workBed(row.fullWidth, row.fullWidth), autofillpicturetest::workBed(400, 400), 400, 400);
        EXPECT_EQ(fill.intelligentFill(), 0);
        EXPECT_EQ(handed, row.handed) << row.fullWidth;
    }
}

// The filling-library finder of the intelligent fill, with the library call scripted.
#include "autofill/AutoFill.h"
#include "canvas/VgFillRun.h"
#include "cloud/VgUser.h"
#include "document/Custom.h"
#include "imageedit/VisionCalls.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainterPath>
#include <QSemaphore>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace autofilllibrarytest {

QImage bed(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image;
}

// The returned pointer owns the shape while the tests hand out only `get()`, so a design must stay
// in scope for as long as the fill or its result is used.
std::unique_ptr<Custom> square(double x, double y, double side)
{
    auto shape = std::make_unique<Custom>();
    shape->setType("Rectangle");
    QPainterPath path;
    path.addRect(x, y, side, side);
    shape->setPath(path);
    return shape;
}

cv::Mat_<double> matrix(std::initializer_list<double> rows3x3)
{
    cv::Mat_<double> m(3, 3);
    std::copy(rows3x3.begin(), rows3x3.end(), m.begin());
    return m;
}

// What the scripted library was handed.
struct FillingCall
{
    cv::Mat picture;
    std::vector<cv::Point> box;
    cv::Point anchor;
    // Starts at a value no test expects, so the 0.0 checked later can only come from a call.
    double angle = -1;
    int count = 0;
};

// A fill over a 1200 x 1200 picture reduced to 400 x 400 (scale 3), whose 250 x 250 search area
// sits at (75, 75); a logged-in account; the library answers with `results` and `status`.
class FillingLibrary : public ::testing::Test
{
protected:
    void SetUp() override
    {
        user.setLoginStatus(true);
        fill.setUser(&user);
        fill.setMat(bed(1200, 1200), bed(400, 400), 400, 400);
        VisionCalls vision = VisionCalls::libraries();
        // Replaces just this one call. The lambda reads `results` and `status` when it runs, so a
        // test may set them after SetUp and change them between two runs.
        vision.filling = [this](const cv::Mat& picture, const std::vector<cv::Point>& box, const cv::Point& anchor,
                                double angle, std::vector<cv::Mat_<double>>& out) {
            call.picture = picture.clone();
            call.box = box;
            call.anchor = anchor;
            call.angle = angle;
            ++call.count;
            out = results;
            return status;
        };
        fill.setVisionCalls(vision);
    }

    VgUser user;
    AutoFill fill;
    FillingCall call;
    std::vector<cv::Mat_<double>> results;
    int status = 0;
};

} // namespace autofilllibrarytest

using namespace autofilllibrarytest;

// Canvas units turn into library pixels by subtracting the area's origin and multiplying by 3: the
// design at 90 becomes 90 - 75 = 15, then 45, and the 250-unit area becomes 750 pixels.
TEST_F(FillingLibrary, HandsTheOutlinedAreaTheReferenceBoxAndTheAnchor)
{
    const auto design = square(90, 90, 10);
    fill.setShapes({design.get()});
    fill.setPatternRect(cv::Rect(80, 80, 30, 30));
    ASSERT_EQ(fill.intelligentFill(), 0);
    ASSERT_EQ(call.count, 1);
    // The selection (5, 5, 30, 30) of the area in full-resolution pixels: (15, 15, 90, 90).
    EXPECT_EQ(call.box, (std::vector<cv::Point>{{15, 15}, {15, 105}, {105, 105}, {105, 15}}));
    // The design's corner (45, 45) from the box centre (60, 60).
    EXPECT_EQ(call.anchor, cv::Point(-15, -15));
    EXPECT_EQ(call.angle, 0.0);
    ASSERT_EQ(call.picture.size(), cv::Size(750, 750));
    const auto bgr = [&](int x, int y) {
        const uchar* p = call.picture.ptr<uchar>(y) + x * call.picture.channels();
        return cv::Vec3b(p[0], p[1], p[2]);
    };
    // The first two points lie on the left and top edges of the box and carry the outline colour,
    // cyan in blue-green-red order; the centre shows that the box is not filled with it.
    EXPECT_EQ(bgr(15, 60), cv::Vec3b(255, 255, 0));
    EXPECT_EQ(bgr(60, 15), cv::Vec3b(255, 255, 0));
    EXPECT_NE(bgr(60, 60), cv::Vec3b(255, 255, 0));
}

// The first matrix sends (x, y) to (30 - y, 60 + x) in pixels. Only the translation is divided by
// the scale of 3, giving (10, 20); the quarter turn is kept, so (1, 0) lands on (10, 21).
TEST_F(FillingLibrary, ResultMatricesBecomeCanvasTransforms)
{
    const auto design = square(90, 90, 10);
    fill.setShapes({design.get()});
    fill.setPatternRect(cv::Rect(80, 80, 30, 30));
    cv::Mat_<double> affine(2, 3);
    affine << 1, 0, 5, 0, 1, 5;
    results = {matrix({0, -1, 30, 1, 0, 60, 0, 0, 1}), affine};
    ASSERT_EQ(fill.intelligentFill(), 0);
    // Only 3 x 3 results count.
    ASSERT_EQ(fill.getTransforms().size(), 1);
    const QTransform t = fill.getTransforms().at(0);
    EXPECT_EQ(t.map(QPointF(0, 0)), QPointF(10, 20));
    EXPECT_EQ(t.map(QPointF(1, 0)), QPointF(10, 21));
    EXPECT_EQ(t.map(QPointF(0, 1)), QPointF(9, 20));

    // A failed call leaves no transforms of the earlier run.
    status = -130001;
    // The scripted call still fills in its matrices here, so the empty list must follow from the
    // status and not from missing results.
    EXPECT_EQ(fill.intelligentFill(), -1);
    EXPECT_TRUE(fill.getTransforms().isEmpty());
}

TEST_F(FillingLibrary, TheReferenceWorkpieceGetsNoCopy)
{
    const auto design = square(90, 90, 10);
    results = {matrix({1, 0, 0, 0, 1, 0, 0, 0, 1}), matrix({1, 0, 150, 0, 1, 0, 0, 0, 1})};
    const VgFillRun::Result result = VgFillRun::execute(fill, QRectF(80, 80, 30, 30), {design.get()}, true);
    ASSERT_EQ(result.code, VgFillRun::Placed);
    const QList<QList<VgShape*>> sets = VgFillRun::copies(result, {design.get()});
    // The identity is the selected workpiece itself; the other moves 150 / 3 = 50 units.
    ASSERT_EQ(sets.size(), 1);
    // The copy's corner is the search area's origin plus the reduced shift; the design's own
    // position of 90 does not enter into it.
    EXPECT_EQ(sets.at(0).at(0)->getPath().boundingRect(), QRectF(75 + 50, 75, 10, 10));
    qDeleteAll(sets.at(0));
}

// The login state is looked at on each run, not once in setUser: the same fill refuses, then works
// again after the flag is set back.
TEST_F(FillingLibrary, NothingLeavesWithoutALoggedInAccount)
{
    const auto design = square(90, 90, 10);
    fill.setShapes({design.get()});
    fill.setPatternRect(cv::Rect(80, 80, 30, 30));
    user.setLoginStatus(false);
    EXPECT_EQ(fill.intelligentFill(), -1);
    EXPECT_EQ(VgFillRun::execute(fill, QRectF(80, 80, 30, 30), {design.get()}, true).code, VgFillRun::MatchFailed);
    EXPECT_EQ(call.count, 0);
    user.setLoginStatus(true);
    EXPECT_EQ(fill.intelligentFill(), 0);
    EXPECT_EQ(call.count, 1);

    AutoFill withoutUser;
    VisionCalls counting;
    counting.filling = [this](const cv::Mat&, const std::vector<cv::Point>&, const cv::Point&, double,
                              std::vector<cv::Mat_<double>>&) {
        ++call.count;
        return 0;
    };
    withoutUser.setVisionCalls(counting);
    withoutUser.setMat(bed(1200, 1200), bed(400, 400), 400, 400);
    EXPECT_EQ(withoutUser.intelligentFill(), -1);
    {
        // This account was logged in, so the refusal after the block must come from its
        // destruction; the fill may not go on using the old pointer.
        VgUser gone;
        gone.setLoginStatus(true);
        withoutUser.setUser(&gone);
    }
    EXPECT_EQ(withoutUser.intelligentFill(), -1);
    EXPECT_EQ(call.count, 1);
}

TEST_F(FillingLibrary, APictureSetDuringARunWaitsForItsEnd)
{
    const auto design = square(90, 90, 10);
    // Two semaphores hold the run at a known point: `entered` tells the test that the worker is
    // inside the library call, `proceed` lets it return.
    QSemaphore entered, proceed;
    VisionCalls vision = VisionCalls::libraries();
    vision.filling = [&](const cv::Mat&, const std::vector<cv::Point>&, const cv::Point&, double,
                         std::vector<cv::Mat_<double>>&) {
        entered.release();
        proceed.acquire();
        return 0;
    };
    fill.setVisionCalls(vision);
    VgFillRun::Result result;
    std::thread worker([&] { result = VgFillRun::execute(fill, QRectF(80, 80, 30, 30), {design.get()}, true); });
    entered.acquire();
    // A smaller work area would move the search area; during the run nothing changes.
    fill.setMat(bed(600, 600), bed(200, 200), 200, 200);
    // Plain EXPECTs until the join: an ASSERT that returned early would destroy a joinable thread,
    // which ends the process.
    EXPECT_EQ(fill.getArea(), cv::Rect(75, 75, 250, 250));
    EXPECT_EQ(fill.getMat().cols, 250);
    proceed.release();
    worker.join();
    EXPECT_EQ(result.code, VgFillRun::Placed);
    // Waiting handles events, through which the postponed picture can be applied. The 200 x 200
    // work area is smaller than 250 x 250, so the search area shrinks to all of it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fill.getArea() == cv::Rect(0, 0, 200, 200); }, 5000));
    EXPECT_EQ(fill.getMat().cols, 200);
}

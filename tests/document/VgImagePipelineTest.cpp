/*
 * Runs small synthetic pictures through the image pipeline and compares pixels, sizes and channel
 * counts with values worked out by hand. Settings fix tone and mode; process yields a grey and a
 * processed picture, while makeJobPicture also mirrors, turns and resamples to a line spacing. Job
 * pictures with rows have an odd row count here, reached where needed by a transparent line on
 * top, which shifts the picture down by one row. Other tests cover the static helpers for format
 * conversion, transform splitting, size by resolution and replaying stored edits.
 */
#include "document/VgImagePipeline.h"

#include "imageedit/ImageFilters.h"

#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace {

using Settings = VgImagePipeline::Settings;

// The remaining settings keep their defaults, so differences between results come from mode and
// inversion alone.
Settings withMode(int mode, bool invert = false)
{
    Settings s;
    s.mode = mode;
    s.isInvert = invert;
    return s;
}

// A BGRA picture whose colour channels all hold the given grey values, opaque.
cv::Mat greyPicture(const std::vector<int>& values)
{
    // The picture is a single row, so a test can write its input and expected output as plain
    // lists.
    cv::Mat m(1, static_cast<int>(values.size()), CV_8UC4);
    for (int x = 0; x < m.cols; ++x) {
        const auto v = static_cast<uchar>(values[static_cast<size_t>(x)]);
        m.at<cv::Vec4b>(0, x) = cv::Vec4b(v, v, v, 255);
    }
    return m;
}

// Reads the first channel only, which is enough where the colour channels are equal.
std::vector<int> blues(const cv::Mat& bgra)
{
    std::vector<int> out;
    for (int x = 0; x < bgra.cols; ++x)
        out.push_back(bgra.at<cv::Vec4b>(0, x)[0]);
    return out;
}

// A 40 x 40 photo-like ramp with a transparent hole in the middle.
cv::Mat rampWithHole()
{
    // The steps of 6 reach 234 at index 39 and so stay within a byte. The hole covers rows and
    // columns 15 to 24.
    cv::Mat m(40, 40, CV_8UC4);
    for (int y = 0; y < m.rows; ++y)
        for (int x = 0; x < m.cols; ++x)
            m.at<cv::Vec4b>(y, x) = cv::Vec4b(static_cast<uchar>(6 * x), static_cast<uchar>(6 * y), 90, 255);
    m(cv::Rect(15, 15, 10, 10)).setTo(cv::Scalar(30, 30, 30, 0));
    return m;
}

std::vector<int> greys(const cv::Mat& grey)
{
    std::vector<int> out;
    for (int x = 0; x < grey.cols; ++x)
        out.push_back(grey.at<uchar>(0, x));
    return out;
}

} // namespace

TEST(VgImagePipeline, GainAndShiftOverThePanelRange)
{
    // The shift is 3.5 per step of brightness. Above 0 the gain is contrast / 35.2 + 1, which
    // gives 2.989 at 70; at -70 that formula would turn negative, and the expected gain is 0.201.
    const struct { int contrast; int brightness; double gain; double shift; } cases[] = {
        {-70, -70, 0.2010504, -245}, {0, 0, 1.0, 0}, {70, 70, 2.9886364, 245}};
    for (const auto& c : cases) {
        Settings s;
        s.contrastRatio = c.contrast;
        s.brightness = c.brightness;
        const VgImagePipeline p(s);
        EXPECT_NEAR(p.gain(), c.gain, 1e-7) << c.contrast;
        EXPECT_DOUBLE_EQ(p.shift(), c.shift);
    }
    Settings bright;
    bright.brightness = 10; // +35
    bright.contrastRatio = 35; // gain 35 / 35.2 + 1
    // With gain 1.994 and shift 35, level 0 becomes 35, 50 becomes 99.7 + 35 = 135 after rounding,
    // and 200 is cut off at 255.
    EXPECT_EQ(greys(VgImagePipeline(bright).adjustTone(greyPicture({0, 50, 200}))), (std::vector<int>{35, 135, 255}));
}

TEST(VgImagePipeline, ModesOnGrey)
{
    const cv::Mat picture = greyPicture({0, 100, 127, 128, 255});
    // Mode 0 splits between 127 and 128, and mode 3 keeps the levels, with inversion as 255 - v.
    // Modes 1 and 2 turn 127 white but 128 black here, which no single threshold does.
    const struct { int mode; bool invert; std::vector<int> expected; } cases[] = {
        {0, false, {0, 0, 0, 255, 255}},
        {0, true, {255, 255, 255, 0, 0}},
        {3, false, {0, 100, 127, 128, 255}},
        {3, true, {255, 155, 128, 127, 0}},
        {1, false, {0, 0, 255, 0, 255}},
        {2, false, {0, 0, 255, 0, 255}},
    };
    for (const auto& c : cases) {
        cv::Mat grey;
        cv::Mat processed;
        VgImagePipeline(withMode(c.mode, c.invert)).process(picture, grey, processed);
        ASSERT_EQ(processed.type(), CV_8UC4);
        EXPECT_EQ(blues(processed), c.expected) << "mode " << c.mode << " invert " << c.invert;
        // The grey output is the same for all the cases, so neither mode nor inversion may leak
        // into it.
        EXPECT_EQ(blues(grey), (std::vector<int>{0, 100, 127, 128, 255}));
    }

    // An unknown mode leaves the processed picture as it was.
    cv::Mat grey;
    cv::Mat processed(1, 1, CV_8UC4, cv::Scalar(1, 2, 3, 4));
    const uchar* before = processed.data;
    VgImagePipeline(withMode(7)).process(picture, grey, processed);
    // An unchanged data pointer shows that the buffer was not even reallocated, which equal pixels
    // alone would not prove.
    EXPECT_EQ(processed.data, before);
    EXPECT_EQ(processed.at<cv::Vec4b>(0, 0), cv::Vec4b(1, 2, 3, 4));
}

TEST(VgImagePipeline, GammaAndEqualisationSettings)
{
    Settings flat;
    flat.grayscale = 0.0;
    // A grayscale of 0 turns these levels white, even 0, as a power curve with exponent 0 does:
    // pow(0, 0) is 1.
    EXPECT_EQ(greys(VgImagePipeline(flat).adjustTone(greyPicture({0, 50, 255}))), (std::vector<int>{255, 255, 255}));

    const cv::Mat picture = rampWithHole();
    cv::Mat grey;
    cv::cvtColor(picture, grey, cv::COLOR_BGRA2GRAY);
    const auto equalised = [&grey](int tiles, double clip) {
        cv::Mat out;
        applyClahe(grey, out, tiles, clip);
        return out;
    };
    // Quantity 10 means clip 2 and quantity 3 means clip 0, as whole division by 5 gives. Quantity
    // 3 still equalises, whereas a quantity of 0 or a radius of 0 or less leaves the grey picture
    // as it is.
    const struct { int radius; int quantity; cv::Mat expected; } cases[] = {
        {8, 10, equalised(8, 2)}, {8, 3, equalised(8, 0)}, {0, 10, grey}, {4, 0, grey}, {-3, 10, grey}};
    for (const auto& c : cases) {
        Settings s;
        s.enhancedRadius = c.radius;
        s.enhancementQuantity = c.quantity;
        const cv::Mat out = VgImagePipeline(s).adjustTone(picture);
        // The largest single difference must be 0, so the pictures have to match in each pixel.
        EXPECT_EQ(cv::norm(out, c.expected, cv::NORM_INF), 0) << c.radius << " " << c.quantity;
    }
}

TEST(VgImagePipeline, SourcesBecomeBgraAndKeepTransparency)
{
    cv::Mat one(2, 2, CV_8UC1, cv::Scalar(40));
    cv::Mat three(2, 2, CV_8UC3, cv::Scalar(1, 2, 3));
    cv::Mat sixteen(2, 2, CV_16UC3, cv::Scalar(300, 2, 3));
    cv::Mat two(2, 2, CV_8UC2);
    // The conversion replaces the matrix passed in, so the checks below read the same variables.
    // Two channels have no BGRA reading and are refused.
    ASSERT_TRUE(VgImagePipeline::toBgra(one));
    ASSERT_TRUE(VgImagePipeline::toBgra(three));
    ASSERT_TRUE(VgImagePipeline::toBgra(sixteen));
    EXPECT_FALSE(VgImagePipeline::toBgra(two));
    EXPECT_EQ(one.at<cv::Vec4b>(1, 1), cv::Vec4b(40, 40, 40, 255));
    EXPECT_EQ(three.at<cv::Vec4b>(1, 1), cv::Vec4b(1, 2, 3, 255));
    // 300 is cut off at 255 and not scaled down from the 16-bit range, so the small values 2 and 3
    // survive.
    EXPECT_EQ(sixteen.at<cv::Vec4b>(1, 1), cv::Vec4b(255, 2, 3, 255));

    const cv::Mat picture = rampWithHole();
    for (int mode = 0; mode <= 3; ++mode)
        for (bool invert : {false, true}) {
            const VgImagePipeline p(withMode(mode, invert));
            cv::Mat grey;
            cv::Mat processed;
            cv::Mat scaled;
            p.process(picture, grey, processed);
            // A side of 4 at a spacing of 0.1 gives 40 columns and 40 lines, and the even line
            // count grows to 41.
            ASSERT_TRUE(p.makeJobPicture(picture, QSizeF(4, 4), QTransform(), 0.1, scaled));
            ASSERT_EQ(scaled.rows, 41);
            EXPECT_EQ(grey.at<cv::Vec4b>(20, 20)[3], 0);
            EXPECT_EQ(processed.at<cv::Vec4b>(20, 20)[3], 0);
            // With the added line on top, row 20 here is row 19 of the picture, still inside the
            // hole. Row 2 is picture row 1, outside it.
            EXPECT_EQ(scaled.at<cv::Vec4b>(20, 20)[3], 0);
            EXPECT_EQ(processed.at<cv::Vec4b>(2, 2)[3], 255);
            EXPECT_EQ(scaled.at<cv::Vec4b>(2, 2)[3], 255);
        }
}

TEST(VgImagePipeline, JobPictureSizeAtTheLineGrid)
{
    const cv::Mat picture = rampWithHole();
    const VgImagePipeline p(withMode(1));
    // Sides are divided by the spacing of 0.1. For the 30 degree case, 200 x 50 has a bounding box
    // of 173.2 + 25 = 198 columns and 100 + 43.3 = 143 rows, which is odd already.
    const struct { QSizeF rect; QTransform transform; int cols; int rows; } cases[] = {
        {{10, 10}, QTransform(), 100, 101},   // a blank line added to the hundred
        {{10, 10.1}, QTransform(), 100, 101}, // already odd
        {{10, 5}, QTransform(0, 1, -1, 0, 0, 0), 50, 101}, // turned 90 degrees: columns and rows swap
        // Unevenly scaled, then turned: the x axis is 20 mm long whichever way it points.
        {{10, 5}, QTransform::fromScale(2, 1) * QTransform().rotate(90), 50, 201},
        {{10, 5}, QTransform::fromScale(2, 1) * QTransform().rotate(30), 198, 143},
        {{10, 5}, QTransform::fromScale(-2, 1), 200, 51}, // mirrored
    };
    for (const auto& c : cases) {
        cv::Mat scaled;
        ASSERT_TRUE(p.makeJobPicture(picture, c.rect, c.transform, 0.1, scaled));
        EXPECT_EQ(scaled.cols, c.cols) << c.rect.width() << " x " << c.rect.height();
        EXPECT_EQ(scaled.rows, c.rows) << c.rect.width() << " x " << c.rect.height();
        EXPECT_EQ(scaled.type(), CV_8UC4);
    }

    // The output starts filled, and is refilled before each call, so an empty result can only come
    // from the call.
    cv::Mat scaled(3, 3, CV_8UC4);
    EXPECT_TRUE(p.makeJobPicture(picture, QSizeF(10, 10), QTransform(), 0, scaled));
    EXPECT_TRUE(scaled.empty());
    scaled = cv::Mat(3, 3, CV_8UC4);
    // A width of 0.05 is half a column. Like a zero spacing or an empty source, that counts as
    // success with an empty picture.
    EXPECT_TRUE(p.makeJobPicture(picture, QSizeF(0.05, 10), QTransform(), 0.1, scaled));
    EXPECT_TRUE(scaled.empty());
    scaled = cv::Mat(3, 3, CV_8UC4);
    EXPECT_TRUE(p.makeJobPicture(cv::Mat(), QSizeF(10, 10), QTransform(), 0.1, scaled));
    EXPECT_TRUE(scaled.empty());
    scaled = cv::Mat(3, 3, CV_8UC4);
    // An unknown mode is a failure, and the output keeps its old content, so callers have to look
    // at the return value to tell the two outcomes apart.
    EXPECT_FALSE(VgImagePipeline(withMode(9)).makeJobPicture(picture, QSizeF(10, 10), QTransform(), 0.1, scaled));
    EXPECT_EQ(scaled.rows, 3);
}

TEST(VgImagePipeline, JobPictureIsOneGreyChannelOnlyWhenNothingIsTransparent)
{
    // A ramp at the job's own size, so the job picture can be set beside the processed one.
    cv::Mat opaque(41, 20, CV_8UC4);
    for (int r = 0; r < opaque.rows; ++r)
        for (int c = 0; c < opaque.cols; ++c)
            opaque.at<cv::Vec4b>(r, c) = cv::Vec4b(uchar(c * 12), uchar(r * 6), 90, uchar(1 + r));
    cv::Mat whiteHole = opaque.clone();
    // Transparent over white: folded into one channel it would read as white and burn at the minimum.
    whiteHole.at<cv::Vec4b>(7, 3) = cv::Vec4b(255, 255, 255, 0);
    // 2.05 x 4.15 at a spacing of 0.1 comes to 20 columns and 41 rows, the picture's own size. As
    // 41 is odd, no transparent line is added and one channel is enough; a height of 4 gives 40
    // rows and needs that line.
    const struct { const char* name; const cv::Mat& picture; QSizeF rect; QTransform transform; int channels; } cases[] = {
        {"opaque", opaque, {2.05, 4.15}, QTransform(), 1},
        {"opaque, mirrored", opaque, {2.05, 4.15}, QTransform(-1, 0, 0, 1, 0, 0), 1},
        {"opaque, resized", opaque, {4.05, 4.15}, QTransform(), 1},
        {"one transparent white pixel", whiteHole, {2.05, 4.15}, QTransform(), 4},
        {"an even count: a transparent line is added", opaque, {2.05, 4}, QTransform(), 4},
        {"turned: transparent corners", opaque, {2.05, 4.15}, QTransform().rotate(30), 4},
    };
    for (int mode = 0; mode <= 3; ++mode) {
        const VgImagePipeline p(withMode(mode));
        for (const auto& c : cases) {
            cv::Mat scaled;
            ASSERT_TRUE(p.makeJobPicture(c.picture, c.rect, c.transform, 0.1, scaled)) << c.name;
            EXPECT_EQ(scaled.channels(), c.channels) << c.name << ", mode " << mode;
        }
        cv::Mat grey;
        cv::Mat processed;
        cv::Mat scaled;
        p.process(opaque, grey, processed);
        ASSERT_TRUE(p.makeJobPicture(opaque, QSizeF(2.05, 4.15), QTransform(), 0.1, scaled));
        cv::Mat processedGrey;
        cv::extractChannel(processed, processedGrey, 0);
        // Without turn or resize the job picture must equal the processed one pixel for pixel, so
        // going down to one channel loses nothing.
        EXPECT_EQ(cv::norm(scaled, processedGrey, cv::NORM_INF), 0) << "mode " << mode;
        ASSERT_TRUE(p.makeJobPicture(whiteHole, QSizeF(2.05, 4.15), QTransform(), 0.1, scaled));
        EXPECT_EQ(scaled.at<cv::Vec4b>(7, 3)[3], 0) << "mode " << mode;
    }
}

TEST(VgImagePipeline, DecomposeTransform)
{
    // The angle has the opposite sign to QTransform::rotate, so a turn of 30 reads as -30. Scales
    // come out positive with mirroring in flags. A vertical mirror equals a horizontal one plus
    // half a turn, and the last case expects the reading with the small angle.
    const struct { QTransform t; double sx; double sy; float angle; bool h; bool v; } cases[] = {
        {QTransform(), 1, 1, 0, false, false},
        {QTransform(-1, 0, 0, 1, 0, 0), 1, 1, 0, true, false},
        {QTransform(1, 0, 0, -1, 0, 0), 1, 1, 0, false, true},
        {QTransform(0, 1, -1, 0, 0, 0), 1, 1, -90, false, false},
        {QTransform::fromScale(3, 0.5) * QTransform().rotate(30), 3, 0.5, -30, false, false},
        {QTransform::fromScale(-3, 0.5) * QTransform().rotate(30), 3, 0.5, -30, true, false},
        {QTransform::fromScale(3, -0.5) * QTransform().rotate(30), 3, 0.5, -30, false, true},
    };
    for (const auto& c : cases) {
        const VgImagePipeline::Placement p = VgImagePipeline::decomposeTransform(c.t);
        EXPECT_NEAR(p.sx, c.sx, 1e-12);
        EXPECT_NEAR(p.sy, c.sy, 1e-12);
        // The angle is a float, hence the wider tolerance than for the scales.
        EXPECT_NEAR(p.angle, c.angle, 1e-4);
        EXPECT_EQ(p.mirrorHorizontal, c.h);
        EXPECT_EQ(p.mirrorVertical, c.v);
    }
}

TEST(VgImagePipeline, MirrorAndTurnMovePixels)
{
    // A black mark at the top-left of a white picture, engraved in grey mode.
    cv::Mat picture(20, 40, CV_8UC4, cv::Scalar(255, 255, 255, 255));
    picture(cv::Rect(0, 0, 4, 4)).setTo(cv::Scalar(0, 0, 0, 255));
    const VgImagePipeline p(withMode(3));
    // Takes x before y, whereas cv::Mat::at takes the row first.
    const auto darkAt = [](const cv::Mat& m, int x, int y) { return m.at<cv::Vec4b>(y, x)[0] < 128; };

    // The picture's first line is the job's second: an even count gets a blank line above.
    cv::Mat scaled;
    ASSERT_TRUE(p.makeJobPicture(picture, QSizeF(4, 2), QTransform(-1, 0, 0, 1, 0, 0), 0.1, scaled));
    ASSERT_EQ(scaled.rows, 21);
    // The added top line is white in colour and transparent in alpha, so it differs from white
    // picture content, whose alpha is 255.
    EXPECT_EQ(scaled.at<cv::Vec4b>(0, 39), cv::Vec4b(255, 255, 255, 0));
    EXPECT_TRUE(darkAt(scaled, 39, 1));
    EXPECT_FALSE(darkAt(scaled, 0, 1));

    // Turned 90 degrees clockwise on screen: the top-left corner goes to the top-right.
    ASSERT_TRUE(p.makeJobPicture(picture, QSizeF(4, 2), QTransform(0, 1, -1, 0, 0, 0), 0.1, scaled));
    // The picture is 40 x 20, so the turned one is 20 columns wide and the mark ends up at column
    // 19.
    ASSERT_EQ(scaled.cols, 20);
    EXPECT_TRUE(darkAt(scaled, 19, 1));
    EXPECT_FALSE(darkAt(scaled, 0, 1));

    // At 30 degrees the corners outside the picture are white and transparent.
    const cv::Mat turned = VgImagePipeline::rotateImage(picture, 30.0f);
    // The box around the turned picture is 34.6 + 10 = 45 wide and 20 + 17.3 = 37 high, rounded to
    // the nearest pixel.
    EXPECT_EQ(turned.cols, 45);
    EXPECT_EQ(turned.rows, 37);
    EXPECT_EQ(turned.at<cv::Vec4b>(0, 0), cv::Vec4b(255, 255, 255, 0));
    EXPECT_EQ(turned.at<cv::Vec4b>(turned.rows - 1, turned.cols - 1), cv::Vec4b(255, 255, 255, 0));
    EXPECT_EQ(turned.at<cv::Vec4b>(turned.rows / 2, turned.cols / 2)[3], 255);
}

TEST(VgImagePipeline, DpiSize)
{
    const cv::Size current(50, 30);
    // 254 dots per inch is 10 per millimetre, so 10 x 5 mm gives 100 x 50.
    EXPECT_EQ(VgImagePipeline::dpiSize(QSizeF(10, 5), QTransform(), 254, current), cv::Size(100, 50));
    // 1270 dots per inch would give 500 x 250, but each side is held to four times the current 50
    // x 30.
    EXPECT_EQ(VgImagePipeline::dpiSize(QSizeF(10, 5), QTransform(), 1270, current), cv::Size(200, 120));
    // A resolution of 0 still yields one pixel per side and not an empty size.
    EXPECT_EQ(VgImagePipeline::dpiSize(QSizeF(10, 5), QTransform(), 0, current), cv::Size(1, 1));
    // Scaling counts but turning does not: the sides are 20 x 5 mm along the picture's own axes,
    // which is 100 x 25 at 5 dots per millimetre, with no swap.
    EXPECT_EQ(VgImagePipeline::dpiSize(QSizeF(10, 5), QTransform::fromScale(2, 1) * QTransform().rotate(90), 127, current),
              cv::Size(100, 25));
}

TEST(VgImagePipeline, ReplayEdits)
{
    cv::Mat source(10, 20, CV_8UC4, cv::Scalar(200, 100, 50, 255));
    const cv::Mat plain = VgImagePipeline::replayEdits(source, {});
    // Even without edits the result has its own buffer, so changing it cannot touch the source.
    EXPECT_NE(plain.data, source.data);
    EXPECT_EQ(cv::norm(plain, source, cv::NORM_INF), 0);

    // Erase a horizontal line at row 3 (the stroke is given relative to a rectangle at (5, 1)),
    // crop past the right and bottom edges, then clear what the wand reaches from (0, 0).
    const VgImageEditOps ops{VgImageEditOp::eraseStroke({7, 4.9}, {30, 4.2}, 1.9, QRectF(5, 1, 20, 10)),
                             VgImageEditOp::crop(QRectF(12, 2, 40, 40), QRectF(10, 0, 20, 10)),
                             VgImageEditOp::magicWand({0.7, 0.2}, 1)};
    const cv::Mat edited = VgImagePipeline::replayEdits(source, ops);
    EXPECT_EQ(edited.cols, 18);
    EXPECT_EQ(edited.rows, 8);
    // After the crop the erased row is row 1; the wand from (0, 0) clears everything above it and
    // stops at the transparent black line, whose colour differs.
    EXPECT_EQ(edited.at<cv::Vec4b>(1, 5), cv::Vec4b(0, 0, 0, 0));
    EXPECT_EQ(edited.at<cv::Vec4b>(0, 5), cv::Vec4b(0, 0, 0, 0));
    // The erased line spans the full width after the crop, so the wand finds no way round it and
    // the rows below keep their colour.
    EXPECT_EQ(edited.at<cv::Vec4b>(2, 5), cv::Vec4b(200, 100, 50, 255));
    // The source still has its colour in the row that was erased in the copy.
    EXPECT_EQ(source.at<cv::Vec4b>(3, 5), cv::Vec4b(200, 100, 50, 255));

    const cv::Mat grey = VgImagePipeline::greyOf(edited);
    EXPECT_EQ(grey.type(), CV_8UC1);
}

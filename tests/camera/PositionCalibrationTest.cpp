/*
 * Checks the path from four clicked marks to a rectified top view, with synthetic photos whose
 * geometry is known in advance. Camera records without lens distortion keep photo pixels where
 * they are, so a known perspective matrix can stand in for the real bed and predict where each
 * mark must appear. The camera tests set resolution and records first, then rectify and inspect
 * the picture or the signals. Separate cases pin the arithmetic for target placement, material
 * height and image size, and the inputs that must be refused.
 */
#include "CardPhotos.h"
#include "camera/CardCalibration.h"
#include "camera/VgCamera.h"
#include "imageedit/ImageConversion.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

namespace {

// Focal length 1000 with the centre at (640, 480) suits a 1280 x 960 photo. Zero distortion and
// equal old and new matrices make lens correction an identity, so errors found later come from the
// perspective step. WorldMatrix stays empty, which the refusal test relies on.
VgCameraConfig pinholeRecord()
{
    VgCameraConfig record;
    record.CameraMatrix = (cv::Mat_<double>(3, 3) << 1000, 0, 640, 0, 1000, 480, 0, 0, 1);
    record.DistCoeffs = cv::Mat::zeros(1, 5, CV_64F);
    // A plain cv::Mat assignment would share the pixel data; the clone keeps the two matrices
    // independent.
    record.NewCameraMatrix = record.CameraMatrix.clone();
    return record;
}

// Work-area millimetres (400 x 300, y down) seen by a slightly tilted camera of 1280 x 960 pixels.
cv::Mat bedToPhoto()
{
    // The two corner lists pair up by index, clockwise from the top left as seen with y down, so
    // (400, 0) mm lands on pixel (1215, 60). Reordering only one list would twist the mapping.
    const std::vector<cv::Point2f> mm{{0, 0}, {400, 0}, {400, 300}, {0, 300}};
    const std::vector<cv::Point2f> px{{70, 40}, {1215, 60}, {1190, 920}, {85, 905}};
    return cv::getPerspectiveTransform(mm, px);
}

// OpenCV transforms arrays of points, so the single point is wrapped in a vector and unwrapped
// again; the division by the third coordinate happens inside.
cv::Point2f toPhoto(const cv::Mat& mmToPixel, const cv::Point2f& mm)
{
    std::vector<cv::Point2f> out;
    cv::perspectiveTransform(std::vector<cv::Point2f>{mm}, out, mmToPixel);
    return out[0];
}

} // namespace

TEST(PositionCalibration, MarkTargetsOfALargePhoto)
{
    // The width would allow 3264 / 400 = 8.16 pixels per millimetre, but the height only 2448 /
    // 415 = 5.9; the whole number below the smaller one is 5.
    EXPECT_EQ(CardCalibration::pixelsPerMm(3264, 2448, 400, 415), 5);
    const std::vector<cv::Point2f> targets = CardCalibration::markTargets(3264, 2448, 400, 415, 90);
    // At 5 pixels per millimetre the bed is 2000 x 2075 with its centre at (1000, 1037), and 90 mm
    // is 450 pixels: x is 1000 - 450 = 550 or 1450, y is 1037 + 450 = 1487 or 587. The order
    // starts at the lower left and runs to lower right, upper right, upper left.
    const std::vector<cv::Point2f> expected{{550, 1487}, {1450, 1487}, {1450, 587}, {550, 587}};
    EXPECT_EQ(targets, expected);
    EXPECT_EQ(CardCalibration::markTargets(3264, 2448, 400, 415, 60)[0], cv::Point2f(700, 1337));
}

TEST(PositionCalibration, PointsMustBeClickedInOrder)
{
    VgCamera camera;
    const auto place = [&](QList<QPointF> points) {
        for (int i = 0; i < 4; ++i)
            camera.setPielPos(i, points[i]);
    };
    // The accepted order is top left, top right, bottom right, bottom left; 0 means accepted.
    place({{10, 10}, {100, 12}, {98, 95}, {12, 96}});
    EXPECT_EQ(camera.checkPoints(), 0);
    place({{100, 12}, {10, 10}, {98, 95}, {12, 96}});
    EXPECT_EQ(camera.checkPoints(), 1);
    // The second point must lie to the right of the first: an equal x of 10 is refused just like
    // the swapped pair above.
    place({{10, 10}, {10, 12}, {98, 95}, {12, 96}});
    EXPECT_EQ(camera.checkPoints(), 1);
    // Indices outside the four points are ignored, while deleting a valid one puts it back to (0,
    // 0).
    camera.setPielPos(7, QPointF(1, 1));
    camera.deletePielPos(-1);
    camera.deletePielPos(2);
    EXPECT_EQ(camera.pixelPoint(2), QPointF(0, 0));
}

TEST(PositionCalibration, AMarkLandsOnItsMillimetre)
{
    QTemporaryDir dir;
    VgCamera camera;
    camera.setAppDir(dir.path());
    camera.setResolutionWidth(1280);
    camera.setResolutionHeight(960);
    camera.setCalibrationConfig(pinholeRecord());
    const cv::Mat mmToPixel = bedToPhoto();
    const std::vector<cv::Point2f> marks{{110, 60}, {290, 60}, {290, 240}, {110, 240}};
    // The probe is drawn in the photo but never clicked, so it tests the fitted matrix away from
    // the points that defined it.
    const cv::Point2f probe(320, 200);
    std::vector<cv::Point2f> dots = marks;
    dots.push_back(probe);
    const cv::Mat photo = cardphotos::bedPhoto(mmToPixel, cv::Size(1280, 960), dots, 3.0);
    for (int i = 0; i < 4; ++i) {
        const cv::Point2f click = toPhoto(mmToPixel, marks[i]);
        camera.setPielPos(i, QPointF(click.x, click.y));
    }
    ASSERT_EQ(camera.checkPoints(), 0);
    // The clicks must be in place before this call, which derives the world matrix from them and
    // stores the height 5 in the current record.
    ASSERT_TRUE(camera.genWorldMatirx(400, 300, 5));
    EXPECT_TRUE(camera.getWorldStatus());
    EXPECT_EQ(camera.getCrrConfig().thickness, 5);
    EXPECT_TRUE(camera.getCrrConfig().IsSave);

    QSignalSpy old(&camera, &VgCamera::oldVersionWarning);
    QSignalSpy ready(&camera, &VgCamera::worldPictureReady);
    const QVariant result = camera.transNowPicToWorld(matToQImage(photo), "Cam", 400, 300, 5);
    ASSERT_TRUE(result.isValid());
    const QImage top = result.value<QImage>();
    // The returned picture has 3 pixels per millimetre: 400 x 300 mm becomes 1200 x 900. The one
    // sent with the signal has 1 pixel per millimetre.
    EXPECT_EQ(top.size(), QSize(1200, 900));
    EXPECT_EQ(camera.getTransState(), 1);
    EXPECT_EQ(old.count(), 0);
    ASSERT_EQ(ready.count(), 1);
    EXPECT_EQ(ready.at(0).at(1).value<QImage>().size(), QSize(400, 300));
    EXPECT_TRUE(QFile::exists(dir.path() + "/image/cam.jpg"));

    cv::Mat topMat = qImageToMat(top);
    if (topMat.channels() == 4)
        cv::cvtColor(topMat, topMat, cv::COLOR_BGRA2BGR);
    // Millimetres times 3 give the expected pixel, so the probe at (320, 200) is sought around
    // (960, 600). Dividing the centroid by 3 puts the tolerance at 1 mm, or 3 pixels.
    for (const cv::Point2f& mm : {probe, marks[0], marks[2]}) {
        const cv::Point2f found = cardphotos::darkCentroid(topMat, mm * 3.0f, 12);
        EXPECT_NEAR(found.x / 3.0, mm.x, 1.0) << mm;
        EXPECT_NEAR(found.y / 3.0, mm.y, 1.0) << mm;
    }
}

namespace {

// A camera of 1280 x 960 pixels whose current record maps the photo straight onto the bed.
void lookStraightDown(VgCamera& camera, double thickness)
{
    camera.setResolutionWidth(1280);
    camera.setResolutionHeight(960);
    VgCameraConfig record = pinholeRecord();
    record.WorldMatrix = cv::Mat::eye(3, 3, CV_64F);
    record.thickness = thickness;
    record.From = 0;
    record.To = 10;
    camera.setCrrConfig(record);
    camera.setCalibrationConfig(record);
}

} // namespace

TEST(PositionCalibration, PhotosThatCannotBeRectified)
{
    VgCamera camera;
    lookStraightDown(camera, 0);
    QSignalSpy old(&camera, &VgCamera::oldVersionWarning);
    QImage photo(1280, 960, QImage::Format_RGB32);
    photo.fill(Qt::gray);
    // A photo one pixel narrower than the set resolution and an empty camera name are both refused
    // before any warning about the record's age is raised.
    EXPECT_FALSE(camera.transNowPicToWorld(photo.copy(0, 0, 1279, 960), "Cam", 400, 300, 0).isValid());
    EXPECT_FALSE(camera.transNowPicToWorld(photo, "", 400, 300, 0).isValid());
    EXPECT_EQ(old.count(), 0);
    // Zero thickness only warns; the photo is still rectified.
    EXPECT_TRUE(camera.transNowPicToWorld(photo, "Cam", 400, 300, 0).isValid());
    EXPECT_EQ(old.count(), 1) << "a record without its height is of the older format";
    EXPECT_EQ(camera.getTransState(), 1);
}

namespace {

// Pixels of a picture whose blue outweighs their red; a photo of red-brown wood has none.
int bluerPixels(const QImage& picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_RGB32);
    int bluer = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            bluer += qBlue(argb.pixel(x, y)) > qRed(argb.pixel(x, y)) ? 1 : 0;
    return bluer;
}

} // namespace

TEST(PositionCalibration, ColoursKeepTheirPlaceInEveryPhotoFormat)
{
    VgCamera camera;
    lookStraightDown(camera, 5);
    QImage wood(1280, 960, QImage::Format_RGB32);
    wood.fill(qRgb(200, 90, 20));
    // These formats store red and blue in different byte orders. Swapped channels would turn (200,
    // 90, 20) into (20, 90, 200), which both the centre pixel and the blue count would show; black
    // borders do not count, as their blue equals their red.
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGB888, QImage::Format_RGBX8888}) {
        const QImage photo = wood.convertToFormat(format);
        const QImage top = camera.transNowPicToWorld(photo, "Cam", 400, 300, 5).value<QImage>();
        ASSERT_FALSE(top.isNull()) << format;
        EXPECT_EQ(top.pixel(top.width() / 2, top.height() / 2), qRgb(200, 90, 20)) << format;
        EXPECT_EQ(bluerPixels(top), 0) << format;
        const QImage corrected = camera.corectImage(photo, "Cam").value<QImage>();
        EXPECT_EQ(corrected.pixel(640, 480), qRgb(200, 90, 20)) << format;
    }
}

TEST(PositionCalibration, CalibrationHeightAndScale)
{
    struct Case
    {
        double thickness, from, to, height;
    };
    // A non-zero thickness wins. Otherwise the upper end of the range is used, except that the
    // range 0 to 10 gives 7.
    const Case cases[] = {{0, 0, 10, 7}, {0, 0, 8, 8}, {0, 1, 10, 10}, {5, 0, 10, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(CardCalibration::calibrationHeight(c.thickness, c.from, c.to), c.height) << c.to;
    EXPECT_EQ(CardCalibration::heightScale(180, 7, 7), 1.0);
    // The scale follows (first - second) / (first - third), here (190 - 10) / (190 - 0). A third
    // value equal to or above the first leaves no positive divisor, so no scale is returned.
    EXPECT_NEAR(*CardCalibration::heightScale(190, 10, 0), 180.0 / 190.0, 1e-12);
    EXPECT_FALSE(CardCalibration::heightScale(180, 5, 180).has_value());
    EXPECT_FALSE(CardCalibration::heightScale(190, 5, 250).has_value());
}

TEST(PositionCalibration, WorldMatrixNeedsAResolution)
{
    VgCamera camera;
    VgCameraConfig start = pinholeRecord();
    start.thickness = 1.5;
    camera.setCalibrationConfig(start);
    for (int i = 0; i < 4; ++i)
        camera.setPielPos(i, QPointF(10 * i, 5 * i));
    // No width or height was set on this camera. The refusal must come before the record is
    // touched, so thickness stays 1.5 instead of becoming 5.
    EXPECT_FALSE(camera.genWorldMatirx(400, 300, 5));
    EXPECT_EQ(camera.getCalibrationConfig().thickness, 1.5) << "a refused calibration changes nothing";
    EXPECT_FALSE(camera.getCalibrationConfig().getWorldStatus());
}

TEST(PositionCalibration, PositionTransDividesByTheThirdRow)
{
    VgCamera camera;
    VgCameraConfig record;
    record.WorldMatrix = (cv::Mat_<double>(3, 3) << 2, 0, 10, 0, 2, 20, 0, 0, 2);
    camera.setCrrConfig(record);
    // The raw product is (2*3 + 10, 2*4 + 20, 2) = (16, 28, 2); dividing by the last value gives
    // (8, 14).
    EXPECT_EQ(camera.position_trans(cv::Point3f(3, 4, 1)), cv::Point2f(8, 14));
}

TEST(PositionCalibration, CorrectionAddsATenthOfHeight)
{
    VgCamera camera;
    const cv::Mat photo(2448, 3264, CV_8UC3, cv::Scalar(90, 90, 90));
    cv::Mat out;
    camera.correct(pinholeRecord(), photo, out);
    EXPECT_EQ(out.cols, 3264);
    // 2448 * 1.1 is 2692.8, cut to 2692; the width is unchanged.
    EXPECT_EQ(out.rows, 2692);
}

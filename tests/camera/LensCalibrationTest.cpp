/*
 * Runs the lens calibration on drawn card photos whose lens is known, so the solved matrix can be
 * compared with the true one. Photos go into numbered slots through calibrateImage, which sets a
 * flag and a score per slot; genCamerMatirx then solves over the collected views and reports
 * through a callback, and the result is read from the calibration record. The refusal tests pin
 * down what survives a bad photo, a clear or a solve with no views.
 */
#include "CardPhotos.h"
#include "camera/CardCalibration.h"
#include "camera/VgCamera.h"
#include "imageedit/ImageConversion.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(LensCalibration, ScoreFromTheReprojectionError)
{
    // The score is 100 * (1 - rms) kept within 1 to 99: 0.25 gives 75, 0.0 would give 100 but
    // stays at 99, and 1.3 would be negative but gives 1.
    const std::pair<double, int> cases[] = {{0.25, 75}, {0.004, 99}, {0.0, 99}, {1.3, 1}, {1.0, 1}, {0.995, 1}, {0.5, 50}};
    for (const auto& [rms, score] : cases)
        EXPECT_EQ(CardCalibration::scoreFromRms(rms), score) << rms;
}

TEST(LensCalibration, NineViewsGiveBackTheLens)
{
    const cardphotos::Lens lens = cardphotos::referenceLens();
    VgCamera camera;
    camera.setResolutionWidth(cardphotos::photoSize().width);
    camera.setResolutionHeight(cardphotos::photoSize().height);
    QSignalSpy marks(&camera, &VgCamera::sigCalibMarksChanged);
    const std::vector<cardphotos::Pose> poses = cardphotos::ninePoses();
    for (int i = 0; i < 9; ++i) {
        const QImage photo = matToQImage(cardphotos::cardPhoto(lens, poses[i], cardphotos::photoSize()));
        ASSERT_TRUE(camera.calibrateImage(i, photo)) << "view " << i;
        EXPECT_TRUE(camera.calibImageFlag(i));
    }
    EXPECT_EQ(marks.count(), 9);
    const QVariantMap scores = camera.calibMarks();
    ASSERT_EQ(scores.size(), 9);
    for (int i = 0; i < 9; ++i) {
        const QVariant score = scores.value(QString::number(i));
        EXPECT_EQ(score.userType(), QMetaType::Int);
        EXPECT_GE(score.toInt(), 70) << "a clean photo scores green";
    }

    bool finished = false;
    bool solved = false;
    camera.genCamerMatirx([&](bool ok) {
        finished = true;
        solved = ok;
    });
    // The callback may come later, so the wait keeps the event loop running until it has fired.
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 60000));
    ASSERT_TRUE(solved);
    const VgCameraConfig record = camera.getCalibrationConfig();
    const cv::Mat& found = record.CameraMatrix;
    // These entries are the two focal lengths and the principal point, each allowed 1% off; the
    // first distortion coefficient gets an absolute margin instead.
    for (const auto& [r, c] : {std::pair{0, 0}, {1, 1}, {0, 2}, {1, 2}})
        EXPECT_NEAR(found.at<double>(r, c), lens.cameraMatrix.at<double>(r, c), 0.01 * lens.cameraMatrix.at<double>(r, c))
            << r << "," << c;
    EXPECT_NEAR(record.DistCoeffs.at<double>(0, 0), lens.distCoeffs.at<double>(0, 0), 0.02);
    EXPECT_TRUE(record.getCalibration());
    EXPECT_EQ(record.LaserModule, "unknown");
}

TEST(LensCalibration, RefusedPhotosKeepTheSlotsScores)
{
    VgCamera camera;
    const cardphotos::Lens lens = cardphotos::referenceLens();
    const QImage card = matToQImage(cardphotos::cardPhoto(lens, cardphotos::ninePoses()[0], cardphotos::photoSize()));
    ASSERT_TRUE(camera.calibrateImage(4, card));
    const QVariantMap before = camera.calibMarks();

    // Slots run from 0 to 8, so 9 and -1 lie just outside.
    EXPECT_FALSE(camera.calibrateImage(9, card));
    EXPECT_FALSE(camera.calibrateImage(-1, card));
    EXPECT_FALSE(camera.calibrateImage(2, QVariant()));
    EXPECT_FALSE(camera.calibrateImage(2, QString("file:///no/such/photo.jpg")));
    QImage blank(640, 480, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_FALSE(camera.calibrateImage(4, blank));
    // A photo without a card clears the slot's flag but leaves its earlier score, so flag and
    // score can disagree.
    EXPECT_FALSE(camera.calibImageFlag(4));
    EXPECT_EQ(camera.calibMarks(), before);
    EXPECT_FALSE(camera.getChessboardCorners(12, card));

    // An empty name clears nothing; a named clear empties the scores and leaves the flags.
    camera.calibrationClear("");
    EXPECT_EQ(camera.calibMarks(), before);
    ASSERT_TRUE(camera.calibrateImage(4, card));
    camera.calibrationClear("Cam");
    EXPECT_TRUE(camera.calibMarks().isEmpty());
    EXPECT_TRUE(camera.calibImageFlag(4)) << "flags are the dialog's to reset";
}

TEST(LensCalibration, SolveWithoutViewsReportsFailure)
{
    VgCamera camera;
    camera.setResolutionWidth(1280);
    camera.setResolutionHeight(960);
    const VgCameraConfig before = camera.getCalibrationConfig();
    bool finished = false;
    // Starts as true so that only a callback reporting false can satisfy the check below.
    bool solved = true;
    camera.genCamerMatirx([&](bool ok) {
        finished = true;
        solved = ok;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 10000));
    EXPECT_FALSE(solved);
    EXPECT_FALSE(camera.getCalibrationConfig().getCalibration());
}

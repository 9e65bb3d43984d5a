// The camera calibration's hot paths: one 3264 x 2448 photo turned into a top view of a
// 400 x 415 mm work area, and the lens solve of nine card views.
#include "camera/CardCalibration.h"
#include "camera/VgCamera.h"

#include <QImage>

#include <benchmark/benchmark.h>
#include <opencv2/calib3d.hpp>

namespace camerabench {

const cv::Mat& lensMatrix()
{
    // Focal length 2600 pixels, with the optical centre at half of 3264 x 2448.
    static const cv::Mat matrix = (cv::Mat_<double>(3, 3) << 2600, 0, 1632, 0, 2600, 1224, 0, 0, 1);
    return matrix;
}

const cv::Mat& lensDistortion()
{
    // In OpenCV's order k1, k2, p1, p2, k3.
    static const cv::Mat coefficients = (cv::Mat_<double>(1, 5) << -0.15, 0.06, 0.0005, -0.0003, 0.0);
    return coefficients;
}

void TopViewOfALargePhoto(benchmark::State& state)
{
    VgCamera camera;
    camera.setResolutionWidth(3264);
    camera.setResolutionHeight(2448);
    VgCameraConfig record;
    // Copying a cv::Mat shares its pixels, so clones keep the record from writing into the static
    // matrices.
    record.CameraMatrix = lensMatrix().clone();
    record.DistCoeffs = lensDistortion().clone();
    record.NewCameraMatrix = lensMatrix().clone();
    const std::vector<cv::Point2f> marks{{1100, 700}, {2200, 720}, {2180, 1750}, {1090, 1730}};
    record.WorldMatrix = CardCalibration::worldMatrix(marks, CardCalibration::markTargets(3264, 2448, 400, 415, 90));
    record.thickness = 5;
    record.IsCalibration = true;
    camera.setCrrConfig(record);
    QImage photo(3264, 2448, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            row[x] = qRgb((x * 7) & 255, (y * 5) & 255, ((x + y) * 3) & 255);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(camera.transNowPicToWorld(photo, QStringLiteral("Cam"), 400, 415, 5));
}
BENCHMARK(TopViewOfALargePhoto)->Unit(benchmark::kMillisecond);

void NineViewSolve(benchmark::State& state)
{
    const std::vector<cv::Point3f> grid = CardCalibration::gridPoints();
    std::vector<std::vector<cv::Point2f>> views;
    // The fixed seed gives the same noise, and so the same views to solve, on every run.
    cv::RNG noise(3);
    for (int i = 0; i < 9; ++i) {
        // i % 3 and i / 3 walk a 3 x 3 set of tilts of -0.3, 0 or 0.3 radians: view 5 gets (0.3,
        // 0, 0.25).
        const cv::Vec3d rvec(0.3 * ((i % 3) - 1), 0.3 * ((i / 3) - 1), 0.05 * i);
        cv::Matx33d rotation;
        cv::Rodrigues(rvec, rotation);
        // Subtracting the rotated point (28, 40, 0) makes that card point land on the chosen spot
        // whatever the tilt. In view 5 it lies at (60, 0, 300), which projects to x = 2600 * 60 /
        // 300 + 1632 = 2152 before distortion.
        const cv::Vec3d tvec = cv::Vec3d(60.0 * ((i % 3) - 1), 40.0 * ((i / 3) - 1), 300) - rotation * cv::Vec3d(28, 40, 0);
        std::vector<cv::Point2f> centres;
        cv::projectPoints(grid, rvec, tvec, lensMatrix(), lensDistortion(), centres);
        // Noise of 0.05 pixels standard deviation keeps the views from fitting the lens model
        // exactly.
        for (cv::Point2f& c : centres)
            c += cv::Point2f(static_cast<float>(noise.gaussian(0.05)), static_cast<float>(noise.gaussian(0.05)));
        views.push_back(centres);
    }
    // The views are built once before the loop, so only the solve is timed.
    for (auto _ : state)
        benchmark::DoNotOptimize(CardCalibration::solveViews(views, cv::Size(3264, 2448)));
}
BENCHMARK(NineViewSolve)->Unit(benchmark::kMillisecond);

} // namespace camerabench

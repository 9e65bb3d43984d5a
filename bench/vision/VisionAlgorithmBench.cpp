// Milliseconds per laser spot search in a camera frame and per intelligent filling of ten
// workpieces (the background removal answered by the loopback fake service).
#include "source/intelligentFilling/IntelligentFilling.h"
#include "source/logger/Logger.h"
#include "source/modelInference/BackgroundRemoval.h"
#include "source/qm22proAlgorithm/Calibration.h"
#include "tests/fakes/FakeRmbgService.h"

#include <benchmark/benchmark.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

void spotSearch(benchmark::State& state)
{
    // cv::Mat takes rows before columns, so the frame is 3280 wide and 2460 high. Colours are in
    // BGR order, which makes the spot below red.
    cv::Mat frame(2460, 3280, CV_8UC3, cv::Scalar::all(128));
    cv::circle(frame, {2000, 1600}, 8, cv::Scalar(0, 0, 255), cv::FILLED); // dim path: the costlier one
    cv::Point spot;
    for (auto _ : state)
        benchmark::DoNotOptimize(getSpotCoord(frame, spot));
}
BENCHMARK(spotSearch)->Unit(benchmark::kMillisecond)->UseRealTime();

// A letter F turned by `degrees` about `centre`.
std::vector<cv::Point> letterF(cv::Point2d centre, double degrees)
{
    const std::vector<cv::Point2d> outline = {{0, 0}, {160, 0}, {160, 40}, {40, 40}, {40, 100}, {110, 100}, {110, 140}, {40, 140},
        {40, 240}, {0, 240}};
    const double turn = degrees * CV_PI / 180;
    std::vector<cv::Point> points;
    for (const cv::Point2d& vertex : outline) {
        // (80, 120) is the middle of the outline's 160 x 240 box, so the letter turns about its
        // own middle. Unturned at centre (200, 200), the vertex (0, 0) becomes (-80, -120) and
        // lands on (120, 80).
        const cv::Point2d d = vertex - cv::Point2d(80, 120);
        points.emplace_back(cvRound(centre.x + d.x * std::cos(turn) - d.y * std::sin(turn)),
            cvRound(centre.y + d.x * std::sin(turn) + d.y * std::cos(turn)));
    }
    return points;
}

void filling(benchmark::State& state)
{
    // mkdtemp replaces the X's in place, so the pattern has to be a writable string and holds the
    // folder's name afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "vision-bench-XXXXXX").string();
    const std::filesystem::path folder = mkdtemp(pattern.data()) ? pattern : std::filesystem::temp_directory_path().string();
    const std::filesystem::path previous = std::filesystem::current_path();
    // The files below are written under relative names, so the folder must be entered first. The
    // working directory belongs to the whole process and is put back at the end.
    std::filesystem::current_path(folder);
    {
        // The inner scope ends the service before the folder is left and deleted.
        fakes::FakeRmbgService service;
        service.writeAuthority("authority.pem");
        modelInference::setCaCertificateFile((folder / "authority.pem").string());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the logger starts. The raw string is split to insert the service's host name.
        std::ofstream("configComputerVision.json") << R"({"configLogger": {"logPriority": "WARN"}, "configModelInference": {
            "useCUDA": false, "IPv4Address": "127.0.0.1", "port": 8000, "networkDomainName": ")"
                                                   << service.host() << R"(", "route": "/ai/intelligentFilling/"}})";
        logger::initialize(".", ".");

        // Ten workpieces on a 4 x 3 grid of 400 px cells, the first the reference.
        std::vector<std::vector<cv::Point>> shapes;
        // Column is i % 4 and row i / 4: workpiece 5 is centred on (600, 600) and turned by 185
        // degrees. The corners lie at most 144 px from the centre, so at any angle a letter stays
        // inside its cell and touches no neighbour.
        for (int i = 0; i < 10; ++i)
            shapes.push_back(letterF({200.0 + 400 * (i % 4), 200.0 + 400 * (i / 4)}, i * 37.0));
        cv::Mat mask = cv::Mat::zeros(1200, 1600, CV_8UC1);
        cv::fillPoly(mask, shapes, cv::Scalar(255));
        std::vector<uchar> png;
        cv::imencode(".png", mask, png);
        // The service answers with this ready mask, so the picture sent can be plain grey. It has
        // the same 1600 x 1200 size as the mask.
        service.reply(200, std::string(png.begin(), png.end()));
        // Surrounds the first cell's workpiece, which spans 120 to 280 across and 80 to 320 down.
        const std::vector<cv::Point> box = {{40, 40}, {40, 360}, {360, 360}, {360, 40}};
        const cv::Mat picture(1200, 1600, CV_8UC3, cv::Scalar::all(60));
        std::size_t found = 0;
        for (auto _ : state) {
            std::vector<cv::Mat_<double>> matrices;
            // Each iteration gets its own copy of the picture, so nothing done to it can carry
            // over; the copying is part of the measured time.
            if (itgf::intelligentFilling(picture.clone(), box, {0, 0}, 0.0, matrices) != 0)
                state.SkipWithError("intelligent filling failed");
            found = matrices.size();
        }
        // One is added for the reference workpiece: nine matrices make ten workpieces.
        state.counters["workpieces"] = static_cast<double>(found + 1);
        logger::terminate();
        modelInference::setCaCertificateFile("");
    }
    // The process leaves the folder before it is deleted. The error_code overload reports a failed
    // removal without throwing.
    std::filesystem::current_path(previous);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(filling)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

// Milliseconds per outline search of a full-size bed photo with a sheet and some clutter on it.
#include "camera/MaterialOutline.h"

#include <benchmark/benchmark.h>
#include <iostream>
#include <opencv2/imgproc.hpp>

namespace outlinebench {

void OutlineOfALargePhoto(benchmark::State& state)
{
    cv::Mat photo(2448, 3264, CV_8UC3);
    cv::RNG noise(7);
    noise.fill(photo, cv::RNG::NORMAL, cv::Scalar(40, 40, 40), cv::Scalar(6, 6, 6));
    cv::rectangle(photo, cv::Rect(900, 700, 1500, 1100), cv::Scalar(200, 205, 210), cv::FILLED);
    cv::circle(photo, cv::Point(1600, 1200), 120, cv::Scalar(60, 60, 60), 8);
    std::vector<cv::Point> outline;
    // The search writes one line a call; the console is not what is measured.
    std::cout.setstate(std::ios::failbit);
    for (auto _ : state)
        benchmark::DoNotOptimize(vg::vision::detectMaterialOutline(photo, outline));
    std::cout.clear();
}
BENCHMARK(OutlineOfALargePhoto)->Unit(benchmark::kMillisecond);

} // namespace outlinebench

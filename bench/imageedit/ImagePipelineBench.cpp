// A 4000 x 4000 photo made into a job picture: tone, gamma, resample to the line grid, dither,
// alpha, turn; and the full-resolution preview that every settings change recomputes.
#include "document/VgImagePipeline.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace {

// Smooth gradients with fine noise, like a photo: dithering has real work in every pixel.
const cv::Mat& photo()
{
    static const cv::Mat picture = [] {
        cv::Mat m(4000, 4000, CV_8UC4);
        cv::RNG rng(12345);
        for (int y = 0; y < m.rows; ++y) {
            cv::Vec4b* row = m.ptr<cv::Vec4b>(y);
            for (int x = 0; x < m.cols; ++x) {
                const int noise = rng.uniform(-20, 21);
                row[x] = cv::Vec4b(cv::saturate_cast<uchar>(x / 16 + noise), cv::saturate_cast<uchar>(y / 16 + noise),
                                   cv::saturate_cast<uchar>((x + y) / 32 + noise), 255);
            }
        }
        return m;
    }();
    return picture;
}

VgImagePipeline::Settings settings(int mode)
{
    VgImagePipeline::Settings s;
    s.mode = mode;
    s.contrastRatio = 10;
    s.brightness = 5;
    s.grayscale = 1.2;
    return s;
}

// 400 x 400 mm at 0.1 mm lines: a 4000 x 3999 job picture, turned by the given angle.
void BM_JobPicture(benchmark::State& state)
{
    const VgImagePipeline pipeline(settings(static_cast<int>(state.range(0))));
    const QTransform turn = QTransform().rotate(static_cast<double>(state.range(1)));
    cv::Mat scaled;
    for (auto _ : state) {
        pipeline.makeJobPicture(photo(), QSizeF(400, 400), turn, 0.1, scaled);
        benchmark::DoNotOptimize(scaled.data);
    }
    state.SetItemsProcessed(state.iterations() * photo().total());
}
BENCHMARK(BM_JobPicture)
    ->ArgNames({"mode", "angle"})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({0, 0})
    ->Args({1, 30})
    ->Unit(benchmark::kMillisecond);

void BM_PreviewAndProcessed(benchmark::State& state)
{
    const VgImagePipeline pipeline(settings(static_cast<int>(state.range(0))));
    cv::Mat grey;
    cv::Mat processed;
    for (auto _ : state) {
        pipeline.process(photo(), grey, processed);
        benchmark::DoNotOptimize(processed.data);
    }
    state.SetItemsProcessed(state.iterations() * photo().total());
}
BENCHMARK(BM_PreviewAndProcessed)->ArgName("mode")->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace

// Raster generation of a 4000 x 4000 picture at 10 lines/mm (a 400 mm square).
#include "GcodeBenchSupport.h"
#include "gcode/GcodeAdapter.h"

#include <opencv2/core.hpp>

namespace {

// Odd row count, as the producer prepares pictures; concentric grey rings give runs of every length.
cv::Mat ringPicture()
{
    cv::Mat image(4001, 4000, CV_8UC1);
    for (int r = 0; r < image.rows; ++r) {
        uchar* row = image.ptr<uchar>(r);
        for (int c = 0; c < image.cols; ++c) {
            const int dx = c - 2000;
            const int dy = r - 2000;
            row[c] = static_cast<uchar>(((dx * dx + dy * dy) / 4000) % 256);
        }
    }
    return image;
}

void BM_Raster4000Square(benchmark::State& state)
{
    const cv::Mat image = ringPicture();
    const bool greyscale = state.range(0) != 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        GcodeAdapter adapter(true, true, true);
        adapter.genHeader();
        adapter.setPower(800);
        adapter.setFeed(6000);
        adapter.genRaster(image, QRectF(0, 0, 400, 400.1), 0.1, 1.0, greyscale ? 0.0 : 1.0, 1.0);
        adapter.genFooter();
        const QStringList lines = adapter.gcodes();
        bytes = gcodeBytes(lines);
        benchmark::DoNotOptimize(lines.size());
    }
    reportGcodeThroughput(state, bytes);
}

} // namespace

BENCHMARK(BM_Raster4000Square)->Arg(0)->Arg(1)->ArgName("greyscale")->Unit(benchmark::kMillisecond);

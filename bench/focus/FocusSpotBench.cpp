// Milliseconds per decode and spot search of a 4160 x 3120 JPEG, as each calibration photo costs.
#include "focus/SpotPhoto.h"
#include "source/tools/ImageCodecs.h"

#include <QByteArray>
#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>
#include <vector>

namespace {

QByteArray largePhoto()
{
    // Mat takes rows before columns, so this is 4160 wide and 3120 high; the circle's centre is x
    // before y.
    cv::Mat photo(3120, 4160, CV_8UC3, cv::Scalar(40, 40, 45));
    cv::circle(photo, {2000, 1700}, 6, cv::Scalar(250, 250, 255), cv::FILLED);
    std::vector<uchar> bytes;
    codecs::encodeImage(".jpg", photo, bytes);
    // Copies the bytes, since the vector ends with this function.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
}

void decodeAndSearch(benchmark::State& state)
{
    // Encoded once outside the loop, so only the decode and search are timed.
    const QByteArray photo = largePhoto();
    for (auto _ : state) {
        const vg::focus::SpotPhoto result = vg::focus::measureSpotPhoto(photo);
        if (!result.decoded || result.code != 0)
            state.SkipWithError("no spot found");
        benchmark::DoNotOptimize(result.spot);
    }
}
// Wall time, so work done on other threads counts too.
BENCHMARK(decodeAndSearch)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// Milliseconds per barcode read of a full-size scan of the bed.
#include "camera/MaterialCodeScan.h"
#include "tests/camera/BarcodePictures.h"

#include <benchmark/benchmark.h>

namespace materialcodebench {

void DecodeALargeScan(benchmark::State& state)
{
    const QImage scan = barcodePictures::bedWithCode(QStringLiteral("https://materials.example/m?code=PLY-3mm"),
                                                     QSize(2560, 1920), QRect(1500, 900, 360, 360));
    for (auto _ : state)
        benchmark::DoNotOptimize(vg::camera::decodeBarcode(scan));
}
BENCHMARK(DecodeALargeScan)->Unit(benchmark::kMillisecond);

} // namespace materialcodebench

// Reading a job of 1,000,000 lines back for its segments and totals.
#include "GcodeBenchSupport.h"
#include "gcode/GcodeParser.h"

#include <QtMath>

namespace {

QStringList millionLineJob()
{
    QStringList lines = {"; Scorvane 1.8.1", "G00 G17 G40 G21 G54", "G90", "M4"};
    lines.reserve(1000000);
    for (int i = 0; lines.size() < 1000000; ++i) {
        const double x = 200.0 + 150.0 * qCos(i * 0.001);
        const double y = 200.0 + 150.0 * qSin(i * 0.0013);
        if (i % 50 == 0)
            lines << QStringLiteral("G0X%1Y%2").arg(x, 0, 'f', 3).arg(y, 0, 'f', 3);
        else
            lines << QStringLiteral("G1X%1Y%2S%3F1500").arg(x, 0, 'f', 3).arg(y, 0, 'f', 3).arg(i % 1000);
    }
    return lines;
}

void BM_ReadMillionLines(benchmark::State& state)
{
    const QStringList lines = millionLineJob();
    for (auto _ : state) {
        GcodeParser parser;
        const QList<GcodeSegment> segments = parser.parse(lines);
        benchmark::DoNotOptimize(segments.size());
        benchmark::DoNotOptimize(parser.totalTime());
    }
    reportGcodeThroughput(state, gcodeBytes(lines));
}

} // namespace

BENCHMARK(BM_ReadMillionLines)->Unit(benchmark::kMillisecond);

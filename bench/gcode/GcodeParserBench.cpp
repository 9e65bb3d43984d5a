// Reading G-code back for its segments and totals: a job of 1,000,000 lines handed over as lines,
// a 1,000,000-line raster program read from its file and from the buffer the preview gets,
// beside a plain tokenizer on that file, and the controller-motion estimate of that program.
#include "GcodeBenchSupport.h"
#include "gcode/GcodeParser.h"
#include "gcode/GcodeProgram.h"
#include "gcode/MotionEstimator.h"
#include "gcode/WkGCode.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtMath>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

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

// A greyscale raster program as the writer makes it: relative runs of 0.05 to 0.4 mm at powers of
// a noisy photograph, a row step with the laser off and an overscan at each row end; about
// 12.7 MB.
QString rasterProgramFile()
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("raster.gc"));
    if (QFile::exists(path))
        return path;
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> run(1, 8);
    std::uniform_int_distribution<int> noise(-40, 40);
    std::string text = "; Scorvane 1.8.1\n; GRBL device profile, absolute coords\nG00 G17 G40 G21 G54\nG90\nM4\n"
                       "G0X10Y10\nG91\nG1X0.1S0F6000\n";
    int lines = 8;
    for (int row = 0; lines < 1000000 - 3; ++row) {
        const char* sign = row % 2 == 0 ? "" : "-";
        for (int column = 0; column < 400 && lines < 1000000 - 3; ++lines) {
            const int width = run(rng);
            column += width;
            const int s = std::clamp(500 + 400 * column / 400 - 200 * (row % 7) / 7 + noise(rng), 0, 1000);
            const int hundredths = 5 * width;
            const std::string fraction = hundredths % 10 == 0 ? std::to_string(hundredths / 10)
                                                               : (hundredths < 10 ? "0" : "") + std::to_string(hundredths);
            text += "G1X" + std::string(sign) + "0." + fraction + "S" + std::to_string(s) + "\n";
        }
        text += std::string("G1X") + (row % 2 == 0 ? "0.5" : "-0.5") + "S0\nG1Y0.1\n";
        lines += 2;
    }
    text += "G90\nG1 S0\nM5\nG0 X0Y0\nM2";
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text.data(), qint64(text.size()));
    return path;
}

void BM_ReadRasterProgramFile(benchmark::State& state)
{
    const QString path = rasterProgramFile();
    size_t count = 0;
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArray text = file.readAll();
        GcodeParser parser;
        const std::vector<GcodeSegment> segments =
            parser.parseProgram(std::string_view(text.constData(), size_t(text.size())));
        count = segments.size();
        benchmark::DoNotOptimize(parser.totalTime());
    }
    state.counters["segments"] = double(count);
    reportGcodeThroughput(state, QFile(path).size());
    reportPeakMemory(state);
}

// The file's lines as the job generation hands them to the preview, in one buffer.
GcodeProgram rasterProgram()
{
    QFile file(rasterProgramFile());
    file.open(QIODevice::ReadOnly);
    const QByteArray text = file.readAll();
    GcodeLines lines;
    for (int start = 0; start < text.size();) {
        int end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        lines.append(std::string_view(text.constData() + start, size_t(end - start)));
        start = end + 1;
    }
    return GcodeProgram(std::move(lines));
}

// The preview's road: the generated program's buffer read into the segment array the preview
// holds. again:1 reads into the array of the reading before (as a preview shown a second time);
// again:0 is one reading into a fresh array, run alone (--benchmark_filter) in a fresh process
// for the first reading of a process.
void BM_PreviewReadsRasterProgram(benchmark::State& state)
{
    const GcodeProgram program = rasterProgram();
    const bool again = state.range(0) != 0;
    std::vector<GcodeSegment> segments;
    for (auto _ : state) {
        if (!again)
            segments = std::vector<GcodeSegment>();
        GcodeParser parser;
        parser.parseProgram(program.lines().text(), segments);
        benchmark::DoNotOptimize(parser.totalTime());
    }
    state.counters["segments"] = double(segments.size());
    reportGcodeThroughput(state, qint64(program.lines().byteSize()));
    reportPeakMemory(state);
}

// The same file read as the program's line list, one string a line, and parsed from it.
void BM_ReadRasterProgramFileAsLines(benchmark::State& state)
{
    const QString path = rasterProgramFile();
    for (auto _ : state) {
        GcodeParser parser;
        const QList<GcodeSegment> segments = parser.parse(WkGCode().readGCode(path));
        benchmark::DoNotOptimize(segments.size());
        benchmark::DoNotOptimize(parser.totalTime());
    }
    reportGcodeThroughput(state, QFile(path).size());
    reportPeakMemory(state);
}

// The reference: the file read whole, cut into lines and words, numbers read with from_chars and
// summed; no dialect rules.
void BM_ReadRasterProgramFilePlainTokenizer(benchmark::State& state)
{
    const QString path = rasterProgramFile();
    const std::string name = path.toStdString();
    for (auto _ : state) {
        std::string text;
        if (FILE* f = std::fopen(name.c_str(), "rb")) {
            std::fseek(f, 0, SEEK_END);
            text.resize(size_t(std::ftell(f)));
            std::fseek(f, 0, SEEK_SET);
            text.resize(std::fread(text.data(), 1, text.size(), f));
            std::fclose(f);
        }
        double sum = 0;
        size_t words = 0;
        const char* p = text.data();
        const char* const end = p + text.size();
        while (p < end) {
            const char* lineEnd = static_cast<const char*>(memchr(p, '\n', size_t(end - p)));
            if (!lineEnd)
                lineEnd = end;
            while (p < lineEnd) {
                if (*p >= 'A' && *p <= 'Z') {
                    double v = 0;
                    const auto parsed = std::from_chars(p + 1, lineEnd, v);
                    sum += v;
                    ++words;
                    p = parsed.ptr > p + 1 ? parsed.ptr : p + 1;
                } else {
                    ++p;
                }
            }
            p = lineEnd + 1;
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(words);
    }
    reportGcodeThroughput(state, QFile(path).size());
    reportPeakMemory(state);
}

// The job-time estimate the preview and the engraver panel make of the program's buffer.
void BM_EstimateRasterProgram(benchmark::State& state)
{
    const GcodeProgram program = rasterProgram();
    const MotionSettings settings;
    for (auto _ : state) {
        const MotionEstimate estimate = MotionEstimator::estimate(program.lines(), settings);
        benchmark::DoNotOptimize(estimate.totalSeconds);
        state.counters["job_s"] = estimate.totalSeconds;
    }
    reportGcodeThroughput(state, qint64(program.lines().byteSize()));
    reportPeakMemory(state);
}

} // namespace

BENCHMARK(BM_ReadMillionLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRasterProgramFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRasterProgramFileAsLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewReadsRasterProgram)->ArgName("again")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewReadsRasterProgram)->ArgName("again")->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRasterProgramFilePlainTokenizer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EstimateRasterProgram)->Unit(benchmark::kMillisecond);

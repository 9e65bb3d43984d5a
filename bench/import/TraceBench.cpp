// Tracing a 4000 x 4000 black-and-white picture into outlines, beside potrace's own library call
// on the same bitmap with the same parameters: the tracer's call with potrace's defaults, and the
// trace command's road (the dialog's settings, the outlines handed to the preview). The reported
// time is ours; ratio_to_potrace is our time over the library call's over the same iterations.
#include "import/PotraceTracer.h"
#include "import/VgContours.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <potracelib.h>

#include <chrono>
#include <random>
#include <vector>

namespace trace_bench {

// Opaque, as a picture loaded from a file: discs, rings and turned rectangles of many sizes; the
// dense one has many more, smaller shapes, and so many more outlines.
QImage shapesPicture(bool dense)
{
    QImage image(4000, 4000, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> position(0, 4000);
    std::uniform_real_distribution<double> size(4, dense ? 16 : 70);
    std::uniform_real_distribution<double> angle(0, 90);
    for (int i = 0; i < (dense ? 16000 : 3000); ++i) {
        const QPointF centre(position(rng), position(rng));
        const double r = size(rng);
        painter.setBrush(Qt::black);
        switch (i % 3) {
        case 0:
            painter.drawEllipse(centre, r, r);
            break;
        case 1:
            painter.drawEllipse(centre, r, r * 0.6);
            painter.setBrush(Qt::white);
            painter.drawEllipse(centre, r * 0.5, r * 0.3);
            break;
        default:
            painter.save();
            painter.translate(centre);
            painter.rotate(angle(rng));
            painter.drawRect(QRectF(-r, -r / 3, 2 * r, 2 * r / 3));
            painter.restore();
            break;
        }
    }
    return image;
}

// potrace's bitmap of the picture's dark pixels, filled outside the timing.
struct ReferenceBitmap
{
    std::vector<potrace_word> words;
    potrace_bitmap_t bm{};

    explicit ReferenceBitmap(const QImage& image)
    {
        const int bits = int(sizeof(potrace_word) * 8);
        bm.w = image.width();
        bm.h = image.height();
        bm.dy = (bm.w + bits - 1) / bits;
        words.assign(size_t(bm.dy) * size_t(bm.h), 0);
        bm.map = words.data();
        for (int y = 0; y < bm.h; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < bm.w; ++x) {
                if (qRed(line[x]) + qGreen(line[x]) + qBlue(line[x]) < 3 * 128)
                    words[size_t(y) * size_t(bm.dy) + size_t(x / bits)] |= potrace_word(1) << (bits - 1 - x % bits);
            }
        }
    }
};

// The tracer's settings and potrace's parameters for the reference call, set alike.
struct Settings
{
    int turdsize;
    double alphamax;
    double opttolerance;
    int threshold;
};

// Times tracing the picture (and, with install, handing the outlines and their combined path to
// the preview's contour list as the preview does when the trace ends) beside potrace's library
// call on its bitmap. The argument picks the sparse picture (1,587 outlines) or the dense one.
void compareWithPotrace(benchmark::State& state, const Settings& settings, bool install)
{
    const QImage image = shapesPicture(state.range(0) != 0);
    const ReferenceBitmap reference(image);
    potrace_param_t* param = potrace_param_default();
    param->turdsize = settings.turdsize;
    param->alphamax = settings.alphamax;
    param->opttolerance = settings.opttolerance;
    param->opticurve = 1;
    PotraceTracer tracer;
    tracer.setTurdsize(settings.turdsize);
    tracer.setAlphamax(settings.alphamax);
    tracer.setOpttolerance(settings.opttolerance);
    tracer.setOpticurve(1);
    tracer.setMode(0);
    tracer.setThreshold(settings.threshold);
    using Clock = std::chrono::steady_clock;
    double oursTotal = 0;
    double potraceTotal = 0;
    size_t paths = 0;
    for (auto _ : state) {
        VgContours contours;
        QPainterPath combined;
        auto const t0 = Clock::now();
        const QList<QPainterPath> result = tracer.trace(image, install ? &combined : nullptr);
        if (install)
            contours.append(result, combined);
        auto const t1 = Clock::now();
        potrace_state_t* traced = potrace_trace(param, &reference.bm);
        potrace_state_free(traced);
        auto const t2 = Clock::now();
        paths = size_t(result.size());
        const double ours = std::chrono::duration<double>(t1 - t0).count();
        oursTotal += ours;
        potraceTotal += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(ours);
    }
    potrace_param_free(param);
    state.counters["ratio_to_potrace"] = potraceTotal > 0 ? oursTotal / potraceTotal : 0;
    state.counters["paths"] = double(paths);
}

// potrace's default parameters, the tracer's call alone.
void BM_Trace4000Bitmap(benchmark::State& state)
{
    potrace_param_t* defaults = potrace_param_default();
    compareWithPotrace(state, {defaults->turdsize, defaults->alphamax, defaults->opttolerance, 128}, false);
    potrace_param_free(defaults);
}

// The trace command: the "Trace Image" dialog opens with its sliders at 0 and the user sets the
// threshold to 128; the preview traces with what the sliders give (no noise ignored, corners
// only) and shows the outlines.
void BM_TraceCommand4000Bitmap(benchmark::State& state)
{
    compareWithPotrace(state, {0, 0.0, 0.0, 128}, true);
}

} // namespace trace_bench

BENCHMARK(trace_bench::BM_Trace4000Bitmap)->ArgName("dense")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(trace_bench::BM_TraceCommand4000Bitmap)->ArgName("dense")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The smart cutout on a 6000 x 4000 photo: one magic-wand press (flood fill, mask blend, undo
// step) and the rebuild of the preview and the tint after a mask change.
#include "imageedit/ImageEditTool.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace imageedittoolbench {

// Painted items want a GUI application; the offscreen platform needs no display.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_imageedit";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

// A light, slightly noisy backdrop (most of the picture) around a patterned product.
const QImage& photo()
{
    static const QImage picture = [] {
        QImage image(6000, 4000, QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int shade = 235 + ((x * 7 + y * 13) % 3);
                row[x] = qRgb(shade, shade, shade - 5);
            }
        }
        QPainter painter(&image);
        for (int i = 0; i < 40; ++i)
            painter.fillRect(1500 + i * 75, 1000, 40, 2000, QColor(40 + i * 4, 90, 160 - i * 2));
        return image;
    }();
    return picture;
}

// The tool 1202 x 800: the photo fits each panel at 600 x 400, a tenth of its size.
void loadedTool(ImageEditTool& tool)
{
    tool.setSize(QSizeF(1202, 800));
    tool.loadImage(photo());
}

void click(ImageEditTool& tool, const QPointF& at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&tool, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&tool, &release);
}

void BM_MagicWandStep(benchmark::State& state)
{
    ensureApplication();
    ImageEditTool tool;
    loadedTool(tool);
    for (auto _ : state) {
        // A press on the backdrop near the corner: the fill spreads over most of the photo.
        click(tool, QPointF(2, 202));
        state.PauseTiming();
        // Undone, the step is dropped by the next one: the history stays one step long.
        tool.undo();
        state.ResumeTiming();
    }
    state.counters["megapixels"] = 24;
}

void BM_ResultRebuild(benchmark::State& state)
{
    ensureApplication();
    ImageEditTool tool;
    loadedTool(tool);
    click(tool, QPointF(2, 202));
    bool undone = false;
    for (auto _ : state) {
        state.PauseTiming();
        // Each undo or redo replaces the mask and marks the result for rebuilding.
        undone ? tool.redo() : tool.undo();
        undone = !undone;
        state.ResumeTiming();
        benchmark::DoNotOptimize(tool.exportImage());
    }
}
} // namespace imageedittoolbench

BENCHMARK(imageedittoolbench::BM_MagicWandStep)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(imageedittoolbench::BM_ResultRebuild)->Unit(benchmark::kMillisecond)->UseRealTime();

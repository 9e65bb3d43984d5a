// Flattening and splitting a design of 10,000 closed cubic outlines, as the job ordering and
// the G-code generator do for every vector layer.
#include "geometry/PathFlatten.h"

#include <benchmark/benchmark.h>

#include <QPainterPath>

namespace {

// 10,000 rounded blobs of four cubics each, 8 to 40 mm across, laid out on a 100 x 100 grid.
QPainterPath makeDesign()
{
    QPainterPath design;
    for (int i = 0; i < 10000; ++i) {
        const double size = 8 + (i % 17) * 2;
        const QPointF origin((i % 100) * 45.0, (i / 100) * 45.0);
        const double k = size * 0.55;
        const QPointF c = origin + QPointF(size, size);
        design.moveTo(c + QPointF(size, 0));
        design.cubicTo(c + QPointF(size, k), c + QPointF(k, size), c + QPointF(0, size));
        design.cubicTo(c + QPointF(-k, size), c + QPointF(-size, k), c + QPointF(-size, 0));
        design.cubicTo(c + QPointF(-size, -k), c + QPointF(-k, -size), c + QPointF(0, -size));
        design.cubicTo(c + QPointF(k, -size), c + QPointF(size, -k), c + QPointF(size, 0));
    }
    return design;
}

const QPainterPath& design()
{
    static const QPainterPath instance = makeDesign();
    return instance;
}

// Runs one operation over the whole design; items are the outlines (or segments) handled.
template <typename Operation>
void onDesign(benchmark::State& state, Operation operation, int items)
{
    const QPainterPath& path = design();
    for (auto _ : state) {
        auto result = operation(path);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * items);
}

} // namespace

BENCHMARK_CAPTURE(onDesign, flatten, [](const QPainterPath& p) { return flattenPath(p); }, 10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(onDesign, splitIntoSubpaths, [](const QPainterPath& p) { return splitPathIntoSubpaths(p); }, 10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(onDesign, flattenAndSplit,
                  [](const QPainterPath& p) { return splitPathIntoSubpaths(flattenPath(p)); }, 10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(onDesign, splitIntoSegments, [](const QPainterPath& p) { return splitPathIntoSegments(p); }, 40000)
    ->Unit(benchmark::kMillisecond);

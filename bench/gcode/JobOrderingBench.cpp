// The automatic job order's nearest-neighbour walk over the outlines of 10,000 small shapes
// (squares and open strokes in a 100 x 100 field, as a sheet of small parts), beside the same
// walk as one full scan per step, which it replaced.
#include "document/VgJobItem.h"
#include "gcode/VgJobOrdering.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

QList<VgJobItem> smallParts(int count)
{
    std::mt19937 rng(10);
    std::uniform_real_distribution<double> jitter(-0.4, 0.4);
    QList<VgJobItem> items;
    for (int i = 0; i < count; ++i) {
        const QPointF at(10 + (i % 100) * 3 + jitter(rng), 10 + (i / 100) * 2.5 + jitter(rng));
        VgJobItem item;
        if (i % 5 == 4) {
            item.path.moveTo(at);
            item.path.lineTo(at + QPointF(1.5, 0.5));
        } else {
            item.path.addRect(QRectF(at, QSizeF(1, 1)));
        }
        items.append(item);
    }
    return items;
}

void BM_OrderByNearest(benchmark::State& state)
{
    const QList<VgJobItem> items = smallParts(int(state.range(0)));
    for (auto _ : state) {
        QList<VgJobItem> ordered = items;
        VgJobOrdering::orderByNearest(ordered);
        benchmark::DoNotOptimize(ordered.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OrderByNearest)->Arg(10000)->Unit(benchmark::kMillisecond);

// The reference: every step scans all items left.
void BM_OrderByNearestFullScan(benchmark::State& state)
{
    const QList<VgJobItem> items = smallParts(int(state.range(0)));
    for (auto _ : state) {
        QList<VgJobItem> ordered = items;
        VgJobOrdering::orderByNearestScan(ordered);
        benchmark::DoNotOptimize(ordered.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OrderByNearestFullScan)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

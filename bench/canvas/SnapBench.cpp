// The two snapping passes that run on every mouse move of a move drag, over a design of 1,000
// rectangles (a 40 x 25 grid of 5 mm cells) with one of them being moved.
#include "canvas/VgSnap.h"
#include "document/Custom.h"

#include <QObject>
#include <QPainterPath>

#include <benchmark/benchmark.h>

namespace snap_bench {

QList<VgShape*> grid(QObject* owner)
{
    QList<VgShape*> shapes;
    for (int i = 0; i < 1000; ++i) {
        auto* shape = new Custom(owner);
        QPainterPath p;
        p.addRect((i % 40) * 5 + 0.5, (i / 40) * 5 + 0.5, 4, 4);
        shape->setPath(p);
        shapes << shape;
    }
    return shapes;
}

const QRectF kArea(0, 0, 400, 400);

// Runs one pass per iteration with the moved rectangle sliding along the diagonal.
template <typename Pass>
void slideOverGrid(benchmark::State& state, Pass pass)
{
    QObject owner;
    const QList<VgShape*> all = grid(&owner);
    const QList<VgShape*> moved{all.first()};
    double x = 0;
    for (auto _ : state) {
        x = x > 190 ? 0 : x + 0.37;
        benchmark::DoNotOptimize(pass(QRectF(x, x, 4, 4), all, moved));
    }
}

} // namespace snap_bench

static void BM_CheckSnap1000Shapes(benchmark::State& state)
{
    snap_bench::slideOverGrid(state, [](const QRectF& r, const QList<VgShape*>& all, const QList<VgShape*>& moved) {
        return checkSnap(snap_bench::kArea, r, all, moved, 0.4);
    });
}
BENCHMARK(BM_CheckSnap1000Shapes);

static void BM_AlignTransform1000Shapes(benchmark::State& state)
{
    snap_bench::slideOverGrid(state, [](const QRectF& r, const QList<VgShape*>& all, const QList<VgShape*>& moved) {
        return alignTransform(r, snap_bench::kArea, all, moved);
    });
}
BENCHMARK(BM_AlignTransform1000Shapes);

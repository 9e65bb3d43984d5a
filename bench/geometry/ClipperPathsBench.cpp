// Fill hatching and offsets through our Clipper layer, each against polyclipping called directly on
// the same integer polygons. The reported time is ours; the counter ratio_to_direct is our time
// divided by the direct call's time over the same iterations.
#include "geometry/ClipperPaths.h"
#include "geometry/PathFlatten.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

namespace clipper_paths_bench {

// A star, an ellipse or a frame with a hole, centred at (cx, cy) within a cell of the given size.
QPainterPath designShape(int index, double cx, double cy, double size)
{
    QPainterPath p;
    double const r = size * 0.45;
    switch (index % 3) {
    case 0:
        for (int k = 0; k < 10; k++) {
            double const a = k * M_PI / 5;
            double const rr = k % 2 ? r * 0.45 : r;
            QPointF const q(cx + rr * std::cos(a), cy + rr * std::sin(a));
            k == 0 ? p.moveTo(q) : p.lineTo(q);
        }
        p.closeSubpath();
        break;
    case 1:
        p.addEllipse(QPointF(cx, cy), r, r * 0.7);
        break;
    default:
        p.addRect(cx - r, cy - r, 2 * r, 2 * r);
        p.addEllipse(QPointF(cx, cy), r * 0.5, r * 0.5);
        break;
    }
    return p;
}

// The shapes of a 200 x 200 mm design on a grid, as flattened sub-paths (what Fill layers pass).
QList<QPainterPath> design(int columns, int rows)
{
    QList<QPainterPath> out;
    double const w = 200.0 / columns;
    double const h = 200.0 / rows;
    for (int i = 0; i < columns * rows; i++) {
        double const cx = (i % columns + 0.5) * w;
        double const cy = (i / columns + 0.5) * h;
        for (QPainterPath const& sub : splitPathIntoSubpaths(flattenPath(designShape(i, cx, cy, std::min(w, h))))) {
            out.push_back(sub);
        }
    }
    return out;
}

// 1,000 outlines of a 40 x 25 grid.
QList<QPainterPath> thousandOutlines()
{
    QList<QPainterPath> all = design(40, 25);
    return all.mid(0, 1000);
}

ClipperLib::Paths toClipper(QList<QPainterPath> const& paths)
{
    ClipperLib::Paths out;
    for (QPainterPath const& p : paths) {
        out.push_back(toClipperPath(p));
    }
    return out;
}

void directHatch(ClipperLib::Paths const& polygons, ClipperLib::cInt step)
{
    ClipperLib::Clipper clipper;
    clipper.AddPaths(polygons, ClipperLib::ptClip, true);
    ClipperLib::IntRect const b = clipper.GetBounds();
    bool reversed = false;
    for (ClipperLib::cInt y = b.top + 1; y <= b.bottom; y += step) {
        ClipperLib::Path row{{b.left, y}, {b.right, y}};
        if (reversed) {
            std::swap(row[0], row[1]);
        }
        clipper.AddPath(row, ClipperLib::ptSubject, false);
        reversed = !reversed;
    }
    ClipperLib::PolyTree tree;
    clipper.Execute(ClipperLib::ctIntersection, tree, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    benchmark::DoNotOptimize(tree.Total());
}

void directOffset(ClipperLib::Path const& polygon, double delta)
{
    ClipperLib::ClipperOffset offset(2.0, 0.25);
    offset.AddPath(polygon, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    ClipperLib::Paths result;
    offset.Execute(result, delta);
    benchmark::DoNotOptimize(result.data());
}

void directOffsetUnion(ClipperLib::Paths const& polygons, double delta)
{
    ClipperLib::ClipperOffset offset(2.0, 0.25);
    ClipperLib::Paths all;
    for (ClipperLib::Path const& p : polygons) {
        offset.AddPath(p, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
        ClipperLib::Paths result;
        offset.Execute(result, delta);
        all.insert(all.end(), result.begin(), result.end());
        offset.Clear();
    }
    ClipperLib::Clipper clipper;
    clipper.AddPaths(all, ClipperLib::ptSubject, true);
    ClipperLib::Paths united;
    clipper.Execute(ClipperLib::ctUnion, united, ClipperLib::pftPositive, ClipperLib::pftPositive);
    benchmark::DoNotOptimize(united.data());
}

template<class Ours, class Direct>
void compare(benchmark::State& state, Ours ours, Direct direct)
{
    using Clock = std::chrono::steady_clock;
    double oursTotal = 0;
    double directTotal = 0;
    for (auto _ : state) {
        auto const t0 = Clock::now();
        ours();
        auto const t1 = Clock::now();
        direct();
        auto const t2 = Clock::now();
        double const o = std::chrono::duration<double>(t1 - t0).count();
        oursTotal += o;
        directTotal += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(o);
    }
    state.counters["ratio_to_direct"] = directTotal > 0 ? oursTotal / directTotal : 0;
}

// 500 shapes (25 x 20) on 200 x 200 mm, hatched every 0.1 mm with 0.5 mm over-scan turns.
void BM_FillHatch500Shapes(benchmark::State& state)
{
    QList<QPainterPath> const shapes = design(25, 20);
    ClipperLib::Paths const polygons = toClipper(shapes);
    compare(
        state, [&] { benchmark::DoNotOptimize(genFillPath(shapes, 0.1, 0.5).elementCount()); },
        [&] { directHatch(polygons, 100); });
}
BENCHMARK(BM_FillHatch500Shapes)->UseManualTime()->Unit(benchmark::kMillisecond);

// 1,000 outlines (40 x 25), each offset on its own by 0.2 mm with round joins (the cut offset).
void BM_Offset1000Outlines(benchmark::State& state)
{
    QList<QPainterPath> const outlines = thousandOutlines();
    ClipperLib::Paths const polygons = toClipper(outlines);
    compare(
        state,
        [&] {
            for (QPainterPath const& p : outlines) {
                benchmark::DoNotOptimize(offsetPath(p, 0.2, 1).elementCount());
            }
        },
        [&] {
            for (ClipperLib::Path const& p : polygons) {
                directOffset(p, 200);
            }
        });
}
BENCHMARK(BM_Offset1000Outlines)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same 1,000 outlines offset together and united (the offset preview).
void BM_OffsetUnion1000Outlines(benchmark::State& state)
{
    QList<QPainterPath> const outlines = thousandOutlines();
    ClipperLib::Paths const polygons = toClipper(outlines);
    compare(
        state, [&] { benchmark::DoNotOptimize(offsetPaths(outlines, 0.2, 1).elementCount()); },
        [&] { directOffsetUnion(polygons, 200); });
}
BENCHMARK(BM_OffsetUnion1000Outlines)->UseManualTime()->Unit(benchmark::kMillisecond);

// The offset preview as the canvas draws it while the user drags the distance: the selection's
// outlines (1,000 of them, flattened sub-paths as the preview keeps them) offset with round joins
// by state.range(0) micrometres and united, beside polyclipping's own offset and union of the same
// polygons at the same arc tolerance.
void BM_OffsetPreview1000Outlines(benchmark::State& state)
{
    QList<QPainterPath> const outlines = thousandOutlines();
    ClipperLib::Paths const polygons = toClipper(outlines);
    double const micrometres = double(state.range(0));
    compare(
        state, [&] { benchmark::DoNotOptimize(offsetPaths(outlines, micrometres / 1000, 1).elementCount()); },
        [&] { directOffsetUnion(polygons, micrometres); });
}
BENCHMARK(BM_OffsetPreview1000Outlines)->Arg(500)->Arg(-500)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace clipper_paths_bench

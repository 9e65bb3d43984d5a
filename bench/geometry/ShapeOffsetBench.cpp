// The engine's offset road over 1,000 outlines (flatten, fill, clean, offset, clean, trace back,
// flatten, simplify), and the simplification alone of 1,000 dense outlines.
#include "geometry/boolean/Path.h"
#include "geometry/boolean/Shape.h"
#include "geometry/boolean/ShapeOffsetCodes.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace shape_offset_bench {

// A star of lines or an ellipse of four cubics, centred in cell i of a 40 x 25 grid of 5 mm cells.
std::unique_ptr<Path> outline(int i)
{
    auto path = std::make_unique<Path>();
    // Index 41 is column 1, row 1, so its centre is (7.5, 7.5). With r = 2.2 an outline is at most
    // 4.4 wide and stays inside its 5 mm cell.
    Geom::Point const c((i % 40 + 0.5) * 5, (i / 40 + 0.5) * 5);
    double const r = 2.2;
    if (i % 2 == 0) {
        for (int k = 0; k < 10; k++) {
            double const a = k * M_PI / 5;
            double const rr = k % 2 ? r * 0.45 : r;
            Geom::Point const q = c + Geom::Point(rr * std::cos(a), rr * std::sin(a));
            k == 0 ? path->AppendMoveTo(q) : path->AppendLineTo(q);
        }
    } else {
        double const k = 0.5523 * 2 * r; // tangent length of a quarter ellipse in Hermite form
        path->AppendMoveTo(c + Geom::Point(r, 0));
        // Each call gives the end point, then the tangents at the start and the end. A quarter's
        // end tangent is the next one's start tangent, so the four join smoothly; vertical
        // tangents are scaled by 0.7 like the vertical radius.
        path->AppendCubicTo(c + Geom::Point(0, r * 0.7), Geom::Point(0, k * 0.7), Geom::Point(-k, 0));
        path->AppendCubicTo(c + Geom::Point(-r, 0), Geom::Point(-k, 0), Geom::Point(0, -k * 0.7));
        path->AppendCubicTo(c + Geom::Point(0, -r * 0.7), Geom::Point(0, -k * 0.7), Geom::Point(k, 0));
        path->AppendCubicTo(c + Geom::Point(r, 0), Geom::Point(k, 0), Geom::Point(0, k * 0.7));
    }
    path->AppendClose();
    return path;
}

// The sources are built once, outside the timing, and every iteration flattens them again. Each
// outline goes through the whole chain alone, with fresh shapes, so neighbours in the grid never
// meet.
void BM_OffsetAndSimplify1000Outlines(benchmark::State& state)
{
    std::vector<std::unique_ptr<Path>> sources;
    for (int i = 0; i < 1000; i++) {
        sources.push_back(outline(i));
    }
    std::size_t commands = 0;
    for (auto _ : state) {
        // Reset for each iteration, so the counter reports the commands of one pass over the 1,000
        // outlines, not a sum that grows with the iteration count.
        commands = 0;
        for (auto const& source : sources) {
            source->ConvertToPolylineWithBackData(0.03, false);
            Shape filled, clean, offset, result;
            source->FillShape(&filled, 0, false, true, false);
            clean.ConvertToShape(&filled, static_cast<int>(FillRule::evenOdd), false);
            offset.MakeOffsetOf(&clean, 0.5, OffsetJoin::round, 10.0, false, 0, 0, 0, nullptr);
            // The positive rule keeps an area that the offset outline winds around twice; even-odd
            // would turn it into a hole.
            result.ConvertToShape(&offset, static_cast<int>(FillRule::positive), false);
            Path traced;
            result.ToPath(traced);
            // Flattened again with the same 0.1 that is then the simplification's threshold.
            traced.ConvertToPolyline(0.1);
            traced.Simplify(0.1);
            commands += traced.commands.size();
        }
        benchmark::DoNotOptimize(commands);
    }
    state.counters["commands"] = double(commands);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_OffsetAndSimplify1000Outlines)->Unit(benchmark::kMillisecond);

// Flattening happens once, before the timed loop, at 0.005, a twentieth of the threshold passed to
// Simplify, which makes the outlines dense. The loop calls Simplify on the same path objects in
// each iteration, with no fresh copy or new flattening between.
void BM_Simplify1000DenseOutlines(benchmark::State& state)
{
    std::vector<std::unique_ptr<Path>> paths;
    for (int i = 0; i < 1000; i++) {
        paths.push_back(outline(i));
        paths.back()->ConvertToPolyline(0.005);
    }
    for (auto _ : state) {
        std::size_t commands = 0;
        for (auto& path : paths) {
            path->Simplify(0.1);
            commands += path->commands.size();
        }
        benchmark::DoNotOptimize(commands);
    }
    // Counts outlines, not commands, so the reported rate is outlines per second.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Simplify1000DenseOutlines)->Unit(benchmark::kMillisecond);

} // namespace shape_offset_bench

// The boolean entry against polyclipping on the same polygons: pairs of 10,000-vertex wavy outlines,
// pairs of random stars of 10,000 to 40,000 vertices, and 1,000 overlapping circles split into two
// operands. pathBoolOp is the call the Subtract and Intersect menu commands make for each operand
// they fold in; Unite and Exclude combine all their operands in one call, pathCombineAll, which
// BM_UniteCommand1000Circles measures from the shapes' outlines to the result's pieces. The
// reported time is ours; the counter ratio_to_clipper is our time divided by polyclipping's over
// the same iterations.
#include "geometry/PathFlatten.h"
#include "geometry/PathVectorConversion.h"
#include "geometry/boolean/PathBoolOp.h"

#include <2geom/bezier-curve.h>
#include <2geom/path.h>
#include <QPainterPath>
#include <benchmark/benchmark.h>
#include <clipper.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <map>
#include <random>
#include <unistd.h>

namespace boolean_bench {

using Polygon = std::vector<Geom::Point>;

// A wavy closed outline around (cx, cy): simple, with many crossings against a shifted copy.
Polygon wavyOutline(Geom::Point centre, double radius, int vertices, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> jitter(-0.02, 0.02);
    Polygon out;
    for (int i = 0; i < vertices; i++) {
        double const a = 2 * M_PI * i / vertices;
        double const r = radius * (1 + 0.1 * std::sin(37 * a) + 0.05 * std::sin(101 * a + seed) + jitter(rng));
        out.emplace_back(centre[Geom::X] + r * std::cos(a), centre[Geom::Y] + r * std::sin(a));
    }
    return out;
}

// A random star around (cx, cy): points alternately out and in, each radius and angle jittered,
// so that the two operands' spikes cross at random along the rim.
Polygon randomStar(Geom::Point centre, double radius, int vertices, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> jitter(-1, 1);
    Polygon out;
    for (int i = 0; i < vertices; i++) {
        double const a = 2 * M_PI * (i + 0.3 * jitter(rng)) / vertices;
        double const r = radius * (i % 2 == 0 ? 1.0 : 0.9) * (1 + 0.04 * jitter(rng));
        out.emplace_back(centre[Geom::X] + r * std::cos(a), centre[Geom::Y] + r * std::sin(a));
    }
    return out;
}

std::vector<Polygon> circles(int count, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> position(10, 190);
    std::uniform_real_distribution<double> radius(3, 8);
    std::vector<Polygon> out;
    for (int i = 0; i < count; i++) {
        Geom::Point const c(position(rng), position(rng));
        double const r = radius(rng);
        Polygon p;
        for (int k = 0; k < 64; k++)
            p.emplace_back(c[Geom::X] + r * std::cos(k * M_PI / 32), c[Geom::Y] + r * std::sin(k * M_PI / 32));
        out.push_back(p);
    }
    return out;
}

Geom::PathVector toPathVector(std::vector<Polygon> const& polygons)
{
    Geom::PathVector pv;
    for (Polygon const& poly : polygons) {
        Geom::Path path(poly.front());
        for (size_t i = 1; i < poly.size(); i++)
            path.appendNew<Geom::LineSegment>(poly[i]);
        path.close(true);
        pv.push_back(path);
    }
    return pv;
}

// Clipper's integers at 1000 units per millimetre.
ClipperLib::Paths toClipper(std::vector<Polygon> const& polygons)
{
    ClipperLib::Paths out;
    for (Polygon const& poly : polygons) {
        ClipperLib::Path path;
        for (Geom::Point const& p : poly)
            path.emplace_back(std::llround(p[Geom::X] * 1000), std::llround(p[Geom::Y] * 1000));
        out.push_back(path);
    }
    return out;
}

// The engine's path conversion writes a trace line per command to standard output; while timing,
// those lines go to /dev/null so that the report stays readable.
class QuietStdout
{
public:
    QuietStdout()
    {
        std::cout.flush();
        std::fflush(stdout);
        saved = dup(STDOUT_FILENO);
        int const null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    ~QuietStdout()
    {
        std::cout.flush();
        std::fflush(stdout);
        dup2(saved, STDOUT_FILENO);
        close(saved);
    }

private:
    int saved = -1;
};

// Each iteration times our call, then polyclipping's; both results are let go outside the timing.
// Reports our time, the ratio of the two totals and how many outlines ours made.
template <typename Ours, typename Reference>
void timeAgainstClipper(benchmark::State& state, Ours ours, Reference reference)
{
    using Clock = std::chrono::steady_clock;
    double oursTotal = 0;
    double clipperTotal = 0;
    size_t outlines = 0;
    QuietStdout quiet;
    for (auto _ : state) {
        auto const t0 = Clock::now();
        auto const result = ours();
        auto const t1 = Clock::now();
        ClipperLib::Paths const solution = reference();
        auto const t2 = Clock::now();
        benchmark::DoNotOptimize(solution.data());
        outlines = size_t(result.size());
        double const o = std::chrono::duration<double>(t1 - t0).count();
        oursTotal += o;
        clipperTotal += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(o);
    }
    state.counters["ratio_to_clipper"] = clipperTotal > 0 ? oursTotal / clipperTotal : 0;
    state.counters["outlines"] = static_cast<double>(outlines);
}

// op as pathBoolOp's code (2 is b minus a); fill rule as FillRule.
void run(benchmark::State& state, std::vector<Polygon> const& a, std::vector<Polygon> const& b, unsigned op,
         int fillRule)
{
    Geom::PathVector const pa = toPathVector(a);
    Geom::PathVector const pb = toPathVector(b);
    ClipperLib::Paths const ca = toClipper(a);
    ClipperLib::Paths const cb = toClipper(b);
    static ClipperLib::ClipType const types[] = {ClipperLib::ctUnion, ClipperLib::ctIntersection,
                                                 ClipperLib::ctDifference};
    ClipperLib::PolyFillType const fill = fillRule == 0 ? ClipperLib::pftEvenOdd : ClipperLib::pftNonZero;
    timeAgainstClipper(
        state, [&] { return pathBoolOp(pa, pb, op, fillRule, fillRule); },
        [&] {
            ClipperLib::Clipper clipper;
            // Same operand order: the difference keeps b outside a.
            clipper.AddPaths(op == 2 ? cb : ca, ClipperLib::ptSubject, true);
            clipper.AddPaths(op == 2 ? ca : cb, ClipperLib::ptClip, true);
            ClipperLib::Paths solution;
            clipper.Execute(types[op], solution, fill, fill);
            return solution;
        });
}

std::vector<Polygon> const& bigA()
{
    static std::vector<Polygon> const p{wavyOutline({100, 100}, 50, 10000, 1)};
    return p;
}

std::vector<Polygon> const& bigB()
{
    static std::vector<Polygon> const p{wavyOutline({115, 105}, 50, 10000, 2)};
    return p;
}

// Two random stars of the given number of vertices each, made once per size.
std::pair<std::vector<Polygon>, std::vector<Polygon>> const& stars(int vertices)
{
    static std::map<int, std::pair<std::vector<Polygon>, std::vector<Polygon>>> made;
    auto it = made.find(vertices);
    if (it == made.end())
        it = made.emplace(vertices, std::make_pair(std::vector<Polygon>{randomStar({100, 100}, 50, vertices, 3)},
                                                   std::vector<Polygon>{randomStar({110, 95}, 50, vertices, 4)}))
                 .first;
    return it->second;
}

std::vector<Polygon> const& circlesA()
{
    static std::vector<Polygon> const p = [] {
        std::vector<Polygon> all = circles(1000, 7);
        return std::vector<Polygon>(all.begin(), all.begin() + 500);
    }();
    return p;
}

std::vector<Polygon> const& circlesB()
{
    static std::vector<Polygon> const p = [] {
        std::vector<Polygon> all = circles(1000, 7);
        return std::vector<Polygon>(all.begin() + 500, all.end());
    }();
    return p;
}

// The Unite command on 1,000 circle shapes, as the menu gives it: every shape's outline taken into
// the engine's form, all of them united at once under the even-odd rule the command uses, the
// result back as a painter path split into the new shapes' outlines. polyclipping unites the same
// polygons in one call (each circle is one simple outline, so its even-odd area is its non-zero one).
void BM_UniteCommand1000Circles(benchmark::State& state)
{
    std::vector<Polygon> const all = circles(1000, 7);
    std::vector<QPainterPath> outlines;
    for (Polygon const& poly : all) {
        QPainterPath path(QPointF(poly.front()[Geom::X], poly.front()[Geom::Y]));
        for (size_t i = 1; i < poly.size(); ++i)
            path.lineTo(poly[i][Geom::X], poly[i][Geom::Y]);
        path.closeSubpath();
        outlines.push_back(path);
    }
    ClipperLib::Paths const polygons = toClipper(all);
    timeAgainstClipper(
        state,
        [&] { return splitPathIntoSubpaths(pathVectorToPainterPath(pathCombineAll(outlines, 0, 0))); },
        [&] {
            ClipperLib::Clipper clipper;
            clipper.AddPaths(polygons, ClipperLib::ptSubject, true);
            ClipperLib::Paths solution;
            clipper.Execute(ClipperLib::ctUnion, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
            return solution;
        });
}

void BM_Union10kVertexPair(benchmark::State& state)
{
    run(state, bigA(), bigB(), 0, 0);
}

void BM_Difference10kVertexPair(benchmark::State& state)
{
    run(state, bigA(), bigB(), 2, 0);
}

void BM_Intersection10kVertexPair(benchmark::State& state)
{
    run(state, bigA(), bigB(), 1, 0);
}

void BM_UnionRandomStars(benchmark::State& state)
{
    auto const& [a, b] = stars(int(state.range(0)));
    run(state, a, b, 0, 0);
}

void BM_IntersectionRandomStars(benchmark::State& state)
{
    auto const& [a, b] = stars(int(state.range(0)));
    run(state, a, b, 1, 0);
}

void BM_Union1000Circles(benchmark::State& state)
{
    run(state, circlesA(), circlesB(), 0, 1);
}

void BM_Difference1000Circles(benchmark::State& state)
{
    run(state, circlesA(), circlesB(), 2, 1);
}

void BM_Intersection1000Circles(benchmark::State& state)
{
    run(state, circlesA(), circlesB(), 1, 1);
}

} // namespace boolean_bench

BENCHMARK(boolean_bench::BM_Union10kVertexPair)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(boolean_bench::BM_Difference10kVertexPair)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(boolean_bench::BM_Intersection10kVertexPair)->UseManualTime()->Unit(benchmark::kMillisecond);
// Crossings grow with the square of the vertices: at 40,000 an iteration takes polyclipping half a
// minute. Compare the times of 20,000 and 40,000 for the growth (twice the vertices, 2^k the time).
BENCHMARK(boolean_bench::BM_UnionRandomStars)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(boolean_bench::BM_IntersectionRandomStars)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(boolean_bench::BM_Union1000Circles)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(boolean_bench::BM_UniteCommand1000Circles)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(boolean_bench::BM_Difference1000Circles)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(boolean_bench::BM_Intersection1000Circles)->UseManualTime()->Unit(benchmark::kMillisecond);

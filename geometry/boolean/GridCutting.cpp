#include "geometry/boolean/GridCutting.h"

#include <algorithm>
#include <cmath>

namespace GridArrangement {

namespace {

using Wide = __int128;

// Cutting that has not settled after this many rounds is left to the sweep engine.
constexpr int maximumCuttingRounds = 32;
constexpr size_t maximumCellEntriesPerSegment = 64;
// Circles come to about 5 candidate pairs a segment, wavy outlines to 17, dense random stars to
// more than 800; the grid pays up to somewhere between the last two.
constexpr double maximumPairsPerSegment = 128;


int signOf(int64_t v)
{
    return (v > 0) - (v < 0);
}

// n / d to the nearest integer, halves away from zero.
int64_t roundedQuotient(Wide n, Wide d)
{
    if (d < 0) {
        n = -n;
        d = -d;
    }
    return static_cast<int64_t>(n >= 0 ? (2 * n + d) / (2 * d) : -((-2 * n + d) / (2 * d)));
}

// p, on the line through a and b, lies between them and on neither.
bool strictlyInside(GridPoint const& a, GridPoint const& b, GridPoint const& p)
{
    if (p == a || p == b)
        return false;
    if (a.x != b.x)
        return p.x > std::min(a.x, b.x) && p.x < std::max(a.x, b.x);
    return p.y > std::min(a.y, b.y) && p.y < std::max(a.y, b.y);
}

struct Cut
{
    uint32_t segment;
    int64_t along;
    GridPoint p;
};

// Where segments i and j meet inside one of them, that one is to be cut there.
void meet(std::vector<Segment> const& segments, uint32_t i, uint32_t j, std::vector<Cut>& cuts)
{
    Segment const& s = segments[i];
    Segment const& t = segments[j];
    // Segments that share an end (most often neighbours along a ring) meet elsewhere only when
    // they lie on one line.
    if (s.a == t.a || s.a == t.b || s.b == t.a || s.b == t.b) {
        GridPoint const& other = (t.a == s.a || t.a == s.b) ? t.b : t.a;
        if (orient(s.a, s.b, other) != 0)
            return;
    }
    const int s1 = signOf(orient(t.a, t.b, s.a));
    const int s2 = signOf(orient(t.a, t.b, s.b));
    if (s1 * s2 > 0)
        return;
    const int s3 = signOf(orient(s.a, s.b, t.a));
    const int s4 = signOf(orient(s.a, s.b, t.b));
    if (s3 * s4 > 0)
        return;
    auto cutAt = [&cuts](uint32_t k, Segment const& on, GridPoint const& p) {
        cuts.push_back({k, (p.x - on.a.x) * (on.b.x - on.a.x) + (p.y - on.a.y) * (on.b.y - on.a.y), p});
    };
    if (s1 == 0 || s2 == 0 || s3 == 0 || s4 == 0) {
        // An end on the other's line (both ends, for collinear segments): cut where it lies inside.
        if (s1 == 0 && strictlyInside(t.a, t.b, s.a))
            cutAt(j, t, s.a);
        if (s2 == 0 && strictlyInside(t.a, t.b, s.b))
            cutAt(j, t, s.b);
        if (s3 == 0 && strictlyInside(s.a, s.b, t.a))
            cutAt(i, s, t.a);
        if (s4 == 0 && strictlyInside(s.a, s.b, t.b))
            cutAt(i, s, t.b);
        return;
    }
    const int64_t d1 = orient(t.a, t.b, s.a);
    const Wide den = Wide(d1) - orient(t.a, t.b, s.b);
    const GridPoint p{s.a.x + roundedQuotient(Wide(s.b.x - s.a.x) * d1, den),
                      s.a.y + roundedQuotient(Wide(s.b.y - s.a.y) * d1, den)};
    if (p != s.a && p != s.b)
        cutAt(i, s, p);
    if (p != t.a && p != t.b)
        cutAt(j, t, p);
}

// A segment's box; coordinates within the limit fit in 32 bits.
struct Box
{
    int32_t x0, y0, x1, y1;
};

Box boxOf(Segment const& s)
{
    return {static_cast<int32_t>(std::min(s.a.x, s.b.x)), static_cast<int32_t>(std::min(s.a.y, s.b.y)),
            static_cast<int32_t>(std::max(s.a.x, s.b.x)), static_cast<int32_t>(std::max(s.a.y, s.b.y))};
}

// The cells a segment's box covers.
struct CellRange
{
    uint32_t x0, y0, x1, y1;
};

// A uniform grid over all segments, about one cell a segment, its cells a power of two wide so
// that they are found by shifts. Pieces cut from a segment stay inside its box (a crossing rounds
// to a grid point inside both boxes), so the grid stays valid for the pieces of what it holds.
class CellGrid
{
public:
    // False where long segments cover so many cells that the grid would not pay.
    bool frame(std::vector<Segment> const& segments)
    {
        int64_t x1 = -coordinateLimit;
        int64_t y1 = -coordinateLimit;
        x0 = coordinateLimit;
        y0 = coordinateLimit;
        for (Segment const& s : segments) {
            x0 = std::min({x0, s.a.x, s.b.x});
            y0 = std::min({y0, s.a.y, s.b.y});
            x1 = std::max({x1, s.a.x, s.b.x});
            y1 = std::max({y1, s.a.y, s.b.y});
        }
        const double n = double(segments.size());
        const double width = double(x1 - x0) + 1;
        const double height = double(y1 - y0) + 1;
        // Along a thin strip no more than two cells a segment.
        const double side = std::max(std::sqrt(width * height / n), std::max(width, height) / (2 * n));
        shift = 0;
        while (shift < 40 && double(int64_t(1) << shift) < side)
            ++shift;
        columns = static_cast<uint32_t>((x1 - x0) >> shift) + 1;
        rows = static_cast<uint32_t>((y1 - y0) >> shift) + 1;
        size_t total = 0;
        for (Segment const& s : segments) {
            const CellRange r = rangeOf(boxOf(s));
            total += size_t(r.x1 - r.x0 + 1) * (r.y1 - r.y0 + 1);
        }
        return total <= maximumCellEntriesPerSegment * segments.size() + 4096;
    }

    CellRange rangeOf(Box const& b) const
    {
        return {columnOf(b.x0), rowOf(b.y0), columnOf(b.x1), rowOf(b.y1)};
    }

    uint32_t columnOf(int32_t x) const { return static_cast<uint32_t>((x - x0) >> shift); }
    uint32_t rowOf(int32_t y) const { return static_cast<uint32_t>((y - y0) >> shift); }

    uint32_t columns = 0;
    uint32_t rows = 0;

private:
    int64_t x0 = 0;
    int64_t y0 = 0;
    int shift = 0;
};

// The segments of a list in the grid's cells.
struct CellLists
{
    std::vector<uint32_t> start;
    std::vector<uint32_t> entries;
    std::vector<uint32_t> next;

    void fill(CellGrid const& grid, std::vector<CellRange> const& ranges, std::vector<uint32_t> const& members)
    {
        start.assign(size_t(grid.columns) * grid.rows + 1, 0);
        for (uint32_t i : members) {
            CellRange const& r = ranges[i];
            for (uint32_t cy = r.y0; cy <= r.y1; ++cy)
                for (uint32_t cx = r.x0; cx <= r.x1; ++cx)
                    ++start[size_t(cy) * grid.columns + cx + 1];
        }
        for (size_t c = 1; c < start.size(); ++c)
            start[c] += start[c - 1];
        entries.resize(start.back());
        next.assign(start.begin(), start.end() - 1);
        for (uint32_t i : members) {
            CellRange const& r = ranges[i];
            for (uint32_t cy = r.y0; cy <= r.y1; ++cy)
                for (uint32_t cx = r.x0; cx <= r.x1; ++cx)
                    entries[next[size_t(cy) * grid.columns + cx]++] = i;
        }
    }
};

} // namespace

// The cutting: each round tests every pair whose boxes meet and of which at least one is fresh
// (cut in the round before), each pair in the one cell that holds the lower corner of their
// boxes' overlap. The fresh segments of a round get lists of their own, where they are few; the
// others are found in the lists of the rounds before, which hold them in cells that still cover
// them.
class GridCutter::Work
{
public:
    // Provisional point numbers: a segment's start shares the number of the end before it in a
    // chain, and a chain's last end that of its start; other equal points are merged later.
    void start(std::vector<Segment>& s)
    {
        segments = &s;
        ends.resize(s.size());
        points.clear();
        points.reserve(s.size());
        size_t chainStart = 0;
        for (size_t k = 0; k < s.size(); ++k) {
            if (k > chainStart && s[k].a == s[k - 1].b) {
                ends[k].first = ends[k - 1].second;
            } else {
                chainStart = k;
                ends[k].first = newPoint(s[k].a);
            }
            if (s[k].b == s[chainStart].a) {
                ends[k].second = ends[chainStart].first;
                chainStart = k + 1;
            } else {
                ends[k].second = newPoint(s[k].b);
            }
        }
    }

    // Each segment's provisional point numbers, and the points they stand for.
    std::vector<std::pair<uint32_t, uint32_t>> ends;
    std::vector<GridPoint> points;

    // False where the cutting does not settle or the grid would not pay.
    bool run()
    {
        std::vector<Segment> const& all = *segments;
        if (!grid.frame(all))
            return false;
        listCount = 0;
        fresh.assign(all.size(), 1);
        allMembers(members);
        listedAll = true;
        for (int round = 0; round < maximumCuttingRounds; ++round) {
            ranges.resize(all.size());
            boxes.resize(all.size());
            for (uint32_t i : members) {
                boxes[i] = boxOf(all[i]);
                ranges[i] = grid.rangeOf(boxes[i]);
            }
            // Where many are fresh, one list of all of them costs less than looking each fresh
            // one up in the lists before.
            listedAll = round == 0 || members.size() * 8 > all.size();
            if (round > 0 && listedAll) {
                listCount = 0;
                allMembers(members);
            }
            // The lists of an earlier call are filled again, their room kept.
            if (listCount == lists.size())
                lists.emplace_back();
            lists[listCount++].fill(grid, ranges, members);
            if (round == 0 && tooDense(lists[0]))
                return false;
            cuts.clear();
            findCuts(members);
            if (cuts.empty())
                return true;
            applyCuts(members);
        }
        return false;
    }

private:
    // Every segment, the fresh ones first: each cell's list then holds its fresh segments first,
    // and the pairs of two others are never visited.
    void allMembers(std::vector<uint32_t>& out) const
    {
        out.clear();
        for (uint32_t i = 0; i < segments->size(); ++i)
            if (fresh[i])
                out.push_back(i);
        for (uint32_t i = 0; i < segments->size(); ++i)
            if (!fresh[i])
                out.push_back(i);
    }

    // Outlines that cross each other densely (long spikes packed side by side) fill the cells with
    // so many pairs that the sweep engine's ordered line does better.
    bool tooDense(CellLists const& all) const
    {
        double pairs = 0;
        for (size_t c = 0; c + 1 < all.start.size(); ++c) {
            const double here = all.start[c + 1] - all.start[c];
            pairs += here * (here - 1) / 2;
        }
        return pairs > maximumPairsPerSegment * double(segments->size());
    }

    void findCuts(std::vector<uint32_t> const& members)
    {
        CellLists const& own = lists[listCount - 1];
        for (uint32_t cy = 0; cy < grid.rows; ++cy) {
            for (uint32_t cx = 0; cx < grid.columns; ++cx) {
                const size_t c = size_t(cy) * grid.columns + cx;
                for (uint32_t p = own.start[c]; p < own.start[c + 1]; ++p) {
                    const uint32_t i = own.entries[p];
                    if (!fresh[i])
                        break;
                    for (uint32_t q = p + 1; q < own.start[c + 1]; ++q) {
                        const uint32_t j = own.entries[q];
                        // A pair of a list of all segments is met in the order of their numbers,
                        // as the crossing's rounding depends on which segment it is taken from.
                        if (listedAll && j < i)
                            test(j, i, cx, cy);
                        else
                            test(i, j, cx, cy);
                    }
                }
            }
        }
        // Fresh against the others, through the lists of the rounds before.
        for (size_t l = 0; l + 1 < listCount; ++l) {
            CellLists const& old = lists[l];
            for (uint32_t i : members) {
                if (!fresh[i])
                    continue;
                CellRange const& r = ranges[i];
                for (uint32_t cy = r.y0; cy <= r.y1; ++cy)
                    for (uint32_t cx = r.x0; cx <= r.x1; ++cx) {
                        const size_t c = size_t(cy) * grid.columns + cx;
                        for (uint32_t p = old.start[c]; p < old.start[c + 1]; ++p) {
                            if (!fresh[old.entries[p]])
                                test(i, old.entries[p], cx, cy);
                        }
                    }
            }
        }
    }

    void test(uint32_t i, uint32_t j, uint32_t cx, uint32_t cy)
    {
        Box const& bi = boxes[i];
        Box const& bj = boxes[j];
        if (bi.x0 > bj.x1 || bj.x0 > bi.x1 || bi.y0 > bj.y1 || bj.y0 > bi.y1)
            return;
        // The cell of the overlap's lower corner, from the boxes, which were taken with the cells
        // when each segment last was fresh, which is when it last changed.
        if (grid.columnOf(std::max(bi.x0, bj.x0)) != cx || grid.rowOf(std::max(bi.y0, bj.y0)) != cy)
            return;
        meet(*segments, i, j, cuts);
    }

    // Each cut segment keeps its place as its first piece; the other pieces go to the end. The
    // pieces are the fresh segments.
    void applyCuts(std::vector<uint32_t>& pieces)
    {
        std::vector<Segment>& segments = *this->segments;
        std::sort(cuts.begin(), cuts.end(), [](Cut const& u, Cut const& v) {
            if (u.segment != v.segment)
                return u.segment < v.segment;
            if (u.along != v.along)
                return u.along < v.along;
            return u.p.x != v.p.x ? u.p.x < v.p.x : u.p.y < v.p.y;
        });
        std::fill(fresh.begin(), fresh.end(), 0);
        pieces.clear();
        pieces.reserve(2 * cuts.size());
        segments.reserve(segments.size() + cuts.size());
        ends.reserve(segments.size() + cuts.size());
        points.reserve(points.size() + cuts.size());
        for (size_t k = 0; k < cuts.size();) {
            const uint32_t i = cuts[k].segment;
            const Segment s = segments[i];
            const std::pair<uint32_t, uint32_t> sEnds = ends[i];
            GridPoint from = s.a;
            uint32_t fromPoint = sEnds.first;
            bool first = true;
            auto add = [&](GridPoint const& to, uint32_t toPoint) {
                const Segment piece{from, to, s.windA, s.windB};
                if (first) {
                    segments[i] = piece;
                    ends[i] = {fromPoint, toPoint};
                    pieces.push_back(i);
                    first = false;
                } else {
                    pieces.push_back(static_cast<uint32_t>(segments.size()));
                    segments.push_back(piece);
                    ends.emplace_back(fromPoint, toPoint);
                }
                from = to;
                fromPoint = toPoint;
            };
            for (; k < cuts.size() && cuts[k].segment == i; ++k) {
                if (cuts[k].p != from && cuts[k].p != s.b)
                    add(cuts[k].p, newPoint(cuts[k].p));
            }
            add(s.b, sEnds.second);
        }
        fresh.resize(segments.size(), 0);
        for (uint32_t i : pieces)
            fresh[i] = 1;
    }

    uint32_t newPoint(GridPoint const& p)
    {
        points.push_back(p);
        return static_cast<uint32_t>(points.size() - 1);
    }

    std::vector<Segment>* segments = nullptr;
    CellGrid grid;
    // Only the first listCount lists are this call's.
    std::vector<CellLists> lists;
    size_t listCount = 0;
    // Whether the last list holds every segment.
    bool listedAll = false;
    std::vector<uint32_t> members;
    std::vector<CellRange> ranges;
    std::vector<Box> boxes;
    std::vector<uint8_t> fresh;
    std::vector<Cut> cuts;
};

GridCutter::GridCutter() : work(std::make_unique<Work>()) {}

GridCutter::~GridCutter() = default;

bool GridCutter::run(std::vector<Segment>& segments)
{
    work->start(segments);
    return work->run();
}

std::vector<std::pair<uint32_t, uint32_t>> const& GridCutter::ends() const
{
    return work->ends;
}

std::vector<GridPoint> const& GridCutter::points() const
{
    return work->points;
}

} // namespace GridArrangement

#include "import/DxfMappedOutlines.h"

#include "document/VgShape.h"
#include "geometry/PathFlatten.h"
#include "app/shell/SecondProcessor.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace dxfmappedoutlines {

// Below this many outlines a thread costs more than it saves.
constexpr int kThreadFrom = 2048;

// Each outline of the thread's share is mapped by whichever side claims it first: the caller
// never waits for a mapping thread that the system has not let run.
enum State : char
{
    Free,
    Mapping,
    Done,
    TakenByCaller
};

// Maps the outline and lets go of it, so that the drawing and the shapes are not both held in
// full.
DxfMappedOutlines::Mapped mapped(QPainterPath& outline, const QTransform& placement)
{
    DxfMappedOutlines::Mapped result;
    result.path = placement.map(outline);
    outline = QPainterPath();
    result.whole = isWholeSubpath(result.path);
    if (result.whole)
        result.frame = VgShape::boundingFrame(result.path);
    return result;
}

} // namespace dxfmappedoutlines

struct DxfMappedOutlinesPrivate
{
    WkDxfDrawingPath* outlines = nullptr;
    int count = 0;
    QTransform placement;
    // The caller's own count of outlines taken.
    int taken = 0;
    // The thread's share: the outlines from here on. The caller maps those before it itself; as
    // mapping takes about half the time of making a shape, the thread is done with its share
    // about when the caller comes to it.
    int shareStart = 0;

    std::vector<DxfMappedOutlines::Mapped> results;
    std::unique_ptr<std::atomic<char>[]> states;
    std::atomic<bool> stop{false};
    std::thread mapper;

    void mapShare()
    {
        using namespace dxfmappedoutlines;
        for (int i = shareStart; i < count && !stop.load(std::memory_order_relaxed); ++i) {
            std::atomic<char>& state = states[size_t(i - shareStart)];
            char expected = Free;
            if (!state.compare_exchange_strong(expected, Mapping, std::memory_order_acquire))
                break; // the caller has come this far: the rest is its own
            results[size_t(i - shareStart)] = mapped(outlines[i].path, placement);
            state.store(Done, std::memory_order_release);
        }
    }
};

DxfMappedOutlines::DxfMappedOutlines(WkDxfDrawingPath* outlines, int count, const QTransform& placement)
    : d(new DxfMappedOutlinesPrivate)
{
    d->outlines = outlines;
    d->count = count;
    d->placement = placement;
    d->shareStart = count;
    if (count >= dxfmappedoutlines::kThreadFrom && secondProcessorFree()) {
        d->shareStart = count - count / 2;
        const size_t share = size_t(count - d->shareStart);
        d->results.resize(share);
        d->states.reset(new std::atomic<char>[share]);
        for (size_t i = 0; i < share; ++i)
            d->states[i].store(dxfmappedoutlines::Free, std::memory_order_relaxed);
        d->mapper = std::thread([this] { d->mapShare(); });
    }
}

DxfMappedOutlines::~DxfMappedOutlines()
{
    if (!d->mapper.joinable())
        return;
    d->stop.store(true, std::memory_order_relaxed);
    d->mapper.join();
}

DxfMappedOutlines::Mapped DxfMappedOutlines::next()
{
    using namespace dxfmappedoutlines;
    const int i = d->taken++;
    if (i < d->shareStart)
        return mapped(d->outlines[i].path, d->placement);
    std::atomic<char>& state = d->states[size_t(i - d->shareStart)];
    char seen = Free;
    if (state.compare_exchange_strong(seen, TakenByCaller, std::memory_order_acquire))
        return mapped(d->outlines[i].path, d->placement); // not begun on: mapped here
    // Being mapped now: a few microseconds at most while the thread runs.
    while (seen != Done) {
        std::this_thread::yield();
        seen = state.load(std::memory_order_acquire);
    }
    return std::move(d->results[size_t(i - d->shareStart)]);
}

#include "import/DxfMappedOutlines.h"

#include "document/VgShape.h"
#include "geometry/PathFlatten.h"
#include "shell/SecondProcessor.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace dxfmappedoutlines {

// Below this many outlines a thread costs more than it saves.
constexpr int kThreadFrom = 2048;
// How far the mapping thread may run ahead: the outlines it has mapped and the caller has not
// taken are held twice.
constexpr int kAhead = 1024;
// The mapping thread, held back, is let go again once the caller has taken this many more.
constexpr int kHandOver = 64;

// Each outline is mapped by whichever side claims it first: the caller never waits for a mapping
// thread that the system has not let run.
enum State : char
{
    Free,
    Mapping,
    Done,
    TakenByCaller
};

DxfMappedOutlines::Mapped mapped(const QPainterPath& outline, const QTransform& placement)
{
    DxfMappedOutlines::Mapped result;
    result.path = placement.map(outline);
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

    std::vector<DxfMappedOutlines::Mapped> results;
    std::unique_ptr<std::atomic<char>[]> states;
    // The caller's progress as the mapping thread sees it, and what holds it back.
    std::atomic<int> takenShared{0};
    std::mutex mutex;
    std::condition_variable resume;
    bool mapperWaits = false;
    bool stop = false;
    int resumeAt = 0;
    std::thread mapper;

    void mapAll()
    {
        using namespace dxfmappedoutlines;
        for (int i = 0; i < count; ++i) {
            if (i >= takenShared.load(std::memory_order_relaxed) + kAhead) {
                std::unique_lock<std::mutex> lock(mutex);
                resumeAt = i - kAhead + kHandOver;
                while (!stop && takenShared.load(std::memory_order_relaxed) < resumeAt) {
                    mapperWaits = true;
                    resume.wait(lock);
                }
                mapperWaits = false;
                if (stop)
                    return;
            }
            char expected = Free;
            if (!states[size_t(i)].compare_exchange_strong(expected, Mapping, std::memory_order_acquire))
                continue; // the caller came first
            DxfMappedOutlines::Mapped& r = results[size_t(i)];
            r = mapped(outlines[i].path, placement);
            states[size_t(i)].store(Done, std::memory_order_release);
        }
    }
};

DxfMappedOutlines::DxfMappedOutlines(WkDxfDrawingPath* outlines, int count, const QTransform& placement)
    : d(new DxfMappedOutlinesPrivate)
{
    d->outlines = outlines;
    d->count = count;
    d->placement = placement;
    if (count >= dxfmappedoutlines::kThreadFrom && secondProcessorFree()) {
        d->results.resize(size_t(count));
        d->states.reset(new std::atomic<char>[size_t(count)]);
        for (int i = 0; i < count; ++i)
            d->states[size_t(i)].store(dxfmappedoutlines::Free, std::memory_order_relaxed);
        d->mapper = std::thread([this] { d->mapAll(); });
    }
}

DxfMappedOutlines::~DxfMappedOutlines()
{
    if (!d->mapper.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->stop = true;
        d->resume.notify_one();
    }
    d->mapper.join();
}

DxfMappedOutlines::Mapped DxfMappedOutlines::next()
{
    using namespace dxfmappedoutlines;
    const int i = d->taken++;
    if (!d->mapper.joinable())
        return mapped(d->outlines[i].path, d->placement);
    std::atomic<char>& state = d->states[size_t(i)];
    char seen = Free;
    Mapped result;
    if (state.compare_exchange_strong(seen, TakenByCaller, std::memory_order_acquire)) {
        // Not begun on: mapped here rather than waited for.
        result = mapped(d->outlines[i].path, d->placement);
    } else {
        // Being mapped now: a few microseconds at most while the thread runs.
        while (seen != Done) {
            std::this_thread::yield();
            seen = state.load(std::memory_order_acquire);
        }
        result = std::move(d->results[size_t(i)]);
    }
    d->takenShared.store(i + 1, std::memory_order_relaxed);
    if ((i + 1) % kHandOver == 0) {
        std::lock_guard<std::mutex> lock(d->mutex);
        if (d->mapperWaits && i + 1 >= d->resumeAt)
            d->resume.notify_one();
    }
    return result;
}

#include "import/DxfMappedOutlines.h"

#include "geometry/PathFlatten.h"
#include "shell/SecondProcessor.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace dxfmappedoutlines {

// Below this many outlines a thread costs more than it saves.
constexpr int kThreadFrom = 2048;
// How far the mapping thread may run ahead: the outlines it has mapped and the caller has not
// taken are held twice.
constexpr int kAhead = 1024;
// The caller is told of mapped outlines this many at a time.
constexpr int kHandOver = 64;

DxfMappedOutlines::Mapped mapped(const QPainterPath& outline, const QTransform& placement)
{
    DxfMappedOutlines::Mapped result;
    result.path = placement.map(outline);
    result.whole = isWholeSubpath(result.path);
    return result;
}

} // namespace dxfmappedoutlines

struct DxfMappedOutlinesPrivate
{
    WkDxfDrawingPath* outlines = nullptr;
    int count = 0;
    QTransform placement;
    // The caller's own: how many it has taken, and what it last saw of ready and allowed.
    int taken = 0;
    int readyKnown = 0;
    int allowedKnown = 0;

    // The mapping thread's results, each written before `ready` counts it.
    std::vector<DxfMappedOutlines::Mapped> results;
    std::mutex mutex;
    std::condition_variable changed;
    int ready = 0;
    int allowed = 0;
    bool stop = false;
    bool mapperWaits = false;
    bool takerWaits = false;
    std::thread mapper;

    void mapAll()
    {
        using namespace dxfmappedoutlines;
        int next = 0;
        while (next < count) {
            int upTo = 0;
            {
                std::unique_lock<std::mutex> lock(mutex);
                while (!stop && allowed == next) {
                    mapperWaits = true;
                    changed.wait(lock);
                }
                mapperWaits = false;
                if (stop)
                    return;
                upTo = std::min(allowed, next + kHandOver);
            }
            for (int i = next; i < upTo; ++i) {
                DxfMappedOutlines::Mapped& r = results[size_t(i)];
                r = mapped(outlines[i].path, placement);
                // Measured while at hand: the shape made of it asks for its bounds.
                r.path.boundingRect();
            }
            next = upTo;
            std::lock_guard<std::mutex> lock(mutex);
            ready = next;
            if (takerWaits)
                changed.notify_all();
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
        d->allowed = std::min(count, dxfmappedoutlines::kAhead);
        d->allowedKnown = d->allowed;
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
        d->changed.notify_all();
    }
    d->mapper.join();
}

DxfMappedOutlines::Mapped DxfMappedOutlines::next()
{
    using namespace dxfmappedoutlines;
    const int i = d->taken++;
    if (!d->mapper.joinable())
        return mapped(d->outlines[i].path, d->placement);
    // The lock is taken only to wait for outlines not known to be ready, or to let the mapper
    // go a hand-over further.
    const int allowed = std::min(d->count, i + 1 + kAhead);
    if (i >= d->readyKnown || allowed >= d->allowedKnown + kHandOver) {
        std::unique_lock<std::mutex> lock(d->mutex);
        while (d->ready <= i) {
            d->takerWaits = true;
            d->changed.wait(lock);
        }
        d->takerWaits = false;
        d->readyKnown = d->ready;
        if (allowed > d->allowed) {
            d->allowed = allowed;
            d->allowedKnown = allowed;
            if (d->mapperWaits)
                d->changed.notify_all();
        }
    }
    return std::move(d->results[size_t(i)]);
}

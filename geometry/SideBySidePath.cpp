#include "geometry/SideBySidePath.h"

#include "app/shell/SecondProcessor.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace sidebysidepath {

// Below this many paths a thread costs more than it saves.
constexpr int kThreadFrom = 4096;
// A large path is sized from its first paths instead of doubling as it grows, which copies it
// each time and leaves the smaller blocks behind. Room it does not use is never touched.
constexpr int kSizingPaths = 1024;
constexpr double kMaxSizedElements = 16777216;
// The adding thread is handed paths this many at a time.
constexpr int kHandOver = 512;

} // namespace sidebysidepath

struct SideBySidePathPrivate
{
    int expected = 0;
    QPainterPath united;
    int added = 0;

    // Paths handed to the adding thread: it may add the first `published` of them.
    std::vector<const QPainterPath*> queued;
    std::mutex mutex;
    std::condition_variable moreOrDone;
    int published = 0;
    bool done = false;
    bool adderWaits = false;
    // Held while adding: the caller, when it takes the path, adds what is left itself instead of
    // waiting for a thread that the system has not let run.
    std::mutex adding;
    bool takenOver = false;
    std::thread adder;

    void append(const QPainterPath& path)
    {
        using namespace sidebysidepath;
        united.addPath(path);
        if (++added == kSizingPaths && expected > 2 * kSizingPaths)
            united.reserve(int(std::min(double(united.elementCount()) / added * expected * 1.125, kMaxSizedElements)));
    }

    void publish(bool last)
    {
        std::lock_guard<std::mutex> lock(mutex);
        published = int(queued.size());
        done = last;
        if (adderWaits)
            moreOrDone.notify_one();
    }

    void addAll()
    {
        int seen = 0; // how far this thread knows the path to be added
        for (;;) {
            int upTo = 0;
            bool last = false;
            {
                std::unique_lock<std::mutex> lock(mutex);
                while (!done && published == seen) {
                    adderWaits = true;
                    moreOrDone.wait(lock);
                }
                adderWaits = false;
                upTo = published;
                last = done;
            }
            std::lock_guard<std::mutex> lock(adding);
            if (takenOver)
                return;
            while (added < upTo)
                append(*queued[size_t(added)]);
            seen = added;
            if (last)
                return;
        }
    }

    // Ends the adding thread's part and adds what it left.
    void finish()
    {
        if (!adder.joinable())
            return;
        publish(true);
        {
            std::lock_guard<std::mutex> lock(adding);
            takenOver = true;
            while (added < int(queued.size()))
                append(*queued[size_t(added)]);
        }
        adder.join();
    }
};

SideBySidePath::SideBySidePath(int expected)
    : d(new SideBySidePathPrivate)
{
    d->expected = expected;
    if (expected >= sidebysidepath::kThreadFrom && secondProcessorFree()) {
        // Never grown while the adding thread reads it.
        d->queued.reserve(size_t(expected));
        d->adder = std::thread([this] { d->addAll(); });
    }
}

SideBySidePath::~SideBySidePath()
{
    d->finish();
}

void SideBySidePath::add(const QPainterPath& path)
{
    if (!d->adder.joinable() || d->queued.size() == d->queued.capacity()) {
        // More than expected: the rest is added here.
        d->finish();
        d->append(path);
        return;
    }
    d->queued.push_back(&path);
    if (d->queued.size() % sidebysidepath::kHandOver == 0)
        d->publish(false);
}

QPainterPath SideBySidePath::take()
{
    d->finish();
    return std::move(d->united);
}

/*
 * Replaces the C library's allocation calls with forwarders that count each call against the
 * calling thread, then pass it to the __libc_ functions. A thread claims a table slot on its first
 * counted call and keeps it; a reader turns a thread name into a kernel id and looks that id up in
 * the same table. Calls are counted, not bytes, and free needs no replacement because the blocks
 * still come from the C library's own allocator.
 */
#include "ThreadAllocations.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sys/syscall.h>
#include <unistd.h>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* data, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
}

namespace {

struct ThreadCount
{
    std::atomic<long> tid{0};
    std::atomic<std::int64_t> count{0};
};

// Slots are never given back, so this bounds the threads counted over the process's life, ended
// ones included.
constexpr int kThreads = 1024;
ThreadCount threadCounts[kThreads];
std::atomic<int> threadsSeen{0};
thread_local ThreadCount* ownCount = nullptr;

// Runs inside malloc, so it must not allocate or it would recurse.
void countOne()
{
    if (!ownCount) {
        const int slot = threadsSeen.fetch_add(1, std::memory_order_relaxed);
        if (slot >= kThreads)
            return;
        ownCount = &threadCounts[slot];
        ownCount->tid.store(static_cast<long>(::syscall(SYS_gettid)), std::memory_order_relaxed);
    }
    ownCount->count.fetch_add(1, std::memory_order_relaxed);
}

long threadNamed(const std::string& name)
{
    // On Linux the main thread's id equals the process id.
    if (name.empty())
        return static_cast<long>(::getpid());
    DIR* tasks = ::opendir("/proc/self/task");
    if (!tasks)
        return -1;
    long found = -1;
    while (const dirent* entry = ::readdir(tasks)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string path = std::string("/proc/self/task/") + entry->d_name + "/comm";
        char comm[64] = {};
        if (FILE* file = std::fopen(path.c_str(), "r")) {
            if (std::fgets(comm, sizeof comm, file))
                comm[std::strcspn(comm, "\n")] = '\0';
            std::fclose(file);
        }
        // The kernel keeps at most 15 bytes of a thread's name, so a longer name never matches.
        if (name == comm) {
            found = std::atol(entry->d_name);
            break;
        }
    }
    ::closedir(tasks);
    return found;
}

} // namespace

extern "C" {

void* malloc(size_t size)
{
    countOne();
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size)
{
    countOne();
    return __libc_calloc(count, size);
}

void* realloc(void* data, size_t size)
{
    countOne();
    return __libc_realloc(data, size);
}

void* memalign(size_t alignment, size_t size)
{
    countOne();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size)
{
    countOne();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** data, size_t alignment, size_t size)
{
    countOne();
    *data = __libc_memalign(alignment, size);
    return *data ? 0 : 12; // ENOMEM
}

} // extern "C"

namespace benchalloc {

std::int64_t allocationsOf(const std::string& threadName)
{
    const long tid = threadNamed(threadName);
    if (tid < 0)
        return -1;
    // The newest thread of that id: ids of ended threads come back.
    const int seen = std::min(threadsSeen.load(), kThreads);
    // threadsSeen rises past the table, as threads without a slot retry at each call: 1030 is cut
    // to 1024 and the scan starts at 1023.
    for (int i = seen - 1; i >= 0; --i) {
        if (threadCounts[i].tid.load(std::memory_order_relaxed) == tid)
            return threadCounts[i].count.load(std::memory_order_relaxed);
    }
    // The thread runs but holds no slot: it has not allocated yet, or the table was full.
    return 0;
}

} // namespace benchalloc

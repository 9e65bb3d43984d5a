#include "gcode/HugePages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

#if defined(__linux__)
// Advice for the whole pages within a range; the pages it shares with neighbours are left alone.
void adviseWholePages(const void* data, size_t bytes, int advice)
{
    const uintptr_t page = 4096;
    const uintptr_t first = (reinterpret_cast<uintptr_t>(data) + page - 1) & ~(page - 1);
    const uintptr_t last = (reinterpret_cast<uintptr_t>(data) + bytes) & ~(page - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, advice);
}
#endif

} // namespace

void adviseHugePages(const void* data, size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Only large buffers are advised: they have pages of their own, shared with no other allocation.
    constexpr size_t kFrom = size_t(8) << 20;
    if (bytes < kFrom)
        return;
    // Advice only: without transparent huge pages the buffer simply keeps small ones.
    adviseWholePages(data, bytes, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

void populateForWrite(const void* data, size_t bytes)
{
#if defined(__linux__)
    constexpr int kPopulateWrite = 23; // MADV_POPULATE_WRITE, Linux 5.14 on; older kernels refuse it
    adviseWholePages(data, bytes, kPopulateWrite);
#else
    (void)data;
    (void)bytes;
#endif
}

#include "shell/HeapRoom.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__linux__) && defined(__GLIBC__)
#include <sys/mman.h>
#endif

namespace vg {

namespace heaproom_detail {

// The allocator maps a block of its own for any request above its threshold, which starts at
// 128 KiB and rises to the size of the largest such block freed, up to 32 MiB. A block of that
// size freed first lets the room's pieces, a little smaller, come from the heap, which grows for
// each in one step and leaves it untouched but for its first bytes.
constexpr size_t kRaiser = (size_t(32) << 20) - (size_t(64) << 10);
constexpr size_t kPiece = size_t(24) << 20;
constexpr size_t kMinRoom = size_t(8) << 20;
constexpr size_t kMaxRoom = size_t(1) << 30;
constexpr uintptr_t kHugePage = uintptr_t(2) << 20;

bool hugePagesOnAdvice()
{
#if defined(__linux__) && defined(__GLIBC__) && defined(MADV_HUGEPAGE) && !defined(__SANITIZE_ADDRESS__) \
    && !defined(__SANITIZE_THREAD__)
    // "always" gives them without advice, "never" not at all; a sanitizer's allocator is not the
    // heap this is made for.
    static const bool advised = [] {
        std::FILE* f = std::fopen("/sys/kernel/mm/transparent_hugepage/enabled", "r");
        if (!f)
            return false;
        char text[128] = {};
        const size_t n = std::fread(text, 1, sizeof text - 1, f);
        std::fclose(f);
        text[n] = '\0';
        return std::strstr(text, "[madvise]") != nullptr;
    }();
    return advised;
#else
    return false;
#endif
}

// The bytes of free blocks of a huge page or more that the system holds now (orders 9 and up
// of /proc/buddyinfo). A huge page the system has no free block for is made by compacting memory
// while the page fault waits, which costs more than the small pages' faults it saves.
size_t freeHugeBytes()
{
    std::FILE* f = std::fopen("/proc/buddyinfo", "r");
    if (!f)
        return 0;
    size_t pages = 0;
    char line[512];
    while (std::fgets(line, sizeof line, f)) {
        // "Node 0, zone   Normal  3823 1231 ...": the counts of free blocks of order 0, 1, ...
        const char* counts = std::strstr(line, "zone");
        if (!counts)
            continue;
        counts += 4;
        while (*counts == ' ')
            ++counts;
        while (*counts && *counts != ' ')
            ++counts; // the zone's name
        char* next = nullptr;
        for (int order = 0;; ++order) {
            const unsigned long long count = std::strtoull(counts, &next, 10);
            if (next == counts)
                break;
            if (order >= 9 && order < 20)
                pages += size_t(count) << (order - 9);
            counts = next;
        }
    }
    std::fclose(f);
    return pages * kHugePage;
}

} // namespace heaproom_detail

HeapRoom::HeapRoom(size_t bytes)
{
    using namespace heaproom_detail;
    if (bytes < kMinRoom || !hugePagesOnAdvice())
        return;
    // Three quarters of the free huge blocks at most: what else runs needs some too.
    bytes = std::min(bytes, freeHugeBytes() / 4 * 3);
    if (bytes < kMinRoom)
        return;
#if defined(__linux__) && defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    // Through a volatile pointer: the compiler would drop an allocation nothing reads.
    void* volatile raiser = std::malloc(kRaiser);
    std::free(raiser);
    // The pieces of the room and, last, the one kept above them.
    const size_t count = (std::min(bytes, kMaxRoom) + kPiece - 1) / kPiece + 1;
    std::vector<char*> pieces;
    pieces.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        auto* piece = static_cast<char*>(std::malloc(kPiece));
        if (!piece)
            break;
        pieces.push_back(piece);
    }
    if (pieces.empty())
        return;
    m_fence = pieces.back();
    pieces.pop_back();
    for (char* piece : pieces) {
        // Advised while nothing but the allocator's first bytes touched it, so that its pages come
        // huge when first written.
        const uintptr_t from = (reinterpret_cast<uintptr_t>(piece) + kHugePage - 1) & ~(kHugePage - 1);
        const uintptr_t to = (reinterpret_cast<uintptr_t>(piece) + kPiece) & ~(kHugePage - 1);
        if (to > from && madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE) == 0)
            m_advised += to - from;
    }
    // Let go, they make one free run below the piece kept, instead of going back to the system
    // with the heap's free top.
    for (char* piece : pieces)
        std::free(piece);
#endif
}

HeapRoom::~HeapRoom()
{
    std::free(m_fence);
}

} // namespace vg

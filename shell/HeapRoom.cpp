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
#if defined(__linux__) && defined(__GLIBC__) && defined(MADV_HUGEPAGE) && !defined(__SANITIZE_ADDRESS__)
    // "always" gives them without advice, "never" not at all.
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

} // namespace heaproom_detail

HeapRoom::HeapRoom(size_t bytes)
{
    using namespace heaproom_detail;
    if (bytes < kMinRoom || !hugePagesOnAdvice())
        return;
#if defined(__linux__) && defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    // Through a volatile pointer: the compiler would drop an allocation nothing reads.
    void* volatile raiser = std::malloc(kRaiser);
    std::free(raiser);
    const size_t count = (std::min(bytes, kMaxRoom) + kPiece - 1) / kPiece + 1;
    std::vector<char*> pieces;
    pieces.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        auto* piece = static_cast<char*>(std::malloc(kPiece));
        if (!piece)
            break;
        // Advised before anything touches it, so that its pages come huge when first written.
        const uintptr_t from = (reinterpret_cast<uintptr_t>(piece) + kHugePage - 1) & ~(kHugePage - 1);
        const uintptr_t to = (reinterpret_cast<uintptr_t>(piece) + kPiece) & ~(kHugePage - 1);
        if (to > from && madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE) == 0)
            m_advised += to - from;
        pieces.push_back(piece);
    }
    if (pieces.empty())
        return;
    // The last stays, so that the others, let go, make one free run below it instead of going
    // back to the system with the heap's free top.
    m_fence = pieces.back();
    pieces.pop_back();
    for (char* piece : pieces)
        std::free(piece);
#endif
}

HeapRoom::~HeapRoom()
{
    std::free(m_fence);
}

} // namespace vg

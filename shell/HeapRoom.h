#pragma once
// Room in the heap for a burst of many small blocks, such as the shapes of a large import: made
// at once, with transparent huge pages advised on it, so that the burst's first touches fault
// once per 2 MiB instead of once per 4 KiB (each fault costs about a microsecond on a virtual
// machine, a 100 MB import took 25,000 of them). The room is a free run of the heap the allocator
// takes the burst's blocks from; a block kept above it stops the run from being handed back to
// the system before the burst uses it, and is let go with the room, which hands back what the
// burst left unused. The room is no larger than the free huge blocks the system has, so that no
// fault waits for memory to be compacted. Advice only: without huge pages, or with another
// allocator, the burst's blocks simply come from the heap as before.
#include <cstddef>

namespace vg {

class HeapRoom
{
public:
    // Room for about bytes; below a few MiB, or without that many free huge blocks, none is made.
    explicit HeapRoom(size_t bytes);
    ~HeapRoom();
    HeapRoom(const HeapRoom&) = delete;
    HeapRoom& operator=(const HeapRoom&) = delete;

    // The bytes advised for huge pages, 0 when no room was made.
    size_t advisedBytes() const { return m_advised; }

private:
    void* m_fence = nullptr;
    size_t m_advised = 0;
};

} // namespace vg

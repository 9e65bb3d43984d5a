/*
 * Keeps one block of raw bytes, on Linux either a heap block or an anonymous mapping, elsewhere a
 * heap block. reserve() moves the content from heap to mapping once the new capacity reaches 1
 * MiB, and m_mapped records which of the two release() has to give back. Until the block is
 * released or moved away its capacity only grows, so a mapped block never reaches realloc.
 */
#include "gcode/GrowingBuffer.h"

#include "gcode/HugePages.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace growingBufferDetail {

#if defined(__linux__)
constexpr size_t kMapFrom = size_t(1) << 20;

size_t pageRounded(size_t bytes)
{
    const size_t page = 4096;
    return (bytes + page - 1) & ~(page - 1);
}
#endif

} // namespace growingBufferDetail

GrowingBuffer::~GrowingBuffer()
{
    release();
}

GrowingBuffer::GrowingBuffer(GrowingBuffer&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)),
      m_capacity(std::exchange(other.m_capacity, 0)),
      m_mapped(std::exchange(other.m_mapped, false))
{
}

GrowingBuffer& GrowingBuffer::operator=(GrowingBuffer&& other) noexcept
{
    // Without this test, assigning a buffer to itself would free the block it keeps.
    if (this != &other) {
        release();
        m_data = std::exchange(other.m_data, nullptr);
        m_capacity = std::exchange(other.m_capacity, 0);
        m_mapped = std::exchange(other.m_mapped, false);
    }
    return *this;
}

void GrowingBuffer::reserve(size_t bytes, size_t used)
{
    if (bytes <= m_capacity)
        return;
    // The 64 gets an empty buffer started: reserve(10, 0) gives 64 bytes, and a later reserve(65,
    // 10) gives 64 + 32 + 64 = 160.
    size_t capacity = std::max(bytes, m_capacity + m_capacity / 2 + 64);
#if defined(__linux__)
    using namespace growingBufferDetail;
    if (capacity >= kMapFrom) {
        capacity = pageRounded(capacity);
        void* grown;
        if (m_mapped) {
            grown = mremap(m_data, m_capacity, capacity, MREMAP_MAYMOVE);
        } else {
            grown = mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            // Only this step from heap to mapping needs used; realloc and mremap carry the old
            // block over whole.
            if (grown != MAP_FAILED && used > 0)
                std::memcpy(grown, m_data, used);
            if (grown != MAP_FAILED)
                std::free(m_data);
        }
        if (grown == MAP_FAILED)
            qBadAlloc();
        m_data = static_cast<char*>(grown);
        m_capacity = capacity;
        m_mapped = true;
        adviseHugePages(m_data, m_capacity);
        return;
    }
#endif
    Q_UNUSED(used)
    char* grown = static_cast<char*>(std::realloc(m_data, capacity));
    if (!grown)
        qBadAlloc();
    m_data = grown;
    m_capacity = capacity;
}

void GrowingBuffer::release()
{
#if defined(__linux__)
    if (m_mapped)
        munmap(m_data, m_capacity);
    else
        std::free(m_data);
#else
    std::free(m_data);
#endif
    m_data = nullptr;
    m_capacity = 0;
    m_mapped = false;
}

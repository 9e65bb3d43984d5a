#pragma once
// Raw storage for buffers of programs that grow to hundreds of megabytes line by line. Small ones
// live on the heap; from 1 MiB on the storage is a mapping of its own that grows in place or is
// moved by remapping its pages, so growing never copies the content, and pages not yet written
// take no memory. Large mappings are advised to use huge pages.
#include <cstddef>

class GrowingBuffer
{
public:
    GrowingBuffer() = default;
    ~GrowingBuffer();
    GrowingBuffer(GrowingBuffer&& other) noexcept;
    GrowingBuffer& operator=(GrowingBuffer&& other) noexcept;
    GrowingBuffer(const GrowingBuffer&) = delete;
    GrowingBuffer& operator=(const GrowingBuffer&) = delete;

    char* data() const { return m_data; }
    size_t capacity() const { return m_capacity; }
    // Room for at least bytes, the first used bytes kept; grows by half again at least.
    void reserve(size_t bytes, size_t used);
    void release();

private:
    char* m_data = nullptr;
    size_t m_capacity = 0;
    bool m_mapped = false;
};

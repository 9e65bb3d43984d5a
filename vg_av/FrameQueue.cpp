/*
 * Passes decoded frames through a fixed ring of reusable AVFrames. The producer fills the slot
 * from writableSlot and publishes it with push; the consumer reads currentSlot and gives it back
 * with next. Each side moves its own index, while the shared size, changed under the lock, tells
 * them what is filled.
 */
#include "vg_av/FrameQueue.h"

#include "vg_av/PacketQueue.h"

#include <algorithm>

extern "C" {
#include <libavutil/frame.h>
}

FrameQueue::FrameQueue()
{
    for (Slot& slot : m_slots)
        slot.frame = av_frame_alloc();
}

FrameQueue::~FrameQueue()
{
    for (Slot& slot : m_slots)
        av_frame_free(&slot.frame);
}

void FrameQueue::open(PacketQueue* packetQueue, int capacity)
{
    m_packetQueue = packetQueue;
    // The capacity is the modulus of both indexes, so it must be at least 1 and within the slot
    // array.
    m_capacity = std::clamp(capacity, 1, MaxCapacity);
    for (Slot& slot : m_slots) {
        slot.position = -1;
        slot.serial = -1;
    }
}

FrameQueue::Slot* FrameQueue::writableSlot()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Abort is part of the condition, since a full ring might otherwise never gain room.
    m_condition.wait(lock, [this] { return m_size < m_capacity || m_packetQueue->isAborted(); });
    if (m_packetQueue->isAborted())
        return nullptr;
    // The slot is not yet counted; without a push, the next call returns the same one.
    return &m_slots[size_t(m_writeIndex)];
}

void FrameQueue::push()
{
    m_writeIndex = (m_writeIndex + 1) % m_capacity;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_size = std::min(m_size + 1, m_capacity);
    m_condition.notify_one();
}

void FrameQueue::next()
{
    m_readIndex = (m_readIndex + 1) % m_capacity;
    std::lock_guard<std::mutex> lock(m_mutex);
    // The index has already left the slot: in a full ring this is the very slot the producer
    // writes next once it sees room.
    m_size = std::max(m_size - 1, 0);
    m_condition.notify_one();
}

void FrameQueue::wakeAll()
{
    // Under the lock, so a producer between its abort test and its wait is not missed.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_condition.notify_all();
}

#pragma once
// A ring of decoded frames between one decoder thread (producer) and one play thread (consumer),
// each frame with its position in milliseconds and the serial of its packet.
#include <QtGlobal>

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>

struct AVFrame;
class PacketQueue;

class FrameQueue
{
public:
    static constexpr int MaxCapacity = 16;

    struct Slot
    {
        AVFrame* frame = nullptr;
        qint64 position = -1;
        int serial = -1;
    };

    FrameQueue();
    ~FrameQueue();
    FrameQueue(const FrameQueue&) = delete;
    FrameQueue& operator=(const FrameQueue&) = delete;

    // The packet queue's abort also aborts this queue.
    void open(PacketQueue* packetQueue, int capacity);

    // Producer: waits for room; null once the packet queue is aborted.
    Slot* writableSlot();
    void push();
    // Consumer.
    Slot* currentSlot() { return &m_slots[size_t(m_readIndex)]; }
    Slot* nextSlot() { return &m_slots[size_t((m_readIndex + 1) % m_capacity)]; }
    void next();
    // Releases a producer waiting for room (after the packet queue was aborted).
    void wakeAll();

    int size() const { return m_size; }
    int capacity() const { return m_capacity; }

private:
    PacketQueue* m_packetQueue = nullptr;
    std::array<Slot, MaxCapacity> m_slots;
    int m_readIndex = 0;  // consumer only
    int m_writeIndex = 0; // producer only
    std::atomic<int> m_size{0};
    int m_capacity = 1;
    std::mutex m_mutex;
    std::condition_variable m_condition;
};

#pragma once
// A bounded hand-over of compressed packets from the demuxer thread to one decoder thread.
// Every flush marker starts a new serial, so packets from before a seek are recognised.
#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

struct AVPacket;

class PacketQueue
{
public:
    // The engine's own marker bits in AVPacket::flags (not FFmpeg flags).
    static constexpr int FlushFlag = 0x1000;
    static constexpr int EndFlag = 0x2000;

    struct Packet
    {
        explicit Packet(const AVPacket* source, int serial);
        ~Packet();
        Packet(const Packet&) = delete;
        Packet& operator=(const Packet&) = delete;

        AVPacket* packet = nullptr; // an own copy
        int serial = 0;
        bool isFlush = false;
        bool isEnd = false;
    };

    PacketQueue() = default;
    PacketQueue(const PacketQueue&) = delete;
    PacketQueue& operator=(const PacketQueue&) = delete;

    // Appends a copy; false when the queue is aborted. A flush marker raises the serial first.
    bool put(const AVPacket* packet);
    // Empties the queue; the serial stays.
    void flush();
    // Every waiter returns.
    void abort();
    // Waits for the first packet and takes it; null once the queue is aborted.
    std::shared_ptr<Packet> take();

    bool isAborted() const { return m_abort; }
    int count() const { return m_count; }
    int serial() const { return m_serial; }
    // For clocks that must match the queue's serial.
    const std::atomic<int>* serialPointer() const { return &m_serial; }
    qint64 size() const;
    qint64 duration() const;

private:
    // Standard primitives, which ThreadSanitizer sees through.
    mutable std::mutex m_mutex;
    std::condition_variable m_condition;
    std::deque<std::shared_ptr<Packet>> m_packets;
    std::atomic<bool> m_abort{false};
    std::atomic<int> m_count{0};
    std::atomic<int> m_serial{0};
    qint64 m_size = 0;     // bytes
    qint64 m_duration = 0; // stream time base
};

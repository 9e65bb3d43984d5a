/*
 * Queues packet copies stamped with the current serial and keeps count, bytes and duration in step
 * with them. put never waits for room; only take blocks, until a packet or an abort comes.
 */
#include "vg_av/PacketQueue.h"

extern "C" {
#include <libavcodec/packet.h>
}

PacketQueue::Packet::Packet(const AVPacket* source, int serial)
    : packet(av_packet_clone(source)),
      serial(serial),
      isFlush(source->flags & FlushFlag),
      isEnd(source->flags & EndFlag)
{
}

PacketQueue::Packet::~Packet()
{
    av_packet_free(&packet);
}

bool PacketQueue::put(const AVPacket* packet)
{
    if (m_abort)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Raised before stamping, so the marker itself belongs to the new serial: after packets of
    // serial 3, the marker and its followers carry 4.
    if (packet->flags & FlushFlag)
        ++m_serial;
    m_packets.push_back(std::make_shared<Packet>(packet, m_serial));
    ++m_count;
    m_size += packet->size;
    m_duration += packet->duration;
    m_condition.notify_one();
    return true;
}

void PacketQueue::flush()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_packets.clear();
    // The totals describe queued packets only, so they return to zero with the list.
    m_count = 0;
    m_size = 0;
    m_duration = 0;
}

void PacketQueue::abort()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Set under the lock, so a taker between its test and its wait cannot miss the wake-up.
    // Nothing clears the flag again.
    m_abort = true;
    m_condition.notify_one();
}

std::shared_ptr<PacketQueue::Packet> PacketQueue::take()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_condition.wait(lock, [this] { return m_abort || !m_packets.empty(); });
    // Abort wins over packets still queued; they are left in place.
    if (m_abort)
        return nullptr;
    std::shared_ptr<Packet> first = m_packets.front();
    m_packets.pop_front();
    --m_count;
    m_size -= first->packet ? first->packet->size : 0;
    m_duration -= first->packet ? first->packet->duration : 0;
    return first;
}

qint64 PacketQueue::size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_size;
}

qint64 PacketQueue::duration() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_duration;
}

/*
 * Tests PacketQueue and DecoderState on their own, then runs PacketQueue and FrameQueue as a chain
 * between three threads. The common thread is the serial: a flush marker raises it, packets carry
 * the serial they were queued under, and whatever holds an older one is stale. An end marker
 * closes a serial, and an abort releases a waiting reader.
 */
#include "FFmpegPointers.h"
#include "MediaDecoding.h"
#include "MediaFiles.h"

#include "vg_av/DecoderState.h"
#include "vg_av/FrameQueue.h"
#include "vg_av/PacketQueue.h"
#include "vg_av/mxav/AVDecoderFF.h"
#include "vg_av/mxav/AVDemuxer.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

// A packet without payload: it counts as an entry in the queue but adds nothing to size() or
// duration().
mediatest::PacketPtr marker(int flag)
{
    mediatest::PacketPtr packet(av_packet_alloc());
    packet->flags = flag;
    return packet;
}

mediatest::PacketPtr dataPacket(int size, qint64 pts)
{
    mediatest::PacketPtr packet(av_packet_alloc());
    av_new_packet(packet.get(), size);
    // Set after av_new_packet, which resets the packet's fields to their defaults.
    packet->pts = pts;
    packet->duration = 1;
    return packet;
}

} // namespace

TEST(PacketQueue, flushMarkerRaisesTheSerialBeforeItIsStored)
{
    PacketQueue queue;
    ASSERT_TRUE(queue.put(dataPacket(100, 0).get()));
    ASSERT_TRUE(queue.put(marker(PacketQueue::FlushFlag).get()));
    EXPECT_EQ(queue.serial(), 1);
    EXPECT_EQ(queue.count(), 2);
    EXPECT_EQ(queue.size(), 100);
    EXPECT_EQ(queue.duration(), 1);

    const auto first = queue.take();
    EXPECT_EQ(first->serial, 0);
    EXPECT_FALSE(first->isFlush);
    const auto flush = queue.take();
    EXPECT_EQ(flush->serial, 1) << "the marker carries the new serial, so the decoder does not drop it";
    EXPECT_TRUE(flush->isFlush);
    EXPECT_EQ(queue.count(), 0);
    EXPECT_EQ(queue.size(), 0);

    queue.put(dataPacket(10, 1).get());
    // flush() empties the queue but leaves the serial at 1; it is the marker that raises it.
    queue.flush();
    EXPECT_EQ(queue.count(), 0);
    EXPECT_EQ(queue.serial(), 1);

    queue.abort();
    EXPECT_FALSE(queue.put(dataPacket(10, 2).get()));
    EXPECT_EQ(queue.take(), nullptr);
}

TEST(DecoderState, abortedEmptyQueueEndsTheStepAtOnce)
{
    PacketQueue queue;
    mxav::AVDecoderFF decoder;
    DecoderState state;
    state.open(&queue, &decoder, nullptr);
    mediatest::FramePtr frame(av_frame_alloc());
    // The delay gives decodeFrame time to block on the empty queue, so the abort has to wake it.
    // The second call below finds the queue already aborted.
    std::thread aborter([&queue] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        queue.abort();
    });
    EXPECT_EQ(state.decodeFrame(frame.get()), -1) << "a waiting step returns when the queue is aborted";
    aborter.join();
    EXPECT_EQ(state.decodeFrame(frame.get()), -1);
}

TEST(DecoderState, handsOnEveryFrameBeforeTheStreamCountsAsFinished)
{
    mxav::AVDemuxer demuxer;
    demuxer.setUrl(mediatest::bframeMp4());
    ASSERT_TRUE(demuxer.load());
    mxav::AVDecoderFF decoder;
    ASSERT_TRUE(mxav::openForStream(decoder, demuxer.videoStream()));

    PacketQueue queue;
    while (demuxer.readFrame())
        queue.put(demuxer.packet());
    queue.put(marker(PacketQueue::EndFlag).get());
    DecoderState state;
    state.open(&queue, &decoder, nullptr);
    mediatest::FramePtr frame(av_frame_alloc());
    int frames = 0;
    int result = 0;
    // A step returns 1 with a frame, 0 without one and a negative value on abort. finishedSerial()
    // stays -1 until the last frame is out, then becomes 0, the queue's serial here, which ends
    // the loop. That last step hands out no frame, so result is 0.
    while ((result = state.decodeFrame(frame.get())) >= 0 && state.finishedSerial() != queue.serial()) {
        if (result == 1) {
            ++frames;
            EXPECT_EQ(state.finishedSerial(), -1) << "finished while frame " << frames << " was still handed on";
        }
    }
    EXPECT_EQ(frames, 250);
    EXPECT_EQ(result, 0);

    // After a seek, packets of the old serial are dropped, the flush clears the finished state and
    // an end marker with nothing left in the decoder finishes the new serial at once.
    queue.put(dataPacket(10, 0).get());
    queue.put(marker(PacketQueue::FlushFlag).get());
    queue.put(marker(PacketQueue::EndFlag).get());
    // Three packets wait, so three steps must be enough: the data packet of serial 0, the flush
    // that starts serial 1, and the end marker that finishes it.
    for (int i = 0; i < 3 && state.finishedSerial() != 1; ++i)
        EXPECT_EQ(state.decodeFrame(frame.get()), 0);
    EXPECT_EQ(state.finishedSerial(), 1);
    EXPECT_EQ(state.packetSerial(), 1);
    EXPECT_EQ(queue.count(), 0);
}

// The demuxer, decoder and play threads' use of the queues, with seeks; meant for ThreadSanitizer.
TEST(Queues, producersAndConsumersOnThreeThreads)
{
    PacketQueue packets;
    FrameQueue frames;
    frames.open(&packets, 5);
    constexpr int total = 3000;

    std::thread demuxer([&packets] {
        for (int i = 0; i < total; ++i) {
            // Hits i = 499, 999 and so on up to 2999, six times in all. flush() drops what is
            // still queued, then the marker starts the next serial, so packet 2999 goes in under
            // serial 6.
            if (i % 500 == 499) {
                packets.flush();
                packets.put(marker(PacketQueue::FlushFlag).get());
            }
            packets.put(dataPacket(8, i).get());
            if (packets.count() > 50) // read-ahead limit, as the engine keeps it
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        packets.put(marker(PacketQueue::EndFlag).get());
    });
    std::thread decoder([&packets, &frames] {
        while (const auto packet = packets.take()) {
            // Skips stale packets and flush markers. The end marker is queued after the last
            // flush, so its serial is current and it gets through.
            if (packet->serial != packets.serial() || packet->isFlush)
                continue;
            FrameQueue::Slot* slot = frames.writableSlot();
            if (!slot)
                return;
            // -2 tells the consumer to stop; real positions run from 0 to 2999 and cannot clash
            // with it.
            slot->position = packet->isEnd ? -2 : packet->packet->pts;
            slot->serial = packet->serial;
            frames.push();
            if (packet->isEnd)
                return;
        }
    });

    int lastSerial = -1;
    qint64 lastPosition = -1;
    int presented = 0;
    for (;;) {
        if (frames.size() == 0) {
            std::this_thread::yield();
            continue;
        }
        // Copied before next(), which gives up the slot for the decoder thread to fill again.
        const FrameQueue::Slot slot = *frames.currentSlot();
        frames.next();
        if (slot.position == -2)
            break;
        ASSERT_GE(slot.serial, lastSerial);
        if (slot.serial == lastSerial)
            ASSERT_GT(slot.position, lastPosition);
        lastSerial = slot.serial;
        lastPosition = slot.position;
        ++presented;
    }
    demuxer.join();
    packets.abort();
    frames.wakeAll();
    decoder.join();
    EXPECT_EQ(lastSerial, total / 500);
    EXPECT_EQ(lastPosition, total - 1);
    // How many frames come through depends on thread timing, as a flush drops whatever happens to
    // be queued. Packet 2999 has no flush after it, so it must arrive.
    EXPECT_GT(presented, 0);
}

/*
 * Pulls packets from the queue, drops those of an outdated serial, and feeds the rest to the
 * decoder until a step has a result. Flush markers reset the decoder and end markers drain it.
 * Between calls the object remembers whether the decoder may hold further frames and whether a
 * drain is still being emptied, so decodeFrame must be called repeatedly, from one thread.
 */
#include "vg_av/DecoderState.h"

#include "vg_av/PacketQueue.h"
#include "vg_av/mxav/AVDecoder.h"

extern "C" {
#include <libavcodec/packet.h>
#include <libavutil/frame.h>
}

void DecoderState::open(PacketQueue* packetQueue, mxav::AVDecoder* decoder, std::condition_variable* continueRead)
{
    m_packetQueue = packetQueue;
    m_decoder = decoder;
    m_continueRead = continueRead;
    m_packetSerial = -1;
    m_finishedSerial = -1;
    m_frameHandedOut = false;
    m_drainedSerial = -1;
}

int DecoderState::handOut(AVFrame* out)
{
    // av_frame_ref expects an empty target, so the caller's old reference goes first.
    av_frame_unref(out);
    av_frame_ref(out, m_decoder->frame());
    m_frameHandedOut = true;
    return 1;
}

int DecoderState::decodeFrame(AVFrame* out)
{
    // One packet may yield several frames (a drain yields all that are left): they go out one a call.
    if (m_frameHandedOut) {
        m_frameHandedOut = false;
        // The flag is cleared beforehand and set again by handOut, so this branch repeats until
        // the decoder has no further frame.
        if (m_decoder->nextFrame())
            return handOut(out);
    }
    // Only now, with every drained frame handed on, is the stream finished.
    if (m_drainedSerial != -1) {
        m_finishedSerial = m_drainedSerial;
        m_drainedSerial = -1;
        return 0;
    }
    for (;;) {
        // Wakes the demuxer before take blocks on the empty queue.
        if (m_packetQueue->count() == 0 && m_continueRead)
            m_continueRead->notify_one();
        const std::shared_ptr<PacketQueue::Packet> packet = m_packetQueue->take();
        if (!packet)
            return -1;
        m_packetSerial = packet->serial;
        // The queue raises its serial as soon as a flush marker is put, so older packets still
        // waiting are skipped here undecoded. The newest marker carries the new serial and passes.
        if (packet->serial != m_packetQueue->serial())
            continue;
        if (packet->isFlush) {
            m_decoder->flush();
            m_finishedSerial = -1;
            m_drainedSerial = -1;
            continue;
        }
        if (m_packetQueue->isAborted())
            return -1;
        // A null packet starts the drain at the end of the stream.
        const bool produced = m_decoder->decode(packet->isEnd ? nullptr : packet->packet);
        if (packet->isEnd) {
            // With frames still to come, the serial is only noted; it counts as finished once a
            // later call finds the decoder empty. A drain that yields nothing finishes at once.
            if (produced)
                m_drainedSerial = packet->serial;
            else
                m_finishedSerial = packet->serial;
        }
        return produced ? handOut(out) : 0;
    }
}

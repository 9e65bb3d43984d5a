#pragma once
// Ties a stream's packet queue to its decoder and performs one decoding step.
#include <atomic>
#include <condition_variable>

struct AVFrame;
class PacketQueue;

namespace mxav {
class AVDecoder;
}

class DecoderState
{
public:
    DecoderState() = default;
    DecoderState(const DecoderState&) = delete;
    DecoderState& operator=(const DecoderState&) = delete;

    // continueRead is woken when the packet queue runs empty, so the demuxer reads at once.
    void open(PacketQueue* packetQueue, mxav::AVDecoder* decoder, std::condition_variable* continueRead);
    // 1: a frame is now referenced by out; 0: nothing to hand on yet; -1: the queue was aborted.
    int decodeFrame(AVFrame* out);

    int packetSerial() const { return m_packetSerial; }
    // The serial whose end marker has been decoded and whose frames have all been handed on.
    int finishedSerial() const { return m_finishedSerial; }

private:
    int handOut(AVFrame* out);

    PacketQueue* m_packetQueue = nullptr;
    mxav::AVDecoder* m_decoder = nullptr;
    std::condition_variable* m_continueRead = nullptr;
    std::atomic<int> m_packetSerial{-1};
    std::atomic<int> m_finishedSerial{-1};
    bool m_frameHandedOut = false; // the decoder's current frame went to the caller
    int m_drainedSerial = -1;      // an end marker whose drained frames are still being handed on
};

#pragma once
// Owning pointers for FFmpeg objects in the tests, and frames made for them.
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
}

namespace mediatest {

struct FFmpegFree
{
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};

using FramePtr = std::unique_ptr<AVFrame, FFmpegFree>;
using PacketPtr = std::unique_ptr<AVPacket, FFmpegFree>;
using CodecContextPtr = std::unique_ptr<AVCodecContext, FFmpegFree>;

// An audio frame with its own buffer (no padding between samples).
inline FramePtr audioFrame(int samples, AVSampleFormat format, int sampleRate, int channels)
{
    FramePtr frame(av_frame_alloc());
    frame->nb_samples = samples;
    frame->format = format;
    frame->sample_rate = sampleRate;
    av_channel_layout_default(&frame->ch_layout, channels);
    av_frame_get_buffer(frame.get(), 1);
    return frame;
}

} // namespace mediatest

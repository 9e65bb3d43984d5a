#pragma once
// The libavcodec encoder; libx264 is tuned for animation with low latency.
#include "vg_av/mxav/AVCodecSetup.h"
#include "vg_av/mxav/AVEncoder.h"

extern "C" {
#include <libavcodec/codec_id.h>
#include <libavutil/samplefmt.h>
}

struct AVCodecParameters;

namespace mxav {

class AVEncoderFF : public AVEncoder
{
public:
    AVEncoderFF() = default;
    ~AVEncoderFF() override;

    bool open() override;
    bool close() override;
    bool isOpen() const override { return m_setup.isOpen(); }
    bool isEof() const override { return m_eof; }
    bool isDraining() const override { return m_draining; }
    AVCodecContext* codecContext() const override { return m_setup.context(); }
    void setCodecContext(const AVCodecContext* context) override;
    void setOptions(const AVDictionary* options) override { m_setup.setOptions(options); }
    bool sendFrame(const AVFrame* frame) override;
    bool receivePacket() override;
    bool encode(const AVFrame* frame) override;
    AVPacket* packet() const override { return m_packet; }
    int lastError() const override { return m_lastError; }

private:
    AVCodecSetup m_setup{"AVEncoderFF"};
    AVPacket* m_packet = nullptr;
    int m_lastError = 0;
    bool m_eof = false;
    bool m_draining = false;
};

// A frame of silence, owned by the caller; null on failure.
AVFrame* makeSilentFrame(int channels, int sampleRate, AVSampleFormat format, int samples);
// One encoded packet of silence (duration = samples, pos -1), owned by the caller, with the
// encoder's parameters written to parameters; null on failure.
AVPacket* encodeSilentPacket(AVCodecID codecId, int channels, int sampleRate, AVSampleFormat format, int samples,
                             AVCodecParameters* parameters);

} // namespace mxav

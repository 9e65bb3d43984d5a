#pragma once
// Changes the sample format, rate and channel layout of decoded audio with libswresample.
extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/samplefmt.h>
}

struct AVFrame;
struct SwrContext;

namespace mxav {

class AudioResampler
{
public:
    AudioResampler() = default;
    AudioResampler(const AudioResampler&) = delete;
    AudioResampler& operator=(const AudioResampler&) = delete;
    ~AudioResampler();

    bool open(const AVChannelLayout& inLayout, AVSampleFormat inFormat, int inRate, const AVChannelLayout& outLayout,
              AVSampleFormat outFormat, int outRate);
    // At most two seconds of output a call; libswresample keeps the rest for the next one.
    bool convert(const AVFrame* in);
    AVFrame* frame() const { return m_outputFrame; }
    bool isOpen() const { return m_opened; }
    bool close();

private:
    SwrContext* m_swr = nullptr;
    bool m_opened = false;
    AVFrame* m_outputFrame = nullptr;
    AVFrame* m_sampleBuffer = nullptr;
    AVChannelLayout m_inLayout{};
    AVSampleFormat m_inFormat = AV_SAMPLE_FMT_NONE;
    int m_inRate = 0;
    AVChannelLayout m_outLayout{};
    AVSampleFormat m_outFormat = AV_SAMPLE_FMT_NONE;
    int m_outRate = 0;
};

} // namespace mxav

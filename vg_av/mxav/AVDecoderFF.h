#pragma once
// The libavcodec software decoder.
#include "vg_av/mxav/AVCodecSetup.h"
#include "vg_av/mxav/AVDecoder.h"

#include <deque>

struct AVCodecParameters;

namespace mxav {

class AVDecoderFF : public AVDecoder
{
public:
    AVDecoderFF() = default;
    ~AVDecoderFF() override;

    bool open() override;
    bool close() override;
    bool isOpen() const override { return m_setup.isOpen(); }
    bool isDraining() const override { return m_draining; }
    bool isEof() const override { return m_eof; }
    AVCodecContext* codecContext() const override { return m_setup.context(); }
    void setCodecContext(const AVCodecContext* context) override;
    void setOptions(const AVDictionary* options) override { m_setup.setOptions(options); }
    bool sendPacket(const AVPacket* packet) override;
    bool receiveFrame() override;
    void flush() override;
    bool decode(const AVPacket* packet) override;
    AVFrame* frame() const override { return m_frame; }
    bool nextFrame() override;
    int lastError() const override { return m_lastError; }

protected:
    // Puts the new context and decoder in place of the current ones (the old context is freed).
    void replaceContext(AVCodecContext* context, const AVCodec* codec) { m_setup.replaceContext(context, codec); }
    const AVCodecParameters* parameters() const { return m_params; }

private:
    void dropPendingFrames();

    AVCodecSetup m_setup{"AVDecoderFF"};
    AVCodecParameters* m_params = nullptr;
    AVFrame* m_frame = nullptr;
    // Frames of the last decode call that wait behind m_frame, oldest first.
    std::deque<AVFrame*> m_pending;
    int m_lastError = 0;
    bool m_draining = false;
    bool m_eof = false;
};

} // namespace mxav

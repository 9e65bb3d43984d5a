#pragma once
// The libavcodec software decoder.
#include "vg_av/mxav/AVDecoder.h"

#include <deque>

struct AVCodec;
struct AVCodecParameters;

namespace mxav {

class AVDecoderFF : public AVDecoder
{
public:
    AVDecoderFF() = default;
    ~AVDecoderFF() override;

    bool open() override;
    bool close() override;
    bool isOpen() const override { return m_opened; }
    bool isDraining() const override { return m_draining; }
    bool isEof() const override { return m_eof; }
    AVCodecContext* codecContext() const override { return m_ctx; }
    void setCodecContext(const AVCodecContext* context) override;
    void setOptions(const AVDictionary* options) override;
    bool sendPacket(const AVPacket* packet) override;
    bool receiveFrame() override;
    void flush() override;
    bool decode(const AVPacket* packet) override;
    AVFrame* frame() const override { return m_frame; }
    bool nextFrame() override;
    int lastError() const override { return m_lastError; }

protected:
    // Puts the new context and decoder in place of the current ones (the old context is freed).
    void replaceContext(AVCodecContext* context, const AVCodec* codec);
    const AVCodecParameters* parameters() const { return m_params; }

private:
    void dropPendingFrames();

    AVCodecContext* m_ctx = nullptr;
    AVCodecParameters* m_params = nullptr;
    const AVCodec* m_codec = nullptr;
    AVDictionary* m_dict = nullptr;
    AVFrame* m_frame = nullptr;
    // Frames of the last decode call that wait behind m_frame, oldest first.
    std::deque<AVFrame*> m_pending;
    bool m_opened = false;
    int m_lastError = 0;
    bool m_draining = false;
    bool m_eof = false;
};

} // namespace mxav

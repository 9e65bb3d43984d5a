#include "vg_av/mxav/AVDecoderFF.h"

#include "vg_av/mxav/MXAV_Global.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/time.h>
}

namespace mxav {

AVDecoder::~AVDecoder() = default;

bool openForStream(AVDecoder& decoder, const AVStream* stream)
{
    AVCodecContext* context = newCodecContext(stream);
    decoder.setCodecContext(context);
    avcodec_free_context(&context);
    return decoder.open();
}

AVDecoderFF::~AVDecoderFF()
{
    AVDecoderFF::close();
}

void AVDecoderFF::setCodecContext(const AVCodecContext* context)
{
    // The codec parameters stay beside the context, for a hardware decoder's own context.
    if (context && !m_params)
        m_params = avcodec_parameters_alloc();
    if (m_setup.copyContext(context, avcodec_find_decoder, false) && m_params)
        avcodec_parameters_from_context(m_params, m_setup.context());
}

bool AVDecoderFF::open()
{
    if (!m_setup.open())
        return false;
    m_frame = av_frame_alloc();
    m_setup.logOpened(MXAV_FUNC, {});
    return true;
}

bool AVDecoderFF::close()
{
    dropPendingFrames();
    av_frame_free(&m_frame);
    avcodec_parameters_free(&m_params);
    m_setup.close();
    m_draining = false;
    m_eof = false;
    return true;
}

bool AVDecoderFF::sendPacket(const AVPacket* packet)
{
    if (!m_setup.context())
        return false;
    // The engine's end marker is an empty packet: it drains like a null one.
    const bool drain = !packet || (!packet->data && packet->size == 0 && packet->side_data_elems == 0);
    m_lastError = avcodec_send_packet(m_setup.context(), drain ? nullptr : packet);
    if (drain && m_lastError == 0)
        m_draining = true;
    return m_lastError == 0;
}

bool AVDecoderFF::receiveFrame()
{
    if (!m_setup.context() || !m_frame)
        return false;
    dropPendingFrames();
    m_lastError = avcodec_receive_frame(m_setup.context(), m_frame);
    if (m_lastError == AVERROR_EOF)
        m_eof = true;
    return m_lastError == 0;
}

void AVDecoderFF::flush()
{
    if (m_setup.context())
        avcodec_flush_buffers(m_setup.context());
    dropPendingFrames();
    // A flushed decoder takes packets again, so a later end drains afresh.
    m_draining = false;
    m_eof = false;
}

bool AVDecoderFF::decode(const AVPacket* packet)
{
    if (!m_setup.context() || !m_frame)
        return false;
    if (!sendPacket(packet) && !isDraining())
        return false;
    dropPendingFrames(); // frame() shows what this call yields
    bool produced = false;
    AVFrame* received = av_frame_alloc();
    while (received) {
        m_lastError = avcodec_receive_frame(m_setup.context(), received);
        if (m_lastError == 0) {
            // Every frame is kept: the first goes to m_frame, later ones wait their turn.
            if (!produced) {
                av_frame_unref(m_frame);
                av_frame_move_ref(m_frame, received);
            } else {
                m_pending.push_back(received);
                received = av_frame_alloc();
            }
            produced = true;
            continue;
        }
        if (m_lastError == AVERROR_EOF)
            m_eof = true;
        // Only a drain that is not finished yet waits for more; any other answer ends the call.
        if (m_lastError != AVERROR(EAGAIN) || !isDraining() || isEof())
            break;
        av_usleep(1000);
    }
    av_frame_free(&received);
    return produced;
}

bool AVDecoderFF::nextFrame()
{
    if (!m_frame)
        return false;
    av_frame_unref(m_frame);
    if (m_pending.empty())
        return false;
    AVFrame* next = m_pending.front();
    m_pending.pop_front();
    av_frame_move_ref(m_frame, next);
    av_frame_free(&next);
    return true;
}

void AVDecoderFF::dropPendingFrames()
{
    for (AVFrame* frame : m_pending)
        av_frame_free(&frame);
    m_pending.clear();
    if (m_frame)
        av_frame_unref(m_frame);
}

} // namespace mxav

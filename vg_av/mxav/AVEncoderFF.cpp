/*
 * Drives a libavcodec encoder whose context is held by m_setup. setCodecContext comes first, then
 * open, which also allocates the packet that receivePacket and encode fill. Callers either pair
 * sendFrame with receivePacket or let encode do both. The two free functions at the end use this
 * class to produce one packet of silence.
 */
#include "vg_av/mxav/AVEncoderFF.h"

#include "vg_av/mxav/MXAV_Global.h"

#include <QByteArray>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/opt.h>
}

namespace mxav {

AVEncoder::~AVEncoder() = default;

AVEncoderFF::~AVEncoderFF()
{
    AVEncoderFF::close();
}

void AVEncoderFF::setCodecContext(const AVCodecContext* context)
{
    if (!m_setup.copyContext(context, avcodec_find_encoder, true))
        return;
    const AVCodec* codec = m_setup.codec();
    // The tuning is a private option of libx264, read when the encoder opens, so it has to be set
    // before open.
    if (m_setup.context()->codec_type == AVMEDIA_TYPE_VIDEO && codec && qstrcmp(codec->name, "libx264") == 0)
        av_opt_set(m_setup.context()->priv_data, "tune", "animation+zerolatency", 0);
}

bool AVEncoderFF::open()
{
    if (!m_setup.open())
        return false;
    m_packet = av_packet_alloc();
    const AVCodecContext* context = m_setup.context();
    const AVRational rate = context->framerate;
    m_setup.logOpened(MXAV_FUNC, QByteArray::number(rate.den == 0 ? -1 : rate.num / rate.den) + '@' +
                                     QByteArray::number(context->gop_size) + '/' +
                                     QByteArray::number(qint64(context->bit_rate)) + ',');
    return true;
}

bool AVEncoderFF::close()
{
    av_packet_free(&m_packet);
    m_setup.close();
    return true;
}

// False with EAGAIN in lastError means the encoder's output must be received before it takes this
// frame.
bool AVEncoderFF::sendFrame(const AVFrame* frame)
{
    if (!m_setup.context())
        return false;
    m_lastError = avcodec_send_frame(m_setup.context(), frame);
    if (!frame && m_lastError == 0)
        m_draining = true;
    return m_lastError == 0;
}

// False is not always a failure: EAGAIN asks for more input, and AVERROR_EOF marks the end of
// draining.
bool AVEncoderFF::receivePacket()
{
    if (!m_setup.context() || !m_packet)
        return false;
    av_packet_unref(m_packet);
    m_lastError = avcodec_receive_packet(m_setup.context(), m_packet);
    if (m_lastError == AVERROR_EOF)
        m_eof = true;
    return m_lastError == 0;
}

// If one frame releases several packets, only the last survives in m_packet. The loop ends on an
// error code, so lastError is nonzero, usually EAGAIN, even when this returns true.
bool AVEncoderFF::encode(const AVFrame* frame)
{
    if (!m_setup.context() || !m_packet)
        return false;
    m_lastError = avcodec_send_frame(m_setup.context(), frame);
    if (m_lastError != 0)
        return false;
    // avcodec_receive_packet clears its packet even when it has nothing to give, so a spare one
    // keeps the closing call from wiping the result.
    AVPacket* received = av_packet_alloc();
    bool any = false;
    while (received && (m_lastError = avcodec_receive_packet(m_setup.context(), received)) == 0) {
        av_packet_unref(m_packet);
        av_packet_move_ref(m_packet, received);
        any = true;
    }
    av_packet_free(&received);
    return any;
}

AVFrame* makeSilentFrame(int channels, int sampleRate, AVSampleFormat format, int samples)
{
    AVFrame* frame = av_frame_alloc();
    if (!frame)
        return nullptr;
    frame->sample_rate = sampleRate;
    frame->format = format;
    av_channel_layout_default(&frame->ch_layout, channels);
    frame->nb_samples = samples;
    // Format, layout and sample count must be set by now, as they determine the buffer size.
    if (av_frame_get_buffer(frame, 0) < 0) {
        av_frame_free(&frame);
        return nullptr;
    }
    // Silence is not zero in every format: unsigned 8-bit samples rest at 0x80.
    av_samples_set_silence(frame->extended_data, 0, samples, channels, format);
    return frame;
}

AVPacket* encodeSilentPacket(AVCodecID codecId, int channels, int sampleRate, AVSampleFormat format, int samples,
                             AVCodecParameters* parameters)
{
    AVFrame* frame = makeSilentFrame(channels, sampleRate, format, samples);
    if (!frame)
        return nullptr;
    const AVCodec* codec = avcodec_find_encoder(codecId);
    AVCodecContext* context = codec ? avcodec_alloc_context3(codec) : nullptr;
    AVPacket* result = nullptr;
    if (context) {
        context->sample_fmt = format;
        context->sample_rate = sampleRate;
        av_channel_layout_copy(&context->ch_layout, &frame->ch_layout);
        context->time_base = AVRational{1, sampleRate};
        AVEncoderFF encoder;
        encoder.setCodecContext(context);
        if (encoder.open()) {
            encoder.encode(frame);
            // An encoder with delay may hold the packet back until it is drained.
            encoder.encode(nullptr);
            result = av_packet_clone(encoder.packet());
            if (result) {
                // Counted in the 1/sampleRate time base: 1024 samples at 48000 Hz last 1024 ticks,
                // about 21.3 ms.
                result->duration = samples;
                result->pos = -1;
                // Read from the opened encoder, because opening fills in fields such as the
                // extradata.
                if (parameters)
                    avcodec_parameters_from_context(parameters, encoder.codecContext());
            }
            while (encoder.encode(nullptr)) {
            }
        }
    }
    avcodec_free_context(&context);
    av_frame_free(&frame);
    return result;
}

} // namespace mxav

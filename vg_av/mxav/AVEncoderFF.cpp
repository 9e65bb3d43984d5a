#include "vg_av/mxav/AVEncoderFF.h"

#include "vg_av/mxav/MXAV_Global.h"

#include <QDebug>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
}

namespace mxav {

AVEncoder::~AVEncoder() = default;

AVEncoderFF::~AVEncoderFF()
{
    AVEncoderFF::close();
}

void AVEncoderFF::setCodecContext(const AVCodecContext* context)
{
    if (!context) {
        avcodec_free_context(&m_ctx);
        return;
    }
    m_codec = context->codec ? context->codec : avcodec_find_encoder(context->codec_id);
    if (!m_ctx)
        m_ctx = avcodec_alloc_context3(m_codec);
    if (!m_ctx)
        return;
    const int result = copyCodecContext(m_ctx, context);
    if (result < 0) {
        logFailedCall("avcodec_copy_context(m_ctx, ctx)", __LINE__, "vg_av/mxav/AVEncoderFF", result);
        return;
    }
    if (m_ctx->codec_type == AVMEDIA_TYPE_VIDEO && m_codec && qstrcmp(m_codec->name, "libx264") == 0)
        av_opt_set(m_ctx->priv_data, "tune", "animation+zerolatency", 0);
}

void AVEncoderFF::setOptions(const AVDictionary* options)
{
    av_dict_copy(&m_dict, options, 0);
}

bool AVEncoderFF::open()
{
    if (!m_ctx || !m_codec || m_opened)
        return false;
    const int result = avcodec_open2(m_ctx, m_codec, &m_dict);
    if (result < 0) {
        logFailedCall("avcodec_open2(m_ctx, m_codec, &m_dict)", __LINE__, "vg_av/mxav/AVEncoderFF", result);
        return false;
    }
    m_packet = av_packet_alloc();
    m_opened = true;
    if (m_ctx->codec_type == AVMEDIA_TYPE_VIDEO) {
        const AVRational rate = m_ctx->framerate;
        qDebug("[%d] [%s] - %dx%d,%d@%d/%ld,%s,%s(%s)", logTag(), MXAV_FUNC, m_ctx->width, m_ctx->height,
               rate.den == 0 ? -1 : rate.num / rate.den, m_ctx->gop_size, long(m_ctx->bit_rate),
               pixelFormatName(m_ctx->pix_fmt), avcodec_get_name(m_ctx->codec_id), m_codec->name);
    } else if (m_ctx->codec_type == AVMEDIA_TYPE_AUDIO) {
        qDebug("[%d] [%s] - %d,%d,%s,%s(%s)", logTag(), MXAV_FUNC, m_ctx->sample_rate, m_ctx->ch_layout.nb_channels,
               sampleFormatName(m_ctx->sample_fmt), avcodec_get_name(m_ctx->codec_id),
               m_codec->name);
    }
    return true;
}

bool AVEncoderFF::close()
{
    av_packet_free(&m_packet);
    av_dict_free(&m_dict);
    avcodec_free_context(&m_ctx);
    m_opened = false;
    return true;
}

bool AVEncoderFF::sendFrame(const AVFrame* frame)
{
    if (!m_ctx)
        return false;
    m_lastError = avcodec_send_frame(m_ctx, frame);
    if (!frame && m_lastError == 0)
        m_draining = true;
    return m_lastError == 0;
}

bool AVEncoderFF::receivePacket()
{
    if (!m_ctx || !m_packet)
        return false;
    av_packet_unref(m_packet);
    m_lastError = avcodec_receive_packet(m_ctx, m_packet);
    if (m_lastError == AVERROR_EOF)
        m_eof = true;
    return m_lastError == 0;
}

bool AVEncoderFF::encode(const AVFrame* frame)
{
    if (!m_ctx || !m_packet)
        return false;
    m_lastError = avcodec_send_frame(m_ctx, frame);
    if (m_lastError != 0)
        return false;
    AVPacket* received = av_packet_alloc();
    bool any = false;
    while (received && (m_lastError = avcodec_receive_packet(m_ctx, received)) == 0) {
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
    if (av_frame_get_buffer(frame, 0) < 0) {
        av_frame_free(&frame);
        return nullptr;
    }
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
            encoder.encode(nullptr);
            result = av_packet_clone(encoder.packet());
            if (result) {
                result->duration = samples;
                result->pos = -1;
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

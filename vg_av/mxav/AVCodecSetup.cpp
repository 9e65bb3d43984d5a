/*
 * Holds a codec context from copy to close. Callers first fill it with copyContext or
 * replaceContext, add options if needed, then call open; close frees context and options, after
 * which a new context is needed before the next open.
 */
#include "vg_av/mxav/AVCodecSetup.h"

#include "vg_av/mxav/MXAV_Global.h"

#include <QDebug>

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace mxav {

AVCodecSetup::AVCodecSetup(const char* owner)
    : m_file(QByteArrayLiteral("vg_av/mxav/") + owner)
{
}

AVCodecSetup::~AVCodecSetup()
{
    close();
}

bool AVCodecSetup::copyContext(const AVCodecContext* source, FindCodec find, bool withCodecOptions)
{
    if (!source) {
        avcodec_free_context(&m_ctx);
        return false;
    }
    // A null result from find is not an error here; open refuses it later.
    m_codec = source->codec ? source->codec : find(source->codec_id);
    if (!m_ctx)
        m_ctx = avcodec_alloc_context3(withCodecOptions ? m_codec : nullptr);
    if (!m_ctx)
        return false;
    const int result = copyCodecContext(m_ctx, source);
    if (result < 0) {
        logFailedCall("avcodec_copy_context(m_ctx, ctx)", __LINE__, m_file.constData(), result);
        return false;
    }
    return true;
}

void AVCodecSetup::replaceContext(AVCodecContext* context, const AVCodec* codec)
{
    // Ownership of the new context passes to this object, which frees it in close.
    avcodec_free_context(&m_ctx);
    m_ctx = context;
    m_codec = codec;
}

void AVCodecSetup::setOptions(const AVDictionary* options)
{
    // Options add up over several calls: an equal key is overwritten, other keys stay.
    av_dict_copy(&m_dict, options, 0);
}

bool AVCodecSetup::open()
{
    if (!m_ctx || !m_codec || m_opened)
        return false;
    // libavcodec takes the options it knows out of m_dict and leaves the rest there until close.
    const int result = avcodec_open2(m_ctx, m_codec, &m_dict);
    if (result < 0) {
        logFailedCall("avcodec_open2(m_ctx, m_codec, &m_dict)", __LINE__, m_file.constData(), result);
        return false;
    }
    m_opened = true;
    return true;
}

void AVCodecSetup::logOpened(const char* function, const QByteArray& videoDetail) const
{
    // Reads the context and the codec unchecked, so call it only after open succeeded.
    if (m_ctx->codec_type == AVMEDIA_TYPE_VIDEO) {
        qDebug("[%d] [%s] - %dx%d,%s%s,%s(%s)", logTag(), function, m_ctx->width, m_ctx->height,
               videoDetail.constData(), pixelFormatName(m_ctx->pix_fmt), avcodec_get_name(m_ctx->codec_id),
               m_codec->name);
    } else if (m_ctx->codec_type == AVMEDIA_TYPE_AUDIO) {
        qDebug("[%d] [%s] - %d,%d,%s,%s(%s)", logTag(), function, m_ctx->sample_rate, m_ctx->ch_layout.nb_channels,
               sampleFormatName(m_ctx->sample_fmt), avcodec_get_name(m_ctx->codec_id), m_codec->name);
    }
}

void AVCodecSetup::close()
{
    av_dict_free(&m_dict);
    avcodec_free_context(&m_ctx);
    m_opened = false;
}

} // namespace mxav

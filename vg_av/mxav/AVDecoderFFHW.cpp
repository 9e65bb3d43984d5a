/*
 * Upgrades the software decoder to a hardware one when a device can be created. setCodecContext
 * lets the base class prepare its software context, then swaps in a context tied to the device;
 * the base class's open and decode work on whichever is in place.
 */
#include "vg_av/mxav/AVDecoderFFHW.h"

#include "vg_av/mxav/MXAV_Global.h"

#include <QDebug>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/buffer.h>
#include <libavutil/hwcontext.h>
}

namespace mxav {

bool isHardwarePixelFormat(int format)
{
    switch (format) {
    case AV_PIX_FMT_DXVA2_VLD:
    case AV_PIX_FMT_QSV:
    case AV_PIX_FMT_CUDA:
    case AV_PIX_FMT_VIDEOTOOLBOX:
        return true;
    default:
        return false;
    }
}

AVPixelFormat get_hw_format(AVCodecContext*, const AVPixelFormat* formats)
{
    // libavcodec ends the list with AV_PIX_FMT_NONE. Software formats are passed over, so the
    // first hardware entry wins.
    for (const AVPixelFormat* format = formats; *format != AV_PIX_FMT_NONE; ++format) {
        if (isHardwarePixelFormat(*format))
            return *format;
    }
    qWarning("[%s] - No supported hardware format found", MXAV_FUNC);
    return AV_PIX_FMT_NONE;
}

void AVDecoderFFHW::setCodecContext(const AVCodecContext* context)
{
    // Must come first: it fills parameters(), and its software context remains in use on each
    // early return below.
    AVDecoderFF::setCodecContext(context);
    if (!context || context->codec_type != AVMEDIA_TYPE_VIDEO || !parameters())
        return;
    AVBufferRef* device = nullptr;
    // The order is the preference: if DXVA2 fails and CUDA succeeds, QSV is not tried.
    for (const AVHWDeviceType type : {AV_HWDEVICE_TYPE_DXVA2, AV_HWDEVICE_TYPE_CUDA, AV_HWDEVICE_TYPE_QSV}) {
        if (av_hwdevice_ctx_create(&device, type, nullptr, nullptr, 0) >= 0) {
            qInfo("[%s] - found decoder: %s", MXAV_FUNC, av_hwdevice_get_type_name(type));
            break;
        }
        device = nullptr;
        qWarning("[%s] - not found decoder: %s", MXAV_FUNC, av_hwdevice_get_type_name(type));
    }
    if (!device)
        return;
    const AVCodec* codec = avcodec_find_decoder(context->codec_id);
    AVCodecContext* hardwareContext = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (!hardwareContext || avcodec_parameters_to_context(hardwareContext, parameters()) < 0) {
        avcodec_free_context(&hardwareContext);
        av_buffer_unref(&device);
        return;
    }
    // The context holds its own reference, so the local one can go.
    hardwareContext->hw_device_ctx = av_buffer_ref(device);
    av_buffer_unref(&device);
    // Codec parameters do not carry the packet time base, so it is copied separately.
    hardwareContext->pkt_timebase = context->pkt_timebase;
    hardwareContext->get_format = get_hw_format;
    replaceContext(hardwareContext, codec);
}

} // namespace mxav

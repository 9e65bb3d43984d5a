#pragma once
// A video decoder that first tries to attach a hardware decoding device (DXVA2, CUDA, QSV) and
// decodes in software when none can be created.
#include "vg_av/mxav/AVDecoderFF.h"

extern "C" {
#include <libavutil/pixfmt.h>
}

namespace mxav {

class AVDecoderFFHW : public AVDecoderFF
{
public:
    AVDecoderFFHW() = default;
    ~AVDecoderFFHW() override = default;

    void setCodecContext(const AVCodecContext* context) override;
};

// The get_format callback: the first offered hardware pixel format, or AV_PIX_FMT_NONE.
AVPixelFormat get_hw_format(AVCodecContext* context, const AVPixelFormat* formats);
// DXVA2, QSV, CUDA and VideoToolbox pictures, which live in a device's memory.
bool isHardwarePixelFormat(int format);

} // namespace mxav

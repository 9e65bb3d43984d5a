#pragma once
// The libswscale image converter; every conversion delivers its picture in fresh buffers, so a
// consumer that still refers to an earlier picture keeps its pixels.
#include "vg_av/mxav/ImageConverter.h"

#include <QImage>

struct SwsContext;

namespace mxav {

class ImageConverterFF : public ImageConverter
{
public:
    ImageConverterFF() = default;
    ~ImageConverterFF() override;

    bool open(int sourceWidth, int sourceHeight, AVPixelFormat sourceFormat, int targetWidth, int targetHeight,
              AVPixelFormat targetFormat, int align) override;
    bool close() override;
    bool isOpen() const override { return m_opened; }
    bool convert(const AVFrame* source) override;
    AVFrame* frame() const override { return m_outputFrame; }

    // The rectangle (the whole frame when invalid) of a frame as an RGB24 image of the given
    // size (the rectangle's when invalid); a null image on failure.
    static QImage toImage(const AVFrame* frame, QImage::Format format, const QSize& size, const QRect& rect);

private:
    SwsContext* m_sws = nullptr;
    bool m_opened = false;
    AVFrame* m_outputFrame = nullptr;
    int m_align = 0;
};

} // namespace mxav

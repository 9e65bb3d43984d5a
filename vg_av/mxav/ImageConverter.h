#pragma once
// Changes the size and pixel format of decoded pictures.
extern "C" {
#include <libavutil/pixfmt.h>
}

struct AVFrame;

namespace mxav {

class ImageConverter
{
public:
    ImageConverter() = default;
    ImageConverter(const ImageConverter&) = delete;
    ImageConverter& operator=(const ImageConverter&) = delete;
    virtual ~ImageConverter();

    virtual bool open(int sourceWidth, int sourceHeight, AVPixelFormat sourceFormat, int targetWidth,
                      int targetHeight, AVPixelFormat targetFormat, int align) = 0;
    virtual bool close() = 0;
    virtual bool isOpen() const = 0;
    // True when every line of the target was produced.
    virtual bool convert(const AVFrame* source) = 0;
    virtual AVFrame* frame() const = 0;
};

} // namespace mxav

/*
 * Scales decoded pictures and changes their pixel format through libswscale, in two independent
 * ways. As an object, open() fixes both geometries and creates the scaler, convert() runs one
 * picture through it, and frame() then exposes the result until the next successful convert() or
 * close(). The static toImage() needs no open converter: it builds a scaler for a single call, can
 * crop, and hands its pixel buffer to the returned QImage. Both paths set the colour matrix and
 * range from the source frame before they scale.
 */
#include "vg_av/mxav/ImageConverterFF.h"

#include "vg_av/mxav/MXAV_Global.h"

#include <QDebug>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/mem.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace {

// Full range on both sides unless the picture says limited (MPEG) range.
void applyColourDetails(SwsContext* context, const AVFrame* source)
{
    // RGB has no YUV matrix to choose, so the scaler keeps its defaults.
    if (source->colorspace == AVCOL_SPC_RGB)
        return;
    const int* coefficients = sws_getCoefficients(source->colorspace);
    const int fullRange = source->color_range == AVCOL_RANGE_MPEG ? 0 : 1;
    // Brightness 0 is neutral; contrast and saturation are 16.16 fixed point, so 1 << 16 means a
    // factor of 1.0.
    sws_setColorspaceDetails(context, coefficients, fullRange, coefficients, fullRange, 0, 1 << 16, 1 << 16);
}

} // namespace

namespace mxav {

ImageConverter::~ImageConverter() = default;

ImageConverterFF::~ImageConverterFF()
{
    ImageConverterFF::close();
}

// Both pointers are overwritten here, so a converter that is already open needs close() before it
// is opened again.
bool ImageConverterFF::open(int sourceWidth, int sourceHeight, AVPixelFormat sourceFormat, int targetWidth,
                            int targetHeight, AVPixelFormat targetFormat, int align)
{
    m_sws = sws_getCachedContext(nullptr, sourceWidth, sourceHeight, sourceFormat, targetWidth, targetHeight,
                                 targetFormat, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_sws) {
        qWarning("[%s] - sws_getCachedContext", MXAV_FUNC);
        return false;
    }
    m_outputFrame = av_frame_alloc();
    // Until the first convert() this frame has no pixels; it only records the size and format that
    // convert() gives to each new picture.
    m_outputFrame->width = targetWidth;
    m_outputFrame->height = targetHeight;
    m_outputFrame->format = targetFormat;
    m_align = align;
    m_opened = true;
    qDebug("[%d] [%s] - %dx%d/%s -> %dx%d/%s", logTag(), MXAV_FUNC, sourceWidth, sourceHeight,
           pixelFormatName(sourceFormat), targetWidth, targetHeight, pixelFormatName(targetFormat));
    return true;
}

// Also works on a converter that was not opened, since both release calls accept null. The pointer
// obtained from frame() ends here; a consumer that needs the picture longer must hold its own
// reference.
bool ImageConverterFF::close()
{
    sws_freeContext(m_sws);
    m_sws = nullptr;
    av_frame_free(&m_outputFrame);
    m_opened = false;
    return true;
}

bool ImageConverterFF::convert(const AVFrame* source)
{
    if (!isOpen())
        return false;
    applyColourDetails(m_sws, source);
    AVFrame* picture = av_frame_alloc();
    picture->width = m_outputFrame->width;
    picture->height = m_outputFrame->height;
    picture->format = m_outputFrame->format;
    bool converted = false;
    if (av_frame_get_buffer(picture, m_align) >= 0) {
        // The scaler was built for the size and format given to open(), so the source must match
        // them.
        const int height = sws_scale(m_sws, source->data, source->linesize, 0, source->height, picture->data,
                                     picture->linesize);
        converted = height == m_outputFrame->height;
    }
    if (converted) {
        // The old reference goes only after a successful conversion, so a failure leaves the
        // previous picture in place. Unref also clears width, height and format; av_frame_ref
        // restores them from the new picture, and the next convert() reads them.
        av_frame_unref(m_outputFrame);
        av_frame_ref(m_outputFrame, picture);
        m_outputFrame->pts = source->pts;
        m_outputFrame->pkt_dts = source->pkt_dts;
    }
    av_frame_free(&picture);
    return converted;
}

// The format is only passed on to QImage and must describe RGB24 data, three bytes per pixel, as
// QImage::Format_RGB888 does.
QImage ImageConverterFF::toImage(const AVFrame* frame, QImage::Format format, const QSize& size, const QRect& rect)
{
    if (!frame || frame->width <= 0 || frame->height <= 0)
        return {};
    const auto sourceFormat = AVPixelFormat(frame->format);
    if (sws_isSupportedInput(sourceFormat) <= 0) {
        qWarning("[%s] - Input pixel format not supported (%s)", MXAV_FUNC, pixelFormatName(sourceFormat));
        return {};
    }
    constexpr AVPixelFormat targetFormat = AV_PIX_FMT_RGB24;
    if (sws_isSupportedOutput(targetFormat) <= 0) {
        qWarning("[%s] - Output pixel format not supported (%s)", MXAV_FUNC, pixelFormatName(targetFormat));
        return {};
    }
    const QRect whole(0, 0, frame->width, frame->height);
    // A rectangle partly outside the frame is clipped; one wholly outside becomes empty and yields
    // a null image.
    const QRect area = rect.isValid() ? rect.intersected(whole) : whole;
    if (area.isEmpty())
        return {};
    // A size of 0x0 is valid but null, so it also selects the rectangle's size; 0x5 passes here
    // and is refused by the size check below.
    const QSize outputSize = (size.isValid() && !size.isNull()) ? size : area.size();
    if (av_image_check_size(unsigned(outputSize.width()), unsigned(outputSize.height()), 0, nullptr) < 0) {
        qWarning("[%s] - av_image_check_size error: %dx%d", MXAV_FUNC, outputSize.width(), outputSize.height());
        return {};
    }
    int lineSizes[4] = {};
    // The width is rounded up to a multiple of 32 pixels: 100 becomes 128, giving rows of 384
    // bytes.
    if (av_image_fill_linesizes(lineSizes, targetFormat, (outputSize.width() + 31) / 32 * 32) < 0) {
        qWarning("[%s] - av_image_fill_linesizes error.", MXAV_FUNC);
        return {};
    }
    uint8_t* planes[4] = {};
    // With a null base this pass only computes the buffer size; the second call below sets the
    // real plane pointers.
    const int bufferSize = av_image_fill_pointers(planes, targetFormat, outputSize.height(), nullptr, lineSizes);
    if (bufferSize < 0) {
        qWarning("[%s] - av_image_fill_pointers error.", MXAV_FUNC);
        return {};
    }
    auto* buffer = static_cast<uint8_t*>(av_malloc(size_t(bufferSize)));
    if (!buffer)
        return {};
    av_image_fill_pointers(planes, targetFormat, outputSize.height(), buffer, lineSizes);

    // Without a size change, nearest-pixel sampling is enough.
    const int flags = outputSize == area.size() ? SWS_POINT : SWS_FAST_BILINEAR;
    SwsContext* context = sws_getCachedContext(nullptr, area.width(), area.height(), sourceFormat, outputSize.width(),
                                               outputSize.height(), targetFormat, flags, nullptr, nullptr, nullptr);
    if (!context) {
        av_free(buffer);
        return {};
    }
    applyColourDetails(context, frame);
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(sourceFormat);
    const uint8_t* sourcePlanes[8] = {};
    int sourceStrides[8] = {};
    for (int i = 0; i < 8 && frame->data[i]; ++i) {
        // Chroma planes hold fewer rows: their row offset is scaled down like their height.
        const bool chroma = descriptor && !(descriptor->flags & AV_PIX_FMT_FLAG_RGB) && (i == 1 || i == 2);
        // For 4:2:0 log2_chroma_h is 1, so an area starting at row 100 starts at row 50 in the
        // chroma planes.
        const int row = chroma ? (area.y() >> descriptor->log2_chroma_h) : area.y();
        sourcePlanes[i] = frame->data[i] + frame->linesize[i] * area.x() / frame->width + frame->linesize[i] * row;
        sourceStrides[i] = frame->linesize[i];
    }
    // The slice starts at 0 because the plane pointers already point at the area's first row.
    const int height = sws_scale(context, sourcePlanes, sourceStrides, 0, area.height(), planes, lineSizes);
    sws_freeContext(context);
    if (height != outputSize.height()) {
        av_free(buffer);
        return {};
    }
    // The image uses the buffer without copying it and calls av_free when its last copy goes; the
    // earlier exits have to free it themselves.
    return QImage(buffer, outputSize.width(), outputSize.height(), lineSizes[0], format, av_free, buffer);
}

} // namespace mxav

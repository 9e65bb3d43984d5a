/*
 * Converts between OpenCV matrices and Qt images, either by copying pixels or by wrapping the same
 * memory. Towards Qt, a matrix is first reduced to 8 bits and then its channel count picks the
 * image format. Towards OpenCV, both entry points share matOf, and a flag decides whether a
 * directly wrappable format is cloned. Empty input and unhandled formats or channel counts give an
 * empty result.
 */
#include "imageedit/ImageConversion.h"

#include <opencv2/core.hpp>

namespace imageconversion_detail {

// Brings any element type to 8-bit unsigned with the same channel count. Signed and floating
// grey or colour data is stretched over 0..255 (all channels together); everything else saturates.
cv::Mat toEightBit(const cv::Mat& mat)
{
    const int depth = mat.depth();
    const int channels = mat.channels();
    // Data that is already 8-bit comes back as a second header over the same pixels, so a caller
    // that needs independence must copy.
    if (depth == CV_8U)
        return mat;
    cv::Mat out;
    const bool stretch = (channels == 1 || channels == 3)
        && (depth == CV_16S || depth == CV_32S || depth == CV_32F || depth == CV_64F);
    if (stretch) {
        cv::Mat flat = mat.isContinuous() ? mat.reshape(1) : mat.clone().reshape(1);
        cv::Mat normalised;
        // Flattened to one channel, the data has a single minimum and maximum: a range of -50 to
        // 205 becomes 0 to 255, and 0 becomes 50.
        cv::normalize(flat, normalised, 0, 255, cv::NORM_MINMAX);
        normalised.reshape(channels).convertTo(out, CV_8U);
    } else {
        mat.convertTo(out, CV_8U);
    }
    return out;
}

// The image's pixels as a matrix, copied or, where the formats match, over the image's own.
cv::Mat matOf(const QImage& image, bool copied)
{
    if (image.isNull())
        return cv::Mat();
    const auto wrap = [&image, copied](int type) {
        // constBits does not detach the image, so a write through an uncloned matrix also reaches
        // other QImages sharing the pixels.
        const cv::Mat pixels(image.height(), image.width(), type, const_cast<uchar*>(image.constBits()),
                             static_cast<size_t>(image.bytesPerLine()));
        return copied ? pixels.clone() : pixels;
    };
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBX8888:
        return wrap(CV_8UC4);
    case QImage::Format_RGB888:
        return wrap(CV_8UC3);
    case QImage::Format_Grayscale8:
        return wrap(CV_8UC1);
    case QImage::Format_Grayscale16:
        // The converted image is a temporary, so its pixels are copied even when the caller asked
        // to share them.
        return qImageToMat(image.convertToFormat(QImage::Format_Grayscale8));
    case QImage::Format_Indexed8: {
        const QVector<QRgb> table = image.colorTable();
        cv::Mat out(image.height(), image.width(), CV_8UC3);
        for (int y = 0; y < image.height(); ++y) {
            const uchar* src = image.constScanLine(y);
            cv::Vec3b* dst = out.ptr<cv::Vec3b>(y);
            for (int x = 0; x < image.width(); ++x) {
                // An index past the table reads as black.
                const QRgb rgb = src[x] < table.size() ? table[src[x]] : qRgb(0, 0, 0);
                dst[x] = cv::Vec3b(static_cast<uchar>(qBlue(rgb)), static_cast<uchar>(qGreen(rgb)),
                                   static_cast<uchar>(qRed(rgb)));
            }
        }
        return out;
    }
    default:
        return cv::Mat();
    }
}


} // namespace imageconversion_detail

QImage matToQImage(const cv::Mat& mat)
{
    if (mat.empty())
        return QImage();
    const cv::Mat bytes = imageconversion_detail::toEightBit(mat);
    const int bytesPerLine = static_cast<int>(bytes.step);
    switch (bytes.channels()) {
    case 1:
        // The QImage only borrows the matrix's bytes, which may be freed once the local matrix
        // goes; copy() gives it its own.
        return QImage(bytes.data, bytes.cols, bytes.rows, bytesPerLine, QImage::Format_Grayscale8).copy();
    case 2:
        // No caller passes two channels: the interleaved bytes are shown as grey, one column per pixel.
        return QImage(bytes.data, bytes.cols, bytes.rows, bytesPerLine, QImage::Format_Grayscale8).copy();
    case 3:
        return QImage(bytes.data, bytes.cols, bytes.rows, bytesPerLine, QImage::Format_RGB888).rgbSwapped();
    case 4:
        return QImage(bytes.data, bytes.cols, bytes.rows, bytesPerLine, QImage::Format_ARGB32).copy();
    default:
        return QImage();
    }
}

QImage matPixelsToQImage(const cv::Mat& mat)
{
    const int channels = mat.channels();
    // A grey matrix with 101 bytes per row fails the multiple-of-four test and is copied; one with
    // 100 is shared.
    if (mat.empty() || mat.depth() != CV_8U || (channels != 1 && channels != 4) || mat.step % 4 != 0)
        return matToQImage(mat);
    // Copying the header adds a reference to reference-counted pixels; the cleanup function drops
    // it when the last image sharing them goes.
    auto* owner = new cv::Mat(mat);
    return QImage(owner->data, owner->cols, owner->rows, static_cast<int>(owner->step),
                  channels == 1 ? QImage::Format_Grayscale8 : QImage::Format_ARGB32,
                  [](void* kept) { delete static_cast<cv::Mat*>(kept); }, owner);
}

cv::Mat qImageToMat(const QImage& image)
{
    return imageconversion_detail::matOf(image, true);
}

cv::Mat qImagePixels(const QImage& image)
{
    return imageconversion_detail::matOf(image, false);
}


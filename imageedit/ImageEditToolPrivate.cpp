/*
 * Computes where the picture lies in each panel and produces the masks that decide which pixels
 * stay. In a mask 255 means kept and 0 removed, with soft edges in between. The wand, a finished
 * stroke and the service's reply each yield a complete new mask for the undo history; setMask
 * marks the result stale, and updateResult derives both painted layers from picture and mask. A
 * stroke is gathered as strokePath in picture coordinates, widened by buildStrokeOutline, drawn by
 * commitStroke and then emptied by clearStroke.
 */
#include "imageedit/ImageEditToolPrivate.h"

#include "imageedit/ImageMaskUndoCommand.h"
#include "imageedit/PaintedToolView.h"

#include <QCursor>
#include <QDebug>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPixmap>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>

namespace imageedittool_detail {

const QString keepIcon = QStringLiteral(":/image/toolbutton/property_image/ie_selection_keep.svg");
const QString removeIcon = QStringLiteral(":/image/toolbutton/property_image/ie_selection_remove.svg");

// Rounds to the nearest whole number for values from 0 up: 127 gives 0, 128 gives 1.
inline int divide255(int value)
{
    return (value + 127) / 255;
}

// A view without a copy, valid while the image keeps its buffer. bits() first detaches the image
// from others sharing its pixels. The row step is passed because QImage pads rows to 4 bytes: a
// width of 5 takes 8.
cv::Mat viewOf(QImage& alpha8)
{
    return cv::Mat(alpha8.height(), alpha8.width(), CV_8UC1, alpha8.bits(), static_cast<size_t>(alpha8.bytesPerLine()));
}

cv::Mat viewOf(const QImage& alpha8)
{
    return cv::Mat(alpha8.height(), alpha8.width(), CV_8UC1, const_cast<uchar*>(alpha8.constBits()),
                   static_cast<size_t>(alpha8.bytesPerLine()));
}

// The wand region drawn onto the mask as the painter would with full-alpha sources: SourceOver
// (kept) or DestinationOut (removed), done on the bytes because the masks can be 24 megapixels.
void blendRegion(cv::Mat& mask, const cv::Mat& region, bool keep)
{
    cv::parallel_for_(cv::Range(0, mask.rows), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            uchar* out = mask.ptr<uchar>(y);
            const uchar* in = region.ptr<uchar>(y);
            for (int x = 0; x < mask.cols; ++x) {
                // With mask 200 and region 100, left is 200 x 155 / 255, rounded to 122: keeping
                // gives 222, removing gives 122. The sum cannot pass 255, as left is at most 255
                // minus the region's value.
                const int left = divide255(out[x] * (255 - in[x]));
                out[x] = static_cast<uchar>(keep ? in[x] + left : left);
            }
        }
    });
}

QCursor pixmapCursor(const QImage& image, int hotSpot)
{
    if (image.isNull())
        return QCursor(Qt::ArrowCursor);
    return QCursor(QPixmap::fromImage(image), hotSpot, hotSpot);
}

} // namespace imageedittool_detail

ImageEditToolPrivate::ImageEditToolPrivate(ImageEditTool* owner)
    : owner(owner)
    , vision(VisionCalls::libraries())
{
    using namespace imageedittool_detail;
    // The wand icons have a fixed size of 24, which the hot spot of 12 in updateCursor relies on.
    wandKeepCursor = paintedtool::renderSvg(keepIcon, 24, 24);
    wandRemoveCursor = paintedtool::renderSvg(removeIcon, 24, 24);
    renderEraserCursors();
}

void ImageEditToolPrivate::renderEraserCursors()
{
    using namespace imageedittool_detail;
    eraserKeepCursor = paintedtool::renderSvg(keepIcon, eraserSize, eraserSize);
    eraserRemoveCursor = paintedtool::renderSvg(removeIcon, eraserSize, eraserSize);
}

// Qt applies the factors from left to right: scale to the fitted size, move to its place, then
// view and drag. A 1000 by 500 picture in a panel 200 by 300 is fitted to 200 by 100 at y 100, so
// pixel (500, 250) lands on (100, 150). imageSize must not be zero, as it is the divisor.
QTransform ImageEditToolPrivate::leftTransform() const
{
    return QTransform::fromScale(leftImageRect.width() / imageSize.width(), leftImageRect.height() / imageSize.height())
        * QTransform::fromTranslate(leftImageRect.left(), leftImageRect.top()) * viewTransform * dragTransform;
}

// The picture is first placed as in the left panel and moved across last. Moving it across before
// the view transform would let a zoom scale the distance between the panels too, and the two views
// would drift apart.
QTransform ImageEditToolPrivate::rightTransform() const
{
    return QTransform::fromScale(rightImageRect.width() / imageSize.width(), rightImageRect.height() / imageSize.height())
        * QTransform::fromTranslate(leftImageRect.left(), leftImageRect.top()) * viewTransform * dragTransform
        * QTransform::fromTranslate(rightImageRect.x() - leftImageRect.x(), 0);
}

void ImageEditToolPrivate::layout()
{
    const QRectF bounds = owner->boundingRect();
    const double half = bounds.width() / 2;
    // At a width of 402 the panels span 0 to 200 and 202 to 402, leaving 2 pixels for the dividing
    // line.
    leftPanel = QRectF(bounds.x(), bounds.y(), half - 1, bounds.height());
    rightPanel = QRectF(bounds.x() + half + 1, bounds.y(), half - 1, bounds.height());
    const QSizeF fitted = imageSize.scaled(leftPanel.size(), Qt::KeepAspectRatio);
    const auto centred = [&fitted](const QRectF& panel) {
        return QRectF(panel.left() + (panel.width() - fitted.width()) / 2,
                      panel.top() + (panel.height() - fitted.height()) / 2, fitted.width(), fitted.height());
    };
    leftImageRect = centred(leftPanel);
    rightImageRect = centred(rightPanel);
    // The fit is part of the scale, so the property can change although viewTransform did not.
    emit owner->scaleChanged();
}

void ImageEditToolPrivate::setViewTransform(const QTransform& value)
{
    paintedtool::replaceTransform(owner, viewTransform, value);
}

void ImageEditToolPrivate::setDragTransform(const QTransform& value)
{
    paintedtool::replaceTransform(owner, dragTransform, value);
}

void ImageEditToolPrivate::setMask(const QImage& value)
{
    mask = value;
    resultDirty = true;
    owner->update();
}

// QUndoStack::push takes ownership of the command and runs its redo at once, so callers do not set
// the new mask themselves.
void ImageEditToolPrivate::pushMask(const QImage& before, const QImage& after)
{
    undoStack.push(new ImageMaskUndoCommand(this, before, after));
}

void ImageEditToolPrivate::updateResult()
{
    using imageedittool_detail::divide255;
    resultDirty = false;
    // result: the picture's colours with alpha x mask / 255; overlay: "#99D43336" where the
    // picture is both opaque and kept. Computed per pixel, as the painter's DestinationIn would.
    const QColor tint(QStringLiteral("#99D43336"));
    const QRgb tintColour = tint.rgb() & 0x00FFFFFFu;
    const int tintAlpha = tint.alpha();
    const int width = image.width();
    // Detached here, once: an exported result may still share the old pixels.
    uchar* const resultBits = result.bits();
    uchar* const overlayBits = overlay.bits();
    cv::parallel_for_(cv::Range(0, image.height()), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const auto* source = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            const uchar* kept = mask.constScanLine(y);
            auto* out = reinterpret_cast<QRgb*>(resultBits + y * result.bytesPerLine());
            auto* tinted = reinterpret_cast<QRgb*>(overlayBits + y * overlay.bytesPerLine());
            for (int x = 0; x < width; ++x) {
                const int alpha = qAlpha(source[x]);
                // Alpha 128 with mask 128 gives 64. The colour bits are copied unchanged, which
                // fits because ARGB32 is not premultiplied.
                out[x] = (static_cast<QRgb>(divide255(alpha * kept[x])) << 24) | (source[x] & 0x00FFFFFFu);
                // The tint's alpha is 153: an opaque, fully kept pixel gets 153, and one with
                // picture alpha 128 gets 77.
                const int tintKept = divide255(divide255(tintAlpha * kept[x]) * alpha);
                tinted[x] = (static_cast<QRgb>(tintKept) << 24) | tintColour;
            }
        }
    });
}

// Panning outranks the panel, and the panel outranks the tool. Nothing here watches the state, so
// code that changes the mode, panel, tool or eraser size has to call this afterwards.
void ImageEditToolPrivate::updateCursor()
{
    using imageedittool_detail::pixmapCursor;
    const bool keep = selectionMode == ImageEditTool::Keep;
    if (panMode)
        owner->setCursor(Qt::PointingHandCursor);
    else if (!overLeftPanel)
        owner->setCursor(Qt::ArrowCursor);
    else if (toolType == ImageEditTool::Eraser)
        owner->setCursor(pixmapCursor(keep ? eraserKeepCursor : eraserRemoveCursor, eraserSize / 2));
    else
        owner->setCursor(pixmapCursor(keep ? wandKeepCursor : wandRemoveCursor, 12));
}

void ImageEditToolPrivate::buildStrokeOutline(const QTransform& panel)
{
    // The brush is eraserSize item pixels wide whatever the zoom.
    const double width = eraserSize / std::sqrt(panel.m11() * panel.m11() + panel.m21() * panel.m21());
    strokeOutline = QPainterPath();
    if (strokePath.elementCount() > 1) {
        QPainterPathStroker stroker;
        stroker.setWidth(width);
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        strokeOutline = stroker.createStroke(strokePath);
        // Where a stroke crosses itself, the default odd-even rule would leave holes.
        strokeOutline.setFillRule(Qt::WindingFill);
    } else if (strokePath.elementCount() == 1) {
        // A click without a move leaves a single point, drawn as a disc of the brush's width. An
        // empty path gives an empty outline.
        const QPainterPath::Element point = strokePath.elementAt(0);
        strokeOutline.addEllipse(QPointF(point.x, point.y), width / 2, width / 2);
    }
    strokeDirty = false;
}

bool ImageEditToolPrivate::magicWandStep(const QPointF& at)
{
    // Tested before the cast below, which would turn -0.4 into the valid column 0. Written as a
    // negated condition, it refuses NaN as well.
    if (!(at.x() >= 0 && at.x() < imageSize.width() && at.y() >= 0 && at.y() < imageSize.height()))
        return false;
    cv::Mat region = cv::Mat::zeros(imageMat.rows, imageMat.cols, CV_8UC1);
    const cv::Point seed(static_cast<int>(at.x()), static_cast<int>(at.y()));
    const int status = vision.magicWand(imageMat, seed, colorTolerance / 100.0, false, region);
    // A failed call (a tolerance out of range, say) is no edit: nothing goes into the history.
    if (status != 0 || region.type() != CV_8UC1 || region.size() != imageMat.size()) {
        qWarning().noquote() << QStringLiteral("[magicWandStep] - magic wand failed: %1").arg(status);
        return false;
    }
    // A deep copy: the current mask has to stay unchanged as the state undo returns to. The view
    // below writes straight into this copy.
    QImage after = mask.copy();
    cv::Mat target = imageedittool_detail::viewOf(after);
    imageedittool_detail::blendRegion(target, region, selectionMode == ImageEditTool::Keep);
    pushMask(mask, after);
    return true;
}

void ImageEditToolPrivate::commitStroke()
{
    // Moves since the last paint may not be in the outline yet.
    if (strokeDirty)
        buildStrokeOutline(leftTransform());
    QImage after = mask.copy();
    QPainter painter(&after);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setCompositionMode(selectionMode == ImageEditTool::Keep ? QPainter::CompositionMode_SourceOver
                                                                     : QPainter::CompositionMode_DestinationOut);
    painter.setPen(Qt::NoPen);
    // The mask holds alpha alone, so opaque white sets covered pixels to 255 when keeping and
    // clears them to 0 when removing; antialiased edges get values in between.
    painter.setBrush(Qt::white);
    painter.drawPath(strokeOutline);
    painter.end();
    pushMask(mask, after);
}

// The empty path also tells the move and release handlers that no stroke is in progress.
void ImageEditToolPrivate::clearStroke()
{
    strokeDirty = false;
    strokePath = QPainterPath();
    strokeOutline = QPainterPath();
}

// Brings the reply to 8 bits, then to one channel, then to the picture's size. An empty reply, or
// a depth or channel count not handled here, gives a null image, which the caller treats as
// failure.
QImage ImageEditToolPrivate::maskFromReply(const cv::Mat& reply, const QSize& pictureSize)
{
    if (reply.empty() || pictureSize.isEmpty())
        return QImage();
    cv::Mat bytes;
    // convertTo rounds and clamps to 0 to 255: a 16-bit 25700 becomes 100, a floating 0.2 becomes
    // 51, and 1.2 is held at 255.
    switch (reply.depth()) {
    case CV_8U:
        bytes = reply;
        break;
    case CV_16U:
        reply.convertTo(bytes, CV_8U, 255.0 / 65535.0);
        break;
    case CV_32F:
    case CV_64F:
        // Floating masks run from 0 to 1.
        reply.convertTo(bytes, CV_8U, 255.0);
        break;
    default:
        return QImage();
    }
    cv::Mat single;
    switch (bytes.channels()) {
    case 1:
        single = bytes;
        break;
    case 3:
        cv::cvtColor(bytes, single, cv::COLOR_BGR2GRAY);
        break;
    case 4:
        // A cut-out picture: its alpha is the mask.
        cv::extractChannel(bytes, single, 3);
        break;
    default:
        return QImage();
    }
    const cv::Size size(pictureSize.width(), pictureSize.height());
    if (single.size() != size)
        cv::resize(single, single, size, 0, 0, cv::INTER_LINEAR);
    QImage mask(pictureSize, QImage::Format_Alpha8);
    cv::Mat target = imageedittool_detail::viewOf(mask);
    // target already has the size and type of single, so copyTo fills the QImage's own buffer. On
    // a mismatch it would allocate a new one and leave the mask unfilled.
    single.copyTo(target);
    return mask;
}

// Without an account object, or when it lacks the property, the answer is false.
bool ImageEditToolPrivate::uploadAllowed() const
{
    return user && user->property("loginStatus").toBool();
}

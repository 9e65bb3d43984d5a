/*
 * Shows a picture under a crop frame and turns mouse, wheel and pinch input into changes of
 * either. pictureRect places the picture in crop coordinates, and displayTransform leads from
 * there to item coordinates. A press picks a hit kind through hitTest; moves then change temporary
 * drag state or the live frame, and the release folds that into the view transform, the rotation
 * or a new crop. After cropSize changes, layout() must refit the frame; during a handle drag this
 * waits for the release. exportImage draws through the same transform, so its result matches the
 * view.
 */
#include "imageedit/ImageCropTool.h"

#include "geometry/TransformAbout.h"
#include "imageedit/ImageCropToolPrivate.h"
#include "imageedit/PaintedToolView.h"

#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

ImageCropTool::ImageCropTool(QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , d(std::make_unique<ImageCropToolPrivate>(this))
{
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(true);
}

ImageCropTool::~ImageCropTool() = default;

double ImageCropTool::minScale() const
{
    return paintedtool::minScale;
}

double ImageCropTool::maxScale() const
{
    return paintedtool::maxScale;
}

double ImageCropTool::scale() const
{
    // displayTransform divides by layoutCropSize, so the scale is reported as 1 until a crop has
    // been laid out.
    if (d->picture.isNull() || d->layoutCropSize.isEmpty())
        return 1;
    return paintedtool::scaleOf(d->displayTransform());
}

void ImageCropTool::setScale(double value)
{
    if (!paintedtool::rescale(d->viewTransform, scale(), value, width()))
        return;
    update();
    emit scaleChanged();
}

ImageCropTool::AspectRatio ImageCropTool::aspectRatio() const
{
    return d->aspectRatio;
}

void ImageCropTool::setAspectRatio(AspectRatio value)
{
    if (d->aspectRatio == value)
        return;
    d->aspectRatio = value;
    emit aspectRatioChanged();
    update();
    // Without automatic resizing the new ratio only governs later setCropWidth and setCropHeight
    // calls.
    if (!d->autoResizeWithAspectRatio)
        return;
    QSizeF ratio;
    switch (value) {
    case Ratio1x1:
        ratio = QSizeF(1, 1);
        break;
    case Ratio4x3:
        ratio = QSizeF(4, 3);
        break;
    case Ratio3x4:
        ratio = QSizeF(3, 4);
        break;
    case Ratio9x16:
        ratio = QSizeF(9, 16);
        break;
    case Ratio16x9:
        ratio = QSizeF(16, 9);
        break;
    default:
        break;
    }
    const QSize whole = d->picture.size().isValid() ? d->picture.size() : QSize(0, 0);
    // Free leaves ratio empty and takes the whole picture; otherwise the crop is the largest of
    // that ratio that fits. For 16:9 in an 800 x 600 picture that is 800 x 450, and pictureRect
    // then starts at (0, -75).
    d->setCropSize(ratio.isEmpty() ? QSizeF(whole) : ratio.scaled(QSizeF(whole), Qt::KeepAspectRatio));
    // The crop region centred on the picture.
    d->pictureRect.moveTopLeft(QPointF(d->cropSize.width() / 2 - whole.width() / 2,
                                       d->cropSize.height() / 2 - whole.height() / 2));
    d->resetView();
    d->layout();
}

QSizeF ImageCropTool::cropSize() const
{
    return d->cropSize;
}

int ImageCropTool::cropWidth() const
{
    return static_cast<int>(d->cropSize.width());
}

void ImageCropTool::setCropWidth(int value)
{
    // The range test also guards the table index below.
    if (value == cropWidth() || d->aspectRatio < Free || d->aspectRatio > Ratio16x9)
        return;
    // Indexed by AspectRatio; Free keeps the present height. Integer division drops fractions: a
    // width of 100 at 16:9 gives 56.
    const int heights[] = {cropHeight(), value, value * 3 / 4, value * 4 / 3, value * 16 / 9, value * 9 / 16};
    d->setCropSize(QSizeF(value, heights[d->aspectRatio]));
    d->layout();
}

int ImageCropTool::cropHeight() const
{
    return static_cast<int>(d->cropSize.height());
}

void ImageCropTool::setCropHeight(int value)
{
    if (value == cropHeight() || d->aspectRatio < Free || d->aspectRatio > Ratio16x9)
        return;
    const int widths[] = {cropWidth(), value, value * 4 / 3, value * 3 / 4, value * 9 / 16, value * 16 / 9};
    d->setCropSize(QSizeF(widths[d->aspectRatio], value));
    d->layout();
}

bool ImageCropTool::autoResizeWithAspectRatio() const
{
    return d->autoResizeWithAspectRatio;
}

void ImageCropTool::setAutoResizeWithAspectRatio(bool value)
{
    if (d->autoResizeWithAspectRatio == value)
        return;
    d->autoResizeWithAspectRatio = value;
    emit autoResizeWithAspectRatioChanged();
}

QRectF ImageCropTool::cropFrame() const
{
    return d->cropFrame;
}

QRectF ImageCropTool::pictureRect() const
{
    return d->pictureRect;
}

double ImageCropTool::pictureRotation() const
{
    return d->rotation;
}

bool ImageCropTool::loadFile(const QString& fileUrl)
{
    const QImage image = paintedtool::loadPictureUrl(fileUrl);
    return !image.isNull() && loadImage(image);
}

bool ImageCropTool::loadImage(const QImage& image)
{
    if (image.isNull())
        return false;
    d->picture = image;
    d->showWholePicture();
    d->layout();
    return true;
}

void ImageCropTool::fitToScreen()
{
    d->showWholePicture();
    d->layout();
}

QImage ImageCropTool::exportImage()
{
    if (d->picture.isNull())
        return QImage();
    const QSize size(qRound(d->cropSize.width()), qRound(d->cropSize.height()));
    const QRectF& frame = d->cropFrame;
    bool invertible = false;
    // Maps the frame in item coordinates back to crop pixels. A frame without width or height has
    // no inverse and exports nothing.
    const QTransform toCrop = (QTransform::fromScale(frame.width() / d->cropSize.width(), frame.height() / d->cropSize.height())
                               * QTransform::fromTranslate(frame.left(), frame.top()))
                                  .inverted(&invertible);
    if (!invertible || size.isEmpty())
        return QImage();
    QImage out(size, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The fitting scale cancels out: a 400-wide crop shown 800 wide is enlarged by 2 and then
    // reduced by 2, so an unzoomed picture is drawn at its own resolution.
    painter.setTransform(d->displayTransform() * toCrop);
    painter.drawImage(d->pictureRect, d->picture);
    return out;
}

bool ImageCropTool::event(QEvent* event)
{
    if (event->type() != QEvent::NativeGesture)
        return QQuickPaintedItem::event(event);
    const auto* gesture = static_cast<QNativeGestureEvent*>(event);
    if (gesture->gestureType() == Qt::ZoomNativeGesture) {
        const double factor = paintedtool::pinchFactor(scale(), gesture->value());
        // A factor of 0 is taken as no zoom; otherwise the zoom is appended to the view, so it
        // works in item coordinates about the pointer.
        if (factor != 0)
            d->setViewTransform(d->viewTransform * zoomAbout(factor, gesture->localPos()));
    }
    return true;
}

void ImageCropTool::mousePressEvent(QMouseEvent* event)
{
    d->pressed = true;
    d->pressPos = event->localPos();
    d->hitTest(d->pressPos);
}

void ImageCropTool::mouseMoveEvent(QMouseEvent* event)
{
    d->moved = true;
    d->movePos = event->localPos();
    switch (d->hitKind) {
    case ImageCropToolPrivate::HitNone: {
        // Measured from the press, not from the last move, because the drag transform is replaced
        // each time.
        const QPointF shift = d->movePos - d->pressPos;
        d->setDragTransform(QTransform::fromTranslate(shift.x(), shift.y()));
        break;
    }
    case ImageCropToolPrivate::HitHandle: {
        // Only the frame follows the mouse; displayRect and layoutCropSize keep their last layout
        // values, so the picture stays still. With a 400-wide crop laid out 800 wide, a frame
        // pulled to 600 reads as 300.
        QRectF& frame = d->cropFrame;
        if (d->hitEdges & ImageCropToolPrivate::EdgeTop)
            frame.setTop(d->movePos.y());
        if (d->hitEdges & ImageCropToolPrivate::EdgeBottom)
            frame.setBottom(d->movePos.y());
        if (d->hitEdges & ImageCropToolPrivate::EdgeLeft)
            frame.setLeft(d->movePos.x());
        if (d->hitEdges & ImageCropToolPrivate::EdgeRight)
            frame.setRight(d->movePos.x());
        // The live size of a frame dragged inside out is that of its normalised rectangle.
        d->setCropSize(QSizeF(qAbs(frame.width()) / d->displayRect.width() * d->layoutCropSize.width(),
                              qAbs(frame.height()) / d->displayRect.height() * d->layoutCropSize.height()));
        update();
        break;
    }
    case ImageCropToolPrivate::HitRuler: {
        // The turn is relative to the settled rotation, which stays unchanged until release;
        // dragRotation lets the ruler show the sum.
        const int turn = d->rulerTurn(d->movePos.y());
        d->dragRotation = turn;
        d->setDragTransform(rotationAbout(-turn, d->cropFrame.center()));
        break;
    }
    default:
        break;
    }
}

void ImageCropTool::mouseReleaseEvent(QMouseEvent* event)
{
    switch (d->hitKind) {
    case ImageCropToolPrivate::HitNone: {
        // The drag shift moves into the view; leaving it in both would shift the picture twice.
        d->setDragTransform(QTransform());
        const QPointF shift = event->localPos() - d->pressPos;
        d->setViewTransform(d->viewTransform * QTransform::fromTranslate(shift.x(), shift.y()));
        break;
    }
    case ImageCropToolPrivate::HitHandle:
        d->refitAfterHandleDrag();
        break;
    case ImageCropToolPrivate::HitRuler:
        // Without a move, movePos does not belong to this press, and rulerTurn would make a false
        // angle from it.
        if (d->moved) {
            const int turn = d->rulerTurn(d->movePos.y());
            if (turn != 0) {
                d->dragRotation = 0;
                d->setDragTransform(QTransform());
                d->turnBy(turn);
            }
        }
        break;
    default:
        break;
    }
    // hitKind is left as it is, since the wheel goes by the last hit test.
    d->pressed = false;
    d->moved = false;
    d->pressPos = QPointF();
    d->movePos = QPointF();
}

void ImageCropTool::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (d->hitKind != ImageCropToolPrivate::HitNone) {
        // Over the ruler or a handle the wheel turns the picture by about 6 degrees a notch.
        const double step = delta < 0 ? -6.25 : 6.25;
        // The limit of 180 either way cuts the step: from 178 a notch up adds only 2.
        const int turn = qRound(qBound(-180.0, d->rotation + step, 180.0) - d->rotation);
        if (turn != 0)
            d->turnBy(turn);
        return;
    }
    const double factor = paintedtool::wheelFactor(scale(), delta);
    if (factor != 0)
        d->setViewTransform(d->viewTransform * zoomAbout(factor, event->position()));
}

void ImageCropTool::hoverMoveEvent(QHoverEvent* event)
{
    d->hitTest(event->posF());
    update();
}

void ImageCropTool::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChanged(newGeometry, oldGeometry);
    d->layout();
    // The frame has moved, so the earlier hit no longer tells what lies under the pointer.
    d->hitKind = ImageCropToolPrivate::HitNone;
    d->hitEdges = 0;
}

void ImageCropTool::paint(QPainter* painter)
{
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (d->checkerTile.isNull())
        d->checkerTile = paintedtool::checkerTile();
    painter->fillRect(QRect(0, 0, static_cast<int>(width()), static_cast<int>(height())), paintedtool::background());
    if (d->picture.isNull())
        return;
    const QTransform display = d->displayTransform();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(d->checkerTile));
    // Drawn as a mapped polygon without the display transform on the painter, so the checks keep
    // their size while the picture is zoomed.
    painter->drawPolygon(display.map(QPolygonF(d->pictureRect)));

    const QTransform saved = painter->worldTransform();
    painter->setWorldTransform(display, true);
    painter->drawImage(d->pictureRect, d->picture);
    // Dim the picture outside the frame and the frame outside the picture.
    QPainterPath dimmed;
    // Odd-even filling darkens what lies in just one of the two shapes and leaves their overlap,
    // the kept part, clear.
    dimmed.setFillRule(Qt::OddEvenFill);
    dimmed.addPolygon(display.inverted().map(QPolygonF(d->cropFrame)));
    dimmed.closeSubpath();
    dimmed.addRect(d->pictureRect);
    painter->fillPath(dimmed, QColor(0, 0, 0, 102));
    // Back to item coordinates, so the frame's pen width does not grow with the zoom.
    painter->setWorldTransform(saved);

    QPen framePen(QColor(QStringLiteral("#24CDE4")), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(framePen);
    painter->drawRect(d->cropFrame);

    // handleRect takes its sizes from the icons, so until this first load no handle can be hit.
    if (!d->iconsLoaded)
        d->loadIcons();
    d->paintHandles(painter);
    d->paintRuler(painter);
}

/*
 * Holds the geometry behind the crop view: where the frame, handles and ruler lie, and how crop
 * coordinates reach the item. layout() fits cropSize into the item and fixes displayRect and
 * layoutCropSize; displayTransform builds on these and on the lasting view and temporary drag
 * transforms. hitTest records what lies under the pointer for the input handlers to act on.
 * rotation is kept beside the view transform, so a turn must change both, as turnBy does.
 */
#include "imageedit/ImageCropToolPrivate.h"

#include "geometry/TransformAbout.h"
#include "imageedit/PaintedToolView.h"

#include <QCursor>
#include <QLineF>
#include <QPolygonF>
#include <QtMath>

#include <cmath>
#include <limits>

namespace imagecroptool_detail {

QString iconResource(const char* name)
{
    return QStringLiteral(":/image/toolbutton/property_image/%1.svg").arg(QLatin1String(name));
}

const Qt::CursorShape handleCursors[ImageCropToolPrivate::handleCount] = {
    Qt::SizeHorCursor, Qt::SizeHorCursor, Qt::SizeVerCursor, Qt::SizeVerCursor,
    Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeBDiagCursor, Qt::SizeFDiagCursor,
};

// An icon of the given size centred on a point, by whole-pixel rectangle centring.
QRect centredIcon(const QImage& icon, const QPointF& centre)
{
    QRect rect(QPoint(0, 0), icon.size());
    rect.moveCenter(centre.toPoint());
    return rect;
}

QRect cornerIcon(const QImage& icon, const QPointF& topLeft)
{
    return QRect(topLeft.toPoint(), icon.size());
}

} // namespace imagecroptool_detail

ImageCropToolPrivate::ImageCropToolPrivate(ImageCropTool* owner)
    : owner(owner)
{
}

QTransform ImageCropToolPrivate::displayTransform() const
{
    // Applied from left to right: scale, move to the display rectangle, view, drag. It uses
    // layoutCropSize because cropSize already changes during a handle drag and would rescale the
    // picture; layoutCropSize must not be empty.
    return QTransform::fromScale(displayRect.width() / layoutCropSize.width(),
                                 displayRect.height() / layoutCropSize.height())
        * QTransform::fromTranslate(displayRect.left(), displayRect.top()) * viewTransform * dragTransform;
}

void ImageCropToolPrivate::layout()
{
    // The ruler fits into the right margin. In a 1040 x 640 item 800 x 600 remains, and a 400 x
    // 400 crop becomes a 600 x 600 frame at x = 220; small crops are enlarged too.
    const QRectF available = QRectF(0, 0, owner->width(), owner->height()).adjusted(120, 20, -120, -20);
    const QSizeF size = cropSize.isEmpty() ? available.size() : cropSize.scaled(available.size(), Qt::KeepAspectRatio);
    displayRect = QRectF(available.left() + available.width() / 2 - size.width() / 2,
                         available.top() + available.height() / 2 - size.height() / 2, size.width(), size.height());
    cropFrame = displayRect;
    layoutCropSize = cropSize;
    emit owner->scaleChanged();
}

void ImageCropToolPrivate::setCropSize(const QSizeF& requested)
{
    // Does not refit the frame: callers run layout() afterwards, except the live handle drag,
    // where the frame follows the mouse.
    if (requested == cropSize)
        return;
    // A crop of no width or height has no scale to fit and nothing to export.
    cropSize = QSizeF(std::max(1, qRound(requested.width())), std::max(1, qRound(requested.height())));
    emit owner->cropSizeChanged();
    emit owner->cropHeightChanged();
    emit owner->cropWidthChanged();
    owner->update();
}

void ImageCropToolPrivate::setViewTransform(const QTransform& value)
{
    paintedtool::replaceTransform(owner, viewTransform, value);
}

void ImageCropToolPrivate::setDragTransform(const QTransform& value)
{
    paintedtool::replaceTransform(owner, dragTransform, value);
}

void ImageCropToolPrivate::resetView()
{
    rotation = 0;
    dragRotation = 0;
    setViewTransform(QTransform());
    setDragTransform(QTransform());
}

void ImageCropToolPrivate::showWholePicture()
{
    pictureRect = QRectF(QPointF(0, 0), QSizeF(picture.size()));
    setCropSize(QSizeF(picture.size()));
    owner->setAspectRatio(ImageCropTool::Free);
    resetView();
}

void ImageCropToolPrivate::turnBy(int degrees)
{
    dragRotation = 0;
    rotation += degrees;
    // Appended last, so the picture turns about the frame's centre on screen whatever its shift or
    // zoom.
    setViewTransform(viewTransform * rotationAbout(-degrees, cropFrame.center()));
}

// Gives the change from rotation in whole degrees, limited so the total stays within 180 either
// way. Moving from a press at y = 300 to 252 gives 30; with rotation at 170 only 10 are left.
int ImageCropToolPrivate::rulerTurn(double y) const
{
    // 16 pixels up add 10 degrees.
    return qRound(qBound(-180.0, rotation + -(y - pressPos.y()) / 16 * 10, 180.0) - rotation);
}

QRect ImageCropToolPrivate::handleRect(int index) const
{
    using namespace imagecroptool_detail;
    const QRectF& f = cropFrame;
    const double right = f.x() + f.width();
    const double bottom = f.y() + f.height();
    const QImage* icons[handleCount] = {&verticalIcon, &verticalIcon, &horizontalIcon, &horizontalIcon,
                                        &topLeftIcon, &topRightIcon, &bottomLeftIcon, &bottomRightIcon};
    const QImage& icon = *icons[index];
    if (icon.isNull())
        return QRect();
    switch (index) {
    case 0:
        return centredIcon(icon, QPointF(f.left() - 1, f.center().y()));
    case 1:
        return centredIcon(icon, QPointF(right - 1, f.center().y()));
    case 2:
        return centredIcon(icon, QPointF(f.center().x(), f.top() - 1));
    case 3:
        return centredIcon(icon, QPointF(f.center().x(), bottom - 1));
    case 4:
        return cornerIcon(icon, QPointF(f.left() - 4, f.top() - 4));
    case 5:
        return cornerIcon(icon, QPointF(right - 20, f.top() - 4));
    case 6:
        return cornerIcon(icon, QPointF(f.left() - 4, bottom - 20));
    default:
        return cornerIcon(icon, QPointF(right - 20, bottom - 20));
    }
}

int ImageCropToolPrivate::handleEdges(int index) const
{
    const int edges[handleCount] = {EdgeLeft, EdgeRight, EdgeTop, EdgeBottom, EdgeTop | EdgeLeft,
                                    EdgeTop | EdgeRight, EdgeBottom | EdgeLeft, EdgeBottom | EdgeRight};
    return edges[index];
}

QPoint ImageCropToolPrivate::rulerOrigin() const
{
    // 16 pixels per 10 degrees; the scale moves with the angle.
    const double turn = rotation + dragRotation;
    // A turn of 20 lifts the scale by 32 pixels, bringing the -20 mark, 32 pixels below the
    // origin, to the frame's centre.
    return QPoint(static_cast<int>(cropFrame.x() + cropFrame.width() + 60),
                  static_cast<int>(cropFrame.center().y() - turn / 10 * 16));
}

QRectF ImageCropToolPrivate::rulerBox() const
{
    const double left = cropFrame.x() + cropFrame.width() + 16;
    const QRectF outer(left, rulerOrigin().y() - 300, 90, 600);
    const QRectF window(left, cropFrame.center().y() - 204, 90, 408);
    // At 0 degrees the window decides, 408 pixels high; at 180 the scale has moved up 288, and
    // only 216 remain.
    return outer.intersected(window);
}

QRectF ImageCropToolPrivate::arrowRect() const
{
    QRectF rect(0, 0, 11, 13);
    rect.moveCenter(QPointF(rulerOrigin().x() + 36, cropFrame.center().y()));
    return rect;
}

void ImageCropToolPrivate::hitTest(const QPointF& at)
{
    if (rulerBox().contains(at)) {
        owner->setCursor(Qt::CrossCursor);
        hitKind = HitRuler;
        hitEdges = 0;
        return;
    }
    double best = std::numeric_limits<int>::max();
    int candidate = -1;
    for (int i = 0; i < handleCount; ++i) {
        const QRectF rect(handleRect(i));
        if (rect.isEmpty() || !rect.contains(at))
            continue;
        const double distance = QLineF(rect.center(), at).length();
        // On a small frame handles can overlap; the nearest centre wins, and a tie keeps the lower
        // index.
        if (distance < best) {
            best = distance;
            candidate = i;
        }
    }
    if (candidate < 0) {
        owner->setCursor(Qt::ArrowCursor);
        hitKind = HitNone;
        hitEdges = 0;
        return;
    }
    owner->setCursor(imagecroptool_detail::handleCursors[candidate]);
    hitKind = HitHandle;
    hitEdges = handleEdges(candidate);
}

void ImageCropToolPrivate::refitAfterHandleDrag()
{
    const QTransform display = displayTransform();
    // For a turn by t, m21 is -sin t times the scale, so angle is -t, and rotating by it sets the
    // picture upright.
    const double angle = qRadiansToDegrees(std::atan2(display.m21(), display.m11()));
    const QTransform upright = display * rotationAbout(angle, cropFrame.center());
    // mapRect normalises a frame dragged inside out.
    const QRectF region = upright.inverted().mapRect(cropFrame);
    // The region is the frame in crop coordinates, and its corner becomes the new origin. A 400 x
    // 300 crop shown at 800 x 600 with its left edge pulled in by 200 pixels gives x = 100 and
    // width 300, so pictureRect moves 100 left.
    pictureRect.moveTopLeft(pictureRect.topLeft() - region.topLeft());
    setCropSize(region.size());
    layout();
    // Zoom and shift are now part of the crop, so the view keeps just the turn, about the centre
    // that layout() has just set.
    setViewTransform(rotationAbout(-angle, cropFrame.center()));
}

void ImageCropToolPrivate::loadIcons()
{
    using imagecroptool_detail::iconResource;
    // Set first and whatever the outcome, so an icon that stays null is not rendered again on
    // every paint.
    iconsLoaded = true;
    topLeftIcon = paintedtool::renderSvg(iconResource("ic_lefttop"), 24, 24);
    topRightIcon = paintedtool::renderSvg(iconResource("ic_righttop"), 24, 24);
    bottomLeftIcon = paintedtool::renderSvg(iconResource("ic_leftbottom"), 24, 24);
    bottomRightIcon = paintedtool::renderSvg(iconResource("ic_rightbottom"), 24, 24);
    horizontalIcon = paintedtool::renderSvg(iconResource("ic_horizontal"), 30, 10);
    verticalIcon = paintedtool::renderSvg(iconResource("ic_vertical"), 8, 30);
    arrowIcon = paintedtool::renderSvg(iconResource("ic_arrow"), 11, 13);
}

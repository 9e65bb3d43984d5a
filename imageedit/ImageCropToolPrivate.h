#pragma once
// The state of one ImageCropTool: the picture and its place under the crop region, the frame
// in the item, the view transforms with the accumulated turn, the drag in progress, the handle
// icons and what the pointer is over.
#include "imageedit/ImageCropTool.h"

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

class QPainter;

class ImageCropToolPrivate
{
public:
    enum HitKind { HitNone = 0, HitHandle = 32, HitRuler = 64 };
    enum Edge { EdgeTop = 1, EdgeBottom = 2, EdgeLeft = 4, EdgeRight = 8 };
    static constexpr int handleCount = 8;

    explicit ImageCropToolPrivate(ImageCropTool* owner);

    // Crop coordinates to item coordinates.
    QTransform displayTransform() const;
    void layout();
    // Every change of the crop size goes through here: whole pixels, at least one each way.
    void setCropSize(const QSizeF& requested);
    void setViewTransform(const QTransform& value);
    void setDragTransform(const QTransform& value);
    // No turn, no zoom or pan.
    void resetView();
    // Whole picture, ratio Free, view reset (loading and fitting).
    void showWholePicture();
    // A turn by degrees of the view about the frame's centre, folded into the rotation.
    void turnBy(int degrees);
    // The whole-degree turn a ruler drag to y gives, within -180 to 180 in all.
    int rulerTurn(double y) const;

    // Handles in hit-test order: left, right, top, bottom, top-left, top-right, bottom-left,
    // bottom-right. An unloaded icon gives an empty rectangle.
    QRect handleRect(int index) const;
    int handleEdges(int index) const;
    // The ruler's 0° mark (x0, y0) and its visible box.
    QPoint rulerOrigin() const;
    QRectF rulerBox() const;
    QRectF arrowRect() const;
    void hitTest(const QPointF& at);
    // After a handle drag: the chosen region becomes the crop, fitted again, the turn kept.
    void refitAfterHandleDrag();

    void loadIcons();
    void paintHandles(QPainter* painter) const;
    void paintRuler(QPainter* painter) const;

    ImageCropTool* owner;
    ImageCropTool::AspectRatio aspectRatio = ImageCropTool::Free;
    QSizeF cropSize{-1, -1};
    QSizeF layoutCropSize;
    QRectF displayRect;
    QRectF cropFrame;
    QRectF pictureRect;
    QImage checkerTile;
    QImage picture;
    QTransform viewTransform;
    QTransform dragTransform;
    double rotation = 0;
    double dragRotation = 0;
    bool pressed = false;
    QPointF pressPos;
    bool moved = false;
    QPointF movePos;
    bool iconsLoaded = false;
    QImage topLeftIcon;
    QImage topRightIcon;
    QImage bottomLeftIcon;
    QImage bottomRightIcon;
    QImage horizontalIcon;
    QImage verticalIcon;
    QImage arrowIcon;
    bool autoResizeWithAspectRatio = true;
    int hitKind = HitNone;
    int hitEdges = 0;
};

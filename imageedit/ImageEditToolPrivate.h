#pragma once
// The state of one ImageEditTool: the picture, its mask and history, the two panels and the
// view transforms, the eraser stroke in progress and the background removal task.
#include "imageedit/ImageEditTool.h"
#include "imageedit/VisionCalls.h"

#include <QFuture>
#include <QImage>
#include <QPainterPath>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QTransform>
#include <QUndoStack>

#include <opencv2/core/mat.hpp>

class ImageEditToolPrivate
{
public:
    explicit ImageEditToolPrivate(ImageEditTool* owner);

    // Picture coordinates to item coordinates in the left (L) and right (Q) panel.
    QTransform leftTransform() const;
    QTransform rightTransform() const;
    void layout();
    // Replaces or extends the view (each with a repaint and scaleChanged).
    void setViewTransform(const QTransform& value);
    void setDragTransform(const QTransform& value);

    void setMask(const QImage& value);
    void pushMask(const QImage& before, const QImage& after);
    void updateResult();
    void updateCursor();
    void renderEraserCursors();
    void buildStrokeOutline(const QTransform& panel);
    // One magic-wand step at a point in picture coordinates; false when it changed nothing.
    bool magicWandStep(const QPointF& at);
    // The eraser stroke taken into or out of the mask as one step.
    void commitStroke();
    void clearStroke();
    // The background-removal reply as a mask of the picture's size; null when it cannot be one.
    static QImage maskFromReply(const cv::Mat& reply, const QSize& pictureSize);

    bool hasPicture() const { return !image.isNull(); }
    bool uploadAllowed() const;

    ImageEditTool* owner;
    QUndoStack undoStack;
    QSizeF imageSize;
    QRectF leftPanel;
    QRectF rightPanel;
    QRectF leftImageRect;
    QRectF rightImageRect;
    QRectF imageRect;
    QImage checkerTile;
    QImage eraserKeepCursor;
    QImage eraserRemoveCursor;
    QImage wandKeepCursor;
    QImage wandRemoveCursor;
    QImage image;
    cv::Mat imageMat;
    QImage imageAlpha;
    bool resultDirty = false;
    QImage mask;
    QImage overlay;
    QImage result;
    QTransform viewTransform;
    QTransform dragTransform;
    bool panMode = false;
    bool overLeftPanel = false;
    bool strokeDirty = false;
    QPainterPath strokePath;
    QPainterPath strokeOutline;
    ImageEditTool::ToolType toolType = ImageEditTool::MagicWand;
    ImageEditTool::SelectionMode selectionMode = ImageEditTool::Remove;
    int colorTolerance = 24;
    int eraserSize = 24;
    bool pressed = false;
    QPointF pressPos;
    QPointF movePos;
    QFuture<void> mattingTask;
    QPointer<QObject> user;
    VisionCalls vision;
};

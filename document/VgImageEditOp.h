#pragma once
// One edit of an image shape's picture, kept in the shape's ordered list and replayed on a fresh
// copy of the source picture. Records are shared between a shape, its clones and the undo
// commands that add or remove them, so they live as long as any of these refers to them.
#include <QList>
#include <QPointF>
#include <QRectF>

#include <memory>

struct VgImageEditOp
{
    enum Kind { EraseStroke = 1, Crop = 2, MagicWand = 3 };

    int kind = 0;
    // EraseStroke: a transparent line in picture pixels, both ends taken relative to reference's corner.
    QPointF start;
    QPointF end;
    double width = 0;
    QRectF reference;
    // Crop: the new rectangle, relative to the previous one.
    QRectF newRect;
    QRectF previousRect;
    // MagicWand: seed pixel and colour tolerance.
    QPointF seed;
    int tolerance = 0;

    static std::shared_ptr<VgImageEditOp> eraseStroke(QPointF start, QPointF end, double width, QRectF reference);
    static std::shared_ptr<VgImageEditOp> crop(QRectF newRect, QRectF previousRect);
    static std::shared_ptr<VgImageEditOp> magicWand(QPointF seed, int tolerance);
};

using VgImageEditOpPtr = std::shared_ptr<VgImageEditOp>;
using VgImageEditOps = QList<VgImageEditOpPtr>;

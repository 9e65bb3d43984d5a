/*
 * Builds the edit records that VgImagePipeline::replayEdits later applies in list order: each
 * factory tags a fresh shared record with its kind and fills in the fields that kind reads,
 * leaving the rest at their defaults.
 */
#include "document/VgImageEditOp.h"

std::shared_ptr<VgImageEditOp> VgImageEditOp::eraseStroke(QPointF start, QPointF end, double width, QRectF reference)
{
    auto op = std::make_shared<VgImageEditOp>();
    op->kind = EraseStroke;
    op->start = start;
    op->end = end;
    op->width = width;
    op->reference = reference;
    return op;
}

// Both rectangles must be in the same coordinates, since replay subtracts the previous corner: x
// 15 after x 10 cuts from picture column 5.
std::shared_ptr<VgImageEditOp> VgImageEditOp::crop(QRectF newRect, QRectF previousRect)
{
    auto op = std::make_shared<VgImageEditOp>();
    op->kind = Crop;
    op->newRect = newRect;
    op->previousRect = previousRect;
    return op;
}

std::shared_ptr<VgImageEditOp> VgImageEditOp::magicWand(QPointF seed, int tolerance)
{
    auto op = std::make_shared<VgImageEditOp>();
    op->kind = MagicWand;
    op->seed = seed;
    op->tolerance = tolerance;
    return op;
}

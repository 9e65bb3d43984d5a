#pragma once
// Clears the region around a seed pixel whose colour is close to the seed's.
#include "document/VgImageEditOp.h"

#include <QPointF>
#include <QUndoCommand>

class VgImage;

class WkMagicWandImageCommand : public QUndoCommand
{
public:
    WkMagicWandImageCommand(VgImage* image, const QPointF& point, int tolerance);
    void undo() override;
    void redo() override;

private:
    VgImage* image;
    QPointF point;
    int tolerance;
    // The record the last redo added; none when the image had no picture to work on.
    VgImageEditOpPtr added;
};

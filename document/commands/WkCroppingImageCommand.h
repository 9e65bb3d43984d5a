#pragma once
// Crops an image's picture to a new rectangle.
#include "document/VgImageEditOp.h"

#include <QUndoCommand>

class VgImage;

class WkCroppingImageCommand : public QUndoCommand
{
public:
    WkCroppingImageCommand(VgImage* image, const VgImageEditOpPtr& crop);
    void undo() override;
    void redo() override;

private:
    VgImage* image;
    VgImageEditOpPtr crop;
};

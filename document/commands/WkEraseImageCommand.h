#pragma once
// Erase strokes on an image's picture. Strokes that join end to start merge into one undo step.
#include "document/VgImageEditOp.h"

#include <QUndoCommand>

class VgImage;

class WkEraseImageCommand : public QUndoCommand
{
public:
    WkEraseImageCommand(VgImage* image, const VgImageEditOpPtr& stroke);
    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    VgImage* image;
    VgImageEditOps strokes;
};

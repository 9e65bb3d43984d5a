#pragma once
// One edit of the cutout mask: the whole mask before and after it. The masks are implicitly
// shared, so undo and redo copy no pixels.
#include <QImage>
#include <QUndoCommand>

class ImageEditToolPrivate;

class ImageMaskUndoCommand : public QUndoCommand
{
public:
    ImageMaskUndoCommand(ImageEditToolPrivate* tool, const QImage& maskBefore, const QImage& maskAfter);
    ~ImageMaskUndoCommand() override;

    void undo() override;
    void redo() override;

private:
    ImageEditToolPrivate* tool;
    QImage maskBefore;
    QImage maskAfter;
};

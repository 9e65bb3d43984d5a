/*
 * Switches a tool's mask between two stored images through setMask; the tool is not owned and must
 * outlive the command.
 */
#include "imageedit/ImageMaskUndoCommand.h"

#include "imageedit/ImageEditToolPrivate.h"

ImageMaskUndoCommand::ImageMaskUndoCommand(ImageEditToolPrivate* tool, const QImage& maskBefore,
                                           const QImage& maskAfter)
    : tool(tool)
    , maskBefore(maskBefore)
    , maskAfter(maskAfter)
{
}

ImageMaskUndoCommand::~ImageMaskUndoCommand() = default;

void ImageMaskUndoCommand::undo()
{
    tool->setMask(maskBefore);
}

void ImageMaskUndoCommand::redo()
{
    // QUndoStack::push calls redo at once, so pushing the command also applies it.
    tool->setMask(maskAfter);
}

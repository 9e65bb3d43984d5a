/*
 * Adds erase strokes to the image's edit list and removes the same ones on undo, generating the
 * picture again each time.
 */
#include "document/commands/WkEraseImageCommand.h"

#include "app/shell/LogPrefix.h"
#include "document/VgImage.h"

#include <QDebug>

WkEraseImageCommand::WkEraseImageCommand(VgImage* image, const VgImageEditOpPtr& stroke)
    : image(image), strokes{stroke}
{
    qInfo().noquote() << VG_LOG_PREFIX << "EraseImage";
}

void WkEraseImageCommand::redo()
{
    image->getEditOps().append(strokes);
    image->genTempImage();
    image->updateShowImage();
}

void WkEraseImageCommand::undo()
{
    for (const VgImageEditOpPtr& stroke : qAsConst(strokes))
        image->getEditOps().removeOne(stroke);
    image->genTempImage();
    image->updateShowImage();
}

int WkEraseImageCommand::id() const
{
    // QUndoStack tries mergeWith only on commands with equal ids other than -1.
    return 1;
}

bool WkEraseImageCommand::mergeWith(const QUndoCommand* other)
{
    const auto* next = dynamic_cast<const WkEraseImageCommand*>(other);
    if (!next || next->image != image || next->strokes.isEmpty() || strokes.isEmpty()
        || !(next->strokes.first()->start == strokes.last()->end))  // QPointF compares fuzzily
        return false;
    // The stack has already run the newer command's redo, so its strokes are in the image and only
    // need to be remembered here.
    strokes.append(next->strokes);
    return true;
}

/*
 * Runs the magic wand on the image and keeps hold of the edit record that results, so that undo
 * can remove exactly that one.
 */
#include "document/commands/WkMagicWandImageCommand.h"

#include "app/shell/LogPrefix.h"
#include "document/VgImage.h"

#include <QDebug>

WkMagicWandImageCommand::WkMagicWandImageCommand(VgImage* image, const QPointF& point, int tolerance)
    : image(image), point(point), tolerance(tolerance)
{
    qInfo().noquote() << VG_LOG_PREFIX << "MagicWandImage";
}

void WkMagicWandImageCommand::redo()
{
    const int before = image->getEditOps().size();
    image->magicWandImage(point, tolerance);
    // A list that did not grow means nothing was added, and last() would then be an older edit.
    added = image->getEditOps().size() > before ? image->getEditOps().last() : nullptr;
    image->updateShowImage();
}

void WkMagicWandImageCommand::undo()
{
    // Only the record this command added goes, never an older edit.
    if (added)
        image->getEditOps().removeOne(added);
    image->genTempImage();
    image->updateShowImage();
}

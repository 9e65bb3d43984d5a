/*
 * Treats a crop as one record in the image's edit list: redo appends it and undo takes it out
 * again. The rectangle comes from the same record, so list and rectangle change together before
 * the picture is generated and shown.
 */
#include "document/commands/WkCroppingImageCommand.h"

#include "app/shell/LogPrefix.h"
#include "document/VgImage.h"

#include <QDebug>

WkCroppingImageCommand::WkCroppingImageCommand(VgImage* image, const VgImageEditOpPtr& crop)
    : image(image), crop(crop)
{
    qInfo().noquote() << VG_LOG_PREFIX << "CroppingImage";
}

void WkCroppingImageCommand::redo()
{
    image->getEditOps().append(crop);
    // The shape's reference rectangle itself, not the image's placing setter.
    static_cast<VgShape*>(image)->setRect(crop->newRect);
    image->genTempImage();
    image->updateShowImage();
}

void WkCroppingImageCommand::undo()
{
    image->getEditOps().removeOne(crop);
    static_cast<VgShape*>(image)->setRect(crop->previousRect);
    image->genTempImage();
    image->updateShowImage();
}

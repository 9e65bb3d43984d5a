#include "canvas/VgOverlayItem.h"

VgOverlayItem::VgOverlayItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setFlag(ItemHasContents, false);
}

void VgOverlayItem::setHasContent(bool content)
{
    if (flags().testFlag(ItemHasContents) == content)
        return;
    // The scene graph drops the picture of an item without contents at the next update, which is
    // asked for while the item still has them.
    if (content)
        setFlag(ItemHasContents, true);
    update();
    if (!content)
        setFlag(ItemHasContents, false);
}

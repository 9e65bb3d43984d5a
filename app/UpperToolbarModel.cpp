/*
 * Carries the chosen engrave kit between the tool bar and the stored settings.
 */
#include "app/UpperToolbarModel.h"

#include "app/ItemAnnouncer.h"
#include "app/ServiceRegistry.h"
#include "app/SystemConfigCtl.h"

UpperToolbarModel::UpperToolbarModel(QObject* parent) : QObject(parent)
{
    ItemAnnouncer::instance().announce(this);
    setKitIndex((*getService<SystemConfigCtl>(serviceRegistry()))->engraveKit());
}

void UpperToolbarModel::setKitIndex(int index)
{
    // A stored kit of 0 equals the start value, so it is taken over without a signal.
    if (index == m_kitIndex)
        return;
    m_kitIndex = index;
    (*getService<SystemConfigCtl>(serviceRegistry()))->setEngraveKit(index);
    emit onKitIndexChanged(index);
}

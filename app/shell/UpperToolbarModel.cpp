/*
 * Holds the current kit index and passes each real change first to the settings, if there are any,
 * and then to the listeners of onKitIndexChanged.
 */
#include "app/shell/UpperToolbarModel.h"

#include "app/shell/ItemAnnouncer.h"
#include "app/shell/SystemConfigCtl.h"

UpperToolbarModel::UpperToolbarModel(QObject* parent) : QObject(parent)
{
    ItemAnnouncer::instance().announce(this);
}

void UpperToolbarModel::setSettings(SystemConfigCtl* settings)
{
    m_settings = settings;
    if (settings)
        setKitIndex(settings->engraveKit());
}

void UpperToolbarModel::setKitIndex(int index)
{
    if (index == m_kitIndex)
        return;
    // Set before the signal, so a slot that sets the same index again returns early.
    m_kitIndex = index;
    if (m_settings)
        m_settings->setEngraveKit(index);
    emit onKitIndexChanged(index);
}

#include "app/UpperToolbarModel.h"

#include "app/ServiceRegistry.h"
#include "app/SystemConfigCtl.h"
#include "device/DeviceCtl.h"

UpperToolbarModel::UpperToolbarModel(QObject* parent) : QObject(parent)
{
    setKitIndex((*getService<SystemConfigCtl>(serviceRegistry()))->engraveKit());
}

void UpperToolbarModel::setKitIndex(int index)
{
    if (index == m_kitIndex)
        return;
    m_kitIndex = index;
    (*getService<DeviceCtl>(serviceRegistry()))->switchKitType(index);
    (*getService<SystemConfigCtl>(serviceRegistry()))->setEngraveKit(index);
    emit onKitIndexChanged(index);
}

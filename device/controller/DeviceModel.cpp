/*
 * Stores each value before emitting its change signal, and emits only when the value differs, so
 * QML bindings are not re-evaluated for nothing.
 */
#include "device/controller/DeviceModel.h"

namespace vg::device {

DeviceModel::DeviceModel(QObject* parent)
    : QObject(parent)
{
}

void DeviceModel::setDeviceList(const QStringList& deviceList)
{
    if (m_deviceList == deviceList)
        return;
    m_deviceList = deviceList;
    emit deviceListChanged(m_deviceList);
}

void DeviceModel::setSN(const QString& sn)
{
    if (m_sn == sn)
        return;
    m_sn = sn;
    emit SNChanged(m_sn);
}

} // namespace vg::device

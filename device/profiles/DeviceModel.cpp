/*
 * Shows the profiles through a pointer to the controller's list, so the list must outlive the
 * model or be replaced with setDeviceConfigs first.
 */
#include "device/profiles/DeviceModel.h"

#include "device/profiles/DeviceConfig.h"
#include "device/profiles/ModelRoleNames.h"

DeviceModel::DeviceModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void DeviceModel::setDeviceConfigs(const QList<DeviceConfig*>* configs)
{
    beginResetModel();
    m_configs = configs;
    endResetModel();
}

void DeviceModel::onDevicesConfigChanged()
{
    // Nothing happens between the two calls; the reset makes views drop their rows and ask again.
    beginResetModel();
    endResetModel();
}

int DeviceModel::rowCount(const QModelIndex&) const
{
    return m_configs ? m_configs->size() : 0;
}

QVariant DeviceModel::data(const QModelIndex& index, int role) const
{
    // The bound is the list's present size, as it can change behind the model.
    if (role != DisplayName || !m_configs || index.row() < 0 || index.row() >= m_configs->size())
        return {};
    return m_configs->at(index.row())->displayName();
}

QHash<int, QByteArray> DeviceModel::roleNames() const
{
    return roleNamesOf(QMetaEnum::fromType<DataRoles>());
}

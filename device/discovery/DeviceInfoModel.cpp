/*
 * Holds found engravers in a list and serves them to a view as rows, answering each role from the
 * record at that row. Whole-list replacement and single appends both bracket the change with the
 * model's reset or insert notices and then pass the new size to the count property.
 */
#include "device/discovery/DeviceInfoModel.h"

#include "device/profiles/DeviceTypes.h"
#include "device/profiles/ModelRoleNames.h"

namespace vg::device {

DeviceInfoModel::DeviceInfoModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int DeviceInfoModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : m_infos.size();
}

QVariant DeviceInfoModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_infos.size())
        return {};
    const DeviceInfo& info = m_infos.at(index.row());
    switch (role) {
    case Name:
        return deviceModelNames().byType.value(static_cast<EDeviceType>(info.type));
    case Info:
        // The network address takes precedence over the serial port name; a record with neither
        // shows empty text.
        if (info.networkAddress)
            return info.networkAddress->ip;
        return info.serialAddress ? info.serialAddress->portName : QString();
    default:
        return {};
    }
}

QHash<int, QByteArray> DeviceInfoModel::roleNames() const
{
    return roleNamesOf(QMetaEnum::fromType<DataRoles>());
}

void DeviceInfoModel::setCount(int count)
{
    if (count == m_count)
        return;
    m_count = count;
    emit countChanged(count);
}

void DeviceInfoModel::setDeviceInfos(const QList<DeviceInfo>& infos)
{
    beginResetModel();
    m_infos = infos;
    endResetModel();
    // Announced after the reset has ended, so a listener on countChanged reads the new rows.
    // Replacing three records by three others resets the model but emits no countChanged.
    setCount(m_infos.size());
}

void DeviceInfoModel::appendDeviceInfo(const DeviceInfo& info)
{
    // The old size is the new row's index: with two rows, row 2 is inserted and the count becomes
    // 3.
    const int row = m_infos.size();
    beginInsertRows(QModelIndex(), row, row);
    m_infos.append(info);
    endInsertRows();
    setCount(row + 1);
}

std::optional<DeviceInfo> DeviceInfoModel::deviceInfoAt(int row) const
{
    if (row < 0 || row >= m_infos.size())
        return std::nullopt;
    return m_infos.at(row);
}

} // namespace vg::device

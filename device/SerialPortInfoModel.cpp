/*
 * Serves the caller's port list with one fixed row in front, so port i of the list stands at row i
 * + 1.
 */
#include "device/SerialPortInfoModel.h"

#include "device/profiles/ModelRoleNames.h"

#include <QMetaEnum>

namespace vg::device {

SerialPortInfoModel::SerialPortInfoModel(QObject* parent)
    : QAbstractListModel(parent)
{
    // Emitting the signal makes views read again a list that was changed in place.
    connect(this, &SerialPortInfoModel::onSerialPortInfosChanged, this, &SerialPortInfoModel::modelReset);
}

void SerialPortInfoModel::setSerialPortInfos(QList<QSerialPortInfo>* serialportinfos)
{
    beginResetModel();
    m_ports = serialportinfos;
    endResetModel();
}

void SerialPortInfoModel::modelReset()
{
    beginResetModel();
    endResetModel();
}

int SerialPortInfoModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // Without a list the fixed row remains; three ports give 4.
    return (m_ports ? m_ports->size() : 0) + 1;
}

QVariant SerialPortInfoModel::data(const QModelIndex& index, int role) const
{
    if (role != ProtName || !index.isValid() || index.row() >= rowCount())
        return QVariant();
    if (index.row() == 0)
        return QStringLiteral("Disconnect");
    // The range check above ensures a list exists here; row 2 reads port 1.
    return m_ports->at(index.row() - 1).portName();
}

QHash<int, QByteArray> SerialPortInfoModel::roleNames() const
{
    return roleNamesOf(QMetaEnum::fromType<DataRoles>());
}

} // namespace vg::device

#pragma once
// The engravers the WiFi scan found, one row each, shown by model name and address; the user picks
// one to connect to.
#include "device/discovery/DeviceInfo.h"

#include <QAbstractListModel>
#include <QList>
#include <optional>

namespace vg::device {

class DeviceInfoModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
public:
    enum DataRoles { Name = Qt::UserRole + 1, Image, Type, Info };
    Q_ENUM(DataRoles)

    explicit DeviceInfoModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return m_count; }
    void setCount(int count);
    void setDeviceInfos(const QList<DeviceInfo>& infos);
    void appendDeviceInfo(const DeviceInfo& info);
    // A copy of the row; none outside the rows.
    std::optional<DeviceInfo> deviceInfoAt(int row) const;

signals:
    void countChanged(int count);

private:
    QList<DeviceInfo> m_infos;
    int m_count = 0;
};

} // namespace vg::device

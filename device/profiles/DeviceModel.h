#pragma once
// The machine chooser's list: one row per machine profile of the controller, by display name.
// Shows the controller's live list and resets when the controller announces a change.
#include <QAbstractListModel>
#include <QList>

class DeviceConfig;

class DeviceModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum DataRoles { DisplayName = Qt::UserRole + 1, ComPort };
    Q_ENUM(DataRoles)

    explicit DeviceModel(QObject* parent = nullptr);

    // The controller's list; not owned.
    void setDeviceConfigs(const QList<DeviceConfig*>* configs);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    void onDevicesConfigChanged();

private:
    const QList<DeviceConfig*>* m_configs = nullptr;
};

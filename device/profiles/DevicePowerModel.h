#pragma once
// The power chooser's list: the current profile's laser powers, each with its laser kind when the
// profile pairs every power with one. Shows the controller's live list and resets on its changes.
#include "device/profiles/LaserType.h"

#include <QAbstractListModel>
#include <QList>

class DevicePowerModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum DataRoles { devicePower = Qt::UserRole + 1, powerType, displayText };
    Q_ENUM(DataRoles)

    explicit DevicePowerModel(QObject* parent = nullptr);

    // The controller's list of powers in W; not owned.
    void setPowers(const QList<double>* powers);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    void onPowersChanged();
    void onUpdateTypes(const QList<vg::device::LaserType>& newTypes);

private:
    const QList<double>* m_powers = nullptr;
    QList<vg::device::LaserType> m_types;
};

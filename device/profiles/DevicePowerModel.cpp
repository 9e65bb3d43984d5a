/*
 * Presents powers read live through a pointer, together with laser kinds that the model copies.
 * The two arrive by separate calls, so their lengths can differ for a while; data then shows the
 * power alone instead of a wrong pairing.
 */
#include "device/profiles/DevicePowerModel.h"

#include "device/profiles/DeviceTypes.h"
#include "device/profiles/ModelRoleNames.h"

DevicePowerModel::DevicePowerModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void DevicePowerModel::setPowers(const QList<double>* powers)
{
    beginResetModel();
    m_powers = powers;
    endResetModel();
}

void DevicePowerModel::onPowersChanged()
{
    beginResetModel();
    endResetModel();
}

void DevicePowerModel::onUpdateTypes(const QList<vg::device::LaserType>& newTypes)
{
    beginResetModel();
    m_types = newTypes;
    endResetModel();
}

int DevicePowerModel::rowCount(const QModelIndex& parent) const
{
    // A flat list has no rows beneath a valid parent.
    return parent.isValid() || !m_powers ? 0 : m_powers->size();
}

QVariant DevicePowerModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_powers || index.row() < 0 || index.row() >= m_powers->size())
        return {};
    // Six significant digits without trailing zeros: 22.0 becomes "22W" and 7.5 becomes "7.5W".
    const QString power = QString::number(m_powers->at(index.row()), 'g', 6) + QLatin1Char('W');
    // Kinds pair with powers by index only when there is one for each.
    const bool paired = m_types.size() == m_powers->size();
    // The kind is read only when paired, which also keeps the index inside m_types. Power 22 with
    // kind 2 gives the display text "22W Diode".
    const QString kind = paired ? vg::device::laserTypeNames().byType.value(m_types.at(index.row())) : QString();
    switch (role) {
    case devicePower:
        return power;
    case powerType:
        return paired ? QVariant(kind) : QVariant();
    case displayText:
        return paired ? QStringLiteral("%1 %2").arg(power).arg(kind) : power;
    default:
        return {};
    }
}

QHash<int, QByteArray> DevicePowerModel::roleNames() const
{
    return roleNamesOf(QMetaEnum::fromType<DataRoles>());
}

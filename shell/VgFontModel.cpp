/*
 * Serves the system's font families as a one-column list. The families are read once, at
 * construction; a pointer selects either that whole list or the matches of the last search, and
 * the row count, data and lookups all go through it.
 */
#include "shell/VgFontModel.h"

#include <QFontDatabase>
#include <QMetaEnum>

VgFontModel::VgFontModel(QObject* parent)
    : QAbstractListModel(parent), m_current(&m_allFamilies), m_allFamilies(QFontDatabase().families())
{
}

int VgFontModel::rowCount(const QModelIndex&) const
{
    return m_current->size();
}

int VgFontModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QHash<int, QByteArray> VgFontModel::roleNames() const
{
    QHash<int, QByteArray> names;
    const QMetaEnum roles = QMetaEnum::fromType<DataRoles>();
    for (int i = 0; i < roles.keyCount(); ++i)
        names.insert(roles.value(i), roles.key(i));
    return names;
}

// The role is ignored: each one yields the family name.
QVariant VgFontModel::data(const QModelIndex& index, int) const
{
    if (!index.isValid() || index.row() >= m_current->size())
        return {};
    return m_current->at(index.row());
}

void VgFontModel::search(const QString& text)
{
    beginResetModel();
    if (text.isEmpty()) {
        m_current = &m_allFamilies;
    } else {
        m_filtered.clear();
        for (const QString& family : qAsConst(m_allFamilies)) {
            if (family.contains(text, Qt::CaseInsensitive))
                m_filtered << family;
        }
        m_current = &m_filtered;
    }
    endResetModel();
}

// The row in the list shown now; -1 when the search has filtered the family out.
int VgFontModel::indexOf(const QString& family) const
{
    return m_current->indexOf(family);
}

QString VgFontModel::at(int index) const
{
    return index >= 0 && index < m_current->size() ? m_current->at(index) : QString();
}

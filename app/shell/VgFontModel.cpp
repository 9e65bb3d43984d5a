/*
 * Serves font family names as a flat list that can be narrowed by a search text. A pointer selects
 * the list on show, either all families or the filtered copy, and the row functions reach it
 * through current(), which also triggers the one-time read of the font database. Rows therefore
 * refer to the list on show, and an index kept from before a search may mean another family
 * afterwards.
 */
#include "app/shell/VgFontModel.h"

#include <QFontDatabase>
#include <QMetaEnum>

// Only the address of m_allFamilies is stored here; the list is still empty until allFamilies()
// fills it.
VgFontModel::VgFontModel(QObject* parent)
    : QAbstractListModel(parent), m_current(&m_allFamilies)
{
}

const QStringList& VgFontModel::allFamilies() const
{
    // A flag rather than an emptiness test, so a database without families is not queried again on
    // each call.
    if (!m_read) {
        m_read = true;
        m_allFamilies = QFontDatabase().families();
    }
    return m_allFamilies;
}

const QStringList& VgFontModel::current() const
{
    // Called for its side effect: m_current may point at m_allFamilies before that list has been
    // read.
    allFamilies();
    return *m_current;
}

int VgFontModel::rowCount(const QModelIndex&) const
{
    return current().size();
}

int VgFontModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QHash<int, QByteArray> VgFontModel::roleNames() const
{
    QHash<int, QByteArray> names;
    // The names come from the enum itself, so a role added to DataRoles reaches QML without a
    // change here. FontName, for example, maps 257 (Qt::UserRole + 1) to "FontName".
    const QMetaEnum roles = QMetaEnum::fromType<DataRoles>();
    for (int i = 0; i < roles.keyCount(); ++i)
        names.insert(roles.value(i), roles.key(i));
    return names;
}

QVariant VgFontModel::data(const QModelIndex& index, int) const
{
    if (!index.isValid() || index.row() >= current().size())
        return {};
    return current().at(index.row());
}

void VgFontModel::search(const QString& text)
{
    // The reset brackets the whole change because m_filtered may be the list on show while it is
    // cleared and refilled.
    beginResetModel();
    if (text.isEmpty()) {
        m_current = &m_allFamilies;
    } else {
        m_filtered.clear();
        // Filters the full list, not the previous result, so shortening the text brings families
        // back: "sans" finds "DejaVu Sans" again after "sans m" had dropped it.
        for (const QString& family : allFamilies()) {
            if (family.contains(text, Qt::CaseInsensitive))
                m_filtered << family;
        }
        m_current = &m_filtered;
    }
    endResetModel();
}

int VgFontModel::indexOf(const QString& family) const
{
    // An exact, case-sensitive comparison, unlike search; gives -1 when the family is filtered
    // out, which at() turns into an empty string.
    return current().indexOf(family);
}

QString VgFontModel::at(int index) const
{
    return index >= 0 && index < current().size() ? current().at(index) : QString();
}

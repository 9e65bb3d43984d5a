#pragma once
// Role names of a list model built from its role enumeration: each enumerator's name for its value.
#include <QByteArray>
#include <QHash>
#include <QMetaEnum>

inline QHash<int, QByteArray> roleNamesOf(const QMetaEnum& roles)
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < roles.keyCount(); ++i)
        names.insert(roles.value(i), roles.key(i));
    return names;
}

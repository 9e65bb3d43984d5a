#pragma once
// Finds an item of a Qt Quick scene through the visual tree, where a user sees it: the delegates
// of a repeater and the contents of a popup are not the QObject children of what shows them.
#include <QQuickItem>

#include <functional>

namespace quickItems {

// The first item at or below root, depth first, that is wanted; none for a null root.
inline QQuickItem* findWhere(QQuickItem* root, const std::function<bool(QQuickItem*)>& wanted)
{
    if (!root)
        return nullptr;
    if (wanted(root))
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findWhere(child, wanted))
            return found;
    }
    return nullptr;
}

} // namespace quickItems

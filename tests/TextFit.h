#pragma once
// Texts cut by their place, for checks of the window in every language: each visible text whose
// words reach past the width it was given, unless it is elided and its control's tool tip holds
// the whole text.
#include <QQuickItem>
#include <QString>
#include <QStringList>

#include <functional>

namespace textFit {

// The tool tip of the item or of its nearest control above it. QML's ToolTip attached property is
// an object among the item's children.
inline QString toolTipText(const QQuickItem* item)
{
    for (const QQuickItem* at = item; at; at = at->parentItem()) {
        for (const QObject* child : at->children()) {
            if (child->inherits("QQuickToolTipAttached"))
                return child->property("text").toString();
        }
        if (at->inherits("QQuickControl"))
            break;
    }
    return {};
}

// The nearest named item at or above item, for the report.
inline QString nameOf(const QQuickItem* item)
{
    for (const QQuickItem* at = item; at; at = at->parentItem()) {
        if (!at->objectName().isEmpty())
            return at->objectName();
    }
    return QString::fromLatin1(item->metaObject()->className());
}

// One line for each cut text under root.
inline QStringList cutTexts(QQuickItem* root)
{
    QStringList cut;
    const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (!item->isVisible() || item->opacity() <= 0.0)
            return;
        QString text;
        qreal needed = 0;
        qreal room = 0;
        // A text drawn past its width covers its neighbours: only an elided one may be cut.
        bool mayBeCut = false;
        if (item->inherits("QQuickText") && item->property("wrapMode").toInt() == 0) {
            text = item->property("text").toString();
            needed = item->implicitWidth();
            room = item->width();
            mayBeCut = item->property("elide").toInt() != 0;
        } else if (item->inherits("QQuickTextInput") && item->parentItem()
                   && item->parentItem()->inherits("QQuickComboBox")
                   && !item->parentItem()->property("editable").toBool()) {
            // A combo box's shown text.
            text = item->property("text").toString();
            needed = item->property("contentWidth").toReal();
            room = item->width() - item->property("leftPadding").toReal() - item->property("rightPadding").toReal();
            mayBeCut = item->clip();
        }
        if (!text.isEmpty() && needed > room + 1.0 && !(mayBeCut && toolTipText(item).contains(text)))
            cut << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(nameOf(item), text).arg(needed).arg(room);
        for (QQuickItem* child : item->childItems())
            visit(child);
    };
    visit(root);
    return cut;
}

} // namespace textFit

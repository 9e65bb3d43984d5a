import QtQuick 2.15
import QtQuick.Controls 2.15

// A menu whose items are made once the window has shown its first frame (or when it opens before
// that): the first frame pays only for its title in the bar. Its actions exist from the start, so
// their shortcuts work all along.
Menu {
    id: menu
    // The entries in order: actions, sub-menus and separators. Anything else declared in the menu
    // (components, connections) stays out of it.
    default property list<QtObject> entries
    property bool filled: false
    readonly property bool windowShown: vgApplication.windowShown

    function fill() {
        if (filled)
            return
        filled = true
        for (let i = 0; i < entries.length; ++i) {
            const entry = entries[i]
            if ("delegate" in entry && "title" in entry)
                menu.addMenu(entry)
            else if ("shortcut" in entry && "checkable" in entry && !("contentItem" in entry))
                menu.addAction(entry)
            else if ("visible" in entry && "parent" in entry && "x" in entry)
                menu.addItem(entry)
        }
    }

    onWindowShownChanged: fill()
    onAboutToShow: fill()
    Component.onCompleted: {
        if (windowShown)
            fill()
    }
}

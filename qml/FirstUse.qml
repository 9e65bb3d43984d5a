import QtQuick 2.15

// A dialog or panel made the first time it is wanted instead of with the window, so the window's
// first frame pays only for what it shows. `made()` makes it if need be and hands it back; `item`
// is null until then. The loader takes no room in a layout; a popup it makes lies on the overlay.
// Named by its `document`, not even its type is loaded before then; `settings` are the properties
// it is made with.
Loader {
    active: false
    visible: false
    property url document
    property var settings: ({})

    function made() {
        if (!active && document.toString() !== "")
            setSource(document, settings)
        active = true
        return item
    }
}

import QtQuick 2.15

// A dialog or panel made the first time it is wanted instead of with the window, so the window's
// first frame pays only for what it shows. `made()` makes it if need be and hands it back; `item`
// is null until then. The loader takes no room in a layout; a popup it makes lies on the overlay.
Loader {
    active: false
    visible: false

    function made() {
        active = true
        return item
    }
}

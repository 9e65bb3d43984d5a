import QtQuick 2.15

// Contents made the first time they are shown instead of with the window: while hidden, only
// this loader exists. Its `visible` says when they show; made once, they stay, with their state.
Loader {
    active: false
    onVisibleChanged: if (visible) active = true
    Component.onCompleted: if (visible) active = true
}

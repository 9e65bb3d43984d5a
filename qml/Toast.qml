import QtQuick 2.15
import QtQuick.Controls 2.15

// The application's short messages, shown for the time it asks. They are mostly told about a
// dialog's work, so they stand above every dialog and its dimming instead of below them.
Label {
    id: toast
    objectName: "toast"
    parent: Overlay.overlay
    z: 1000
    visible: false
    padding: 10
    color: Theme.textOnDark
    background: Rectangle {
        color: Theme.toast
        radius: 4
    }

    Timer {
        id: hideTimer
        onTriggered: toast.visible = false
    }

    Connections {
        target: vgApplication
        function onShowToastMessage(msg, holdMs) {
            toast.text = msg
            toast.visible = true
            hideTimer.interval = Math.max(holdMs, 1000)
            hideTimer.restart()
        }
    }
}

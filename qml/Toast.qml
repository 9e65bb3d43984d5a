import QtQuick 2.15
import QtQuick.Controls 2.15

// The application's short messages, shown for the time it asks.
Label {
    id: toast
    objectName: "toast"
    visible: false
    padding: 10
    color: "white"
    background: Rectangle {
        color: "#cc202020"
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

import QtQuick 2.15
import QtQuick.Controls 2.15

// The application's short messages. They are mostly told about a dialog's work, so they stand
// above every dialog and its dimming instead of below them. Each stays long enough to be read
// (longer for a long text), and one that comes meanwhile waits for it.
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

    // Messages waiting for the one shown, each {text, holdMs}.
    property var waiting: []

    function readingTime(text, holdMs) {
        return Math.max(holdMs, 3000, 60 * text.length)
    }
    function show(text, holdMs) {
        // A user's log tells what they were told.
        console.info("notice shown:", text)
        toast.text = text
        toast.visible = true
        hideTimer.interval = readingTime(text, holdMs)
        hideTimer.restart()
    }

    Timer {
        id: hideTimer
        onTriggered: {
            if (toast.waiting.length === 0) {
                toast.visible = false
                return
            }
            const next = toast.waiting.shift()
            toast.show(next.text, next.holdMs)
        }
    }

    Connections {
        target: vgApplication
        function onShowToastMessage(msg, holdMs) {
            // The same message again only stays longer.
            if (!toast.visible || msg === toast.text)
                toast.show(msg, holdMs)
            else if (!toast.waiting.some(function(entry) { return entry.text === msg }))
                toast.waiting.push({ text: msg, holdMs: holdMs })
        }
    }
}

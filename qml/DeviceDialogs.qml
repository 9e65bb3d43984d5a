import QtQuick 2.15
import QtQuick.Controls 2.15
import "DeviceRules.js" as Rules

// The engraver's alarms, errors, failed homing, port errors and open lid, and the panel's own
// refusals, as one dialog at a time: later messages wait their turn, a message already waiting or
// shown is not queued again, and the lid's message stays until the lid is closed.
Item {
    id: dialogs
    property var device: null
    property var queue: []
    property var shown: null

    function show(title, text) {
        enqueue({ title: title, text: text, lid: false })
    }

    function enqueue(message) {
        var same = function(other) { return other && other.title === message.title && other.text === message.text }
        if (same(shown) || queue.some(same))
            return
        queue.push(message)
        next()
    }

    function next() {
        if (shown || queue.length === 0)
            return
        shown = queue.shift()
        console.info("message shown:", shown.title + ":", shown.text)
        const dialog = messageDialog.made()
        dialog.title = shown.title
        dialog.text = shown.text
        dialog.standardButtons = shown.lid ? Dialog.NoButton : Dialog.Ok
        dialog.open()
    }

    function lidChanged(open) {
        if (open) {
            enqueue({ title: qsTr("Lid open"), text: qsTr("The lid is open. The engraver holds the job until it is closed."), lid: true })
            return
        }
        queue = queue.filter(function(message) { return !message.lid })
        if (shown && shown.lid)
            messageDialog.item.close()
    }

    onDeviceChanged: {
        queue = []
        if (shown && shown.lid)
            messageDialog.item.close()
    }

    Connections {
        target: dialogs.device
        ignoreUnknownSignals: true
        function onHappenError(number) {
            // An open lid has its own message.
            if ((number === 24 || number === 22) && dialogs.device.isOpenDoor)
                return
            dialogs.show(qsTr("Engraver error"), Rules.errorText(number))
        }
        function onTriggerAlarm(number) { dialogs.show(qsTr("Engraver alarm"), Rules.errorText(number)) }
        function onResetFail() { dialogs.show(qsTr("Homing failed"), Rules.homingFailedText()) }
        function onSigSerialError(error) {
            // A read timeout is part of the line's normal exchange.
            if (error !== 0 && error !== 12)
                dialogs.show(qsTr("Connection error"), Rules.portErrorText(error))
        }
        function onSigOperationFailed(kind, message) { dialogs.show(qsTr("Engraver error"), message) }
        function onNotResponding() {
            dialogs.show(qsTr("Engraver not responding"),
                         qsTr("The engraver stopped answering, so it was disconnected; a running job was held. Check its cable and power, then connect again."))
        }
        function onControllerError(number, meaning, duringJob) {
            var text = duringJob ? qsTr("The engraver refused a line of the job with error %1: %2\nFurther errors of this job are counted and told when it ends.")
                                 : qsTr("The engraver refused a command with error %1: %2")
            dialogs.show(qsTr("Engraver error"), text.arg(number).arg(meaning))
        }
        function onJobFinished(errors, seconds, estimatedSeconds) {
            var took = estimatedSeconds < 0 ? qsTr("It took %1.").arg(Rules.restTimeText(seconds))
                                            : qsTr("It took %1, estimated %2.").arg(Rules.restTimeText(seconds)).arg(Rules.restTimeText(estimatedSeconds))
            if (errors > 0)
                dialogs.show(qsTr("Job finished with errors"),
                             (errors === 1 ? qsTr("The job finished with 1 error.") : qsTr("The job finished with %1 errors.").arg(errors)) + " " + took)
            else
                // A toast, not a dialog: a wizard that engraves (a calibration pattern) goes on.
                vgApplication.requesShowToast(qsTr("The job is done.") + " " + took, 6000)
        }
        function onIsOpenDoorChanged(open) { dialogs.lidChanged(open) }
    }

    // Made with the first message.
    FirstUse {
        id: messageDialog
        sourceComponent: Component {
            Dialog {
                id: dialog
                objectName: "deviceMessageDialog"
                property alias text: messageText.text
                parent: Overlay.overlay
                anchors.centerIn: parent
                modal: true
                closePolicy: Popup.NoAutoClose
                width: Theme.dialogWidth
                Label { id: messageText; objectName: "deviceMessageText"; wrapMode: Text.Wrap; width: dialog.availableWidth }
                onClosed: {
                    dialogs.shown = null
                    Qt.callLater(dialogs.next)
                }
            }
        }
    }
}

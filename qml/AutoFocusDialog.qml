import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// One automatic focus run from its start to its outcome: a running bar while the head focuses
// (with a way to stop it where the model allows one), then success, which closes the dialog by
// itself after three seconds, or the failure with its reason, which stays until closed.
Dialog {
    id: dialog
    objectName: "autoFocusDialog"
    // The LaserAutoFocus that runs the focus.
    property var autoFocus: null
    // The current engraver and whether it is connected: a run whose engraver is lost or replaced
    // fails, as no outcome of it may come.
    property var device: null
    property bool connected: false
    property var runDevice: null
    // "focusing", "success", "failed"
    property string stage: "focusing"
    property int failure: 0
    property int countdown: 3
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    closePolicy: Popup.NoAutoClose
    // The engraver's own run cannot be stopped: it goes on without the dialog.
    readonly property bool cancellable: autoFocus !== null && autoFocus.canCancel

    // The Cancel or Close button, and Escape.
    function leave() {
        if (stage === "focusing" && cancellable)
            autoFocus.cancelFocus()
        countdownTimer.stop()
        close()
    }
    focus: true
    onOpened: content.forceActiveFocus()
    title: qsTr("Autofocus")
    width: Theme.dialogWidth

    function start() {
        stage = "focusing"
        runDevice = device
        countdownTimer.stop()
        open()
        autoFocus.startFocus()
    }
    function checkEngraver() {
        if (visible && stage === "focusing" && (!connected || device !== runDevice)) {
            failure = -1
            stage = "failed"
        }
    }
    onConnectedChanged: checkEngraver()
    onDeviceChanged: checkEngraver()

    // The reasons the engraver gives, and those of the program's own run of the serial model.
    function failureText(code) {
        switch (code) {
        case -1: return qsTr("Device disconnected")
        case -2: return qsTr("The fitted laser module has no focus probe position.")
        case -3: return qsTr("The engraver refused a command of the focus run. Check that the lid is closed.")
        case 7002005: return qsTr("Client request response timeout")
        case 7002006: return qsTr("Auto focus failure algorithm exception")
        case 7002007: return qsTr("Auto focus failure The light spot is not detected or the focusing plane is out of range")
        case 7002008: return qsTr("Auto focus failure input parameter exception")
        case 7002009: return qsTr("Auto focus failure The focusing plane is out of range")
        case 7002010: return qsTr("Auto focus failure algorithm exception")
        default: return qsTr("Unknown error")
        }
    }

    Connections {
        target: dialog.autoFocus
        function onFocusError(errorCode, msg) {
            if (!dialog.visible || dialog.stage !== "focusing")
                return
            if (errorCode === 0) {
                dialog.stage = "success"
                dialog.countdown = 3
                countdownTimer.start()
            } else {
                dialog.failure = errorCode
                dialog.stage = "failed"
            }
        }
    }

    Timer {
        id: countdownTimer
        interval: 1000
        repeat: true
        onTriggered: {
            dialog.countdown -= 1
            if (dialog.countdown <= 0) {
                stop()
                dialog.close()
            }
        }
    }

    ColumnLayout {
        id: content
        // Escape is the dialog's (as its Cancel or Close), not the window's deselect.
        focus: true
        Keys.onShortcutOverride: event.accepted = event.key === Qt.Key_Escape
        Keys.onEscapePressed: dialog.leave()
        width: dialog.availableWidth
        spacing: 10
        Label {
            objectName: "autoFocusText"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: {
                switch (dialog.stage) {
                case "success": return qsTr("Auto-focus successful")
                case "failed": return qsTr("Auto-focus failed") + "\n" + dialog.failureText(dialog.failure)
                default: return qsTr("The laser head is focusing. Keep the lid closed.")
                }
            }
        }
        Label {
            objectName: "autoFocusCountdown"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            visible: dialog.stage === "success"
            text: qsTr("This window closes in %1 s.").arg(dialog.countdown)
        }
        ProgressBar {
            objectName: "autoFocusProgress"
            Layout.fillWidth: true
            visible: dialog.stage === "focusing"
            indeterminate: true
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Button {
                objectName: "autoFocusCancel"
                text: qsTr("Cancel")
                visible: dialog.stage === "focusing" && dialog.cancellable
                onClicked: dialog.leave()
            }
            Button {
                objectName: "autoFocusClose"
                text: qsTr("Close")
                visible: dialog.stage !== "focusing" || !dialog.cancellable
                onClicked: dialog.leave()
            }
        }
    }
}

import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// Offers a newer firmware the engraver's device announced, transfers it with its progress and a
// way to cancel, and says how it ended; a package that no longer has its verified digest is not
// sent. An offer the user put off ("Later", Escape) comes on its own again only for a newer
// version; it waits while another dialog is open and leaves clicks beside it to the window.
Dialog {
    id: update
    objectName: "firmwareUpdateDialog"
    // The engraver's side of the window, whose device it follows.
    property var side: null
    readonly property var device: side ? side.device : null
    // "offer", "running", "finished", "failed", "cancelled", "refused", "silent"
    property string stage: "offer"
    property int percent: 0
    // The engraver is writing its flash and said it cannot stop.
    property bool cancelRefused: false
    // An offer waiting for the other dialogs to close.
    property bool offerWaiting: false
    readonly property string offeredVersion: device ? device.newFirmwareVersion : ""
    readonly property string installedVersion: device ? device.firmwareVersion : ""
    // What "Later" holds back: the version, or the package when the service named none.
    readonly property string offerKey: offeredVersion !== "" ? offeredVersion : (device ? device.newFirmwareFile : "")
    readonly property var settings: typeof systemConfigCtl !== "undefined" ? systemConfigCtl : null
    parent: Overlay.overlay
    anchors.centerIn: parent
    // The offer lets clicks beside it reach the window; the transfer keeps the window still.
    modal: stage === "running"
    closePolicy: Popup.NoAutoClose
    title: qsTr("Firmware update")

    function offer() {
        offerWaiting = false
        stage = "offer"
        percent = 0
        cancelRefused = false
        open()
    }

    // The offer made on the engraver's own announcement.
    function offerIfDue() {
        if (!device || !device.hasNewFirmware || visible || stage === "running")
            return
        if (settings && offerKey !== "" && settings.laterFirmware === offerKey)
            return
        offerWaiting = true
        offerWhenFree()
    }

    // Open popups (and a modal one's shade) lie on the overlay; this one is not open yet.
    function otherDialogOpen() {
        // Before its first opening the dialog knows no window; the engraver side does.
        const overlay = Overlay.overlay ? Overlay.overlay : (side ? side.Overlay.overlay : null)
        const shown = overlay ? overlay.children : []
        for (let i = 0; i < shown.length; ++i)
            if (shown[i].visible)
                return true
        return false
    }

    function offerWhenFree() {
        if (!offerWaiting)
            return
        if (otherDialogOpen())
            freeCheck.start()
        else
            offer()
    }

    function tell(outcome) {
        stage = outcome
        if (!visible)
            open()
    }

    // The Cancel, Later or Close button, and Escape.
    function leave() {
        if (stage === "running" && !cancelRefused) {
            device.cancelUpdateFirmware()
            return
        }
        if (stage === "offer" && settings && offerKey !== "")
            settings.laterFirmware = offerKey
        close()
    }

    Timer {
        id: freeCheck
        interval: 500
        onTriggered: update.offerWhenFree()
    }

    focus: true
    onOpened: {
        console.info("firmware update dialog shown:", stage, installedVersion, "->", offeredVersion)
        content.forceActiveFocus()
    }

    onDeviceChanged: {
        if (stage !== "running")
            close()
        offerIfDue()
    }

    Connections {
        target: update.device
        ignoreUnknownSignals: true
        function onSigFirmwareUpdateShow() { update.offerIfDue() }
        function onHasNewfirmwareChanged(hasNew) {
            if (hasNew)
                update.offerIfDue()
        }
        function onSigUploadFirmwareProgress(value) { update.percent = Math.max(0, Math.min(100, value)) }
        function onSigFirmwareUpdateFinished() { update.tell("finished") }
        function onSigFirmwareUpdateFailed() { update.tell("failed") }
        function onSigFirmwareUpdateCancel() { update.tell("cancelled") }
        function onSigFirmwarePackageRefused() { update.tell("refused") }
        function onSigFirmwareUpdateNoAnswer() { update.tell("silent") }
        function onSigFirmwareUpdateCannotCancel() { update.cancelRefused = true }
    }

    width: Theme.dialogWidth

    ColumnLayout {
        id: content
        width: update.availableWidth
        // Escape is the dialog's (as its Cancel, Later or Close), not the window's deselect.
        focus: true
        Keys.onShortcutOverride: event.accepted = event.key === Qt.Key_Escape
        Keys.onEscapePressed: update.leave()
        Label {
            objectName: "firmwareUpdateText"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: {
                switch (update.stage) {
                case "running":
                    return update.cancelRefused
                            ? qsTr("The engraver is writing the new firmware and can no longer stop. Keep it switched on and connected; this window may be closed, the update goes on.")
                            : qsTr("Updating the firmware. Keep the engraver connected and switched on.")
                case "finished": return qsTr("The firmware was updated.")
                case "failed": return qsTr("The firmware update failed. The engraver keeps its previous firmware.")
                case "cancelled": return qsTr("The firmware update was cancelled. The engraver keeps its previous firmware.")
                case "refused": return qsTr("The downloaded firmware was changed on this computer since its download and was not sent. The engraver keeps its firmware; the package is downloaded again when the engraver next connects.")
                case "silent": return qsTr("The engraver stopped answering while it wrote the new firmware. Switch it off and on again and connect it; if it does not start, update it over USB.")
                default:
                    return update.offeredVersion !== ""
                            ? qsTr("Firmware %1 is ready for your engraver, which has %2. Update it now?").arg(update.offeredVersion).arg(update.installedVersion)
                            : qsTr("A new firmware is ready for your engraver (now %1). Update it now?").arg(update.installedVersion)
                }
            }
        }
        ProgressBar {
            objectName: "firmwareProgress"
            Layout.fillWidth: true
            visible: update.stage === "running"
            from: 0
            to: 100
            value: update.percent
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Button {
                objectName: "firmwareUpdateNow"
                text: qsTr("Update")
                visible: update.stage === "offer"
                onClicked: {
                    update.stage = "running"
                    update.cancelRefused = false
                    update.device.updateFirmware()
                }
            }
            Button {
                objectName: "firmwareUpdateCancel"
                text: update.stage === "running" && !update.cancelRefused ? qsTr("Cancel")
                                                                         : (update.stage === "offer" ? qsTr("Later") : qsTr("Close"))
                onClicked: update.leave()
            }
        }
    }
}

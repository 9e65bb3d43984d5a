import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// Offers a newer firmware the engraver's device announced, transfers it with its progress and a
// way to cancel, and says how it ended; a package that no longer has its verified digest is not
// sent.
Dialog {
    id: update
    objectName: "firmwareUpdateDialog"
    // The engraver's side of the window, whose device it follows.
    property var side: null
    readonly property var device: side ? side.device : null
    // "offer", "running", "finished", "failed", "cancelled", "refused"
    property string stage: "offer"
    property int percent: 0
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    closePolicy: Popup.NoAutoClose
    title: qsTr("Firmware update")

    function offer() {
        stage = "offer"
        percent = 0
        open()
    }

    onDeviceChanged: {
        if (device && device.hasNewFirmware)
            offer()
        else if (stage !== "running")
            close()
    }

    Connections {
        target: update.device
        ignoreUnknownSignals: true
        function onSigFirmwareUpdateShow() { update.offer() }
        function onHasNewfirmwareChanged(hasNew) {
            if (hasNew && !update.visible)
                update.offer()
        }
        function onSigUploadFirmwareProgress(value) { update.percent = Math.max(0, Math.min(100, value)) }
        function onSigFirmwareUpdateFinished() { update.stage = "finished" }
        function onSigFirmwareUpdateFailed() { update.stage = "failed" }
        function onSigFirmwareUpdateCancel() { update.stage = "cancelled" }
        function onSigFirmwarePackageRefused() { update.stage = "refused" }
    }

    width: Theme.dialogWidth

    ColumnLayout {
        width: update.availableWidth
        Label {
            objectName: "firmwareUpdateText"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: {
                switch (update.stage) {
                case "running": return qsTr("Updating the firmware. Keep the engraver connected and switched on.")
                case "finished": return qsTr("The firmware was updated.")
                case "failed": return qsTr("The firmware update failed. The engraver keeps its previous firmware.")
                case "cancelled": return qsTr("The firmware update was cancelled.")
                case "refused": return qsTr("The downloaded firmware was changed on this computer since its download and was not sent. The engraver keeps its firmware; the package is downloaded again when the engraver next connects.")
                default: return qsTr("A new firmware is ready for your engraver (now %1). Update it now?")
                                .arg(update.device ? update.device.firmwareVersion : "")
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
                    update.device.updateFirmware()
                }
            }
            Button {
                objectName: "firmwareUpdateCancel"
                text: update.stage === "running" ? qsTr("Cancel") : (update.stage === "offer" ? qsTr("Later") : qsTr("Close"))
                onClicked: {
                    if (update.stage === "running")
                        update.device.cancelUpdateFirmware()
                    else
                        update.close()
                }
            }
        }
    }
}

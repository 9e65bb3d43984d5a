import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0
import "../CameraModule"
import ".."

// The factory station's provisioning dialog: the serial number, the calibration items of the
// engraver's model and the cloud data, with the operations that write them.
Dialog {
    id: dialog
    objectName: "firmwareFlasherDialog"
    property bool busy: false
    readonly property var info: flasher.deviceInfo

    title: qsTr("Firmware Flashing") + (busy ? qsTr(" (working)") : "")
    modal: true
    width: 1100
    height: 560
    parent: Overlay.overlay
    anchors.centerIn: parent
    closePolicy: busy ? Popup.NoAutoClose : Popup.CloseOnEscape

    FirmwareFlasher {
        id: flasher
        objectName: "flasher"
        serverAddress: serverChoice.currentValue === undefined ? "" : serverChoice.currentValue
    }
    QM44Calib {
        id: qm44Calib
    }
    QM44CalibrationDlg {
        id: qm44Dialog
        calib: qm44Calib
    }
    InfraredCalibration {
        id: focusDialog
        // The calibration changed what the engraver holds: read it again.
        onClosed: {
            if (dialog.deviceConnected()) {
                dialog.refresh()
            } else {
                vgApplication.requesShowToast(qsTr("Please connect the device first"), 5000)
                dialog.close()
            }
        }
    }

    // Made on first use: the camera calibration lives on after this dialog closes for it.
    Loader {
        id: cameraCalibration
        objectName: "cameraCalibrationLoader"
        active: false
        source: "../CameraModule/VgCameraCalibrationDlg.qml"
    }
    function openCameraCalibration() {
        dialog.close()
        cameraCalibration.active = true
        if (cameraCalibration.item === null)
            return
        // A loaded popup finds no window of its own: it shares this dialog's overlay.
        cameraCalibration.item.parent = dialog.parent
        cameraCalibration.item.firmwareMode = true
        cameraCalibration.item.open()
    }

    function deviceConnected() {
        return deviceCtl !== null && deviceCtl.currDevice !== null && deviceCtl.currDevice.status !== Device.DISCONNECT
    }
    function showMessage(text) {
        if (text && text.length > 0)
            vgApplication.requesShowToast(text, 5000)
    }
    function refresh() {
        busy = true
        flasher.refresh(function(state, message, cmd) {
            busy = false
            if (!state)
                showMessage(message)
            if (cmd > 0)
                dialog.close()
        })
    }
    // An operation whose callback gets (state, message); the dialog refreshes afterwards.
    function operate(start) {
        busy = true
        start(function(state, message) {
            busy = false
            if (!state)
                showMessage(Array.isArray(message) ? message.join("\n") : message)
            refresh()
        })
    }

    onOpened: {
        if (!deviceConnected()) {
            vgApplication.requesShowToast(qsTr("Please connect the device first"), 5000)
            close()
            return
        }
        snField.forceActiveFocus()
        refresh()
    }
    onClosed: flasher.reset()

    RowLayout {
        anchors.fill: parent
        spacing: 24
        enabled: !dialog.busy

        ColumnLayout {
            Layout.preferredWidth: 360
            Layout.alignment: Qt.AlignTop
            Label { text: qsTr("1. Flash production codes"); font.bold: true }
            RowLayout {
                Label { text: qsTr("Barcode scanner") }
                Label {
                    objectName: "scannerState"
                    text: flasher.scanDeviceConnected ? qsTr("Connected") : qsTr("Not connected")
                    color: flasher.scanDeviceConnected ? Theme.connectedText : Theme.disconnectedText
                }
            }
            RowLayout {
                Label { text: qsTr("SN") }
                TextField {
                    id: snField
                    objectName: "snField"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Type it or scan it with the barcode scanner")
                    text: dialog.info.serialNumber
                }
                Label { text: dialog.info.serialNumber !== "" ? qsTr("Flashed") : qsTr("Not flashed") }
            }
            Label { text: qsTr("DN") + "  " + dialog.info.deviceNumber }
            Label { text: qsTr("MAC") + "  " + dialog.info.mac }
            Label { text: qsTr("2. Device information"); font.bold: true }
            Label { text: "%1 / %2".arg(dialog.info.deviceModel).arg(dialog.info.firmwareVersion) }
            Label {
                textFormat: Text.RichText
                text: "%1 / %2".arg(dialog.info.snDownloadDuration).arg(dialog.info.snUploadDuration)
            }
            Button {
                objectName: "flashSerialNumber"
                text: qsTr("Flash SN")
                onClicked: dialog.operate(function(done) { flasher.flashSerialNumber(snField.text, done) })
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Label { text: qsTr("Device calibration"); font.bold: true }
            ListView {
                objectName: "calibrationItems"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: flasher.calibrationItems
                delegate: RowLayout {
                    width: ListView.view.width
                    Label { text: modelData.name }
                    Label {
                        Layout.fillWidth: true
                        textFormat: Text.RichText
                        text: "%1 / %2".arg(modelData.downloadDuration).arg(modelData.uploadDuration)
                    }
                    Label {
                        text: modelData.isCalibrated ? qsTr("Flashed") : qsTr("Not flashed")
                        color: modelData.isCalibrated ? Theme.good : Theme.pendingText
                    }
                    Button {
                        objectName: "itemButton"
                        text: modelData.buttonName
                        enabled: modelData.enabled !== false
                        onClicked: {
                            switch (modelData.calibrationType) {
                            case FirmwareFlasher.QM22PROFocus:
                                focusDialog.open()
                                break
                            case FirmwareFlasher.Camera:
                                dialog.openCameraCalibration()
                                break
                            case FirmwareFlasher.LaserHead:
                            case FirmwareFlasher.QM44Focus:
                            case FirmwareFlasher.Fieldlens:
                            case FirmwareFlasher.Surfacecalibration:
                                qm44Dialog.switchCalibration(modelData.calibrationType, modelData.buttonName)
                                qm44Dialog.open()
                                break
                            default:
                                break
                            }
                        }
                    }
                }
            }
        }

        ColumnLayout {
            Layout.preferredWidth: 320
            Layout.alignment: Qt.AlignTop
            Label { text: qsTr("Cloud platform sync"); font.bold: true }
            RowLayout {
                Label { text: qsTr("Server address") }
                ComboBox {
                    id: serverChoice
                    objectName: "serverChoice"
                    Layout.fillWidth: true
                    model: flasher.serverList
                    textRole: "name"
                    valueRole: "address"
                    currentIndex: 3
                    onActivated: dialog.refresh()
                }
            }
            RowLayout {
                Label { text: qsTr("IoT report status:") }
                Label {
                    textFormat: Text.RichText
                    text: "%1 / %2".arg(dialog.info.ioTDownloadDuration).arg(dialog.info.ioTUploadDuration)
                }
                Label { text: dialog.info.ioTConfigUploaded ? qsTr("Uploaded") : qsTr("Not uploaded") }
            }
            RowLayout {
                Label { text: qsTr("Configuration report status:") }
                Label {
                    textFormat: Text.RichText
                    text: "%1 / %2".arg(dialog.info.serverDownloadDuration).arg(dialog.info.serverUploadDuration)
                }
                Label { text: dialog.info.serverConfigUploaded ? qsTr("Uploaded") : qsTr("Not uploaded") }
            }
            RowLayout {
                Button {
                    objectName: "restoreFactory"
                    text: qsTr("Factory Reset")
                    onClicked: restoreConfirm.open()
                }
                Button {
                    objectName: "uploadConfig"
                    text: qsTr("Upload Data")
                    onClicked: dialog.operate(function(done) { flasher.uploadConfig(done) })
                }
            }
        }
    }

    // Restoring wipes the engraver and its cloud record: the operator confirms it first.
    Dialog {
        id: restoreConfirm
        objectName: "restoreConfirm"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: qsTr("Factory Reset")
        standardButtons: Dialog.Ok | Dialog.Cancel
        Label { text: qsTr("The device and its cloud records will be reset to factory state. Continue?") }
        onAccepted: dialog.operate(function(done) { flasher.restoreFactory(done) })
    }
}

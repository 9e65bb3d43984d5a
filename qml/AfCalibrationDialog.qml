import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The calibration of a networked engraver's focus probe: explained, then running (the engraver
// finishes it by itself, so the dialog may be closed meanwhile), then done or failed; a failure can
// be tried again.
Dialog {
    id: dialog
    objectName: "afCalibrationDialog"
    // The LaserAutoFocus that runs the calibration.
    property var autoFocus: null
    // The current engraver and whether it is connected: a calibration whose engraver is lost or
    // replaced fails, as no outcome of it may come.
    property var device: null
    property bool connected: false
    property var runDevice: null
    // 0 not started, 1 calibrating, 2 succeeded, 3 failed.
    property int calibrationState: 0
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    // Escape closes it once the focus is inside, before the window's own Escape (deselect) takes it.
    closePolicy: Popup.CloseOnEscape
    focus: true
    // A run left behind is the engraver's own; the next opening starts afresh.
    onClosed: calibrationState = 0
    onOpened: forceActiveFocus()
    title: qsTr("AF calibration")
    width: Theme.dialogWidth

    function confirm() {
        if (calibrationState === 2) {
            calibrationState = 0
            close()
            return
        }
        calibrationState = 1
        runDevice = device
        autoFocus.startFocusCalibration()
    }
    function checkEngraver() {
        if (visible && calibrationState === 1 && (!connected || device !== runDevice))
            calibrationState = 3
    }
    onConnectedChanged: checkEngraver()
    onDeviceChanged: checkEngraver()

    Connections {
        target: dialog.autoFocus
        function onFocusError(errorCode, msg) {
            if (dialog.visible && dialog.calibrationState === 1)
                dialog.calibrationState = errorCode === 0 ? 2 : 3
        }
    }

    ColumnLayout {
        width: dialog.availableWidth
        spacing: 10
        Label {
            objectName: "afCalibrationText"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: {
                switch (dialog.calibrationState) {
                case 1: return qsTr("Calibrating the focus probe… The engraver finishes it by itself and it cannot be stopped from here; this window may be closed.")
                case 2: return qsTr("The focus probe is calibrated.")
                case 3: return qsTr("The calibration of the focus probe failed. Check the board under the laser head and the lid, then try again.")
                default: return qsTr("Place a flat board under the laser head and close the lid. The engraver then calibrates its focus probe.")
                }
            }
        }
        ProgressBar {
            objectName: "afCalibrationProgress"
            Layout.fillWidth: true
            visible: dialog.calibrationState === 1
            indeterminate: true
        }
        Button {
            objectName: "afCalibrationHide"
            Layout.alignment: Qt.AlignRight
            visible: dialog.calibrationState === 1
            text: qsTr("Close")
            onClicked: dialog.close()
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            visible: dialog.calibrationState !== 1
            Button {
                objectName: "afCalibrationCancel"
                text: qsTr("Cancel")
                visible: dialog.calibrationState !== 2
                onClicked: dialog.close()
            }
            Button {
                objectName: "afCalibrationConfirm"
                text: dialog.calibrationState === 2 ? qsTr("Done") : (dialog.calibrationState === 3 ? qsTr("Try again") : qsTr("Start"))
                onClicked: dialog.confirm()
            }
        }
    }
}

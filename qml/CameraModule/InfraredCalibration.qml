import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0
import ".."

// The factory station's focus calibration of a networked engraver: the exposure with the fill
// light off, a photo of the laser's spot on each board thickness, the fitted file, the engraver's
// own focus with the height correction, and the upload of the file.
Dialog {
    id: dialog
    objectName: "infraredCalibrationDialog"
    readonly property alias calib: focusCalib
    // Per row: 0 not calibrated, 1 spot found, 2 spot missing.
    property var rowStates: []

    title: qsTr("Autofocus Calibration Tool")
    modal: true
    width: 720
    height: 640
    parent: Overlay.overlay
    anchors.centerIn: parent
    closePolicy: Popup.CloseOnEscape

    Q7ProFocusCalib {
        id: focusCalib
        objectName: "focusCalib"
    }

    function resetRows() {
        rowStates = focusCalib.boardThickness.map(function() { return 0 })
    }
    function showMessage(text) {
        messageText.text = messageBox.visible && messageText.text.length > 0 ? messageText.text + "\n" + text : text
        messageBox.open()
    }
    function upload() {
        if (focusCalib.validateOfflineAutoFocusConfig())
            focusCalib.uploadFile()
        else
            showMessage(qsTr("The calibration parameters are wrong. Please calibrate again!"))
    }

    Component.onCompleted: resetRows()

    Connections {
        target: focusCalib
        function onSettingsChanged() { dialog.resetRows() }
        function onErrorCalbrationString(str, index, result) {
            const states = dialog.rowStates.slice()
            states[index] = result === 0 ? 1 : 2
            dialog.rowStates = states
            dialog.showMessage(str)
        }
        function onErrorString(str) { dialog.showMessage(str) }
        function onGenerateFileError() { dialog.showMessage(qsTr("The calibration parameters are wrong. Please calibrate again!")) }
        function onUpdateFocusProgress(progress) { focusProgress.value = progress }
        function onFocusStarted() { focusProgress.value = 0 }
        function onFocusFinished() { focusProgress.value = 0 }
        function onFocusError() { focusProgress.value = 0 }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Label { text: qsTr("Current camera type:") + " " + focusCalib.cameraType }
        RowLayout {
            Label { text: qsTr("Exposure") }
            TextField {
                id: exposureField
                objectName: "exposureField"
                Layout.preferredWidth: 100
                text: focusCalib.exposure
                placeholderText: qsTr("Enter 1 to 1000")
                validator: IntValidator { bottom: 1; top: 1000 }
            }
            Button {
                objectName: "setExposure"
                text: qsTr("Set")
                onClicked: {
                    focusCalib.setExposure(exposureField.text)
                    dialog.resetRows()
                }
            }
        }
        Label { text: qsTr("Click \"Set\" to turn the light off, initialize initZ and set the exposure") }
        Label { text: qsTr("The fill light stays off throughout. Keep the lid closed!"); color: Theme.warningText }

        Label { text: qsTr("1. Calibration"); font.bold: true }
        Repeater {
            objectName: "thicknessRows"
            model: focusCalib.boardThickness
            FocusThicknessRow {
                thicknessLabel: qsTr("Thickness:")
                thickness: modelData
                buttonText: qsTr("Calibrate")
                calibrationState: dialog.rowStates[index] === undefined ? 0 : dialog.rowStates[index]
                onCalibrate: focusCalib.calbration(index, thickness)
            }
        }
        Button {
            objectName: "generateFile"
            text: qsTr("Generate Calibration File")
            onClicked: focusCalib.generateFile()
        }

        Label { text: qsTr("2. Online focus"); font.bold: true }
        RowLayout {
            Button {
                objectName: "onlineFocus"
                text: qsTr("Online Focus")
                onClicked: {
                    if (!focusCalib.isFocusing)
                        focusCalib.MCUFocus()
                }
            }
            ProgressBar {
                id: focusProgress
                objectName: "focusProgress"
                Layout.fillWidth: true
                from: 0
                to: 100
            }
        }
        Label { text: qsTr("3. YML compensation"); font.bold: true }
        Button {
            objectName: "ymlCompensation"
            text: qsTr("YML Compensation")
            onClicked: focusCalib.ymlCompensation()
        }
        Label { text: qsTr("4. Write to firmware"); font.bold: true }
        Button {
            objectName: "uploadFile"
            text: qsTr("Write to Firmware")
            onClicked: dialog.upload()
        }
    }

    Dialog {
        id: messageBox
        objectName: "messageBox"
        parent: Overlay.overlay
        width: Theme.wideDialogWidth
        anchors.centerIn: parent
        modal: true
        title: qsTr("Notice")
        standardButtons: Dialog.Ok
        onClosed: messageText.text = ""
        Label {
            id: messageText
            objectName: "messageText"
            width: parent.width
            wrapMode: Text.Wrap
        }
    }
}

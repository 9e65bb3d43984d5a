import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0
import "../DeviceRules.js" as Rules
import ".."

// The user's repair of the engraver's automatic focus: four boards photographed in order (the
// file is fitted and sent by itself after the last), the engraver's own focus, the height
// correction, and at the end the calibration files saved to the cloud.
Dialog {
    id: dialog
    objectName: "userInfraredCalibrationDialog"
    readonly property alias calib: focusCalib
    readonly property alias fileTool: fileTool
    // The boards the wizard asks for, in mm.
    readonly property var thicknesses: ["0", "3", "5", "7"]
    // Per row: 0 not calibrated, 1 spot found, 2 spot missing.
    property var rowStates: [0, 0, 0, 0]
    property bool fileAccepted: false
    property bool focusDone: false
    // The engraver may move: connected, resting and the lid closed.
    readonly property bool motionAllowed: {
        const device = typeof deviceCtl !== "undefined" && deviceCtl ? deviceCtl.currDevice : null
        return !!device && Rules.controls(device.status, device.isOpenDoor, false).jog
    }

    title: qsTr("Autofocus Data Repair")
    modal: true
    width: 640
    height: 520
    parent: Overlay.overlay
    anchors.centerIn: parent
    // Escape closes it once the focus is inside, before the window's own Escape (deselect) takes it.
    closePolicy: Popup.CloseOnEscape
    focus: true

    // Leaving at any step puts the fill light back on (see onClosed).
    footer: DialogButtonBox {
        Button {
            objectName: "focusRepairCancel"
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        onRejected: dialog.close()
    }

    UserQ7ProFocusCalib {
        id: focusCalib
        objectName: "focusCalib"
    }
    UserFirmwareFlasher {
        id: fileTool
        objectName: "fileTool"
    }

    function resetRows() {
        rowStates = [0, 0, 0, 0]
        fileAccepted = false
        focusDone = false
    }
    function toast(text) {
        if (text && text.length > 0)
            vgApplication.requesShowToast(text, 5000)
    }
    function calibrateRow(index, thickness) {
        if (!/^\d{1,2}$/.test(thickness)) {
            toast(qsTr("Please enter the correct thickness."))
            return
        }
        if (index === 0) {
            resetRows()
            focusCalib.setExposure(150, 0, thickness)
        } else {
            focusCalib.calbration(index, thickness)
        }
    }
    function onlineFocus() {
        if (focusCalib.isFocusing)
            return
        if (motionAllowed)
            focusCalib.MCUFocus()
        else
            toast(qsTr("The engraver must be ready with its lid closed."))
    }
    function finish() {
        if (focusCalib.validateOfflineAutoFocusConfig()) {
            focusCalib.uploadFile()
            fileTool.uploadFiles(function(state, message) {
                if (!state)
                    dialog.toast(message)
            })
        } else {
            errorBox.open()
        }
        close()
    }

    onOpened: {
        forceActiveFocus()
        fileTool.refreshDeviceInfo()
    }
    onClosed: {
        resetRows()
        pages.currentIndex = 0
        focusCalib.turnONLight()
    }

    Connections {
        target: focusCalib
        function onErrorCalbrationString(str, index, result) {
            const states = dialog.rowStates.slice()
            states[index] = result === 0 ? 1 : 2
            dialog.rowStates = states
            // The last row's photo goes straight on to the file; its outcome speaks for it.
            if (index !== 3)
                messageBox.show(str)
        }
        function onErrorString(str) { dialog.toast(str) }
        function onAllCalibrationDone(isSuccess) { dialog.fileAccepted = isSuccess }
        function onGenerateFileError() { messageBox.show(qsTr("Calibration parameters are incorrect. Please recalibrate")) }
        function onFocusFinished() { dialog.focusDone = true }
        function onFocusError() { dialog.toast(qsTr("Online focus failed")) }
    }

    ColumnLayout {
        anchors.fill: parent
        TabBar {
            id: tabs
            objectName: "pageTabs"
            Layout.fillWidth: true
            currentIndex: pages.currentIndex
            onCurrentIndexChanged: pages.currentIndex = currentIndex
            TabButton { text: qsTr("Online Focus") }
            TabButton { text: qsTr("Distance Compensation") }
            TabButton { text: qsTr("Update Parameters") }
        }
        StackLayout {
            id: pages
            objectName: "pages"
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                objectName: "onlineFocusPage"
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: qsTr("Place the board of each thickness under the laser head in turn and calibrate it.")
                }
                Repeater {
                    objectName: "thicknessRows"
                    model: dialog.thicknesses
                    FocusThicknessRow {
                        thickness: modelData
                        thicknessReadOnly: true
                        thicknessValidator: RegularExpressionValidator { regularExpression: /^\d{1,2}$/ }
                        buttonText: qsTr("Calibration")
                        buttonEnabled: index === 0 || dialog.rowStates[index - 1] === 1
                        calibrationState: dialog.rowStates[index]
                        onCalibrate: dialog.calibrateRow(index, thickness)
                    }
                }
                RowLayout {
                    Button {
                        objectName: "onlineFocus"
                        text: qsTr("Online Focus")
                        enabled: dialog.fileAccepted && !focusCalib.isFocusing
                        onClicked: dialog.onlineFocus()
                    }
                    Label {
                        objectName: "focusDone"
                        visible: dialog.focusDone
                        text: qsTr("Done")
                        color: Theme.good
                    }
                }
                Item { Layout.fillHeight: true }
                Button {
                    Layout.alignment: Qt.AlignRight
                    text: qsTr("Next")
                    onClicked: pages.currentIndex = 1
                }
            }

            ColumnLayout {
                objectName: "compensationPage"
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: qsTr("Move the Z axis on the engraver's screen until the focusing bar engraves sharpest, then apply the compensation.")
                }
                Button {
                    objectName: "ymlCompensation"
                    text: qsTr("Distance Compensation")
                    onClicked: focusCalib.ymlCompensation()
                }
                Item { Layout.fillHeight: true }
                Button {
                    Layout.alignment: Qt.AlignRight
                    text: qsTr("Next")
                    onClicked: pages.currentIndex = 2
                }
            }

            ColumnLayout {
                objectName: "updatePage"
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: qsTr("Send the corrected parameters to the engraver.")
                }
                Item { Layout.fillHeight: true }
                Button {
                    objectName: "done"
                    Layout.alignment: Qt.AlignRight
                    text: qsTr("Done")
                    onClicked: dialog.finish()
                }
            }
        }
    }

    // Message boxes outlive the wizard: the last one may come as it closes.
    Dialog {
        id: messageBox
        objectName: "messageBox"
        parent: Overlay.overlay
        width: Theme.wideDialogWidth
        anchors.centerIn: parent
        modal: true
        standardButtons: Dialog.Ok
        function show(text) {
            messageText.text = text
            open()
        }
        Label {
            id: messageText
            objectName: "messageText"
            width: parent.width
            wrapMode: Text.Wrap
        }
    }
    Dialog {
        id: errorBox
        objectName: "errorBox"
        parent: Overlay.overlay
        width: Theme.wideDialogWidth
        anchors.centerIn: parent
        modal: true
        standardButtons: Dialog.Ok
        Label {
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTr("Calibration parameters are incorrect. Please recalibrate")
        }
    }
}

import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0
import ".."

// The calibration settings of the camera in use: its plates, and on each plate the calibration
// records with the range of material thickness each one serves; a record is calibrated, passed,
// chosen, added and deleted here. The records of the machine and camera go to and come from a
// file and the engraver.
Dialog {
    id: settings
    objectName: "cameraSettingsDialog"
    // The calibration dialog that calibrates a row.
    property var calibrationDialog: null
    // Waiting for the engraver's answer to a write or a read started here.
    property bool writing: false
    property bool reading: false
    // The model with the standard plate alone puts the user's plates from position 1 on.
    readonly property bool standardPlateOnly: deviceCtl.displayName === "Brimlode Vektan2 Pro S"
    readonly property int firstUserPlate: standardPlateOnly ? 1 : 2
    readonly property var userPlates: cameraConfigModel.plateList.slice(firstUserPlate)

    title: qsTr("Camera Settings")
    modal: true
    width: 900
    height: 560
    parent: Overlay.overlay
    anchors.centerIn: parent
    standardButtons: Dialog.Close

    function toast(text) { vgApplication.requesShowToast(text, 3000) }

    // The rows of the current plate; a plate without records starts with one range.
    function reload() {
        cameraManager.changeConfigs()
        if (cameraConfigModel.configsSize() === 0)
            vgCamera.genInitConfig()
    }

    function choosePlate(index) {
        vgCamera.reSetCrrConfig()
        cameraConfigModel.plateIndex = index
        vgCamera.setCrrPlateName(cameraConfigModel.plateList[index])
        reload()
    }

    function calibrateRow(row) {
        cameraConfigModel.initCalibration(cameraPosition.deviceName, row)
        calibrationDialog.calibratedRow = row
        calibrationDialog.open()
    }

    function addPlate(name) {
        const plate = name.trim()
        if (cameraConfigModel.plateList.length > 4)
            toast(qsTr("At most five plates can be kept"))
        else if (plate === "")
            toast(qsTr("Please enter a plate name"))
        else if (cameraConfigModel.plateList.indexOf(plate) >= 0)
            toast(qsTr("This plate exists already"))
        else
            cameraConfigModel.insertPlate(plate)
    }
    function movePlate(index, up) {
        const machine = vgCamera.getCrrMachineId()
        const camera = vgCamera.getCrrDeviceName()
        if (standardPlateOnly)
            return up ? cameraConfigModel.upPlateQmpro(machine, camera, index)
                      : cameraConfigModel.downPlateQmpro(machine, camera, index)
        return up ? cameraConfigModel.upPlate(index) : cameraConfigModel.downPlate(index)
    }
    function deletePlate(index) {
        if (standardPlateOnly)
            cameraConfigModel.deletePlateQmpro(vgCamera.getCrrMachineId(), vgCamera.getCrrDeviceName(), index)
        else
            cameraConfigModel.deletePlate(index)
    }

    function importFile(path) {
        if (vgCamera.readTest(vgCamera.getCrrMachineId(), vgCamera.getCrrDeviceName(), vgCamera.getCrrPlateName(), path) !== 0)
            toast(qsTr("Failed to import parameters. Please check the file format"))
        else
            toast(qsTr("Calibration parameters imported"))
        reload()
        cameraManager.initConfigs()
    }
    function exportFile(path) {
        vgCamera.saveTest(cameraPosition.deviceName, path)
        toast(qsTr("Calibration parameters exported"))
    }

    function writeToEngraver() {
        writing = true
        vgCamera.setFirmware()
    }
    function readFromEngraver() {
        reading = true
        vgCamera.getFirmwareAll(deviceCtl.displayName, cameraPosition.deviceName)
    }

    onOpened: reload()

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        RowLayout {
            Label { text: qsTr("Plate") }
            ComboBox {
                id: plateChoice
                objectName: "plateChoice"
                Layout.preferredWidth: 220
                model: cameraConfigModel.plateList
                currentIndex: cameraConfigModel.plateIndex
                onActivated: {
                    settings.choosePlate(index)
                    currentIndex = Qt.binding(function() { return cameraConfigModel.plateIndex })
                }
            }
            Button {
                objectName: "platesButton"
                text: qsTr("Plates…")
                onClicked: platePopup.open()
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "addRangeButton"
                text: qsTr("Add")
                onClicked: cameraConfigModel.inserItem()
            }
        }

        Label { text: qsTr("Material thickness ranges (mm)"); font.bold: true }
        ListView {
            id: rows
            objectName: "rangeList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: Theme.spacing
            model: cameraConfigModel
            currentIndex: cameraConfigModel.selectIndex
            delegate: Frame {
                id: row
                objectName: "range" + index
                width: rows.width
                padding: 4
                background: Rectangle {
                    color: model.Selected ? Theme.selectedRow : Theme.clear
                    border.color: Theme.rowBorder
                    radius: 3
                }
                RowLayout {
                    anchors.fill: parent
                    SpinBox {
                        id: fromBox
                        objectName: "fromBox"
                        Layout.preferredWidth: 120
                        from: model.FromPrev
                        to: Math.max(from, model.To)
                        value: model.From
                        editable: true
                        onValueModified: {
                            model.From = value
                            if (value === toBox.value)
                                settings.toast(qsTr("The thickness range overlaps, please re-enter."))
                        }
                    }
                    Label { text: "–" }
                    SpinBox {
                        id: toBox
                        objectName: "toBox"
                        Layout.preferredWidth: 120
                        from: fromBox.value
                        to: 100
                        value: model.To
                        editable: true
                        onValueModified: {
                            model.To = value
                            if (value === fromBox.value)
                                settings.toast(qsTr("The thickness range overlaps, please re-enter."))
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Label {
                            objectName: "calibrationState"
                            text: model.IsCalibration ? qsTr("Calibrated") + " " + model.SaveTime : qsTr("Uncalibrated")
                            color: model.IsCalibration ? Theme.good : Theme.bad
                        }
                        Label {
                            objectName: "passState"
                            text: model.IsConfirm ? qsTr("Passed") : qsTr("Not passed")
                        }
                    }
                    Button {
                        objectName: "useButton"
                        text: qsTr("Use")
                        enabled: !model.Selected
                        onClicked: cameraConfigModel.selectIndex = index
                    }
                    Button {
                        objectName: "passButton"
                        text: qsTr("Pass")
                        onClicked: {
                            if (cameraConfigModel.confirmItem(index) !== 0)
                                notPassed.open()
                        }
                    }
                    Button {
                        objectName: "calibrateRowButton"
                        text: qsTr("Calibrate")
                        onClicked: settings.calibrateRow(index)
                    }
                    Button {
                        objectName: "deleteRangeButton"
                        text: qsTr("Delete")
                        onClicked: cameraConfigModel.deleteIndex(index)
                    }
                }
            }
        }

        RowLayout {
            Button {
                objectName: "importButton"
                text: qsTr("Import")
                onClicked: importDialog.ask()
            }
            Button {
                objectName: "exportButton"
                text: qsTr("Export")
                onClicked: exportDialog.ask()
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "writeEngraverButton"
                text: qsTr("Write to Engraver")
                enabled: !settings.writing && !settings.reading
                onClicked: settings.writeToEngraver()
            }
            Button {
                objectName: "readEngraverButton"
                text: qsTr("Read from Engraver")
                enabled: !settings.writing && !settings.reading
                onClicked: settings.readFromEngraver()
            }
        }
    }

    // The user's own plates, after the built-in ones.
    Popup {
        id: platePopup
        objectName: "platePopup"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        padding: 10
        ColumnLayout {
            Label { text: qsTr("Plates"); font.bold: true }
            Repeater {
                model: settings.userPlates
                delegate: RowLayout {
                    objectName: "plate" + index
                    Label { text: modelData; Layout.preferredWidth: 160 }
                    Button { objectName: "plateUp"; text: qsTr("Up"); onClicked: settings.movePlate(index, true) }
                    Button { objectName: "plateDown"; text: qsTr("Down"); onClicked: settings.movePlate(index, false) }
                    Button { objectName: "plateDelete"; text: qsTr("Delete"); onClicked: settings.deletePlate(index) }
                }
            }
            RowLayout {
                TextField {
                    id: plateName
                    objectName: "newPlateName"
                    placeholderText: qsTr("New plate name")
                    selectByMouse: true
                }
                Button {
                    objectName: "addPlateButton"
                    text: qsTr("Add")
                    onClicked: {
                        settings.addPlate(plateName.text)
                        plateName.text = ""
                    }
                }
            }
        }
    }

    Dialog {
        id: notPassed
        objectName: "notPassedDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: qsTr("Not passed")
        width: Theme.dialogWidth
        standardButtons: Dialog.Ok
        Label {
            width: notPassed.availableWidth
            wrapMode: Text.WordWrap
            text: qsTr("This record is not calibrated yet: calibrate its lens and its alignment first.")
        }
    }

    CameraFileDialog {
        id: importDialog
        objectName: "importDialog"
        title: qsTr("Import")
        existing: true
        fileTypes: [qsTr("Camera calibration (*.txt *.json)")]
        onChosen: settings.importFile(path)
    }
    CameraFileDialog {
        id: exportDialog
        objectName: "exportDialog"
        title: qsTr("Export")
        existing: false
        fileTypes: [qsTr("Camera calibration (*.txt *.json)")]
        defaultSuffix: "txt"
        onChosen: settings.exportFile(path)
    }

    Connections {
        target: settings.calibrationDialog
        function onCalibrated(row) {
            if (row < 0)
                return
            cameraConfigModel.calibration()
            settings.reload()
        }
    }

    Connections {
        target: vgCamera
        enabled: settings.writing || settings.reading
        function onSetFirmwareFinished(result) {
            if (!settings.writing)
                return
            settings.writing = false
            if (result > 0)
                settings.toast(qsTr("Write complete: %1").arg(result))
            else if (result === 0)
                settings.toast(qsTr("Writing failed: please check that the calibration parameters have passed"))
            else
                settings.toast(qsTr("Firmware injection failed, please check whether the printer is connected"))
        }
        function onGetFirmwareAllFinished(result) {
            if (!settings.reading)
                return
            settings.reading = false
            if (result !== 0) {
                settings.toast(qsTr("Reading the calibration from the engraver failed"))
                return
            }
            settings.toast(qsTr("The calibration was read from the engraver"))
            vgCamera.reSetCrrConfig()
            settings.reload()
        }
    }
}

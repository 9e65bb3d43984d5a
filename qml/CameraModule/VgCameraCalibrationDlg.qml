import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0
import VGCaptureComponent 1.0
import ".."

// Camera calibration in two steps: nine photos of the calibration card for the lens, then the
// alignment pattern engraved in the middle of the work area, photographed, and its four marks
// double-clicked on the corrected photo. In firmware mode (the factory station) the records are
// also written to the engraver and read back.
Dialog {
    id: dialog
    objectName: "cameraCalibrationDialog"
    // The factory station's mode: the exposure is pinned for the card and the records go to the
    // engraver.
    property bool firmwareMode: false
    // The row of the calibration settings being calibrated; -1 when the record in use is.
    property int calibratedRow: -1
    // The live view is asking for frames.
    property bool liveRunning: false
    // The photo numbers of this dialog whose answer has not come yet.
    property var pending: ({})
    readonly property bool connected: cameraManager.cameraStatus === CameraManager.Connected
    readonly property string imageDir: vgApplication.appDir + "/image/"
    // The photo numbers that arrived while the dialog was up; only those have thumbnails.
    property var taken: ({})
    // Bumped to make the thumbnails and the card-found marks read again.
    property int thumbnailRevision: 0
    // Bumped when the record under calibration gets a lens model.
    property int lensRevision: 0
    // Every position's card was found in a photo of this calibration (its score is kept with the
    // centres the solve reads).
    readonly property bool lensPhotosReady: {
        thumbnailRevision
        const marks = vgCamera.calibMarks
        for (let number = 0; number <= 8; ++number) {
            if (!vgApplication.getBackPhoto(number) || marks[String(number)] === undefined)
                return false
        }
        return true
    }
    readonly property bool lensSolved: lensRevision >= 0 && vgCamera.isCalibrationConfigParams1Valid()
    // Marks double-clicked on the alignment photo so far (0 to 4).
    property int markCount: 0
    property bool writing: false
    // The record under calibration was completed and is now the record in use.
    signal calibrated(int row)

    title: firmwareMode ? qsTr("Camera Calibration (Firmware)") : qsTr("Camera Calibration")
    modal: true
    width: 1000
    height: 660
    parent: Overlay.overlay
    anchors.centerIn: parent
    // Escape closes it once the focus is inside, before the window's own Escape (deselect) takes it.
    closePolicy: Popup.CloseOnEscape
    focus: true

    footer: DialogButtonBox {
        Button {
            objectName: "cameraCalibrationClose"
            text: qsTr("Close")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        onRejected: dialog.close()
    }

    function toast(text) { vgApplication.requesShowToast(text, 3000) }
    function refreshThumbnails() { thumbnailRevision += 1 }
    function photoPath(number) { return imageDir + number + ".jpg" }
    function photoUrl(number) { return "file://" + photoPath(number) }

    // Photos of an earlier session are still on disk: they show until they are taken again.
    function findTakenPhotos() {
        const found = {}
        for (let number = 0; number <= 9; ++number)
            found[number] = vgApplication.isExists(photoUrl(number), number) === 1
        taken = found
        refreshThumbnails()
    }
    function deletePhoto(number) {
        vgApplication.deletefilephoto(number)
        findTakenPhotos()
    }

    function setLive(running) {
        liveRunning = running
        liveView.startCapture(running)
    }

    // The live view and the photo share the camera: the view pauses while the photo is asked for.
    function takePhoto(number) {
        setLive(false)
        const id = cameraPosition.captureImage(photoPath(number))
        if (id >= 0) {
            const next = Object.assign({}, pending)
            next[number] = true
            pending = next
        } else {
            toast(qsTr("Please connect the camera first"))
        }
        setLive(true)
    }

    function photoArrived(number) {
        if (!pending[number])
            return
        const next = Object.assign({}, pending)
        delete next[number]
        pending = next
        const shown = Object.assign({}, taken)
        shown[number] = true
        taken = shown
        if (number <= 8) {
            if (!vgCamera.calibrateImage(number, photoPath(number)))
                toast(qsTr("The calibration card was not found in photo %1").arg(number + 1))
        } else if (number === 9) {
            showAlignmentPhoto()
        }
        refreshThumbnails()
    }

    // The solve runs in the background; its own outcome decides, not the record in use.
    function calibrateLens() {
        busy.running = true
        vgCamera.genCamerMatirx(function(solved) {
            busy.running = false
            lensRevision += 1
            if (solved) {
                toast(qsTr("Lens calibration done"))
                steps.currentIndex = 1
            } else {
                toast(qsTr("Lens calibration failed"))
            }
        })
    }

    function downloadCard(path) {
        vgCamera.exportDotPng(path)
    }

    // The pattern is engraved at machine coordinates, in the middle of the work area.
    function engravePattern() {
        const device = deviceCtl.currDevice
        if (!device || device.status !== Device.READY) {
            toast(qsTr("Please connect the camera and the device for use!"))
            return
        }
        const program = gcode.genCalibationPathProgram(deviceCtl.size.width, deviceCtl.size.height, 1.0, device.devicePower)
        device.startFrom = 1
        device.gCodes = program
        deviceController.startEngrave()
    }

    // The marks are picked on the photo as the lens just solved corrects it.
    function showAlignmentPhoto() {
        const photo = cameraPosition.getImage(photoPath(9))
        markView.updateImage(vgCamera.corectImage(photo, cameraPosition.deviceName), 0)
        resetMarks()
    }
    function resetMarks() {
        markView.pointsClear()
        markCount = 0
    }
    function markClicked(point) {
        if (markCount > 3)
            return
        vgCamera.setPielPos(markCount, point)
        markCount += 1
    }
    function markRemoved() {
        markCount = Math.max(0, markCount - 1)
    }

    function completeAlignment() {
        if (vgCamera.checkPoints() !== 0) {
            toast(qsTr("Coordinates were not clicked in order, please reset the coordinates and click again"))
            return
        }
        if (!vgCamera.genWorldMatirx(deviceCtl.size.width, deviceCtl.size.height, alignmentHeight.value)) {
            toast(qsTr("The alignment could not be computed, please take the photo again"))
            return
        }
        toast(qsTr("Camera calibration complete"))
        calibrated(calibratedRow)
        if (!firmwareMode)
            close()
    }

    function writeToEngraver() {
        writing = true
        busy.running = true
        vgCamera.setFirmware()
    }

    onOpened: {
        forceActiveFocus()
        steps.currentIndex = 0
        lensRevision += 1
        findTakenPhotos()
        resetMarks()
        alignmentHeight.value = Math.min(30, Math.max(0.1, vgApplication.getMaterialThickness()))
        if (firmwareMode)
            cameraPosition.setExposure(10)
        setLive(connected)
    }
    onClosed: {
        setLive(false)
        pending = ({})
        if (!firmwareMode)
            cameraPosition.exitCalibrationModifyExposure()
    }

    RowLayout {
        anchors.fill: parent
        spacing: 12

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            VGCaptureVideo {
                id: liveView
                objectName: "liveView"
                Layout.preferredWidth: 440
                Layout.preferredHeight: 330
                visible: dialog.visible && dialog.connected
                start: dialog.liveRunning
            }
            Label {
                visible: !dialog.connected
                text: qsTr("Please connect the camera first")
            }
            RowLayout {
                objectName: "exposureRow"
                visible: cameraPosition.exposure !== 0
                Label { text: qsTr("Exposure") }
                Slider {
                    id: exposureSlider
                    objectName: "exposureSlider"
                    Layout.fillWidth: true
                    from: 1
                    to: 100
                    stepSize: 1
                    value: cameraPosition.exposure
                    onPressedChanged: {
                        if (!pressed)
                            exposureDelay.restart()
                    }
                }
                Label { text: Math.round(exposureSlider.value) }
            }
            Timer {
                id: exposureDelay
                interval: 100
                onTriggered: cameraPosition.setExposure(Math.round(exposureSlider.value))
            }
            RowLayout {
                Button {
                    objectName: "writeButton"
                    visible: dialog.firmwareMode
                    text: qsTr("Write to Engraver")
                    enabled: !busy.running
                    onClicked: dialog.writeToEngraver()
                }
                BusyIndicator {
                    id: busy
                    objectName: "calibrationBusy"
                    running: false
                    implicitWidth: 32
                    implicitHeight: 32
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            TabBar {
                id: stepBar
                Layout.fillWidth: true
                currentIndex: steps.currentIndex
                onCurrentIndexChanged: steps.currentIndex = currentIndex
                TabButton { objectName: "lensTab"; text: qsTr("1. Lens") }
                TabButton {
                    objectName: "alignmentTab"
                    text: qsTr("2. Alignment")
                    enabled: dialog.lensSolved
                }
            }
            StackLayout {
                id: steps
                Layout.fillWidth: true
                Layout.fillHeight: true

                // The lens: nine photos of the card in different places and tilts.
                ColumnLayout {
                    GridLayout {
                        columns: 3
                        Repeater {
                            objectName: "lensSteps"
                            model: 9
                            delegate: ColumnLayout {
                                Image {
                                    Layout.preferredWidth: 96
                                    Layout.preferredHeight: 72
                                    fillMode: Image.PreserveAspectFit
                                    cache: false
                                    asynchronous: true
                                    source: dialog.taken[index] ? dialog.photoUrl(index) + "?" + dialog.thumbnailRevision : ""
                                }
                                Label {
                                    objectName: "mark" + index
                                    readonly property var mark: vgCamera.calibMarks[String(index)]
                                    // The card was found in this position's photo.
                                    readonly property bool found: dialog.thumbnailRevision >= 0 && vgApplication.getBackPhoto(index)
                                    text: (found ? "✓ " : "") + (mark === undefined ? "" : qsTr("Score %1").arg(mark))
                                    color: mark === undefined ? palette.text : (mark >= 70 ? Theme.good : (mark > 50 ? Theme.middling : Theme.bad))
                                }
                                RowLayout {
                                    Button {
                                        objectName: "getImage" + index
                                        text: qsTr("Get Image")
                                        enabled: dialog.connected
                                        onClicked: dialog.takePhoto(index)
                                    }
                                    Button {
                                        objectName: "deleteImage" + index
                                        text: qsTr("Delete")
                                        visible: dialog.taken[index] === true
                                        onClicked: dialog.deletePhoto(index)
                                    }
                                }
                            }
                        }
                    }
                    RowLayout {
                        Button {
                            objectName: "downloadCardButton"
                            text: qsTr("Download Calibration Card")
                            onClicked: cardFile.ask()
                        }
                        Button {
                            objectName: "calibrateButton"
                            text: qsTr("Next Step")
                            enabled: dialog.lensPhotosReady && !busy.running
                            onClicked: dialog.calibrateLens()
                        }
                    }
                }

                // The alignment: the engraved pattern's four marks on the corrected photo.
                ColumnLayout {
                    Label {
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        text: qsTr("Engrave the pattern, take its photo, then double-click its four marks in order: 1 top "
                                   + "left, 2 top right, 3 bottom right, 4 bottom left. A right click takes the last mark back.")
                    }
                    RowLayout {
                        Button {
                            objectName: "engravePatternButton"
                            text: qsTr("Engrave Pattern")
                            onClicked: dialog.engravePattern()
                        }
                        Button {
                            objectName: "getImage9"
                            text: qsTr("Get image")
                            enabled: dialog.connected
                            onClicked: dialog.takePhoto(9)
                        }
                        Button {
                            objectName: "resetMarksButton"
                            text: qsTr("Reset")
                            onClicked: dialog.resetMarks()
                        }
                    }
                    VgImageShow {
                        id: markView
                        objectName: "markView"
                        Layout.preferredWidth: 416
                        Layout.preferredHeight: 310
                        onDoubleClickImagePos: dialog.markClicked(point)
                        onRightClickImagePos: dialog.markRemoved()
                    }
                    RowLayout {
                        Label { text: qsTr("Alignment height (mm)") }
                        NumberField {
                            id: alignmentHeight
                            objectName: "alignmentHeight"
                            decimals: 1
                            from: 0.1
                            to: 30
                            value: 2
                            onEdited: alignmentHeight.value = value
                        }
                        Label {
                            objectName: "markCountLabel"
                            text: qsTr("Marks: %1 of 4").arg(dialog.markCount)
                        }
                        Button {
                            objectName: "completeButton"
                            text: qsTr("Complete")
                            enabled: dialog.markCount === 4
                            onClicked: dialog.completeAlignment()
                        }
                    }
                }
            }
        }
    }

    CameraFileDialog {
        id: cardFile
        objectName: "cardFileDialog"
        title: qsTr("Download")
        existing: false
        fileTypes: [qsTr("Pdf (*.pdf)")]
        defaultSuffix: "pdf"
        onChosen: dialog.downloadCard(path)
    }

    Connections {
        target: cameraPosition
        function onSignal_ImageCaptured(number) { dialog.photoArrived(number) }
        function onSignalCameraError(message) {
            if (!dialog.visible || Object.keys(dialog.pending).length === 0)
                return
            dialog.pending = ({})
            dialog.toast(message)
        }
    }

    // Firmware mode: the records are written, then read back so that the engraver's copy is the
    // one in use.
    Connections {
        target: vgCamera
        enabled: dialog.writing
        function onSetFirmwareFinished(result) {
            if (result <= 0) {
                dialog.writing = false
                busy.running = false
                dialog.toast(qsTr("Writing the calibration to the engraver failed"))
                return
            }
            vgCamera.getFirmwareAll(deviceCtl.displayName, cameraPosition.deviceName)
        }
        function onGetFirmwareAllFinished(result) {
            dialog.writing = false
            busy.running = false
            if (result !== 0) {
                dialog.toast(qsTr("Reading the calibration back from the engraver failed"))
                return
            }
            cameraManager.initConfigs()
            dialog.toast(qsTr("The calibration is stored on the engraver"))
        }
    }
}

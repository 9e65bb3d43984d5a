import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0
import VGCaptureComponent 1.0

// Camera calibration: nine photos of the calibration card for the lens, an alignment photo, and in
// firmware mode (the factory station) the records written to the engraver and read back.
Dialog {
    id: dialog
    objectName: "cameraCalibrationDialog"
    // The factory station's mode: the exposure is pinned for the card and the records go to the
    // engraver.
    property bool firmwareMode: false
    // The live view is asking for frames.
    property bool liveRunning: false
    // The photo numbers of this dialog whose answer has not come yet.
    property var pending: ({})
    readonly property bool connected: cameraManager.cameraStatus === CameraManager.Connected
    readonly property string imageDir: vgApplication.appDir + "/image/"
    // The photo numbers that arrived while the dialog was up; only those have thumbnails.
    property var taken: ({})
    // Bumped to make the thumbnails read their files again.
    property int thumbnailRevision: 0

    title: firmwareMode ? qsTr("Camera Calibration (Firmware)") : qsTr("Camera Calibration")
    modal: true
    width: 1000
    height: 620
    parent: Overlay.overlay
    anchors.centerIn: parent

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
        refreshThumbnails()
        if (number <= 8) {
            if (!vgCamera.calibrateImage(number, photoPath(number)))
                toast(qsTr("The calibration card was not found in photo %1").arg(number + 1))
        } else if (number === 9) {
        }
    }

    function calibrateLens() {
        busy.running = true
        vgCamera.genCamerMatirx(function() {
            busy.running = false
            if (vgCamera.getCalibration()) {
                toast(qsTr("Lens calibration done"))
                cameraManager.initConfigs()
            } else {
                toast(qsTr("Lens calibration failed"))
            }
        })
    }

    function writeToEngraver() {
        busy.running = true
        vgCamera.setFirmwareAll()
    }

    onOpened: {
        findTakenPhotos()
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
                Layout.preferredWidth: 533
                Layout.preferredHeight: 400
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
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            Label { text: qsTr("Lens calibration"); font.bold: true }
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
                    objectName: "calibrateButton"
                    text: qsTr("Calibrate")
                    enabled: !busy.running
                    onClicked: dialog.calibrateLens()
                }
                Button {
                    objectName: "writeButton"
                    visible: dialog.firmwareMode
                    text: qsTr("Write to Engraver")
                    enabled: !busy.running
                    onClicked: dialog.writeToEngraver()
                }
                BusyIndicator {
                    id: busy
                    running: false
                    implicitWidth: 32
                    implicitHeight: 32
                }
            }
            Label { text: qsTr("Alignment"); font.bold: true }
            RowLayout {
                Image {
                    id: alignmentPhoto
                    objectName: "alignmentPhoto"
                    Layout.preferredWidth: 160
                    Layout.preferredHeight: 120
                    fillMode: Image.PreserveAspectFit
                    cache: false
                    asynchronous: true
                    source: dialog.taken[9] ? dialog.photoUrl(9) + "?" + dialog.thumbnailRevision : ""
                }
                Button {
                    objectName: "getImage9"
                    text: qsTr("Get image")
                    enabled: dialog.connected
                    onClicked: dialog.takePhoto(9)
                }
            }
        }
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
        enabled: dialog.firmwareMode
        function onSetFirmwareAllFinished(result) {
            if (result !== 1) {
                busy.running = false
                dialog.toast(qsTr("Writing the calibration to the engraver failed"))
                return
            }
            vgCamera.getFirmwareAll(vgCamera.getCrrMachineId(), cameraPosition.deviceName)
        }
        function onGetFirmwareAllFinished(result) {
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

import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0
import ".."

// The camera panel: which camera, its connection and calibration, the photo of the bed under the
// design (turned into a top view of the work area by the calibration record in use) with its fine
// adjustment, and the ways into the calibration dialog and the calibration settings.
Pane {
    id: panel
    objectName: "cameraControl"
    readonly property bool connected: cameraManager.cameraStatus === CameraManager.Connected
    readonly property bool calibrated: cameraManager.calibrationStatus === CameraManager.Calibrated
    // The canvas photo was asked for and its answer has not come yet.
    property bool waitingForPhoto: false
    readonly property alias calibrationDialog: calibrationDialog
    readonly property alias settingsDialog: settingsDialog
    padding: 6

    function toast(text) { vgApplication.requesShowToast(text, 3000) }
    function recalibrateText() {
        return qsTr("Failed to obtain the photo, please refer to the camera calibration guide and recalibrate!")
    }

    // The photo goes under the design only as the calibration record sees it: undistorted and
    // rectified into the work area's millimetres, which also hands it to the smart fill's match.
    function placePhoto(path) {
        const photo = cameraPosition.getImage(path)
        if (!cameraPosition.getCameraWorkStatus()) {
            toast(recalibrateText())
            return
        }
        const topView = vgCamera.transNowPicToWorld(photo, cameraPosition.deviceName, deviceCtl.size.width,
                                                    deviceCtl.size.height, vgApplication.getMaterialThickness())
        if (!topView) {
            toast(recalibrateText())
            return
        }
        cameraPosition.updateImage(topView)
    }

    function connectCamera() {
        if (cameraChoice.currentIndex <= 0) {
            toast(qsTr("Camera connection failed: please choose a camera"))
            return
        }
        if (!cameraPosition.onCameraConnectClicked())
            toast(qsTr("The camera failed to load. This might be due to insufficient permissions. "
                       + "Please check that the program may use the camera and that no other program holds it."))
    }

    function takePhoto() {
        if (!connected) {
            toast(qsTr("Please connect the camera first"))
            return
        }
        waitingForPhoto = true
        cameraPosition.onCameraTakeClicked()
    }

    // The calibration and its settings need the camera and a ready engraver.
    function refusedWithoutEngraver() {
        if (!cameraPosition.cameraCalibration())
            return false
        toast(qsTr("Please connect the camera and the device for use!"))
        return true
    }

    // From the panel the record in use is calibrated again.
    function openCalibration() {
        if (refusedWithoutEngraver())
            return
        vgCamera.setCalibrationConfig(vgCamera.getCrrConfig())
        calibrationDialog.calibratedRow = -1
        calibrationDialog.open()
    }

    function openSettings() {
        if (!refusedWithoutEngraver())
            settingsDialog.open()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            ComboBox {
                id: cameraChoice
                objectName: "cameraChoice"
                Layout.fillWidth: true
                model: cameraPosition.camerasModel
                currentIndex: cameraManager.cameraIndex
                onActivated: cameraPosition.onCamerasComboBoxClicked(textAt(index))
            }
            Button {
                objectName: "connectButton"
                visible: cameraPosition.enableConnect
                text: panel.connected ? qsTr("Disconnect") : qsTr("Connect")
                onClicked: panel.connectCamera()
            }
        }

        RowLayout {
            Label {
                objectName: "cameraStatusLabel"
                text: panel.connected ? qsTr("Connected") : qsTr("Disconnected")
                color: panel.connected ? Theme.good : Theme.bad
            }
            Label {
                objectName: "calibrationStatusLabel"
                text: panel.calibrated ? qsTr("Calibrated") : qsTr("Uncalibrated")
                color: panel.calibrated ? Theme.good : Theme.bad
            }
        }

        RowLayout {
            Button {
                objectName: "photoButton"
                text: qsTr("Take Photo")
                enabled: !panel.waitingForPhoto
                onClicked: panel.takePhoto()
            }
            Button {
                objectName: "adjustButton"
                text: qsTr("Adjust")
                onClicked: {
                    if (panel.connected)
                        adjustPopup.open()
                    else
                        panel.toast(qsTr("Please connect the camera and the device for use!"))
                }
            }
            Button {
                objectName: "calibrationButton"
                text: qsTr("Camera Calibration")
                onClicked: panel.openCalibration()
            }
        }

        Button {
            objectName: "settingsButton"
            text: qsTr("Camera Settings")
            onClicked: panel.openSettings()
        }
    }

    // The camera parameters: fine adjustment of the photo under the design, in millimetres.
    Popup {
        id: adjustPopup
        objectName: "cameraParameterPopup"
        padding: 10
        GridLayout {
            columns: 2
            Label { text: qsTr("X") }
            NumberField {
                objectName: "cameraXField"
                from: -5
                to: 5
                onEdited: cameraPosition.setCameraX(value)
            }
            Label { text: qsTr("Y") }
            NumberField {
                objectName: "cameraYField"
                from: -5
                to: 5
                onEdited: cameraPosition.setCameraY(value)
            }
        }
    }

    VgCameraCalibrationDlg {
        id: calibrationDialog
    }

    VgCameraArgumentSetting {
        id: settingsDialog
        calibrationDialog: calibrationDialog
    }

    Connections {
        target: cameraPosition
        function onSignal_ImageCaptured(number) {
            if (!panel.waitingForPhoto || number !== 10)
                return
            panel.waitingForPhoto = false
            panel.placePhoto(vgApplication.appDir + "/image/10.jpg")
        }
        function onSignalCameraError(message) {
            if (!panel.waitingForPhoto)
                return
            panel.waitingForPhoto = false
            panel.toast(message)
        }
    }

    Connections {
        target: cameraManager
        // The corner button tells the user why.
        function onSignCloseCameraUserArgument() {
            if (adjustPopup.opened)
                adjustPopup.close()
        }
        function onSignUpdateImageShow() { calibrationDialog.refreshThumbnails() }
    }
}

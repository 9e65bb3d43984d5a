import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0
import ".."

// The camera panel: which camera, its connection and calibration, the photo of the bed under the
// design with its fine adjustment, and the way into the calibration dialog.
Pane {
    id: panel
    objectName: "cameraControl"
    readonly property bool connected: cameraManager.cameraStatus === CameraManager.Connected
    readonly property bool calibrated: cameraManager.calibrationStatus === CameraManager.Calibrated
    // The canvas photo was asked for and its answer has not come yet.
    property bool waitingForPhoto: false
    readonly property alias calibrationDialog: calibrationDialog
    padding: 6

    function toast(text) { vgApplication.requesShowToast(text, 3000) }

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

    function openCalibration() {
        if (cameraPosition.cameraCalibration()) {
            toast(qsTr("Please connect the camera and the device for use!"))
            return
        }
        calibrationDialog.open()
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
                color: panel.connected ? "#4CAF50" : "#F44336"
            }
            Label {
                objectName: "calibrationStatusLabel"
                text: panel.calibrated ? qsTr("Calibrated") : qsTr("Uncalibrated")
                color: panel.calibrated ? "#4CAF50" : "#F44336"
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

    Connections {
        target: cameraPosition
        function onSignal_ImageCaptured(number) {
            if (!panel.waitingForPhoto || number !== 10)
                return
            panel.waitingForPhoto = false
            cameraPosition.updateImage(cameraPosition.getImage(vgApplication.appDir + "/image/10.jpg"))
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
        function onSignCloseCameraUserArgument() {
            if (adjustPopup.opened)
                adjustPopup.close()
            panel.toast(qsTr("Please connect the camera and the device for use!"))
        }
        function onSignUpdateImageShow() { calibrationDialog.refreshThumbnails() }
    }
}
